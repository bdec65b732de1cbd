/*
 * Checks the numbers that a PokerPlayer's personality supplies for its betting. A character
 * selects a personality, the personality supplies stored numbers, and the play level mode, 0 to 3,
 * bends them when they are read. PlayerOfCharacter runs those steps in order for the tests that
 * start from a character. Values that contain a random draw are tested in the
 * PokerPersonalityDraws fixture, which installs a seeded generator; the others are compared with
 * exact numbers or with brackets.
 */
#include "engine/platform/Random.h"
#include "games/poker/table/PokerPersonalities.h"
#include "games/poker/table/PokerPlayer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace
{
// Builds a player who plays its own character. The character has to be stored before
// ChoosePersonality, which turns it into a personality. With the flag false the player's own
// character counts and the -1 passed to ChoosePersonality has no effect.
std::unique_ptr<PokerPlayer> PlayerOfCharacter(int32_t character, int mode = 0)
{
    auto player = std::make_unique<PokerPlayer>(0);
    player->SetPersonalityCharacter(character, false);
    player->ChoosePersonality(-1);
    player->SetPlayLevelMode(mode);
    return player;
}

// These two are the table in CharactersChooseTheirPersonality read backwards: character 4 gives
// personality 1, character 2 gives personality 6.
constexpr int kCharacterOfPersonality1 = 4;
constexpr int kCharacterOfPersonality6 = 2;

// Draws from the application's generator while the fixture lives.
class PokerPersonalityDraws : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed seed gives the same draws on each run, so tests can demand the exact smallest
        // and largest value.
        random.Seed(12345);
        SetApplicationRandom(&random);
    }
    // The application holds only a pointer to this fixture's generator, so it is cleared before
    // the fixture is destroyed.
    void TearDown() override { SetApplicationRandom(nullptr); }

    // The smallest and largest of many calls.
    template <typename F> std::pair<int, int> Range(F call)
    {
        // The first result starts both ends and 2000 more widen them. Starting from a real result,
        // not from 0, keeps a value that was never returned out of the range.
        int low = call();
        int high = low;
        for (int i = 0; i < 2000; ++i)
        {
            const int value = call();
            low = std::min(low, value);
            high = std::max(high, value);
        }
        return {low, high};
    }

    Random random;
};

TEST(PokerPersonality, CharactersChooseTheirPersonality)
{
    struct Case
    {
        int32_t character;
        int personality;
    };
    // Characters 0 to 9 reach each of the ten personalities once. The last two rows, 101 and -1,
    // lie outside that run and both end up at personality 1.
    constexpr Case kCases[] = {{0, 2}, {1, 7}, {2, 6}, {3, 5},  {4, 1},   {5, 3},
                               {6, 4}, {7, 8}, {8, 9}, {9, 10}, {101, 1}, {-1, 1}};
    for (const Case& c : kCases)
    {
        EXPECT_EQ(PlayerOfCharacter(c.character)->GetPersonality(), c.personality) << c.character;
    }
}

TEST(PokerPersonality, TheHumanSeatPlaysTheTablesCharacter)
{
    PokerPlayer player(0);
    // With the flag true the stored character 4 is passed over and the argument of
    // ChoosePersonality decides: character 0 gives personality 2.
    player.SetPersonalityCharacter(4, true);
    player.ChoosePersonality(0);
    EXPECT_EQ(player.GetPersonality(), 2);
    EXPECT_EQ(player.TexasLooseness(), 2);
    // A second call replaces the earlier choice and its numbers too: the looseness goes from 2 to
    // 5.
    player.ChoosePersonality(4);
    EXPECT_EQ(player.GetPersonality(), 1);
    EXPECT_EQ(player.TexasLooseness(), 5);
}

TEST(PokerPersonality, PersonalityOneReadsItsPublishedNumbers)
{
    // The player is in mode 0, so the shifts of the other modes play no part in these readings.
    const auto p = PlayerOfCharacter(kCharacterOfPersonality1);
    struct Case
    {
        const char* name;
        int value;
        int expected;
    };
    // Level 0 of TexasRaiseChance gives 75, the same as level 3. Class chances are out of 1000,
    // and the ones after the entry that reaches 1000 start afresh: LowballClassChance is 1000 at
    // class 41 but 331 at 42.
    const Case kCases[] = {
        {"TexasLooseness", p->TexasLooseness(), 5},
        {"TexasRaiseChance 1", p->TexasRaiseChance(1), 25},
        {"TexasRaiseChance 2", p->TexasRaiseChance(2), 50},
        {"TexasRaiseChance 3", p->TexasRaiseChance(3), 75},
        {"TexasRaiseChance 0", p->TexasRaiseChance(0), 75},
        {"TexasLevelThreshold 1", p->TexasLevelThreshold(1), 10},
        {"TexasNerveRangeB", p->TexasNerveRangeB(), 40},
        {"HandChanceBase", p->HandChanceBase(), 15},
        {"HandChanceWeight", p->HandChanceWeight(), 10},
        {"OmahaLooseness", p->OmahaLooseness(), 20},
        {"OmahaLevelThreshold 2", p->OmahaLevelThreshold(2), 22},
        {"OmahaParameter5", p->OmahaParameter5(), 10},
        {"OmahaHiLoParameter5", p->OmahaHiLoParameter5(), 2},
        {"OmahaHiLoParameter8", p->OmahaHiLoParameter8(), 20},
        {"OmahaHiLoLateSpread", p->OmahaHiLoLateSpread(), 5},
        {"StudHiLoSecondSpread", p->StudHiLoSecondSpread(), 2},
        {"FiveCardStudNoiseRange", p->FiveCardStudNoiseRange(), 30},
        {"StudActionRateBase", p->ActionRateBase(PersonalityTable::Stud), 80},
        {"CrissCrossActionRateBase", p->ActionRateBase(PersonalityTable::CrissCross), 15},
        {"DrawActionRateWeight", p->ActionRateWeight(PersonalityTable::Draw), 25},
        {"DrawBluffRange", p->DrawBluffRange(), 30},
        {"DrawLevelThreshold 2", p->DrawLevelThreshold(2), 20},
        {"DrawClassChance 0", p->DrawClassChance(0), 24},
        {"DrawClassChance 6", p->DrawClassChance(6), 550},
        {"DrawClassChance 29", p->DrawClassChance(29), 191},
        {"DrawClassChance 31", p->DrawClassChance(31), 85},
        {"DrawExtraNumber", p->DrawExtraNumber(), 3},
        {"DrawExtraLooseness", p->DrawExtraLooseness(), 50},
        {"LowballClassChance 0", p->LowballClassChance(0), 15},
        {"LowballClassChance 41", p->LowballClassChance(41), 1000},
        {"LowballClassChance 42", p->LowballClassChance(42), 331},
        {"LowballClassChance 68", p->LowballClassChance(68), 5},
        {"LowballCallersWeight", p->LowballCallersWeight(), 6},
        {"CincinnatiSteppedNumber", p->CincinnatiSteppedNumber(), 75},
        {"CrissCrossSteppedNumber2", p->CrissCrossSteppedNumber2(), 85},
        {"CrissCrossNoiseRange", p->CrissCrossNoiseRange(), 20},
        {"BetSizeChance 1 1", p->BetSizeChance(1, 1), 2},
        {"BetSizeChance 4 3", p->BetSizeChance(4, 3), 30},
        {"BetSizeChance 5 2", p->BetSizeChance(5, 2), 20},
    };
    for (const Case& c : kCases)
    {
        EXPECT_EQ(c.value, c.expected) << c.name;
    }
    EXPECT_DOUBLE_EQ(p->StudWinChanceScale(), 1.0);
    EXPECT_DOUBLE_EQ(p->TexasPotChanceScale(), 0.5);
    // Chances come back as fractions, not percent: hand class 3 with four seats gives 0.75.
    EXPECT_DOUBLE_EQ(p->TexasStartingHandChance(3, 4), 0.75);
    EXPECT_DOUBLE_EQ(p->TexasStartingHandChance(5, 8), 0.97);
}

struct Bracket
{
    // The index into one personality's row, counted from 0. It must be below the row's length N,
    // because the array's operator[] does no range check.
    int place;
    int low;
    int high;
};

// Every personality keeps each betting number inside the bracket all ten share.
template <size_t N>
void CheckRanges(const char* table,
                 const std::array<std::array<int16_t, N>, kPersonalityCount>& personalities,
                 std::initializer_list<Bracket> brackets)
{
    // The rows count from 0 but personalities are numbered from 1, so the messages print
    // personality + 1.
    for (size_t personality = 0; personality < personalities.size(); ++personality)
    {
        for (const Bracket& b : brackets)
        {
            const int value = personalities[personality][static_cast<size_t>(b.place)];
            EXPECT_GE(value, b.low) << table << " " << personality + 1 << " at " << b.place;
            EXPECT_LE(value, b.high) << table << " " << personality + 1 << " at " << b.place;
        }
    }
}

TEST(PokerPersonality, EveryNumberStaysInsideItsBracket)
{
    // Each triple is place, lowest and highest, both ends allowed: {1, 25, 50} asks that place 1
    // of all ten rows lies between 25 and 50.
    CheckRanges("Omaha", kOmahaPersonalities,
                {{0, 14, 26},  {1, 25, 50},    {2, 35, 70},  {3, 8, 50},   {4, 25, 250},
                 {5, 5, 75},   {6, 150, 1000}, {7, 30, 300}, {8, 8, 50},   {9, 30, 45},
                 {10, 15, 30}, {11, 4, 17},    {12, 5, 40},  {13, 2, 8},   {14, 70, 90},
                 {15, 45, 75}, {16, 25, 60},   {17, 50, 80}, {18, 20, 80}, {19, 2, 8},
                 {20, 1, 10},  {21, 25, 95}});
    // Places 9 to 12 have no bracket in this table; the list goes from 8 straight to 13.
    CheckRanges("OmahaHiLo", kOmahaHiLoPersonalities,
                {{0, 16, 26},
                 {1, 15, 33},
                 {2, 25, 50},
                 {3, 8, 35},
                 {4, 25, 150},
                 {5, 5, 75},
                 {6, 150, 600},
                 {7, 30, 300},
                 {8, 8, 50},
                 {13, 2, 7},
                 {14, 70, 90},
                 {15, 45, 75},
                 {16, 25, 60},
                 {17, 50, 80},
                 {18, 20, 80},
                 {19, 2, 8},
                 {20, 1, 10},
                 {21, 25, 95}});
    // Places 26 to 57 are left out here, and the list goes on with 58 and 59.
    CheckRanges("Draw", kDrawPersonalities,
                {{0, 0, 10},    {1, 25, 50},  {2, 35, 70},  {3, 15, 100},  {4, 15, 38},
                 {5, 8, 27},    {6, 20, 50},  {7, 11, 35},  {8, 120, 320}, {9, 50, 120},
                 {10, 80, 240}, {11, 23, 60}, {12, 8, 50},  {13, 30, 46},  {14, 18, 30},
                 {15, 4, 17},   {16, 5, 40},  {17, 2, 8},   {18, 60, 90},  {19, 35, 60},
                 {20, 15, 40},  {21, 50, 85}, {22, 40, 80}, {23, 1, 6},    {24, 15, 80},
                 {25, 25, 83},  {58, 1, 6},   {59, 20, 70}});
    CheckRanges("Lowball", kLowballPersonalities,
                {{0, 0, 10},   {1, 25, 50},  {2, 35, 70},  {3, 15, 100}, {4, 45, 105},
                 {5, 16, 54},  {6, 60, 150}, {7, 22, 70},  {8, 35, 80},  {9, 16, 30},
                 {10, 7, 15},  {11, 8, 50},  {12, 30, 46}, {13, 18, 30}, {14, 4, 17},
                 {15, 5, 40},  {16, 2, 8},   {17, 60, 90}, {18, 35, 60}, {19, 15, 40},
                 {20, 50, 85}, {21, 40, 80}, {22, 2, 12},  {23, 15, 80}, {24, 12, 43}});
    CheckRanges("Cincinnati", kCincinnatiPersonalities,
                {{0, 0, 10},   {1, 25, 50}, {2, 35, 70},  {3, 15, 100}, {4, 10, 60},  {5, 4, 20},
                 {6, 28, 80},  {7, 6, 40},  {8, 8, 50},   {9, 30, 46},  {10, 17, 30}, {11, 4, 17},
                 {12, 5, 40},  {13, 2, 8},  {14, 60, 90}, {15, 35, 60}, {16, 15, 40}, {17, 50, 85},
                 {18, 40, 80}, {19, 2, 12}, {20, 15, 80}, {21, 12, 45}, {22, 50, 90}});
    // One place longer than the Cincinnati list. Place 1 tells the two tables apart: 10 to 25
    // here, 25 to 50 there.
    CheckRanges("CrissCross", kCrissCrossPersonalities,
                {{0, 0, 10},   {1, 10, 25},  {2, 30, 55},  {3, 15, 100}, {4, 10, 60},
                 {5, 4, 20},   {6, 28, 80},  {7, 6, 40},   {8, 8, 50},   {9, 30, 46},
                 {10, 20, 32}, {11, 4, 17},  {12, 5, 40},  {13, 2, 8},   {14, 60, 90},
                 {15, 35, 60}, {16, 15, 40}, {17, 50, 85}, {18, 40, 80}, {19, 2, 12},
                 {20, 15, 80}, {21, 10, 34}, {22, 50, 90}, {23, 65, 95}});
    // The three stud tables share the same 22 places but not the brackets. Place 2, for one, runs
    // from 17 to 45 here, from 12 to 50 in hi-lo and from 35 to 90 in five card stud.
    CheckRanges("Stud", kStudPersonalities,
                {{0, 50, 90}, {1, 80, 130}, {2, 17, 45},   {3, 7, 20},   {4, 2, 10},   {5, 20, 60},
                 {6, 5, 23},  {7, 8, 50},   {8, 26, 45},   {9, 13, 30},  {10, 6, 15},  {11, 7, 40},
                 {12, 2, 8},  {13, 60, 90}, {14, 40, 65},  {15, 15, 45}, {16, 50, 85}, {17, 25, 70},
                 {18, 1, 7},  {19, 2, 10},  {20, 30, 100}, {21, 2, 7}});
    CheckRanges("StudHiLo", kStudHiLoPersonalities,
                {{0, 30, 75}, {1, 45, 115}, {2, 12, 50},   {3, 3, 10},   {4, 1, 4},    {5, 10, 30},
                 {6, 4, 15},  {7, 8, 50},   {8, 29, 52},   {9, 15, 34},  {10, 7, 15},  {11, 5, 40},
                 {12, 1, 6},  {13, 60, 85}, {14, 40, 60},  {15, 15, 35}, {16, 50, 85}, {17, 25, 70},
                 {18, 1, 7},  {19, 2, 9},   {20, 30, 100}, {21, 1, 4}});
    CheckRanges("FiveCardStud", kFiveCardStudPersonalities,
                {{0, 50, 90}, {1, 80, 130}, {2, 35, 90},  {3, 7, 20},   {4, 2, 10},   {5, 20, 60},
                 {6, 5, 30},  {7, 8, 50},   {8, 25, 45},  {9, 14, 30},  {10, 5, 15},  {11, 5, 40},
                 {12, 2, 8},  {13, 60, 90}, {14, 40, 70}, {15, 15, 50}, {16, 50, 85}, {17, 25, 70},
                 {18, 1, 7},  {19, 2, 10},  {20, 12, 50}, {21, 2, 8}});
}

TEST(PokerPersonality, EveryBetSizeLevelAddsUpToAHundred)
{
    for (int personality = 1; personality <= kPersonalityCount; ++personality)
    {
        PokerPlayer player(0);
        // Sets the bet sizes straight from a personality number, without going through a
        // character.
        player.SetBetSizeTable(personality);
        for (int level = 1; level <= 3; ++level)
        {
            int sum = 0;
            // The five outcomes are percent shares of a single choice, so a change to one entry
            // needs an equal and opposite change elsewhere in the same level.
            for (int outcome = 1; outcome <= 5; ++outcome)
                sum += player.BetSizeChance(outcome, level);
            EXPECT_EQ(sum, 100) << personality << " " << level;
        }
    }
}

TEST(PokerPersonality, ClassChancesRiseToCertainty)
{
    for (int personality = 1; personality <= kPersonalityCount; ++personality)
    {
        PokerPlayer player(0);
        player.SetDrawPersonality(personality);
        player.SetLowballPersonality(personality);
        // Each entry includes the ones before it, so a class may equal the one below it but never
        // drop under it. The run ends at class 28, which must be exactly 1000.
        for (int handClass = 1; handClass <= 28; ++handClass)
            EXPECT_GE(player.DrawClassChance(handClass), player.DrawClassChance(handClass - 1));
        for (int handClass = 1; handClass <= 41; ++handClass)
            EXPECT_GE(player.LowballClassChance(handClass),
                      player.LowballClassChance(handClass - 1));
        EXPECT_EQ(player.DrawClassChance(28), 1000) << personality;
        EXPECT_EQ(player.LowballClassChance(41), 1000) << personality;
        // Class 29 is not part of the rising run: it has its own number, well under the 1000 of
        // class 28.
        EXPECT_GE(player.DrawClassChance(29), 130);
        EXPECT_LE(player.DrawClassChance(29), 226);
    }
}

TEST(PokerPersonality, TexasStartingHandsOfTheLooseAndTightPersonalities)
{
    const auto loose = PlayerOfCharacter(5); // personality 3
    const auto tight = PlayerOfCharacter(kCharacterOfPersonality6);
    constexpr int kLooseClass1[] = {75, 50, 30, 23, 18, 15, 7};
    // The row is not strictly falling: seven seats give 0 and eight give 1. Such values have to be
    // compared one by one rather than by an ordering rule.
    constexpr int kTightClass1[] = {7, 3, 1, 1, 1, 0, 1};
    constexpr int kTightClass4[] = {100, 80, 65, 50, 40, 30, 20};
    for (int seats = 2; seats <= 8; ++seats)
    {
        // The rows start at two seats, so seats - 2 is the index: five seats read entry 3, which
        // is 23 for the loose player, or 0.23.
        EXPECT_DOUBLE_EQ(loose->TexasStartingHandChance(1, seats), kLooseClass1[seats - 2] * 0.01);
        EXPECT_DOUBLE_EQ(tight->TexasStartingHandChance(1, seats), kTightClass1[seats - 2] * 0.01);
        EXPECT_DOUBLE_EQ(tight->TexasStartingHandChance(4, seats), kTightClass4[seats - 2] * 0.01);
        // From class 3 upward the loose personality plays at least 80 percent of its hands at any
        // table size from two to eight.
        for (int handClass = 3; handClass <= 6; ++handClass)
            EXPECT_GE(loose->TexasStartingHandChance(handClass, seats), 0.8);
    }
}

TEST(PokerPersonality, FixedShapesByPlayLevelMode)
{
    struct Case
    {
        const char* name;
        // A lambda without captures converts to this plain function pointer, so a row can carry
        // the call to make on whichever player the loop builds.
        int (*read)(const PokerPlayer&);
        // Indexed by mode. A -1 marks a mode that this test leaves out, as with the raise chance
        // in modes 2 and 3, where a draw is added; DrawnShapesStayInsideTheirBounds covers those.
        int byMode[4];
    };
    // The number in a name is the base value. Mode 1 halves the noise range and the raise chance,
    // dropping the fraction (25 gives 12), but doubles the bluff range and the spreads. Mode 2
    // halves the spreads, 5 to 2. The stepped numbers move by fixed amounts instead: 75 goes down
    // 20 to 55 or up 15 and 30 to 90 and 105, while 85 goes down 20 to 65 or up 5 and 15 to 90 and
    // 100.
    const Case kCases[] = {
        {"TexasBluffRange 3",
         [](const PokerPlayer& p) { return p.TexasBluffRange(); },
         {3, 6, 3, 3}},
        {"TexasNoiseRange 60",
         [](const PokerPlayer& p) { return p.TexasNoiseRange(); },
         {60, 30, 60, 60}},
        {"LowballNoiseRange 30",
         [](const PokerPlayer& p) { return p.LowballNoiseRange(); },
         {15, 7, 15, 15}},
        {"TexasLateSpread 5",
         [](const PokerPlayer& p) { return p.TexasLateSpread(); },
         {5, 10, 2, 1}},
        {"StudSecondSpread 4",
         [](const PokerPlayer& p) { return p.StudSecondSpread(); },
         {4, 8, 2, 1}},
        {"CincinnatiSteppedNumber 75",
         [](const PokerPlayer& p) { return p.CincinnatiSteppedNumber(); },
         {75, 55, 90, 105}},
        {"CrissCrossSteppedNumber2 85",
         [](const PokerPlayer& p) { return p.CrissCrossSteppedNumber2(); },
         {85, 65, 90, 100}},
        {"TexasRaiseChance 1 in modes 0-1",
         [](const PokerPlayer& p) { return p.TexasRaiseChance(1); },
         {25, 12, -1, -1}},
        {"TexasLateChance 20",
         [](const PokerPlayer& p) { return p.TexasLateChance(); },
         {20, 20, 20, 20}},
    };
    for (const Case& c : kCases)
    {
        for (int mode = 0; mode < 4; ++mode)
        {
            if (c.byMode[mode] < 0)
                continue;
            // A new player is built for each reading, so nothing carries over from one mode to the
            // next.
            EXPECT_EQ(c.read(*PlayerOfCharacter(kCharacterOfPersonality1, mode)), c.byMode[mode])
                << c.name << " mode " << mode;
        }
    }
}

TEST(PokerPersonality, ActionWeightsScaleByMode)
{
    struct Case
    {
        const char* name;
        double (*read)(const PokerPlayer&);
        double byMode[4];
    };
    // The mode sets the divisor: 100 in mode 0, 80 in mode 1, 120 in mode 2 and 140 in mode 3. A
    // stored 10 thus gives 0.1, 0.125, 0.083 and 0.071. Some weights use ten or twenty times that
    // divisor, as with 300 / 2000 = 0.15, and the lowball weight is first multiplied by 0.875. The
    // win chance scale in the last row stays at 0.4 in all modes.
    const Case kCases[] = {
        {"TexasActionWeight1 10",
         [](const PokerPlayer& p) { return p.TexasActionWeight1(); },
         {0.1, 0.125, 10 / 120.0, 10 / 140.0}},
        {"OmahaActionWeight2 10",
         [](const PokerPlayer& p) { return p.OmahaActionWeight2(); },
         {0.01, 0.0125, 10 / 1200.0, 10 / 1400.0}},
        {"OmahaActionWeight3 300",
         [](const PokerPlayer& p) { return p.OmahaActionWeight3(); },
         {0.15, 0.1875, 300 / 2400.0, 300 / 2800.0}},
        {"OmahaHiLoActionWeight4 150",
         [](const PokerPlayer& p) { return p.OmahaHiLoActionWeight4(); },
         {0.15, 0.1875, 150 / 1200.0, 150 / 1400.0}},
        {"LowballActionWeight1 60",
         [](const PokerPlayer& p) { return p.LowballActionWeight1(); },
         {0.525, 0.65625, 60 * 0.875 / 120, 60 * 0.875 / 140}},
        {"DrawActionWeight8 40",
         [](const PokerPlayer& p) { return p.DrawActionWeight8(); },
         {0.4, 0.5, 40 / 120.0, 40 / 140.0}},
        {"OmahaHiLoWinChanceScale 40",
         [](const PokerPlayer& p) { return p.OmahaHiLoWinChanceScale(); },
         {0.4, 0.4, 0.4, 0.4}},
    };
    for (const Case& c : kCases)
    {
        for (int mode = 0; mode < 4; ++mode)
        {
            // The comparison allows a few units in the last place, so the expected fraction need
            // not be computed in the same order as the weight.
            EXPECT_DOUBLE_EQ(c.read(*PlayerOfCharacter(kCharacterOfPersonality1, mode)),
                             c.byMode[mode])
                << c.name << " mode " << mode;
        }
    }
}

TEST_F(PokerPersonalityDraws, DrawnShapesStayInsideTheirBounds)
{
    struct Case
    {
        const char* name;
        int character;
        int mode;
        int (*read)(const PokerPlayer&);
        // The exact smallest and largest value that the draws must reach, not just limits they
        // stay within.
        int low;
        int high;
    };
    // Mode 1 lowers a looseness and mode 3 raises it: a stored 20 in mode 3 gains 0 to 19 and ends
    // between 20 and 39. Thresholds go the other way, up in mode 1 and down in mode 3. The floors
    // and caps show where a range is cut short, as with the raise chance in mode 3, which stops at
    // 96.
    const Case kCases[] = {
        // Personality 6 plays a Texas looseness of 0, which mode 1 cannot take below 0.
        {"TexasLooseness 0 mode 1", kCharacterOfPersonality6, 1,
         [](const PokerPlayer& p) { return p.TexasLooseness(); }, 0, 0},
        {"TexasLooseness 5 mode 1", kCharacterOfPersonality1, 1,
         [](const PokerPlayer& p) { return p.TexasLooseness(); }, 1, 5},
        {"TexasLooseness 5 mode 3", kCharacterOfPersonality1, 3,
         [](const PokerPlayer& p) { return p.TexasLooseness(); }, 5, 10},
        {"OmahaLooseness 20 mode 3", kCharacterOfPersonality1, 3,
         [](const PokerPlayer& p) { return p.OmahaLooseness(); }, 20, 39},
        {"DrawExtraLooseness 50 mode 1", kCharacterOfPersonality1, 1,
         [](const PokerPlayer& p) { return p.DrawExtraLooseness(); }, 1, 50},
        {"TexasRaiseChance 3 mode 2", kCharacterOfPersonality1, 2,
         [](const PokerPlayer& p) { return p.TexasRaiseChance(3); }, 75, 94},
        {"TexasRaiseChance 3 mode 3 capped", kCharacterOfPersonality1, 3,
         [](const PokerPlayer& p) { return p.TexasRaiseChance(3); }, 75, 96},
        {"TexasLevelThreshold 3 mode 1", kCharacterOfPersonality1, 1,
         [](const PokerPlayer& p) { return p.TexasLevelThreshold(3); }, 40, 68},
        {"TexasLevelThreshold 1 mode 3", kCharacterOfPersonality1, 3,
         [](const PokerPlayer& p) { return p.TexasLevelThreshold(1); }, 1, 10},
        // Personality 6 stores an Omaha level-1 threshold of 4; two draws of up to 5 reach 1.
        {"OmahaLevelThreshold 1 of 4 mode 3", kCharacterOfPersonality6, 3,
         [](const PokerPlayer& p) { return p.OmahaLevelThreshold(1); }, 1, 4},
        {"OmahaLevelThreshold 3 mode 1", kCharacterOfPersonality1, 1,
         [](const PokerPlayer& p) { return p.OmahaLevelThreshold(3); }, 35, 49},
        {"TexasCallersWeight 3 mode 3", kCharacterOfPersonality1, 3,
         [](const PokerPlayer& p) { return p.TexasCallersWeight(); }, 3, 5},
        {"TexasCallersWeight 3 mode 1", kCharacterOfPersonality1, 1,
         [](const PokerPlayer& p) { return p.TexasCallersWeight(); }, 1, 1},
    };
    for (const Case& c : kCases)
    {
        const auto seat = PlayerOfCharacter(c.character, c.mode);
        const PokerPlayer& player = *seat;
        // One player is read again and again, so a spread between low and high shows that the draw
        // happens at each reading and not when the mode is set.
        const auto [low, high] = Range([&] { return c.read(player); });
        // Both ends are compared for equality, so a range that has become too narrow fails as well
        // as one that is too wide.
        EXPECT_EQ(low, c.low) << c.name;
        EXPECT_EQ(high, c.high) << c.name;
    }
}

TEST_F(PokerPersonalityDraws, StartingHandChanceStaysAProbability)
{
    // Mode 3 pushes chances up and mode 1 pushes them down, so these two players test the upper
    // and the lower limit.
    const auto loosened = PlayerOfCharacter(kCharacterOfPersonality1, 3);
    const auto tightened = PlayerOfCharacter(kCharacterOfPersonality1, 1);
    for (int i = 0; i < 500; ++i)
    {
        // Each check makes its own call and so its own draw; the two limits are not tested on the
        // same value.
        EXPECT_LE(loosened->TexasStartingHandChance(4, 5), 1.0);
        EXPECT_GE(loosened->TexasStartingHandChance(4, 5), 0.95);
        EXPECT_GE(tightened->TexasStartingHandChance(1, 8), 0.0);
        EXPECT_LE(tightened->TexasStartingHandChance(1, 8), 0.01);
    }
    // Range works on whole numbers, so the chance is turned into percent. Adding 0.5 before the
    // cast rounds to the nearest: a product of 16.999 becomes 17, not 16.
    const auto [low, high] = Range(
        [&] { return static_cast<int>(loosened->TexasStartingHandChance(1, 2) * 100 + 0.5); });
    EXPECT_EQ(low, 17);
    // The draw can carry this hand from 17 percent all the way to 100, and no further.
    EXPECT_EQ(high, 100);
}
} // namespace
