#pragma once

#include "casino/room/CasinoRoom.h"

#include <cstdint>
#include <memory>

class GameORVO;
class ORVO;
class kelText;
class kelView;

// The on-line waiting room: it holds the player while the service seats them at a table, then
// makes the adapter of the table's game and sends the player to that game's room.
class RoomORVO : public CasinoRoom
{
public:
    static constexpr int32_t kRoomNumber = 9008;
    static constexpr int32_t kPicture = 100003;

    explicit RoomORVO(int32_t targetRoom);
    ~RoomORVO() override;

    void Init() override;

    static RoomORVO* Current();

    int32_t GetTargetRoom() const { return targetRoom; }
    void SetTargetRoom(int32_t room) { targetRoom = room; }

    // The waiting room's picture and status line, while the room lives.
    static kelView* Picture;
    static kelText* Status;

private:
    int32_t targetRoom;
};

// Each game with an on-line table registers the maker of its adapter under its room number.
using GameAdapterMaker = std::unique_ptr<GameORVO> (*)(ORVO* connection);
void RegisterGameAdapter(int32_t room, GameAdapterMaker maker);
// The adapter of the game the service's "game" option names, or null; a named game sets the
// room's target room even when its adapter cannot be made.
std::unique_ptr<GameORVO> MakeGameAdapter(RoomORVO& room);
// 1 when the service's game name is one of this casino's games: the filter the service is given.
int32_t IsCasinoGameName(const char* gameName);
// The table row of a game option, or null when it names no game of this casino.
struct CasinoGameName
{
    const char* name;
    int32_t room;
};
const CasinoGameName* FindCasinoGame(const char* option);
