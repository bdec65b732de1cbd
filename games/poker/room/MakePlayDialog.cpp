/*
 * Asks the human seat for a betting decision and reports it as the dialog's result. Build creates
 * the buttons, texts and markers once. Show then sets them up for each decision from the pot, the
 * seat's money and the caller's arguments, and a button's click comes back through Press. Inside
 * Show the order matters: labels and the raise button's state are settled first, because the
 * suggestion mark and the lesson text are both derived from them.
 */
#include "games/poker/room/MakePlayDialog.h"

#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "engine/platform/FormatMoney.h"
#include "games/poker/room/BettingHints.h"
#include "games/poker/room/PokerLessonTexts.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

#include <algorithm>
#include <string>
#include <utility>

namespace
{
constexpr int32_t kDropBelowCentre = 20;
constexpr int32_t kBoardShift = 50;
constexpr int32_t kTitleFont = 32;
constexpr int32_t kLabelFont = 35;
constexpr int32_t kPressedFont = 36;
constexpr int32_t kDisabledFont = 51;
constexpr int32_t kAmountFont = 47;
constexpr int32_t kAmountX = 85;
constexpr int32_t kAmountWidth = 84;
constexpr int32_t kAmountHeight = 19;
constexpr int32_t kTextPriority = 3;
constexpr int32_t kArrowPriority = 100;
constexpr uint8_t kArrowAlpha = 100;
constexpr int32_t kMarkerOffset = -2;
constexpr int32_t kArrowOffset = 1;

// One button's first label, its row and its hot keys; key2 is 0 where there is no second key.
struct ButtonRow
{
    const char* label;
    int32_t y;
    uint8_t key;
    uint8_t key2;
};
constexpr int32_t kButtonX = 16;
// The order must follow the answers, since row i gets the value kCallCheck + i: Call 1, Raise 2,
// Fold 3. Raise also takes O because the same button can read Open, while C serves both Call and
// Check.
constexpr ButtonRow kRows[] = {
    {"Call", 40, 'C', 0},
    {"Raise", 72, 'R', 'O'},
    {"Fold", 104, 'F', 0},
};
// The call and raise amounts sit two pixels below the tops of their buttons, at 40 and 72.
constexpr int32_t kAmountY[] = {42, 74};

std::string Dollars(int32_t amount)
{
    // The characters are copied into the returned string before this local buffer goes away.
    char text[kMoneyTextSize];
    return FormatMoney(amount, text);
}
} // namespace

MakePlayDialog::~MakePlayDialog()
{
    for (Button*& button : buttons)
        delete std::exchange(button, nullptr);
    delete std::exchange(callText, nullptr);
    delete std::exchange(raiseText, nullptr);
    delete std::exchange(marker, nullptr);
    delete std::exchange(hintArrow, nullptr);
}

void MakePlayDialog::Build()
{
    SetPic(kPicture, 0);
    // Board games move the dialog 50 sideways; without a game it is built as for the other
    // families.
    const bool board = ThePokerGame && ThePokerGame->GetFamily() == PokerGame::kFamilyBoard;
    Center(board ? kBoardShift : 0, kDropBelowCentre);
    AddButtons(kNoButtons);
    for (int32_t i = 0; i < static_cast<int32_t>(buttons.size()); ++i)
    {
        auto* button = new Button(this, static_cast<int16_t>(kCallCheck + i));
        button->SetPlane(this);
        button->SetView(kButtonView);
        button->SetLookCels(0, 1, 2, 3);
        button->SetLabelFonts(kLabelFont, kPressedFont, kDisabledFont);
        button->SetLabel(kRows[i].label);
        button->SetHotKey(kRows[i].key);
        if (kRows[i].key2)
            button->SetHotKey2(kRows[i].key2);
        button->Enable();
        AddButton(button, true);
        button->MoveTo(kButtonX, kRows[i].y);
        buttons[i] = button;
    }
    callText = AddText(kAmountFont, kAmountX, kAmountY[0], kAmountWidth, kAmountHeight,
                       kelText::kAlignLeft | kelText::kAlignMiddle);
    raiseText = AddText(kAmountFont, kAmountX, kAmountY[1], kAmountWidth, kAmountHeight,
                        kelText::kAlignLeft | kelText::kAlignMiddle);
    for (kelText* text : {callText, raiseText})
    {
        // Placeholder only: ShowAmounts replaces both sums each time the dialog is set up.
        text->SetText("$0");
        text->SetPriority(kTextPriority);
    }
    marker = new kelView;
    marker->SetView(kMarkerView);
    AddFeature(marker, false);
    hintArrow = new kelView;
    hintArrow->SetView(kArrowView);
    AddFeature(hintArrow, false);
}

// Turns an answer from 1 to 3 into its button; anything else gives null, which callers use to mean
// that no button is concerned.
MakePlayDialog::Button* MakePlayDialog::GetButton(int32_t answer) const
{
    return answer >= kCallCheck && answer <= kFold ? buttons[answer - kCallCheck] : nullptr;
}

void MakePlayDialog::Show(int32_t raiseAmount, int32_t keepRaiseLabel, int32_t openingBarred,
                          int32_t suggestedAction)
{
    PokerPlayer* seat =
        ThePokerGame ? ThePokerGame->GetSeat(ThePokerGame->GetCurrentSeat()) : nullptr;
    // Without a seated player or before Build, the dialog is not shown and its old result stays.
    if (!seat || !buttons[0])
        return;
    PokerPot& pot = ThePokerGame->GetPot();
    const int64_t owedDollars = pot.AmountToCall() * ThePokerGame->GetBetUnit();
    // A seat can't owe more than it holds: with 50 to call and 30 left, the dialog offers a call
    // of 30.
    const int32_t owed = static_cast<int32_t>(std::min<int64_t>(owedDollars, seat->GetMoney()));
    kelText* shown = ThePokerGame->GetVariantTitle();
    // The title on the table wins; a missing or empty one falls back to the variant's own name.
    const char* title = shown && *shown->GetText()
                            ? shown->GetText()
                            : PokerGame::VariantName(ThePokerGame->GetVariant());
    SetMessage((std::string("Betting (") + title + ")").c_str(), kTitleFont);
    PokerLessonTexts::LoadLesson(PokerLessonTexts::kBettingLesson);
    ThePokerGame->SetPlayMenuItems(1, owed == 0);

    // Clears the answer of the previous decision, so that it can't be taken for this one.
    SetResult(kNoResult);
    GetButton(kFold)->Enable();
    // An arrow from an earlier hint would otherwise still point at that decision's button.
    hintArrow->Hide();
    ShowAmounts(owed, raiseAmount, pot.MayRaise(), keepRaiseLabel != 0);
    Button* raise = GetButton(kRaiseOpen);
    if (RaiseEnabled(owed, raiseAmount, openingBarred != 0))
        raise->Enable();
    else
        raise->Disable();
    // Has to follow the enabling above, because a suggested raise is moved when its button is
    // disabled.
    MarkSuggestion(static_cast<int16_t>(suggestedAction));
    kelPlane::Show();
    WriteLesson();
}

// Labels and sums depend on whether anything is owed. Owing 20 gives Call with its sum and Raise;
// owing nothing gives Check with no sum and Open, unless the caller keeps the Raise label.
void MakePlayDialog::ShowAmounts(int32_t owed, int32_t raiseAmount, bool mayRaise,
                                 bool keepRaiseLabel)
{
    GetButton(kCallCheck)->SetLabel(owed > 0 ? "Call" : "Check");
    GetButton(kRaiseOpen)->SetLabel(owed > 0 || keepRaiseLabel ? "Raise" : "Open");
    callText->SetText(owed > 0 ? Dollars(owed).c_str() : "");
    // The negative amounts that stand in for a sum leave the text empty, as does a raise the pot
    // no longer takes while money is owed.
    const bool showRaise = raiseAmount > 0 && (mayRaise || owed == 0);
    raiseText->SetText(showRaise ? Dollars(raiseAmount).c_str() : "");
}

// Decides whether the raise button can be pressed. The money test comes first and can close it
// even where checking is allowed; after that a checkable pot looks only at the opening bar, and
// any other pot at the amount and its own raise rule.
bool MakePlayDialog::RaiseEnabled(int32_t owed, int32_t raiseAmount, bool openingBarred) const
{
    const PokerPot& pot = ThePokerGame->GetPot();
    // Widened before multiplying, so the product is formed in 64 bits.
    const int64_t minimumRaise =
        static_cast<int64_t>(ThePokerGame->GetMinBet()) * ThePokerGame->GetBetUnit();
    const int64_t money = ThePokerGame->GetSeat(ThePokerGame->GetCurrentSeat())->GetMoney();
    // Only kNoRaiseShown brings this test. With a minimum bet of 2 and a unit of 5 a raise needs
    // 10, so a seat with 100 that owes 95 has 5 over and can't raise.
    if (raiseAmount == kNoRaiseShown && money - owed < minimumRaise)
        return false;
    if (pot.MayCheck())
        return !openingBarred;
    return raiseAmount != 0 && pot.MayRaise();
}

void MakePlayDialog::MarkSuggestion(int32_t suggested)
{
    // A disabled button can't be recommended, so the suggestion falls back to Call or Check. The
    // changed value is also the one ShowHintArrow uses.
    if (suggested == kRaiseOpen && !GetButton(kRaiseOpen)->IsEnabled())
        suggested = kCallCheck;
    suggestion = static_cast<int16_t>(suggested);
    const Button* button = GetButton(suggested);
    // A suggestion outside 1 to 3 names no button, so the marker goes away.
    if (!button)
    {
        marker->Hide();
        return;
    }
    marker->MoveTo(button->GetRect().left + kMarkerOffset, button->GetRect().top + kMarkerOffset);
    marker->Show();
}

void MakePlayDialog::WriteLesson()
{
    // The labels are read back from the buttons, so the lesson describes the words on show. The
    // comparisons below rely on the exact spellings that ShowAmounts sets.
    const std::string check = GetButton(kCallCheck)->GetLabelText();
    const std::string open = GetButton(kRaiseOpen)->GetLabelText();
    PokerLessonTexts::SetCharacterTopic();
    PokerLessonTexts::SetTopic(PokerLessonTexts::kButtonsTopic,
                               BettingHints::ButtonsText(check == "Check", open == "Open",
                                                         GetButton(kRaiseOpen)->IsEnabled()));
    // Only draw and stud hands get a strategy text here; for other families this call leaves that
    // topic alone.
    const int32_t family = ThePokerGame->GetFamily();
    if (family == PokerGame::kFamilyDraw)
        PokerLessonTexts::SetTopic(PokerLessonTexts::kStrategyTopic,
                                   BettingHints::DrawStrategy(*ThePokerGame, afterTheDraw != 0));
    else if (family == PokerGame::kFamilyStud)
        PokerLessonTexts::SetTopic(PokerLessonTexts::kStrategyTopic,
                                   BettingHints::StudStrategy(*ThePokerGame));
}

// Ends the decision: the betting lesson is unloaded and the play menu items are switched back
// before the answer is stored. An answer without a button is stored just the same.
void MakePlayDialog::Press(int32_t answer)
{
    PokerLessonTexts::LoadLesson(PokerLessonTexts::kNoLesson);
    if (ThePokerGame)
        ThePokerGame->SetPlayMenuItems(0, 0);
    if (Button* button = GetButton(answer))
        button->SetLook(kelButton::kLookNormal);
    Hide();
    // Stored last, when the dialog is already hidden and the menu reset.
    SetResult(answer);
}

void MakePlayDialog::ShowHintArrow()
{
    const Button* button = GetButton(suggestion);
    // Before the first Show the suggestion is 0, which has no button, so a hint does nothing.
    if (!button || !hintArrow)
        return;
    hintArrow->MoveTo(button->GetRect().left + kArrowOffset, button->GetRect().top + kArrowOffset);
    hintArrow->SetPriority(kArrowPriority);
    hintArrow->SetAlpha(kArrowAlpha);
    hintArrow->Show();
}
