/*
 * Stores a keno ticket as 36 bytes and works out which games it plays. Game numbers start again
 * after 1000 while a ticket counts on, so the game tests try each number both as given and with
 * 1000 added.
 */
#include "casino/files/KenoTicket.h"

#include "casino/files/ByteWriter.h"
#include "casino/files/KenoHistory.h"
#include "engine/platform/ByteReader.h"

namespace
{
// The fields before the gap take 5 + 20 = 25 bytes, so firstGame starts at byte 28 and the two
// 32-bit values end the ticket at 36.
constexpr std::size_t kUnusedAfterPicks = 3;
} // namespace

void KenoTicket::Read(ByteReader& reader)
{
    kind = static_cast<int8_t>(reader.Read8());
    bet = static_cast<int8_t>(reader.Read8());
    games = static_cast<int8_t>(reader.Read8());
    sevenDollarTable = static_cast<int8_t>(reader.Read8());
    done = reader.Read8();
    for (uint8_t& pick : picks)
        pick = reader.Read8();
    reader.Skip(kUnusedAfterPicks);
    firstGame = static_cast<int32_t>(reader.Read32());
    net = static_cast<int32_t>(reader.Read32());
}

void KenoTicket::Write(ByteWriter& writer) const
{
    writer.Write8(static_cast<uint8_t>(kind));
    writer.Write8(static_cast<uint8_t>(bet));
    writer.Write8(static_cast<uint8_t>(games));
    writer.Write8(static_cast<uint8_t>(sevenDollarTable));
    writer.Write8(done);
    writer.WriteBytes(picks.data(), picks.size());
    writer.Zero(kUnusedAfterPicks);
    writer.Write32(static_cast<uint32_t>(firstGame));
    writer.Write32(static_cast<uint32_t>(net));
}

int64_t KenoTicket::ShownLastGame() const
{
    const int64_t last = LastGame();
    // Ten games from 995 end at 1004, shown as 4.
    return last > KenoHistory::kGames ? last - KenoHistory::kGames : last;
}

bool KenoTicket::Covers(int32_t game) const
{
    const int64_t last = LastGame();
    const auto inPlay = [&](int64_t counted) { return firstGame <= counted && counted <= last; };
    // For that same ticket, game 3 fails as 3 but passes as 1003, which lies in 995 to 1004.
    return inPlay(game) || inPlay(int64_t{game} + KenoHistory::kGames);
}

bool KenoTicket::EndsWith(int32_t game) const
{
    const int64_t last = LastGame();
    return last == game || last == int64_t{game} + KenoHistory::kGames;
}

int32_t KenoTicket::CountPicks() const
{
    int32_t count = 0;
    // The bound is tested first, since a ticket with all 20 picks has no 0 to stop at.
    while (count < static_cast<int32_t>(kPicks) && picks[count] != 0)
        ++count;
    return count;
}

bool KenoTicket::IsEdgeNumber(int32_t number)
{
    if (number < 1 || number > KenoHistory::kHighestNumber)
        return false;
    // With ten numbers to a row, these are the top row, the bottom row, the left column and the
    // right column.
    return number <= 10 || number >= 71 || number % 10 == 1 || number % 10 == 0;
}
