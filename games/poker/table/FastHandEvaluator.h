#pragma once

#include "games/poker/table/CardByte.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/HandValue.h"

// The evaluator's fast path: hands of distinct cards of the 52-card deck, ranked with the ace high,
// low or both and without the home-game hands, valued from one mask of faces per suit and tables
// of the highest faces of a mask. The ordinary high hand may hold one or two wild cards besides,
// and an ace-to-five low of more than five cards with four faces or more is read off its faces. It
// gives exactly the value of the general algorithm.
class FastHandEvaluator
{
public:
    // The value when the cards and the switches are of that kind; false, leaving value alone,
    // when the general algorithm must rank the hand (other wild cards, semi-wild cards, repeated
    // cards, bytes that are no card of the deck, home-game hands, no ace reading, or a low hand
    // that is searched by subsets or read with the ace both ways).
    static bool TryEvaluate(const CardByte* cards, int count, const HandSwitches& switches,
                            HandValue& value);
};
