#pragma once

#include "casino/online/GameTableORVO.h"
#include "casino/online/SlotTableORVO.h"

#include <cstdint>

// A craps or roulette adapter over its game's table: it reaches the seats' players, their bets
// and the round script through the table, which gives GetSeat, GetSeatBet, GetRoundScript,
// ClearSeatBets and SetReadyForMessages beside what GameTableORVO asks of it. Each game
// instantiates the template once, in its adapter's source, and declares that instantiation
// beside its class.
template <class Adapter, class TableGame>
class DealerTableORVO : public GameTableORVO<Adapter, TableGame, SlotTableORVO>
{
public:
    DealerTableORVO(ORVO* connection, const SlotTableORVO::Table& table, TableGame* const& game);

protected:
    Gambler* SeatGambler(int32_t seat) const override;
    CasinoBet* SeatBet(int32_t seat, int32_t area) const override;
    kelScript* RoundScript() const override;
    void ShowSeatCleared(int32_t seat) override;
    void SetTableReady(int32_t ready) override;
};

template <class Adapter, class TableGame>
DealerTableORVO<Adapter, TableGame>::DealerTableORVO(ORVO* connection,
                                                     const SlotTableORVO::Table& table,
                                                     TableGame* const& game)
    : GameTableORVO<Adapter, TableGame, SlotTableORVO>(game, connection, table)
{
}

template <class Adapter, class TableGame>
Gambler* DealerTableORVO<Adapter, TableGame>::SeatGambler(int32_t seat) const
{
    TableGame* game = this->GetTable();
    return game ? game->GetSeat(seat) : nullptr;
}

template <class Adapter, class TableGame>
CasinoBet* DealerTableORVO<Adapter, TableGame>::SeatBet(int32_t seat, int32_t area) const
{
    TableGame* game = this->GetTable();
    return game ? game->GetSeatBet(seat, area) : nullptr;
}

template <class Adapter, class TableGame>
kelScript* DealerTableORVO<Adapter, TableGame>::RoundScript() const
{
    TableGame* game = this->GetTable();
    return game ? game->GetRoundScript() : nullptr;
}

template <class Adapter, class TableGame>
void DealerTableORVO<Adapter, TableGame>::ShowSeatCleared(int32_t seat)
{
    SlotTableORVO::ShowSeatCleared(seat);
    if (TableGame* game = this->GetTable())
        game->ClearSeatBets(seat);
}

template <class Adapter, class TableGame>
void DealerTableORVO<Adapter, TableGame>::SetTableReady(int32_t ready)
{
    if (TableGame* game = this->GetTable())
        game->SetReadyForMessages(ready);
}
