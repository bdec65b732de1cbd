/*
 * Sets up the waiting room and finds the game that a table plays. Games register their adapter
 * makers by room number; MakeGameAdapter looks for a known name in the connection's game option,
 * sets the room's target from the matching row and calls the maker for that room. A maker
 * therefore has to be registered before the waiting room asks for an adapter.
 */
#include "casino/online/RoomORVO.h"

#include "casino/files/GameBlock.h"
#include "casino/online/ORVO.h"
#include "casino/online/RoomORVOScript.h"
#include "casino/room/Game.h"
#include "engine/platform/VApplication.h"

#include <array>
#include <cstring>
#include <string>

namespace
{
// In the order they are tested: "5-Card Draw Lowball" must win over "5-Card Draw". The game
// adapters are made by their games' own code, registered by room.
constexpr CasinoGameName kCasinoGames[] = {
    {"5-Card Draw Lowball", 4}, {"5-Card Draw", 4}, {"7-Card Stud", 4}, {"Texas Hold'em", 4},
    {"Blackjack", 0},           {"Pai Gow", 3},     {"Craps", 1},       {"Roulette", 5},
};

std::array<GameAdapterMaker, GameBlock::kGames> AdapterMakers{};
} // namespace

kelView* RoomORVO::Picture = nullptr;
kelText* RoomORVO::Status = nullptr;

RoomORVO::RoomORVO(int32_t targetRoom) : targetRoom(targetRoom)
{
    if (Game* game = TheCasinoGame())
        game->SetWindowTitle((std::string("Network ") + PatchVersionText).c_str());
    SetPic(kPicture);
}

RoomORVO::~RoomORVO()
{
    // The picture and the status line go with the room's plane.
    Picture = nullptr;
    Status = nullptr;
    if (Game* game = TheCasinoGame())
        game->SetWindowTitle(nullptr);
}

RoomORVO* RoomORVO::Current()
{
    return dynamic_cast<RoomORVO*>(CasinoRoom::Current());
}

void RoomORVO::Init()
{
    CasinoRoom::Init();
    SetScript(new RoomORVOScript(*this));
}

// Looks for each name anywhere inside the option, so other text around it is ignored, but the case
// must match. The option must not be null, which is why IsCasinoGameName tests it first.
const CasinoGameName* FindCasinoGame(const char* option)
{
    for (const CasinoGameName& game : kCasinoGames)
        if (std::strstr(option, game.name))
            return &game;
    return nullptr;
}

void RegisterGameAdapter(int32_t room, GameAdapterMaker maker)
{
    if (room >= 0 && room < GameBlock::kGames)
        AdapterMakers[room] = maker;
}

std::unique_ptr<GameORVO> MakeGameAdapter(RoomORVO& room)
{
    const CasinoGameName* game =
        TheORVOCore ? FindCasinoGame(TheORVOCore->GetGameOption("game").c_str()) : nullptr;
    if (!game)
        return nullptr;
    room.SetTargetRoom(game->room);
    // The row's room is the index here, so each room in kCasinoGames must stay below
    // GameBlock::kGames. A room with no registered maker gives null.
    const GameAdapterMaker make = AdapterMakers[game->room];
    return make ? make(TheORVOCore) : nullptr;
}

int32_t IsCasinoGameName(const char* gameName)
{
    return gameName && FindCasinoGame(gameName) ? 1 : 0;
}
