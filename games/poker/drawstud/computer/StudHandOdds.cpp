/*
 * Holds the chances of random hands and weighs a seat's possible completions against them. Callers
 * pick a row by street and wild cards, take a discount from the top rank and pass both to
 * Improvement with the completion counts. The tables are constant and nothing is kept between
 * calls.
 */
#include "games/poker/drawstud/computer/StudHandOdds.h"

#include "games/poker/table/HandValue.h"

#include <algorithm>

namespace
{
// By wild cards, then by street (five cards on third street, six on fourth, seven later): each a
// whole number of hands over the number of hands of that size.
constexpr std::array<std::array<StudHandOdds::Row, 3>, 3> kRows{{
    {{{0.0, 1.5390771693292702e-05, 0.00024009603841536616, 0.0014405762304921968,
       0.001965401545233478, 0.003924646781789639, 0.02112845138055222},
      {0.0, 9.057632873116513e-05, 0.0007202881152460984, 0.008153048453423923,
       0.010108396877572633, 0.017762587850197364, 0.03596332149881229},
      {0.0, 0.0003108280955590092, 0.0016806722689075631, 0.025961022706955123,
       0.030254941227896553, 0.046193820871406985, 0.048298697547758875}}},
    {{{4.61723150798781e-06, 7.349093483547265e-05, 0.0011035183304090868, 0.0022993812909779298,
       0.0027326315141441193, 0.007363329947363561, 0.04835164835164835},
      {2.7703389047926862e-05, 0.0004221819660761195, 0.003241296518607443, 0.012697583124902989,
       0.013780520391462641, 0.031107369297964683, 0.07627970991997454},
      {9.696186166774402e-05, 0.0014134441224009707, 0.007379805263028858, 0.03915371101119591,
       0.03924907328618489, 0.07347730560238043, 0.08691041776420239}}},
    {{{0.0031366392710930526, 0.004410995167297688, 0.05023240065256872, 0.007110536522301228,
       0.010231785021700988, 0.034398374734509185, 0.2431434112106381},
      {0.013366590498719947, 0.019454852317359023, 0.0980623345901372, 0.03272143554639532,
       0.03804795240518466, 0.09923589730491214, 0.23922289046551518},
      {0.03658413198055142, 0.04588457741311852, 0.15080514522752103, 0.08227137720526195,
       0.07560603405953573, 0.14166238615278176, 0.17413728460145178}}},
}};

// Nothing against aces; 0.9 below sevens.
constexpr std::array<double, 15> kRankDiscount{0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.8,
                                               0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.0};
} // namespace

const StudHandOdds::Row& StudHandOdds::ForStreet(int32_t cardsHeld, Cards wild)
{
    // Three cards held select the first row, four the second, and five to seven the third. The
    // order of the Cards values must match the outer order of kRows.
    return kRows[wild][std::clamp(cardsHeld, 3, 5) - 3];
}

double StudHandOdds::RankDiscount(int32_t topRank)
{
    // A seven gives 0.8, a king 0.2 and an ace 0. Clamping keeps ranks outside 0 to 14 inside the
    // table.
    return kRankDiscount[std::clamp(topRank, 0, 14)];
}

// Weights each count by the chance that a random hand falls in no stronger category, then divides
// by all completions. The counts run from five of a kind down; the last three, below three of a
// kind, enlarge just the total.
double StudHandOdds::Improvement(const std::array<int16_t, 10>& c, const Row& p,
                                 uint8_t madeCategory, double discount)
{
    double total = 0;
    for (int16_t count : c)
        total += count;
    // No completions would mean dividing by zero.
    if (total <= 0 || madeCategory > HandValue::ThreeOfAKind)
        return 0.0;
    // A seat already holding three of a kind gains nothing by ending with it, so those completions
    // are dropped.
    const double q = madeCategory == HandValue::ThreeOfAKind ? 0.0 : 1.0;
    // Running sums, each the chance of that category or better. On the last no-wild row sFH is
    // about 0.028, so 200 flushes among 1000 completions add 200 * 0.972 / 1000, or 0.194.
    const double sSF = p.p5K + p.pSF;
    const double s4K = sSF + p.p4K;
    const double sFH = s4K + p.pFH;
    const double sFl = sFH + p.pFl;
    const double sSt = sFl + p.pSt;
    // Three of a kind also loses part of p3K for higher trips: on that row with a king on top, its
    // weight is 1 - 0.2 * 0.0483 - 0.1044, about 0.886.
    return (q * c[6] * (1 - discount * p.p3K - sSt) + c[3] * (1 - s4K) + c[4] * (1 - sFH) +
            c[5] * (1 - sFl) + c[2] * (1 - sSF) + c[1] * (1 - p.p5K) + c[0]) /
           total;
}
