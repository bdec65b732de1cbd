#pragma once

#include "casino/bank/CasinoBet.h"

#include <cstdint>

// One seat's stake on a roulette spot, drawn as a single chip of the seat's colour. A lost chip
// is swept to the house before the bet is reset, and shows no amount on the way.
class RouletteBet : public CasinoBet
{
public:
    static constexpr int32_t kChipView = 110013;
    static constexpr int32_t kSeatPriority = 6;

    explicit RouletteBet(BetArea* area) : CasinoBet(area) {}

    void Reset() override;
    void BuildChipStack() override;
    void RemoveChips() override;
    void UpdateTag(const Money& money) override;
    void Settle(int32_t result, int32_t removeChips) override;

    void SetSwept(bool on) { swept = on; }
    bool IsSwept() const { return swept; }
    kelActor* GetChip() const { return chips[0]; }

private:
    bool swept = false;
};
