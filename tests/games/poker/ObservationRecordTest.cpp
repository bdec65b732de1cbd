/*
 * Checks how sightings of opponents are counted by game block, chair and table size, and how those
 * counts then shift a player's estimates. The first tests drive an ObservationRecord directly:
 * spreading to nearby table sizes, the upper limit, halving and clearing. The last two fill the
 * record held by a PokerPlayer and check that its rates start at the personality's prior and move
 * towards the observed share. The estimates read that same record, so the prior has to be checked
 * before anything is counted.
 */
#include "games/poker/table/ObservationRecord.h"

#include "games/poker/table/CardSet.h"
#include "games/poker/table/PokerPlayer.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
constexpr ObservationBlock kStud = ObservationBlock::Stud;
constexpr ObservationBlock kTexas = ObservationBlock::Texas;

TEST(ObservationRecord, ACountAlsoLandsOnTheNeighbouringTableSizes)
{
    struct Case
    {
        int seats;
        std::array<int, 7> dealtBySeats; // 2 to 8
    };
    // Two and eight seats have a neighbour on one side only. Sizes 1 and 9 are dropped whole and
    // do not spill onto 2 or 8.
    constexpr Case kCases[] = {
        {2, {1, 1, 0, 0, 0, 0, 0}}, {5, {0, 0, 1, 1, 1, 0, 0}},
        {8, {0, 0, 0, 0, 0, 1, 1}}, {1, {0, 0, 0, 0, 0, 0, 0}}, // no such table size
        {9, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : kCases)
    {
        ObservationRecord record;
        record.CountStudDealt(3, c.seats);
        for (int seats = 2; seats <= 8; ++seats)
        {
            EXPECT_EQ(record.Dealt(kStud, 3, seats), c.dealtBySeats[seats - 2])
                << c.seats << " seen at " << seats;
            // Neither another chair nor another game block may pick up the count.
            EXPECT_EQ(record.Dealt(kStud, 2, seats), 0);
            EXPECT_EQ(record.Dealt(ObservationBlock::Draw, 3, seats), 0);
        }
    }
}

TEST(ObservationRecord, CountersStopAt12287)
{
    ObservationRecord record;
    // 12300 calls go 13 past the limit, so a counter that wrapped or kept growing would show.
    for (int i = 0; i < 12300; ++i)
        record.CountTexasReaction3(0, 4);
    EXPECT_EQ(record.Won(kTexas, 0, 4), 12287);
    record.CountTexasReaction3(0, 4);
    EXPECT_EQ(record.Won(kTexas, 0, 4), 12287);
}

TEST(ObservationRecord, TheEightiethShowdownHalvesThatTableSize)
{
    ObservationRecord record;
    for (int i = 0; i < 100; ++i)
        record.CountTexasSituation(1, 8);
    for (int i = 0; i < 51; ++i)
        record.CountTexasReaction2(1, 8);
    for (int i = 0; i < 31; ++i)
        record.CountTexasReaction3(1, 8);
    // i % 2 + 1 alternates between classes 1 and 2, starting with 1: of 79 showdowns 40 are class
    // 1 and 39 class 2.
    for (int i = 0; i < 79; ++i)
        record.RecordTexasShowdown(1, i % 2 + 1, 8);
    EXPECT_EQ(record.Shown(kTexas, 1, 8), 79);
    EXPECT_EQ(record.ClassShown(1, 1, 8), 40);
    // This is showdown 80 and the 40th of class 2. It is counted first and then everything is
    // halved, so 80 becomes 40 and both classes drop to 20.
    record.RecordTexasShowdown(1, 2, 8);
    EXPECT_EQ(record.Shown(kTexas, 1, 8), 40);
    EXPECT_EQ(record.Dealt(kTexas, 1, 8), 50);
    // Odd counts round down: 51 becomes 25, and below 31 becomes 15.
    EXPECT_EQ(record.Stayed(kTexas, 1, 8), 25);
    EXPECT_EQ(record.Won(kTexas, 1, 8), 15);
    EXPECT_EQ(record.ClassShown(1, 1, 8), 20);
    EXPECT_EQ(record.ClassShown(1, 2, 8), 20);
    // Seven players saw the same showdowns and fade with them.
    EXPECT_EQ(record.Shown(kTexas, 1, 7), 40);
    EXPECT_EQ(record.Dealt(kTexas, 1, 7), 50);
    EXPECT_EQ(record.Shown(kTexas, 1, 6), 0);
}

TEST(ObservationRecord, ClearingForgetsOneChair)
{
    ObservationRecord record;
    for (int chair = 0; chair < 2; ++chair)
    {
        record.CountOmahaDealt(chair, 4);
        record.CountDrawWon(chair, 4);
        record.RecordTexasShowdown(chair, 3, 4);
    }
    // Clears one block of one chair: chair 1 keeps its Omaha count and chair 0 its Draw count.
    record.ResetOmahaObservations(0);
    EXPECT_EQ(record.Dealt(ObservationBlock::Omaha, 0, 4), 0);
    EXPECT_EQ(record.Dealt(ObservationBlock::Omaha, 1, 4), 1);
    EXPECT_EQ(record.Won(ObservationBlock::Draw, 0, 4), 1);
    record.ResetChair(1);
    EXPECT_EQ(record.Won(ObservationBlock::Draw, 1, 4), 0);
    EXPECT_EQ(record.ClassShown(1, 3, 4), 0);
    EXPECT_EQ(record.ClassShown(0, 3, 4), 1);
    record.ResetAll();
    EXPECT_EQ(record.Shown(kTexas, 0, 4), 0);
}

// The expected rates and chances in the tests below hold for the personality that these two calls
// select.
std::unique_ptr<PokerPlayer> Personality1Seat()
{
    auto player = std::make_unique<PokerPlayer>(0);
    player->SetPersonalityCharacter(4, false);
    player->ChoosePersonality(-1);
    return player;
}

TEST(ObservationRecord, ActionRatesMoveFromThePersonalityToWhatWasSeen)
{
    const auto seat = Personality1Seat();
    PokerPlayer& player = *seat;
    // Stud: ActionRateBase 80, ActionRateWeight 25.
    EXPECT_DOUBLE_EQ(player.StudOpponentActionRate(2, 4, false), 0.8 / 4);
    // With nothing observed the rate is the personality's base share divided by the number of
    // seats, here 0.3 / 5 = 0.06.
    EXPECT_DOUBLE_EQ(player.LowballOpponentActionRate(2, 5, false), 0.3 / 5);
    ObservationRecord& record = player.GetObservations();
    for (int i = 0; i < 40; ++i)
        record.CountStudDealt(2, 4);
    for (int i = 0; i < 30; ++i)
        record.CountStudWon(2, 4);
    const double offLine = player.StudOpponentActionRate(2, 4, false);
    // Observed counts are divided by the weight and the prior of 0.2 counts as one unit: (1.2 +
    // 0.2) / (1.6 + 1), about 0.54.
    EXPECT_DOUBLE_EQ(offLine, (30 / 25.0 + 0.2) / (40 / 25.0 + 1));
    const double tournament = player.StudOpponentActionRate(2, 4, true);
    // A tournament uses weight 12, half of 25 rounded down, so the same sightings count about
    // twice as much and give about 0.62.
    EXPECT_DOUBLE_EQ(tournament, (30 / 12.0 + 0.2) / (40 / 12.0 + 1));
    EXPECT_GT(tournament, offLine); // nearer the observed 0.75
}

TEST(ObservationRecord, TexasHandChanceStartsAtThePersonalitysPrior)
{
    const auto seat = Personality1Seat();
    PokerPlayer& player = *seat;
    // HandChanceBase 15; starting-hand column for 3 seats: 10, 30, 80, 100, 100, 100.
    constexpr int kStart[] = {10, 30, 80, 100, 100, 100};
    double sum = 0;
    // The sum over all six classes scales the products so that the priors add up to one.
    for (int k = 1; k <= 6; ++k)
        sum += (15 + kStart[k - 1]) * 0.01 * ImproveChance(static_cast<int16_t>(k));
    // Class 3 has weight 95 and 166 of the 1326 hands, which comes to about 0.172 after scaling.
    const double prior = (15 + 80) * 0.01 * ImproveChance(3) / sum;
    EXPECT_DOUBLE_EQ(player.TexasOpponentHandChance(5, 3, 3), prior);

    // Ten showdowns, four of class 3: W = 10 / HandChanceWeight 10 = 1.
    ObservationRecord& record = player.GetObservations();
    for (int i = 0; i < 10; ++i)
        record.RecordTexasShowdown(5, i < 4 ? 3 : 6, 3);
    // With W = 1 the observed share of 4 in 10 and the prior count equally, which gives about
    // 0.286.
    EXPECT_DOUBLE_EQ(player.TexasOpponentHandChance(5, 3, 3), (0.4 + prior) / 2);
}
} // namespace
