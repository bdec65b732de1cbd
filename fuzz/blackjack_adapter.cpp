// Random table states, seat records and play messages from the game server's slot, handed to the
// on-line blackjack adapter one after another: nothing may crash or read past a record, and
// whatever arrives, the kept table state stays within its ranges and no bank goes below zero.
#include "casino/online/ORVO.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzRequire.h"
#include "fuzz/FuzzScene.h"
#include "fuzz/FuzzSession.h"
#include "games/blackjack/BlackjackORVO.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace
{
using Bytes = FuzzBytes;
using Loop = FuzzScene<IDYES>;

// A record of the kind's size most of the time, so the handlers are reached, else any size.
std::vector<uint8_t> NextRecord(Bytes& input, uint8_t kind)
{
    const uint8_t shape = input.Next();
    size_t size = kind == BlackjackORVO::kState    ? BjTableState::kSize
                  : kind == BlackjackORVO::kPlayer ? BjSeatRecord::kSize
                  : shape & 1                      ? BjTableState::kSize
                                                   : BjPlayRecord::kSize;
    if (shape >= 240)
        size = input.Next() * 4u;
    std::vector<uint8_t> record(size, 0);
    // Sparse bytes: most stay 0, as in the records the server sends.
    const int32_t changes = input.Next() % 64;
    for (int32_t i = 0; i < changes && !record.empty(); ++i)
    {
        const size_t at = (input.Next() | input.Next() << 8) % record.size();
        record[at] = input.Next();
    }
    if (kind == BlackjackORVO::kPlayMessage && size == BjTableState::kSize && shape & 2)
        record[0] = BjPlayRecord::kRequestShowdown;
    else if (kind == BlackjackORVO::kPlayMessage && !record.empty())
        record[0] = input.Next() % 9;
    return record;
}

void RequireInRange(const BjTableState& state)
{
    Require(state.currentSeat <= BjTableState::kDealerSeat ||
            state.currentSeat == BjTableState::kNoSeat);
    Require(state.phase <= BjTableState::kShowdown);
    for (const BjSeatRecord& seat : state.seats)
    {
        Require(seat.seat < BjSeatRecord::kSeats);
        Require(seat.currentHand < seat.HandCount() || seat.currentHand == BjSeatRecord::kNoHand);
        Require(seat.bank >= -1 && seat.bank <= BjSeatRecord::kMostBank);
        Require(seat.bank < 0 || seat.cents <= 99);
        Require(seat.picture < BjSeatRecord::kPictures);
        for (uint8_t result : seat.result)
            Require(result <= BjSeatRecord::kLastResult);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Loop loop("tavrin-bj-adapter");
    Bytes input(data, size);
    const int32_t ownPlayer = input.Next() % 5;
    FuzzSession session(ownPlayer, {"Ann", "Bob", "Cy", "Dee"}, "Blackjack $100");
    {
        ORVO core("DravoCasino", " -startNetGame");
        core.SetGameInterface(std::make_unique<BlackjackORVO>(&core));
        core.ReadPlayers();
        for (int32_t records = 0; records < 64 && !input.Empty(); ++records)
        {
            auto* adapter = dynamic_cast<BlackjackORVO*>(core.GetAdapter());
            if (!adapter)
                break;
            const uint8_t kind = 80 + input.Next() % 3;
            const std::vector<uint8_t> record = NextRecord(input, kind);
            adapter->HandleServerMessage(kServerSlot, kind, record);
            if (auto* still = dynamic_cast<BlackjackORVO*>(core.GetAdapter()))
                RequireInRange(still->GetState());
        }
    }
    return 0;
}
