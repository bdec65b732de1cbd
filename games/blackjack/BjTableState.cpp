/*
 * Stores an on-line table in 900 bytes and plays a round's moves on it. Cards leave the shoe
 * through TakeNextCard, which advances the shared index, so two copies of the state stay equal
 * only if they make the same moves in the same order. DealOpening starts the hands, ApplyAction
 * then carries out a seat's moves through DealToSeat, SplitSeatHand and EndHandIfOver, and
 * DealerDrawOne plays the dealer one card per call. Choosing whose turn it is, setting the phase
 * and refilling the shoe are left to the caller, as these moves change none of them.
 */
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
// Four records of 140 bytes from here end exactly at 900.
constexpr size_t kSeatRecords = 340;
constexpr uint8_t kLastPhase = BjTableState::kShowdown;
} // namespace

BjTableState::BjTableState()
{
    // Each record carries its own seat number, which would otherwise be 0 in all four.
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
    // An unknown phase reads as kNoPhase, and a turn beyond the dealer's seat 4 as kNoSeat.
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
        // With the seat byte set to its place and a full-size record, BjSeatRecord::Read cannot
        // come back empty, so its result is dereferenced unchecked.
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
    // An empty third place means at most two cards, so a 21 drawn with more does not count.
    return dealer[2] == 0 && BjWireBytes::Total(dealer) == 21;
}

bool BjTableState::DealerMustDraw() const
{
    for (const BjSeatRecord& record : seats)
    {
        if (!record.present || record.hands[0][0] == 0 || record.IsNatural())
            continue;
        // One hand still standing is enough, even when the seat's other split hands are bust.
        for (int32_t hand = 0; hand < record.HandCount(); ++hand)
            if (record.result[hand] != BjSeatRecord::kBust &&
                record.result[hand] != BjSeatRecord::kSurrender)
                return true;
    }
    return false;
}

void BjTableState::DealOpening(const std::array<uint8_t, BjSeatRecord::kSeats>& named)
{
    for (int32_t seat = 0; seat < BjSeatRecord::kSeats; ++seat)
    {
        BjSeatRecord& record = seats[seat];
        // The flag is rewritten for all four seats, so a seat that is not named leaves the deal
        // even if it was present before.
        record.present = named[seat] ? 1 : 0;
        record.inRound = 0;
        record.ClearCards();
        record.currentHand = 0;
    }
    ClearDealer();
    // With seats 0 and 2 named, the shoe gives cards to 0, 2, dealer, 0, 2, dealer: six in all,
    // starting at the present shoe index.
    for (int32_t pass = 0; pass < 2; ++pass)
    {
        for (BjSeatRecord& record : seats)
            if (record.present)
                record.hands[0][pass] = TakeNextCard();
        dealer[pass] = TakeNextCard();
    }
}

uint8_t BjTableState::DealToSeat(int32_t seat)
{
    BjSeatRecord& record = seats[seat];
    const int32_t hand = record.currentHand;
    // This covers kNoHand. Neither early return takes a card, so the shoe index stays where it
    // was.
    if (hand >= BjSeatRecord::kHands)
        return 0;
    const int32_t place = record.FirstFreeCard(hand);
    if (place >= BjSeatRecord::kHandCards)
        return 0;
    record.hands[hand][place] = TakeNextCard();
    return record.hands[hand][place];
}

bool BjTableState::SplitSeatHand(int32_t seat)
{
    BjSeatRecord& record = seats[seat];
    if (!record.CanSplit())
        return false;
    const int32_t from = record.currentHand;
    const int32_t to = record.FreeHandAbove();
    // A pair of eights in hand 0 becomes one eight in hand 0 and one in hand 1. Hand 1 is played
    // first, and neither has its second card yet.
    record.hands[to][0] = record.hands[from][1];
    record.hands[from][1] = 0;
    record.currentHand = static_cast<uint8_t>(to);
    return true;
}

uint8_t BjTableState::EndHandIfOver(int32_t seat, bool doubled)
{
    BjSeatRecord& record = seats[seat];
    const int32_t hand = record.currentHand;
    if (hand >= BjSeatRecord::kHands)
        return BjSeatRecord::kNone;
    // The bust test comes before the doubled one, so a doubled hand over 21 is marked bust and not
    // merely finished. A hand of exactly 21 that was not doubled plays on.
    if (BjWireBytes::Total(record.hands[hand]) > 21)
        record.result[hand] = BjSeatRecord::kBust;
    else if (doubled)
        record.result[hand] = BjSeatRecord::kFinished;
    else
        return BjSeatRecord::kNone;
    const uint8_t result = record.result[hand];
    // The result has to be stored by now, because the move down skips only hands that have one.
    record.MoveToLowerOpenHand();
    return result;
}

uint8_t BjTableState::DealerDrawOne()
{
    const int32_t place = FirstFreeDealerCard();
    if (place >= kDealerCards || BjWireBytes::Total(dealer) >= 17)
        return 0;
    dealer[place] = TakeNextCard();
    return dealer[place];
}

void BjTableState::ApplyAction(int32_t seat, int32_t action)
{
    BjSeatRecord& record = seats[seat];
    const int32_t hand = record.currentHand;
    if (hand >= BjSeatRecord::kHands)
        return;
    bool finished = false;
    switch (action)
    {
        case kAnnounce:
            // No result is stored for a natural; the seat just has no hand left to play.
            record.currentHand = BjSeatRecord::kNoHand;
            return;
        case kSurrender:
            // Surrender is recorded on hand 0 and ends the seat's whole turn.
            record.result[0] = BjSeatRecord::kSurrender;
            record.currentHand = BjSeatRecord::kNoHand;
            return;
        case kStand:
            record.result[hand] = BjSeatRecord::kFinished;
            record.MoveToLowerOpenHand();
            finished = true;
            break;
        case kHit:
        case kDouble:
            // A plain hit keeps the flag as it was.
            record.doubled[hand] = action == kDouble ? 1 : record.doubled[hand];
            DealToSeat(seat);
            finished = EndHandIfOver(seat, action == kDouble) != BjSeatRecord::kNone;
            break;
        case kSplit:
            // Only the new upper hand gets a card here. After eights are split, hand 0 waits with
            // one eight until hand 1 is finished, and the step after the switch then deals its
            // second card.
            if (SplitSeatHand(seat))
                DealToSeat(seat);
            return;
        default:
            return;
    }
    // The hand below a finished one waits with its first card only.
    if (finished && record.currentHand != BjSeatRecord::kNoHand &&
        record.FirstFreeCard(record.currentHand) < 2)
        DealToSeat(seat);
}
