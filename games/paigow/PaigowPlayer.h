#pragma once

#include "casino/bank/Gambler.h"

#include <cstdint>

class PaigowHand;

// One seat of the pai gow table: the seat's hand and how its last settlement went. Seats 0 to 3
// have a character at the felt; the dealer's seat has none.
class PaigowPlayer : public Gambler
{
public:
    explicit PaigowPlayer(int32_t seat);
    ~PaigowPlayer() override;

    int32_t IsFarBehind() override;
    int32_t IsFarAhead() override;
    int32_t IsLastTournamentRound() override;

    // Whether the seat plays the table's current phase.
    int32_t IsInRound() const;
    int32_t CanBank() const;
    void LoadBank();
    // A bet of its own on its own area.
    int32_t HasOwnBet() const;

    PaigowHand& GetHand() const { return *hand; }
    int32_t GetLowWon() const { return lowWon; }
    int32_t GetHighWon() const { return highWon; }
    void SetResults(int32_t low, int32_t high)
    {
        lowWon = low;
        highWon = high;
    }

private:
    PaigowHand* hand;
    int32_t lowWon = 0;
    int32_t highWon = 0;
};
