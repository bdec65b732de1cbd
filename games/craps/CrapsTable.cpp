/*
 * Shows labels on the buy and lay spots as the mouse moves, testing the spots in a fixed order and
 * stopping at the first hit.
 */
#include "games/craps/CrapsTable.h"

#include "engine/kel/kelEvent.h"
#include "games/craps/Craps.h"
#include "games/craps/CrapsBetArea.h"

namespace
{
// The lay spots are looked at before the buy spots.
constexpr int32_t kFirstLayArea = 77;
// Both starts must match the layout table in CrapsRules, six areas each.
constexpr int32_t kFirstBuyArea = 71;
constexpr int32_t kSpots = 6;
} // namespace

int32_t CrapsTable::HandleEvent(kelEvent& event)
{
    if (event.claimed || event.type != kelEvent::kMouseMove || !TheCraps)
        return 0;
    bool found = false;
    for (int32_t first : {kFirstLayArea, kFirstBuyArea})
        for (int32_t area = first; area < first + kSpots; ++area)
        {
            CrapsBetArea* spot = TheCraps->GetArea(area);
            if (!spot)
                continue;
            if (!found && spot->ContainsPoint(event.x, event.y))
            {
                spot->ShowBuyLayLabel();
                found = true;
            }
            else if (!found)
                spot->DeleteLabel();
        }
    // The move is left unclaimed even after a hit.
    return 0;
}
