/*
 * Checks what the lounge's board shows: the game number, the clock, the rotating pictures and the
 * viewer of players' tickets. The tests enter the lounge through KenoTest, then set the history,
 * the tickets or the due tick directly and read back texts, cels and visibility. Tickets and game
 * numbers are set up before EnterLounge where the viewer is tested, since it is read right after
 * entry. Game numbers run from 1 to 1000 and then start again at 1, which several cases cross on
 * purpose.
 */
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "games/keno/KenoAnimator.h"
#include "games/keno/KenoGameNumberDisplay.h"
#include "games/keno/KenoTicketHand.h"
#include "games/keno/KenoTicketHandScrollButton.h"
#include "tests/games/keno/KenoFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using keno_test::KenoTest;

// The cels from left to right, index 0 being the thousands.
std::vector<int32_t> DigitCels(KenoGameNumberDisplay& display)
{
    std::vector<int32_t> cels;
    for (int32_t index = 0; index < 4; ++index)
        cels.push_back(display.GetDigit(index)->GetCel());
    return cels;
}

// Ten games from 995 are 995 to 1000 and then 1 to 4. The last game is 995 + 10 - 1 = 1004, shown
// as 4, and EndsWith compares with that reduced number.
TEST(KenoTicketGames, CoverageRunsAcrossTheWrapAndTheLastGameShowsReduced)
{
    KenoTicket ticket;
    ticket.firstGame = 995;
    ticket.games = 10;
    for (int32_t game : {995, 1000, 1, 4})
        EXPECT_TRUE(ticket.Covers(game)) << game;
    for (int32_t game : {994, 5, 500})
        EXPECT_FALSE(ticket.Covers(game)) << game;
    EXPECT_EQ(ticket.ShownLastGame(), 4);
    EXPECT_TRUE(ticket.EndsWith(4));
    EXPECT_FALSE(ticket.EndsWith(1000));
}

// A digit d from 1 to 9 is cel d - 1 and zero is cel 9. Short numbers are filled with zeros on the
// left, so 385 reads as 0385 and gives 9, 2, 7, 4.
TEST_F(KenoTest, TheGameNumberShowsItsDigitsWithZeroAsTheLastCel)
{
    EnterLounge();
    KenoGameNumberDisplay& display = *TheKenoRoom->GetAnimator()->GetNumberDisplay();
    display.SetNumber(1000);
    EXPECT_EQ(DigitCels(display), (std::vector<int32_t>{0, 9, 9, 9}));
    display.SetNumber(7);
    EXPECT_EQ(DigitCels(display), (std::vector<int32_t>{9, 9, 9, 6}));
    display.SetNumber(385);
    EXPECT_EQ(DigitCels(display), (std::vector<int32_t>{9, 2, 7, 4}));
}

// There are 60 ticks to a second and part seconds are dropped, so 7199 ticks already read 1:59.
// The cases must stay in this order because the phase carries over from one to the next: 1:57
// turns it to 2, 0:03 to 0 and 0:00 to 1, while 1:59, 1:58 and 1:56 leave it alone.
TEST_F(KenoTest, TheClockCountsDownAndRotatesOnlyWhenItsSecondsChange)
{
    EnterLounge();
    KenoAnimator& board = *TheKenoRoom->GetAnimator();
    board.Start();
    const int32_t now = KenoDraw::CurrentTick();
    struct Case
    {
        int32_t remaining;
        const char* text;
        int32_t phase;
    };
    // Phase turns at each multiple of three seconds: 2:00, 1:57, 0:03.
    const Case cases[] = {
        {7200, "2:00", 1}, {7199, "1:59", 1}, {7170, "1:59", 1}, {7080, "1:58", 1},
        {7020, "1:57", 2}, {7019, "1:56", 2}, {180, "0:03", 0},  {59, "0:00", 1},
    };
    for (const Case& c : cases)
    {
        // Time is moved by shifting the due tick, so no frames have to be run.
        NextKenoDrawTick = now + c.remaining;
        board.UpdateClock();
        EXPECT_STREQ(board.GetClock()->GetText(), c.text) << c.remaining;
        EXPECT_EQ(board.GetPhase(), c.phase) << c.remaining;
    }
    // Phase 1 shows view 6057 alone.
    EXPECT_TRUE(board.GetRotatingView(0)->IsVisible());
    EXPECT_FALSE(board.GetRotatingView(1)->IsVisible());
    EXPECT_FALSE(board.GetNumberDisplay()->GetLabel()->IsVisible());
}

TEST_F(KenoTest, ANewGameNumberShowsAtOnceOverTheRotatingPictures)
{
    EnterLounge();
    KenoAnimator& board = *TheKenoRoom->GetAnimator();
    board.Start();
    const int32_t now = KenoDraw::CurrentTick();
    NextKenoDrawTick = now + 7200;
    board.UpdateClock();
    ASSERT_TRUE(board.GetRotatingView(0)->IsVisible());
    // The due tick stays as it was, so it is the new game number that brings up the digits. Game 1
    // becomes 2, whose last digit is cel 1.
    game->GetKenoHistory().Advance();
    board.UpdateClock();
    EXPECT_TRUE(board.GetNumberDisplay()->GetDigit(3)->IsVisible());
    EXPECT_EQ(board.GetNumberDisplay()->GetDigit(3)->GetCel(), 1);
}

// Short ways to read the ticket viewer. They go through TheKenoRoom, so EnterLounge must have run
// first.
class KenoViewerTest : public KenoTest
{
protected:
    KenoTicketHand& Viewer() { return *TheKenoRoom->GetAnimator()->GetTicketHand(); }
    std::string Text(KenoTicketHand::Text which) { return Viewer().GetText(which)->GetText(); }
    bool Visible(KenoTicketHand::Text which) { return Viewer().GetText(which)->IsVisible(); }
    // Labels are numbered as on the ticket, from 1 to 80, not from 0.
    int32_t CountMarks()
    {
        int32_t count = 0;
        for (int32_t number = 1; number <= 80; ++number)
            count += Viewer().GetLabel(number)->IsVisible();
        return count;
    }
    bool ButtonShown(int32_t direction) { return Viewer().GetButton(direction)->IsVisible(); }
};

TEST_F(KenoViewerTest, TicketsForTheComingGameAreListedAndShown)
{
    PlanHuman(0, "Ada", MakeMoney(500, 0), 1);
    // A fresh history stands at game 1, so 41 advances bring it to 42.
    game->GetKenoHistory() = KenoHistory();
    for (int32_t i = 0; i < 41; ++i)
        game->GetKenoHistory().Advance();
    ASSERT_EQ(CurrentGame(), 42);
    Give(0, Picked({3, 17, 80}, 42, 1, 5), 0);
    Give(0, Picked({1}, 30, 5), 1); // ended before the coming game
    // Games 40 to 44 include the coming game 42, so it is the done mark alone that keeps this
    // ticket off the list.
    KenoTicket settled = Picked({2}, 40, 5);
    settled.done = 1;
    Give(0, settled, 2);
    EnterLounge();
    KenoTicketHand& viewer = Viewer();
    EXPECT_EQ(viewer.GetListed(0).count, 1);
    EXPECT_EQ(Text(KenoTicketHand::kName), "Ada");
    EXPECT_EQ(Text(KenoTicketHand::kRange), "0042");
    EXPECT_EQ(Text(KenoTicketHand::kSpots), "3");
    EXPECT_EQ(Text(KenoTicketHand::kBet), "$5");
    EXPECT_EQ(Text(KenoTicketHand::kCost), "$5");
    EXPECT_EQ(CountMarks(), 3);
    EXPECT_TRUE(viewer.GetLabel(80)->IsVisible());
    // With one ticket and one holder there is nowhere to scroll in any direction.
    for (int32_t direction = 0; direction < 4; ++direction)
        EXPECT_FALSE(ButtonShown(direction)) << direction;
}

TEST_F(KenoViewerTest, BoardTicketsShowTheirOverlayAndTheRangeRunsOverTheWrap)
{
    PlanHuman(0, "Ada", MakeMoney(500, 0), 1);
    PlanHuman(2, "Bea", MakeMoney(500, 0), 2);
    for (int32_t i = 0; i < 999; ++i)
        game->GetKenoHistory().Advance();
    ASSERT_EQ(CurrentGame(), 1000);
    // Five games from 998 are 998, 999, 1000, 1 and 2, hence the range 0998-0002 below.
    Give(0, OfKind(KenoTicket::kBorder, 998, 5), 0);
    Give(0, OfKind(KenoTicket::kTopOrBottom, 1000, 1), 1);
    Give(2, OfKind(KenoTicket::kLeftOrRight, 1000, 2), 0);
    EnterLounge();
    KenoTicketHand& viewer = Viewer();
    // Seat 1 holds nothing and is passed over, so the next player after Ada is Bea in seat 2.
    EXPECT_EQ(viewer.GetHoldingCount(), 2);
    EXPECT_EQ(Text(KenoTicketHand::kRange), "0998-0002");
    EXPECT_FALSE(Visible(KenoTicketHand::kSpots));
    EXPECT_EQ(viewer.GetOverlay()->GetCel(), KenoTicketHand::kEdge);
    // The edge of a board of 8 rows of 10 has 10 + 10 + 6 + 6 = 32 numbers.
    EXPECT_EQ(CountMarks(), 32);
    EXPECT_FALSE(ButtonShown(KenoTicketHandScrollButton::kPreviousTicket));
    EXPECT_TRUE(ButtonShown(KenoTicketHandScrollButton::kNextTicket));
    EXPECT_TRUE(ButtonShown(KenoTicketHandScrollButton::kNextPlayer));
    EXPECT_FALSE(ButtonShown(KenoTicketHandScrollButton::kPreviousPlayer));

    viewer.GetButton(KenoTicketHandScrollButton::kNextTicket)->DoAction(0);
    EXPECT_EQ(Text(KenoTicketHand::kRange), "1000");
    EXPECT_TRUE(viewer.GetOverlay()->IsVisible());
    EXPECT_EQ(viewer.GetOverlay()->GetCel(), KenoTicketHand::kHalvesTopBottom);
    // Tickets on halves of the board are shown by the overlay alone, without marks on the numbers.
    EXPECT_EQ(CountMarks(), 0);
    EXPECT_TRUE(ButtonShown(KenoTicketHandScrollButton::kPreviousTicket));
    EXPECT_FALSE(ButtonShown(KenoTicketHandScrollButton::kNextTicket));

    viewer.GetButton(KenoTicketHandScrollButton::kNextPlayer)->DoAction(0);
    EXPECT_EQ(Text(KenoTicketHand::kName), "Bea");
    EXPECT_EQ(viewer.GetOverlay()->GetCel(), KenoTicketHand::kHalvesLeftRight);
    EXPECT_TRUE(ButtonShown(KenoTicketHandScrollButton::kPreviousPlayer));
    // The viewer stops at the last player and does not go round to the first.
    EXPECT_FALSE(ButtonShown(KenoTicketHandScrollButton::kNextPlayer));
}

TEST_F(KenoViewerTest, NobodyHoldingATicketHidesTheViewer)
{
    PlanHuman(0, "Ada", MakeMoney(500, 0), 1);
    EnterLounge();
    EXPECT_FALSE(Viewer().IsVisible());
    EXPECT_FALSE(Visible(KenoTicketHand::kName));
    // The buttons must be disabled here, not just hidden.
    for (int32_t direction = 0; direction < 4; ++direction)
        EXPECT_FALSE(Viewer().GetButton(direction)->IsEnabled());
}
} // namespace
