#pragma once

#include "online/SlotSeatRecord.h"
#include "online/TablePlay.h"
#include "outside/server/Accounts.h"
#include "outside/server/FrameReader.h"
#include "outside/server/ServerHall.h"
#include "outside/server/SlotTableDealer.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace test_support
{
// A craps or roulette table of the hall on real books: players join with hand-made records,
// what the server says is read back record by record, and the clock moves when the test says.
class SlotTableFixture : public testing::Test
{
protected:
    using Id = ServerHall::ClientId;
    struct Heard
    {
        uint8_t kind = 0;
        std::vector<uint8_t> data;
    };

    SlotTableFixture(std::string table, uint8_t code, SlotSeatRecord::Layout layout,
                     std::size_t headerSize)
        : table(std::move(table)), code(code), layout(layout), headerSize(headerSize)
    {
    }

    void OpenBooks()
    {
        std::string error;
        ASSERT_TRUE(books.Open(folder.Path().string(), error)) << error;
        hall.SetBooks(&books);
    }

    static std::vector<uint8_t> Text(const std::string& text)
    {
        std::vector<uint8_t> bytes(text.begin(), text.end());
        bytes.push_back(0);
        return bytes;
    }

    // A player with the grant sits down and sends its seat record.
    Id Join(const std::string& user)
    {
        const Id client = hall.Connect();
        std::vector<uint8_t> hello{ServerHall::kClientVersion};
        for (const std::string& text : {user, table})
        {
            const std::vector<uint8_t> bytes = Text(text);
            hello.insert(hello.end(), bytes.begin(), bytes.end());
        }
        EXPECT_TRUE(hall.Receive(client, ServerHall::kHello, hello));
        std::vector<uint8_t> grant = Text(ServerHall::kBankKey);
        grant.insert(grant.end(), {'5', '0', '0', '0'});
        EXPECT_TRUE(hall.Receive(client, ServerHall::kSetData, grant));
        SlotSeatRecord record;
        record.Clear(0);
        record.version = SlotSeatRecord::kOwnVersion;
        record.picture = 7;
        Send(client, 64, record.Write(layout));
        return client;
    }

    void Send(Id client, uint8_t kind, const std::vector<uint8_t>& data)
    {
        hall.Receive(client, ServerHall::kRecord, TableDesk::Record(code, kind, data));
    }

    void Play(Id client, uint32_t kind, int32_t value, int32_t second = 0)
    {
        TablePlay play;
        play.kind = kind;
        play.value = value;
        play.second = second;
        const auto bytes = play.Write();
        Send(client, 66, {bytes.begin(), bytes.end()});
    }

    void Bet(Id client, int32_t area, int32_t amount) { Play(client, 2, area, amount); }
    void Done(Id client) { Play(client, 2, 255, 17); }

    std::vector<Heard> Hear(Id client)
    {
        FrameReader reader;
        reader.Feed(hall.TakeOutput(client));
        std::vector<Heard> heard;
        FrameReader::Frame frame;
        while (reader.Next(frame))
            if (frame.type == ServerHall::kRecord && frame.payload.size() >= 6 &&
                frame.payload[0] == ServerHall::kServerSlot)
                heard.push_back(
                    {frame.payload[5], {frame.payload.begin() + 6, frame.payload.end()}});
        return heard;
    }

    void Tick(uint64_t ms)
    {
        now += ms;
        hall.Tick(now);
    }

    static std::vector<TablePlay> Plays(const std::vector<Heard>& heard, uint32_t kind)
    {
        std::vector<TablePlay> plays;
        for (const Heard& record : heard)
        {
            TablePlay play;
            if (record.kind == 81 && record.data.size() == TablePlay::kSize &&
                play.Read(record.data) && play.kind == kind)
                plays.push_back(play);
        }
        return plays;
    }

    // The seats of the last table state of the sub-kind (80 for 0, else 81) among what was heard.
    std::vector<SlotSeatRecord> Seats(const std::vector<Heard>& heard, uint32_t subKind,
                                      std::vector<uint8_t>* header = nullptr) const
    {
        std::vector<SlotSeatRecord> seats;
        const std::size_t size = headerSize + 4 * layout.size;
        for (const Heard& record : heard)
            if (record.kind == (subKind == 0 ? 80 : 81) && record.data.size() == size &&
                record.data[0] == subKind)
            {
                seats.assign(4, SlotSeatRecord{});
                for (int32_t seat = 0; seat < 4; ++seat)
                    seats[seat].Read(std::span(record.data)
                                         .subspan(headerSize + seat * layout.size, layout.size),
                                     layout);
                if (header)
                    header->assign(record.data.begin(), record.data.begin() + headerSize);
            }
        return seats;
    }

    void ExpectBalanced()
    {
        const Accounts::Audit audit = books.Check();
        EXPECT_TRUE(audit.balanced) << audit.accounts << " + " << audit.escrow << " + "
                                    << audit.house << " != " << audit.grants;
    }

    std::string table;
    uint8_t code;
    SlotSeatRecord::Layout layout;
    std::size_t headerSize;
    TemporaryFolder folder;
    Accounts books;
    ServerHall hall;
    uint64_t now = 1;
};
} // namespace test_support
