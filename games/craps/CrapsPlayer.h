#pragma once

#include "casino/bank/Gambler.h"

#include <cstdint>

class kelView;

// A seat at the craps table: the kit's gambler with the flags of the round, the searches of its
// bets by kind and the standing tests that steer the computers' betting.
class CrapsPlayer : public Gambler
{
public:
    static constexpr int32_t kSeatX[4] = {527, 527, 386, 229};
    static constexpr int32_t kSeatY[4] = {80, 242, 306, 331};

    // On-line: lit while the player is done betting.
    static constexpr int32_t kBadgeView = 27634;

    explicit CrapsPlayer(int32_t seat);
    ~CrapsPlayer() override;

    int32_t IsFarBehind() override;
    int32_t IsFarAhead() override;
    int32_t IsLastTournamentRound() override;

    void PrepareForTable();
    // Some area of the kind holds whole dollars in this seat's row.
    bool HasBetOfKind(int32_t kind) const;
    // Bets with the shooter: no don't-side bet for the human; by character for a computer.
    bool IsRightBettor() const;
    bool IsShortOfMoney() const;

    void ClearRoundFlags();
    kelView* GetBadge() const { return badge; }

    int32_t doneBetting = 0;
    int32_t settledThisRoll = 0;
    int32_t offeredDice = 0;
    int32_t diceChosen = 0;

private:
    kelView* badge = nullptr;
    // The seated players' banks, in dollars, or -1 for an empty seat.
    static int64_t BankOf(const Gambler* gambler);
};
