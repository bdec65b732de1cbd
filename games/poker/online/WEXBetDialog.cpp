/*
 * Fits the shared bet dialog out for the on-line table and turns OK and Cancel into answers for
 * the room and the server. CreateControls must run before the mode setters, which write to a label
 * it makes. The make-play dialog then picks the wording and calls Show. OK sends the chosen
 * amount, while Cancel reopens the make-play dialog for the turn the server still wants answered.
 */
#include "games/poker/online/WEXBetDialog.h"

#include "engine/kel/kelText.h"
#include "games/poker/online/PokerORVO.h"
#include "games/poker/online/WEXMakePlayDialog.h"
#include "games/poker/online/WEXRoomPoker.h"
#include "games/poker/room/BetCancelButton.h"
#include "games/poker/room/BetClearButton.h"
#include "games/poker/room/BetDollarButton.h"
#include "games/poker/room/BetOKButton.h"
#include "games/poker/room/GroupViewHelpButton.h"

#include <utility>

namespace
{
constexpr int32_t kLabelFonts[] = {35, 36, 51};
constexpr int32_t kLabelFont = 4;
constexpr int32_t kCaptionFont = 0;
constexpr int32_t kButtonsY = 136;
constexpr int32_t kRepeatDelay = 60;
constexpr int32_t kRepeatInterval = 6;

struct Spot
{
    int32_t x, y;
};
// Two rows of four in chip order: chip 5, for example, stands at 61, 80, second in the lower row.
constexpr Spot kChipSpots[BetDialog::kChips] = {{20, 34}, {61, 34}, {101, 34}, {141, 34},
                                                {20, 80}, {61, 80}, {101, 80}, {141, 80}};

struct LabelledButton
{
    int32_t x;
    const char* label;
};
constexpr LabelledButton kOKPlace = {66, "OK"};
constexpr LabelledButton kCancelPlace = {140, "Cancel"};
constexpr LabelledButton kClearPlace = {214, "Clear"};

void Label(kelButton& button, const LabelledButton& place)
{
    button.SetView(WEXBetDialog::kButtonView);
    button.SetLabelFonts(kLabelFonts[0], kLabelFonts[1], kLabelFonts[2]);
    button.SetLabel(place.label);
    button.MoveTo(place.x, kButtonsY);
}
} // namespace

WEXBetDialog::~WEXBetDialog()
{
    delete std::exchange(amountLabel, nullptr);
    delete std::exchange(bankrollLabel, nullptr);
}

void WEXBetDialog::CreateControls()
{
    // Build comes before the steps that touch the base dialog's buttons and texts, and the on-line
    // picture and places are laid over its work.
    Build();
    SetPic(kPicture, 0);
    // The on-line dialog has no help: its topic belongs to the off-line table.
    GetHelpButton()->Disable();
    GetHelpButton()->Hide();
    PlaceButtons();
    PlaceTexts();
}

void WEXBetDialog::PlaceButtons()
{
    BetOKButton& ok = *GetBetOKButton();
    Label(ok, kOKPlace);
    ok.SetLookCels(4, 5, 6, 7);
    ok.SetHotKey('O');
    ok.SetHotKey2(' ');
    Label(*GetBetCancelButton(), kCancelPlace);
    GetBetCancelButton()->SetLookCels(0, 1, 2, 3);
    Label(*GetBetClearButton(), kClearPlace);
    GetBetClearButton()->SetLookCels(0, 1, 2, 3);
    // The picture labels the chips; they share two cels and take no keys.
    for (int32_t i = 0; i < kChips; ++i)
    {
        BetDollarButton& chip = *GetChip(i);
        chip.SetView(kChipView);
        chip.SetLookCels(0, 1, 1, 0);
        chip.SetHotKey(0);
        chip.SetAltHotKey(0);
        chip.SetRepeat(kRepeatDelay, kRepeatInterval);
        chip.MoveTo(kChipSpots[i].x, kChipSpots[i].y);
    }
}

void WEXBetDialog::PlaceTexts()
{
    // The two captions belong to the base dialog and are just restyled and moved; the two labels
    // are new, owned by this class and deleted in its destructor.
    const int32_t left = kelText::kAlignLeft | kelText::kAlignMiddle;
    for (kelText* caption : {GetAmountText(), GetMoneyLeftText()})
    {
        caption->SetFont(kCaptionFont);
        caption->SetAlignment(left);
    }
    GetAmountText()->MoveTo(200, 61);
    GetMoneyLeftText()->MoveTo(200, 102);
    amountLabel = AddText(kLabelFont, 192, 44, 90, 15, left);
    bankrollLabel = AddText(kLabelFont, 192, 85, 90, 15, left);
    bankrollLabel->SetText("Bankroll:");
}

void WEXBetDialog::SetBetMode()
{
    amountLabel->SetText("Bet Amount:");
}

void WEXBetDialog::SetRaiseMode()
{
    amountLabel->SetText("Raise Amount:");
}

void WEXBetDialog::Show(int32_t bankroll, int32_t minimum, int32_t maximum, int32_t start)
{
    SetAmounts(bankroll, minimum, maximum, start);
    // Hidden again at each showing, after SetAmounts, so that whatever that call does to the
    // button does not last.
    GetHelpButton()->Hide();
}

void WEXBetDialog::OnOK()
{
    SetResult(kAnswerOK);
    Hide();
    // The amount is read after Hide, so hiding must leave it unchanged. Off-line there is no
    // adapter and the room alone gets the answer.
    if (PokerORVO* adapter = PokerORVO::Current())
        adapter->SendBet(2, GetAmount());
    if (WEXRoomPoker* room = WEXRoomPoker::Current())
        room->Answer(WEXRoomPoker::kBet, kAnswerOK);
}

// On-line the turn is asked again through the room, which clears the make-play answer first.
void WEXBetDialog::OnCancel()
{
    SetResult(kAnswerCancel);
    Hide();
    WEXRoomPoker* room = WEXRoomPoker::Current();
    PokerORVO* adapter = PokerORVO::Current();
    if (adapter && room)
        room->PrepareDialog(WEXRoomPoker::kMakePlay);
    // The turn is rebuilt from the adapter's mirror rather than remembered here, so the reopened
    // dialog shows the current request. Without an adapter nothing reopens here, and the room just
    // hears of the cancel.
    if (adapter && makePlayDialog)
        makePlayDialog->ShowTurn(adapter->Mirror().DialogWanted());
    if (room)
        room->Answer(WEXRoomPoker::kBet, kAnswerCancel);
}

void WEXBetDialog::ResultChanged(int32_t code)
{
    // A changed result reaches the room through SetAnswer; OK and Cancel also report through
    // Answer.
    if (WEXRoomPoker* room = WEXRoomPoker::Current())
        room->SetAnswer(WEXRoomPoker::kBet, code);
}
