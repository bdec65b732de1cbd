#pragma once

#include "casino/bank/Money.h"

#include <array>
#include <cstdint>

struct SlotMachineKindInfo;

// The slot machine as a game, without its face: the thirteen kinds with their reel strips,
// winning combinations and pay tables, the win lines, the choice and valuation of a spin, the
// credit meter and the coins bet. The machine on the screen, the simulations and the valuation
// tool play through this one model.
class SlotMachineModel
{
public:
    static constexpr int32_t kKinds = 13;
    static constexpr int32_t kReels = 3;
    static constexpr int32_t kStops = 20;
    static constexpr int32_t kLines = 3;
    static constexpr int32_t kProgressiveKind = 11;
    static constexpr int32_t kBrokenKind = 12;
    // A combination's second or third symbol that matches any symbol.
    static constexpr int8_t kAny = -1;

    struct Combination
    {
        std::array<int8_t, kReels> symbols;
    };

    using Stops = std::array<int32_t, kReels>;

    // Takes the machine kind, the grand-prize flag and the coin denomination code (0 a quarter,
    // 1, 5, 25 or 100 dollars). A progressive machine turns broken one time in twenty; the kind
    // it ends with is what the game keeps.
    void SetUp(int32_t kind, bool grandPrizeMachine, int32_t denomination);

    int32_t GetKind() const { return kind; }
    // Spins started, and on the broken machine how many the repairman allows before he comes.
    void CountPull() { ++timesPulled; }
    int32_t GetTimesPulled() const { return timesPulled; }
    int32_t GetTimesAllowed() const { return timesAllowed; }
    bool IsDueForMaintenance() const { return kind == kBrokenKind && timesPulled > timesAllowed; }
    int32_t GetMaxCoins() const { return maxCoins; }
    int32_t GetDenomination() const { return denomination; }
    int32_t GetTopCombination() const;
    int32_t GetCombinationCount() const;
    const Combination& GetCombination(int32_t index) const;
    bool IsGrandPrizeMachine() const { return grandPrizeMachine; }

    // The symbol at a stop of a reel; stops wrap round the 20 of the strip.
    int32_t SymbolAt(int32_t reel, int32_t stop) const;

    // Draws the stops of a spin: each reel's target, then on the three-line machines the stops of
    // every line.
    using DrawBelow = uint32_t (*)(uint32_t n);
    void ChooseStops(DrawBelow draw);
    // Sets the reels' targets directly (tests, and the valuation of every outcome); on the
    // three-line machines the draws (r1, r2, r3) of the line stops.
    void SetStops(const Stops& draws);
    const Stops& GetTargets() const { return lineStops[0]; }
    const Stops& GetLineStops(int32_t line) const { return lineStops[line]; }

    // Values the stopped reels for the coins bet: each line's winning combination and the win.
    void EvaluateLines();
    // The pay of a combination for the coins bet; the top combination raises the flags.
    int32_t GetPayout(int32_t index);
    int32_t GetWin() const { return win; }
    int32_t GetLineCombination(int32_t line) const { return lineCombination[line]; }
    bool IsTopCombinationHit() const { return topCombinationHit; }
    bool IsJackpotWon() const { return jackpotWon; }

    // A progressive jackpot of `dollars` in coins of the machine.
    int32_t JackpotCoins(int32_t dollars) const;

    // Coins and money in the machine's denomination.
    Money CoinsToMoney(int32_t coins) const;
    int32_t MoneyToCoins(const Money& amount) const;
    // Whole dollars of a coin count, as the credit limit counts them.
    int64_t DollarValue(int32_t coins) const;

    void BetOne();
    void BetMax();
    int32_t GetCredits() const { return credits; }
    int32_t GetCoinsBet() const { return coinsBet; }
    void AddCredits(int32_t coins);
    // Clears the credits and the coins bet, answering the coins they held.
    int32_t TakeCredits();
    int32_t TakeCoinsBet();

private:
    const SlotMachineKindInfo& Info() const;
    bool ValuesLine(int32_t line) const;
    bool Matches(int32_t line, const Combination& combination) const;

    int32_t kind = 0;
    int32_t denomination = 1;
    int32_t maxCoins = 3;
    bool grandPrizeMachine = false;
    int32_t timesPulled = 0;
    int32_t timesAllowed = 0;
    int32_t credits = 0;
    int32_t coinsBet = 0;
    int32_t win = 0;
    std::array<int32_t, kLines> lineCombination{-1, -1, -1};
    std::array<Stops, kLines> lineStops{};
    bool topCombinationHit = false;
    bool jackpotWon = false;
};
