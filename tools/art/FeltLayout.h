#pragma once

#include "tools/art/ResourceItem.h"

#include <string>
#include <utility>
#include <vector>

// The cels of the table felts that the art tool works out from the games' own layout tables, so
// that every drawn box and label lies where the game's click shape is: a picture's `layout NAME`
// line takes them as its cels, a cel's `felt NAME` option draws them onto it.
//
//   craps-spots        the craps shape view, one labelled box a cel
//   craps-highlights   its highlight view, the same boxes lit
//   roulette-spots     the roulette spot view, one cel a spot id
//   blackjack-felt     the blackjack felt's insurance line and payout texts
//   paigow-felt        the pai gow felt's commission text
class FeltLayout
{
public:
    // Throws std::runtime_error for a name it does not know.
    static std::vector<CelItem> Cels(const std::string& name);
    // Where a cel's label is centred, in the coordinates of the view it is placed by.
    static std::pair<int, int> LabelCentre(const CelItem& cel);
};
