#pragma once

#include "casino/bank/CasinoBet.h"

#include <cstdint>

// A seat's stake at the pai gow table. Against the dealer it settles as any casino bet at its
// area's odds; against a player banker the money moves between the seat and the banker.
class PaigowBet : public CasinoBet
{
public:
    using CasinoBet::CasinoBet;

    void Settle(int32_t result, int32_t removeChips) override;

private:
    void SettleWithPlayerBanker(int32_t result);
};
