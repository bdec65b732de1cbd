/*
 * Runs blackjack bots against a hall in the same process, passing frames by plain calls. Seat
 * signs a client in and stores its bot under the same index as its client, and Pass then moves the
 * clock and lets the bots hear in seat order. An answer reaches the hall at once, so a later bot
 * can hear its effect in the same pass.
 */
#include "tools/netbot/BotTable.h"

#include "outside/server/FrameReader.h"

namespace
{
constexpr size_t kOrigin = 1;
} // namespace

BotTable::BotTable(Accounts& books, const BjTableDealer::Settings& settings, std::string tableName)
    : tableName(std::move(tableName))
{
    hall.SetBooks(&books);
    hall.SetDealerMaker(
        [this, settings](const std::string& name, TableDesk& desk)
        {
            auto made = std::make_unique<BjTableDealer>(name, desk, settings);
            dealer = made.get();
            return made;
        });
}

int32_t BotTable::Seat(BjSeatBot bot)
{
    const auto n = static_cast<int32_t>(bots.size());
    const ServerHall::ClientId client = hall.Connect();
    hall.Receive(client, ServerHall::kHello, ServerHall::HelloPayload(UserOf(n), tableName));
    hall.Receive(client, ServerHall::kSetData, ServerHall::BankWritePayload("5000"));
    if (const auto seat = hall.SeatOf(client))
        bot.SetOwnSeat(seat->slot);
    // The seat record must come from the stored bot: made from the local one, its random draw
    // would be lost to the copy. Send also needs the client in place.
    bots.push_back(bot);
    clients.push_back(client);
    Send(n, bots.back().SeatRecord());
    return n;
}

void BotTable::Send(int32_t n, const std::vector<uint8_t>& record)
{
    hall.Receive(clients[n], ServerHall::kRecord, record);
}

void BotTable::Pass(uint64_t nowMs, bool silent)
{
    hall.Tick(nowMs);
    for (size_t n = 0; n < clients.size(); ++n)
    {
        FrameReader reader;
        reader.Feed(hall.TakeOutput(clients[n]));
        FrameReader::Frame frame;
        while (reader.Next(frame))
        {
            if (frame.type != ServerHall::kRecord || frame.payload.empty() ||
                frame.payload[0] != ServerHall::kServerSlot)
                continue;
            // A silent bot still hears, so its table copy keeps up while its answers are dropped.
            const auto answers = bots[n].Hear(std::span(frame.payload).subspan(kOrigin));
            if (!silent)
                for (const std::vector<uint8_t>& answer : answers)
                    Send(static_cast<int32_t>(n), answer);
        }
    }
}
