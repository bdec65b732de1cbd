#pragma once

#include <array>
#include <cstdint>

// How often a random stud hand ends in each category above two pair, and what the seat's own
// completions are worth against that: the improvement chance the stud win estimates start from.
struct StudHandOdds
{
    // Five of a kind, straight flush, four of a kind, full house, flush, straight, three of a kind.
    struct Row
    {
        double p5K, pSF, p4K, pFH, pFl, pSt, p3K;
    };
    enum Cards : int32_t
    {
        kNoWild,
        kQueenOfSpadesWild,
        kThreesAndNinesWild,
    };

    // The row for a street (three cards held to seven) and wild cards.
    static const Row& ForStreet(int32_t cardsHeld, Cards wild);
    // 0 to 0.9 by the top rank of the seat's hand: how much of a random three of a kind beats it.
    static double RankDiscount(int32_t topRank);
    // The share of the ten completion counts that end in a hand a random hand rarely beats.
    // A hand that already beats three of a kind has nothing left to improve to.
    static double Improvement(const std::array<int16_t, 10>& counts, const Row& p,
                              uint8_t madeCategory, double discount);
};
