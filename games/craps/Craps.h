#pragma once

#include "casino/Money.h"
#include "engine/kel/kelObject.h"
#include "games/craps/CrapsRules.h"
#include "games/craps/CrapsTableBets.h"

#include <array>
#include <cstdint>

class CasinoRoom;
class CrapsBetArea;
class CrapsPlayer;
class GameBlock;

// The craps table: its four seats and 84 areas, the dice and the point, the table's options and
// whose turn it is, and the settlement of a roll seat by seat through the areas.
class Craps : public kelObject
{
public:
    // The nine option bytes of the craps block, in the block's order.
    struct Options
    {
        int32_t oddsMultiple = 2;
        int32_t takeMaxOdds = 0;
        int32_t showBigDice = 0;
        int32_t stickmanVoice = 0;
        int32_t showBetAmounts = 1;
        int32_t autoRoll = 0;
        int32_t diceSelection = 0;
        int32_t continuePause = 0;
        int32_t allBetsWorking = 0;
    };

    Craps();
    ~Craps() override;

    // Reads the option bytes as the rules page offers them: the multiple from its values,
    // every flag as 0 or 1.
    static Options ReadOptions(const GameBlock& block);
    void SetOptions(const Options& newOptions);
    const Options& GetOptions() const { return options; }

    // The areas are made where missing; seats come from the room that seats its players.
    void MakeAreas();
    void SetSeat(int32_t seat, CrapsPlayer* player);

    void SetCurrentPlayer(int32_t seat);
    int32_t GetCurrentSeat() const { return currentSeat; }
    CrapsPlayer* GetCurrentPlayer() const;
    CrapsPlayer* GetSeat(int32_t seat) const;
    CrapsBetArea* GetArea(int32_t area) const;

    // The two dice of the roll just made; the point stays until the roll is settled.
    void SetDice(int32_t die1, int32_t die2);
    int32_t GetRollTotal() const { return die1 + die2; }
    bool IsDoubles() const { return die1 == die2; }
    CrapsRules::Roll GetRoll() const;
    int32_t GetPoint() const { return point; }
    void SetPoint(int32_t value) { point = value; }
    int32_t IsBettingOpen() const { return bettingOpen; }
    void SetBettingOpen(int32_t value) { bettingOpen = value; }

    // Every area resolves the seat's bets from area 83 down; the seat's session net then holds
    // the net of the roll.
    void SettleSeat(int32_t seat);
    // After every seat is settled: the decided chips leave the table, come bets move to their
    // numbers and the point follows the roll.
    void FinishRoll();

    bool AnyBetOfKind(int32_t kind) const;
    int32_t CountBettorsOfKind(int32_t kind) const;
    bool SeatHasBetOfKind(int32_t seat, int32_t kind) const;
    bool SeatHasAnyBet(int32_t seat) const;
    // Some area of the kind holds whole dollars in the seat's row.
    bool SeatHoldsKind(int32_t seat, int32_t kind) const;
    void GetSeatBetTotal(int32_t seat, Money& total) const;
    void ClearSeatBets(int32_t seat);
    bool HasLosingBets() const;
    bool AreOddsReturned() const;
    CrapsTableBets GatherTableBets() const;
    void UpdateAvailability();

    static int32_t ComePointAreaFor(int32_t number);
    static int32_t DontComePointAreaFor(int32_t number);

private:
    void MoveComeBets();
    void MoveComeBet(CrapsBetArea& from, CrapsBetArea& to);

    std::array<CrapsPlayer*, CrapsRules::kSeatCount> seats{};
    std::array<CrapsBetArea*, CrapsRules::kAreaCount> areas{};
    Options options;
    int32_t currentSeat = -1;
    int32_t die1 = 0;
    int32_t die2 = 0;
    int32_t point = 0;
    int32_t bettingOpen = 0;
};

// The table while the craps room is current.
extern Craps* TheCraps;
