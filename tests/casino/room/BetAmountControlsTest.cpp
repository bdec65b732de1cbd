/*
 * Drives the chip buttons, the two cycle arrows and the erase button with which a player builds a
 * bet. The controls show a window of four neighbouring chips on a longer ladder of values, and the
 * arrows or the player's bank move that window. Clicks on a chip change the selected bet of the
 * table's current gambler, so the tests set that gambler before they click. Table rooms and
 * machine rooms differ in their opening chips, in rounding to coins and in showing a pile at the
 * seat.
 */
#include "casino/room/BetAmountControls.h"

#include "casino/room/CasinoChipButton.h"
#include "casino/room/ChipButtonCycleButton.h"
#include "casino/room/ClearCurrentBetButton.h"
#include "tests/casino/TableKitFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
using table_kit::TableKitTest;

constexpr int32_t kSlots = 6;

class BetAmountControlsTest : public TableKitTest
{
protected:
    BetAmountControls& Controls(table_kit::TableRoom& table) { return table.Controls(); }

    std::vector<double> Values(table_kit::TableRoom& table)
    {
        std::vector<double> values;
        for (int32_t i = 0; i < BetAmountControls::kChips; ++i)
            values.push_back(Controls(table).GetChip(i)->GetValue());
        return values;
    }

    // An arrow is enabled while the window can still move its way, so these two helpers tell
    // whether an end of the ladder, or the limit set by the bank, has been reached.
    bool UpEnabled(table_kit::TableRoom& table)
    {
        return Controls(table).GetCycleButton(ChipButtonCycleButton::kUp)->IsEnabled();
    }
    bool DownEnabled(table_kit::TableRoom& table)
    {
        return Controls(table).GetCycleButton(ChipButtonCycleButton::kDown)->IsEnabled();
    }
};

TEST_F(BetAmountControlsTest, RoomsOpenWithTheirChips)
{
    table_kit::TableRoom& table = Enter();
    EXPECT_EQ(Values(table), (std::vector<double>{1, 5, 10, 25}));
    EXPECT_EQ(Controls(table).GetChip(2)->GetView(), 1018);
    EXPECT_FALSE(Controls(table).GetChip(0)->IsEnabled());

    // The slot denomination picks the opening window and is set before the room is entered.
    // Denomination 0 starts it at the quarter chip, the bottom of the ladder, so the down arrow is
    // off; 25 starts it at the $25 chip.
    game->SetSlotDenomination(0);
    table_kit::TableRoom& quarters = Enter(kSlots);
    EXPECT_EQ(Values(quarters), (std::vector<double>{0.25, 1, 5, 10}));
    EXPECT_EQ(Controls(quarters).GetChip(0)->GetView(), 1069);
    EXPECT_FALSE(DownEnabled(quarters));

    game->SetSlotDenomination(25);
    table_kit::TableRoom& big = Enter(kSlots);
    EXPECT_EQ(Values(big), (std::vector<double>{25, 50, 100, 500}));
}

TEST_F(BetAmountControlsTest, ChipsFitTheBank)
{
    Casino();
    PlanHuman(0, "Ann", MakeMoney(700, 0), 1);
    table_kit::TableRoom& table = Enter();
    Gambler& ann = *table.gamblers[0];
    table.current = &ann;
    BetAmountControls& controls = Controls(table);
    // Each shift moves the window one chip up: four of them take it from 1, 5, 10, 25 to 50, 100,
    // 500, 1,000.
    controls.ShiftChips(1);
    controls.ShiftChips(1);
    controls.ShiftChips(1);
    controls.ShiftChips(1);
    ASSERT_EQ(Values(table), (std::vector<double>{50, 100, 500, 1'000}));
    // The bank of $700 affords the $500 chip but not the $1,000 one, so Enable slides the window
    // back by one. The selection of $800 is dropped entirely, not cut down to $700.
    ann.SetBetAmount(800, 0);
    controls.Enable();
    EXPECT_EQ(controls.GetLargestChip(), 500);
    EXPECT_EQ(Values(table), (std::vector<double>{25, 50, 100, 500}));
    EXPECT_FALSE(UpEnabled(table));
    EXPECT_TRUE(DownEnabled(table));
    EXPECT_EQ(ann.GetBetDollars(), 0) << "a selection above the bank is cleared";
    EXPECT_TRUE(controls.GetChip(0)->IsEnabled());

    ann.GetBank()->SetAmount(MakeMoney(60, 0));
    controls.FitChipsToBank(&ann);
    EXPECT_EQ(controls.GetLargestChip(), 50);
}

TEST_F(BetAmountControlsTest, ArrowsStopAtTheEnds)
{
    Casino();
    // The bank is larger than the top chip, so the end of the ladder and not the bank stops the up
    // arrow.
    PlanHuman(0, "Ann", MakeMoney(1'000'000'000, 0), 1);
    table_kit::TableRoom& table = Enter();
    Gambler& ann = *table.gamblers[0];
    table.current = &ann;
    BetAmountControls& controls = Controls(table);
    controls.FitChipsToBank(&ann);
    ChipButtonCycleButton& up = *controls.GetCycleButton(ChipButtonCycleButton::kUp);
    // The cap of 20 presses keeps the test from looping forever should an arrow fail to switch
    // itself off.
    for (int32_t i = 0; i < 20 && up.IsEnabled(); ++i)
        up.DoAction(0);
    EXPECT_EQ(Values(table), (std::vector<double>{500'000, 1'000'000, 10'000'000, 100'000'000}));
    EXPECT_EQ(controls.GetChip(3)->GetView(), 1087);
    EXPECT_FALSE(UpEnabled(table));
    ChipButtonCycleButton& down = *controls.GetCycleButton(ChipButtonCycleButton::kDown);
    for (int32_t i = 0; i < 20 && down.IsEnabled(); ++i)
        down.DoAction(0);
    EXPECT_EQ(Values(table), (std::vector<double>{1, 5, 10, 25}));
    EXPECT_FALSE(DownEnabled(table));
}

TEST_F(BetAmountControlsTest, ChipsBuildTheSelectedBet)
{
    Casino();
    PlanHuman(0, "Ann", MakeMoney(5'000, 0), 1);
    table_kit::TableRoom& table = Enter();
    Gambler& ann = *table.gamblers[0];
    table.current = &ann;
    CasinoChipButton chip(500);
    // The third click adds nothing although the bank holds $5,000, so the bank is not what stops
    // the bet at $1,000.
    const int32_t expected[] = {500, 1'000, 1'000};
    for (int32_t dollars : expected)
    {
        chip.DoAction(0);
        EXPECT_EQ(ann.GetBetDollars(), dollars);
    }
    EXPECT_NE(ann.GetChipPile()[0], nullptr) << "the seat shows the selection";

    // With the whole bank of $10 selected, another $5 changes nothing. The alternate action takes
    // the chip's value off again.
    ann.GetBank()->SetAmount(MakeMoney(10, 0));
    ann.SetBetAmount(10, 0);
    CasinoChipButton five(5);
    five.DoAction(0);
    EXPECT_EQ(ann.GetBetDollars(), 10);
    five.DoAltAction();
    EXPECT_EQ(ann.GetBetDollars(), 5);

    // Taking $1 from 25 cents stops at zero and clears the cents too, so the bet can't turn
    // negative.
    ann.SetBetAmount(0, 25);
    CasinoChipButton(1).DoAltAction();
    EXPECT_EQ(ann.GetBet().dollars, 0);
    EXPECT_EQ(ann.GetBet().cents, 0);

    // $20 and $25 make $45, which is cut to the whole bank, cents included, and not to a multiple
    // of the chip.
    ann.GetBank()->SetAmount(MakeMoney(30, 40));
    ann.SetBetAmount(20, 0);
    CasinoChipButton(25).DoAction(0);
    EXPECT_EQ(ann.GetBet().dollars, 30) << "no more than the bank";
    EXPECT_EQ(ann.GetBet().cents, 40);

    Controls(table).GetEraseButton()->DoAction(0);
    EXPECT_EQ(ann.GetBet().dollars, 0);
    EXPECT_EQ(ann.GetChipPile()[0], nullptr);
}

TEST_F(BetAmountControlsTest, MachineBetsTheBankInWholeCoins)
{
    constexpr int32_t kVideoPoker = 7;
    Casino().SetVideoPokerDenomination(5);
    // $20 and $5 make $25, more than the bank of $23.40. With coins of $5 the bet then rounds down
    // to $20, where a table would have taken all $23.40.
    PlanHuman(0, "Ann", MakeMoney(23, 40), 1);
    table_kit::TableRoom& table = Enter(kVideoPoker);
    Gambler& ann = *table.gamblers[0];
    table.current = &ann;
    table.Controls().SetCoinSize(5);
    ann.SetBetAmount(20, 0);
    CasinoChipButton(5).DoAction(0);
    EXPECT_EQ(ann.GetBet().dollars, 20);
    EXPECT_EQ(ann.GetBet().cents, 0);
    EXPECT_EQ(ann.GetChipPile()[0], nullptr) << "machines show no pile at the seat";
}

TEST_F(BetAmountControlsTest, CoinModeKeepsOnlyWholeCoins)
{
    Casino().SetSlotDenomination(0);
    table_kit::TableRoom& table = Enter(kSlots);
    BetAmountControls& controls = Controls(table);
    controls.SetCoinSize(5);
    // The chips are 0.25, 1, 5 and 10. With a coin size of 5, the first two can't make up a whole
    // coin and are disabled.
    const bool enabled[] = {false, false, true, true};
    for (int32_t i = 0; i < BetAmountControls::kChips; ++i)
        EXPECT_EQ(controls.GetChip(i)->IsEnabled(), enabled[i]) << controls.GetChip(i)->GetValue();
}
} // namespace
