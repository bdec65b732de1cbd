#pragma once

#include "outside/server/Accounts.h"
#include "outside/server/PokerTableDealer.h"
#include "outside/server/ServerHall.h"
#include "tools/netbot/PokerSeatBot.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Poker bots at one table of an in-process hall, on the books the caller opened: no sockets,
// the frames handed over directly, the clock moved by the caller.
class PokerBotTable
{
public:
    static constexpr const char* kTable = "5-Card Draw $100";

    PokerBotTable(Accounts& books, const PokerTableDealer::Settings& settings,
                  std::string tableName = kTable);
    PokerBotTable(const PokerBotTable&) = delete;
    PokerBotTable& operator=(const PokerBotTable&) = delete;

    // A bot of that seed sits down as "bot<n>", its account opened with the grant; its number.
    int32_t Seat(uint32_t seed, bool hostile = false);
    void Leave(int32_t n);
    // One pass at that time: the table's clock, then every bot hears and, unless silent, answers.
    void Pass(uint64_t nowMs, bool silent = false);

    ServerHall& Hall() { return hall; }
    PokerTableDealer* Dealer() const { return dealer; }
    const PokerSeatBot& Bot(int32_t n) const { return bots[n]; }
    int32_t SeatOf(int32_t n) const { return seatOf[n]; }
    static std::string UserOf(int32_t n) { return "bot" + std::to_string(n); }
    void Send(int32_t n, const std::vector<uint8_t>& record);
    // Called for each bot once it has heard everything the server said, before it answers.
    void Watch(std::function<void(int32_t)> watcher) { watch = std::move(watcher); }

private:
    ServerHall hall;
    std::string tableName;
    PokerTableDealer* dealer = nullptr;
    std::vector<PokerSeatBot> bots;
    std::vector<ServerHall::ClientId> clients;
    std::vector<int32_t> seatOf;
    std::vector<bool> gone;
    std::function<void(int32_t)> watch;
};
