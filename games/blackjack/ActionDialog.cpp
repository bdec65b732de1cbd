/*
 * Builds five buttons, one per action number, and opens them with just the moves of the current
 * hand enabled. A press goes from the button to the table, which closes the dialog once it accepts
 * the choice. Off-line, the hint key asks the table for its advice and lights the matching button;
 * opening or closing the dialog puts that light out again. Build must run before Open, which skips
 * button slots that are still empty.
 */
#include "games/blackjack/ActionDialog.h"

#include "casino/dialogs/DialogParts.h"
#include "casino/online/ORVO.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelGame.h"
#include "engine/kel/kelSound.h"
#include "games/blackjack/ActionButton.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjActions.h"
#include "games/blackjack/BjPlayer.h"

#include <utility>

namespace
{
struct ButtonPlace
{
    const char* label;
    int32_t x;
    int32_t y;
};
// By action: Stand, Hit, Double Down, Split, Surrender.
constexpr ButtonPlace kPlaces[ActionDialog::kButtons] = {
    {"Stand", 75, 35}, {"Hit", 8, 35}, {"Double", 75, 62}, {"Split", 8, 62}, {"Surrender", 8, 90}};
constexpr int32_t kTitleHeight = 20;
constexpr int32_t kTitleFont = 32;
constexpr int32_t kButtonPriority = 2;

bool Allows(const BjActions& allowed, int32_t action)
{
    // The entries stand in action-number order, as those of kPlaces do, so both must change
    // together. A number outside 0 to 4 counts as not allowed.
    const bool on[ActionDialog::kButtons] = {allowed.stand, allowed.hit, allowed.doubleDown,
                                             allowed.split, allowed.surrender};
    return action >= 0 && action < ActionDialog::kButtons && on[action];
}
} // namespace

ActionDialog::~ActionDialog()
{
    for (ActionButton*& button : buttons)
        delete std::exchange(button, nullptr);
}

void ActionDialog::Build()
{
    SetTitleHeight(kTitleHeight);
    SetMessage("Actions", kTitleFont);
    for (int32_t action = 0; action < kButtons; ++action)
    {
        if (buttons[action])
            continue;
        auto* button = new ActionButton(this, action);
        if (!button)
            continue;
        button->SetPixelHit(true);
        DialogParts::PlaceButton(button, this, kPlaces[action].label, kPlaces[action].x,
                                 kPlaces[action].y, kButtonPriority, 0);
        button->Hide();
        buttons[action] = button;
    }
}

void ActionDialog::Open(BjPlayer& player)
{
    Show();
    const BjActions allowed = player.AllowedActions();
    for (ActionButton* button : buttons)
        if (button)
        {
            button->HideHighlight();
            button->Show();
            // A move the hand forbids stays in view, but disabled.
            Allows(allowed, button->GetAction()) ? button->Enable() : button->Disable();
        }
    if (TheORVOCore && TheGame)
        TheGame->GetEffectsSound()->Play(kOnlineOpenSound);
}

void ActionDialog::Close()
{
    Hide();
    for (ActionButton* button : buttons)
        if (button)
        {
            button->HideHighlight();
            button->Hide();
            button->Disable();
        }
}

ActionButton* ActionDialog::GetButton(int32_t action) const
{
    // A number out of range, or one whose button is not built, gives null, which ShowHighlight
    // takes as nothing to light.
    return action >= 0 && action < kButtons ? buttons[action] : nullptr;
}

void ActionDialog::ShowHighlight(int32_t action)
{
    if (ActionButton* button = GetButton(action))
        button->ShowHighlight();
}

// The hint key belongs to the dialog while it is up: it must not also reach the Actions menu,
// whose "h" would hit.
int32_t ActionDialog::HandleEvent(kelEvent& event)
{
    const bool hintKey =
        event.type == kelEvent::kCharacter && (event.key == 'h' || event.key == 'H');
    if (!event.claimed && IsShown() && hintKey && !TheORVOCore && TheBj)
    {
        // Claimed even when no gambler has the turn. The base class below still sees the event,
        // with the claim already set.
        event.claimed = 1;
        if (BjPlayer* player = TheBj->GetCurrentGambler())
            ShowHighlight(TheBj->GetAdvice(*player));
    }
    return kelDialogBox::HandleEvent(event);
}
