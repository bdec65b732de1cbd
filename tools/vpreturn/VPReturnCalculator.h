#pragma once

#include "games/machines/VPBestHandAI.h"
#include "games/machines/VPHandCards.h"
#include "games/machines/VPKinds.h"

#include <array>
#include <cstdint>
#include <vector>

// The exact return of a video poker machine: every deal of its deck, each of the deal's 32
// holds, and the expected pay of each hold over every draw. The pay of every hand that holds a
// set of cards is summed once into a table per subset size; the draws of a hold then follow by
// inclusion and exclusion over the cards the hold throws away, without sampling.
class VPReturnCalculator
{
public:
    static constexpr int32_t kMaxDeck = 53;
    static constexpr int32_t kJokerIndex = 52;

    struct Figures
    {
        double optimal = 0; // the best hold of every deal
        double advised = 0; // the holds the advisor gives
    };

    // What a deal's advice loses against the best hold, at five coins, per coin.
    struct CodeLoss
    {
        int64_t deals = 0;
        int64_t losingDeals = 0;
        double totalLoss = 0;
        double worstLoss = 0;
        std::array<int32_t, 5> worstDeal{};
        uint32_t worstAdvised = 0; // bit i: card i of the deal held
        uint32_t worstBest = 0;
    };

    // The kind's own pays; `topPerCoin` above 0 replaces the top hand's pay per coin and
    // `topFiveCoins` its five-coin award, for checking against published tables.
    explicit VPReturnCalculator(MachineKind kind, int32_t topPerCoin = 0, int32_t topFiveCoins = 0);

    // Sums the pays over every final hand; needed before `HoldValue` and `Run`.
    void BuildTables();
    // Goes over every deal; the results below are then set.
    void Run();

    const Figures& OneCoin() const { return oneCoin; }
    const Figures& FiveCoins() const { return fiveCoins; }
    const std::array<CodeLoss, 53>& LossesByCode() const { return losses; }

    // The expected credits per coin of holding the cards of `holdMask` (bit i: deal card i)
    // out of a deal of five distinct card indices in rising order, at one or five coins.
    double HoldValue(const std::array<int32_t, 5>& deal, uint32_t holdMask, int32_t coins) const;

    int32_t DeckSize() const { return deckSize; }
    static VPHandCards::Card CardOf(int32_t index);

private:
    struct HoldSums
    {
        std::array<int64_t, 32> pays; // one-coin pays over the draws of each hold
        std::array<int64_t, 32> tops; // top hands among them
    };

    void Indices(const std::array<int32_t, 5>& cards, std::array<uint32_t, 32>& index) const;
    void SumsOf(const std::array<int32_t, 5>& deal, HoldSums& sums) const;
    double PerCoin(const HoldSums& sums, uint32_t mask, int32_t coins) const;
    void Judge(const std::array<int32_t, 5>& deal);
    uint32_t AdvisedMask(const std::array<int32_t, 5>& deal);
    int64_t Choose(int32_t n, int32_t k) const { return binomial[n][k]; }

    MachineKind kind;
    int32_t deckSize;
    std::array<int32_t, VPKinds::kMaxCategories> pays{};
    int32_t topFiveCoins;
    std::array<std::array<int64_t, 6>, kMaxDeck + 1> binomial{};
    // By subset size, by the subset's combinatorial index: the sum of one-coin pays, and the
    // count of top hands, over every final hand that holds the subset.
    std::array<std::vector<int64_t>, 6> paySums;
    std::array<std::vector<int32_t>, 6> topCounts;
    VPBestHandAI judge;
    long double sums[2][2] = {}; // [one coin, five coins][optimal, advised]
    Figures oneCoin;
    Figures fiveCoins;
    std::array<CodeLoss, 53> losses{};
};
