/*
 * Asks the player for a call, raise or fold and carries the answer on. CreateControls must run
 * before any Show. ShowTurn turns the server's request into a turn, and Show lays the dialog out
 * from it and keeps the bet limits. A click comes back through Answer: a call or fold is sent at
 * once, but a raise first opens the bet dialog, which sends the amount itself or, if cancelled,
 * comes back here through ShowTurn.
 */
#include "games/poker/online/WEXMakePlayDialog.h"

#include "engine/kel/kelGame.h"
#include "engine/kel/kelSound.h"
#include "engine/kel/kelText.h"
#include "engine/platform/FormatMoney.h"
#include "games/poker/online/PokerORVO.h"
#include "games/poker/online/WEXBetDialog.h"
#include "games/poker/online/WEXMakePlayButton.h"
#include "games/poker/online/WEXPokerGame.h"
#include "games/poker/online/WEXRoomPoker.h"

#include <utility>

namespace
{
constexpr int32_t kPromptSound = 4041;
constexpr int32_t kCaptionFont = 47;
constexpr int32_t kLabelFont = 4;
constexpr uint8_t kSpace = ' ';

struct Place
{
    int32_t x;
    const char* label;
    uint8_t key, key2;
    bool isDefault;
};
constexpr Place kCallPlace = {22, "Call", 'C', kSpace, true};
constexpr Place kRaisePlace = {94, "Raise...", 'R', 'O', false};
constexpr Place kFoldPlace = {166, "Fold", 'F', 0, false};

// The label is made on the dialog's plane, so it moves with the dialog.
void Lay(ViewGroup& dialog, kelButton* button, const Place& place)
{
    button->SetPlane(&dialog);
    button->SetView(WEXMakePlayDialog::kButtonView);
    if (place.isDefault)
        button->SetLookCels(4, 5, 6, 7);
    button->SetLabelFonts(35, 36, 51);
    button->SetLabel(place.label);
    button->SetHotKey(place.key);
    // A second key of 0 means none, as for Fold, and is not set.
    if (place.key2)
        button->SetHotKey2(place.key2);
    dialog.AddButton(button, false);
    button->MoveTo(place.x, 101);
}

void SetMoney(kelText& text, int32_t dollars)
{
    char buffer[32];
    text.SetText(FormatMoney(dollars, buffer));
}

void ShowIf(kelFeature& feature, bool shown)
{
    if (shown)
        feature.Show();
    else
        feature.Hide();
}
} // namespace

WEXMakePlayDialog::~WEXMakePlayDialog()
{
    delete std::exchange(callButton, nullptr);
    delete std::exchange(raiseButton, nullptr);
    delete std::exchange(foldButton, nullptr);
    delete std::exchange(bankrollCaption, nullptr);
    delete std::exchange(amountCaption, nullptr);
    delete std::exchange(bankrollLabel, nullptr);
    delete std::exchange(amountLabel, nullptr);
}

void WEXMakePlayDialog::CreateControls()
{
    SetPic(MakePlayLayout::kCallPicture, 0);
    AddButtons(kNoButtons);
    callButton = new WEXMakePlayButton(this, kAnswerCall);
    Lay(*this, callButton, kCallPlace);
    raiseButton = new WEXMakePlayButton(this, kAnswerRaise);
    Lay(*this, raiseButton, kRaisePlace);
    foldButton = new WEXMakePlayButton(this, kAnswerFold);
    Lay(*this, foldButton, kFoldPlace);
    const int32_t middle = kelText::kAlignLeft | kelText::kAlignMiddle;
    const int32_t top = kelText::kAlignLeft | kelText::kAlignTop;
    bankrollCaption = AddText(kCaptionFont, 150, 44, 80, 15, middle);
    amountCaption = AddText(kCaptionFont, 150, 70, 80, 15, middle);
    bankrollLabel = AddText(kLabelFont, 98, 45, 55, 15, top);
    bankrollLabel->SetText("Bankroll:");
    amountLabel = AddText(kLabelFont, 64, 71, 90, 15, top);
    amountLabel->SetText("Amount to Call:");
}

void WEXMakePlayDialog::Show(const MakePlayLayout::Turn& turn, int32_t minimum, int32_t maximum)
{
    const MakePlayLayout layout = MakePlayLayout::For(turn);
    // Kept for AskAmount, which runs later, after the player has chosen to raise.
    betMinimum = minimum;
    betMaximum = maximum;
    // The play menu is switched on with the dialog and off again in Answer; its second flag says
    // that there is nothing to call.
    WEXPokerGame::SetPlayMenu(true, layout.toCall == 0);
    SetResult(0);
    SetPic(layout.picture, 0);
    const std::pair<WEXMakePlayButton*, const Place*> buttons[] = {
        {callButton, &kCallPlace}, {raiseButton, &kRaisePlace}, {foldButton, &kFoldPlace}};
    for (const auto& [button, place] : buttons)
    {
        // Just the height comes from the layout, so it is set anew each time; the x stays that of
        // the button's fixed place.
        button->MoveTo(place->x, layout.buttonsY);
        button->Show();
    }
    // The labels follow the turn and replace those given at creation, but the hot keys set then
    // remain.
    callButton->SetLabel(layout.callLabel);
    raiseButton->SetLabel(layout.raiseLabel);
    // A raise that is not allowed leaves its button visible but disabled. Both branches are needed
    // because the dialog is reused and the last turn may have set it otherwise.
    if (layout.raiseEnabled)
        raiseButton->Enable();
    else
        raiseButton->Disable();
    foldButton->Enable();
    SetMoney(*amountCaption, layout.toCall);
    SetMoney(*bankrollCaption, turn.bankroll);
    kelPlane::Show();
    bankrollCaption->Show();
    bankrollLabel->Show();
    // The layout decides whether the amount to call is shown; caption and label appear or vanish
    // together.
    ShowIf(*amountCaption, layout.amountShown);
    ShowIf(*amountLabel, layout.amountShown);
    if (PokerORVO::Current() && TheGame)
        TheGame->GetEffectsSound()->Play(kPromptSound);
}

void WEXMakePlayDialog::ShowTurn(const PokerDialogRequest& request)
{
    // Copies the request field by field, so the same layout code serves any caller of Show.
    MakePlayLayout::Turn turn;
    turn.bankroll = request.bankroll;
    turn.toCall = request.toCall;
    turn.raiseAllowed = request.raiseAllowed;
    turn.mayCheck = request.mayCheck;
    turn.raiseFloorCheck = request.raiseAllowed ? -1 : 0;
    // On-line the server's smallest bet is the floor a raise must clear.
    turn.minimumBet = request.betMinimum;
    Show(turn, request.betMinimum, request.betMaximum);
}

void WEXMakePlayDialog::Answer(int32_t answer)
{
    // The menu, buttons and dialog are put away before anyone is told, as a raise goes on to open
    // the next dialog from here.
    WEXPokerGame::SetPlayMenu(false, false);
    for (WEXMakePlayButton* button : {callButton, raiseButton, foldButton})
        button->Hide();
    bankrollCaption->Hide();
    Hide();
    SetResult(answer);
    PokerORVO* adapter = PokerORVO::Current();
    if (WEXRoomPoker* room = WEXRoomPoker::Current())
        room->Answer(WEXRoomPoker::kMakePlay, answer);
    // Without an adapter the room alone gets the answer, and no amount is asked for here.
    if (!adapter)
        return;
    // Nothing is sent for a raise yet, because the amount is still unknown.
    if (answer == kAnswerRaise)
        AskAmount();
    else
        adapter->SendBet(answer, 0);
}

void WEXMakePlayDialog::ResultChanged(int32_t code)
{
    if (WEXRoomPoker* room = WEXRoomPoker::Current())
        room->SetAnswer(WEXRoomPoker::kMakePlay, code);
}

// The amount of a raise comes out of what is left once the call is paid.
void WEXMakePlayDialog::AskAmount()
{
    // The room is prepared for the bet question before the bet dialog shows.
    if (WEXRoomPoker* room = WEXRoomPoker::Current())
        room->PrepareDialog(WEXRoomPoker::kBet);
    if (!betDialog)
        return;
    // Needs a current adapter; Answer returns before this call when it finds none.
    const PokerDialogRequest request = PokerORVO::Current()->Mirror().DialogWanted();
    if (request.toCall > 0)
        betDialog->SetRaiseMode();
    else
        betDialog->SetBetMode();
    // With a bankroll of 200 and 30 to call, 170 is left to raise with. With nothing to call, the
    // whole 200 can be bet and the wording is that of a bet.
    const int32_t bankroll =
        request.toCall > 0 ? request.bankroll - request.toCall : request.bankroll;
    betDialog->Show(bankroll, betMinimum, betMaximum, 0);
}
