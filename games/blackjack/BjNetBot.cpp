/*
 * Decides whether the automatic player is on and makes its moves. Bet and Act look up the room or
 * table afresh at each call and do nothing when one they need is absent.
 */
#include "games/blackjack/BjNetBot.h"

#include "casino/bank/Money.h"
#include "casino/room/CasinoRoom.h"
#include "engine/platform/IniFile.h"
#include "engine/platform/VApplication.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjBetArea.h"
#include "games/blackjack/BjPlayer.h"

#include <cstdlib>
#include <cstring>

// As the network library's own settings, the environment's variable wins, so that two copies
// sharing one program folder can play differently.
bool BjNetBot::IsOn()
{
    // A variable that is set decides alone: "1" is on, and other text, even an empty one, is off
    // without a look at the settings.
    if (const char* overridden = std::getenv("TAVRIN_NET_BOT"))
        return std::strcmp(overridden, "1") == 0;
    if (!TheApplication || !TheApplication->GetSettings())
        return false;
    IniFile network(TheApplication->GetSettings()->GetPath().c_str(), "Network");
    return network.GetInt("Bot", 0) == 1;
}

void BjNetBot::Bet(int32_t seat)
{
    CasinoRoom* room = CasinoRoom::Current();
    BjPlayer* player = TheBj ? TheBj->GetSeat(seat) : nullptr;
    BjBetArea* circle = TheBj ? TheBj->GetCircle(seat) : nullptr;
    if (!room || !player || !circle)
        return;
    // The same minimum goes into the player's bet amount and onto the circle.
    const int32_t minimum = room->GetMinimumBet();
    player->SetBetAmount(minimum, 0);
    circle->PlaceBet(1, MakeMoney(minimum, 0), 0, 1);
}

void BjNetBot::Act()
{
    if (BjPlayer* player = TheBj ? TheBj->GetCurrentGambler() : nullptr)
        TheBj->ChooseAction(TheBj->GetAllowedAdvice(*player));
}
