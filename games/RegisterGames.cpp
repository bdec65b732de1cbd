/*
 * Calls each game family's registration once, in a fixed order and without a guard, so a second
 * call runs all seven of them again.
 */
#include "games/RegisterGames.h"

#include "games/blackjack/RegisterBlackjack.h"
#include "games/craps/RegisterCraps.h"
#include "games/keno/RegisterKeno.h"
#include "games/machines/RegisterMachines.h"
#include "games/paigow/RegisterPaigow.h"
#include "games/poker/RegisterPoker.h"
#include "games/roulette/RegisterRoulette.h"

void RegisterGames()
{
    RegisterBlackjack();
    RegisterCraps();
    RegisterKeno();
    RegisterMachines();
    RegisterPaigow();
    RegisterPoker();
    RegisterRoulette();
}
