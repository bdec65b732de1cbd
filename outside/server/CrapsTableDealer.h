#pragma once

#include "outside/server/SlotTableDealer.h"

// The server's craps table: bets checked by the layout's rules (what is open with the point on
// or off, the flat bet under each odds bet and its free-odds limit, the buy and lay commission),
// the dice rolled once every bettor is done, each bet decided and paid by the same rules the
// off-line table uses, and the come bets carried to their points.
class CrapsTableDealer : public SlotTableDealer
{
public:
    static constexpr int32_t kGameNumber = 6;
    // The free-odds multiple of the on-line tables.
    static constexpr int32_t kOddsMultiple = 2;
    static constexpr uint8_t kNoPoint = 255;
    enum SlotResult : uint8_t
    {
        kNone = 0,
        kWon = 1,
        kLost = 2,
        kMoved = 3,
        kReturned = 4,
    };

    CrapsTableDealer(const std::string& tableName, TableDesk& desk, const Settings& settings);

    int32_t Point() const { return point; }
    int32_t Die1() const { return die1; }
    int32_t Die2() const { return die2; }
    // The dice of the next roll instead of the random ones, for tests that need a given roll.
    void LoadDice(int32_t first, int32_t second);

protected:
    void WriteHeader(std::span<uint8_t> header) const override;
    std::pair<int32_t, int32_t> NewRoundWords() const override;
    int32_t SeatArea(int32_t area, int32_t seat) const override;
    bool IsChangeAllowed(int32_t seat, int32_t area, int32_t from, int32_t to) const override;
    int64_t Charge(int32_t area, int32_t added) const override;
    void Decide() override;
    Outcome Settle(int32_t area, int32_t amount) const override;
    void AfterDecision() override;

private:
    int32_t AmountOnKind(int32_t seat, int32_t kind) const;
    // Whether another seat holds the single bet of a circle any one seat may take.
    bool IsHeldByAnother(int32_t seat, int32_t area) const;

    int32_t die1 = 1;
    int32_t die2 = 1;
    int32_t point = 0;      // in force while the dice roll
    int32_t pointAfter = 0; // after the roll
    int32_t loaded1 = 0;
    int32_t loaded2 = 0;
};
