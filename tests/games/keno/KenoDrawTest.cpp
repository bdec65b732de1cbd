/*
 * Follows draws through the lounge: scheduling, showing the balls, settling the tickets, paying
 * the winnings and saving the history. DueNow makes a draw due, RunOneFrame starts it, and RunDraw
 * or Leave brings it to its end. The numbers are in the history from the start of the draw, so the
 * tests read them there and work out the expected payout for themselves. Game numbers, banks and
 * the next due tick are then compared with it.
 */
#include "casino/files/KenoPayout.h"
#include "casino/files/PlayerFile.h"
#include "casino/room/CasinoMenu.h"
#include "engine/kel/kelPopUpMenuItem.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "games/keno/Keno.h"
#include "games/keno/KenoAnimator.h"
#include "games/keno/KenoTicketHand.h"
#include "tests/games/keno/KenoFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace
{
using keno_test::KenoTest;

// A missing menu bar or item also counts as not enabled, so the check that items are enabled again
// after a draw proves that they exist as well.
bool ItemEnabled(KenoRoom& room, int32_t item)
{
    CasinoMenu* menu = room.GetMenuBar();
    const kelPopUpMenuItem* found = menu ? menu->FindItem(item) : nullptr;
    return found && found->IsEnabled();
}

TEST_F(KenoTest, EnteringPaysPendingWinningsOnceWithTheUpdateMessage)
{
    PlanHuman(0, "Ada", MakeMoney(500, 25), 1);
    game->GetPlayerRecord(0)->unpaidKenoWinnings = 120;
    EnterLounge();
    ASSERT_EQ(CountBoxes("Keno Update"), 1);
    EXPECT_EQ(platform.GetBoxes().back().text,
              "Ada has won $120. The amount has been added to your account.");
    // 500 + 120; the cents are left alone. The player's file must agree at once, not only the
    // record in memory.
    EXPECT_EQ(game->GetPlayerRecord(0)->bank.dollars, 620);
    EXPECT_EQ(game->GetPlayerRecord(0)->bank.cents, 25);
    EXPECT_EQ(FileBank("Ada").dollars, 620);
    Leave();
    EnterLounge();
    // Still one box after the second visit: the winnings were cleared when they were paid.
    EXPECT_EQ(CountBoxes("Keno Update"), 1);
}

TEST_F(KenoTest, OpeningTheLoungeSchedulesTheFirstDrawOneIntervalAhead)
{
    PlanHuman(0, "Ada", MakeMoney(500, 0), 1);
    game->GetPlayerRecord(0)->kenoMinutes = 5;
    EnterLounge();
    // A minute is 3600 ticks. The 5 ticks of slack allow for the frames run since the draw was
    // scheduled.
    EXPECT_GT(KenoDraw::TicksToNextDraw(), 5 * 3600 - 5);
    EXPECT_LE(KenoDraw::TicksToNextDraw(), 5 * 3600);
    const int32_t scheduled = NextKenoDrawTick;
    Leave();
    EnterLounge();
    // Coming back keeps the draw already scheduled and does not start a new interval.
    EXPECT_EQ(NextKenoDrawTick, scheduled);
}

TEST_F(KenoTest, ADrawStoresItsNumbersFirstThenShowsABallEveryHalfSecondAndSettles)
{
    PlanHuman(0, "Ada", MakeMoney(500, 0), 1);
    const int32_t drawnGame = CurrentGame();
    Give(0, OfKind(KenoTicket::kTopOrBottom, drawnGame, 1), 0);
    KenoRoom& room = EnterLounge();
    DueNow();
    RunOneFrame(*game);
    ASSERT_TRUE(room.IsDrawRunning());
    for (int32_t item : KenoRoom::kSettingsItems)
        EXPECT_FALSE(ItemEnabled(room, item)) << item;
    const KenoHistory::Draw draw = game->GetKenoHistory().GetDraw(drawnGame);
    EXPECT_TRUE(KenoHistory::IsDraw(draw));
    for (uint8_t number : draw)
        EXPECT_TRUE(TheKeno->IsDrawn(number));
    EXPECT_EQ(TheKeno->GetMarkedCount(), 20);
    // The draw is stored under the game's number at its start, but the number moves on only when
    // the draw has ended.
    EXPECT_EQ(CurrentGame(), drawnGame);
    EXPECT_STREQ(room.GetAnimator()->GetClock()->GetText(), "0:00");

    KenoAnimator& board = *room.GetAnimator();
    // 30 frames are half a second, enough for the first ball and not for the second.
    for (int frame = 0; frame < 30; ++frame)
        RunOneFrame(*game);
    EXPECT_TRUE(board.GetBall(0)->IsVisible());
    // Ball cels count from 0 and keno numbers from 1.
    EXPECT_EQ(board.GetBall(0)->GetCel(), draw[0] - 1);
    EXPECT_FALSE(board.GetBall(1)->IsVisible());
    EXPECT_TRUE(board.GetTicketHand()->GetMark(draw[0])->IsVisible());
    EXPECT_EQ(board.GetCallPiece()->GetView(), KenoAnimator::kFirstCallView);

    ASSERT_TRUE(RunDraw());
    EXPECT_EQ(CurrentGame(), drawnGame + 1);
    EXPECT_TRUE(board.GetBall(19)->IsVisible());
    EXPECT_FALSE(board.GetCallPiece()->IsVisible());
    for (int32_t item : KenoRoom::kSettingsItems)
        EXPECT_TRUE(ItemEnabled(room, item)) << item;
    const KenoTicket& settled = game->GetPlayerRecord(0)->tickets[0];
    EXPECT_TRUE(settled.done);
    const int32_t low = static_cast<int32_t>(
        std::count_if(draw.begin(), draw.end(), [](uint8_t n) { return n <= 40; }));
    const int32_t pay = KenoPayout(KenoTicket::kTopOrBottom, 0, low, 0, 5);
    // The ticket began at -5, its cost for one game. Give took nothing from the bank, so the bank
    // below rises by the whole payout.
    EXPECT_EQ(settled.net, -5 + pay);
    // Paid at once, as the player watches.
    EXPECT_EQ(game->GetPlayerRecord(0)->unpaidKenoWinnings, 0);
    EXPECT_EQ(game->GetPlayerRecord(0)->bank.dollars, 500 + pay);
    EXPECT_GT(KenoDraw::TicksToNextDraw(), 2 * 3600 - 5);
}

TEST_F(KenoTest, LeavingMidDrawSettlesWithTheNumbersAlreadyShown)
{
    PlanHuman(0, "Ada", MakeMoney(500, 0), 1);
    const int32_t drawnGame = CurrentGame();
    Give(0, OfKind(KenoTicket::kLeftOrRight, drawnGame, 2), 0);
    EnterLounge();
    DueNow();
    // At 30 frames a ball, 100 frames show about three of the 20, so the draw is still running
    // when the player leaves.
    for (int frame = 0; frame < 100; ++frame)
        RunOneFrame(*game);
    ASSERT_TRUE(TheKenoRoom->IsDrawRunning());
    const KenoHistory::Draw draw = game->GetKenoHistory().GetDraw(drawnGame);
    Leave();
    EXPECT_EQ(CurrentGame(), drawnGame + 1);
    EXPECT_EQ(game->GetKenoHistory().GetDraw(drawnGame), draw);
    // Loaded afresh from the file, to show that leaving saved the draw.
    KenoHistory stored;
    ASSERT_TRUE(stored.Load());
    EXPECT_EQ(stored.GetDraw(drawnGame), draw);
    // Numbers ending in 1 to 5 are the left half of the board.
    const int32_t left = static_cast<int32_t>(std::count_if(
        draw.begin(), draw.end(), [](uint8_t n) { return n % 10 >= 1 && n % 10 <= 5; }));
    const KenoTicket& ticket = game->GetPlayerRecord(0)->tickets[0];
    EXPECT_EQ(ticket.net, -10 + KenoPayout(KenoTicket::kLeftOrRight, 0, left, 0, 5));
    // One of its two games is still to come, though the full cost of 10 is already in its net.
    EXPECT_FALSE(ticket.done);
    EXPECT_GT(KenoDraw::TicksToNextDraw(), 2 * 3600 - 5);
}

TEST_F(KenoTest, TimeAwayFromTheLoungeGivesOneDrawOnEntry)
{
    PlanHuman(0, "Ada", MakeMoney(500, 0), 1);
    EnterLounge();
    Leave();
    // 50 minutes late is 25 intervals of two minutes, yet one draw makes up for them all and the
    // 100 frames after it start no other.
    NextKenoDrawTick = KenoDraw::CurrentTick() - 50 * 3600;
    const int32_t before = CurrentGame();
    EnterLounge();
    RunOneFrame(*game);
    ASSERT_TRUE(RunDraw());
    EXPECT_EQ(CurrentGame(), before + 1);
    for (int frame = 0; frame < 100; ++frame)
        RunOneFrame(*game);
    EXPECT_FALSE(TheKenoRoom->IsDrawRunning());
    EXPECT_EQ(CurrentGame(), before + 1);
}

TEST_F(KenoTest, AnIntervalUnderAMinuteReadsAsTwo)
{
    for (int8_t stored : {int8_t{0}, int8_t{-3}, int8_t{1}, int8_t{10}})
    {
        PlayerRecord record;
        record.kenoMinutes = stored;
        ASSERT_TRUE(PlayerFile::Write(record, "user7.log"));
        PlayerRecord read;
        ASSERT_TRUE(PlayerFile::Read(read, "user7.log"));
        // The int makes the message show a number; an int8_t would print as a character.
        EXPECT_EQ(read.kenoMinutes, stored < 1 ? 2 : stored) << int{stored};
    }
}
} // namespace
