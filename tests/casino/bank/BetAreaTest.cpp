/*
 * Clicks on a betting spot are turned into stakes here, and the checks follow each dollar from the
 * gambler's bank to the felt and back through settlement. The fixture seats two humans and makes
 * Ann the current gambler, since clicks and PlaceBet act for whoever table->current names. Tests
 * then pick a bet amount, click, and compare the bet, the live bank, the bank on file and the
 * message boxes. Later cases cover the chip stack, the hover tag and the payout arithmetic.
 */
#include "casino/bank/BetArea.h"

#include "casino/bank/BetTag.h"
#include "casino/bank/CasinoBet.h"
#include "casino/characters/Plaque.h"
#include "casino/room/BetAmountControls.h"
#include "casino/room/CasinoChipButton.h"
#include "engine/kel/kelActor.h"
#include "tests/casino/TableKitFixture.h"

#include <gtest/gtest.h>

namespace
{
using table_kit::TableKitTest;
using table_kit::TableRoom;

class BetAreaTest : public TableKitTest
{
protected:
    void SetUp() override
    {
        // The base fixture and Casino() come first because the planned players and Enter() build
        // on the game they set up; the gambler pointers exist only after Enter().
        TableKitTest::SetUp();
        Casino();
        PlanHuman(0, "Ann", MakeMoney(500, 0), 1);
        PlanHuman(1, "Bob", MakeMoney(100, 0), 2);
        table = &Enter();
        ann = table->gamblers[0];
        table->current = ann;
    }

    CasinoBet& AnnBet() { return *table->areas[0]->GetBet(0, 0); }
    // Staking this way charges the current gambler's bank: 20 staked from Ann's starting 500
    // leaves 480.
    void Stake(int32_t dollars) { table->areas[0]->PlaceBet(1, MakeMoney(dollars, 0), 0, 0); }

    TableRoom* table = nullptr;
    Gambler* ann = nullptr;
};

// Each case: the stake before, the bank, the selected bet, the button; the stake and bank after.
struct ClickCase
{
    // The bank here is what remains once this stake is already on the felt.
    int32_t stake;
    Money bank;
    Money selected;
    int32_t button;
    int32_t stakeAfter;
    Money bankAfter;
    // Caption of the message box expected for a refused click, or null when the click must pass
    // without a box.
    const char* refusal;
};

// The table here runs from $5 to $1,000. A stake near the top is trimmed, not refused: 995 with a
// 25 chip takes only 5 more, so the bank falls from 500 to 495. Only a bet already at 1,000 draws
// the refusal.
TEST_F(BetAreaTest, ClicksStakeWithinTheTableLimits)
{
    const int32_t left = kelEvent::kLeftButton;
    const int32_t right = kelEvent::kRightButton;
    const ClickCase cases[] = {
        // An empty selection stakes and selects the minimum.
        {0, {500, 0}, {0, 0}, left, 5, {495, 0}, nullptr},
        // A chip below the minimum is raised to it on an empty bet.
        {0, {500, 0}, {3, 0}, left, 5, {495, 0}, nullptr},
        {995, {500, 0}, {25, 0}, left, 1000, {495, 0}, nullptr},
        {1000, {500, 0}, {25, 0}, left, 1000, {500, 0}, "Max Bet"},
        {0, {10, 0}, {25, 0}, left, 0, {10, 0}, "Bank Exceeded"},
        {0, {24, 99}, {25, 0}, left, 0, {24, 99}, "Bank Exceeded"},
        // A chip below the minimum with cents is not raised: refused.
        {0, {500, 0}, {0, 25}, left, 0, {500, 0}, "Min Bet"},
        // Taking back: all of it when the rest would be below the minimum.
        {20, {500, 0}, {25, 0}, right, 0, {520, 0}, nullptr},
        {20, {500, 0}, {10, 0}, right, 10, {510, 0}, nullptr},
        {20, {500, 0}, {17, 0}, right, 0, {520, 0}, nullptr},
        {0, {500, 0}, {10, 0}, right, 0, {500, 0}, nullptr},
    };
    for (const ClickCase& c : cases)
    {
        AnnBet().Reset();
        // The stake is added on top because placing it charges the bank again. For the 995 case
        // the bank is set to 1,495, and Stake() brings it back to the 500 the case names.
        ann->GetBank()->SetAmount(MakeMoney(c.bank.dollars + c.stake, c.bank.cents));
        if (c.stake)
            Stake(c.stake);
        ann->SetBet(c.selected);
        // Boxes pile up over the whole loop, so each case compares against the count just before
        // its own click.
        const size_t boxes = platform.GetBoxes().size();
        ClickArea(*table, 0, c.button);
        SCOPED_TRACE(::testing::Message() << "stake " << c.stake << " chip " << c.selected.dollars
                                          << "." << int{c.selected.cents});
        EXPECT_EQ(AnnBet().GetDollars(), c.stakeAfter);
        EXPECT_EQ(ann->GetBank()->GetAmount().dollars, c.bankAfter.dollars);
        EXPECT_EQ(ann->GetBank()->GetAmount().cents, c.bankAfter.cents);
        if (c.refusal)
        {
            ASSERT_EQ(platform.GetBoxes().size(), boxes + 1);
            EXPECT_EQ(platform.GetBoxes().back().caption, c.refusal);
        }
        else
            EXPECT_EQ(platform.GetBoxes().size(), boxes);
    }
    // The last box raised belongs to the 25-cent case, as the taking-back cases after it raise
    // none; its text must name the table's minimum.
    EXPECT_EQ(platform.GetBoxes().back().text, "The minimum bet is $5.");
    EXPECT_EQ(FileBank("Ann").dollars, ann->GetBank()->GetAmount().dollars);
}

// Clicking with nothing selected changes the selection as well as the felt, so the next click
// would stake 5 again without a visit to the selector.
TEST_F(BetAreaTest, EmptySelectionBecomesTheMinimum)
{
    ClickArea(*table, 0);
    EXPECT_EQ(ann->GetBetDollars(), 5);
    EXPECT_EQ(table->betsPlaced, 1);
}

// The player's round: chips chosen on the selector by the mouse, dropped on the spot, paid.
TEST_F(BetAreaTest, ChipsChosenByMouseAreStakedAndPaid)
{
    BetAmountControls& controls = table->Controls();
    controls.Enable();
    // The chips are addressed by index: 0 is worth one dollar and 1 is worth five.
    const Rect five = controls.GetChip(1)->GetRect();
    const Rect one = controls.GetChip(0)->GetRect();
    Click(*table, five.left, five.top);
    EXPECT_EQ(ann->GetBetDollars(), 0) << "the clear corner of the chip is not the chip";
    // Left clicks add a chip's value and right clicks take it off, so this sequence selects 5 + 5
    // - 1 = 9. The offset of 10 pixels lands on the drawn part of the chip.
    Click(*table, five.left + 10, five.top + 10);
    Click(*table, five.left + 10, five.top + 10);
    Click(*table, one.left + 10, one.top + 10, kelEvent::kRightButton);
    EXPECT_EQ(ann->GetBetDollars(), 9);
    ClickArea(*table, 0);
    EXPECT_EQ(AnnBet().GetDollars(), 9);
    EXPECT_EQ(ann->GetBank()->GetAmount().dollars, 491);
    EXPECT_EQ(FileBank("Ann").dollars, 491);
    EXPECT_STREQ(table->GetBetAmountText()->GetText(), "$9");
    EXPECT_STREQ(ann->GetCharacter()->GetPlaque()->GetSecondLine()->GetText(), "$491.00");
    // No odds are set, so the bet pays even money: the 9 staked and 9 won come back, and 491 + 18
    // gives 509 in the bank, on the plaque and on file.
    AnnBet().Settle(CasinoBet::kWon, 0);
    EXPECT_STREQ(ann->GetCharacter()->GetPlaque()->GetSecondLine()->GetText(), "$509.00");
    EXPECT_EQ(ann->GetBank()->GetAmount().dollars, 509);
    EXPECT_EQ(FileBank("Ann").dollars, 509);
}

TEST_F(BetAreaTest, OnlyOpaquePixelsOfTheSpotTakeClicks)
{
    ann->SetBetAmount(10, 0);
    // Spots are often laid over the felt's own drawing, invisible: they still take clicks.
    table->areas[0]->SetAlpha(0);
    // The spot's picture has a transparent hole. Two pixels inside its edge the click falls
    // through, and two pixels before the edge it stakes.
    Click(*table, table_kit::kAreaX[0] + table_kit::kAreaHoleFrom + 2, table_kit::kAreaY + 5);
    EXPECT_EQ(AnnBet().GetDollars(), 0);
    Click(*table, table_kit::kAreaX[0] + table_kit::kAreaHoleFrom - 2, table_kit::kAreaY + 5);
    EXPECT_EQ(AnnBet().GetDollars(), 10);
    // With the table closed the same click must leave the stake at 10 instead of raising it to 20.
    table->open = 0;
    ClickArea(*table, 0);
    EXPECT_EQ(AnnBet().GetDollars(), 10);
}

TEST_F(BetAreaTest, ComputerRefusalsAreSilent)
{
    // Bob's record becomes an open seat without a character before the room is entered again,
    // which puts a computer player there. The old table and gambler pointers belong to the earlier
    // room, so both are fetched anew.
    game->GetPlayerRecord(1)->seatKind = PlayerRecord::kOpenSeat;
    game->GetPlayerRecord(1)->character = nullptr;
    table = &Enter();
    Gambler& computer = *table->gamblers[1];
    ASSERT_FALSE(computer.IsHuman());
    ASSERT_TRUE(computer.IsSeated());
    table->current = &computer;
    // A bank of 3 cannot pay the selected 25, which for a human would raise a "Bank Exceeded" box.
    computer.GetBank()->SetAmount(MakeMoney(3, 0));
    computer.SetBetAmount(25, 0);
    ClickArea(*table, 1);
    EXPECT_TRUE(platform.GetBoxes().empty());
    EXPECT_EQ(table->areas[1]->GetBetAmount(1, 0).dollars, 0);
}

// Both clicks land on the same spot, yet the stakes stay apart because the row follows the current
// gambler's seat. Clearing seat 1 must therefore leave Ann's 10 in place.
TEST_F(BetAreaTest, EachSeatStakesOnItsOwnRow)
{
    Gambler& bob = *table->gamblers[1];
    ann->SetBetAmount(10, 0);
    ClickArea(*table, 0);
    table->current = &bob;
    bob.SetBetAmount(25, 0);
    ClickArea(*table, 0);
    BetArea& area = *table->areas[0];
    EXPECT_EQ(area.GetBetAmount(0, 0).dollars, 10);
    EXPECT_EQ(area.GetBetAmount(1, 3).dollars, 25);
    EXPECT_EQ(area.GetSeatAmount(1).dollars, 25);
    EXPECT_TRUE(area.HasBet(0));
    area.ClearSeatBets(1);
    EXPECT_FALSE(area.HasBet(1));
    EXPECT_TRUE(area.HasBet(0));
}

TEST_F(BetAreaTest, OneRowSpotTakesEverySeatsChipsOnItsSingleBet)
{
    BetArea& area = *table->areas[1];
    area.ResetBets();
    // The spot is rebuilt with a single bet, so both seats fall back on it: 10 + 25 makes 35, and
    // reading row 3, column 3 reaches that same bet.
    area.CreateBets(1, 1, table_kit::kChipView, 1, 1);
    ann->SetBetAmount(10, 0);
    ClickArea(*table, 1);
    table->current = table->gamblers[1];
    table->gamblers[1]->SetBetAmount(25, 0);
    ClickArea(*table, 1);
    EXPECT_EQ(area.GetBetAmount(3, 3).dollars, 35);
    EXPECT_EQ(area.GetBet(0, 0)->GetSeat(), 1) << "the last to bet is the bettor";
}

TEST_F(BetAreaTest, StakeKeepsItsCentsUntilTheLastDollarGoesBack)
{
    AnnBet().SetAmount(MakeMoney(7, 50));
    ann->SetBetAmount(5, 0);
    ClickArea(*table, 0, kelEvent::kRightButton);
    EXPECT_EQ(AnnBet().GetAmount().dollars, 0);
    EXPECT_EQ(AnnBet().GetAmount().cents, 0);
    EXPECT_EQ(ann->GetBank()->GetAmount().dollars, 507);
    EXPECT_EQ(ann->GetBank()->GetAmount().cents, 50);
}

TEST_F(BetAreaTest, ChipStackDrawsWholeDollarsUpToThirtyChips)
{
    Stake(1234);
    // The count is the index of the top chip, not the number of chips: 8 means nine chips, and -1
    // means none.
    EXPECT_EQ(AnnBet().CountChipViews(), 8);
    kelActor* top = AnnBet().GetChipView(8);
    // Each chip sits 4 pixels above the one below it, so the ninth is raised by 32.
    EXPECT_EQ(top->GetY(), table_kit::kAreaY + 30 + 8 * -4);
    EXPECT_EQ(top->GetPriority(), 28);
    // The 1,000 chip is place 9: cels 21 to 23; a dollar chip is place 16: cels 0 to 2.
    EXPECT_GE(AnnBet().GetChipView(0)->GetCel(), 21);
    EXPECT_LE(AnnBet().GetChipView(0)->GetCel(), 23);
    EXPECT_LE(top->GetCel(), 2);
    // Cents have no chip of their own, so a stake under one dollar shows an empty stack.
    AnnBet().SetAmount(MakeMoney(0, 75));
    EXPECT_EQ(AnnBet().CountChipViews(), -1);
    AnnBet().SetAmount(MakeMoney(9'999'999, 0));
    EXPECT_EQ(AnnBet().CountChipViews(), CasinoBet::kChipViews - 1);
}

TEST_F(BetAreaTest, TagFollowsTheMouseOverTheStack)
{
    Stake(25);
    const kelActor* chip = AnnBet().GetChipView(0);
    kelEvent move;
    move.type = kelEvent::kMouseMove;
    move.x = chip->GetRect().left + 2;
    move.y = chip->GetRect().top + 2;
    move.plane = table->GetBasePlane();
    table->HandleEvent(move);
    ASSERT_NE(AnnBet().GetTag(), nullptr);
    EXPECT_STREQ(AnnBet().GetTag()->GetText(), "$25");
    EXPECT_EQ(AnnBet().GetTag()->GetWidth(), 65);
    // The event object is reused, and the first pass may have left it claimed; clearing the flag
    // lets the table handle the second move, which is off the stack and removes the tag.
    move.claimed = 0;
    move.x = 5;
    table->HandleEvent(move);
    EXPECT_EQ(AnnBet().GetTag(), nullptr);
}

class BetTagTest : public TableKitTest
{
};

// In room 1 the tag names only the bettor of the stack. In room 5 it lists each seat's stake on
// the spot, one per line and each ending in a line break.
TEST_F(BetTagTest, CrapsAndRouletteTagsNameTheirPlayers)
{
    struct TagCase
    {
        int32_t room;
        const char* text;
    };
    const TagCase cases[] = {{1, "Ann: $25"}, {5, "Ann: $25\nBob: $1,000\n"}};
    for (const TagCase& c : cases)
    {
        // The previous round's game is torn down before Casino() sets up the next, so neither
        // players nor stakes carry over.
        game.reset();
        Casino();
        PlanHuman(0, "Ann", MakeMoney(500, 0), 1);
        PlanHuman(1, "Bob", MakeMoney(5'000, 0), 2);
        TableRoom* table = &Enter(c.room);
        table->current = table->gamblers[1];
        table->areas[0]->PlaceBet(1, MakeMoney(1'000, 0), 0, 0);
        table->current = table->gamblers[0];
        CasinoBet& bet = *table->areas[0]->GetBet(0, 0);
        bet.SetAmount(MakeMoney(25, 0));
        // The tag is raised directly, without a mouse move over the stack.
        bet.UpdateTag(bet.GetAmount());
        ASSERT_NE(bet.GetTag(), nullptr) << c.room;
        EXPECT_STREQ(bet.GetTag()->GetText(), c.text);
        EXPECT_TRUE(bet.GetTag()->IsVisible());
    }
}

struct WinCase
{
    Money stake;
    int32_t numerator;
    int32_t denominator;
    Money winnings;
};

// Dollars are multiplied, divided and rounded down, while the stake's cents carry over unscaled:
// 2.50 at 3 to 2 gives 2 * 3 / 2 = 3 dollars and the same 50 cents. Winnings stop at
// 1,000,000,000, even where the product far exceeds 32 bits, and a zero denominator pays nothing.
TEST(CasinoBetWinnings, MultiplyThenDivideInWholeDollars)
{
    const WinCase cases[] = {
        // Dividing first, as floating-point odds do, is a dollar short here.
        {{45, 0}, 7, 5, {63, 0}},
        {{50, 0}, 7, 5, {70, 0}},
        {{2, 50}, 3, 2, {3, 50}},
        {{5, 0}, 6, 5, {6, 0}},
        {{1'000'000'000, 0}, 35, 1, {1'000'000'000, 0}},
        {{2'000'000'000, 0}, 2'000'000'000, 1, {1'000'000'000, 0}},
        {{10, 0}, 1, 0, {0, 0}},
    };
    for (const WinCase& c : cases)
    {
        const Money won = CasinoBet::Winnings(c.stake, c.numerator, c.denominator);
        EXPECT_EQ(won.dollars, c.winnings.dollars) << c.stake.dollars << " at " << c.numerator;
        EXPECT_EQ(won.cents, c.winnings.cents) << c.stake.dollars << " at " << c.numerator;
    }
}

// One bankroll runs through all results, so each figure builds on the last. A stake of 20 at 3 to
// 2 wins 30 and returns 50, giving 480 + 50 = 530. Losing 10 then leaves 520 and a session net of
// 30 - 10 = 20.
TEST_F(BetAreaTest, SettlementMovesMoneyThroughTheGambler)
{
    CasinoBet& bet = AnnBet();
    bet.SetOdds(3, 2);
    Stake(20);
    bet.Settle(CasinoBet::kWon, 0);
    EXPECT_EQ(ann->GetBank()->GetAmount().dollars, 480 + 50);
    EXPECT_EQ(bet.GetDollars(), 50);
    EXPECT_EQ(bet.GetPreviousAmount().dollars, 20);
    EXPECT_EQ(ann->GetLastResult().dollars, 30);
    EXPECT_EQ(ann->GetStreak(), 1);
    EXPECT_EQ(FileBank("Ann").dollars, 530);

    bet.Reset();
    Stake(10);
    bet.Settle(CasinoBet::kLost, 1);
    EXPECT_EQ(ann->GetBank()->GetAmount().dollars, 520);
    EXPECT_EQ(bet.CountChipViews(), -1);
    EXPECT_EQ(ann->GetSessionNet().dollars, 20);
    // A loss after a win restarts the streak at -1 instead of counting down from 1 to 0.
    EXPECT_EQ(ann->GetStreak(), -1);

    bet.Reset();
    Stake(10);
    // A push hands the 10 back, so the bank returns from 510 to 520 and the streak is untouched.
    bet.Settle(CasinoBet::kPush, 0);
    EXPECT_EQ(ann->GetBank()->GetAmount().dollars, 520);
    EXPECT_EQ(ann->GetStreak(), -1);

    // Any other result records itself and moves nothing.
    bet.Settle(4, 0);
    EXPECT_EQ(bet.GetLastResult(), 4);
    EXPECT_EQ(ann->GetBank()->GetAmount().dollars, 520);
}

// The winnings on 2.50 are 3.50, so the payout is an even 6.00, and the bank goes from 97.50 to
// 103.50. The cents must carry into a dollar on the bet.
TEST_F(BetAreaTest, WinKeepsTheStakesCentsOnThePayout)
{
    CasinoBet& bet = AnnBet();
    bet.SetOdds(3, 2);
    ann->GetBank()->SetAmount(MakeMoney(97, 50));
    bet.SetAmount(MakeMoney(2, 50));
    bet.Settle(CasinoBet::kWon, 0);
    EXPECT_EQ(bet.GetAmount().dollars, 6);
    EXPECT_EQ(bet.GetAmount().cents, 0);
    EXPECT_EQ(ann->GetBank()->GetAmount().dollars, 103);
    EXPECT_EQ(ann->GetBank()->GetAmount().cents, 50);
}
} // namespace
