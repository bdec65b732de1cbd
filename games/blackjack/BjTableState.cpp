#include "games/blackjack/BjTableState.h"

#include <algorithm>

namespace
{
constexpr size_t kTableCode = 4;
constexpr size_t kPhase = 5;
constexpr size_t kCurrentSeat = 6;
constexpr size_t kShoeIndex = 8;
constexpr size_t kDealer = 10;
constexpr size_t kShoe = 25;
constexpr size_t kSeatRecords = 340;
constexpr uint8_t kLastPhase = BjTableState::kShowdown;
} // namespace

BjTableState::BjTableState()
{
    for (size_t seat = 0; seat < seats.size(); ++seat)
        seats[seat].seat = static_cast<uint8_t>(seat);
}

std::optional<BjTableState> BjTableState::Read(std::span<const uint8_t> bytes)
{
    if (bytes.size() < kSize)
        return std::nullopt;
    BjTableState state;
    state.subKind = static_cast<uint32_t>(BjWireBytes::ReadI32(bytes, 0));
    state.tableCode = bytes[kTableCode];
    state.phase = bytes[kPhase] <= kLastPhase ? bytes[kPhase] : uint8_t{kNoPhase};
    state.currentSeat = bytes[kCurrentSeat] <= kDealerSeat ? bytes[kCurrentSeat] : kNoSeat;
    state.shoeIndex = bytes[kShoeIndex];
    std::copy_n(bytes.begin() + kDealer, kDealerCards, state.dealer.begin());
    std::copy_n(bytes.begin() + kShoe, state.shoe.size(), state.shoe.begin());
    for (size_t seat = 0; seat < state.seats.size(); ++seat)
    {
        std::array<uint8_t, BjSeatRecord::kSize> record{};
        std::copy_n(bytes.begin() + kSeatRecords + seat * BjSeatRecord::kSize, record.size(),
                    record.begin());
        record[4] = static_cast<uint8_t>(seat);
        state.seats[seat] = *BjSeatRecord::Read(record);
    }
    return state;
}

void BjTableState::Write(std::span<uint8_t, kSize> bytes) const
{
    std::fill(bytes.begin(), bytes.end(), 0);
    BjWireBytes::WriteI32(bytes, 0, static_cast<int32_t>(subKind));
    bytes[kTableCode] = tableCode;
    bytes[kPhase] = phase;
    bytes[kCurrentSeat] = currentSeat;
    bytes[kShoeIndex] = shoeIndex;
    std::copy(dealer.begin(), dealer.end(), bytes.begin() + kDealer);
    std::copy(shoe.begin(), shoe.end(), bytes.begin() + kShoe);
    for (size_t seat = 0; seat < seats.size(); ++seat)
        seats[seat].Write(std::span<uint8_t, BjSeatRecord::kSize>(
            bytes.subspan(kSeatRecords + seat * BjSeatRecord::kSize, BjSeatRecord::kSize)));
}

std::array<uint8_t, BjTableState::kSize> BjTableState::Bytes() const
{
    std::array<uint8_t, kSize> bytes{};
    Write(bytes);
    return bytes;
}

uint8_t BjTableState::TakeNextCard()
{
    return shoe[shoeIndex++];
}

int32_t BjTableState::FirstFreeDealerCard() const
{
    return static_cast<int32_t>(std::find(dealer.begin(), dealer.end(), 0) - dealer.begin());
}

bool BjTableState::DealerHasBlackjack() const
{
    return dealer[2] == 0 && BjWireBytes::Total(dealer) == 21;
}

bool BjTableState::DealerMustDraw() const
{
    for (const BjSeatRecord& record : seats)
    {
        if (!record.present || record.hands[0][0] == 0 || record.IsNatural())
            continue;
        for (int32_t hand = 0; hand < record.HandCount(); ++hand)
            if (record.result[hand] != BjSeatRecord::kBust &&
                record.result[hand] != BjSeatRecord::kSurrender)
                return true;
    }
    return false;
}
