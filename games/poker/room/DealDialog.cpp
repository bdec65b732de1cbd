/*
 * Builds and fills the panel shown between hands. Build creates the Deal button and the two text
 * lines, so it has to run before the panel is of use. ShowLimits then has the table apply its
 * limits, rewrites the texts through Refresh and shows the panel.
 */
#include "games/poker/room/DealDialog.h"

#include "engine/kel/kelText.h"
#include "games/poker/room/DealButton.h"
#include "games/poker/table/PokerGame.h"

#include <utility>

namespace
{
constexpr int32_t kOffsetY = 20;
constexpr int32_t kMessageFont = 32;
constexpr int32_t kTextFont = 47;
constexpr int32_t kCentred = kelText::kAlignCentre | kelText::kAlignMiddle;
constexpr int32_t kButtonView = 1003;
constexpr int32_t kButtonX = 46;
constexpr int32_t kButtonY = 65;
constexpr int32_t kGameLineX = -3;
constexpr int32_t kGameLineY = 24;
constexpr int32_t kGameLineHeight = 15;
constexpr int32_t kLimitsX = -9;
constexpr int32_t kLimitsY = 30;
constexpr int32_t kLimitsHeight = 30;
constexpr uint8_t kSpace = ' ';
} // namespace

DealDialog::~DealDialog()
{
    // Deleting null does nothing, so a dialog that was never built can be destroyed too.
    delete std::exchange(dealButton, nullptr);
    delete std::exchange(gameLine, nullptr);
    delete std::exchange(limitsText, nullptr);
}

void DealDialog::Build()
{
    SetPic(kPicture, 0);
    Center(0, kOffsetY);
    AddButtons(kNoButtons);

    dealButton = new DealButton(this);
    // The label joins the button's plane as it is made.
    dealButton->SetPlane(this);
    dealButton->SetLabelFonts(35, 36, 51);
    dealButton->SetLabel("Deal");
    dealButton->SetView(kButtonView);
    dealButton->SetLookCels(4, 5, 6, 7);
    dealButton->Hide();
    dealButton->SetHotKey('D');
    dealButton->SetHotKey2(kSpace);
    dealButton->Enable();

    AddButton(dealButton, true);
    dealButton->MoveTo(kButtonX, kButtonY);
    gameLine = AddText(kTextFont, kGameLineX, kGameLineY, GetWidth(), kGameLineHeight, kCentred);
    limitsText = AddText(kTextFont, kLimitsX, kLimitsY, GetWidth(), kLimitsHeight, kCentred);
}

void DealDialog::ShowLimits()
{
    // The limits are applied before Refresh, which reads their text back from the table.
    if (ThePokerGame)
        ThePokerGame->ApplyTableLimits();
    Refresh();
    Show();
}

void DealDialog::Refresh()
{
    // Build makes gameLine and limitsText together, so testing one covers both. Without a table or
    // before Build, the texts stay as they are.
    if (!ThePokerGame || !gameLine)
        return;
    SetMessage(ThePokerGame->GetDealMessage().c_str(), kMessageFont);
    gameLine->SetText(ThePokerGame->GetGameLine().c_str());
    limitsText->SetText(ThePokerGame->GetLimitsText().c_str());
}
