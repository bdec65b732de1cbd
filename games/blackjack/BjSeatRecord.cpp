/*
 * Converts a seat between its fixed 140-byte layout and named fields, and answers questions about
 * its hands. Read refuses a short buffer or a bad seat number, copies the fields and ends with
 * Sanitize, while Write stores the fields as they stand, without checking them. A hand ends at its
 * first 0 byte, so the card queries rely on hands being filled from the front. Split hands are
 * played from the highest down, and kNoHand marks a seat with nothing left to play.
 */
#include "games/blackjack/BjSeatRecord.h"

#include "games/blackjack/BjWireBytes.h"

#include <algorithm>

namespace
{
constexpr size_t kName = 8;
constexpr size_t kCards = 24;
constexpr size_t kDoubled = 112;
constexpr size_t kResults = 116;
constexpr size_t kCurrentHand = 120;
constexpr size_t kBet = 124;
constexpr size_t kInsurance = 128;
constexpr size_t kBank = 132;
constexpr size_t kCents = 136;
constexpr size_t kServerFlag = 137;
} // namespace

std::optional<BjSeatRecord> BjSeatRecord::Read(std::span<const uint8_t> bytes)
{
    if (bytes.size() < kSize || bytes[4] >= kSeats)
        return std::nullopt;
    BjSeatRecord record;
    record.mark = bytes[0];
    record.version = bytes[1];
    record.present = bytes[2];
    record.picture = bytes[3];
    record.seat = bytes[4];
    record.doIt = bytes[5];
    record.didIt = bytes[6];
    record.inRound = bytes[7];
    std::copy_n(bytes.begin() + kName, kNameSize, record.name.begin());
    for (int32_t hand = 0; hand < kHands; ++hand)
    {
        std::copy_n(bytes.begin() + kCards + hand * kHandCards, kHandCards,
                    record.hands[hand].begin());
        record.doubled[hand] = bytes[kDoubled + hand];
        record.result[hand] = bytes[kResults + hand];
    }
    record.currentHand = bytes[kCurrentHand];
    record.bet = BjWireBytes::ReadI32(bytes, kBet);
    record.insurance = bytes[kInsurance];
    record.bank = BjWireBytes::ReadI32(bytes, kBank);
    record.cents = bytes[kCents];
    record.serverFlag = bytes[kServerFlag];
    record.Sanitize();
    return record;
}

void BjSeatRecord::Sanitize()
{
    // A name that fills all 16 bytes must still end in 0.
    name[kNameSize - 1] = 0;
    if (picture >= kPictures)
        picture = kDefaultPicture;
    for (uint8_t& value : result)
        if (value > kLastResult)
            value = kNone;
    // HandCount is at least 1, so hand 0 stays valid before any card is dealt.
    if (currentHand != kNoHand && currentHand >= HandCount())
        currentHand = kNoHand;
    bet = std::clamp(bet, -1, kMostBank);
    // An amount out of range empties the whole bank, cents included; beside a valid amount, cents
    // above 99 just become 0.
    if (bank < 0 || bank > kMostBank)
        ClearBank();
    else if (cents > 99)
        cents = 0;
}

void BjSeatRecord::Write(std::span<uint8_t, kSize> bytes) const
{
    // Bytes between the fields, such as 121 to 123, go out as 0 whatever the buffer held.
    std::fill(bytes.begin(), bytes.end(), 0);
    bytes[0] = mark;
    bytes[1] = version;
    bytes[2] = present;
    bytes[3] = picture;
    bytes[4] = seat;
    bytes[5] = doIt;
    bytes[6] = didIt;
    bytes[7] = inRound;
    std::copy(name.begin(), name.end(), bytes.begin() + kName);
    for (int32_t hand = 0; hand < kHands; ++hand)
    {
        std::copy(hands[hand].begin(), hands[hand].end(),
                  bytes.begin() + kCards + hand * kHandCards);
        bytes[kDoubled + hand] = doubled[hand];
        bytes[kResults + hand] = result[hand];
    }
    bytes[kCurrentHand] = currentHand;
    BjWireBytes::WriteI32(bytes, kBet, bet);
    bytes[kInsurance] = insurance;
    BjWireBytes::WriteI32(bytes, kBank, bank);
    bytes[kCents] = cents;
    bytes[kServerFlag] = serverFlag;
}

std::array<uint8_t, BjSeatRecord::kSize> BjSeatRecord::Bytes() const
{
    std::array<uint8_t, kSize> bytes{};
    Write(bytes);
    return bytes;
}

int32_t BjSeatRecord::HandCount() const
{
    int32_t count = 1;
    // The highest hand in use sets the count, so cards in hands 0 and 2 alone give 3.
    for (int32_t hand = 1; hand < kHands; ++hand)
        if (hands[hand][0] != 0)
            count = hand + 1;
    return count;
}

int32_t BjSeatRecord::FirstFreeCard(int32_t hand) const
{
    const auto& cards = hands[hand];
    return static_cast<int32_t>(std::find(cards.begin(), cards.end(), 0) - cards.begin());
}

void BjSeatRecord::ClearCards()
{
    for (auto& cards : hands)
        cards.fill(0);
    doubled.fill(0);
    result.fill(0);
}

void BjSeatRecord::ClearBank()
{
    bank = -1;
    cents = 255;
}

bool BjSeatRecord::IsNatural() const
{
    // A card in hand 1 means the seat has split, and then two cards of 21 are no natural.
    return hands[1][0] == 0 && FirstFreeCard(0) == 2 && BjWireBytes::Total(hands[0]) == 21;
}

int32_t BjSeatRecord::FreeHandAbove() const
{
    int32_t hand = currentHand == kNoHand ? kHands : currentHand + 1;
    while (hand < kHands && hands[hand][0] != 0)
        ++hand;
    return hand;
}

void BjSeatRecord::MoveToLowerOpenHand()
{
    int32_t hand = currentHand == kNoHand ? -1 : currentHand;
    // The search starts at the current hand itself, so its result must be set before the call or
    // the turn stays there.
    while (hand >= 0 && result[hand] != kNone)
        --hand;
    currentHand = hand < 0 ? kNoHand : static_cast<uint8_t>(hand);
}

bool BjSeatRecord::CanSplit() const
{
    // The range test comes first because kNoHand is 255 and would index past the hands in
    // FirstFreeCard.
    return currentHand < kHands && FirstFreeCard(currentHand) == 2 && FreeHandAbove() < kHands;
}
