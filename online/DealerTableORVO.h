#pragma once

#include "online/SlotTableORVO.h"

#include <cstdint>
#include <memory>

// A craps or roulette adapter bound to its game's one table object, which stands while the
// player is in the table's room: the adapter has a game while the table stands, takes messages
// once it is ready, and reaches the seats' players and bets through it. The table gives
// GetSeat, ClearSeatBets, IsReadyForMessages and SetReadyForMessages. One adapter at a time is
// reachable as Current(), from its construction until its Shutdown. Each game instantiates the
// template once, in its adapter's source, and declares that instantiation beside its class.
template <class Adapter, class TableGame> class DealerTableORVO : public SlotTableORVO
{
public:
    // The game's pointer to its table, read afresh at each use.
    DealerTableORVO(ORVO* connection, const Table& table, TableGame* const& game);
    ~DealerTableORVO() override;

    static std::unique_ptr<GameORVO> Make(ORVO* connection);
    static Adapter* Current();

    int32_t HasGame() override;
    int32_t IsReadyForMessages() override;
    int32_t IsIdleCheckWanted() override;
    void Shutdown() override;

protected:
    Gambler* SeatGambler(int32_t seat) const override;
    void ShowSeatCleared(int32_t seat) override;
    void SetTableReady(int32_t ready) override;

private:
    // Kept as the base, which is whole once its own constructor has run; it is taken as the
    // adapter only when asked for, once the adapter is made.
    static DealerTableORVO* current;

    TableGame* const& game;
};

template <class Adapter, class TableGame>
DealerTableORVO<Adapter, TableGame>* DealerTableORVO<Adapter, TableGame>::current = nullptr;

template <class Adapter, class TableGame>
DealerTableORVO<Adapter, TableGame>::DealerTableORVO(ORVO* connection, const Table& table,
                                                     TableGame* const& game)
    : SlotTableORVO(connection, table), game(game)
{
    current = this;
}

template <class Adapter, class TableGame> DealerTableORVO<Adapter, TableGame>::~DealerTableORVO()
{
    if (current == this)
        current = nullptr;
}

template <class Adapter, class TableGame>
std::unique_ptr<GameORVO> DealerTableORVO<Adapter, TableGame>::Make(ORVO* connection)
{
    return std::make_unique<Adapter>(connection);
}

template <class Adapter, class TableGame> Adapter* DealerTableORVO<Adapter, TableGame>::Current()
{
    return static_cast<Adapter*>(current);
}

template <class Adapter, class TableGame> int32_t DealerTableORVO<Adapter, TableGame>::HasGame()
{
    return game ? 1 : 0;
}

template <class Adapter, class TableGame>
int32_t DealerTableORVO<Adapter, TableGame>::IsReadyForMessages()
{
    return game ? game->IsReadyForMessages() : 0;
}

template <class Adapter, class TableGame>
int32_t DealerTableORVO<Adapter, TableGame>::IsIdleCheckWanted()
{
    return HasGame();
}

template <class Adapter, class TableGame> void DealerTableORVO<Adapter, TableGame>::Shutdown()
{
    if (current == this)
        current = nullptr;
}

template <class Adapter, class TableGame>
Gambler* DealerTableORVO<Adapter, TableGame>::SeatGambler(int32_t seat) const
{
    return game ? game->GetSeat(seat) : nullptr;
}

template <class Adapter, class TableGame>
void DealerTableORVO<Adapter, TableGame>::ShowSeatCleared(int32_t seat)
{
    SlotTableORVO::ShowSeatCleared(seat);
    if (game)
        game->ClearSeatBets(seat);
}

template <class Adapter, class TableGame>
void DealerTableORVO<Adapter, TableGame>::SetTableReady(int32_t ready)
{
    if (game)
        game->SetReadyForMessages(ready);
}
