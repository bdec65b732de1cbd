#pragma once

#include "engine/kel/kelObject.h"
#include "games/paigow/PaigowCode.h"
#include "games/paigow/PaigowHandAnalysis.h"
#include "games/paigow/PaigowHandRank.h"
#include "games/paigow/PaigowHouseWay.h"

#include <array>
#include <cstdint>

using PaigowHandType = int16_t;

// The table's card expert: reads seven cards into a hand type, sets them the house way, ranks
// and compares the two-card and five-card hands. Nothing lasts between calls but the seven
// cards last given and the A-5 option, so the table, a server and the tools share it freely.
class PaigowAI : public kelObject
{
public:
    static constexpr int32_t kHandTypes = 73;

    PaigowAI();

    // The seven are distinct codes of the 53 cards; for any other seven Classify gives type 0,
    // SetHouseWay writes no cards (0xFF) and no split is legal.
    PaigowHandType Classify(const PaigowCode* seven);
    // Writes the two cards of the two-card hand: `high` the one of higher value, on equal
    // value the first that the group's rule names.
    void SetHouseWay(const PaigowCode* seven, PaigowCode& high, PaigowCode& low);
    void SetAceFiveOption(int32_t on) { aceFiveOption = on; }
    int32_t GetAceFiveOption() const { return aceFiveOption; }

    void RankTwoCardHand(PaigowCode a, PaigowCode b, PaigowHandRank& rank) const;
    // The five of the seven that are neither `a` nor `b`, from high to low.
    void RankFiveCardHand(const PaigowCode* seven, PaigowCode a, PaigowCode b,
                          PaigowHandRank& rank) const;
    // 1 when `a` beats or ties `b`: copies go to the first record given.
    int32_t CompareTwoCardHands(const PaigowHandRank& a, const PaigowHandRank& b) const;
    int32_t CompareFiveCardHands(const PaigowHandRank& a, const PaigowHandRank& b) const;
    // 1 when the five-card hand ranks at least as high as the two-card hand a-b.
    int32_t IsLegalSplit(const PaigowCode* seven, PaigowCode a, PaigowCode b) const;
    // Between two two-card hands of the seven cards last given, 1 keeps x (the split made
    // with the alternative straight), 0 keeps y.
    int32_t ChooseBetterSplit(PaigowCode x1, PaigowCode x2, PaigowCode y1, PaigowCode y2) const;

private:
    struct Result
    {
        PaigowHandType type;
        PaigowCode high;
        PaigowCode low;
    };

    // Seven distinct cards of the 53; anything else gets no split and ranks nothing.
    static bool IsValidHand(const PaigowCode* seven);
    Result Decide(const PaigowCode* seven);
    Result ToCodes(const PaigowHandAnalysis& hand, const PaigowSplit& split) const;
    int32_t StraightOrder(int32_t top) const;

    std::array<PaigowCode, PaigowHandAnalysis::kCards> cards{};
    int32_t aceFiveOption = 0;
};
