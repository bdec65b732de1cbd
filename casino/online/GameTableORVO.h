#pragma once

#include "casino/online/GameORVO.h"

#include <cstdint>
#include <memory>
#include <utility>

// An on-line table adapter bound to its game's one table object, which stands while the player
// is in the table's room: the adapter has a game while the table stands and takes messages once
// the table is ready for them. One adapter at a time is reachable as Current(), from its
// construction until its Shutdown. Base is the kind of adapter it extends. Each game
// instantiates the template once, in its adapter's source, and declares that instantiation
// beside its class.
template <class Adapter, class TableGame, class Base> class GameTableORVO : public Base
{
public:
    // The game's pointer to its table, read afresh at each use; the rest goes to the base.
    template <class... BaseArgs>
    explicit GameTableORVO(TableGame* const& game, BaseArgs&&... baseArgs);
    ~GameTableORVO() override;

    static std::unique_ptr<GameORVO> Make(ORVO* connection);
    static Adapter* Current();

    int32_t HasGame() override;
    int32_t IsReadyForMessages() override;
    int32_t IsIdleCheckWanted() override;
    void Shutdown() override;

protected:
    // Null while the table is not there.
    TableGame* GetTable() const { return game; }

private:
    // Kept as this class, which is whole once its own constructor has run; it is taken as the
    // adapter only when asked for, once the adapter is made.
    static GameTableORVO* current;

    TableGame* const& game;
};

template <class Adapter, class TableGame, class Base>
GameTableORVO<Adapter, TableGame, Base>* GameTableORVO<Adapter, TableGame, Base>::current = nullptr;

template <class Adapter, class TableGame, class Base>
template <class... BaseArgs>
GameTableORVO<Adapter, TableGame, Base>::GameTableORVO(TableGame* const& game,
                                                       BaseArgs&&... baseArgs)
    : Base(std::forward<BaseArgs>(baseArgs)...), game(game)
{
    current = this;
}

template <class Adapter, class TableGame, class Base>
GameTableORVO<Adapter, TableGame, Base>::~GameTableORVO()
{
    if (current == this)
        current = nullptr;
}

template <class Adapter, class TableGame, class Base>
std::unique_ptr<GameORVO> GameTableORVO<Adapter, TableGame, Base>::Make(ORVO* connection)
{
    return std::make_unique<Adapter>(connection);
}

template <class Adapter, class TableGame, class Base>
Adapter* GameTableORVO<Adapter, TableGame, Base>::Current()
{
    return static_cast<Adapter*>(current);
}

template <class Adapter, class TableGame, class Base>
int32_t GameTableORVO<Adapter, TableGame, Base>::HasGame()
{
    return game ? 1 : 0;
}

template <class Adapter, class TableGame, class Base>
int32_t GameTableORVO<Adapter, TableGame, Base>::IsReadyForMessages()
{
    return game ? game->IsReadyForMessages() : 0;
}

template <class Adapter, class TableGame, class Base>
int32_t GameTableORVO<Adapter, TableGame, Base>::IsIdleCheckWanted()
{
    return HasGame();
}

template <class Adapter, class TableGame, class Base>
void GameTableORVO<Adapter, TableGame, Base>::Shutdown()
{
    if (current == this)
        current = nullptr;
}
