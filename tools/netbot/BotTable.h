#pragma once

#include "outside/server/Accounts.h"
#include "outside/server/BjTableDealer.h"
#include "outside/server/ServerHall.h"
#include "tools/netbot/BjSeatBot.h"

#include <cstdint>
#include <string>
#include <vector>

// Bots at one blackjack table of an in-process hall, on the books the caller opened: no sockets,
// the frames handed over directly, the clock moved by the caller.
class BotTable
{
public:
    static constexpr const char* kTable = "Blackjack $100";

    BotTable(Accounts& books, const BjTableDealer::Settings& settings,
             std::string tableName = kTable);
    BotTable(const BotTable&) = delete;
    BotTable& operator=(const BotTable&) = delete;

    // A bot sits down as "bot<n>", its account opened with the grant; its number.
    int32_t Seat(BjSeatBot bot);
    // One pass at that time: the table's clock, then every bot hears and, unless silent, answers.
    void Pass(uint64_t nowMs, bool silent = false);

    ServerHall& Hall() { return hall; }
    BjTableDealer* Dealer() const { return dealer; }
    const BjSeatBot& Bot(int32_t n) const { return bots[n]; }
    ServerHall::ClientId Client(int32_t n) const { return clients[n]; }
    static std::string UserOf(int32_t n) { return "bot" + std::to_string(n); }
    // A wire record from a bot's client, as the hall takes it.
    void Send(int32_t n, const std::vector<uint8_t>& record);

private:
    ServerHall hall;
    std::string tableName;
    BjTableDealer* dealer = nullptr;
    std::vector<BjSeatBot> bots;
    std::vector<ServerHall::ClientId> clients;
};
