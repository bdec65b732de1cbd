#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

class PokerGame;
class PokerPlayer;

// A deal script or hand flow under the poker room's script: it ends by waking the room's script
// and having itself deleted.
class PokerHandScript : public kelScript
{
protected:
    // Deletes this script: nothing of it may run afterwards.
    void HandBack();
    // The deck's card values for the variant, then the shuffle.
    static void ShuffleDeck(PokerGame& game);
    // The units the pot gave back when no further betting was possible go to their seat.
    static void ReturnUncalled(PokerGame& game);
    // The card at `position` leaves the seat's hand, hidden, for the table's discard list; false
    // when the seat holds no card there.
    static bool DiscardCard(PokerGame& game, PokerPlayer& seat, int32_t position);
    // The seat's plaque says how many cards it draws ("Stand Pat" for none), and the trace too.
    static void ShowDraw(PokerPlayer& seat, int32_t cards);
};
