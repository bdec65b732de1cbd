// The craps room's answers to the casino: leaving the table, who is broke, its seats, and the
// human's betting turn.
#include "games/craps/CrapsRoom.h"

#include "casino/characters/BoardCharacter.h"
#include "casino/files/GameBlock.h"
#include "casino/files/PlayerRecord.h"
#include "casino/online/ORVO.h"
#include "casino/tutorial/TutorialDialog.h"
#include "engine/kel/kelCheckBox.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelText.h"
#include "games/craps/CrapsContinueButton.h"
#include "games/craps/CrapsContinueDialog.h"
#include "games/craps/CrapsDialogDice.h"
#include "games/craps/CrapsDiceButton.h"
#include "games/craps/CrapsDiceDialog.h"
#include "games/craps/CrapsDoneDialog.h"
#include "games/craps/CrapsDonePlaying.h"
#include "games/craps/CrapsDontAskBox.h"
#include "tests/games/craps/CrapsTableFixture.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace
{
using craps_test::CrapsTableTest;

constexpr int32_t kPassLine = 0;

class CrapsRoomTest : public CrapsTableTest
{
protected:
    CasinoRoom* MakeRoom() override { return new CrapsRoom; }

    void SetUp() override
    {
        CrapsTableTest::SetUp();
        // The script's first state seats the table.
        for (int32_t frame = 0; frame < 5 && !craps->GetSeat(0); ++frame)
            RunOneFrame(*game);
        ASSERT_NE(craps->GetSeat(0), nullptr);
    }
};

TEST_F(CrapsRoomTest, RoomOneIsTheCrapsTable)
{
    EXPECT_EQ(TheCrapsRoom, room);
    EXPECT_EQ(CasinoRoom::Current(), room);
    EXPECT_EQ(room->GetGambler(2), craps->GetSeat(2));
    EXPECT_EQ(room->GetGamblerOfCharacter(nullptr), nullptr);
    EXPECT_EQ(room->FindHumanGambler(Seat(2).GetName()), craps->GetSeat(2));
    EXPECT_EQ(room->FindHumanGambler("cy"), nullptr);
}

// Before the come-out betting is over the chips go back to their banks; after it they stay lost.
TEST_F(CrapsRoomTest, LeavingRefundsOnlyWhilePlayersMayChange)
{
    for (const bool early : {true, false})
    {
        Place(0, kPassLine, 10);
        const int32_t bank = Bank(0);
        if (!early)
            craps->SetPoint(6);
        EXPECT_EQ(room->CanPlayerLeave(Seat(0).GetName()), 0);
        room->LeaveTable();
        EXPECT_EQ(Stake(kPassLine, 0), 0);
        EXPECT_EQ(Bank(0), early ? bank + 10 : bank) << early;
        EXPECT_EQ(room->CanPlayerLeave(Seat(0).GetName()), 1);
        craps->SetPoint(0);
    }
}

// Chips down keep a seat in play; another player's chips do not.
TEST_F(CrapsRoomTest, BrokeOnlyWithNoMoneyAndNoBets)
{
    for (int32_t seat = 0; seat < 4; ++seat)
        Seat(seat).GetBank()->SetAmount(MakeMoney(0, 0));
    EXPECT_EQ(room->IsPlayerBroke(&Seat(0)), 1);
    Seat(1).GetBank()->SetAmount(MakeMoney(500, 0));
    EXPECT_EQ(room->IsPlayerBroke(&Seat(1)), 0);
    Place(1, kPassLine, 500);
    EXPECT_EQ(Bank(1), 0);
    EXPECT_EQ(room->IsPlayerBroke(&Seat(1)), 0);
    EXPECT_EQ(room->IsPlayerBroke(&Seat(0)), 1);
}
// The human's turn shows "Finished Betting"; its button ends the turn and the dialog goes.
TEST_F(CrapsRoomTest, TheDoneButtonEndsTheHumansTurn)
{
    for (int32_t frame = 0; frame < 5000 && !craps->IsBettingOpen(); ++frame)
        RunOneFrame(*game);
    ASSERT_TRUE(craps->IsBettingOpen());
    CrapsDoneDialog* dialog = craps->GetDoneDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    CrapsPlayer& bettor = *craps->GetCurrentPlayer();
    dialog->GetButton()->DoAction(0);
    EXPECT_FALSE(craps->IsBettingOpen());
    EXPECT_EQ(bettor.doneBetting, 1);
    EXPECT_FALSE(dialog->IsShown());
    // The next human's turn shows it again.
    for (int32_t frame = 0; frame < 5000 && !craps->IsBettingOpen(); ++frame)
        RunOneFrame(*game);
    EXPECT_TRUE(dialog->IsShown());
}
// The options come from record 0, so the choice lands there even when the human sits elsewhere.
TEST_F(CrapsRoomTest, DontAskAgainEndsThePauseInRecordZero)
{
    GameBlock& block = *game->GetGameBlock(1, 0);
    block.SetByte(7, 1);
    craps->LoadOptions();
    for (const bool dontAsk : {false, true})
    {
        craps->AfterPayout();
        CrapsContinueDialog* dialog = craps->GetContinueDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->IsShown());
        ASSERT_NE(dialog->GetCheckBox(), nullptr);
        EXPECT_FALSE(dialog->GetCheckBox()->IsChecked());
        if (dontAsk)
            dialog->GetCheckBox()->Check();
        dialog->GetButton()->DoAction(0);
        EXPECT_EQ(craps->GetContinueDialog(), nullptr);
        EXPECT_TRUE(dialog->IsClosed());
        RunOneFrame(*game);
        EXPECT_EQ(craps->GetOptions().continuePause, dontAsk ? 0 : 1);
        EXPECT_EQ(block.GetByte(7), dontAsk ? 0 : 1);
    }
    craps->LoadOptions();
    EXPECT_EQ(craps->GetOptions().continuePause, 0);
    // No pause now: the dialog is not made again.
    craps->AfterPayout();
    EXPECT_EQ(craps->GetContinueDialog(), nullptr);
}
// In practice a missing line bet stops the first press with the advice; the next ends the turn.
TEST_F(CrapsRoomTest, PracticeStopsTheFirstDoneWithAMissingBet)
{
    PlayerRecord& record = *game->GetPlayerRecord(0);
    record.tutorial[1] = 1;
    record.practice[1] = 1;
    for (int32_t frame = 0; frame < 5000 && !craps->IsBettingOpen(); ++frame)
        RunOneFrame(*game);
    ASSERT_TRUE(craps->IsBettingOpen());
    ASSERT_TRUE(game->IsPracticeMode());
    EXPECT_NE(craps->GetHintTopic(0).find("Pass Line"), std::string::npos);
    TutorialDialog* tutorial = TutorialDialog::Current();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->GetLesson().number, Craps::kLesson);
    EXPECT_STREQ(tutorial->GetLesson().topics[0].title, "Betting");
    EXPECT_EQ(tutorial->GetLesson().topics[0].text, craps->GetHintTopic(0));
    CrapsDonePlaying& done = *craps->GetDoneDialog()->GetButton();
    done.DoAction(0);
    EXPECT_TRUE(craps->IsBettingOpen());
    EXPECT_TRUE(craps->IsAdviceGiven());
    EXPECT_TRUE(tutorial->IsPinned()) << "the advice is shown open";
    EXPECT_EQ(tutorial->GetLesson().topics[1].text, craps->GetHintTopic(1));
    done.DoAction(0);
    EXPECT_FALSE(craps->IsBettingOpen());
    EXPECT_FALSE(craps->IsAdviceGiven());
}
// On-line the roll timer counts the seconds down on the done dialog; at 0 the human's betting
// turn ends as if Done had been pressed.
TEST_F(CrapsRoomTest, TheOnlineRollTimerEndsTheBettingAtZero)
{
    for (int32_t frame = 0; frame < 5000 && !craps->IsBettingOpen(); ++frame)
        RunOneFrame(*game);
    ASSERT_TRUE(craps->IsBettingOpen());
    ORVO core;
    TheORVOCore = &core;
    CrapsDoneDialog& dialog = *craps->GetDoneDialog();
    dialog.StartRollTimer(2);
    platform.Advance(900);
    dialog.Update();
    EXPECT_STREQ(dialog.GetTimerText()->GetText(), "") << "not a second yet";
    platform.Advance(100);
    dialog.Update();
    EXPECT_STREQ(dialog.GetTimerText()->GetText(), "Roll Timer: 1");
    EXPECT_TRUE(craps->IsBettingOpen());
    platform.Advance(1000);
    dialog.Update();
    EXPECT_STREQ(dialog.GetTimerText()->GetText(), "Roll Timer: 0");
    EXPECT_FALSE(craps->IsBettingOpen());
    EXPECT_FALSE(dialog.IsShown());
    TheORVOCore = nullptr;
}

// Picking one die keeps the dialog; the second, or "Ok", closes it, and a checked box turns the
// choice off in record 0.
TEST_F(CrapsRoomTest, TheDiceDialogClosesOnTwoDiceOrOk)
{
    GameBlock& block = *game->GetGameBlock(1, 0);
    block.SetByte(6, 1);
    craps->LoadOptions();
    for (const bool pick : {true, false})
    {
        craps->SetRoller(0);
        Seat(0).diceChosen = 0;
        craps->SetCurrentPlayer(0);
        craps->ChooseDice();
        CrapsDiceDialog* dialog = craps->GetDiceDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->IsShown());
        if (pick)
        {
            craps->PickDie();
            EXPECT_EQ(craps->GetDiceDialog(), dialog);
            craps->PickDie();
            EXPECT_EQ(craps->GetCurrentSeat(), -1);
        }
        else
        {
            dialog->GetCheckBox()->Check();
            dialog->GetButton()->DoAction(0);
            EXPECT_EQ(craps->GetCurrentSeat(), 0);
        }
        EXPECT_EQ(craps->GetDiceDialog(), nullptr);
        EXPECT_TRUE(dialog->IsClosed());
        RunOneFrame(*game);
        EXPECT_EQ(block.GetByte(6), pick ? 1 : 0);
    }
    // Chosen once per shooter, and never again once turned off.
    craps->ChooseDice();
    EXPECT_EQ(craps->GetDiceDialog(), nullptr);
}
// A tournament keeps double odds through every reload of the options, and hides the computers'
// bets from the human until everyone has bet.
TEST_F(CrapsRoomTest, TournamentOddsAndHiddenBets)
{
    game->GetGameBlock(1, 0)->SetByte(0, 5);
    craps->LoadOptions();
    EXPECT_EQ(craps->GetOptions().oddsMultiple, 5);
    Seat(1).GetCharacter()->SetCharacter(3, 0);
    ASSERT_FALSE(Seat(1).IsHuman());
    EXPECT_EQ(room->IsSeatBetHidden(1), 0);
    game->SetTournamentPlay(1);
    craps->LoadOptions();
    EXPECT_EQ(craps->GetOptions().oddsMultiple, 2);
    EXPECT_EQ(room->IsSeatBetHidden(1), 1);
    EXPECT_EQ(room->IsSeatBetHidden(0), 0);
    for (int32_t seat = 0; seat < 4; ++seat)
        Seat(seat).doneBetting = 1;
    EXPECT_EQ(room->IsSeatBetHidden(1), 0);
    game->SetTournamentPlay(0);
}
// The Hint flashes what the advice recommends for the bets held; tailored, what the player
// holds already is left out and only a come point short of odds flashes.
TEST_F(CrapsRoomTest, TheHintFlashesTheRecommendedAreas)
{
    using namespace CrapsRules;
    struct Case
    {
        const char* name;
        int32_t point;
        int32_t tailored;
        std::vector<int32_t> held;
        std::set<int32_t> highlights;
        std::set<int32_t> oddsHints;
    };
    const int32_t comePoint6 = kComePoints + 2;
    const int32_t comeOdds6 = kComeOdds + 2;
    const Case cases[] = {
        {"come-out", 0, 1, {}, {PassLine, DontPass}, {}},
        {"come-out with a line bet", 0, 1, {PassLine}, {PassLine, DontPass}, {}},
        {"point, nothing held", 6, 1, {}, {Come, DontCome, PassLine, DontPass}, {}},
        {"point, pass line", 6, 1, {PassLine}, {Come, DontCome}, {PassOdds}},
        {"point, don't pass", 6, 1, {DontPass}, {Come, DontCome}, {DontPassOdds}},
        {"point, all held", 6, 1, {PassLine, PassOdds, Come}, {}, {}},
        {"come point short of odds", 6, 1, {PassLine, PassOdds, comePoint6}, {comePoint6}, {}},
        {"not tailored",
         6,
         0,
         {PassLine, PassOdds, comePoint6, comeOdds6},
         {Come, DontCome, comePoint6},
         {PassOdds}},
    };
    const int32_t seat = craps->FindFirstHumanSeat();
    ASSERT_GE(seat, 0);
    craps->SetCurrentPlayer(seat);
    for (const Case& c : cases)
    {
        for (int32_t s = 0; s < 4; ++s)
            craps->ClearSeatBets(s);
        craps->SetPoint(c.point);
        for (int32_t kind : c.held)
            for (int32_t area = 0; area < kAreaCount; ++area)
                if (Area(area).GetAreaKind() == kind)
                {
                    Area(area).SetSeatBet(seat, MakeMoney(10, 0));
                    break;
                }
        room->ShowHint(c.tailored);
        std::set<int32_t> highlights;
        std::set<int32_t> oddsHints;
        for (int32_t area = 0; area < kAreaCount; ++area)
        {
            if (Area(area).GetHighlight() && Area(area).GetHighlight()->GetCycle())
                highlights.insert(Area(area).GetAreaKind());
            if (Area(area).GetOddsHint() && Area(area).GetOddsHint()->GetCycle())
                oddsHints.insert(Area(area).GetAreaKind());
        }
        EXPECT_EQ(highlights, c.highlights) << c.name;
        EXPECT_EQ(oddsHints, c.oddsHints) << c.name;
        craps->StopFlashing();
    }
}
} // namespace

namespace
{
class CrapsRoomComputersTest : public craps_test::CrapsComputersTest
{
protected:
    CasinoRoom* MakeRoom() override { return new CrapsRoom; }
};

// "Play alone", changed in the settings between rounds, empties the computers' seats; switched
// off again it fills them.
TEST_F(CrapsRoomComputersTest, PlayAloneEmptiesAndRefillsTheComputerSeats)
{
    for (int32_t frame = 0; frame < 5 && !craps->GetSeat(0); ++frame)
        RunOneFrame(*game);
    const auto computers = [&]
    {
        int32_t count = 0;
        for (int32_t seat = 0; seat < 4; ++seat)
            count += Seat(seat).IsSeated() && !Seat(seat).IsHuman();
        return count;
    };
    ASSERT_EQ(computers(), 3);
    PlayerRecord& record = *game->GetPlayerRecord(0);
    record.computersJoin = 0;
    craps->LoadOptions();
    EXPECT_EQ(computers(), 0);
    record.computersJoin = 1;
    craps->LoadOptions();
    EXPECT_EQ(computers(), 3);
}
} // namespace
