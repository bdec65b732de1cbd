#pragma once

#include "games/blackjack/BjSeatRecord.h"
#include "games/blackjack/BjWireBytes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

// The whole state of an on-line blackjack table: 900 bytes with the phase, the turn, the six-deck
// shoe in dealing order with its next-card index, the dealer's cards and the four seats.
struct BjTableState
{
    static constexpr size_t kSize = 900;
    static constexpr int32_t kDealerCards = 15;
    static constexpr uint8_t kDealerSeat = 4;
    static constexpr uint8_t kNoSeat = 255;
    static constexpr uint8_t kUnknownTable = 255;
    static constexpr uint32_t kShowdownSubKind = 8;

    enum Phase : uint8_t
    {
        kNoPhase,
        kBetting,
        kDealing,
        kInsurance,
        kActions,
        kShowdown
    };

    uint32_t subKind = 0;
    uint8_t tableCode = kUnknownTable;
    uint8_t phase = kNoPhase;
    uint8_t currentSeat = kNoSeat;
    uint8_t shoeIndex = 0;
    std::array<uint8_t, kDealerCards> dealer{};
    std::array<uint8_t, BjWireBytes::kShoeCards> shoe{};
    std::array<BjSeatRecord, BjSeatRecord::kSeats> seats{};

    BjTableState();

    // A short record gives nothing; a seat record that names another seat than its place is
    // taken for its place.
    static std::optional<BjTableState> Read(std::span<const uint8_t> bytes);
    void Write(std::span<uint8_t, kSize> bytes) const;
    std::array<uint8_t, kSize> Bytes() const;

    // The card at the shoe index; the index wraps from 255 to 0, as one byte does.
    uint8_t TakeNextCard();
    // The first empty place of the dealer's hand, kDealerCards when it is full.
    int32_t FirstFreeDealerCard() const;
    void ClearDealer() { dealer.fill(0); }
    bool DealerHasBlackjack() const;
    // Some seated hand still has the dealer to beat: not bust, not surrendered, not a natural.
    bool DealerMustDraw() const;
};
