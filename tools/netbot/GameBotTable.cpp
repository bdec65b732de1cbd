/*
 * Runs bots for the games whose dealer is made from the table's name, in a hall of the same
 * process. The constructor fixes the table code and the dealer maker, Seat signs a client in and
 * sends its bot's seat record, and each Pass ticks the hall before the bots hear and answer in
 * seat order.
 */
#include "tools/netbot/GameBotTable.h"

#include "outside/server/FrameReader.h"
#include "outside/server/TableDealers.h"

namespace
{
// The origin slot, then the record's length, table code and kind.
constexpr size_t kOrigin = 1;
constexpr size_t kHeader = 5;
} // namespace

GameBotTable::GameBotTable(Accounts& books, std::string name, uint64_t turnMs, uint32_t seed)
    : tableName(std::move(name))
{
    // Reads the member, as name has already been moved from.
    tableCode = TableSeatBot::CodeOf(tableName);
    hall.SetBooks(&books);
    hall.SetDealerMaker([turnMs, seed](const std::string& table, TableDesk& desk)
                        { return MakeTableDealer(table, desk, turnMs, seed); });
}

int32_t GameBotTable::Seat(TableSeatBot bot)
{
    const auto n = static_cast<int32_t>(bots.size());
    const ServerHall::ClientId client = hall.Connect();
    hall.Receive(client, ServerHall::kHello, ServerHall::HelloPayload(UserOf(n), tableName));
    hall.Receive(client, ServerHall::kSetData, ServerHall::BankWritePayload("5000"));
    if (const auto seat = hall.SeatOf(client))
        bot.SetOwnSeat(seat->slot);
    bots.push_back(bot);
    clients.push_back(client);
    hall.Receive(client, ServerHall::kRecord, bots.back().SeatRecord(tableCode));
    return n;
}

void GameBotTable::Pass(uint64_t nowMs)
{
    hall.Tick(nowMs);
    for (size_t n = 0; n < clients.size(); ++n)
    {
        FrameReader reader;
        reader.Feed(hall.TakeOutput(clients[n]));
        FrameReader::Frame frame;
        while (reader.Next(frame))
        {
            // Six bytes at least, the origin and a whole header, so the bot is handed no record
            // shorter than its header.
            if (frame.type != ServerHall::kRecord || frame.payload.size() < kOrigin + kHeader ||
                frame.payload[0] != ServerHall::kServerSlot)
                continue;
            // The client's output was taken before this loop, so what the hall replies to these
            // answers waits for the next pass.
            for (const std::vector<uint8_t>& answer :
                 bots[n].Hear(std::span(frame.payload).subspan(kOrigin)))
                hall.Receive(clients[n], ServerHall::kRecord, answer);
        }
    }
}
