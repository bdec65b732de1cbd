#pragma once

#include <cstdint>

// The one-byte card code of the seven-card expert and the wire: the rank index in the low four
// bits (0 the ace, 1 the two, ... 12 the king), the suit in the high four; the joker is 0x50.
using PaigowCode = uint8_t;

constexpr PaigowCode kPaigowJoker = 0x50;
constexpr PaigowCode kPaigowNoCode = 0xFF;
constexpr int32_t kPaigowAce = 14;
constexpr int32_t kPaigowJokerSuit = -1;

// A card of rank 2 to 14 (the ace high) and suit 0 to 3, or the joker (suit -1).
constexpr PaigowCode PaigowMakeCode(int32_t rank, int32_t suit)
{
    if (suit == kPaigowJokerSuit)
        return kPaigowJoker;
    const int32_t index = rank == kPaigowAce ? 0 : rank - 1;
    return static_cast<PaigowCode>((suit << 4) | index);
}

// 14 for an ace and for the joker, else 2 to 13.
constexpr int32_t PaigowCodeValue(PaigowCode code)
{
    const int32_t index = code & 15;
    return code == kPaigowJoker || index == 0 ? kPaigowAce : index + 1;
}

// 0 to 3, or -1 for the joker.
constexpr int32_t PaigowCodeSuit(PaigowCode code)
{
    return code == kPaigowJoker ? kPaigowJokerSuit : code >> 4;
}

// A card of the 53: suits 0 to 3 with rank indexes 0 to 12, or the joker.
constexpr bool PaigowIsValidCode(PaigowCode code)
{
    return code == kPaigowJoker || ((code >> 4) < 4 && (code & 15) < 13);
}
