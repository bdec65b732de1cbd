/*
 * Passes a click on a list entry to its dialog as an index, and widens the clickable area beyond
 * the picture.
 */
#include "games/poker/room/PokerDealersChoiceButton.h"

#include "games/poker/room/PokerDealersChoiceDialog.h"

void PokerDealersChoiceButton::DoAction(int32_t)
{
    dialog->Select(index);
}

int32_t PokerDealersChoiceButton::ContainsPoint(int32_t x, int32_t y)
{
    const Rect& box = GetRect();
    if (!IsVisible() || y < box.top || y > box.bottom)
        return 0;
    // The right edge counts but the hit width's end does not: with left at 13 and a width of 150,
    // x from 13 to 162 hits.
    return x >= box.left && (x <= box.right || x < box.left + hitWidth);
}
