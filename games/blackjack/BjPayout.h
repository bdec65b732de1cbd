#pragma once

#include "games/blackjack/BjSeatRecord.h"

#include <cstdint>
#include <span>

// What a settled on-line blackjack seat gets back, in cents: each hand's stake with its winnings
// by the table's odds (even money, a natural 3 to 2, a surrender half the stake back) and an
// insurance of half the bet paying 2 to 1 against the dealer's natural.
class BjPayout
{
public:
    // The result a played hand gets against the dealer's cards; busts and surrenders keep theirs.
    static uint8_t HandResult(const BjSeatRecord& record, int32_t hand,
                              std::span<const uint8_t> dealer);
    // The stake of a hand: the bet, twice it when doubled.
    static int64_t StakeCents(const BjSeatRecord& record, int32_t hand);
    static int64_t InsuranceCents(const BjSeatRecord& record);
    // Stakes and winnings back, by the results already written in the record.
    static int64_t ReturnCents(const BjSeatRecord& record, bool dealerNatural);
};
