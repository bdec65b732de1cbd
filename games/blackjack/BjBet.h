#pragma once

#include "casino/bank/CasinoBet.h"

#include <array>
#include <cstdint>

class kelView;

// A bet on a blackjack circle: one per split hand. After a Double Down a copy of the stake's
// stack stands beside it, so the two stacks show the doubled stake.
class BjBet : public CasinoBet
{
public:
    explicit BjBet(BetArea* area) : CasinoBet(area) {}
    ~BjBet() override;

    int32_t ContainsPoint(int32_t x, int32_t y) override;
    void BuildChipStack() override;
    void RemoveChips() override;
    void Settle(int32_t result, int32_t removeChips) override;

    bool IsDoubled() const { return doubled != 0; }
    int32_t CountCopyChips() const;

protected:
    void ForgetPart(kelFeature* part) override;

private:
    // A chip picture's cels past this one are the wide chips.
    static constexpr int32_t kLastNarrowCel = 32;
    static constexpr int32_t kNarrowChip = 33;
    static constexpr int32_t kWideChip = 46;

    void DeleteCopyChips();
    int32_t ChipWidth() const;
    // Lays the own stack half a chip to the side and each copy one chip further; own chips
    // beyond the copies stay in the own column.
    void PlaceBesideCopies(int32_t shift);

    std::array<kelView*, kChipViews> copyChips{};
    int32_t doubled = 0;
};
