/*
 * Checks the seat record that slot tables exchange and the reading of stakes from a game option's
 * text. A record gathers bets through ApplyChange, goes out through Write and comes back through
 * Read, with a layout that says where a game keeps its fields. Read repairs some bad fields and
 * refuses others, and the second test covers both outcomes for two layouts.
 */
#include "casino/online/SlotSeatRecord.h"

#include "casino/online/SlotTableORVO.h"

#include <gtest/gtest.h>

namespace
{
constexpr SlotSeatRecord::Layout kCraps = {184, 156, 181, 83, 4};
constexpr SlotSeatRecord::Layout kRoulette = {160, 0, 156, 157, 0};

TEST(SlotSeatRecordTest, SlotsTakeBetsAndTakeBacksWithinWhatTheyHold)
{
    SlotSeatRecord seat;
    seat.Clear(0);
    struct Step
    {
        int32_t area, change, made, held;
    };
    // The steps run on one seat, so each row starts from what the row before left. Taking 40 back
    // from 25 makes -25, and adding 10 to a full int32_t amount makes 0 instead of overflowing.
    const Step steps[] = {
        {5, 10, 10, 10},
        {5, 15, 15, 25},
        {5, -40, -25, 0},
        {5, -5, 0, 0},
        {9, 0, 0, 0},
        {255, 5, 0, 0},
        {9, 2147483647, 2147483647, 2147483647},
        {9, 10, 0, 2147483647},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.change);
        EXPECT_EQ(seat.ApplyChange(step.area, step.change), step.made);
        EXPECT_EQ(seat.AmountOn(step.area), step.held);
    }
    // The freed slot was taken again; a 26th area finds none.
    for (int32_t area = 10; area < 34; ++area)
        EXPECT_EQ(seat.ApplyChange(area, 1), 1);
    // Area 5 fell to zero and gave up slot 0, which area 9 then took. Areas 10 to 33 fill the
    // other 24 slots, so area 40 is refused.
    EXPECT_EQ(seat.FindSlot(9), 0);
    EXPECT_EQ(seat.ApplyChange(40, 1), 0);
}

TEST(SlotSeatRecordTest, RecordsReadBackAsWrittenAndWireNonsenseIsTamed)
{
    SlotSeatRecord seat;
    seat.Clear(2);
    seat.occupied = 1;
    seat.version = 1;
    seat.picture = 7;
    seat.bank = -1;
    seat.ApplyChange(83, 40);
    seat.results[0] = 3;
    seat.partialBank = 1;
    for (const auto* layout : {&kCraps, &kRoulette})
    {
        std::vector<uint8_t> bytes = seat.Write(*layout);
        ASSERT_EQ(bytes.size(), layout->size);
        SlotSeatRecord read;
        ASSERT_TRUE(read.Read(bytes, *layout));
        EXPECT_EQ(read.AmountOn(83), 40);
        EXPECT_EQ(read.results[0], layout->resultsAt ? 3 : 0);
        EXPECT_EQ(read.partialBank, 1);
        EXPECT_EQ(read.bank, -1);

        std::vector<uint8_t> bad = bytes;
        bad[3] = 46;                                       // no such picture
        // Sixteen letters fill the name, yet 15 come back, because the last byte must end the
        // string.
        std::fill(bad.begin() + 8, bad.begin() + 24, 'x'); // no NUL in the name
        bad[28] = 200;                                     // no such area at craps
        if (layout->resultsAt)
            bad[layout->resultsAt + 1] = 9;
        ASSERT_TRUE(read.Read(bad, *layout));
        EXPECT_EQ(read.picture, SlotSeatRecord::kDefaultPicture);
        EXPECT_EQ(std::string(read.name.data()).size(), 15u);
        EXPECT_EQ(read.areas[0], layout->lastArea < 200 ? SlotSeatRecord::kFree : 200);
        EXPECT_EQ(read.results[1], 0);

        // A wrong seat number or a record one byte short is refused outright, unlike the fields
        // above, which are replaced.
        bad[4] = 4; // no such seat
        EXPECT_FALSE(read.Read(bad, *layout));
        EXPECT_FALSE(read.Read(std::span(bytes).first(layout->size - 1), *layout));
    }
}

TEST(SlotSeatRecordTest, TheStakesOfTheGameOptionGiveTheTableCode)
{
    // A comma inside the amount is skipped, and an option without stakes gets index 0, as $25
    // does.
    const std::pair<const char*, int32_t> cases[] = {
        {"Craps $25", 0},    {"Craps $100", 1},     {"Roulette $500", 2},
        {"Craps $2,500", 3}, {"Roulette $2500", 3}, {"Craps", 0},
    };
    for (const auto& [option, index] : cases)
        EXPECT_EQ(SlotTableORVO::StakesIndex(option), index) << option;
}
} // namespace
