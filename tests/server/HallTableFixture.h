#pragma once

#include "outside/server/FrameReader.h"
#include "outside/server/ServerHall.h"
#include "tests/server/BooksFixture.h"

#include <string>
#include <vector>

namespace test_support
{
// A record the server sent a client: its kind and data.
struct Heard
{
    uint8_t kind = 0;
    std::vector<uint8_t> data;
};

// The server's records the hall has written to a client since the last look.
inline std::vector<Heard> HeardBy(ServerHall& hall, ServerHall::ClientId client)
{
    FrameReader reader;
    reader.Feed(hall.TakeOutput(client));
    std::vector<Heard> heard;
    FrameReader::Frame frame;
    while (reader.Next(frame))
        if (frame.type == ServerHall::kRecord && frame.payload.size() >= 6 &&
            frame.payload[0] == ServerHall::kServerSlot)
            heard.push_back({frame.payload[5], {frame.payload.begin() + 6, frame.payload.end()}});
    return heard;
}

// One table of the hall on real books: players join with hand-made seat records, what the
// server says to each is read back record by record, and the clock moves when the test says.
class HallTableFixture : public BooksFixture
{
protected:
    using Id = ServerHall::ClientId;
    using Heard = test_support::Heard;

    HallTableFixture(std::string table, uint8_t code) : table(std::move(table)), code(code) {}

    void SetUp() override
    {
        BooksFixture::SetUp();
        hall.SetBooks(&books);
    }

    // A player with the grant sits down and sends the seat record.
    Id Join(const std::string& user, const std::vector<uint8_t>& seatRecord)
    {
        const Id client = hall.Connect();
        EXPECT_TRUE(
            hall.Receive(client, ServerHall::kHello, ServerHall::HelloPayload(user, table)));
        EXPECT_TRUE(
            hall.Receive(client, ServerHall::kSetData, ServerHall::BankWritePayload("5000")));
        Send(client, 64, seatRecord);
        return client;
    }

    void Send(Id client, uint8_t kind, const std::vector<uint8_t>& data)
    {
        hall.Receive(client, ServerHall::kRecord, TableDesk::Record(code, kind, data));
    }

    std::vector<Heard> Hear(Id client) { return HeardBy(hall, client); }

    void Tick(uint64_t ms)
    {
        now += ms;
        hall.Tick(now);
    }

    std::string table;
    uint8_t code;
    ServerHall hall;
    uint64_t now = 1;
};
} // namespace test_support
