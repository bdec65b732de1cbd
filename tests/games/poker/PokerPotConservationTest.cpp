/*
 * Checks by simulation that a poker pot neither creates nor loses money. Seeded random hands run
 * through antes, pot matches, up to four betting rounds and a showdown, while the test keeps its
 * own stacks and its own fold and all-in flags beside the pot's. Pot calls that take an action
 * answer with the next seat to act or with a negative result that ends the round, and this answer
 * drives the loops. After each hand, the units paid in must equal those awarded plus those
 * returned.
 */
#include "games/poker/table/PokerPot.h"

#include <array>
#include <gtest/gtest.h>
#include <random>

namespace
{
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
constexpr int kHands = 100'000;
#else
constexpr int kHands = 5'000;
#endif

// Plays random hands the way the hand flows drive the pot: each seat acts only when asked, pays
// only what it has, and goes all-in when a payment takes its last unit. Counts every unit that
// goes in, comes back as an uncalled bet or is awarded.
class RandomHand
{
public:
    explicit RandomHand(std::mt19937& random) : random(random) {}

    void Play()
    {
        seats = Draw(2, PokerPot::kMaxSeats);
        for (int seat = 0; seat < seats; ++seat)
            stacks[seat] = Draw(1, 60);
        pot.StartHand(seats);
        // Half the hands skip the antes. Starting from RoundComplete then lets the first betting
        // round open on an empty pot.
        int result = Chance(2) ? Antes() : PokerPot::RoundComplete;
        for (int round = 0; round < 4 && result == PokerPot::RoundComplete; ++round)
        {
            if (Chance(4))
                result = MatchPot();
            if (result == PokerPot::RoundComplete)
                result = BettingRound();
        }
        if (result == PokerPot::OneSeatLeft)
        {
            // The last seat takes the pot unshown. Its own uncalled bet is still in the total and
            // counts as awarded, because Settle records a return only on NoMoreBetting.
            awarded += pot.GetPotTotal();
            return;
        }
        Showdown();
        EXPECT_EQ(pot.GetPotTotal(), 0);
    }

    // Play resets neither these totals nor the fold and all-in flags, so an object serves for one
    // hand only.
    int64_t paidIn = 0;
    int64_t returned = 0;
    int64_t awarded = 0;

private:
    int Draw(int lowest, int highest)
    {
        return std::uniform_int_distribution<int>(lowest, highest)(random);
    }

    bool Chance(int oneIn) { return Draw(1, oneIn) == 1; }

    void Pay(int seat, int64_t amount)
    {
        // A fatal assertion returns from Pay alone and the hand plays on; the HasFailure check in
        // the test stops the run afterwards.
        ASSERT_GE(amount, 0);
        ASSERT_LE(amount, stacks[seat]);
        stacks[seat] -= amount;
        paidIn += amount;
    }

    // Money the pot cannot contest goes back to the top contributor.
    int Settle(int result)
    {
        if (result == PokerPot::NoMoreBetting)
        {
            returned += pot.GetReturnedAmount();
            if (pot.GetReturnSeat() >= 0)
                stacks[pot.GetReturnSeat()] += pot.GetReturnedAmount();
        }
        return result;
    }

    int Antes()
    {
        const int ante = Draw(1, 3);
        int seat = Draw(0, seats - 1);
        pot.StartAnteRound(ante, seat);
        for (;;)
        {
            // A stack equal to the ante is all-in too. With an ante of 2, a stack of 1 pays 1 and
            // a stack of 2 pays 2, both all-in, while a stack of 3 pays 2 and stays active.
            allIn[seat] = stacks[seat] <= ante;
            const int64_t amount = allIn[seat] ? stacks[seat] : ante;
            Pay(seat, amount);
            const int result = Settle(allIn[seat] ? pot.PayAnteAllIn(amount) : pot.PayAnte());
            if (result < 0)
                return result;
            seat = result;
        }
    }

    // A seat that can still act matches the pot, all-in when it cannot pay the whole match.
    int MatchPot()
    {
        int seat = Draw(0, seats - 1);
        for (int tries = 0; tries < seats && !Active(seat); ++tries)
            seat = (seat + 1) % seats;
        if (!Active(seat))
            return PokerPot::RoundComplete;
        const int64_t amount = std::min(pot.GetPotTotal(), stacks[seat]);
        Pay(seat, amount);
        pot.AddMatchedPot(amount);
        if (stacks[seat] > 0)
            return PokerPot::RoundComplete;
        allIn[seat] = true;
        return Settle(pot.MarkAllIn(seat));
    }

    // An active seat has at least one unit left, since each path that empties a stack also sets
    // allIn.
    bool Active(int seat) const { return !folded[seat] && !allIn[seat]; }

    int BettingRound()
    {
        int seat = Draw(0, seats - 1);
        // This search has no bound and needs an active seat. Play enters only while the last
        // result is RoundComplete.
        while (!Active(seat))
            seat = (seat + 1) % seats;
        pot.StartBettingRound(seat, Draw(0, 3));
        bool opening = true;
        for (;;)
        {
            const int result = Settle(Act(seat, opening));
            opening = false;
            if (result < 0)
                return result;
            seat = result;
        }
    }

    int Act(int seat, bool opening)
    {
        const int64_t owed = pot.AmountToCall();
        const int64_t stack = stacks[seat];
        // A blind needs more than one unit in the stack, so paying it never puts the seat all-in.
        if (opening && owed == 0 && stack > 1 && Chance(3))
        {
            Pay(seat, 1);
            return Draw(0, 1) ? pot.BlindOpen(1, Chance(2)) : pot.BlindRaise(1, Chance(2));
        }
        if (owed == 0)
        {
            if (Chance(2))
                return pot.Check();
            const int64_t bet = std::min<int64_t>(Draw(1, 12), stack);
            Pay(seat, bet);
            allIn[seat] = bet == stack;
            return allIn[seat] ? pot.BetAllIn(bet) : pot.Bet(bet);
        }
        switch (Draw(0, 3))
        {
            case 0:
                folded[seat] = true;
                return pot.Fold();
            case 1:
                if (pot.MayRaise() && stack > owed)
                {
                    // The pot is told only the part above the call. Owing 4 with a stack of 9 and
                    // a draw of 12, the seat raises by 5, pays 9 and is all-in.
                    const int64_t raise = std::min<int64_t>(Draw(1, 12), stack - owed);
                    Pay(seat, owed + raise);
                    allIn[seat] = stacks[seat] == 0;
                    return allIn[seat] ? pot.RaiseAllIn(raise) : pot.Raise(raise);
                }
                [[fallthrough]];
            default:
                if (stack > owed)
                {
                    Pay(seat, owed);
                    return pot.Call();
                }
                Pay(seat, stack);
                allIn[seat] = true;
                // A stack that exactly covers the call passes 0, a shorter one its own size: owing
                // 6, a stack of 6 passes 0 and a stack of 3 passes 3.
                return pot.CallAllIn(stack == owed ? 0 : stack);
        }
    }

    // Only four values, 0x12 to 0x15, can come up, so ties and split awards are frequent.
    HandValue RandomValue() { return HandValue(static_cast<uint8_t>(0x10 + Draw(2, 5)), 0); }

    void Showdown()
    {
        const bool hiLo = Chance(2);
        while (pot.BeginShowdown() == 1)
        {
            const int64_t before = pot.GetPotTotal();
            for (int seat = pot.NextSeatToShow(); seat >= 0; seat = pot.NextSeatToShow())
            {
                if (hiLo)
                    pot.ShowHiLoHands(seat, RandomValue(), RandomValue(), Draw(0, 3));
                else
                    pot.ShowHand(seat, RandomValue());
            }
            int64_t level = 0;
            if (hiLo)
            {
                // The ceiling runs from 0x12, where no low qualifies, to 0x16, where every low
                // does.
                pot.AwardPots(HandValue(static_cast<uint8_t>(0x10 + Draw(2, 6)), 0));
                for (int seat = 0; seat < seats; ++seat)
                    level += pot.GetHiLoWinnings(seat, true) + pot.GetHiLoWinnings(seat, false);
            }
            else
            {
                pot.AwardPot(Chance(2));
                for (int seat = 0; seat < seats; ++seat)
                    level += pot.GetWinnings(seat);
            }
            ASSERT_GT(level, 0);
            // Winnings are summed over all seats, so this holds only if the pot clears the
            // previous level's winnings before it awards the next.
            ASSERT_EQ(level, before - pot.GetPotTotal());
            awarded += level;
        }
    }

    std::mt19937& random;
    PokerPot pot;
    int seats = 0;
    std::array<int64_t, PokerPot::kMaxSeats> stacks{};
    std::array<bool, PokerPot::kMaxSeats> folded{};
    std::array<bool, PokerPot::kMaxSeats> allIn{};
};

// Over many random hands, what the pots award plus what comes back equals what went in, unit for
// unit, and every level of every showdown is awarded whole.
TEST(PokerPotConservation, EveryUnitInIsAwardedOrReturned)
{
    // The fixed seed makes a failing hand number repeatable with the same standard library.
    std::mt19937 random(5);
    for (int hand = 0; hand < kHands; ++hand)
    {
        RandomHand play(random);
        play.Play();
        ASSERT_EQ(play.paidIn, play.awarded + play.returned) << "hand " << hand;
        if (testing::Test::HasFailure())
            FAIL() << "hand " << hand;
    }
}
} // namespace
