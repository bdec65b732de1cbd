/*
 * Chooses a table's dealer from the table's name alone. The tests run in order and the first that
 * fits builds the dealer, which takes the table's desk, the turn time and the seed. Craps,
 * Roulette and Pai Gow dealers are also given a time for showing a decision, while the poker and
 * Blackjack dealers get none.
 */
#include "outside/server/TableDealers.h"

#include "games/poker/online/PokerTableCode.h"
#include "outside/server/BjTableDealer.h"
#include "outside/server/CrapsTableDealer.h"
#include "outside/server/PaigowTableDealer.h"
#include "outside/server/PokerTableDealer.h"
#include "outside/server/RouletteTableDealer.h"

std::unique_ptr<TableDealer> MakeTableDealer(const std::string& tableName, TableDesk& desk,
                                             uint64_t turnMs, uint32_t seed)
{
    const auto names = [&tableName](const char* game)
    { return tableName.find(game) != std::string::npos; };
    // Whole milliseconds, rounded down: a turn of 30000 gives 7500 to show the decision.
    const uint64_t showMs = turnMs / 4;
    if (names("Craps"))
        return std::make_unique<CrapsTableDealer>(tableName, desk,
                                                  SlotTableDealer::Settings{turnMs, showMs, seed});
    if (names("Roulette"))
        return std::make_unique<RouletteTableDealer>(
            tableName, desk, SlotTableDealer::Settings{turnMs, showMs, seed});
    if (names("Pai Gow"))
        return std::make_unique<PaigowTableDealer>(
            tableName, desk, PaigowTableDealer::Settings{turnMs, showMs, seed});
    // Poker names are decoded by PokerTableCode rather than searched for one word; kUnknown lets
    // the name go on to the Blackjack test.
    if (PokerTableCode::FromGameOption(tableName) != PokerTableCode::kUnknown)
        return std::make_unique<PokerTableDealer>(tableName, desk,
                                                  PokerTableDealer::Settings{turnMs, seed});
    if (names("Blackjack"))
        return std::make_unique<BjTableDealer>(tableName, desk,
                                               BjTableDealer::Settings{turnMs, seed});
    return nullptr;
}
