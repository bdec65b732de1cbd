#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

// A play message of the on-line blackjack table: 16 bytes, a sub-kind, a value and, coming from
// the server, one flag byte for each seat it names.
struct BjPlayRecord
{
    static constexpr size_t kSize = 16;
    static constexpr int32_t kSeats = 4;
    static constexpr int32_t kNoSeat = -1;

    enum SubKind : uint32_t
    {
        kResetRound = 0,
        kRequestBet = 1,
        kBet = 2,
        kRequestDeal = 3,
        kRequestInsurance = 4,
        kInsurance = 5,
        kRequestAction = 6,
        kAction = 7,
        kRequestShowdown = 8,
        kChangeGender = 100,
        kPartialBank = 101
    };

    uint32_t subKind = 0;
    int32_t value = 0;
    std::array<uint8_t, kSeats> named{};

    static std::optional<BjPlayRecord> Read(std::span<const uint8_t> bytes);
    std::array<uint8_t, kSize> Bytes() const;
    bool Names(int32_t seat) const { return seat >= 0 && seat < kSeats && named[seat] != 0; }
    // The first seat named, kNoSeat for none.
    int32_t FirstNamed() const;
};
