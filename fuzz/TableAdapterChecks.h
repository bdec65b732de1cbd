#pragma once

// What the on-line craps, roulette and pai gow adapters must keep whatever the server's records
// say: seats within their slots and areas, names ended, pictures known, and only real cards,
// none dealt twice.

#include "casino/online/SlotTableORVO.h"
#include "fuzz/FuzzRequire.h"
#include "games/paigow/PaigowCode.h"
#include "games/paigow/PaigowORVO.h"

#include <array>
#include <cstdint>

inline void RequireSaneSeats(const SlotTableORVO& adapter, int32_t lastArea)
{
    for (int32_t seat = 0; seat < SlotTableORVO::kSeats; ++seat)
    {
        const SlotSeatRecord& record = adapter.Seat(seat);
        Require(record.seat == seat);
        Require(record.name.back() == 0);
        Require(record.picture < SlotSeatRecord::kPictures);
        for (uint8_t area : record.areas)
            Require(area == SlotSeatRecord::kFree || area <= lastArea);
    }
}

inline void RequireSaneSeats(const PaigowORVO& adapter)
{
    std::array<int32_t, 256> seen{};
    for (int32_t place = 0; place < PaigowORVO::kPlaces; ++place)
        for (int8_t card : adapter.Cards(place))
            if (card != PaigowSeatRecord::kNoCard)
            {
                Require(PaigowIsValidCode(static_cast<uint8_t>(card)));
                Require(++seen[static_cast<uint8_t>(card)] == 1);
            }
    for (int32_t seat = 0; seat < 4; ++seat)
    {
        const PaigowSeatRecord& record = adapter.Seat(seat);
        Require(record.seat == seat && record.name.back() == 0);
        for (int8_t card : record.lowHand)
            Require(card == PaigowSeatRecord::kNoCard ||
                    PaigowIsValidCode(static_cast<uint8_t>(card)));
    }
    Require(adapter.GetCurrentSeat() >= -1 && adapter.GetCurrentSeat() <= PaigowORVO::kDealer);
}
