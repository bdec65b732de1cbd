/*
 * Plays VPPlay machines through whole hands and checks the money at each step. InsertCoin turns
 * dollars into credits, BetOne and BetMax move credits into coins, and the fifth coin or Deal
 * takes the machine from waiting to dealt. Holds then apply until Draw pays the hand and returns
 * the machine to waiting. Each test builds its own machines from fixed seeds, so no state passes
 * between tests. Bets, bank and charges are in dollars, while credits, coins and payouts count
 * coins.
 */
#include "games/machines/VPPlay.h"

#include <gtest/gtest.h>

namespace
{
constexpr int64_t kLimit = VPPlay::kCreditLimitDollars;

// One insertion and what it must report; credits counts only what this insertion adds, not the
// machine's total.
struct InsertCase
{
    const char* what;
    int32_t coinValue;
    int64_t firstBet; // an insertion made first, with a rich bank, to fill the machine
    int64_t bet;
    int64_t bank;
    bool full;
    int32_t credits;
    int64_t charged;
    // The bet is raised to one coin or cut to the room left under the limit, but a short bank does
    // not lower it: with 60 dollars a bet of 100 stays 100 and buys two 25-dollar coins.
    int64_t betAfter;
};

constexpr InsertCase kInsertCases[] = {
    {"whole coins of the bet", 5, 0, 100, 1000, false, 20, 100, 100},
    {"the odd dollars stay with the player", 25, 0, 30, 1000, false, 1, 25, 30},
    {"a bet below one coin becomes one coin", 25, 0, 10, 1000, false, 1, 25, 25},
    {"a bank below one coin buys nothing", 25, 0, 10, 20, false, 0, 0, 10},
    {"a bet past the bank buys what the bank pays", 25, 0, 100, 60, false, 2, 50, 100},
    {"an empty bank buys nothing", 1, 0, 5, 0, false, 0, 0, 5},
    {"one credit below the limit", 25, kLimit - 25, 100, 1000, false, 1, 25, 25},
    {"the bet is cut to the limit", 1, kLimit - 10, 100, 1000, false, 10, 10, 10},
    {"a full machine", 5, kLimit, 5, 1000, true, 0, 0, 5},
};

TEST(VPPlayTest, InsertionChargesExactlyTheCoinsItCredits)
{
    for (const InsertCase& c : kInsertCases)
    {
        SCOPED_TRACE(c.what);
        VPPlay play(0, c.coinValue, 1);
        if (c.firstBet > 0)
        {
            // The fill must be charged in full, or the row would run with more room under the
            // limit than it states.
            ASSERT_EQ(play.InsertCoin(c.firstBet, kLimit).chargedDollars, c.firstBet);
        }
        // Read after the fill, so that the difference below is this insertion's alone.
        const int32_t before = play.GetCredits();
        const VPPlay::Insertion insertion = play.InsertCoin(c.bet, c.bank);
        EXPECT_EQ(insertion.full, c.full);
        EXPECT_EQ(insertion.credits, c.credits);
        EXPECT_EQ(play.GetCredits() - before, c.credits);
        EXPECT_EQ(insertion.chargedDollars, c.charged);
        EXPECT_EQ(insertion.betDollars, c.betAfter);
    }
}

TEST(VPPlayTest, BetMaxTakesWhatCreditsAllowAndTheFifthCoinDeals)
{
    VPPlay one(0, 1, 1);
    // One dollar buys a single credit, so BetMax can bet only that coin. Below five coins nothing
    // is dealt until Deal is called.
    one.InsertCoin(1, 100);
    EXPECT_TRUE(one.BetMax());
    EXPECT_EQ(one.GetCoins(), 1);
    EXPECT_EQ(one.GetCredits(), 0);
    EXPECT_EQ(one.GetState(), VPPlay::kWaiting);
    EXPECT_FALSE(one.BetOne());
    EXPECT_TRUE(one.Deal());
    EXPECT_EQ(one.GetState(), VPPlay::kDealt);

    VPPlay seven(0, 1, 1);
    // Nine credits less two single bets leave seven; BetMax adds only the three coins missing from
    // five, which leaves four.
    seven.InsertCoin(9, 100);
    seven.BetOne();
    seven.BetOne();
    EXPECT_TRUE(seven.BetMax());
    EXPECT_EQ(seven.GetCoins(), 5);
    EXPECT_EQ(seven.GetCredits(), 4);
    EXPECT_EQ(seven.GetState(), VPPlay::kDealt);
    EXPECT_EQ(seven.CashOut(), 0) << "no cash out while the hand is dealt";

    VPPlay fifth(0, 1, 1);
    fifth.InsertCoin(10, 100);
    for (int i = 0; i < 4; ++i)
        fifth.BetOne();
    EXPECT_EQ(fifth.GetState(), VPPlay::kWaiting);
    fifth.BetOne();
    EXPECT_EQ(fifth.GetState(), VPPlay::kDealt);
}

TEST(VPPlayTest, LeavingReturnsCreditsAndTheCoinsOfAnUnfinishedHand)
{
    VPPlay play(0, 5, 1);
    // 215 dollars buy 43 coins of 5 dollars. Three are bet and 40 stay as credits, and Empty
    // returns both parts, 43 * 5 = 215.
    play.InsertCoin(215, 1000);
    for (int i = 0; i < 3; ++i)
        play.BetOne();
    EXPECT_EQ(play.GetCredits(), 40);
    EXPECT_EQ(play.Empty(), 215);
    // Both counts must be zero afterwards, or the same money could be returned again.
    EXPECT_EQ(play.GetCredits() + play.GetCoins(), 0);
}

TEST(VPPlayTest, HoldingAllFiveDrawsNothingAndPaysTheDealtHand)
{
    for (MachineKind kind = 0; kind < VPKinds::kKinds; ++kind)
    {
        SCOPED_TRACE(kind);
        VPPlay play(kind, 1, 100 + static_cast<uint32_t>(kind));
        // The bet uses up all five credits, so the credits after the draw are the payout and
        // nothing else.
        play.InsertCoin(5, 5);
        play.BetMax();
        ASSERT_EQ(play.GetState(), VPPlay::kDealt);
        VPHandCards::Card dealt[VPPlay::kSlots];
        for (int32_t slot = 0; slot < VPPlay::kSlots; ++slot)
            dealt[slot] = play.CardAt(slot);
        // The advisor stored this category at the deal. With no card replaced, the draw has to
        // score the same one.
        const HandCategory category = play.GetAdvisor().GetCategory();
        play.HoldAll();
        const VPPlay::Result result = play.Draw();
        for (int32_t slot = 0; slot < VPPlay::kSlots; ++slot)
        {
            EXPECT_EQ(play.CardAt(slot).rank, dealt[slot].rank);
            EXPECT_EQ(play.CardAt(slot).suit, dealt[slot].suit);
        }
        EXPECT_EQ(result.category, category);
        EXPECT_EQ(result.payout, VPKinds::GetPayout(kind, category, 5, false));
        EXPECT_EQ(play.GetCredits(), result.payout);
        EXPECT_EQ(play.GetState(), VPPlay::kWaiting);
        EXPECT_FALSE(play.ToggleHold(0)) << "holds only while the hand is dealt";
    }
}

TEST(VPPlayTest, TheOpeningHandReadsAsAOneCoinWinAndCreditsNothing)
{
    int32_t paying = 0;
    for (uint32_t seed = 1; seed < 300; ++seed)
    {
        VPPlay play(0, 5, seed);
        // Ten credits go in, and the same ten must remain after a winning opening hand, which is
        // shown but not paid.
        play.InsertCoin(50, 50);
        const VPPlay::Result result = play.ShowStartingHand();
        EXPECT_EQ(result.payout, VPKinds::PayPerCoin(0, result.category));
        EXPECT_EQ(result.sounds.first, 0);
        EXPECT_EQ(play.GetCredits(), 10);
        EXPECT_EQ(play.GetState(), VPPlay::kWaiting);
        paying += result.payout > 0 ? 1 : 0;
    }
    // At least one seed must show a win, or the payout check above would have compared nothing but
    // zeros.
    EXPECT_GT(paying, 0);
}

TEST(VPPlayTest, PracticeStopsTheFirstDrawThatDiffersFromTheAdvice)
{
    VPPlay play(0, 1, 7);
    play.InsertCoin(5, 5);
    play.BetMax();
    // Hold exactly the cards the advice drops.
    for (int32_t handIndex = 0; handIndex < VPPlay::kSlots; ++handIndex)
        if (!play.GetAdvisor().IsAdvised(handIndex))
            play.ToggleHold(play.SlotOfHandIndex(handIndex));
    // This call changes the machine: when it stops the draw it raises the hint and drops the
    // holds, yet leaves the hand dealt. Asking again for the same hand lets the draw through, so a
    // caller should ask once per draw.
    EXPECT_TRUE(play.StopsPracticeDraw());
    EXPECT_TRUE(play.GetPracticeHint());
    for (int32_t slot = 0; slot < VPPlay::kSlots; ++slot)
        EXPECT_FALSE(play.IsHeld(slot)) << slot;
    EXPECT_EQ(play.GetState(), VPPlay::kDealt);
    EXPECT_FALSE(play.StopsPracticeDraw()) << "the second draw goes ahead";

    play.HoldAdvised();
    for (int32_t handIndex = 0; handIndex < VPPlay::kSlots; ++handIndex)
        EXPECT_EQ(play.IsHeld(play.SlotOfHandIndex(handIndex)),
                  play.GetAdvisor().IsAdvised(handIndex));
    play.Draw();
    play.InsertCoin(5, 5);
    play.BetMax();
    EXPECT_FALSE(play.GetPracticeHint()) << "each deal clears the hint";
    play.HoldAdvised();
    // The hint is clear on this new hand, so the draw passes because the holds match the advice,
    // not because it was stopped before.
    EXPECT_FALSE(play.StopsPracticeDraw()) << "the advised holds draw at once";
}

TEST(VPPlayTest, WinSoundsGrowWithThePayout)
{
    struct Case
    {
        int32_t payout;
        bool royal;
        VPPlay::WinSounds sounds;
    };
    // The rows sit on both sides of each step: 20 and 21 change the first repeat from 3 to 5, and
    // 100 and 101 bring in the second sound. A payout of 0 leaves all four fields at zero.
    constexpr Case kCases[] = {
        {0, false, {0, 0, 0, 0}},
        {1, false, {101012, 3, 0, 0}},
        {20, false, {101012, 3, 0, 0}},
        {21, false, {101012, 5, 0, 0}},
        {100, false, {101012, 5, 0, 0}},
        {101, false, {101012, 5, 101013, 1}},
        {4000, true, {101012, 16, 101013, 3}},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.payout);
        const VPPlay::WinSounds sounds = VPPlay::SoundsFor(c.payout, c.royal);
        EXPECT_EQ(sounds.first, c.sounds.first);
        EXPECT_EQ(sounds.firstRepeat, c.sounds.firstRepeat);
        EXPECT_EQ(sounds.second, c.sounds.second);
        EXPECT_EQ(sounds.secondRepeat, c.sounds.secondRepeat);
    }
}

TEST(VPPlayTest, AWinPastTheCreditLimitIsCashedOutAtOnce)
{
    // Four credits of a 25,000,000-dollar coin fill the machine; any win of two or more goes
    // past the limit.
    constexpr int32_t kCoin = 25000000;
    for (uint32_t seed = 1; seed < 500; ++seed)
    {
        VPPlay play(0, kCoin, seed);
        ASSERT_EQ(play.InsertCoin(kLimit, kLimit).credits, 4);
        play.BetOne();
        play.Deal();
        play.HoldAdvised();
        const VPPlay::Result result = play.Draw();
        // One credit is in play and three remain, so a payout of 1 only refills the machine to
        // four. A payout of 2 makes five and goes past the limit.
        if (result.payout < 2)
            continue;
        // The three unplayed credits are cashed out with the win. The product needs 64 bits: a
        // payout of 250 gives 253 * 25,000,000, beyond a 32-bit integer.
        EXPECT_EQ(result.cashedOutDollars, int64_t{3 + result.payout} * kCoin);
        EXPECT_EQ(play.GetCredits(), 0);
        // One such win is enough; the failure below is reached only when no seed gives one.
        return;
    }
    FAIL() << "no win in 500 hands";
}

// Thousands of seeded hands a kind of insertions, bets, advised and random holds, cash outs
// and leaving: the money in the bank and the machine moves only by what the hands paid and
// cost.
TEST(VPPlayTest, SeededPlayConservesMoneyOnEveryKind)
{
    constexpr int32_t kCoinValues[] = {1, 5, 25, 100};
    constexpr int64_t kStart = 2000;
    for (MachineKind kind = 0; kind < VPKinds::kKinds; ++kind)
    {
        SCOPED_TRACE(kind);
        Random dice;
        // The choices come from their own generator, seeded per kind, so a failing run can be
        // repeated.
        dice.Seed(9000 + static_cast<uint32_t>(kind));
        const int32_t coin = kCoinValues[kind % 4];
        VPPlay play(kind, coin, 77 + static_cast<uint32_t>(kind));
        int64_t bank = kStart * coin;
        int64_t net = 0; // payouts less coins played, in coins
        int64_t bet = coin * 3;
        for (int hand = 0; hand < 3000; ++hand)
        {
            if (play.GetCredits() < 5 || dice.Next(10) == 0)
            {
                // Bets now and then run past the bank, which the insertion must not follow.
                bet = coin * static_cast<int64_t>(dice.Next(40)) +
                      dice.Next(static_cast<uint32_t>(coin));
                // Only the dollars charged leave the bank. The bet itself may hold odd dollars or
                // exceed what the bank can pay.
                bank -= play.InsertCoin(bet, bank).chargedDollars;
            }
            if (dice.Next(2) == 0)
                play.BetMax();
            else
                for (uint32_t n = dice.Next(5) + 1; n > 0; --n)
                    play.BetOne();
            play.Deal();
            // Nothing was bet, as when credits and bank have both run out, so there is no hand to
            // draw.
            if (play.GetState() != VPPlay::kDealt)
                continue;
            // Read before Draw, which leaves no coins in play.
            const int32_t coins = play.GetCoins();
            if (dice.Next(2) == 0)
                play.HoldAdvised();
            else
                for (int32_t slot = 0; slot < VPPlay::kSlots; ++slot)
                    if (dice.Next(2) == 0)
                        play.ToggleHold(slot);
            const VPPlay::Result result = play.Draw();
            net += result.payout - coins;
            // A win past the limit leaves the machine as dollars, so the bank must take them or
            // the balance below would fall short.
            bank += result.cashedOutDollars;
            if (dice.Next(50) == 0)
                bank += play.CashOut();
            if (dice.Next(500) == 0)
                bank += play.Empty();
            ASSERT_GE(bank, 0);
            // With a 5-dollar coin the total starts at 10000. A five-coin hand that pays 10 makes
            // net 5, so bank and machine together must hold 10025, however the money is split
            // between them.
            ASSERT_EQ(bank + (int64_t{play.GetCredits()} + play.GetCoins()) * coin,
                      kStart * coin + net * coin);
        }
        // The last hand may leave credits behind; emptying the machine puts the whole sum in the
        // bank for the final check.
        bank += play.Empty();
        EXPECT_EQ(bank, kStart * coin + net * coin);
    }
}
} // namespace
