/*
 * Joins the casino shell to the roulette table. The room outlives its table at both ends: Init
 * makes the table and then the script, and the destructor deletes the table, so the shell's
 * questions check TheRoulette and have an answer ready without it. When the players change or a
 * broke player is dealt with, the room moves the current seat and sends the script to
 * kAdvanceTurn.
 */
#include "games/roulette/RouletteRoom.h"

#include "casino/characters/BoardCharacter.h"
#include "casino/online/ORVO.h"
#include "casino/room/Game.h"
#include "engine/kel/kelGame.h"
#include "engine/kel/kelScript.h"
#include "engine/platform/VApplication.h"
#include "games/roulette/Roulette.h"
#include "games/roulette/RouletteBetArea.h"
#include "games/roulette/RoulettePlayer.h"
#include "games/roulette/RouletteRoomScript.h"

RouletteRoom* TheRouletteRoom = nullptr;

namespace
{
// Zero ticks replace whatever wait the script was in, so the turn advances without further delay.
void Restart(kelScript* script)
{
    if (!script)
        return;
    script->SetNextState(RouletteRoomScript::kAdvanceTurn);
    script->SetTicks(0);
}
} // namespace

RouletteRoom::RouletteRoom() : DealerTableRoom(Roulette::kSeats, Roulette::kSeats)
{
    if (TheGame && TheApplication)
        TheGame->SetWindowTitle("Roulette");
    TheRouletteRoom = this;
    SetPic(kPicture);
}

RouletteRoom::~RouletteRoom()
{
    if (TheGame && TheApplication)
        TheGame->SetWindowTitle(nullptr);
    delete TheRoulette;
    TheRouletteRoom = nullptr;
}

void RouletteRoom::Init()
{
    CasinoRoom::Init();
    // The pointer is not kept here; the room reaches the table through TheRoulette. The table
    // comes before the script because RouletteRoomScript::ChangeState runs no step without one.
    if (!TheRoulette)
        new Roulette;
    SetScript(new RouletteRoomScript);
}

void RouletteRoom::Update()
{
    CasinoRoom::Update();
}

// Seats may change only off-line and while bets are being taken.
int32_t RouletteRoom::CanChangePlayers()
{
    return !TheORVOCore && TheRoulette && TheRoulette->IsPhase(Roulette::kBettingPhase);
}

void RouletteRoom::ApplyGameRules()
{
    if (TheRoulette)
        TheRoulette->ReadOptions();
}

Gambler* RouletteRoom::GetCurrentGambler()
{
    return TheRoulette ? TheRoulette->GetCurrentPlayer() : nullptr;
}

Gambler* RouletteRoom::GetGambler(int32_t seat)
{
    return TheRoulette ? TheRoulette->GetSeat(seat) : nullptr;
}

void RouletteRoom::ContinueAfterBroke()
{
    if (!TheRoulette)
        return;
    // Set to the seat before the current one ahead of kAdvanceTurn: seat 2 becomes 1, and seat 0
    // becomes -1, the value OnPlayersChanged uses to start over.
    TheRoulette->SetCurrentSeat(TheRoulette->GetCurrentSeat() - 1);
    Restart(GetScript());
}

DealerTable* RouletteRoom::GetTable() const
{
    return TheRoulette;
}

void RouletteRoom::HideBetTagsExcept(CasinoBet* bet)
{
    for (int32_t spot = 0; TheRoulette && spot < RouletteRules::kSpotCount; ++spot)
        if (RouletteBetArea* area = TheRoulette->GetSpot(spot))
            area->HideOtherTags(bet);
}

// Without a table the total is left as the caller passed it, not zeroed.
void RouletteRoom::GetSeatBetTotal(Money& total, int32_t seat)
{
    if (TheRoulette)
        total = TheRoulette->GetSeatBetTotal(seat);
}

int32_t RouletteRoom::ShowBetAmounts()
{
    return TheRoulette ? TheRoulette->GetShowBetAmounts() : 1;
}

void RouletteRoom::OnPlayersChanged()
{
    if (!TheRoulette)
        return;
    TheRoulette->SetCurrentSeat(-1);
    Restart(GetScript());
}

// A null gambler means the one whose turn it is. Nobody is broke in a tournament or outside the
// betting phase, nor is a seat that can pay the minimum or has chips down, nor a human who is
// being skipped. Even then, bets found by SharedBankHasBets keep the answer at 0.
int32_t RouletteRoom::IsPlayerBroke(Gambler* gambler)
{
    const Game* game = TheCasinoGame();
    if (!gambler)
        gambler = GetCurrentGambler();
    if (!gambler || !TheRoulette || (game && game->IsTournamentPlay()) ||
        !TheRoulette->IsPhase(Roulette::kBettingPhase) || gambler->CanCoverMinimumBet() ||
        TheRoulette->SeatHasBet(gambler->GetSeat()) || (gambler->IsHuman() && gambler->IsSkipped()))
        return 0;
    return !SharedBankHasBets(*gambler);
}

void RouletteRoom::ShowPlayerBets(BoardCharacter* character)
{
    // The cast relies on this room's gamblers coming from Roulette::GetSeat, which gives
    // RoulettePlayer seats. A null character is passed on as a null player.
    if (TheRoulette)
        TheRoulette->ShowSeatChips(
            character ? static_cast<RoulettePlayer*>(GetGamblerOfCharacter(character)) : nullptr);
}

void RouletteRoom::RefreshTable()
{
    for (int32_t seat = 0; TheRoulette && seat < Roulette::kSeats; ++seat)
        if (RoulettePlayer* p = TheRoulette->GetSeat(seat))
            ShowBank(p, 1);
    for (int32_t spot = 0; TheRoulette && spot < RouletteRules::kSpotCount; ++spot)
        TheRoulette->GetSpot(spot)->RedrawBets();
}

void RouletteRoom::DoTableAction(int32_t item)
{
    RoulettePlayer* player = TheRoulette ? TheRoulette->GetCurrentPlayer() : nullptr;
    if (item == kRepeatBetsItem && player && player->IsHuman())
        player->PlaceRememberedBets();
}
