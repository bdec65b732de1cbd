/*
 * Decides what a computer seat bets on and how much it stakes. PlanTurn picks the spots for a turn
 * and marks slots for the sorts of bet made, while Compute sizes a stake for one spot from the
 * bettor's level, streak, limits and bank. Both take their random numbers from the draw function
 * passed in, so the same sequence of draws gives the same result; adding or reordering a draw
 * changes what follows. Neither keeps state between calls.
 */
#include "games/roulette/RouletteBetSize.h"

#include "casino/bank/GamblersBank.h"

#include <algorithm>
#include <array>

namespace RouletteBetSize
{
namespace
{
constexpr int32_t kEven = 152;
constexpr int32_t kRed = 153;
constexpr int32_t kBlack = 154;
constexpr int32_t kOdd = 155;
constexpr int32_t kLow = 151;
constexpr int32_t kHigh = 156;
constexpr int32_t kFirstDozen = 148;
constexpr int32_t kFirstStreet = 99;
constexpr int32_t kFirstCorner = 111;
// These slot values index Plan::slots and are not spot numbers.
constexpr int32_t kRedSlot = 0;
constexpr int32_t kBlackSlot = 1;
constexpr int32_t kEvenSlot = 2;
constexpr int32_t kOddSlot = 3;
constexpr int32_t kNumberSlot = 4;
// Kind 2's favourite numbers.
constexpr std::array<int32_t, 8> kFavourites = {2, 4, 12, 14, 22, 24, 32, 36};
constexpr std::array<int32_t, 4> kTensAndSixes = {6, 16, 26, 36};
// The special bets and the slot each earns.
constexpr std::array<std::array<int32_t, 2>, 4> kSpecials = {
    {{kEven, kEvenSlot}, {kRed, kRedSlot}, {kBlack, kBlackSlot}, {kOdd, kOddSlot}}};

int64_t Draw(RouletteRules::DrawBelow draw, uint32_t n)
{
    return static_cast<int64_t>(draw(n));
}

int64_t ByCategory(int32_t spot, const Bettor& b, RouletteRules::DrawBelow draw)
{
    // Widened to 64 bits so that the products below do not overflow 32 bits before Compute caps
    // them.
    const int64_t min = b.minimum;
    const int64_t level = b.level;
    switch (RouletteRules::GetSpotCategory(spot))
    {
        case 1:
        case 6:
        case 7:
            // Between one and two-digit divisors the bonus shrinks: level 3, minimum 5 and a draw
            // of 4 give 15 / 5 + 5 = 8. The division drops any remainder.
            return level * min / (Draw(draw, 10) + 1) + min;
        case 8:
        case 9:
        case 12:
        case 13:
        case 14:
        case 15:
        {
            // Drawn in its own statement so that it comes before the divisor's draw. With times 2,
            // level 3, minimum 5, divisor 4 and streak 1 the stake is 30 / 4 + 15 = 22.
            const int64_t times = Draw(draw, 5) + 1;
            return times * level * min / (Draw(draw, 5) + 1) + level * b.streak * min;
        }
        case 10:
            return (level * min / (Draw(draw, 10) + 1) + min) * 3;
        case 11:
            return (level * min / (Draw(draw, 10) + 1) + min) * 4;
        default:
            return min;
    }
}

void Add(Plan& plan, int32_t spot, bool straight = false)
{
    plan.bets.push_back({spot, straight});
}

// Draws until `count` numbers pass `keep`, repeats allowed.
template <class Keep>
void AddDrawnNumbers(Plan& plan, int32_t count, Keep keep, RouletteRules::DrawBelow draw)
{
    // Numbers run from 1 to 36, so the zeros never come up here. A rejected number does not count,
    // so keep must accept at least one number or the loop never ends.
    while (count > 0)
        if (const int32_t n = static_cast<int32_t>(draw(36)) + 1; keep(n))
        {
            Add(plan, n, true);
            --count;
        }
}

void PlanKind(Plan& plan, int32_t kind, RouletteRules::DrawBelow draw)
{
    auto& slots = plan.slots;
    switch (kind)
    {
        case 0:
        {
            // Even and red each come up one time in four; draws 2 and 3 both give the first dozen,
            // which marks no slot.
            const uint32_t pick = draw(4);
            Add(plan, pick == 0 ? kEven : pick == 1 ? kRed : kFirstDozen);
            slots[kEvenSlot] = pick == 0;
            slots[kRedSlot] = pick == 1;
            return;
        }
        case 1:
            Add(plan, 0, true);
            Add(plan, RouletteRules::kDoubleZero, true);
            // Picks from spots 99 to 109, and the same one may come up twice.
            for (int i = 0; i < 4; ++i)
                Add(plan, kFirstStreet + static_cast<int32_t>(draw(11)));
            slots[kNumberSlot] = true;
            return;
        case 2:
        {
            Add(plan, kEven);
            std::array<bool, kFavourites.size()> taken{};
            // A favourite already taken is drawn again, so the four numbers differ. The loop can
            // end because there are eight to choose from.
            for (int placed = 0; placed < 4;)
                if (const uint32_t i = draw(kFavourites.size()); !taken[i])
                {
                    taken[i] = true;
                    Add(plan, kFavourites[i], true);
                    ++placed;
                }
            slots[kNumberSlot] = slots[kEvenSlot] = true;
            return;
        }
        case 3:
            Add(plan, kOdd);
            AddDrawnNumbers(
                plan, 4, [](int32_t n) { return n % 2 == 1; }, draw);
            slots[kNumberSlot] = slots[kOddSlot] = true;
            return;
        case 4:
            Add(plan, kEven);
            for (int32_t n : kTensAndSixes)
                Add(plan, n, true);
            slots[kNumberSlot] = slots[kEvenSlot] = true;
            return;
        case 5:
            Add(plan, kEven);
            AddDrawnNumbers(
                plan, 4, [](int32_t n) { return n % 2 == 0; }, draw);
            slots[kNumberSlot] = slots[kEvenSlot] = true;
            return;
        case 6:
        {
            // Draws 0 to 9 out of 100, so the zeros are added one time in ten.
            if (draw(100) < 10)
            {
                Add(plan, 0, true);
                Add(plan, RouletteRules::kDoubleZero, true);
            }
            const bool low = draw(2) == 0;
            Add(plan, low ? kLow : kHigh);
            // The numbers stay in the half just bet on: 1 to 18 for low, 19 to 36 for high. Both
            // may be the same number.
            for (int i = 0; i < 2; ++i)
                Add(plan, (low ? 1 : 19) + static_cast<int32_t>(draw(18)), true);
            slots[kNumberSlot] = true;
            return;
        }
        case 7:
            Add(plan, kRed);
            Add(plan, kFirstCorner + static_cast<int32_t>(draw(21)));
            slots[kNumberSlot] = slots[kRedSlot] = true;
            return;
        case 8:
        {
            const int32_t dozen = static_cast<int32_t>(draw(3));
            Add(plan, kFirstDozen + dozen);
            // The numbers come from the chosen dozen: dozen 1 is spot 149 and gives 13 to 24.
            // Repeats are possible.
            for (int i = 0; i < 4; ++i)
                Add(plan, 12 * dozen + 1 + static_cast<int32_t>(draw(12)), true);
            slots[kNumberSlot] = true;
            return;
        }
        case 9:
            Add(plan, kBlack);
            Add(plan, 0, true);
            Add(plan, RouletteRules::kDoubleZero, true);
            Add(plan, kFirstDozen + static_cast<int32_t>(draw(3)));
            slots[kNumberSlot] = slots[kBlackSlot] = true;
            return;
        default:
            Add(plan, static_cast<int32_t>(draw(RouletteRules::kSpotCount)));
            return;
    }
}
} // namespace

// Returns 0 when the bank cannot cover the minimum, so the caller must take 0 as no bet. Otherwise
// the category's amount is scaled, raised to the minimum if it falls short, and held to the
// smaller of the maximum and the bank.
int32_t Compute(int32_t spot, const Bettor& b, RouletteRules::DrawBelow draw)
{
    if (b.minimum > b.bank)
        return 0;
    const int64_t cap = std::min(b.maximum, b.bank);
    int64_t amount = ByCategory(spot, b, draw);
    // A maximum of kMostDollars brings in a further random factor from 1 to 10; with other
    // maximums no draw is made here.
    if (b.maximum == GamblersBank::kMostDollars)
        amount *= Draw(draw, 10) + 1;
    // The cast drops the fraction: a multiplier of 1.5 turns 25 into 37, which is then capped.
    if (b.pressing)
        amount = std::min(static_cast<int64_t>(b.multiplier * static_cast<double>(amount)), cap);
    if (amount < b.minimum)
        return b.minimum;
    return static_cast<int32_t>(std::min(amount, cap));
}

Plan PlanTurn(int32_t kind, RouletteRules::DrawBelow draw)
{
    Plan plan;
    // One turn in ten is a single special bet. It returns before PlanKind, so the bettor's usual
    // plan is replaced and not added to.
    if (draw(100) < 10)
    {
        const auto& special = kSpecials[draw(4)];
        Add(plan, special[0]);
        plan.slots[special[1]] = true;
        plan.special = true;
        return plan;
    }
    PlanKind(plan, kind, draw);
    return plan;
}
} // namespace RouletteBetSize
