/*
 * Runs a table of poker bots inside one process, passing the hall's output straight to them and
 * their records straight back. Seating a bot adds one entry to each of four parallel vectors, so a
 * bot's number indexes its policy, its client, its seat and its gone flag. Each pass ticks the
 * hall first, then lets the bots still present hear what waits for them and answer in seating
 * order.
 */
#include "tools/netbot/PokerBotTable.h"

#include "games/poker/online/PokerTableCode.h"
#include "outside/server/FrameReader.h"

namespace
{
// A record frame's payload opens with one origin byte; the record after it has a five-byte head,
// so payloads under six bytes are skipped.
constexpr size_t kOrigin = 1;
constexpr size_t kDataAt = 5;
} // namespace

PokerBotTable::PokerBotTable(Accounts& books, const PokerTableDealer::Settings& settings,
                             std::string tableName)
    : tableName(std::move(tableName))
{
    hall.SetBooks(&books);
    hall.SetDealerMaker(
        [this, settings](const std::string& name, TableDesk& desk)
        {
            auto made = std::make_unique<PokerTableDealer>(name, desk, settings);
            // The hall receives ownership; this plain pointer follows the latest dealer made and
            // stays null until the first.
            dealer = made.get();
            return made;
        });
}

int32_t PokerBotTable::Seat(uint32_t seed, bool hostile)
{
    PokerSeatBot bot(seed, PokerTableCode::FromGameOption(tableName), hostile);
    const auto n = static_cast<int32_t>(bots.size());
    const ServerHall::ClientId client = hall.Connect();
    hall.Receive(client, ServerHall::kHello, ServerHall::HelloPayload(UserOf(n), tableName));
    hall.Receive(client, ServerHall::kSetData, ServerHall::BankWritePayload("5000"));
    const auto seat = hall.SeatOf(client);
    bot.SetOwnSeat(seat ? seat->slot : 0);
    bots.push_back(bot);
    clients.push_back(client);
    seatOf.push_back(seat ? seat->slot : -1);
    gone.push_back(false);
    // Sent only after the pushes, since Send looks the client up by bot number.
    Send(n, bots.back().SeatRecord());
    return n;
}

void PokerBotTable::Leave(int32_t n)
{
    hall.Disconnect(clients[n]);
    gone[n] = true;
}

void PokerBotTable::Send(int32_t n, const std::vector<uint8_t>& record)
{
    hall.Receive(clients[n], ServerHall::kRecord, record);
}

void PokerBotTable::Pass(uint64_t nowMs, bool silent)
{
    hall.Tick(nowMs);
    for (size_t n = 0; n < clients.size(); ++n)
    {
        if (gone[n])
            continue;
        FrameReader reader;
        reader.Feed(hall.TakeOutput(clients[n]));
        FrameReader::Frame frame;
        // Answers wait until every frame is heard, so the watcher sees the bot before any reply
        // reaches the hall.
        std::vector<std::vector<uint8_t>> answers;
        while (reader.Next(frame))
        {
            if (frame.type != ServerHall::kRecord || frame.payload.size() < kOrigin + kDataAt ||
                frame.payload[0] != ServerHall::kServerSlot)
                continue;
            for (auto& answer : bots[n].Hear(std::span(frame.payload).subspan(kOrigin)))
                answers.push_back(std::move(answer));
        }
        if (watch)
            watch(static_cast<int32_t>(n));
        if (!silent)
            for (const std::vector<uint8_t>& answer : answers)
                Send(static_cast<int32_t>(n), answer);
    }
}
