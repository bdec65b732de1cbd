#pragma once

#include "games/poker/drawstud/computer/DrawDecisionTable.h"

class WEXPokerGame;

// The on-line room's own draw table as the draw deciders read a table.
class WEXDrawDecisionTable : public DrawDecisionTable
{
public:
    explicit WEXDrawDecisionTable(WEXPokerGame& table) : table(table) {}

    int32_t GetCurrentSeat() const override;
    PokerSeatMind* GetSeat(int32_t chair) const override;
    const PokerPot& GetPot() const override;
    int32_t IsHomeGame() const override;
    int32_t GetEarlyBet() const override;
    int32_t InTournament() const override { return 0; }

private:
    WEXPokerGame& table;
};
