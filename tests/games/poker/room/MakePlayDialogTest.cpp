/*
 * Exercises the dialog that asks the human to check or call, open or raise, or fold. The fixture
 * sets up a table, a pot and a built but hidden dialog; each test then shapes the money, cards or
 * amount owed and calls Show, which refreshes labels, marker and tutorial texts. Those texts are
 * read through the current tutorial lesson, so they must be read after Show and before an answer,
 * which resets the lesson. The later tests use them to check the advice for draw, lowball and stud
 * hands.
 */
#include "games/poker/room/MakePlayDialog.h"

#include "casino/room/CasinoMenu.h"
#include "casino/tutorial/TutorialDialog.h"
#include "engine/kel/kelPopUpMenuItem.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "games/poker/room/BettingHints.h"
#include "games/poker/table/Card.h"
#include "games/poker/table/Deck.h"
#include "tests/games/poker/room/PokerRoomFixture.h"

#include <string>

namespace
{
using namespace poker_room;

// The numbers below are the variant codes given to SetVariant; they decide which advice the dialog
// writes.
constexpr int32_t kHuman = PokerGame::kHumanSeat;
constexpr int32_t kFiveCardDraw = 5;
constexpr int32_t kLowball = 6;
constexpr int32_t kSevenCardStud = 3;
constexpr int32_t kStudHiLo = 4;

// Card numbers: suit block times 13 plus the rank, the ace 0.
constexpr int32_t Spades(int32_t rank)
{
    return rank;
}
constexpr int32_t Clubs(int32_t rank)
{
    return 13 + rank;
}
constexpr int32_t Diamonds(int32_t rank)
{
    return 26 + rank;
}
constexpr int32_t Hearts(int32_t rank)
{
    // The highest number is Hearts(12) = 39 + 12 = 51, so the four blocks cover 0 to 51 without
    // overlap.
    return 39 + rank;
}

class MakePlayDialogTest : public PokerRoomTest
{
protected:
    // Puts all seats in the hand and opens a betting round with nothing owed, so a test that wants
    // a call must use Owe. The variant is set before Build, because the dialog's position depends
    // on it.
    MakePlayDialog& Dialog(int32_t variant = kFiveCardDraw)
    {
        EnterRoom();
        Table().SetVariant(variant);
        Table().SetCurrentSeat(kHuman);
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
            Table().GetSeat(chair)->SetStatus(PokerPlayer::kIn);
        Table().GetPot().StartHand(PokerGame::kSeats);
        Table().GetPot().StartBettingRound(0, 3);
        dialog = new MakePlayDialog;
        dialog->Build();
        dialog->Hide();
        // This setting is static and outlives a dialog. Without the reset, the test that turns it
        // on could change the advice seen by later ones.
        MakePlayDialog::SetAfterTheDraw(0);
        return *dialog;
    }

    // The seat to act owes this many units.
    void Owe(int64_t units)
    {
        // Starts a fresh hand and round first, so what an earlier case bet is not added to this
        // amount.
        PokerPot& pot = Table().GetPot();
        pot.StartHand(PokerGame::kSeats);
        pot.StartBettingRound(PokerGame::kSeats - 1, 3);
        pot.Bet(units);
    }

    // Replaces the seat's cards, keeping the order of the numbers given. The order matters for
    // stud, where the first two cards are the ones face down.
    void Give(int32_t chair, std::initializer_list<int32_t> numbers)
    {
        PokerPlayer* seat = Table().GetSeat(chair);
        seat->EmptyCardLists();
        // Searches the deck by card number instead of using the number as an index, so the deck's
        // order does not matter. A number that is not in the deck adds no card.
        for (int32_t number : numbers)
            for (int32_t i = 0; i < Deck::kCards; ++i)
                if (Table().GetDeck()->CardAt(i)->GetNumber() == number)
                    seat->AddCard(Table().GetDeck()->CardAt(i));
    }

    std::string Label(int32_t answer) { return dialog->GetButton(answer)->GetLabelText(); }
    // Reads whatever lesson is current, not something kept by the dialog, so call it only after
    // Show has written the topics.
    static std::string Topic(int32_t topic)
    {
        return TutorialDialog::Current()->GetLesson().topics[topic].text;
    }

    MakePlayDialog* dialog = nullptr;
};

TEST_F(MakePlayDialogTest, LabelsAmountsAndTheRaiseButtonFollowTheQuestion)
{
    MakePlayDialog& play = Dialog();
    // One unit is $1,000 and the least raise is one unit, so owing 2 units reads as $2,000 in the
    // table below.
    Table().SetBetUnit(1000);
    Table().SetMinBet(1);
    PokerPlayer& human = *Table().GetSeat(kHuman);
    struct Case
    {
        // What is owed is in units, while money and raise are in dollars. With nothing owed,
        // keepRaise makes the button say Raise instead of Open; barred disables it but leaves its
        // label and amount.
        int64_t owedUnits;
        int32_t money, raise, keepRaise, barred;
        const char *call, *open, *callText, *raiseText;
        bool raiseEnabled;
        const char* raisePiece;
    } cases[] = {
        {0, 5000, 2000, 0, 0, "Check", "Open", "", "$2,000", true, "Click the Open button"},
        {0, 5000, 2000, 0, 1, "Check", "Open", "", "$2,000", false, "Click the Open button"},
        {0, 5000, 2000, 1, 0, "Check", "Raise", "", "$2,000", true, "Click the Raise button"},
        {2, 5000000, 1234567, 0, 0, "Call", "Raise", "$2,000", "$1,234,567", true,
         "Click the Raise button"},
        // What is owed is capped at the money: nothing left reads as a check.
        {2, 0, 0, 0, 0, "Check", "Open", "", "", false, "Click the Open button"},
        // Too little left over the call for the least raise.
        {2, 2500, -1, 0, 0, "Call", "Raise", "$2,000", "", false, "You cannot raise"},
    };
    // In the last row, $2,500 less the $2,000 call leaves $500, under the $1,000 least raise; the
    // raise is passed as -1 and its text stays empty.
    for (const Case& c : cases)
    {
        if (c.owedUnits)
            Owe(c.owedUnits);
        else
        {
            // Wipes the debt left by an earlier case, so the round starts with nothing to call.
            Table().GetPot().StartHand(PokerGame::kSeats);
            Table().GetPot().StartBettingRound(0, 3);
        }
        human.SetMoney(c.money);
        play.Show(c.raise, c.keepRaise, c.barred, 0);
        SCOPED_TRACE(c.callText);
        EXPECT_TRUE(play.IsShown());
        EXPECT_EQ(Label(MakePlayDialog::kCallCheck), c.call);
        EXPECT_EQ(Label(MakePlayDialog::kRaiseOpen), c.open);
        EXPECT_EQ(play.GetCallText()->GetText(), std::string(c.callText));
        EXPECT_EQ(play.GetRaiseText()->GetText(), std::string(c.raiseText));
        EXPECT_EQ(play.GetButton(MakePlayDialog::kRaiseOpen)->IsEnabled(), c.raiseEnabled);
        EXPECT_TRUE(play.GetButton(MakePlayDialog::kFold)->IsEnabled());
        const std::string buttons = Topic(0);
        // Position 0 means the text must begin with this sentence, not merely contain it.
        EXPECT_EQ(buttons.find(std::string("Click the ") + c.call + " button"), 0u) << buttons;
        EXPECT_NE(buttons.find(c.raisePiece), std::string::npos) << buttons;
        // The tutorial speaks of folding only when there is something to call, although the Fold
        // button itself stays enabled in each case.
        EXPECT_EQ(buttons.find("Fold button") != std::string::npos, std::string(c.call) == "Call");
    }
    EXPECT_EQ(TutorialDialog::Current()->GetLesson().number, 4);
    EXPECT_NE(Topic(10).find(Table().GetTutorialCharacterName() + " would do"), std::string::npos);
    EXPECT_EQ(play.GetButton(MakePlayDialog::kFold)->GetRect().top, 104);

    // Centred 20 px low; at a board-card table also 50 px right, clear of the board.
    EXPECT_EQ(play.GetLeft(), (640 - play.GetWidth()) / 2);
    EXPECT_EQ(play.GetTop(), (440 - play.GetHeight()) / 2 + 20);
    // Variant 0 is a table with board cards. A second dialog is built after the change, since the
    // first one keeps the place it was built at.
    Table().SetVariant(0);
    MakePlayDialog board;
    board.Build();
    EXPECT_EQ(board.GetLeft(), play.GetLeft() + 50);
}

TEST_F(MakePlayDialogTest, TheSuggestionIsMarkedAndTheHintArrowPointsAtIt)
{
    MakePlayDialog& play = Dialog();
    Table().GetSeat(kHuman)->SetMoney(5000);
    // The third argument bars opening, so the suggested Open cannot be followed and the mark falls
    // back to Check.
    play.Show(10, 0, 1, MakePlayDialog::kRaiseOpen);
    EXPECT_EQ(play.GetSuggestion(), MakePlayDialog::kCallCheck) << "Open is barred";
    EXPECT_TRUE(play.GetMarker()->IsVisible());
    EXPECT_EQ(play.GetMarker()->GetRect().left, 14);
    EXPECT_EQ(play.GetMarker()->GetRect().top, 38);
    play.ShowHintArrow();
    EXPECT_TRUE(play.GetHintArrow()->IsVisible());
    // The arrow sits 3 px right of and below the marker: 14 + 3 = 17 and 38 + 3 = 41.
    EXPECT_EQ(play.GetHintArrow()->GetRect().left, 17);
    EXPECT_EQ(play.GetHintArrow()->GetRect().top, 41);
    EXPECT_EQ(play.GetHintArrow()->GetPriority(), 100);

    // Suggestion 0 means none. This Show must take away the marker and arrow left by the previous
    // one.
    play.Show(10, 0, 0, 0);
    EXPECT_FALSE(play.GetMarker()->IsVisible());
    EXPECT_FALSE(play.GetHintArrow()->IsVisible());
    play.Show(10, 0, 0, MakePlayDialog::kFold);
    EXPECT_TRUE(play.GetMarker()->IsVisible()) << "a later suggestion is marked again";
    // The mark moves down to the Fold button, whose top is at 104, so it sits 2 px above that
    // edge.
    EXPECT_EQ(play.GetMarker()->GetRect().top, 102);
}

TEST_F(MakePlayDialogTest, KeysAndClicksAnswerOnlyWhileShown)
{
    MakePlayDialog& play = Dialog();
    Table().GetSeat(kHuman)->SetMoney(5000);
    const struct
    {
        // The lower-case c checks that case does not matter. O and R both give answer 2, whichever
        // label the button carries.
        uint8_t key;
        int32_t result;
    } answers[] = {{'c', 1}, {'O', 2}, {'R', 2}, {'F', 3}};
    for (const auto& answer : answers)
    {
        play.Show(10, 0, 0, 0);
        // Show must clear the previous answer; otherwise the last pass's result would look like a
        // reply to this question.
        EXPECT_EQ(play.GetResult(), ViewGroup::kNoResult);
        EXPECT_TRUE(room->GetMenuBar()->FindItem(503)->IsEnabled());
        Type(answer.key);
        EXPECT_FALSE(room->GetMenuBar()->FindItem(501)->IsEnabled());
        EXPECT_EQ(play.GetResult(), answer.result) << answer.key;
        EXPECT_TRUE(play.IsHidden());
        EXPECT_EQ(TutorialDialog::Current()->GetLesson().number, 0);
        // Sends a key with a different answer from the one given, so a hidden dialog that still
        // listened would visibly change its result.
        Type(answer.key == 'F' ? 'C' : 'F');
        EXPECT_EQ(play.GetResult(), answer.result) << "hidden, it hears no key";
    }
    play.Show(10, 0, 0, 0);
    const kelButton& fold = *play.GetButton(MakePlayDialog::kFold);
    // Aims 5 px inside the button's corner, to check that the mouse gives the same answer as the
    // key.
    ClickAt(&play, fold.GetRect().left + 5, fold.GetRect().top + 5);
    EXPECT_EQ(play.GetResult(), MakePlayDialog::kFold);
}

TEST_F(MakePlayDialogTest, TheDrawStrategyReadsTheHandBeforeTheDraw)
{
    MakePlayDialog& play = Dialog();
    Table().GetSeat(kHuman)->SetMoney(5000);
    const struct
    {
        int32_t variant;
        std::initializer_list<int32_t> cards;
        // Only the opening of the advice is compared, enough to show which hand was recognised.
        const char* start;
    } cases[] = {
        {kFiveCardDraw,
         {Hearts(0), Hearts(12), Hearts(11), Hearts(10), Hearts(9)},
         "You have a Straight Flush.\n\nRaise only"},
        {kFiveCardDraw,
         {Hearts(6), Spades(6), Clubs(6), Hearts(1), Diamonds(4)},
         "You have Three of a Kind.\n\n"},
        {kFiveCardDraw,
         {Hearts(6), Spades(6), Clubs(1), Hearts(1), Diamonds(4)},
         "You have Two Pair.\n\nCall or Raise."},
        {kFiveCardDraw,
         {Hearts(6), Spades(6), Clubs(2), Hearts(1), Diamonds(4)},
         "You have One Pair.\n\n"},
        {kFiveCardDraw,
         {Hearts(6), Spades(8), Clubs(2), Hearts(1), Diamonds(4)},
         "You have a High Card hand.\n\nUnless"},
        {kLowball,
         {Hearts(6), Spades(6), Clubs(6), Hearts(1), Diamonds(4)},
         "Before the draw, you will usually"},
    };
    for (const auto& c : cases)
    {
        Table().SetVariant(c.variant);
        Give(kHuman, c.cards);
        play.Show(10, 0, 0, 0);
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test.
        EXPECT_EQ(Topic(1).rfind(c.start, 0), 0u) << Topic(1);
    }
}

// Seven seats' longest readings make a text well past a thousand characters, and it reaches
// the tutorial whole.
TEST_F(MakePlayDialogTest, AfterTheDrawEverySeatStillInIsRead)
{
    MakePlayDialog& play = Dialog();
    Table().GetSeat(kHuman)->SetMoney(5000);
    // Marks the seat as the human's, whose own play is not read back to him.
    Table().GetSeat(kHuman)->SetKind(PokerPlayer::kHumanSeat);
    MakePlayDialog::SetAfterTheDraw(1);
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
    {
        Table().GetSeat(chair)->SetCardsDrawn(1);
        Table().GetSeat(chair)->SetMadeUnforcedBet(1);
    }
    play.Show(10, 0, 0, 0);
    const std::string whole = BettingHints::DrawStrategy(Table(), true);
    EXPECT_GT(whole.size(), 1500u);
    // Compares the complete text, so a topic cut short on its way to the tutorial would fail here.
    EXPECT_EQ(Topic(1), whole);
    // Both sides are truth values: the reading must be missing for the human's seat and present
    // for the others.
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        EXPECT_EQ(whole.find(std::string("\n\n") + Table().GetSeat(chair)->GetName() +
                             ": Made an unforced bet and drew 1.\nLikely had Two Pair") ==
                      std::string::npos,
                  chair == kHuman);
    // Changes seat 0 alone to no cards drawn and no bet of its own choice, which must change both
    // the wording and the guessed hand.
    Table().GetSeat(0)->SetCardsDrawn(0);
    Table().GetSeat(0)->SetMadeUnforcedBet(0);
    const std::string first = BettingHints::DrawStrategy(Table(), true);
    EXPECT_NE(first.find(std::string("\n\n") + Table().GetSeat(0)->GetName() +
                         ": Made only a forced bet and stood pat.\nLikely has a Straight"),
              std::string::npos);

    // Four drawn: no reading; lowball's pat readings; a folded seat is left out.
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        if (chair > 2)
            Table().GetSeat(chair)->SetStatus(PokerPlayer::kFolded);
    Table().SetVariant(kLowball);
    Table().GetSeat(0)->SetCardsDrawn(0);
    Table().GetSeat(0)->SetMadeUnforcedBet(1);
    Table().GetSeat(1)->SetCardsDrawn(0);
    Table().GetSeat(1)->SetMadeUnforcedBet(0);
    Table().GetSeat(2)->SetCardsDrawn(4);
    const std::string low = BettingHints::DrawStrategy(Table(), true);
    EXPECT_NE(low.find(": Made an unforced bet and stood pat.\nLikely has 9-High or lower."),
              std::string::npos);
    EXPECT_NE(low.find(": Made only a forced bet and stood pat.\nLikely has 10-High or lower."),
              std::string::npos);
    // "drew 4." with its newline is 8 characters. Since the text ends there, no guess follows for
    // seat 2, the last one still in.
    EXPECT_EQ(low.substr(low.size() - 8), "drew 4.\n");
    EXPECT_EQ(low.find(Table().GetSeat(3)->GetName() + std::string(": ")), std::string::npos);
}

TEST_F(MakePlayDialogTest, TheStudSummaryNamesTheShowingHandsAndThreats)
{
    MakePlayDialog& play = Dialog(kStudHiLo);
    Table().GetSeat(kHuman)->SetMoney(5000);
    // Seats 0 to 2 and the human stay in; the folded seats have no part in the summary.
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        Table().GetSeat(chair)->SetStatus(chair < 3 || chair == kHuman ? PokerPlayer::kIn
                                                                       : PokerPlayer::kFolded);
    // Two down, then the face-up cards.
    Give(0, {Hearts(1), Hearts(2), Spades(6), Clubs(6), Diamonds(6), Hearts(7)});
    // Seat 0 shows three of a kind and an 8, seat 1 shows 2, 4, 5 and 6 for the low, and seat 2
    // shows three spades for the flush threat.
    Give(1, {Clubs(1), Clubs(2), Spades(1), Hearts(3), Diamonds(4), Clubs(5)});
    Give(2, {Diamonds(1), Diamonds(2), Spades(12), Spades(9), Spades(3), Diamonds(10)});
    // Shows two kings and two tens, so one more of either rank would fill the house the summary
    // warns of.
    Give(kHuman, {Spades(2), Spades(4), Hearts(12), Clubs(12), Hearts(9), Clubs(9)});
    play.Show(10, 0, 0, 0);
    const std::string text = Topic(1);
    const std::string name0 = Table().GetSeat(0)->GetName();
    const std::string name1 = Table().GetSeat(1)->GetName();
    const std::string name2 = Table().GetSeat(2)->GetName();
    const std::string human = Table().GetSeat(kHuman)->GetName();
    EXPECT_EQ(text.rfind("Highest Hand Showing: [" + name0 + "] 3 of a Kind\n", 0), 0u) << text;
    EXPECT_NE(text.find("Lowest Hand Showing: [" + name1 + "] "), std::string::npos) << text;
    EXPECT_NE(text.find("\n" + name0 + ": Straight?"), std::string::npos) << text;
    EXPECT_NE(text.find("\n" + name2 + ": Flush?"), std::string::npos) << text;
    EXPECT_NE(text.find("\n" + human + ": Full House?"), std::string::npos) << text;

    // With fewer than five cards in the human's hand there are no threats; a high game has no
    // lowest hand.
    Table().SetVariant(kSevenCardStud);
    // Two cards down and two up make four. The other hands are unchanged, so the exact match below
    // proves that the threats and the lowest hand are gone, not merely reworded.
    Give(kHuman, {Spades(2), Spades(4), Hearts(12), Clubs(12)});
    play.Show(10, 0, 0, 0);
    EXPECT_EQ(Topic(1), "Highest Hand Showing: [" + name0 + "] 3 of a Kind\n");
}
} // namespace
