/*
 * Drives the betting dialog through its chips, buttons and keys and checks the amount, the money
 * left, the texts and the answer. A fixture writes the pictures, enters the room and builds the
 * dialog; each test then calls SetAmounts with money, minimum, maximum and preset before it acts.
 * Act(false) is the left button and adds a chip, while Act(true) is the right button and takes one
 * off. One result field carries both the last chip or clear and the final OK or Cancel, so the
 * order of actions and checks matters.
 */
#include "games/poker/room/BetDialog.h"

#include "engine/kel/kelText.h"
#include "games/poker/room/BetCancelButton.h"
#include "games/poker/room/BetClearButton.h"
#include "games/poker/room/BetDollarButton.h"
#include "games/poker/room/BetOKButton.h"
#include "games/poker/room/GroupViewHelpButton.h"
#include "tests/games/poker/room/PokerDialogFixture.h"

#include <string>

namespace
{
using namespace poker_dialogs;

class BetDialogTest : public PokerDialogTest
{
protected:
    // Call this first in a test: Chip, Amount and MoneyLeft use the dialog pointer without a null
    // check.
    BetDialog& Dialog()
    {
        for (int32_t view : {BetDialog::kBetPicture, BetDialog::kRaisePicture})
            WritePicture(view, 280, 176);
        for (int32_t view : {3401, 3402, 3403, 3404})
            WritePicture(view, 44, 22, 2);
        for (int32_t view : {3410, 3420, 3430, 3440, 3450, 3460, 3480, 3490})
            WritePicture(view, 38, 50, 2);
        Enter();
        dialog = new BetDialog(false);
        dialog->Build();
        dialog->ResetLook();
        dialog->PlaceAt(340, 150);
        return *dialog;
    }

    // The chip of that face value.
    BetDollarButton& Chip(int32_t value)
    {
        // Looked up by face value, so a test need not know the order of the chips. An unknown
        // value fails the test without stopping it, and the first chip is returned because a
        // reference must refer to something.
        for (int32_t i = 0; i < BetDialog::kChips; ++i)
            if (BetDialog::kChipValues[i] == value)
                return *dialog->GetChip(i);
        ADD_FAILURE() << "no chip of " << value;
        return *dialog->GetChip(0);
    }

    std::string Amount() const { return dialog->GetAmountText()->GetText(); }
    std::string MoneyLeft() const { return dialog->GetMoneyLeftText()->GetText(); }

    BetDialog* dialog = nullptr;
};

TEST_F(BetDialogTest, ChipsStopAtTheMinimumTheMaximumAndTheMoney)
{
    BetDialog& bet = Dialog();
    // Limits 100 to 500 with 1000 in hand. The first chip of 1 lifts the bet from 0 to the minimum
    // of 100, not to 1, and leaves 900.
    bet.SetAmounts(1000, 100, 500, 0);
    EXPECT_TRUE(bet.IsShown());
    EXPECT_EQ(Amount(), "");
    Chip(1).Act(false);
    EXPECT_EQ(Amount(), "$100 (Min)");
    EXPECT_EQ(MoneyLeft(), "$900");
    EXPECT_EQ(bet.GetResult(), 1);
    // 100 plus four chips of 100 lands exactly on the maximum of 500, so the next chip of 25 adds
    // nothing.
    for (int32_t click = 0; click < 4; ++click)
        Chip(100).Act(false);
    EXPECT_EQ(Amount(), "$500 (Max)");
    Chip(25).Act(false);
    EXPECT_EQ(bet.GetAmount(), 500);
    EXPECT_EQ(bet.GetResult(), 25) << "the face value, though nothing was added";

    // Taking a chip that would leave less than the minimum clears the amount, and OK then
    // answers nothing.
    bet.SetAmounts(1000, 100, 500, 0);
    Chip(1).Act(false);
    // 100 less 5 would be 95, below the minimum, so the bet falls to 0 and all the money returns.
    // The result is the positive face value 5 even though the chip was taken off.
    Chip(5).Act(true);
    EXPECT_EQ(bet.GetAmount(), 0);
    EXPECT_EQ(Amount(), "");
    EXPECT_EQ(MoneyLeft(), "$1,000");
    bet.GetBetOKButton()->Act(false);
    EXPECT_EQ(bet.GetResult(), 5);
    EXPECT_TRUE(bet.IsShown());

    // No limits and little money: the money stops the chips.
    bet.SetAmounts(30, 0, 0, 0);
    // 25 and 25 would make 50, but only 30 is there. Taking 25 off then leaves 5, which stands
    // because the minimum is 0.
    Chip(25).Act(false);
    Chip(25).Act(false);
    EXPECT_EQ(bet.GetAmount(), 30);
    EXPECT_EQ(MoneyLeft(), "$0");
    Chip(25).Act(true);
    EXPECT_EQ(bet.GetAmount(), 5);
    EXPECT_EQ(MoneyLeft(), "$25");
}

TEST_F(BetDialogTest, PresetsAndTheAmountTexts)
{
    BetDialog& bet = Dialog();
    struct Case
    {
        int32_t money, minimum, maximum, preset;
        const char* amount;
        const char* left;
    };
    // A maximum of 0 means no limit, so the first row's bet of 50 has no "(Max)" although it is
    // all the money. When both limits match, "(Max)" wins over "(Min)". The billions digit has no
    // comma after it: 1999000005 reads "$1999,000,005".
    const Case cases[] = {
        {50, 10, 0, 80, "$50", "$0"},               // the preset is cut to the money
        {500, 100, 100, 100, "$100 (Max)", "$400"}, // the minimum is the maximum
        {5000, 100, 0, 1234, "$1,234", "$3,766"},
        {2'000'000'000, 0, 0, 1'999'000'005, "$1999,000,005", "$999,995"},
        {2'147'483'647, 0, 0, 1'000'000, "$1,000,000", "$2146,483,647"},
    };
    for (const Case& c : cases)
    {
        bet.SetAmounts(c.money, c.minimum, c.maximum, c.preset);
        EXPECT_EQ(Amount(), c.amount) << c.preset;
        EXPECT_EQ(MoneyLeft(), c.left) << c.preset;
        // SetAmounts also drops the previous answer, so a preset alone counts as none.
        EXPECT_EQ(bet.GetResult(), ViewGroup::kNoResult);
    }
    // A chip at the top of the money adds what is left and no more.
    bet.SetAmounts(2'147'483'647, 0, 0, 2'147'483'640);
    Chip(25000).Act(false);
    EXPECT_EQ(bet.GetAmount(), 2'147'483'647);
    EXPECT_EQ(MoneyLeft(), "$0");
}

TEST_F(BetDialogTest, OKCancelAndClearAnswer)
{
    BetDialog& bet = Dialog();
    bet.SetAmounts(1000, 20, 0, 300);
    // The right button on OK, Cancel or Clear changes no amount.
    for (kelButton* button : {static_cast<kelButton*>(bet.GetBetOKButton()),
                              static_cast<kelButton*>(bet.GetBetCancelButton()),
                              static_cast<kelButton*>(bet.GetBetClearButton())})
        button->Act(true);
    EXPECT_EQ(bet.GetAmount(), 300);
    EXPECT_TRUE(bet.IsShown());

    bet.GetBetClearButton()->Act(false);
    // Clear answers with the amount it removed, negated, which tells it apart from a chip's
    // positive face value. The dialog stays open.
    EXPECT_EQ(bet.GetResult(), -300);
    EXPECT_EQ(bet.GetAmount(), 0);
    EXPECT_EQ(bet.GetMoneyLeft(), 1000);
    EXPECT_EQ(bet.GetBetClearButton()->GetValue(), 0);

    // A chip of 5 on an empty bet is raised to the minimum of 20, giving OK a bet to confirm.
    Chip(5).Act(false);
    EXPECT_EQ(bet.GetAmount(), 20);
    bet.GetBetOKButton()->Act(false);
    EXPECT_EQ(bet.GetResult(), ViewGroup::kResultOK);
    EXPECT_TRUE(bet.IsHidden());
    EXPECT_EQ(bet.GetAmount(), 20) << "read by the flow after the answer";

    // SetAmounts also shows the dialog again after OK has hidden it.
    bet.SetAmounts(1000, 20, 0, 0);
    bet.GetBetCancelButton()->Act(false);
    EXPECT_EQ(bet.GetResult(), ViewGroup::kResultCancel);
    EXPECT_TRUE(bet.IsHidden());
}

// The keys: digits add chips, their shifted signs take them off, 0 clears, Enter or space
// confirms and Escape cancels; a hidden dialog hears none of them.
TEST_F(BetDialogTest, TheKeysPlayTheChipsAndTheButtons)
{
    BetDialog& bet = Dialog();
    bet.SetAmounts(100'000, 0, 0, 0);
    // The rows build on each other, so their order matters: 1, then 1 + 5 = 6, then 6 + 25 = 31,
    // up to 31631 and back down to 0. The last row leaves 25, because OK does not accept an empty
    // bet.
    const struct
    {
        uint8_t key;
        int32_t amount;
    } keys[] = {{'1', 1},    {'2', 6},     {'3', 31},    {'4', 131},  {'5', 631},
                {'6', 1631}, {'7', 6631},  {'8', 31631}, {'*', 6631}, {'&', 1631},
                {'^', 631},  {'%', 131},   {'$', 31},    {'#', 6},    {'@', 1},
                {'!', 0},    {'8', 25000}, {'0', 0},     {'3', 25}};
    for (const auto& press : keys)
    {
        Type(press.key);
        EXPECT_EQ(bet.GetAmount(), press.amount) << press.key;
    }
    Type(' ');
    EXPECT_EQ(bet.GetResult(), ViewGroup::kResultOK);
    Type('8');
    EXPECT_EQ(bet.GetAmount(), 25) << "hidden";
    bet.SetAmounts(100, 0, 0, 10);
    Type(27);
    EXPECT_EQ(bet.GetResult(), ViewGroup::kResultCancel);
}

TEST_F(BetDialogTest, TheButtonsStandWhereTheyAreClickedAndTheModeSetsThePicture)
{
    BetDialog& bet = Dialog();
    struct Case
    {
        const kelButton* button;
        int32_t view, x, y;
    };
    // Positions are relative to the dialog, so its own place at 340, 150 does not enter into them.
    // The chips stand in two rows of four, and their views skip 3470.
    const Case cases[] = {
        {bet.GetBetOKButton(), 3401, 165, 116},
        {bet.GetBetCancelButton(), 3402, 165, 146},
        {bet.GetBetClearButton(), 3404, 165, 92},
        {bet.GetHelpButton(), 3403, 212, 92},
        {bet.GetChip(0), 3410, 2, 40},
        {bet.GetChip(3), 3440, 122, 40},
        {bet.GetChip(4), 3450, 2, 94},
        {bet.GetChip(7), 3490, 122, 94},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.button->GetView(), c.view);
        EXPECT_EQ(c.button->GetRect().left, c.x) << c.view;
        EXPECT_EQ(c.button->GetRect().top, c.y) << c.view;
        EXPECT_TRUE(c.button->IsVisible()) << c.view;
    }
    EXPECT_EQ(bet.GetChip(0)->GetRepeatDelay(), 60);
    EXPECT_EQ(bet.GetChip(0)->GetRepeatInterval(), 6);
    EXPECT_EQ(bet.GetBetOKButton()->GetRepeatDelay(), kelButton::kNoRepeat);
    EXPECT_EQ(bet.GetHelpButton()->GetHelpTopic(), 117);

    // A click on the 500 chip, at its place on the screen.
    bet.SetAmounts(1000, 0, 0, 0);
    // Ten pixels in from the corner of chip 4, which stands at 2, 94.
    ClickAt(&bet, 2 + 10, 94 + 10);
    EXPECT_EQ(bet.GetAmount(), 500);

    // The mode and the picture must change together.
    bet.SetRaiseMode();
    EXPECT_EQ(bet.GetMode(), 1);
    EXPECT_EQ(bet.GetPicView(), BetDialog::kRaisePicture);
    bet.SetBetMode();
    EXPECT_EQ(bet.GetPicView(), BetDialog::kBetPicture);
}
} // namespace
