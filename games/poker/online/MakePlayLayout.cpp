/*
 * Starts from the Call and Raise defaults and changes what the turn's money and permissions
 * require.
 */
#include "games/poker/online/MakePlayLayout.h"

#include <algorithm>

MakePlayLayout MakePlayLayout::For(const Turn& turn)
{
    MakePlayLayout layout;
    // A bankroll of 0 also makes this 0 and so offers Check.
    layout.toCall = std::min(turn.toCall, turn.bankroll);
    const bool nothingToCall = layout.toCall == 0;
    if (nothingToCall)
    {
        layout.picture = kCheckPicture;
        layout.buttonsY = 74;
        layout.callLabel = "Check";
        layout.amountShown = false;
    }
    if (nothingToCall && !turn.opened)
        layout.raiseLabel = "Open...";
    // Widened so the subtraction cannot overflow. Bankroll 50, call 45 and minimum 10 leave 5, too
    // little to raise.
    if (turn.raiseFloorCheck == -1 &&
        int64_t{turn.bankroll} - layout.toCall < int64_t{turn.minimumBet})
        layout.raiseEnabled = false;
    else if (turn.mayCheck)
        layout.raiseEnabled = !turn.openBarred;
    else
        layout.raiseEnabled = turn.raiseFloorCheck != 0 && turn.raiseAllowed;
    return layout;
}
