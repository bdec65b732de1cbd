/*
 * Builds a bet or raise amount out of chips and shows it beside the money left. Build makes the
 * buttons and texts, a mode picks the background, and SetAmounts loads the limits and opens the
 * question. The chip buttons then move dollars between the amount and the money left through the
 * small add and take methods, and call ShowAmounts to redraw both texts and leave a result.
 */
#include "games/poker/room/BetDialog.h"

#include "engine/kel/kelText.h"
#include "games/poker/room/BetCancelButton.h"
#include "games/poker/room/BetClearButton.h"
#include "games/poker/room/BetDollarButton.h"
#include "games/poker/room/BetOKButton.h"
#include "games/poker/room/GroupViewHelpButton.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace
{
constexpr int32_t kHelpView = 3403;
constexpr int32_t kHelpX = 212;
constexpr int32_t kHelpY = 92;
constexpr int32_t kHelpTopic = 117;
constexpr int32_t kRepeatDelay = 60;
constexpr int32_t kRepeatInterval = 6;

constexpr int32_t kTextFont = 11;
constexpr int32_t kTextX = 167;
constexpr int32_t kAmountY = 38;
constexpr int32_t kMoneyLeftY = 70;
constexpr int32_t kTextWidth = 90;
constexpr int32_t kTextHeight = 18;

struct ButtonPlace
{
    int32_t view, x, y;
    uint8_t hotKey, altHotKey;
};
constexpr ButtonPlace kOKPlace = {3401, 165, 116, 13, 0};
constexpr ButtonPlace kCancelPlace = {3402, 165, 146, 27, 0};
constexpr ButtonPlace kClearPlace = {3404, 165, 92, '0', 0};
// Row i places the chip worth kChipValues[i], so both lists must keep the same order: row 2, on
// key 3, is the 25 dollar chip.
constexpr ButtonPlace kChipPlaces[BetDialog::kChips] = {
    {3410, 2, 40, '1', '!'},   {3420, 42, 40, '2', '@'},  {3430, 82, 40, '3', '#'},
    {3440, 122, 40, '4', '$'}, {3450, 2, 94, '5', '%'},   {3460, 42, 94, '6', '^'},
    {3480, 82, 94, '7', '&'},  {3490, 122, 94, '8', '*'},
};

// "$1,234,567", "$1,234" or "$12": a first group above 999 keeps all its digits.
std::string Grouped(int32_t dollars)
{
    char text[32];
    // The later groups are padded to three digits, so 1005 reads $1,005 and not $1,5. For 1234567
    // the middle group is 1234 % 1000, or 234.
    if (dollars > 999'999)
        std::snprintf(text, sizeof text, "$%d,%.3d,%.3d", dollars / 1'000'000,
                      dollars / 1000 % 1000, dollars % 1000);
    else if (dollars > 999)
        std::snprintf(text, sizeof text, "$%d,%.3d", dollars / 1000, dollars % 1000);
    else
        std::snprintf(text, sizeof text, "$%d", dollars);
    return text;
}

void Place(ViewGroup& dialog, kelButton* button, const ButtonPlace& place)
{
    // A key of 0 in the table means that the button has no such key.
    if (place.hotKey)
        button->SetHotKey(place.hotKey);
    if (place.altHotKey)
        button->SetAltHotKey(place.altHotKey);
    dialog.AddPictureButton(button, place.view, place.x, place.y);
}
} // namespace

BetDialog::~BetDialog()
{
    delete std::exchange(amountText, nullptr);
    delete std::exchange(moneyLeftText, nullptr);
    delete std::exchange(okButton, nullptr);
    delete std::exchange(cancelButton, nullptr);
    delete std::exchange(clearButton, nullptr);
    for (BetDollarButton*& chip : chips)
        delete std::exchange(chip, nullptr);
}

void BetDialog::Build()
{
    SetPic(kBetPicture, 0);
    AddButtons(kHelp);
    GroupViewHelpButton* help = GetHelpButton();
    help->SetView(kHelpView);
    help->MoveTo(kHelpX, kHelpY);
    help->SetHelpTopic(kHelpTopic);

    okButton = new BetOKButton(this);
    Place(*this, okButton, kOKPlace);
    // The place table has no column for a second hot key, so the space bar is added here.
    okButton->SetHotKey2(' ');
    cancelButton = new BetCancelButton(this);
    Place(*this, cancelButton, kCancelPlace);
    clearButton = new BetClearButton(this);
    Place(*this, clearButton, kClearPlace);
    for (int32_t i = 0; i < kChips; ++i)
    {
        chips[i] = new BetDollarButton(this, kChipValues[i]);
        Place(*this, chips[i], kChipPlaces[i]);
        chips[i]->SetRepeat(kRepeatDelay, kRepeatInterval);
    }

    const int32_t centred = kelText::kAlignCentre | kelText::kAlignMiddle;
    amountText = AddText(kTextFont, kTextX, kAmountY, kTextWidth, kTextHeight, centred);
    moneyLeftText = AddText(kTextFont, kTextX, kMoneyLeftY, kTextWidth, kTextHeight, centred);
    amountText->SetText("$0");
    moneyLeftText->SetText("$0");
}

void BetDialog::ResetLook()
{
    SetPic(mode == 0 ? kBetPicture : kRaisePicture, 0);
    // Build makes the buttons together, so this one pointer stands for them all; before Build only
    // the background changes.
    if (!okButton)
        return;
    okButton->SetView(kOKPlace.view);
    cancelButton->SetView(kCancelPlace.view);
    clearButton->SetView(kClearPlace.view);
    for (int32_t i = 0; i < kChips; ++i)
        chips[i]->SetView(kChipPlaces[i].view);
}

void BetDialog::SetBetMode()
{
    mode = 0;
    SetPic(kBetPicture, 0);
}

void BetDialog::SetRaiseMode()
{
    mode = 1;
    SetPic(kRaisePicture, 0);
}

void BetDialog::SetAmounts(int32_t money, int32_t newMinimum, int32_t newMaximum, int32_t preset)
{
    // Money 40 and a preset of 100 give an amount of 40 and 0 left. The two sums add up to the
    // money from here on, and a button that changes one must change the other by the same dollars.
    amount = std::min(preset, money);
    moneyLeft = money - amount;
    minimum = newMinimum;
    maximum = newMaximum;
    // An OK or Cancel from the previous question is wiped before the dialog is shown again.
    SetResult(kNoResult);
    ShowAmount();
    ShowMoneyLeft();
    Show();
}

void BetDialog::ShowAmount()
{
    if (!amountText)
        return;
    std::string text;
    // An amount of 0 or less shows as an empty text, not as $0.
    if (amount > 0)
    {
        text = Grouped(amount);
        // The maximum is tested first, so when both limits are equal the text says Max. A maximum
        // of 0, meaning no limit, can't match because the amount is above 0 here.
        if (amount == maximum)
            text += " (Max)";
        else if (amount == minimum)
            text += " (Min)";
    }
    amountText->SetText(text.c_str());
}

void BetDialog::ShowMoneyLeft()
{
    // Only the text is held at 0; the field keeps its real value.
    if (moneyLeftText)
        moneyLeftText->SetText(Grouped(std::max(moneyLeft, 0)).c_str());
}

void BetDialog::ShowAmounts(int32_t result)
{
    ShowAmount();
    ShowMoneyLeft();
    SetResult(result);
}
