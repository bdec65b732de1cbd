// Seeded computer turns at the table: every character bets only its own kinds, never two of a
// kind in one turn, and its amounts stay inside the limits and its bank.
#include "casino/characters/BoardCharacter.h"
#include "casino/files/PlayerRecord.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/Random.h"
#include "tests/games/craps/CrapsTableFixture.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace
{
using namespace CrapsRules;
using craps_test::CrapsTableTest;

// Runs computer turns and learns what was bet by parsing the table's debug lines into a shared
// list. The seeded test plays forty rounds with four characters, giving each seat a come-out turn
// and then a turn with the point on, and checks kinds, amounts and banks. Two smaller tests call
// the betting functions directly, for short banks and for repeated come odds. The list is global
// because the debug sink is a plain function, so it must be emptied before each recording.
struct Bet
{
    std::string name;
    int32_t dollars;
    int32_t area;
};
std::vector<Bet> betTrace;

void KeepBetLines(const char* text)
{
    char name[64] = {};
    Bet bet;
    // All three fields must convert, so other debug lines are dropped. "Ann: bets $25.00 on 83"
    // yields the name Ann, 25 dollars and area 83. The width 63 leaves room for the terminator in
    // the 64-byte buffer.
    if (std::sscanf(text, "%63[^:]: bets $%d.00 on %d", name, &bet.dollars, &bet.area) == 3)
    {
        bet.name = name;
        betTrace.push_back(bet);
    }
}

// Relies on the six kinds of a family having consecutive values, starting at the one passed in.
std::set<int32_t> Family(int32_t first)
{
    std::set<int32_t> kinds;
    for (int32_t position = 0; position < 6; ++position)
        kinds.insert(first + position);
    return kinds;
}

// What each character may bet with the point on.
std::set<int32_t> KindsOf(int32_t character)
{
    // Characters without a case, such as 0 and 7, keep this set. Cases 1, 6 and 9 replace it; the
    // others add to it.
    std::set<int32_t> kinds = Family(kComeOdds);
    kinds.insert({PassOdds, Come});
    switch (character)
    {
        case 1:
        case 6:
            kinds = Family(kDontComeOdds);
            kinds.insert({DontPassOdds, DontCome});
            break;
        case 2:
            kinds.insert(Field);
            break;
        case 3:
            kinds.insert({Place6, Place8});
            break;
        case 4:
            kinds.insert({Buy4, Buy10});
            break;
        case 5:
            kinds.insert({Two, Eleven, AnySeven, Horn});
            break;
        case 8:
            kinds.insert(AnyCraps);
            break;
        case 9:
            kinds = {PassOdds, Field, Horn};
            break;
    }
    return kinds;
}

// Each case: the characters of seats 0 to 3.
class CrapsComputerBetsTest : public CrapsTableTest,
                              public ::testing::WithParamInterface<std::vector<int32_t>>
{
protected:
    void PlanSeats() override
    {
        for (int32_t record = 0; record < 4; ++record)
            game->GetPlayerRecord(record)->bank = MakeMoney(5000, 0);
    }

    void SetUp() override
    {
        // The base set-up comes first because the loop below reaches into the seats.
        CrapsTableTest::SetUp();
        for (int32_t seat = 0; seat < 4; ++seat)
            Seat(seat).GetCharacter()->SetCharacter(GetParam()[static_cast<size_t>(seat)], 0);
    }

    // One computer's turn; the bets it made, in order.
    std::vector<Bet> Turn(int32_t seat)
    {
        betTrace.clear();
        SetDebugSink(&KeepBetLines);
        craps->SetCurrentPlayer(seat);
        craps->ComputerBets();
        // Detached before returning, so debug output between turns is not recorded. The caller
        // gets a copy, which the next turn's clearing leaves alone.
        SetDebugSink(nullptr);
        return betTrace;
    }
};

TEST_P(CrapsComputerBetsTest, EachCharacterBetsItsOwnKindsOncePerTurn)
{
    Craps::SetFixedSeed(77);
    craps->SetUpTable();
    int32_t minimum = 0;
    int32_t maximum = 0;
    game->GetTableLimits(minimum, maximum);
    bool oddsTaken[4] = {};
    std::vector<int32_t> charactersSeen;
    for (int32_t seat = 0; seat < 4; ++seat)
        charactersSeen.push_back(Seat(seat).GetKind());
    // Both lists are sorted, so this checks which characters are seated, not where. The loops
    // below therefore ask each seat for its kind instead of using the parameter's order.
    std::vector<int32_t> expected = GetParam();
    std::sort(expected.begin(), expected.end());
    std::sort(charactersSeen.begin(), charactersSeen.end());
    ASSERT_EQ(charactersSeen, expected);
    for (int32_t round = 0; round < 40; ++round)
    {
        // The point cycles through the six numbers: round 7 gives index 1, a point of 5.
        const int32_t point = std::vector<int32_t>{4, 5, 6, 8, 9, 10}[round % 6];
        for (int32_t seat = 0; seat < 4; ++seat)
        {
            const int32_t character = Seat(seat).GetKind();
            // The come-out turn goes first so that the seat can hold a line bet for the odds of
            // the second turn.
            craps->SetPoint(0);
            for (const Bet& bet : Turn(seat))
                EXPECT_EQ(Area(bet.area).GetAreaKind(),
                          character == 1 || character == 6 ? DontPass : PassLine);
            craps->SetPoint(point);
            std::set<int32_t> kinds;
            for (const Bet& bet : Turn(seat))
            {
                const int32_t kind = Area(bet.area).GetAreaKind();
                EXPECT_TRUE(KindsOf(character).count(kind)) << character << " bet kind " << kind;
                // The insert reports false when the kind is already in this turn's set, which
                // exposes a second bet on it.
                EXPECT_TRUE(kinds.insert(kind).second) << character << " bet twice on " << kind;
                if (kind == Horn || kind == Two || kind == Eleven || kind == AnySeven)
                {
                    // Character 5 must choose the one of these kinds whose value is the point plus
                    // 8: on a point of 6, only kind 14 passes. Others, such as character 9 with
                    // its Horn, are exempt.
                    EXPECT_TRUE(character != 5 || kind == point + 8) << "point " << point;
                }
                if (!IsOddsKind(kind))
                {
                    EXPECT_GE(bet.dollars, minimum);
                }
                // Gathered over all rounds, so one odds bet in forty rounds is enough for the seat
                // to pass.
                oddsTaken[seat] |= kind == PassOdds || kind == DontPassOdds;
            }
            EXPECT_GE(Bank(seat), 0);
        }
        for (int32_t seat = 0; seat < 4; ++seat)
            craps->ClearSeatBets(seat);
    }
    // Each character backs its line bet with odds.
    for (int32_t seat = 0; seat < 4; ++seat)
    {
        const int32_t character = Seat(seat).GetKind();
        EXPECT_TRUE(oddsTaken[seat]) << character;
    }
}

// The three groups cover characters 0 to 9; 5 and 4 appear again to fill the last table.
INSTANTIATE_TEST_SUITE_P(Characters, CrapsComputerBetsTest,
                         ::testing::Values(std::vector<int32_t>{0, 1, 2, 3},
                                           std::vector<int32_t>{4, 5, 6, 7},
                                           std::vector<int32_t>{8, 9, 5, 4}));

class CrapsComputerAmountTest : public CrapsTableTest
{
};

// Below the table minimum a computer bets nothing; a buy's commission must fit the bank too.
TEST_F(CrapsComputerAmountTest, ShortBanksBetNothing)
{
    int32_t minimum = 0;
    int32_t maximum = 0;
    game->GetTableLimits(minimum, maximum);
    craps->SetCurrentPlayer(1);
    Seat(1).GetBank()->SetAmount(MakeMoney(minimum - 1, 0));
    EXPECT_EQ(craps->ComputerBetAmount(), 0);
    Seat(1).GetBank()->SetAmount(MakeMoney(minimum, 0));
    EXPECT_EQ(craps->ComputerBetAmount(), minimum);
    craps->PlaceComputerBet(Buy4, 1);
    // The bank equals the stake exactly, leaving nothing for the commission. Both the money and
    // the areas must stay untouched.
    EXPECT_EQ(Bank(1), minimum);
    for (int32_t area = 0; area < kAreaCount; ++area)
        EXPECT_EQ(Stake(area, 1), 0) << area;
}
// Returns the lowest matching area, or -1 when there is none, so callers must check before using
// it as an index.
int32_t FirstAreaOf(Craps& craps, int32_t kind)
{
    for (int32_t area = 0; area < kAreaCount; ++area)
        if (craps.GetArea(area)->GetAreaKind() == kind)
            return area;
    return -1;
}

// The odds on a come point are taken once, however often the computer asks.
TEST_F(CrapsComputerAmountTest, ComeOddsOncePerPoint)
{
    const int32_t point = FirstAreaOf(*craps, ComePoint6);
    const int32_t odds = FirstAreaOf(*craps, ComeOdds6);
    ASSERT_GE(point, 0);
    ASSERT_GE(odds, 0);
    craps->SetPoint(8);
    Place(1, point, 10);
    ASSERT_EQ(Stake(point, 1), 10);
    betTrace.clear();
    SetDebugSink(&KeepBetLines);
    craps->TakeComeOdds();
    const int32_t taken = Stake(odds, 1);
    craps->TakeComeOdds();
    SetDebugSink(nullptr);
    EXPECT_GT(taken, 0);
    EXPECT_EQ(Stake(odds, 1), taken);
    // The second call must not even report a bet. The assertion also guards the index below.
    ASSERT_EQ(betTrace.size(), 1u);
    EXPECT_EQ(betTrace[0].area, odds);
}
} // namespace
