/*
 * Turns short calls such as Bet into the records a client sends to the hall, and turns the records
 * clients heard back into plays and seats. The derived fixture supplies the seat layout and the
 * header size, so the same parsing serves tables whose states differ in length. Records are told
 * apart by kind, exact size and first byte, because kind 81 carries both plays and table states.
 */
#pragma once

#include "casino/online/SlotSeatRecord.h"
#include "casino/online/TablePlay.h"
#include "outside/server/SlotTableDealer.h"
#include "tests/server/HallTableFixture.h"

#include <string>
#include <vector>

namespace test_support
{
// A craps or roulette table of the hall: its seat records, play messages and table states.
class SlotTableFixture : public HallTableFixture
{
protected:
    SlotTableFixture(std::string table, uint8_t code, SlotSeatRecord::Layout layout,
                     std::size_t headerSize)
        : HallTableFixture(std::move(table), code), layout(layout), headerSize(headerSize)
    {
    }

    // Hides the base's Join and calls it with a seat record written in this table's layout.
    Id Join(const std::string& user)
    {
        SlotSeatRecord record;
        record.Clear(0);
        record.version = SlotSeatRecord::kOwnVersion;
        record.picture = 7;
        return HallTableFixture::Join(user, record.Write(layout));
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
    // Shares kind 2 with Bet; 255 in the area's place and 17 in the amount's set it apart.
    void Done(Id client) { Play(client, 2, 255, 17); }

    static std::vector<TablePlay> Plays(const std::vector<Heard>& heard, uint32_t kind)
    {
        // The size is compared before Read, so a table state of another length under kind 81 is
        // never parsed as a play.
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
        // Stays empty when no state matched; otherwise each match overwrites the one before,
        // leaving the last.
        std::vector<SlotSeatRecord> seats;
        const std::size_t size = headerSize + 4 * layout.size;
        for (const Heard& record : heard)
            if (record.kind == (subKind == 0 ? 80 : 81) && record.data.size() == size &&
                record.data[0] == subKind)
            {
                seats.assign(4, SlotSeatRecord{});
                // Seats lie back to back after the header: with a header of 10 bytes and seats of
                // 20, seat 2 would start at 50.
                for (int32_t seat = 0; seat < 4; ++seat)
                    seats[seat].Read(std::span(record.data)
                                         .subspan(headerSize + seat * layout.size, layout.size),
                                     layout);
                // Without a match the caller's vector keeps what it held.
                if (header)
                    header->assign(record.data.begin(), record.data.begin() + headerSize);
            }
        return seats;
    }

    SlotSeatRecord::Layout layout;
    std::size_t headerSize;
};
} // namespace test_support
