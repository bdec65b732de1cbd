/*
 * Works out the exact expected pay of each way to hold a deal by counting final hands. The
 * constructor settles the pays and binomials, `BuildTables` adds up the pays per held subset, and
 * `Run` passes each deal to `Judge`, which turns table entries into sums per hold and sets the
 * best hold against the advised one. The tables are empty until `BuildTables` has run, so it must
 * come first. `Run` adds to totals that are not reset, so one object serves one run.
 */
#include "tools/vpreturn/VPReturnCalculator.h"

#include <bit>

namespace
{
constexpr int32_t kHand = 5;
constexpr uint32_t kAllHeld = 31;
} // namespace

VPReturnCalculator::VPReturnCalculator(MachineKind machine, int32_t topPerCoin, int32_t topFive)
    : kind(machine), deckSize(VPKinds::DeckSize(machine)),
      topFiveCoins(topFive > 0 ? topFive : VPKinds::TopHandFiveCoinAward(machine))
{
    for (HandCategory category = 0; category < VPKinds::kMaxCategories; ++category)
        pays[category] = VPKinds::PayPerCoin(kind, category);
    // Category 0 is the top hand. Its replacement must precede the fallback below, which
    // multiplies it: 800 a coin without a five-coin award gives 4,000.
    if (topPerCoin > 0)
        pays[0] = topPerCoin;
    // Kinds without a five-coin award pay five times the per-coin value.
    if (topFiveCoins == 0)
        topFiveCoins = 5 * pays[0];
    for (int32_t n = 0; n <= kMaxDeck; ++n)
    {
        // Pascal's triangle: row 0 has no row above it, and entries with k above n come out as 0,
        // which `Indices` needs for low cards.
        binomial[n][0] = 1;
        for (int32_t k = 1; k <= kHand; ++k)
            binomial[n][k] = n == 0 ? 0 : binomial[n - 1][k - 1] + binomial[n - 1][k];
    }
}

VPHandCards::Card VPReturnCalculator::CardOf(int32_t index)
{
    // Tested first because the arithmetic below would turn 52 into rank 2 of suit 4; index 51
    // gives rank 14, suit 3.
    if (index == kJokerIndex)
        return {VPKinds::kJokerRank, VPKinds::kJokerSuit};
    return {static_cast<int8_t>(index % 13 + 2), static_cast<int8_t>(index / 13)};
}

// The combinatorial index of each subset of five rising card indices, by subset mask: the sum
// over the subset's cards of C(card, its place in the subset + 1).
void VPReturnCalculator::Indices(const std::array<int32_t, 5>& cards,
                                 std::array<uint32_t, 32>& index) const
{
    index[0] = 0;
    for (uint32_t mask = 1; mask <= kAllHeld; ++mask)
    {
        // Removing the highest card leaves a smaller mask, whose index is already known. Rising
        // cards make the indices of each size unique and gapless: the pairs {0,1}, {0,2}, {1,2}
        // get 0, 1, 2.
        const int32_t top = 31 - std::countl_zero(mask);
        const uint32_t rest = mask & ~(1u << top);
        index[mask] =
            index[rest] + static_cast<uint32_t>(Choose(cards[top], std::popcount(rest) + 1));
    }
}

template <typename Visit> static void ForEveryFiveCards(int32_t n, Visit visit)
{
    std::array<int32_t, 5> cards{};
    for (cards[4] = 4; cards[4] < n; ++cards[4])
        for (cards[3] = 3; cards[3] < cards[4]; ++cards[3])
            for (cards[2] = 2; cards[2] < cards[3]; ++cards[2])
                for (cards[1] = 1; cards[1] < cards[2]; ++cards[1])
                    for (cards[0] = 0; cards[0] < cards[1]; ++cards[0])
                        visit(cards);
}

static VPHandCards SortedHand(const std::array<int32_t, 5>& cards)
{
    std::array<VPHandCards::Card, 5> faces{};
    for (int32_t i = 0; i < kHand; ++i)
        faces[i] = VPReturnCalculator::CardOf(cards[i]);
    return VPHandCards::Sorted(faces.data(), kHand);
}

void VPReturnCalculator::BuildTables()
{
    for (int32_t size = 0; size <= kHand; ++size)
    {
        paySums[size].assign(static_cast<size_t>(Choose(deckSize, size)), 0);
        topCounts[size].assign(static_cast<size_t>(Choose(deckSize, size)), 0);
    }
    std::array<uint32_t, 32> index{};
    ForEveryFiveCards(deckSize,
                      [&](const std::array<int32_t, 5>& cards)
                      {
                          const VPHandCards hand = SortedHand(cards);
                          const HandCategory category = judge.RankHand(kind, hand);
                          if (category < 0 || pays[category] == 0)
                              return;
                          Indices(cards, index);
                          // A paying hand counts toward each of its 32 subsets: mask 0 feeds the
                          // total over all hands, mask 31 this hand's own entry.
                          for (uint32_t mask = 0; mask <= kAllHeld; ++mask)
                          {
                              const int32_t size = std::popcount(mask);
                              paySums[size][index[mask]] += pays[category];
                              topCounts[size][index[mask]] += category == 0 ? 1 : 0;
                          }
                      });
}

// The table sums count every final hand that holds a subset of the deal; keeping only the hands
// that hold exactly the held cards, and none of the discarded ones, is the alternating sum over
// the supersets within the deal.
void VPReturnCalculator::SumsOf(const std::array<int32_t, 5>& deal, HoldSums& sums) const
{
    std::array<uint32_t, 32> index{};
    Indices(deal, index);
    for (uint32_t mask = 0; mask <= kAllHeld; ++mask)
    {
        const int32_t size = std::popcount(mask);
        sums.pays[mask] = paySums[size][index[mask]];
        sums.tops[mask] = topCounts[size][index[mask]];
    }
    // Each pass takes out the hands that contain one card the hold drops. With 52 cards, mask 15
    // starts from 48 final hands, and the pass for bit 16 subtracts the one of mask 31, leaving 47
    // draws. Updating in place works because `mask | bit` does not change during that pass.
    for (uint32_t bit = 1; bit <= 16; bit <<= 1)
    {
        for (uint32_t mask = 0; mask <= kAllHeld; ++mask)
        {
            if ((mask & bit) == 0)
            {
                sums.pays[mask] -= sums.pays[mask | bit];
                sums.tops[mask] -= sums.tops[mask | bit];
            }
        }
    }
}

double VPReturnCalculator::PerCoin(const HoldSums& sums, uint32_t mask, int32_t coins) const
{
    // Replacements come from outside the deal: holding three of a 52-card deck leaves C(47, 2) =
    // 1,081 draws, holding all five leaves 1.
    const int64_t draws = Choose(deckSize - kHand, kHand - std::popcount(mask));
    if (coins != VPKinds::kMaxCoins)
        return static_cast<double>(sums.pays[mask]) / static_cast<double>(draws);
    // At five coins the top hand pays its award instead of five times its per-coin value.
    const int64_t credits = 5 * sums.pays[mask] + (topFiveCoins - 5 * pays[0]) * sums.tops[mask];
    // With a top pay of 250 a coin and an award of 4,000, each top hand counts 1,250 + 2,750
    // credits, which is 800 a coin here.
    return static_cast<double>(credits) / static_cast<double>(5 * draws);
}

double VPReturnCalculator::HoldValue(const std::array<int32_t, 5>& deal, uint32_t holdMask,
                                     int32_t coins) const
{
    HoldSums sums;
    SumsOf(deal, sums);
    return PerCoin(sums, holdMask & kAllHeld, coins);
}

uint32_t VPReturnCalculator::AdvisedMask(const std::array<int32_t, 5>& deal)
{
    const VPHandCards hand = SortedHand(deal);
    // The judge keeps the result of its last call, and `Judge` reads the advice code from it
    // afterwards, so this must run first for the same deal.
    judge.ChooseHolds(kind, hand);
    uint32_t mask = 0;
    for (int8_t hold : judge.GetHolds())
    {
        if (hold == VPBestHandAI::kNoHold)
            continue;
        const VPHandCards::Card card = hand.At(hold);
        // Holds are positions in the sorted hand, which may differ from those in the deal, so
        // cards are matched by rank and suit.
        for (int32_t i = 0; i < kHand; ++i)
        {
            const VPHandCards::Card dealt = CardOf(deal[i]);
            if (dealt.rank == card.rank && dealt.suit == card.suit)
                mask |= 1u << i;
        }
    }
    return mask;
}

void VPReturnCalculator::Judge(const std::array<int32_t, 5>& deal)
{
    HoldSums holdSums;
    SumsOf(deal, holdSums);
    const uint32_t advised = AdvisedMask(deal);
    for (int32_t coinsAt = 0; coinsAt < 2; ++coinsAt)
    {
        const int32_t coins = coinsAt == 0 ? 1 : VPKinds::kMaxCoins;
        double best = -1;
        uint32_t bestMask = 0;
        for (uint32_t mask = 0; mask <= kAllHeld; ++mask)
        {
            const double value = PerCoin(holdSums, mask, coins);
            // Strictly greater, so the lowest mask wins among equal holds.
            if (value > best)
            {
                best = value;
                bestMask = mask;
            }
        }
        const double advisedValue = PerCoin(holdSums, advised, coins);
        sums[coinsAt][0] += best;
        sums[coinsAt][1] += advisedValue;
        if (coins != VPKinds::kMaxCoins)
            continue;
        CodeLoss& loss = losses[static_cast<size_t>(judge.GetAdvice())];
        const double lost = best - advisedValue;
        ++loss.deals;
        // Equal holds with different draw counts can differ by rounding, so tiny gaps do not count
        // as losing deals.
        loss.losingDeals += lost > 1e-12 ? 1 : 0;
        loss.totalLoss += lost;
        if (lost > loss.worstLoss)
        {
            loss.worstLoss = lost;
            loss.worstDeal = deal;
            loss.worstAdvised = advised;
            loss.worstBest = bestMask;
        }
    }
}

void VPReturnCalculator::Run()
{
    ForEveryFiveCards(deckSize, [&](const std::array<int32_t, 5>& deal) { Judge(deal); });
    // Each deal is equally likely, so the mean is the sum over their number.
    const long double deals = static_cast<long double>(Choose(deckSize, kHand));
    oneCoin = {static_cast<double>(sums[0][0] / deals), static_cast<double>(sums[0][1] / deals)};
    fiveCoins = {static_cast<double>(sums[1][0] / deals), static_cast<double>(sums[1][1] / deals)};
}
