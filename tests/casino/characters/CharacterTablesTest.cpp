/*
 * Checks the lookups that turn a character code or picture number into a portrait view and cel, a
 * gender and a default name. The portrait calls run once with TheORVOCore null and once with it
 * pointing at the fixture's own object, because the two states give different answers for the same
 * code. The expected values are literals, so a changed table entry shows up here.
 */
#include "casino/characters/CharacterTables.h"

#include "casino/online/ORVO.h"

#include <cstring>
#include <gtest/gtest.h>

namespace
{
class CharacterTablesTest : public ::testing::Test
{
protected:
    // onlineCore dies with the fixture, so the global pointer is cleared here; otherwise a later
    // test would find it dangling and get the online answers.
    void TearDown() override { TheORVOCore = nullptr; }
    void GoOnline() { TheORVOCore = &onlineCore; }

    ORVO onlineCore;
};

TEST_F(CharacterTablesTest, OfflinePortraitIsThePicturesViewAtCelCode)
{
    struct Case
    {
        int32_t picture, alternateView, normalView;
    };
    constexpr Case kCases[] = {
        {0, 70058, 70058},  {2, 70266, 70267},  {3, 70269, 70268},
        {11, 70281, 70280}, {13, 70285, 70284}, {16, 70287, 70287},
    };
    for (const Case& c : kCases)
    {
        // Codes from 10 up stand for pictures: picture 2 is code 12, which offline gives view
        // 70266 or 70267 by the last argument, and cel 12 for both.
        const int32_t code = c.picture + 10;
        EXPECT_EQ(GetPortraitView(code, 1, 1), c.alternateView) << c.picture;
        EXPECT_EQ(GetPortraitView(code, 1, 0), c.normalView) << c.picture;
        EXPECT_EQ(GetPortraitCel(code, 1, 0), code);
        EXPECT_EQ(GetPortraitCel(code, 1, 1), code);
    }
    EXPECT_EQ(GetPortraitCel(15, 1, 1), 15);
}

TEST_F(CharacterTablesTest, LowCodesAndCodesWithoutAPortrait)
{
    constexpr int32_t kLowCels[] = {1, 3, 4, 7, 5, 8, 9, 0, 6, 2};
    for (int32_t code = 0; code < 10; ++code)
        EXPECT_EQ(GetPortraitCel(code, 0, 0), kLowCels[code]) << code;
    // Code 9 has a low cel, 2, but no view. 27 is one past code 26, the highest in the offline
    // cases.
    for (const int32_t code : {-1, 9, 27, 1000})
        EXPECT_EQ(GetPortraitView(code, 0, 0), 0) << code;
    EXPECT_EQ(GetPortraitCel(-1, 0, 0), 0);
}

TEST_F(CharacterTablesTest, OnlinePortraitIsACelOfOneView)
{
    GoOnline();
    struct Case
    {
        int32_t picture, normalCel, alternateCel;
    };
    // Online the picture selects the cel and the view stays fixed. The alternate cel may follow
    // the normal one (picture 2: 2 and 3) or precede it (picture 18: 27 and 26).
    constexpr Case kCases[] = {{0, 0, 0}, {5, 7, 7}, {2, 2, 3}, {18, 27, 26}, {45, 64, 65}};
    for (const Case& c : kCases)
    {
        EXPECT_EQ(GetPortraitView(c.picture + 10, 1, 1), 70068);
        EXPECT_EQ(GetPortraitCel(c.picture + 10, 1, 0), c.normalCel) << c.picture;
        EXPECT_EQ(GetPortraitCel(c.picture + 10, 1, 1), c.alternateCel) << c.picture;
    }
    EXPECT_EQ(GetPortraitCel(15, 1, 1), 7);
    EXPECT_EQ(GetPortraitCel(56, 1, 1), 0);
    EXPECT_EQ(GetPortraitCel(9, 1, 1), 0);
}

TEST_F(CharacterTablesTest, PictureGenders)
{
    constexpr int32_t kGenders[] = {0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1};
    for (int32_t picture = 0; picture < 17; ++picture)
    {
        EXPECT_EQ(GetPictureGender(picture), kGenders[picture]) << picture;
        EXPECT_EQ(IsPictureGenderZero(picture), 1 - kGenders[picture]) << picture;
    }
    // The two functions are not opposites outside the table: both answer 0 there.
    for (const int32_t picture : {-1, 17})
    {
        EXPECT_EQ(GetPictureGender(picture), 0);
        EXPECT_EQ(IsPictureGenderZero(picture), 0);
    }
}

TEST_F(CharacterTablesTest, DefaultNamesFillTheWholeSlot)
{
    constexpr const char* kNames[] = {"Zoze",    "Elayne", "Ethel", "Leo",     "Jasper",
                                      "Rebecca", "Rick",   "Anna",  "Kathryn", "Carlos"};
    for (int32_t character = -1; character <= 10; ++character)
    {
        char name[16];
        // The fill shows that byte 15 is written even for a short name such as "Leo", whose own
        // terminator lies at byte 3.
        std::memset(name, 'x', sizeof name);
        GetCharacterDefaultName(character, name);
        const bool known = character >= 0 && character < 10;
        EXPECT_STREQ(name, known ? kNames[character] : "") << character;
        EXPECT_EQ(name[15], '\0');
    }
}
} // namespace
