/*
 * Shows a help text for the control under the mouse while the controls or setup page is selected.
 * An event's point is tested against a list of controls in order, and the first one hit decides
 * the text. The handler only watches: it returns 0 on every path and does not mark the event as
 * claimed.
 */
#include "casino/GameDialogHelpText.h"

#include "casino/CasinoControlsTab.h"
#include "casino/CasinoGameDialog.h"
#include "casino/GameDlgButton.h"
#include "casino/GammaSlider.h"
#include "engine/kel/kelCheckBox.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelSlider.h"
#include "engine/kel/kelTabGroup.h"

#include <utility>
#include <vector>

namespace
{
constexpr const char* kOk = "Click here to accept changes and dismiss this dialog box.";
constexpr const char* kCancel = "Click here to dismiss this dialog box without accepting changes.";
constexpr const char* kApply =
    "Click here to accept any changes made without dismissing this dialog box.";
constexpr const char* kAnimations =
    "Check this box to show animations. Gameplay is faster with animations off.";
constexpr const char* kSoundEffects =
    "Check this box to hear sound effects. This setting does not affect character speech.";
constexpr const char* kSpeech =
    "Check this box to enable character speech. If unchecked, the characters will be silent.";
constexpr const char* kBackgroundAudio = "Select your preference for background audio.";
constexpr const char* kBrightness =
    "Adjust this slider to increase or decrease the brightness of the casino. This will affect "
    "only Dravo Casino, not your display settings.";
constexpr const char* kAttitude = "Adjust this slider to set the attitude of the characters.";
constexpr const char* kSpeed = "Adust this slider to modify the pace of the game.";
} // namespace

int32_t GameDialogHelpText::HandleEvent(kelEvent& event)
{
    // Without a tab group the page is -1, which matches neither page below and ends the handler.
    const int32_t page = dialog->GetTabGroup() ? dialog->GetTabGroup()->GetSelectedValue() : -1;
    if (page != CasinoGameDialog::kControlsPage && page != CasinoGameDialog::kSetupPage)
        return 0;
    // Used on the setup page as well, so the controls tab must exist whenever either of the two
    // pages is selected.
    CasinoControlsTab* controls = dialog->GetControls();
    // In the order they are tried; "Play alone" has no help, and leaves the text as it is.
    const std::vector<std::pair<kelFeature*, const char*>> helped = {
        {dialog->GetButton(GameDlgButton::kOk), kOk},
        {dialog->GetButton(GameDlgButton::kCancel), kCancel},
        {dialog->GetButton(GameDlgButton::kApply), kApply},
        {controls->GetBox(CasinoControlsTab::kAnimations), kAnimations},
        {controls->GetBox(CasinoControlsTab::kSoundEffects), kSoundEffects},
        {controls->GetBox(CasinoControlsTab::kSpeech), kSpeech},
        {controls->GetBox(CasinoControlsTab::kBackgroundAudio), kBackgroundAudio},
        {controls->GetBrightness(), kBrightness},
        {controls->GetAttitude(), kAttitude},
        {controls->GetSpeed(), kSpeed},
        {controls->GetBox(CasinoControlsTab::kPlayAlone), nullptr},
    };
    // A control that is null is passed over. The search ends at the first hit even if that entry
    // has no help, so the clearing step below is not reached for it.
    for (const auto& [control, help] : helped)
        if (control && control->ContainsPoint(event.x, event.y))
        {
            if (help)
                SetText(help);
            return 0;
        }
    // Reached when the point is on none of the listed controls. Only a mouse move clears the text;
    // a click on an empty spot leaves it standing.
    if (event.type == kelEvent::kMouseMove)
        SetText("");
    return 0;
}
