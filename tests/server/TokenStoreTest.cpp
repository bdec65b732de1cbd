/*
 * Saves and loads tokens in a temporary folder, then goes behind the store's back with stat, chmod
 * and plain writes to see what it leaves on disk and what it accepts. Load is tested as more than
 * a read, since it also narrows permissions that have become too wide.
 */
#include "outside/network/TokenStore.h"

#include "tests/support/HeadlessFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace
{
using test_support::TemporaryFolder;

mode_t ModeOf(const std::string& path)
{
    // The braces zero the struct, so a failed stat yields mode 0 besides the recorded failure. The
    // mask drops the file type bits, leaving the permissions.
    struct stat status
    {
    };
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 0777;
}

// Counts up from `first`, so tokens with different starts differ in every byte and a mix-up shows.
TokenStore::Token TokenOf(uint8_t first)
{
    TokenStore::Token token{};
    for (size_t i = 0; i < token.size(); ++i)
        token[i] = static_cast<uint8_t>(first + i);
    return token;
}

TEST(TokenStoreTest, EachServerAndUserKeepTheirOwnTokenInFilesOnlyThePlayerReads)
{
    TemporaryFolder config;
    // The configuration folder itself may not exist yet.
    const TokenStore store((config.Path() / "missing").string());
    EXPECT_FALSE(store.Load("127.0.0.1:24700", "Ann"));
    ASSERT_TRUE(store.Save("127.0.0.1:24700", "Ann", TokenOf(1)));
    ASSERT_TRUE(store.Save("127.0.0.1:24700", "Ann/../Bob", TokenOf(2)));
    ASSERT_TRUE(store.Save("127.0.0.1:24701", "Ann", TokenOf(3)));
    EXPECT_EQ(store.Load("127.0.0.1:24700", "Ann"), TokenOf(1));
    EXPECT_EQ(store.Load("127.0.0.1:24700", "Ann/../Bob"), TokenOf(2));
    EXPECT_EQ(store.Load("127.0.0.1:24701", "Ann"), TokenOf(3));
    // As a path, "Ann/../Bob" would come down to "Bob"; finding nothing here shows the two names
    // stay apart.
    EXPECT_FALSE(store.Load("127.0.0.1:24700", "Bob"));
    ASSERT_TRUE(store.Save("127.0.0.1:24700", "Ann", TokenOf(4))) << "a new token replaces one";
    EXPECT_EQ(store.Load("127.0.0.1:24700", "Ann"), TokenOf(4));

    const std::string file = store.PathOf("127.0.0.1:24700", "Ann");
    EXPECT_EQ(std::filesystem::path(file).parent_path(), config.Path() / "missing" / "tavrin")
        << "a name cannot lead the file out of the folder";
    EXPECT_EQ(ModeOf(file), 0600u);
    EXPECT_EQ(ModeOf((config.Path() / "missing" / "tavrin").string()), 0700u);
}

TEST(TokenStoreTest, AFolderOthersCouldReadIsRepairedAndADamagedFileIsNoToken)
{
    TemporaryFolder config;
    const TokenStore store(config.Path().string());
    ASSERT_TRUE(store.Save("s", "Ann", TokenOf(1)));
    const std::string own = (config.Path() / "tavrin").string();
    const std::string file = store.PathOf("s", "Ann");
    chmod(own.c_str(), 0755);
    chmod(file.c_str(), 0644);
    // The load has to come before the mode checks, as it is what brings 0755 and 0644 back to 0700
    // and 0600.
    EXPECT_EQ(store.Load("s", "Ann"), TokenOf(1));
    EXPECT_EQ(ModeOf(own), 0700u);
    EXPECT_EQ(ModeOf(file), 0600u);

    // Nothing, too short, 64 characters that are no hex digits, and valid digits but an odd number
    // of them.
    for (const std::string& damaged :
         {std::string(), std::string("abc"), std::string(64, 'g'), std::string(63, '0')})
    {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before Load opens it.
        std::ofstream(file, std::ios::trunc) << damaged;
        EXPECT_FALSE(store.Load("s", "Ann")) << damaged;
    }
    EXPECT_FALSE(TokenStore("").Save("s", "Ann", TokenOf(1))) << "no folder, no store";
}
} // namespace
