/*
 * Drives the keno ticket editor the way a player would, through number boxes, menu items and
 * buttons, and compares its texts and controls with the tickets and bank in the player's record. A
 * test first calls OpenEditor, which sets up the player and enters the lounge. It then either buys
 * tickets through Buy or places them directly with Give. Tickets placed directly come into view by
 * closing and reopening the editor, so later steps reach it through TheKenoTicketEditor and not
 * through an earlier reference.
 */
#include "games/keno/KenoTicketEditor.h"

#include "casino/dialogs/EditBox.h"
#include "engine/kel/kelPopUpMenuItem.h"
#include "engine/kel/kelScrollButton.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "engine/platform/SystemMessageBox.h"
#include "games/keno/KenoBetScroller.h"
#include "games/keno/KenoDrawPanel.h"
#include "games/keno/KenoEditorButton.h"
#include "games/keno/KenoEditorCheckBox.h"
#include "games/keno/KenoEditorMenu.h"
#include "tests/games/keno/KenoFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
// The helpers after OpenEditor look the editor up through the global on every call, so they stay
// valid when ReadPlayer has replaced the instance a test started with.
class KenoEditorTest : public keno_test::KenoTest
{
protected:
    // Player 0 starts with $1000, the figure the bank checks count from. The reference returned
    // serves only until the editor is closed.
    KenoTicketEditor& OpenEditor()
    {
        PlanHuman(0, "Ada", MakeMoney(1000, 0), 1);
        EnterLounge();
        return *KenoTicketEditor::Open();
    }

    std::string Text(KenoTicketEditor::Text which)
    {
        return TheKenoTicketEditor->GetText(which)->GetText();
    }

    bool Enabled(int32_t action) { return TheKenoTicketEditor->GetButton(action)->IsEnabled(); }

    void Check(std::initializer_list<int> numbers)
    {
        for (int number : numbers)
            TheKenoTicketEditor->GetNumberBox(number)->Check();
    }

    // Checks numbers 1 to count, so the next unchecked number is count + 1. It doesn't clear
    // earlier picks: press New first to start from an empty ticket.
    void CheckFirst(int count)
    {
        for (int number = 1; number <= count; ++number)
            TheKenoTicketEditor->GetNumberBox(number)->Check();
    }

    bool QuickPlayEnabled()
    {
        return TheKenoTicketEditor->GetPlayMenu()
            ->FindItem(KenoTicketEditor::kQuickPlayItem)
            ->IsEnabled();
    }

    // The editor showing a bought ticket as the player's first.
    void View(const KenoTicket& ticket)
    {
        Give(0, ticket, 0);
        TheKenoTicketEditor->RefreshTickets();
        ReadPlayer();
        TheKenoTicketEditor->Press(KenoEditorButton::kPreviousTicket);
    }

    // Closes the editor, runs a frame and opens it again, so that it takes in tickets written
    // straight to the record. It comes up on the new ticket, behind the bought ones: with three
    // tickets, two presses of Previous show the second.
    void ReadPlayer()
    {
        TheKenoTicketEditor->Press(KenoEditorButton::kClose);
        RunOneFrame(*game);
        KenoTicketEditor::Open();
    }

    // The number of games goes in as text, so the editor's own range check is part of what a
    // purchase tests.
    void Buy(const char* games)
    {
        TheKenoTicketEditor->GetGamesBox()->SetText(games);
        TheKenoTicketEditor->Press(KenoEditorButton::kBuy);
    }
};

// Sixteen to nineteen numbers lie in a gap between two buyable ranges, so the cases sit on both
// sides of each border.
TEST_F(KenoEditorTest, ANewTicketCanBeBoughtWithOneToFifteenOrTwentyNumbers)
{
    KenoTicketEditor& editor = OpenEditor();
    EXPECT_EQ(Text(KenoTicketEditor::kPosition), "1/1");
    EXPECT_EQ(Text(KenoTicketEditor::kNet), "Net:");
    EXPECT_EQ(Text(KenoTicketEditor::kCost), "$1");
    EXPECT_FALSE(Enabled(KenoEditorButton::kBuy));
    EXPECT_FALSE(Enabled(KenoEditorButton::kDelete));
    const struct
    {
        int numbers;
        bool buyable;
        const char* spots;
        // A one-digit count is placed at 17 and a two-digit count at 7, which moves the wider text
        // to the left.
        int32_t spotsX;
    } cases[] = {{1, true, "1", 17},   {9, true, "9", 17},   {15, true, "15", 7},
                 {16, false, "16", 7}, {19, false, "19", 7}, {20, true, "20", 7}};
    for (const auto& c : cases)
    {
        // New empties the ticket, so that each case counts from zero and not on top of the picks
        // before it.
        editor.Press(KenoEditorButton::kNew);
        CheckFirst(c.numbers);
        EXPECT_EQ(Enabled(KenoEditorButton::kBuy), c.buyable) << c.numbers;
        EXPECT_EQ(Text(KenoTicketEditor::kSpots), c.spots);
        EXPECT_EQ(editor.GetText(KenoTicketEditor::kSpots)->GetX(), c.spotsX) << c.numbers;
    }
    // A 21st number is not taken.
    editor.GetNumberBox(80)->Check();
    EXPECT_FALSE(editor.GetNumberBox(80)->IsChecked());
    EXPECT_EQ(editor.GetTicket().CountPicks(), 20);
    // These three menu choices are buyable without checking a number. Their bet is fixed at $5, so
    // both scroll arrows are hidden and the overlay is shown.
    for (int32_t item : {410, 411, 412})
    {
        editor.Press(KenoEditorButton::kNew);
        editor.MenuItemChosen(item);
        EXPECT_TRUE(Enabled(KenoEditorButton::kBuy)) << item;
        EXPECT_EQ(editor.GetTicket().bet, 5);
        EXPECT_TRUE(editor.GetOverlay()->IsVisible());
        EXPECT_FALSE(editor.GetBetScroller()->GetBackButton()->IsVisible());
        EXPECT_FALSE(editor.GetBetScroller()->GetForwardButton()->IsVisible());
    }
    // The loop ended on 412, so this is the cel for that item only.
    EXPECT_EQ(editor.GetOverlay()->GetCel(), 1);
}

TEST_F(KenoEditorTest, AQuickPickKeepsItsKindUntilItsCountChanges)
{
    KenoTicketEditor& editor = OpenEditor();
    editor.MenuItemChosen(407);
    EXPECT_EQ(editor.GetTicket().kind, KenoTicket::kQuickPick5);
    EXPECT_EQ(editor.GetTicket().CountPicks(), 5);
    EXPECT_EQ(editor.GetKindMenu()->GetSelection(), 407);
    // The picks are random, so the lowest unchecked number has to be searched for. With five
    // numbers checked the loop ends at 6 at the latest.
    int32_t extra = 1;
    while (editor.GetNumberBox(extra)->IsChecked())
        ++extra;
    editor.GetNumberBox(extra)->Check();
    // A sixth number no longer fits a pick of five, so both the menu selection and the ticket's
    // kind fall back to hand-picked.
    EXPECT_EQ(editor.GetKindMenu()->GetSelection(), 406);
    EXPECT_EQ(editor.GetTicket().kind, KenoTicket::kPicked);
    editor.MenuItemChosen(409);
    EXPECT_EQ(editor.GetTicket().CountPicks(), 20);
    // The $1 chosen before is not offered at 20 numbers: the least that is.
    EXPECT_EQ(editor.GetTicket().bet, 5);
}

// The bets on offer depend on the count of numbers and on the flag box. A bet the new table lacks
// is replaced by that table's lowest: $1 at nine numbers becomes $2 at ten.
TEST_F(KenoEditorTest, BetsFollowTheTableTheTicketIsPricedFor)
{
    KenoTicketEditor& editor = OpenEditor();
    KenoBetScroller& bets = *editor.GetBetScroller();
    CheckFirst(9);
    EXPECT_EQ(editor.GetTicket().bet, 1);
    // $1 is the low end of the list. Back leads to higher bets, so it is the arrow that shows
    // here.
    EXPECT_TRUE(bets.GetBackButton()->IsVisible());
    EXPECT_FALSE(bets.GetForwardButton()->IsVisible());
    editor.GetNumberBox(10)->Check();
    EXPECT_EQ(editor.GetTicket().bet, 2);
    EXPECT_STREQ(bets.GetLabel()->GetText(), "$2");
    // One step back goes up the list, from $2 to $5.
    bets.Scroll(kelScrollBox::kBack, 1);
    EXPECT_EQ(editor.GetTicket().bet, 5);
    editor.Press(KenoEditorButton::kNew);
    CheckFirst(5);
    // The flag moves a five-number ticket to its own table, where the bet is $7.
    editor.GetFlagBox()->Check();
    EXPECT_EQ(editor.GetTicket().bet, 7);
    EXPECT_TRUE(editor.GetTicket().sevenDollarTable);
    editor.GetNumberBox(6)->Check();
    editor.GetNumberBox(7)->Check();
    // With seven numbers the special table no longer applies: the flag is dropped, its box is
    // disabled and the bet returns to $1.
    EXPECT_FALSE(editor.GetTicket().sevenDollarTable);
    EXPECT_FALSE(editor.GetFlagBox()->IsEnabled());
    EXPECT_EQ(editor.GetTicket().bet, 1);
}

TEST_F(KenoEditorTest, BuyingChargesTheBankAndFillsTheFirstEmptySlot)
{
    KenoTicketEditor& editor = OpenEditor();
    const int32_t current = CurrentGame();
    Check({3, 30, 33});
    // At three numbers one step back raises the bet from $1 to $5, so four games cost $20.
    editor.GetBetScroller()->Scroll(kelScrollBox::kBack, 1);
    Buy("4");
    const KenoTicket& bought = game->GetPlayerRecord(0)->tickets[0];
    EXPECT_EQ(bought.firstGame, current);
    EXPECT_EQ(bought.games, 4);
    EXPECT_EQ(bought.bet, 5);
    // The net starts at minus the whole cost, 4 x $5, before any game is drawn.
    EXPECT_EQ(bought.net, -20);
    EXPECT_EQ(game->GetPlayerRecord(0)->bank.dollars, 980);
    // The player's file must already hold the new balance, not just the record in memory.
    EXPECT_EQ(FileBank("Ada").dollars, 980);
    EXPECT_FALSE(editor.IsTicketNew());
    EXPECT_EQ(Text(KenoTicketEditor::kNet), "Net: -$20");
    // The last game is first + games - 1, hence + 3 for four games. The literal zeros match the
    // four-digit format only while both game numbers have one digit.
    EXPECT_EQ(Text(KenoTicketEditor::kRange),
              "000" + std::to_string(current) + "-000" + std::to_string(current + 3));
    EXPECT_EQ(Text(KenoTicketEditor::kBank), "Bank: $980.00");
    // A bought ticket can't be changed, so its number boxes are disabled.
    EXPECT_FALSE(editor.GetNumberBox(1)->IsEnabled());
    EXPECT_TRUE(Enabled(KenoEditorButton::kDelete));
    EXPECT_TRUE(QuickPlayEnabled());
    EXPECT_EQ(editor.GamesToResolve(), 4);

    // Out of range games and an empty bank are refused with a message.
    editor.Press(KenoEditorButton::kNew);
    Check({5});
    Buy("101");
    EXPECT_EQ(platform.GetBoxes().back().text, "Enter a number of games from 1 to 100.");
    // A hundred games at $1 cost $100, so $99.99 is one cent short.
    game->GetPlayerRecord(0)->bank = MakeMoney(99, 99);
    Buy("100");
    EXPECT_EQ(platform.GetBoxes().back().text,
              "There is not enough money in your bank to buy this ticket.");
    // A first game of 0 marks an empty slot: neither refusal may have written a ticket.
    EXPECT_EQ(game->GetPlayerRecord(0)->tickets[1].firstGame, 0);
    // Slot 0 still holds the ticket bought above, so filling from 1 leaves no slot empty.
    for (int32_t slot = 1; slot < PlayerRecord::kTicketSlots; ++slot)
        Give(0, Picked({1}, current, 1), slot);
    // The bank is filled again so that the full slots, and not the money, are the reason for the
    // next refusal.
    game->GetPlayerRecord(0)->bank = MakeMoney(1000, 0);
    Buy("1");
    EXPECT_NE(platform.GetBoxes().back().text.find("All 100"), std::string::npos);
    EXPECT_EQ(game->GetPlayerRecord(0)->bank.dollars, 1000);
}

TEST_F(KenoEditorTest, DeletingAsksWhileGamesRemainAndKeepsTheSlotsFilled)
{
    KenoTicketEditor& editor = OpenEditor();
    const int32_t current = CurrentGame();
    // Give writes the tickets without charging for them, so the bank stays at $1000 unless
    // deleting moves money.
    Give(0, Picked({1}, current, 3), 0);
    Give(0, Picked({2}, current, 3), 1);
    Give(0, Picked({3}, current, 3), 2);
    ReadPlayer();
    TheKenoTicketEditor->Press(KenoEditorButton::kPreviousTicket);
    TheKenoTicketEditor->Press(KenoEditorButton::kPreviousTicket);
    ASSERT_EQ(TheKenoTicketEditor->GetTicket().picks[0], 2);
    // Answers must be queued before the press that asks the question. No leaves the ticket in its
    // slot.
    platform.QueueAnswer(IDNO);
    TheKenoTicketEditor->Press(KenoEditorButton::kDelete);
    EXPECT_EQ(game->GetPlayerRecord(0)->tickets[1].picks[0], 2);
    platform.QueueAnswer(IDYES);
    TheKenoTicketEditor->Press(KenoEditorButton::kDelete);
    const auto& tickets = game->GetPlayerRecord(0)->tickets;
    EXPECT_EQ(tickets[0].picks[0], 1);
    // The third ticket moves down into the gap and its old slot is emptied, so the used slots stay
    // in one run from 0.
    EXPECT_EQ(tickets[1].picks[0], 3);
    EXPECT_EQ(tickets[2].firstGame, 0);
    EXPECT_EQ(game->GetPlayerRecord(0)->bank.dollars, 1000);
    // The editor stays at the second position, which now shows the ticket that moved down.
    EXPECT_EQ(Text(KenoTicketEditor::kPosition), "2/2");
    (void)editor;
}

// For this three-game ticket the stamp changes between a net of -3 and -2, and a net of 0 shares
// the stamp of -2. An unfinished ticket has no stamp, so the 0 in its row is never compared.
TEST_F(KenoEditorTest, StampsAndNetsOfSettledTickets)
{
    OpenEditor();
    const struct
    {
        int32_t net;
        bool done;
        int32_t stamp;
        const char* text;
    } cases[] = {{-3, true, 6022, "Net: -$3"},
                 {-2, true, 6023, "Net: -$2"},
                 {0, true, 6023, "Net: $0"},
                 {12, false, 0, "Net: $12"}};
    for (const auto& c : cases)
    {
        KenoTicket ticket = Picked({4, 5}, 10, 3);
        ticket.net = c.net;
        ticket.done = c.done;
        View(ticket);
        EXPECT_EQ(Text(KenoTicketEditor::kNet), c.text);
        EXPECT_EQ(TheKenoTicketEditor->GetStamp()->IsVisible(), c.done) << c.net;
        if (c.done)
            EXPECT_EQ(TheKenoTicketEditor->GetStamp()->GetView(), c.stamp) << c.net;
    }
}

TEST_F(KenoEditorTest, TheDrawPanelShowsTheGamesATicketHasPlayed)
{
    OpenEditor();
    KenoHistory& history = game->GetKenoHistory();
    // GetGameNumber gives the game still to be drawn, so the loop stops with game 5 open and the
    // ticket covering games 5 to 7.
    while (history.GetGameNumber() != 5)
        history.Advance();
    KenoTicket ticket = Picked({4, 5}, 5, 3);
    View(ticket);
    // Viewing reopens the editor, and with it the panel()->
    const auto panel = [] { return TheKenoTicketEditor->GetDrawPanel(); };
    // None of the ticket's games has been drawn yet, so the panel has no game to show.
    EXPECT_FALSE(panel()->GetGameText()->IsVisible());
    history.Advance(); // game 5 drawn
    View(ticket);
    EXPECT_STREQ(panel()->GetGameText()->GetText(), "0005");
    // With one game played there is nothing to step to in either direction.
    EXPECT_FALSE(panel()->GetPreviousArrow()->IsVisible());
    EXPECT_FALSE(panel()->GetNextArrow()->IsVisible());
    int32_t hits = 0;
    for (int32_t number = 1; number <= 80; ++number)
        hits += panel()->GetHit(number)->IsVisible();
    // The count and the loop below work together: twenty marks in all, and one on each drawn
    // number, leave none for a number that wasn't drawn.
    EXPECT_EQ(hits, 20);
    for (uint8_t number : history.GetDraw(5))
        EXPECT_TRUE(panel()->GetHit(number)->IsVisible());
    history.Advance();
    history.Advance(); // game 7 drawn
    // The history was advanced directly, which leaves this local ticket untouched, so it is marked
    // done by hand before it is placed again.
    ticket.done = 1;
    View(ticket);
    // The panel opens on the latest game played, so only the arrow to earlier games shows.
    EXPECT_STREQ(panel()->GetGameText()->GetText(), "0007");
    EXPECT_TRUE(panel()->GetPreviousArrow()->IsVisible());
    EXPECT_FALSE(panel()->GetNextArrow()->IsVisible());
    TheKenoTicketEditor->Press(KenoEditorButton::kPreviousGame);
    EXPECT_STREQ(panel()->GetGameText()->GetText(), "0006");
    EXPECT_TRUE(panel()->GetNextArrow()->IsVisible());
}

TEST_F(KenoEditorTest, QuickPlayResolvesTheOpenGamesAtOnceAndIsOffWithoutThem)
{
    KenoTicketEditor& editor = OpenEditor();
    EXPECT_FALSE(QuickPlayEnabled());
    const int32_t current = CurrentGame();
    Check({7, 8});
    Buy("3");
    editor.Press(KenoEditorButton::kNew);
    editor.MenuItemChosen(411);
    Buy("5");
    // Both tickets start at the current game and their games overlap, so the count is that of the
    // longer one, 5, and not 3 + 5.
    ASSERT_EQ(editor.GamesToResolve(), 5);
    editor.MenuItemChosen(KenoTicketEditor::kQuickPlayItem);
    EXPECT_EQ(CurrentGame(), current + 5);
    for (int32_t slot : {0, 1})
        EXPECT_TRUE(game->GetPlayerRecord(0)->tickets[slot].done) << slot;
    EXPECT_EQ(game->GetPlayerRecord(0)->unpaidKenoWinnings, 0);
    EXPECT_FALSE(QuickPlayEnabled());
    EXPECT_TRUE(editor.GetStamp()->IsVisible());

    editor.MenuItemChosen(KenoTicketEditor::kIntervalItems[2]);
    EXPECT_EQ(game->GetKenoInterval(), 10);
    // An interval of 10 is 36000 ticks. The bound of more than 35998 allows for one tick having
    // passed.
    EXPECT_GT(KenoDraw::TicksToNextDraw(), 10 * 3600 - 2);
}

TEST_F(KenoEditorTest, DuringADrawTicketsTakeTheNextGameAndQuickPlayIsOff)
{
    KenoTicketEditor& editor = OpenEditor();
    const int32_t current = CurrentGame();
    Check({7, 8});
    Buy("3");
    // Making the draw due and running one frame starts it, and the editor stays open meanwhile.
    DueNow();
    RunOneFrame(*game);
    ASSERT_TRUE(TheKenoRoom->IsDrawRunning());
    editor.Press(KenoEditorButton::kNew);
    Check({9});
    Buy("1");
    // The game being drawn takes no more tickets, so this one starts with the game after it.
    EXPECT_EQ(game->GetPlayerRecord(0)->tickets[1].firstGame, current + 1);
    EXPECT_FALSE(QuickPlayEnabled());
    ASSERT_TRUE(RunDraw());
    // Once the draw is over Quick Play returns, since the first ticket still has two games open
    // and the second has one.
    EXPECT_TRUE(QuickPlayEnabled());
}

// The editor does not outlive the room: leaving the lounge deletes it and clears the global
// pointer.
TEST_F(KenoEditorTest, TheRoomDeletesTheEditor)
{
    OpenEditor();
    ASSERT_NE(TheKenoTicketEditor, nullptr);
    Leave();
    EXPECT_EQ(TheKenoTicketEditor, nullptr);
}
} // namespace
