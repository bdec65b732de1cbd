/*
 * Tests the discard dialog against a hand set card by card: marking and releasing cards up to a
 * maximum, marking by hints, and the advice put into the tutorial. Each test first calls the
 * helper that enters the room and builds the dialog, then gives the human a hand, then shows the
 * dialog. Showing it clears the marks and installs a lesson; OK hides it and withdraws the lesson
 * but leaves the marks to be read.
 */
#include "games/poker/room/DiscardDialog.h"

#include "casino/tutorial/TutorialDialog.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "games/poker/room/GroupViewOKButton.h"
#include "games/poker/table/Card.h"
#include "games/poker/table/Deck.h"
#include "tests/games/poker/room/PokerRoomFixture.h"

#include <string>

namespace
{
using namespace poker_room;

constexpr int32_t kHuman = PokerGame::kHumanSeat;
constexpr int32_t kFiveCardDraw = 5;
constexpr int32_t kLowball = 6;

class DiscardDialogTest : public PokerRoomTest
{
protected:
    DiscardDialog& Dialog()
    {
        EnterRoom();
        Table().SetVariant(kFiveCardDraw);
        Table().SetCurrentSeat(kHuman);
        dialog = new DiscardDialog;
        dialog->Build();
        dialog->Hide();
        return *dialog;
    }

    // The first number is dealt first, so it ends at position 4.
    void Give(std::initializer_list<int32_t> numbers)
    {
        // The old hand is emptied first, so a test can give several hands in turn. The outer loop
        // runs over the numbers and not over the deck, which keeps the order of dealing whatever
        // order the deck is in.
        PokerPlayer* seat = Table().GetSeat(kHuman);
        seat->EmptyCardLists();
        for (int32_t number : numbers)
            for (int32_t i = 0; i < Deck::kCards; ++i)
                if (Table().GetDeck()->CardAt(i)->GetNumber() == number)
                    seat->AddCard(Table().GetDeck()->CardAt(i));
    }

    std::string Caption(int32_t button) { return dialog->GetCaption(button)->GetText(); }
    static std::string Topic(int32_t topic)
    {
        // This reads whichever lesson is current, so the dialog must have been shown, and not yet
        // confirmed, for the text to be its own.
        return TutorialDialog::Current()->GetLesson().topics[topic].text;
    }

    DiscardDialog* dialog = nullptr;
};

TEST_F(DiscardDialogTest, MarksStopAtTheMaximumAndStayAfterOK)
{
    DiscardDialog& discard = Dialog();
    Give({39, 40, 41, 42, 10});
    discard.Show(3, nullptr);
    EXPECT_EQ(TutorialDialog::Current()->GetLesson().number, 5);
    // Buttons count from 1 in the order of dealing and positions run the other way, so button b
    // shows position 5 - b: button 1 has position 4, button 5 has position 0.
    EXPECT_EQ(discard.GetCardButton(1)->GetCel(), Table().GetSeat(kHuman)->CardAt(4)->GetNumber());
    EXPECT_EQ(discard.GetCardButton(1)->GetCel(), 39) << "the first button, the first card dealt";
    EXPECT_EQ(discard.GetCardButton(5)->GetCel(), 10);
    EXPECT_EQ(discard.GetCardButton(5)->GetRect().left, 260);

    for (uint8_t key : {'1', '2', '3', '4'})
        Type(key);
    EXPECT_EQ(discard.GetMarkedCount(), 3);
    EXPECT_FALSE(discard.IsMarked(4));
    EXPECT_EQ(Caption(4), "Hold");
    EXPECT_EQ(discard.GetResult(), 4) << "the refused click still reports its card";
    EXPECT_EQ(Caption(1), "Discard");
    EXPECT_TRUE(discard.GetMark(1)->IsVisible());
    EXPECT_EQ(discard.GetMark(1)->GetRect().left, 21);
    // A second press releases a card. Letting 2 go leaves 1 and 3 marked, which makes room under
    // the maximum of three for the 4 refused before.
    Type('2');
    Type('4');
    EXPECT_TRUE(discard.IsMarked(4));
    EXPECT_FALSE(discard.IsMarked(2));
    EXPECT_FALSE(discard.GetMark(2)->IsVisible());

    Type(13);
    EXPECT_EQ(discard.GetResult(), ViewGroup::kResultOK);
    EXPECT_TRUE(discard.IsHidden());
    EXPECT_EQ(TutorialDialog::Current()->GetLesson().number, 0);
    EXPECT_TRUE(discard.IsMarked(1) && discard.IsMarked(3) && discard.IsMarked(4));
    Type('5');
    EXPECT_FALSE(discard.IsMarked(5)) << "hidden, it hears no key";

    // The simple draw lets all five go; the lesson still speaks of three.
    discard.Show(5, nullptr);
    EXPECT_EQ(discard.GetMarkedCount(), 0);
    for (int32_t button = 1; button <= 5; ++button)
        ClickAt(&discard, discard.GetCardButton(button)->GetRect().left + 30, 60);
    EXPECT_EQ(discard.GetMarkedCount(), 5);
    EXPECT_NE(Topic(0).find("up to three cards"), std::string::npos);
}

TEST_F(DiscardDialogTest, TheHintMarksTheSuggestedCards)
{
    DiscardDialog& discard = Dialog();
    Give({39, 40, 41, 42, 10});
    // The hints are indexed by position, so these three fall on buttons 5, 2 and 1.
    const int32_t hints[5] = {1, 0, 0, 1, 1}; // positions 0, 3 and 4
    discard.Show(3, hints);
    // Card 3 is not among the hints; its mark must go when they are applied, since they replace
    // the player's marks and do not add to them.
    Type('3');
    discard.ApplyHints();
    EXPECT_EQ(discard.GetMarkedCount(), 3);
    for (int32_t button = 1; button <= 5; ++button)
        EXPECT_EQ(discard.IsMarked(button), button == 1 || button == 2 || button == 5) << button;
    EXPECT_EQ(Caption(3), "Hold");

    // Without hints the Hint holds every card.
    discard.Show(3, nullptr);
    Type('1');
    discard.ApplyHints();
    EXPECT_EQ(discard.GetMarkedCount(), 0);
    EXPECT_FALSE(discard.GetMark(1)->IsVisible());
}

// Hearts 39 (ace) to 51 (king); spades 0 to 12; clubs 13 to 25.
TEST_F(DiscardDialogTest, TheAdviceFollowsTheHand)
{
    DiscardDialog& discard = Dialog();
    const struct
    {
        int32_t variant;
        std::initializer_list<int32_t> cards;
        const char* start;
    } cases[] = {
        {kFiveCardDraw, {39, 51, 50, 49, 48}, "You have a Straight Flush.\n\nIn this case"},
        {kFiveCardDraw, {0, 13, 26, 39, 5}, "You have Four of a Kind."},
        {kFiveCardDraw, {0, 13, 26, 4, 5}, "You have Three of a Kind."},
        {kFiveCardDraw, {0, 13, 4, 17, 5}, "You have Two Pair."},
        {kFiveCardDraw, {0, 13, 4, 18, 7}, "You have One Pair."},
        {kFiveCardDraw, {0, 15, 4, 18, 8}, "You have a High Card hand."},
        {kLowball, {0, 14, 28, 42, 4}, "Break any pairs"},
    };
    for (const auto& c : cases)
    {
        Table().SetVariant(c.variant);
        Give(c.cards);
        discard.Show(3, nullptr);
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the topic begins with the expected words.
        EXPECT_EQ(Topic(1).rfind(c.start, 0), 0u) << Topic(1);
    }
    // The last case was never confirmed, so its lesson is still the current one.
    EXPECT_NE(Topic(10).find(Table().GetTutorialCharacterName()), std::string::npos);
}
} // namespace
