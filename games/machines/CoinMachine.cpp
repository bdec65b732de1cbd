/*
 * Adds credits and coins already bet, both converted to money.
 */
#include "games/machines/CoinMachine.h"

Money CoinMachine::GetHeldMoney() const
{
    Money total;
    AddMoney(CoinsToMoney(GetCredits()), CoinsToMoney(GetCoinsBet()), total);
    return total;
}
