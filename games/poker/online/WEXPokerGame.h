#pragma once

#include "engine/kel/kelObject.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// The on-line poker table's model: its variant and its limits. At an adapter table the server
// sets the stakes and deals; without one the table plays draw hands of its own, whose limits
// rise as the money at the table grows.
class WEXPokerGame : public kelObject
{
public:
    struct Chip
    {
        int32_t value;
        int32_t firstCel;
    };

    static constexpr int32_t kSeats = 8;
    // The local player's seat at a table of its own.
    static constexpr int32_t kLocalSeat = 5;

    // What the end of a game reads of a seat.
    struct Purse
    {
        bool occupied = false;
        int32_t money = 0;
    };
    using Purses = std::array<Purse, kSeats>;

    struct GameOver
    {
        const char* text;
        bool won;
    };

    // The variant field becomes the home game of five-card draw, as a new table has it.
    WEXPokerGame();
    ~WEXPokerGame() override;

    // The table the room plays, once it is set up; the seats, dialogs and scripts read it.
    static WEXPokerGame* Current() { return current; }

    void SetVariant(int32_t number);
    void SetLimits(int32_t stakes);
    // The level the money at the table asks for; true when it rose, so the player is told.
    bool AdjustLimits(std::span<const int32_t> moneyOfSeatsThatCanPlay);
    // "Limits Changed for Fewer Players": the new minimum and maxima.
    std::string LimitsText() const;
    void SetLimitLevel(int32_t level) { limitLevel = level; }
    void SetFamily(int32_t value) { family = value; }

    // The largest chip not above the amount, the one-dollar chip for anything smaller; each
    // chip has three cels from its first.
    static Chip ChipFor(int32_t amount);
    static int32_t LevelForAverage(int32_t average);

    // 0 plays on until somebody is broke; 1 ends after 25 answered antes, anything else 50.
    static int32_t HandLimit(int32_t gameLength);
    // Nothing while the game goes on. A server's table never ends here.
    static std::optional<GameOver> CheckGameOver(const Purses& seats, int32_t gameLength,
                                                 int32_t handsAnswered, bool online);
    // The occupied seats richest first, equal money in seat order, then -1 for the others.
    static std::array<int16_t, kSeats> Standings(const Purses& seats);
    // The richest occupied seat (the first of equals), -1 for none; `close` tells whether
    // another seat is within 300 a seat in play of it.
    static int32_t Leader(const Purses& seats, bool& close);

    int32_t GetVariant() const { return variant; }
    int32_t GetVariantSet() const { return variantSet; }
    int32_t GetKind() const { return kind; }
    int32_t GetFamily() const { return family; }
    int32_t GetHiLoMode() const { return hiLoMode; }
    int32_t IsHomeGame() const { return homeGame; }
    int32_t GetWildRule() const { return wildRule; }
    int32_t GetJacksToOpen() const { return jacksToOpen; }
    int32_t GetLimitLevel() const { return limitLevel; }
    int32_t GetStakes() const { return stakes; }
    int32_t GetBetUnit() const { return betUnit; }
    int32_t GetAnte() const { return ante; }
    int32_t GetBlindOpen() const { return blindOpen; }
    int32_t GetBetBeforeDraw() const { return betBeforeDraw; }
    int32_t GetBetAfterDraw() const { return betAfterDraw; }
    int32_t GetMinimumBet() const { return minimumBet; }
    int32_t GetMaxBetBeforeDraw() const { return maxBetBeforeDraw; }
    int32_t GetMaxBetAfterDraw() const { return maxBetAfterDraw; }

private:
    static WEXPokerGame* current;

    int32_t variant = 12;
    int32_t variantSet = 0;
    int32_t kind = 0;
    int32_t family = 0;
    int32_t hiLoMode = 0;
    int32_t homeGame = 0;
    int32_t wildRule = 0;
    int32_t splitRule = 0;
    int32_t jacksToOpen = 0;
    int32_t showingRule = 0;
    int32_t limitLevel = 1;
    int32_t stakes = 0;
    int32_t betUnit = 1;
    int32_t ante = 0;
    int32_t blindOpen = 0;
    int32_t betBeforeDraw = 0;
    int32_t betAfterDraw = 0;
    int32_t minimumBet = 0;
    int32_t maxBetBeforeDraw = 0;
    int32_t maxBetAfterDraw = 0;
};
