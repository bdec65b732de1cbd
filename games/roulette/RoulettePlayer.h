#pragma once

#include "casino/bank/Gambler.h"
#include "games/roulette/RouletteRules.h"

#include <array>
#include <cstdint>

class kelView;

// A seat at the roulette table: the gambler with its chip colour, the bets it repeats, the
// remarks its bets have earned this turn and its run of winning spins.
class RoulettePlayer : public Gambler
{
public:
    static constexpr int32_t kDoneLightView = 27634;
    // The remarks a computer's bets earn, by slot: red, black, even, odd, numbers.
    static constexpr int32_t kSpeechSlots = 5;
    static constexpr std::array<int32_t, kSpeechSlots> kSlotSituations = {313, 314, 311, 312, 310};
    static constexpr int32_t kRedSlot = 0;
    static constexpr int32_t kBlackSlot = 1;
    static constexpr int32_t kEvenSlot = 2;
    static constexpr int32_t kOddSlot = 3;
    static constexpr int32_t kNumberSlot = 4;

    explicit RoulettePlayer(int32_t seat);
    ~RoulettePlayer() override;

    int32_t IsFarBehind() override;
    int32_t IsFarAhead() override;
    int32_t IsLastTournamentRound() override;

    void SetupSeat();
    int32_t IsInRound() const;
    int32_t IsShortOfMoney() const;
    void PlaceRememberedBets();
    // The stakes now on the felt become the bets to repeat.
    void RememberBets();

    int32_t GetChipColour() const { return chipColour; }
    void ClearSpeechSlots() { slotUsed.fill(false); }
    void MarkSlot(int32_t slot) { slotUsed[slot] = true; }
    bool IsSlotUsed(int32_t slot) const { return slotUsed[slot]; }
    int32_t GetWinStreak() const { return winStreak; }
    void SetWinStreak(int32_t value) { winStreak = value; }
    int32_t GetRememberedBet(int32_t spot) const { return rememberedBets[spot]; }
    kelView* GetDoneLight() const { return doneLight; }

private:
    kelView* chipSample = nullptr;
    kelView* doneLight = nullptr;
    std::array<int32_t, RouletteRules::kSpotCount> rememberedBets{};
    int32_t chipColour;
    std::array<bool, kSpeechSlots> slotUsed{};
    int32_t winStreak = 0;
};
