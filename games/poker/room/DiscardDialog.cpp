/*
 * Lets the player mark cards to discard and keeps the marks, their captions and their count in
 * step. Build creates the cards, captions and X views once; Show then resets them for a hand,
 * writes the lesson and stores the suggestions. Press and ApplyHints both change marks through
 * SetMark, which keeps the count. The caller reads the outcome back with IsMarked. Buttons run
 * left to right while card positions run right to left, so the two orders are mirrored wherever
 * they meet.
 */
#include "games/poker/room/DiscardDialog.h"

#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "games/poker/room/PokerLessonTexts.h"
#include "games/poker/table/Card.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

#include <utility>

namespace
{
constexpr int32_t kTitleFont = 32;
constexpr int32_t kCaptionFont = 47;
constexpr int32_t kFirstX = 16;
// Card i stands at x = 16 + 61 * i, so the five run from 16 to 260.
constexpr int32_t kStep = 61;
constexpr int32_t kCardY = 42;
constexpr int32_t kCaptionY = 123;
constexpr int32_t kCaptionWidth = 55;
constexpr int32_t kCaptionHeight = 25;
constexpr int32_t kMarkInset = 5;
constexpr int32_t kLowballMode = 1;

constexpr const char* kDiscardingText =
    "Click on each card you want to discard to mark it with an X (you can discard up to three "
    "cards).\n\nIf you change your mind, click on an X to remove it.\n\nClick OK when you are "
    "finished.";

// Gives the name of a hand worth standing pat on, or null to send Advice on to CategoryAdvice.
// Four of a Kind is left to CategoryAdvice because its advice is to draw one.
const char* StandPatName(uint8_t category)
{
    switch (category)
    {
        case HandValue::StraightFlush:
            return "Straight Flush";
        case HandValue::FullHouse:
            return "Full House";
        case HandValue::Flush:
            return "Flush";
        case HandValue::Straight:
            return "Straight";
        default:
            return nullptr;
    }
}

const char* CategoryAdvice(uint8_t category)
{
    switch (category)
    {
        case HandValue::FourOfAKind:
            return "You have Four of a Kind.\n\nIn this case, you generally want to draw 1 to make "
                   "the other players think you may only have Two Pair.";
        case HandValue::ThreeOfAKind:
            return "You have Three of a Kind.\n\nIn this case, you generally want to draw 2 to go "
                   "for Four of a Kind.  However, sometimes you might draw only one or stand pat "
                   "to "
                   "deceive your opponents.";
        case HandValue::TwoPair:
            return "You have Two Pair.\n\nIn this case, you generally want to draw 1 to go for a "
                   "Full House.  However, sometimes you might stand pat to deceive your opponents.";
        case HandValue::Pair:
            return "You have One Pair.\n\nIn this case, you generally want to keep the pair and "
                   "draw "
                   "3.  However, sometimes you might draw only 2 to make your opponents think you "
                   "may "
                   "have Three of a Kind.  In some cases you may want to break the pair to go for "
                   "a "
                   "Straight or a Flush.";
        default:
            return "You have a High Card hand.  General advice:\n\nDraw 1 to a 4-card Straight or "
                   "Flush oppotunity.\n\nDraw 2 to a 3-card Flush oppotunity.\n\nOtherwise, draw 3 "
                   "cards, keeping the two highest singletons.";
    }
}
} // namespace

DiscardDialog::~DiscardDialog()
{
    for (int32_t i = 0; i < kCards; ++i)
    {
        delete std::exchange(cards[i], nullptr);
        delete std::exchange(captions[i], nullptr);
        delete std::exchange(marks[i], nullptr);
    }
}

void DiscardDialog::Build()
{
    SetPic(kPicture, 0);
    SetMessage("Select Discards", kTitleFont);
    AddButtons(kOK);
    for (int32_t i = 0; i < kCards; ++i)
    {
        const int32_t x = kFirstX + kStep * i;
        // Buttons are numbered from 1 while the arrays count from 0, hence i + 1 here and button -
        // 1 in Press.
        auto* card = new CardButton(this, static_cast<int16_t>(i + 1));
        card->SetPlane(this);
        card->SetView(Card::kPicture);
        card->MoveTo(x, kCardY);
        // Gives the cards the keys 1 to 5, left to right.
        card->SetHotKey(static_cast<uint8_t>('1' + i));
        card->Enable();
        cards[i] = card;
        captions[i] = AddText(kCaptionFont, x, kCaptionY, kCaptionWidth, kCaptionHeight,
                              kelText::kAlignCentre | kelText::kAlignMiddle);
        captions[i]->SetText("Hold");
    }
    for (int32_t i = 0; i < kCards; ++i)
    {
        marks[i] = new kelView;
        marks[i]->SetView(kMarkView);
        AddFeature(marks[i], false);
        marks[i]->MoveTo(kFirstX + kStep * i + kMarkInset, kCardY);
    }
    for (int32_t i = 0; i < kCards; ++i)
    {
        AddButton(cards[i], true);
        cards[i]->MoveTo(kFirstX + kStep * i, kCardY);
        // The mark's priority is one above its card's, so the X lies over the card. It is read
        // only after the card has been added to the dialog.
        marks[i]->SetPriority(cards[i]->GetPriority() + 1);
    }
}

void DiscardDialog::Show(int32_t maximum, const int32_t* hints)
{
    PokerLessonTexts::LoadLesson(PokerLessonTexts::kDiscardingLesson);
    maximumDiscards = maximum;
    markedCount = 0;
    const PokerPlayer* seat =
        ThePokerGame ? ThePokerGame->GetSeat(ThePokerGame->GetCurrentSeat()) : nullptr;
    // Stops at the first missing card, so nothing is touched if Build has not run.
    for (int32_t i = 0; i < kCards && cards[i]; ++i)
    {
        // Mirrors the order: index 0 shows position 4 and index 4 shows position 0.
        const Card* card = seat ? seat->CardAt(kCards - 1 - i) : nullptr;
        // Without a seat, or with no card at that position, the button shows a card back.
        const int32_t cel = card ? card->GetNumber() : Card::kBackCel;
        cards[i]->SetView(Card::kPicture);
        cards[i]->SetLookCels(cel, cel, cel, cel);
        // Cleared before SetMark so that it sees no change and leaves the count at 0. A mark left
        // from the last hand would otherwise take the count to -1.
        marked[i] = 0;
        SetMark(i, false);
    }
    // The qualified name is needed because this class's own Show hides the inherited one.
    kelPlane::Show();
    PokerLessonTexts::SetCharacterTopic();
    PokerLessonTexts::SetTopic(PokerLessonTexts::kButtonsTopic, kDiscardingText);
    if (seat)
        PokerLessonTexts::SetTopic(PokerLessonTexts::kStrategyTopic,
                                   Advice(*seat, ThePokerGame->GetHiLoMode()));
    // The suggestions are copied, so the caller's array need not outlive this call. With null they
    // are all 0, and ApplyHints then holds every card.
    for (int32_t position = 0; position < kCards; ++position)
        discardHints[position] = hints ? hints[position] : 0;
}

std::string DiscardDialog::Advice(const PokerPlayer& seat, int32_t hiLoMode)
{
    // In lowball a made hand is a drawback, so the advice is fixed and the cards are not
    // evaluated.
    if (hiLoMode == kLowballMode)
        return "Break any pairs or higher hands.\n\nWith eight players at the table, look for a "
               "9-High or better low hand to win.  With fewer players, you may want to keep some "
               "higher cards to lessen the risk of drawing to a pair.";
    const uint8_t category = seat.GetCards().Evaluate(HandSwitches::HighHand).GetCategory();
    if (const char* name = StandPatName(category))
        return std::string("You have a ") + name +
               ".\n\nIn this case, you generally want to stand pat because you have a great hand!";
    return CategoryAdvice(category);
}

void DiscardDialog::SetMark(int32_t index, bool on)
{
    // The count moves only when the mark really changes, so marking a marked card again does not
    // count it twice.
    if (on != (marked[index] != 0))
        markedCount += on ? 1 : -1;
    marked[index] = on ? 1 : 0;
    captions[index]->SetText(on ? "Discard" : "Hold");
    if (on)
        marks[index]->Show();
    else
        marks[index]->Hide();
}

void DiscardDialog::Press(int32_t button)
{
    if (button < 1 || button > kCards)
        return;
    const int32_t index = button - 1;
    // A mark can be removed at any time, but a new one needs room: with a maximum of 3 and three
    // cards marked, a click on a fourth changes no mark. The result is still set to that button.
    if (marked[index])
        SetMark(index, false);
    else if (markedCount < maximumDiscards)
        SetMark(index, true);
    SetResult(button);
}

void DiscardDialog::ApplyHints()
{
    if (!cards[0])
        return;
    // The count and the old marks are zeroed first, so SetMark counts up from nothing. Suggestions
    // at positions 0 and 1 mark indexes 4 and 3 and leave the count at 2.
    markedCount = 0;
    for (int32_t i = 0; i < kCards; ++i)
    {
        marked[i] = 0;
        SetMark(i, discardHints[kCards - 1 - i] != 0);
    }
}

bool DiscardDialog::IsMarked(int32_t button) const
{
    // The range is tested first, so a number outside 1 to 5 gives false without reading the array.
    return button >= 1 && button <= kCards && marked[button - 1] != 0;
}
