/*
 * Checks on real folders that the record file lies in a private folder under TEMP, is made anew by
 * each write and goes away together with its folder, and that an unusable TEMP makes the write
 * fail with an empty path.
 */
#include "registration/RegistrationFile.h"

#include "tests/registration/RegistrationFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{
using registration_test::TemporaryHome;

mode_t ModeOf(const std::string& path)
{
    struct stat info
    {
    };
    stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

TEST(RegistrationFileTest, EachWriteMakesAPrivateFileAnewAndRemovingLeavesNothing)
{
    TemporaryHome home;
    // TEMP is set before the file object is made and unset at the end, so that later tests in this
    // process do not inherit a deleted folder.
    setenv("TEMP", home.Path().c_str(), 1);
    // A file left by an earlier run that crashed is not continued.
    home.Write("REGISTER.TXT", "old record\r\n");
    RegistrationFile file;
    ASSERT_TRUE(file.Write("first\r\n"));
    ASSERT_TRUE(file.Write("second\r\n"));
    const std::string folder = std::filesystem::path(file.Path()).parent_path().string();
    EXPECT_EQ(folder.rfind(home.Path() + "/pilvo-", 0), 0u);
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(file.Path()), 0600u);
    // Read wants a path relative to the home, so the root and its slash are cut off.
    EXPECT_EQ(home.Read(file.Path().substr(home.Path().size() + 1)), "second\r\n");
    // Only the newest file and its folder exist besides the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.Path()), {}), 2);
    file.Remove();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.Path()), {}), 1);
    unsetenv("TEMP");
}

TEST(RegistrationFileTest, AFolderThatCannotBeUsedGivesFalse)
{
    setenv("TEMP", "/nonexistent-folder", 1);
    RegistrationFile file;
    EXPECT_FALSE(file.Write("record\r\n"));
    EXPECT_TRUE(file.Path().empty());
    unsetenv("TEMP");
}
} // namespace
