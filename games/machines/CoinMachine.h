#pragma once

#include "casino/bank/Money.h"
#include "engine/kel/kelObject.h"

#include <cstdint>

// The machine of a machine room, as the room asks of it: the player's credits and coins bet in
// it, the face redrawn, and the coins dropped on a player reset or paid back to the bank on
// leaving.
class CoinMachine : public kelObject
{
public:
    virtual int32_t GetCredits() const = 0;
    virtual int32_t GetCoinsBet() const = 0;
    virtual Money CoinsToMoney(int32_t coins) const = 0;
    virtual void Refresh() = 0;
    // A player reset: the credits and coins bet are dropped, not paid back.
    virtual void ResetCredits() = 0;
    // A player leaving: the credits and coins bet go back to the bank.
    virtual void ReturnCredits() = 0;

    // The player may not leave while either is in the machine.
    bool HoldsCoins() const { return GetCredits() != 0 || GetCoinsBet() != 0; }
    // The credits and coins bet as money.
    Money GetHeldMoney() const;
};
