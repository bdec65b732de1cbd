#pragma once

#include "games/poker/table/CardByte.h"
#include "games/poker/table/HandValue.h"

#include <array>

// What the face-up cards tell every seat alike, refreshed as each betting round opens: the
// highest spade nobody has seen face up (High Chicago), and how far each seat's up cards reach
// with one more card (five-card stud).
struct StudLookAhead
{
    static inline CardByte studHighestUnseenSpade{CardByte::NoCard};
    static inline std::array<HandValue, 8> studBestWithOneMore{};

    static void FindHighestUnseenSpade();
    static void FindBestWithOneMoreCard();
};
