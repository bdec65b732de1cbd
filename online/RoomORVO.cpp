/*
 * Runs the network room and finds the game adapter for a session. The room holds a network title
 * on the window for as long as it exists and starts its script from Init. MakeGameAdapter matches
 * the core's "game" option against the name table, points the room at that game's room number and
 * has the adapter made.
 */
#include "online/RoomORVO.h"

#include "casino/Game.h"
#include "engine/platform/VApplication.h"
#include "games/blackjack/BlackjackORVO.h"
#include "games/craps/CrapsORVO.h"
#include "games/paigow/PaigowORVO.h"
#include "games/poker/online/PokerORVO.h"
#include "games/roulette/RouletteORVO.h"
#include "online/ORVO.h"
#include "online/RoomORVOScript.h"

#include <cstring>
#include <string>

namespace
{
// In the order they are tested: "5-Card Draw Lowball" must win over "5-Card Draw". The game
// adapters are made by their games' own code.
constexpr CasinoGameName kCasinoGames[] = {
    {"5-Card Draw Lowball", 4, &PokerORVO::Make},
    {"5-Card Draw", 4, &PokerORVO::Make},
    {"7-Card Stud", 4, &PokerORVO::Make},
    {"Texas Hold'em", 4, &PokerORVO::Make},
    {"Blackjack", 0, &BlackjackORVO::Make},
    {"Pai Gow", 3, &PaigowORVO::Make},
    {"Craps", 1, &CrapsORVO::Make},
    {"Roulette", 5, &RouletteORVO::Make},
};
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
    // Null when the current room is of another kind.
    return dynamic_cast<RoomORVO*>(CasinoRoom::Current());
}

void RoomORVO::Init()
{
    CasinoRoom::Init();
    SetScript(new RoomORVOScript(*this));
}

// The name may stand anywhere in the option, and the first entry found wins. The option itself
// must not be null.
const CasinoGameName* FindCasinoGame(const char* option)
{
    for (const CasinoGameName& game : kCasinoGames)
        if (std::strstr(option, game.name))
            return &game;
    return nullptr;
}

// Null without a core or a known game name; the room's target then stays as it was.
std::unique_ptr<GameORVO> MakeGameAdapter(RoomORVO& room)
{
    const CasinoGameName* game =
        TheORVOCore ? FindCasinoGame(TheORVOCore->GetGameOption("game").c_str()) : nullptr;
    if (!game)
        return nullptr;
    room.SetTargetRoom(game->room);
    return game->make(TheORVOCore);
}

int32_t IsCasinoGameName(const char* gameName)
{
    return gameName && FindCasinoGame(gameName) ? 1 : 0;
}
