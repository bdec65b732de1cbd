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

    // A seat's action as BJ_ACTION carries it.
    enum Action : int32_t
    {
        kAnnounce = -1, // a natural, which only shows itself
        kStand,
        kHit,
        kDouble,
        kSplit,
        kSurrender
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

    // The moves of a round on the records, the same for the server that deals and each client
    // that shows it, so that both take the same cards from the shoe.
    // The opening deal: the named seats are present and get two cards each, the dealer two, in
    // two passes of seats 0 to 3 and the dealer.
    void DealOpening(const std::array<uint8_t, BjSeatRecord::kSeats>& named);
    // One card to the seat's current hand; 0 when there is no such hand or it is full.
    uint8_t DealToSeat(int32_t seat);
    // The current hand's second card starts the first free hand above it, which becomes
    // current; false, changing nothing, when the hand cannot split.
    bool SplitSeatHand(int32_t seat);
    // After a card to the current hand: a total over 21 busts it, and a doubled hand is
    // finished either way; then the turn goes to the next lower open hand. The hand's result,
    // kNone while it plays on.
    uint8_t EndHandIfOver(int32_t seat, bool doubled);
    // The dealer's next card while he is under 17, standing on every 17; 0 once he stands.
    uint8_t DealerDrawOne();
    // A seat's action on its current hand, on the records only. A finished hand hands the turn
    // down to the next open hand, which gets its second card.
    void ApplyAction(int32_t seat, int32_t action);
};
