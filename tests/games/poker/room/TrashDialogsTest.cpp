/*
 * Drives the pass dialog and the discard dialog of game 22 with keys, card clicks and direct
 * button calls, and checks what they show and what they answer. A test first puts a fixed hand of
 * seven in the human's chair, then builds and shows its dialog; the dialog is handed no cards, so
 * the deal has to come first. The choices are read back by button, 0 to 6, and stay readable after
 * the dialog has answered and hidden itself, until it is shown again.
 */
#include "engine/platform/SystemMessageBox.h"
#include "games/poker/room/GroupViewOKButton.h"
#include "games/poker/room/TrashDiscardDialog.h"
#include "games/poker/room/TrashPassDialog.h"
#include "games/poker/table/Deck.h"
#include "tests/games/poker/room/PokerRoomFixture.h"

#include <string>

namespace
{
using namespace poker_room;

// The game's id as EnterRoom takes it, not the table kind of the same name in PokerGame.
constexpr int32_t kPassTheTrash = 22;
constexpr int32_t kHuman = PokerGame::kHumanSeat;

// Holds no dialog of its own: each test keeps one as a local, so it is destroyed before the
// fixture is torn down.
class TrashDialogsTest : public PokerRoomTest
{
protected:
    // Seven cards, the first dealt first: it ends at position 6 and on the first button.
    void Deal()
    {
        EnterRoom(kPassTheTrash);
        Table().SetCurrentSeat(kHuman);
        PokerPlayer* seat = Table().GetSeat(kHuman);
        // Whatever the seat holds on entering the room is dropped, so that the seven cards below
        // are its whole hand.
        seat->EmptyCardLists();
        // The tests count on this order: 3 stands on button 0, 44 on button 3 and 12 on button 6.
        // Each card is looked up in the deck by its number, so the deck's own order does not
        // matter.
        for (int32_t number : {3, 17, 29, 44, 8, 50, 12})
            for (int32_t i = 0; i < Deck::kCards; ++i)
                if (Table().GetDeck()->CardAt(i)->GetNumber() == number)
                    seat->AddCard(Table().GetDeck()->CardAt(i));
    }

    // Presses a point 20 right of and 40 below the card's top left corner, read from where the
    // button stands now. Button 6 starts at 380, so its click falls at x 400.
    template <class Dialog> void ClickCard(Dialog& dialog, int32_t button)
    {
        const kelButton& card = *dialog.GetRow().GetButton(button);
        ClickAt(&dialog, card.GetRect().left + 20, card.GetRect().top + 40);
    }

    template <class Dialog> std::string Caption(Dialog& dialog, int32_t button)
    {
        return dialog.GetRow().GetCaption(button)->GetText();
    }
};

// The cards show their faces: view 100001 with the card's number as the cel, not a view named
// after the card.
TEST_F(TrashDialogsTest, PassingTakesExactlyThreeCards)
{
    Deal();
    TrashPassDialog dialog;
    dialog.PlaceAt(100, 160);
    dialog.Build();
    dialog.Hide();
    dialog.Show();
    const auto& row = dialog.GetRow();
    EXPECT_EQ(row.GetButton(0)->GetView(), 100001);
    EXPECT_EQ(row.GetButton(0)->GetCel(), 3);
    EXPECT_EQ(row.GetButton(6)->GetCel(), 12);
    // The row starts at 14 and each card stands 61 further right, which puts the last at 380.
    EXPECT_EQ(row.GetButton(6)->GetRect().left, 14 + 61 * 6);
    EXPECT_EQ(Caption(dialog, 2), "Hold");
    EXPECT_GT(row.GetMark(0)->GetPriority(), row.GetButton(0)->GetPriority());

    // The digit keys count from 1 and the buttons from 0, so these mark buttons 0, 2, 4 and 6: one
    // card too many.
    for (uint8_t key : {'1', '3', '5', '7'})
        Type(key);
    EXPECT_EQ(dialog.GetPassCount(), 4);
    EXPECT_EQ(Caption(dialog, 6), "Pass");
    // The answer is queued before Enter because the box opens and is answered while that key is
    // being handled.
    platform.QueueAnswer(IDOK);
    Type(13);
    ASSERT_FALSE(platform.GetBoxes().empty());
    EXPECT_EQ(platform.GetBoxes().back().text, "You need to select exactly 3 cards to pass.");
    EXPECT_EQ(platform.GetBoxes().back().caption, "Pass 3 Cards");
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_EQ(dialog.GetResult(), ViewGroup::kNoResult);
    EXPECT_EQ(dialog.GetPassCount(), 4) << "the marks stay";

    // A click on a marked card takes the mark back, which leaves the three cards 0, 2 and 6.
    ClickCard(dialog, 4);
    EXPECT_FALSE(dialog.IsPassed(4));
    EXPECT_FALSE(row.GetMark(4)->IsVisible());
    EXPECT_EQ(Caption(dialog, 4), "Hold");
    // The earlier box is still in the list, so an unchanged count is what shows that OK raised no
    // new one.
    const size_t boxes = platform.GetBoxes().size();
    dialog.GetOKButton()->Act(false);
    EXPECT_EQ(platform.GetBoxes().size(), boxes);
    EXPECT_EQ(dialog.GetResult(), ViewGroup::kResultOK);
    EXPECT_TRUE(dialog.IsHidden());
    EXPECT_TRUE(dialog.IsPassed(0) && dialog.IsPassed(2) && dialog.IsPassed(6));

    // Showing the dialog again drops the old marks, so the choice has to be read before then.
    dialog.Show();
    EXPECT_EQ(dialog.GetPassCount(), 0);
    EXPECT_FALSE(dialog.IsPassed(0));
}

// Walks both steps in one go: discarding, where Next needs exactly two cards, and ordering, where
// it needs all five kept cards numbered.
TEST_F(TrashDialogsTest, DiscardThenOrderWithNextBackAndClear)
{
    Deal();
    TrashDiscardDialog dialog;
    dialog.PlaceAt(100, 160);
    dialog.Build();
    dialog.Hide();
    dialog.Show();
    // One button serves both steps and only changes its view between Next and Done, so this
    // reference holds for the whole test.
    kelButton& next = *dialog.GetNextButton();
    EXPECT_EQ(next.GetView(), TrashDiscardDialog::kNextView);
    EXPECT_FALSE(next.IsEnabled());
    EXPECT_FALSE(dialog.GetBackButton()->IsEnabled());
    EXPECT_EQ(dialog.GetRow().GetButton(3)->GetCel(), 44);

    // Three discards keep Next disabled until one is taken back.
    for (uint8_t key : {'1', '2', '3'})
        Type(key);
    EXPECT_EQ(Caption(dialog, 2), "Discard");
    Type('N');
    EXPECT_EQ(dialog.GetStep(), TrashDiscardDialog::kDiscarding);
    // Taking back button 1 leaves 0 and 2 discarded and 1, 3, 4, 5 and 6 to be ordered.
    ClickCard(dialog, 1);
    EXPECT_TRUE(next.IsEnabled());
    Type('D');
    EXPECT_EQ(dialog.GetStep(), TrashDiscardDialog::kOrdering);
    EXPECT_EQ(dialog.GetPicView(), TrashDiscardDialog::kOrderPicture);
    EXPECT_EQ(next.GetView(), TrashDiscardDialog::kDoneView);
    EXPECT_FALSE(next.IsEnabled());
    EXPECT_TRUE(dialog.GetBackButton()->IsEnabled());

    // A discarded card takes no number, nor a numbered one a second.
    ClickCard(dialog, 0);
    // -1 stands for no number; the numbers themselves count from 0.
    EXPECT_EQ(dialog.GetOrder(0), -1);
    ClickCard(dialog, 4);
    ClickCard(dialog, 4);
    EXPECT_EQ(dialog.GetOrder(4), 0);
    EXPECT_EQ(dialog.GetRow().GetMark(4)->GetView(), 3901);
    EXPECT_EQ(dialog.GetOrderCount(), 1);

    // Clear takes the numbers and keeps the discards; Back likewise, and the numbering starts
    // again at 1.
    Type('C');
    EXPECT_EQ(dialog.GetOrder(4), -1);
    EXPECT_FALSE(dialog.GetRow().GetMark(4)->IsVisible());
    EXPECT_TRUE(dialog.IsDiscarded(0) && dialog.IsDiscarded(2));
    EXPECT_TRUE(dialog.GetRow().GetMark(0)->IsVisible());
    // A card is numbered first so that Back has something to take away.
    ClickCard(dialog, 5);
    Type('B');
    EXPECT_EQ(dialog.GetStep(), TrashDiscardDialog::kDiscarding);
    EXPECT_EQ(dialog.GetPicView(), TrashDiscardDialog::kDiscardPicture);
    EXPECT_EQ(dialog.GetOrder(5), -1);
    EXPECT_EQ(dialog.GetDiscardCount(), 2);
    EXPECT_TRUE(next.IsEnabled());
    EXPECT_EQ(next.GetView(), TrashDiscardDialog::kNextView);
    Type('N');

    // The numbers follow the clicks: button 6 gets 0, then 3, 1 and 5 get 1, 2 and 3. Button 4 is
    // still without one, so Done stays disabled.
    for (int32_t button : {6, 3, 1, 5})
        ClickCard(dialog, button);
    EXPECT_FALSE(next.IsEnabled());
    ClickCard(dialog, 4);
    EXPECT_TRUE(next.IsEnabled());
    EXPECT_EQ(dialog.GetOrder(6), 0);
    EXPECT_EQ(dialog.GetOrder(4), 4);
    // The mark's view is 3901 plus the card's number, here 3901 + 4.
    EXPECT_EQ(dialog.GetRow().GetMark(4)->GetView(), 3905);
    Type('N');
    EXPECT_EQ(dialog.GetResult(), ViewGroup::kResultOK);
    EXPECT_TRUE(dialog.IsHidden());
    EXPECT_EQ(dialog.GetOrder(3), 1) << "the choices stay for the flow";

    // Clear in the discard step takes every discard back.
    dialog.Show();
    EXPECT_EQ(dialog.GetPicView(), TrashDiscardDialog::kDiscardPicture);
    // Two discards would be enough for Next, so it is Clear that leaves it disabled.
    Type('1');
    Type('2');
    Type('C');
    EXPECT_EQ(dialog.GetDiscardCount(), 0);
    EXPECT_FALSE(next.IsEnabled());
    EXPECT_EQ(Caption(dialog, 0), "Hold");
}
} // namespace
