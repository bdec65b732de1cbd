#pragma once

#include "outside/server/Accounts.h"
#include "outside/server/ServerHall.h"
#include "tools/netbot/TableSeatBot.h"

#include <cstdint>
#include <string>
#include <vector>

// Bots at one craps, roulette or pai gow table of an in-process hall, on the books the caller
// opened, the dealer the server would pick for the table's name: no sockets, the frames handed
// over directly, the clock moved by the caller.
class GameBotTable
{
public:
    GameBotTable(Accounts& books, std::string tableName, uint64_t turnMs, uint32_t seed);
    GameBotTable(const GameBotTable&) = delete;
    GameBotTable& operator=(const GameBotTable&) = delete;

    // A bot sits down as "bot<n>" with the grant; its number.
    int32_t Seat(TableSeatBot bot);
    // One pass at that time: the table's clock, then every bot hears and answers.
    void Pass(uint64_t nowMs);

    ServerHall& Hall() { return hall; }
    const TableSeatBot& Bot(int32_t n) const { return bots[n]; }
    // The decisions the first bot has seen.
    int32_t Decisions() const { return bots.empty() ? 0 : bots[0].Decisions(); }
    static std::string UserOf(int32_t n) { return "bot" + std::to_string(n); }

private:
    ServerHall hall;
    std::string tableName;
    uint8_t tableCode = 0;
    std::vector<TableSeatBot> bots;
    std::vector<ServerHall::ClientId> clients;
};
