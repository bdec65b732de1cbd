/*
 * Clicks the chips and buttons of the bet dialog and checks the amount it builds up, the texts it
 * shows and the result it reports. Show starts a bet from a bankroll, a minimum, a maximum and an
 * opening amount; every click then changes the amount within those limits and leaves its own
 * result to be read.
 */
#include "games/poker/online/WEXBetDialog.h"

#include "engine/kel/kelText.h"
#include "games/poker/room/BetCancelButton.h"
#include "games/poker/room/BetClearButton.h"
#include "games/poker/room/BetDollarButton.h"
#include "games/poker/room/BetOKButton.h"
#include "tests/games/poker/PokerTableFixture.h"

#include <memory>
#include <string>

namespace
{
// The chips by value: $1, $5, $25, $100, $500, $1000, $5000, $25000.
enum Chip
{
    One,
    Five,
    TwentyFive,
    Hundred,
    FiveHundred,
};

class WEXBetDialogTest : public poker_table::PokerTableTest
{
protected:
    void SetUp() override
    {
        PokerTableTest::SetUp();
        dialog = std::make_unique<WEXBetDialog>();
        dialog->CreateControls();
    }

    // The dialog goes before the fixture takes its table down, the reverse of the order in SetUp.
    void TearDown() override
    {
        dialog.reset();
        PokerTableTest::TearDown();
    }

    void Click(Chip chip) { dialog->GetChip(chip)->DoAction(0); }
    std::string AmountText() const { return dialog->GetAmountText()->GetText(); }
    std::string BankrollText() const { return dialog->GetMoneyLeftText()->GetText(); }

    std::unique_ptr<WEXBetDialog> dialog;
};

TEST_F(WEXBetDialogTest, ChipsStopAtTheMinimumTheMaximumAndTheBankroll)
{
    dialog->SetRaiseMode();
    EXPECT_STREQ(dialog->GetAmountLabel()->GetText(), "Raise Amount:");
    // The $5 chip is lifted to the minimum of 100. Two $500 chips then make 600 and 1100, and the
    // second is cut to the maximum of 1000.
    dialog->Show(5000, 100, 1000, 0);
    EXPECT_EQ(AmountText(), "");
    Click(Five);
    EXPECT_EQ(AmountText(), "$100 (Min)");
    Click(FiveHundred);
    EXPECT_EQ(AmountText(), "$600");
    Click(FiveHundred);
    EXPECT_EQ(AmountText(), "$1,000 (Max)");
    Click(TwentyFive);
    EXPECT_EQ(dialog->GetAmount(), 1000);
    // The result is the value of the chip clicked, even though the amount was already full and did
    // not move.
    EXPECT_EQ(dialog->GetResult(), 25);

    dialog->SetBetMode();
    EXPECT_STREQ(dialog->GetAmountLabel()->GetText(), "Bet Amount:");
    // A maximum of 0 sets no limit, so the bankroll is what stops three $100 chips at 250.
    dialog->Show(250, 0, 0, 0);
    for (int32_t click = 0; click < 3; ++click)
        Click(Hundred);
    EXPECT_EQ(dialog->GetAmount(), 250);
    EXPECT_EQ(BankrollText(), "$0");
}

TEST_F(WEXBetDialogTest, TakingChipsBackClearAndTheAnswers)
{
    // Taking 100 from 150 leaves 50, which is under the minimum of 100, so the amount falls to
    // nothing instead.
    dialog->Show(5000, 100, 0, 150);
    dialog->GetChip(Hundred)->DoAltAction();
    EXPECT_EQ(dialog->GetAmount(), 0);
    EXPECT_EQ(AmountText(), "");

    dialog->Show(5000, 0, 0, 600);
    dialog->GetBetClearButton()->DoAction(0);
    EXPECT_EQ(dialog->GetAmount(), 0);
    // Clearing reports the amount taken back as a negative number.
    EXPECT_EQ(dialog->GetResult(), -600);

    // OK is ignored while the amount is zero, so the result of the clear is still there. Cancel,
    // further down, answers with no amount at all.
    dialog->GetBetOKButton()->DoAction(0);
    EXPECT_EQ(dialog->GetResult(), -600);
    Click(Hundred);
    dialog->GetBetOKButton()->DoAction(0);
    EXPECT_EQ(dialog->GetResult(), WEXBetDialog::kAnswerOK);
    dialog->Show(5000, 0, 0, 0);
    EXPECT_EQ(dialog->GetResult(), 0);
    dialog->GetBetCancelButton()->DoAction(0);
    EXPECT_EQ(dialog->GetResult(), WEXBetDialog::kAnswerCancel);
}
} // namespace
