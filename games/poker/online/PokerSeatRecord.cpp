/*
 * Moves a seat's state in and out of its fixed-size record and answers questions about its cards.
 * Read forces several fields into range, while Write stores them as they stand; both share the
 * same offsets and must change together.
 */
#include "games/poker/online/PokerSeatRecord.h"

#include "games/poker/online/PokerWire.h"

#include <algorithm>

using namespace poker_wire;

namespace
{
constexpr uint8_t kLastBetKind = 4;
} // namespace

bool PokerSeatRecord::Read(std::span<const uint8_t> bytes)
{
    // A short record changes nothing.
    if (bytes.size() < kSize)
        return false;
    updateMarker = bytes[0];
    version = static_cast<int8_t>(bytes[1]);
    status = bytes[2];
    picture = bytes[3] <= kLastPicture ? bytes[3] : kDefaultPicture;
    seat = bytes[4];
    toAct = bytes[5];
    acted = bytes[6];
    caption = bytes[7];
    GetText(bytes, 8, name);
    GetBytes(bytes, 24, cards);
    GetText(bytes, 31, prompt);
    // A count above 5 is taken as 5.
    cardsDrawn = std::min<uint8_t>(bytes[51], 5);
    drawSound = bytes[52];
    // Amounts below -1 become -1, so -500 reads as -1, while -1 and 0 stay distinct.
    bank = std::max(Get32(bytes, 56), -1);
    inPot = std::max(Get32(bytes, 60), -1);
    lastBet = std::max(Get32(bytes, 64), -1);
    raise = std::max(Get32(bytes, 68), -1);
    // Kinds 0 to 4 pass; a higher byte means no bet.
    lastBetKind = bytes[72] <= kLastBetKind ? bytes[72] : kNoBetKind;
    winner = bytes[73];
    discardsDone = bytes[74];
    show = bytes[75];
    partialBank = bytes[76];
    return true;
}

void PokerSeatRecord::Write(std::span<uint8_t> bytes) const
{
    // Bytes 53 to 55 and those after 76 belong to no field and go out as zero.
    std::fill_n(bytes.begin(), kSize, 0);
    bytes[0] = updateMarker;
    bytes[1] = static_cast<uint8_t>(version);
    bytes[2] = status;
    bytes[3] = picture;
    bytes[4] = seat;
    bytes[5] = toAct;
    bytes[6] = acted;
    bytes[7] = caption;
    PutText(bytes, 8, name);
    PutBytes(bytes, 24, cards);
    PutText(bytes, 31, prompt);
    bytes[51] = cardsDrawn;
    bytes[52] = drawSound;
    Put32(bytes, 56, bank);
    Put32(bytes, 60, inPot);
    Put32(bytes, 64, lastBet);
    Put32(bytes, 68, raise);
    bytes[72] = lastBetKind;
    bytes[73] = winner;
    bytes[74] = discardsDone;
    bytes[75] = show;
    bytes[76] = partialBank;
}

int32_t PokerSeatRecord::CardCount() const
{
    return static_cast<int32_t>(
        std::count_if(cards.begin(), cards.end(), [](uint8_t card) { return card != 0; }));
}

bool PokerSeatRecord::Holds(uint8_t card) const
{
    // Zero marks an empty slot, so asking for card 0 gives false even when slots are free.
    return card != 0 && std::find(cards.begin(), cards.end(), card) != cards.end();
}
