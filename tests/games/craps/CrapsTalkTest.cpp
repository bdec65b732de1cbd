// Who talks at the craps table, on which situation and how much it matters, for each of the four
// moments of the round; a human alone at the table hears nothing and the round still moves on.
#include "casino/characters/BoardCharacter.h"
#include "casino/files/PlayerRecord.h"
#include "engine/kel/kelScript.h"
#include "tests/games/craps/CrapsTableFixture.h"

#include <gtest/gtest.h>
#include <set>

namespace
{
using craps_test::CrapsComputersTest;
using craps_test::CrapsTableTest;

constexpr int32_t kRightBettor = 0;
constexpr int32_t kWrongBettor = 1;
constexpr int32_t kNone = -1;
// Who a case expects to speak.
enum Speaker
{
    kComputer,
    kAnyComputer,
};

class CrapsTalkTest : public CrapsComputersTest
{
protected:
    void SetUp() override
    {
        CrapsComputersTest::SetUp();
        human = craps->FindFirstHumanSeat();
        ASSERT_GE(human, 0);
        computer = (human + 1) % 4;
        bystander = (human + 2) % 4;
        game->GetTableLimits(minimum, maximum);
    }

    // The computer the case is about and a bystander, both of the character, sit beside the
    // human; the fourth seat is open. Alone, the human has the table to itself.
    void Seat(int32_t character, bool alone = false)
    {
        for (int32_t seat = 0; seat < 4; ++seat)
            if (seat != human)
                CrapsTableTest::Seat(seat).GetCharacter()->SetCharacter(
                    (seat == computer || seat == bystander) && !alone ? character
                                                                      : Gambler::kOpenSeat,
                    0);
        if (!alone)
            CrapsTableTest::Seat(bystander).SetSessionNet(MakeMoney(-1, 0));
    }

    CrapsPlayer& Human() { return CrapsTableTest::Seat(human); }
    CrapsPlayer& Computer() { return CrapsTableTest::Seat(computer); }

    int32_t human = -1;
    int32_t computer = -1;
    int32_t bystander = -1;
    int32_t minimum = 0;
    int32_t maximum = 0;
};

struct Case
{
    const char* name;
    int32_t occasion;
    int32_t character;
    // The roller: 0 none, 1 the human, 2 the computer; then the streak.
    int32_t roller;
    int32_t streak;
    // The roll's nets in table minimums (and a dollar more), the human's bank in dollars (-1:
    // the table maximum).
    int32_t humanNet;
    int32_t computerNet;
    int32_t humanBank;
    std::set<int32_t> a;
    int32_t b;
    Speaker speaker;
    double importance;
    double chance;
};

TEST_F(CrapsTalkTest, EachOccasionPicksItsSituationSpeakerAndImportance)
{
    constexpr int32_t kDone = Craps::kTalkBettingDone;
    constexpr int32_t kBet = Craps::kTalkComputerBet;
    constexpr int32_t kPaid = Craps::kTalkAfterPayout;
    constexpr int32_t kOver = Craps::kTalkTournamentOver;
    // clang-format off
    const Case cases[] = {
        {"betting done, no roller", kDone, kRightBettor, 0, 0, 0, 0, -1, {kNone}, kNone, kAnyComputer, 0.5, 0.5},
        {"human shoots, right bettor", kDone, kRightBettor, 1, 0, 0, 0, -1, {307}, 307, kAnyComputer, 0.5, 0.5},
        {"human shoots, wrong bettor", kDone, kWrongBettor, 1, 0, 0, 0, -1, {kNone}, kNone, kAnyComputer, 0.5, 0.5},
        {"computer shoots", kDone, kWrongBettor, 2, 0, 0, 0, -1, {306}, 306, kComputer, 0.5, 0.5},
        {"hot computer shooter", kBet, kRightBettor, 2, 3, 0, 0, -1, {308}, 338, kComputer, 0.5, 0.25},
        {"human on a streak of 2", kBet, kRightBettor, 1, 2, 0, 0, -1, {kNone}, kNone, kComputer, 0.5, 0.5},
        {"hot human shooter", kBet, kRightBettor, 1, 3, 0, 0, -1, {309, 320}, kNone, kComputer, 0.5, 0.5},
        {"human short of money", kBet, kRightBettor, 1, 3, 0, 0, 0, {336}, 336, kComputer, 0.5, 0.5},
        {"computer won big", kPaid, kRightBettor, 0, 0, 0, 6, -1, {315}, 338, kComputer, 0.75, 0.5},
        {"computer won very big", kPaid, kRightBettor, 0, 0, 0, 11, -1, {315}, 338, kComputer, 1.0, 0.5},
        {"human won big", kPaid, kRightBettor, 0, 0, 6, 0, -1, {316}, 339, kAnyComputer, 0.75, 0.5},
        {"computer lost big", kPaid, kRightBettor, 0, 0, 0, -6, -1, {317}, 340, kComputer, 0.75, 0.5},
        {"human lost very big", kPaid, kRightBettor, 0, 0, -11, 0, -1, {318}, 341, kAnyComputer, 1.0, 0.5},
        {"cold human shooter", kPaid, kRightBettor, 1, -3, 0, 0, -1, {337}, 340, kAnyComputer, 0.75, 0.5},
        {"human's bank low", kPaid, kRightBettor, 0, 0, 0, 0, 1, {319}, kNone, kAnyComputer, 0.75, 0.5},
        {"quiet payout", kPaid, kRightBettor, 0, 0, 0, 0, -1, {kNone}, kNone, kAnyComputer, 0.75, 0.5},
        {"no tournament leader", kOver, kRightBettor, 0, 0, 0, 0, -1, {kNone}, kNone, kAnyComputer, 1.0, 0.5},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        Seat(c.character);
        craps->SetRoller(c.roller == 1 ? human : c.roller == 2 ? computer : -1);
        craps->SetStreak(c.streak);
        craps->SetCurrentPlayer(c.occasion == Craps::kTalkComputerBet ? computer : -1);
        Human().SetSessionNet(MakeMoney(c.humanNet * minimum + (c.humanNet > 0 ? 1 : -1), 0));
        Computer().SetSessionNet(
            MakeMoney(c.computerNet * minimum + (c.computerNet > 0 ? 1 : -1), 0));
        Human().GetBank()->SetAmount(MakeMoney(c.humanBank < 0 ? maximum : c.humanBank, 0), 1);
        const CrapsRemark remark = craps->ChooseRemark(c.occasion);
        EXPECT_TRUE(c.a.count(remark.a)) << c.name << ": " << remark.a;
        if (c.a.size() == 1)
        {
            EXPECT_EQ(remark.b, c.b) << c.name;
        }
        if (c.speaker == kComputer)
        {
            EXPECT_EQ(remark.speaker, computer) << c.name;
        }
        else
        {
            EXPECT_TRUE(remark.speaker == computer || remark.speaker == bystander) << c.name;
        }
        EXPECT_DOUBLE_EQ(remark.importance, c.importance) << c.name;
        EXPECT_DOUBLE_EQ(remark.chance, c.chance) << c.name;
    }
}

TEST_F(CrapsTalkTest, TheTournamentWinnerIsNamed)
{
    Seat(kRightBettor);
    for (const bool humanWins : {true, false})
    {
        room->SetTournamentLeader(humanWins ? human : computer);
        const CrapsRemark remark = craps->ChooseRemark(Craps::kTalkTournamentOver);
        EXPECT_EQ(remark.a, humanWins ? 326 : 325);
        EXPECT_EQ(remark.b, remark.a);
        if (!humanWins)
        {
            EXPECT_EQ(remark.speaker, computer) << "the winner speaks";
        }
    }
}

// Alone at the table, nobody is asked and every rule about the human is simply false without
// one: the round script is told its next state and its ticks at once.
TEST_F(CrapsTalkTest, NobodyTalksToALoneHumanAndTheRoundMovesOn)
{
    kelScript script;
    craps->SetRoundScript(&script);
    for (const bool alone : {true, false})
    {
        Seat(kRightBettor, alone);
        if (!alone)
            Human().GetCharacter()->SetCharacter(Gambler::kOpenSeat, 0);
        craps->SetRoller(alone ? human : computer);
        craps->SetStreak(-5);
        for (int32_t occasion = Craps::kTalkBettingDone; occasion <= Craps::kTalkTournamentOver;
             ++occasion)
        {
            const CrapsRemark remark = craps->ChooseRemark(occasion);
            if (alone)
            {
                EXPECT_EQ(remark.speaker, -1);
                EXPECT_EQ(remark.a, -1);
                EXPECT_EQ(remark.b, -1);
            }
            craps->TableTalk(occasion, Craps::kChooseDice, 0);
            EXPECT_EQ(script.GetState(), Craps::kChooseDice - 1) << occasion;
        }
    }
    craps->SetRoundScript(nullptr);
}
} // namespace
