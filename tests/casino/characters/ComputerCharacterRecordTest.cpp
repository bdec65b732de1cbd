/*
 * Checks that a computer character's record is read from raw bytes into the right fields, and how
 * the reader treats damaged input. Sample fills a CharacterData, its Bytes method turns that into
 * the stored form, and Read takes it back. A buffer shorter than the fixed part fails, while a bad
 * name or habit count is repaired and the read succeeds.
 */
#include "casino/characters/ComputerCharacterRecord.h"

#include "tests/casino/CharacterFixture.h"

#include <gtest/gtest.h>

namespace
{
using character_test::CharacterData;

// The values all differ from one another, so a field read from a neighbour's offset cannot pass by
// chance. The negative offset also checks that the sign survives.
CharacterData Sample()
{
    CharacterData data;
    data.bodyLeft = 11;
    data.faceLeft = 12;
    data.offsetXLeft = -3;
    data.offsetYLeft = 4;
    data.bodyRight = 21;
    data.faceRight = 22;
    data.offsetXRight = 5;
    data.offsetYRight = 6;
    data.speechBases[0] = 100;
    data.speechBases[1] = 200;
    data.speechBases[2] = 300;
    data.idleSync = 77;
    data.idleFaceLeft = 78;
    data.idleFaceRight = 79;
    for (int32_t i = 0; i < 12; ++i)
        data.gestures[i] = 900 + i;
    data.habitCount = 2;
    data.habitViewsLeft = {31, 32};
    data.habitViewsRight = {41, 42};
    data.habitSyncs = {51, 52};
    data.name = "Kathryn";
    return data;
}

TEST(ComputerCharacterRecordTest, EveryFieldComesFromItsOffset)
{
    const tex::Bytes bytes = Sample().Bytes();
    ComputerCharacterRecord record;
    ASSERT_TRUE(record.Read(bytes.data(), bytes.size()));
    EXPECT_EQ(record.placements[0].bodyView, 11);
    EXPECT_EQ(record.placements[0].faceOffsetX, -3);
    EXPECT_EQ(record.placements[1].faceView, 22);
    EXPECT_EQ(record.placements[1].faceOffsetY, 6);
    EXPECT_EQ(record.speechBases[2], 300);
    EXPECT_EQ(record.idleSync, 77);
    EXPECT_EQ(record.idleFaceViews[1], 79);
    EXPECT_EQ(record.gestures[0], 900);
    EXPECT_EQ(record.gestures[11], 911);
    EXPECT_EQ(record.habitCount, 2);
    // The first index is the side, 0 for left, and the second is the habit, so [0][1] is the left
    // view of the second habit.
    EXPECT_EQ(record.habitViews[0][1], 32);
    EXPECT_EQ(record.habitViews[1][0], 41);
    EXPECT_EQ(record.habitSyncs[1], 52);
    EXPECT_STREQ(record.name, "Kathryn");
}

TEST(ComputerCharacterRecordTest, DamagedRecordsAreCheckedAtEveryCount)
{
    CharacterData data = Sample();
    tex::Bytes bytes = data.Bytes();
    ComputerCharacterRecord record;
    EXPECT_FALSE(record.Read(bytes.data(), ComputerCharacterRecord::kFixedSize - 1));
    EXPECT_FALSE(record.Read(nullptr, 0));
    EXPECT_EQ(record.habitCount, 0) << "a failed read leaves the record";

    // The name runs past the end: cut there.
    ASSERT_TRUE(record.Read(bytes.data(), ComputerCharacterRecord::kFixedSize + 4));
    EXPECT_STREQ(record.name, "Kath");

    // Here the bytes are all present but the name is too long: 15 of its 40 letters are kept.
    data.name = std::string(40, 'x');
    bytes = data.Bytes();
    ASSERT_TRUE(record.Read(bytes.data(), bytes.size()));
    EXPECT_STREQ(record.name, std::string(15, 'x').c_str());

    // The reads before this left a count of 2, so the 0 has to come from the read under test. A
    // count of 1 << 30 times a four-byte entry would wrap to 0 in 32 bits, which a size check on
    // the product would miss.
    for (int32_t count : {-1, 21, 1 << 30})
    {
        data.habitCount = count;
        bytes = data.Bytes();
        ASSERT_TRUE(record.Read(bytes.data(), bytes.size()));
        EXPECT_EQ(record.habitCount, 0) << count;
    }
}
} // namespace
