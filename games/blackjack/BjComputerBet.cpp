/*
 * Works out one bet from the bank, count and standings in the struct, without changing them.
 * Outside tournaments the style rule decides alone, under a cap of half the bank or the maximum. A
 * tournament goes through a chain of early returns that may pick a bet by standings, and one that
 * comes out under the minimum falls back to the style rule. Tournament draws advance the caller's
 * generator, so adding or reordering one changes the numbers that follow.
 */
#include "games/blackjack/BjComputerBet.h"

#include "engine/platform/Random.h"

#include <algorithm>

namespace
{
// Multiples of the minimum by true count 0 to 9 (below 0 as 0, above 9 as 9).
constexpr int64_t kCountMultiples[10] = {1, 2, 3, 3, 4, 6, 6, 8, 10, 12};
constexpr int32_t kFirstCountingTrueCount = 1;
constexpr int32_t kLastCountMultiple = 9;
constexpr int32_t kHighCount = 3;
constexpr int32_t kTwoStyle = 1;
constexpr int32_t kFiveStyle = 2;
constexpr int32_t kTenStyle = 3;
constexpr int32_t kCountingFiveStyle = 6;
constexpr int32_t kCountingTwoStyle = 7;

int64_t Round5(int64_t x)
{
    return x - x % 5;
}

int64_t Draw(Random& shoe, int64_t n)
{
    return shoe.Next(static_cast<uint32_t>(std::max<int64_t>(n, 0)));
}

bool CoinFlip()
{
    return RandomBelow(2) == 0;
}

// -40 % to +50 % in steps of 10 %.
int64_t Jitter(int64_t x)
{
    const int64_t j = RandomBelow(10);
    // The step is a whole-dollar x / 10: 25 with j = 9 gives 25 + 5 * 2 = 35, and under 10 the
    // step is 0, leaving only the rounding.
    return Round5(x + (j - 4) * (x / 10));
}
} // namespace

int64_t BjComputerBet::CountBet() const
{
    if (tournament && bank < minimum)
        return bank;
    const int32_t index =
        trueCount < kFirstCountingTrueCount ? 0 : std::min(trueCount, kLastCountMultiple);
    return std::min(kCountMultiples[index] * minimum, bank);
}

int64_t BjComputerBet::Choose(int32_t style, Random& shoe) const
{
    if (tournament)
        return TournamentBet(style, shoe);
    return NormalBet(style, std::min(bank / 2, maximum));
}

int64_t BjComputerBet::TournamentBet(int32_t style, Random& shoe) const
{
    if (bank < minimum)
        return 0;
    if (bank == leaderMargin)
        return minimum;
    int64_t cap = bank / 2;
    if (roundsPlayed < totalRounds)
    {
        const int64_t left = totalRounds - roundsPlayed;
        const int64_t share = Draw(shoe, left);
        const int64_t spare = Draw(shoe, left);
        // The gap to the leader must exceed this before the whole bank may be staked. With share
        // 1, spare 2 and a bank of 800 it is 100 + 0.25 + 1.25 = 101.5. The 1.25 keeps a leader,
        // whose gap is 0, at half the bank.
        const double v = static_cast<double>(share) * static_cast<double>(bank) / 8.0 +
                         static_cast<double>(spare) / 8.0 + 1.25;
        if (v < static_cast<double>(leaderBank - bank) && Draw(shoe, 20) < trueCount + 10)
            cap = bank;
    }
    cap = std::min(cap, maximum);
    if (bank == leaderBank && leaderMargin > maximum + minimum && style != kShareStyle)
        return minimum;
    if (roundsPlayed >= totalRounds)
        return StandingsBet(true, std::min(maximum, bank), style, shoe);
    if (Draw(shoe, 100) < Aggressiveness())
        return StandingsBet(false, cap, style, shoe);
    return NormalBet(style, cap);
}

int32_t BjComputerBet::Aggressiveness() const
{
    // A percentage for TournamentBet to draw against. A true count of 2 after 17 of 20 rounds
    // gives 10 + 15 * 3 = 55; trailing by more than the maximum or the bank makes it 85, clamped
    // to 75.
    int64_t p = trueCount >= 10 ? 50 : 5 * int64_t{trueCount};
    if (roundsPlayed > totalRounds - 6)
        p += 15 * (int64_t{roundsPlayed} - totalRounds + 6);
    const int64_t behind = leaderBank - bank;
    if (behind > maximum || behind > bank)
        p += 30;
    if (int64_t{totalRounds} - roundsPlayed > 25)
        p -= 10;
    return static_cast<int32_t>(std::clamp<int64_t>(p, 1, 75));
}

// The bet by position in the standings; a result under the minimum falls back to the normal rule.
int64_t BjComputerBet::StandingsBet(bool final, int64_t cap, int32_t style, Random& shoe) const
{
    const int64_t m = minimum;
    const int64_t margin = leaderMargin;
    const int64_t behind = leaderBank - bank;
    int64_t x = 0;
    if (bank == leaderBank)
    {
        const int64_t k = final ? Draw(shoe, 10) : Draw(shoe, 15);
        if ((final && k >= 5) || (!final && k >= 2))
            return NormalBet(style, cap);
        // Bet and margin together come to at least maximum + 1 before rounding: a maximum of 500,
        // a margin of 200 and two minimums of 10 give 321, rounded to 320.
        if (final && k < 2)
            x = Draw(shoe, 5) * m + maximum - margin + 1;
        else
        {
            const int64_t t = Draw(shoe, 40) * m;
            const bool close = margin < t;
            const int64_t a = Draw(shoe, final ? (close ? 30 : 60) : (close ? 40 : 80));
            const int64_t b = Draw(shoe, final ? (close ? 20 : 25) : (close ? 40 : 50));
            x = (a - b) * m + (close ? (final ? margin : margin / 2) : 0);
        }
    }
    else if (final)
    {
        const int64_t k = Draw(shoe, 10);
        // Covers the gap plus at least one minimum, so before rounding and capping an even-money
        // win passes the leader's present bank.
        if (k < 5)
            x = (Draw(shoe, 40) + 1) * m + behind;
        else if (k < 7)
        {
            const int64_t a = Draw(shoe, 5);
            const int64_t b = Draw(shoe, 10);
            x = (1 - a + b) * m + behind;
        }
    }
    else
    {
        const int64_t left = int64_t{totalRounds} - roundsPlayed;
        // With three, two or one rounds left k drops by 1, 2 or 3, which makes the chasing
        // branches likelier. A k of 6 or more leaves x at 0 and so ends in the normal rule.
        const int64_t k = Draw(shoe, 10) - (left >= 1 && left <= 3 ? 4 - left : 0);
        if (k < 2)
        {
            // Drawn on its own line because C++ does not fix the order of two calls within one
            // subtraction.
            const int64_t a = Draw(shoe, 80);
            x = (a - Draw(shoe, 20)) * m + behind;
        }
        else if (k < 6)
        {
            const int64_t a = Draw(shoe, 60);
            const int64_t b = Draw(shoe, 30);
            x = (a - b) * m + behind / (Draw(shoe, 2) + 2);
        }
    }
    x = Round5(x);
    if (x < m)
        return NormalBet(style, cap);
    return std::min(x, cap);
}

int64_t BjComputerBet::NormalBet(int32_t style, int64_t cap) const
{
    const int64_t c = CountBet();
    // The multiples start at 1, so this happens only when the bank is below the minimum.
    if (c < minimum)
        return 0;
    const auto scaled = [&](int64_t times)
    { return c == minimum && CoinFlip() ? minimum : Jitter(times * c); };
    const auto fives = [&] { return online ? 5 * c : scaled(5); };
    int64_t bet = c;
    switch (style)
    {
        case kTwoStyle:
            bet = scaled(2);
            break;
        case kFiveStyle:
            bet = fives();
            break;
        case kTenStyle:
            bet = scaled(10);
            break;
        case kShareStyle:
            // From a high count on, a random share of the cap is tried: 1000 / 4 = 250 beats five
            // times a count bet of 30 and is returned unrounded, while a share under 150 gives way
            // to the jittered 150.
            if (trueCount < kHighCount)
                bet = scaled(5);
            else if (const int64_t y = cap / (RandomBelow(10) + 1); y >= 5 * c)
                return y;
            else
                bet = Jitter(5 * c);
            break;
        // Leaves before the final clamp, so the bank limits this bet but the cap does not.
        case kAllInStyle:
            return c;
        case kCountingFiveStyle:
            bet = trueCount < kHighCount ? scaled(5) : Jitter(5 * c);
            break;
        case kCountingTwoStyle:
            bet = trueCount < kFirstCountingTrueCount ? scaled(2) : Jitter(2 * c);
            break;
        default:
            break;
    }
    return std::min(std::max(bet, minimum), cap);
}
