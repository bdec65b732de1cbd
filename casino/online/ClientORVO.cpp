/*
 * Tells the server of a removed player, and turns a seat into a named human or an open one. Both
 * seat methods reach the drawing through the Gambler's character and do nothing for a null player.
 */
#include "casino/online/ClientORVO.h"

#include "casino/bank/Gambler.h"
#include "casino/bank/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/Plaque.h"
#include "casino/online/ORVO.h"

int32_t ClientORVO::PlayerRemoved(int32_t player)
{
    // The message carries no data, not even the player's number. The 0 returned lets the seat go.
    connection->SendToServer(65, {});
    return 0;
}

void ClientORVO::ShowHumanAt(Gambler* player, const char* name, int32_t picture)
{
    BoardCharacter* character = player ? player->GetCharacter() : nullptr;
    if (!character)
        return;
    // Made human, the seat first takes the local player's name: the peer's goes on the
    // plaque too.
    character->SetCharacter(Gambler::kHuman, 0);
    character->SetName(name);
    if (Plaque* plaque = character->GetPlaque())
        plaque->SetName(name);
    character->SetPicture(picture);
}

void ClientORVO::ShowOpenSeatAt(Gambler* player)
{
    if (!player)
        return;
    if (BoardCharacter* character = player->GetCharacter())
    {
        character->SetCharacter(Gambler::kOpenSeat, 0);
        character->Hide(1);
    }
    // Emptied even when the seat has no character.
    if (GamblersBank* bank = player->GetBank())
        bank->SetAmount({});
}
