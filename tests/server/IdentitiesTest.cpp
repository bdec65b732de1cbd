/*
 * Checks that a name is bound to the token drawn at its first sign-in, that the binding survives
 * closing and reopening the store, and that a reset ends it. Each fixture test opens the store in
 * a temporary folder of its own; Register makes the first sign-in and returns the token, and
 * SignIn then offers that token or a variant for its verdict. A separate table test pins how text
 * is escaped for the log.
 */
#include "outside/server/Identities.h"

#include "outside/server/LogText.h"
#include "tests/support/HeadlessFixture.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using test_support::TemporaryFolder;
using Verdict = Identities::Verdict;

class IdentitiesTest : public testing::Test
{
protected:
    void SetUp() override { Reopen(); }
    void Reopen()
    {
        std::string error;
        ASSERT_TRUE(names.Open(folder.Path().string(), error)) << error;
    }
    Verdict SignIn(const std::string& name, std::span<const uint8_t> token)
    {
        Identities::Token issued{};
        return names.SignIn(name, token, issued);
    }
    // The empty token asks for a first sign-in, so the name must be unknown or just reset; for a
    // name already held the same call gives Refused.
    Identities::Token Register(const std::string& name)
    {
        Identities::Token issued{};
        EXPECT_EQ(names.SignIn(name, {}, issued), Verdict::New) << name;
        return issued;
    }

    // Declared before names so that it is destroyed after it: the store goes first, then the
    // folder its file lies in.
    TemporaryFolder folder;
    Identities names;
};

TEST_F(IdentitiesTest, OnlyTheTokenANameWasGivenSignsItInAgain)
{
    const Identities::Token ann = Register("Ann");
    const Identities::Token bob = Register("Bob");
    EXPECT_NE(ann, bob) << "each name draws its own";
    Identities::Token flipped = ann;
    flipped[31] ^= 1;
    const std::vector<uint8_t> shortened(ann.begin(), ann.end() - 1);
    struct Case
    {
        std::span<const uint8_t> token;
        Verdict verdict;
        const char* why;
    };
    // The cases hold spans, not copies, so the tokens above must outlive the loop.
    const Case cases[] = {
        {ann, Verdict::Known, "its own token"},     {bob, Verdict::Refused, "another name's token"},
        {flipped, Verdict::Refused, "one bit off"}, {shortened, Verdict::Refused, "a byte short"},
        {{}, Verdict::Refused, "no token at all"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SignIn("Ann", c.token), c.verdict) << c.why;
}

TEST_F(IdentitiesTest, ATokenOutlivesTheServerAndOnlyItsHashIsOnTheDisk)
{
    const Identities::Token ann = Register("Ann");
    names.Close();
    Reopen();
    EXPECT_EQ(SignIn("Ann", ann), Verdict::Known);
    names.Close();
    std::ifstream file(folder.Path() / "identities.db", std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(std::search(bytes.begin(), bytes.end(), ann.begin(), ann.end()), bytes.end())
        << "the token itself is never stored";
}

TEST_F(IdentitiesTest, AResetNameIsRegisteredAnewAndItsOldTokenNoLongerCounts)
{
    const Identities::Token old = Register("Ann");
    EXPECT_TRUE(names.Reset("Ann"));
    EXPECT_FALSE(names.Reset("Ann")) << "nothing left to reset";
    EXPECT_FALSE(names.Reset("Nobody"));
    const Identities::Token fresh = Register("Ann");
    EXPECT_NE(fresh, old);
    EXPECT_EQ(SignIn("Ann", old), Verdict::Refused);
}

TEST(LogTextTest, OnlyPrintableBytesReachTheLogAsTheyAre)
{
    struct Case
    {
        std::string text;
        const char* shown;
        bool printable;
    };
    // A backslash is printable yet still escaped, so a typed \x0a shows as \x5cx0a and cannot pass
    // for an escaped newline. The explicit length 8 keeps the bytes from the nul on, which the
    // literal alone would lose.
    const Case cases[] = {
        {"Ann Lee", "Ann Lee", true},
        {"Ann\ntavrin-server: forged", "Ann\\x0atavrin-server: forged", false},
        {"back\\slash", "back\\x5cslash", true},
        {std::string("nul\0byte", 8), "nul\\x00byte", false},
        {"\x1b[2J", "\\x1b[2J", false},
        {"caf\xc3\xa9", "caf\\xc3\\xa9", false},
        {"\x7f", "\\x7f", false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(LogText(c.text), c.shown);
        EXPECT_EQ(IsPrintableText(c.text), c.printable) << c.shown;
    }
}
} // namespace
