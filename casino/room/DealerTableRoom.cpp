/*
 * Answers the casino's questions for a dealer's table by walking the seats: gamblers come from
 * GetGambler, bets from the table that GetTable names. Lookups run over every seat, the dealer's
 * included, while bets are cleared, refunded and compared over the betting seats alone. Calls that
 * need the table first check that there is one, so the room can be asked before it is made or
 * after it is gone.
 */
#include "casino/room/DealerTableRoom.h"

#include "casino/bank/BetArea.h"
#include "casino/bank/Gambler.h"
#include "casino/bank/GamblersBank.h"
#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/room/DealerTable.h"
#include "engine/kel/kelEvent.h"

#include <cstring>

namespace
{
constexpr uint8_t kSpaceBar = ' ';
} // namespace

DealerTableRoom::DealerTableRoom(int32_t seats, int32_t playerSeats)
    : seats(seats), playerSeats(playerSeats)
{
}

bool DealerTableRoom::HasTable() const
{
    return GetTable() != nullptr;
}

bool DealerTableRoom::SeatHasBet(int32_t seat) const
{
    const DealerTable* table = GetTable();
    return table && table->SeatHasBet(seat);
}

Gambler* DealerTableRoom::GetGamblerOfCharacter(BoardCharacter* character)
{
    for (int32_t seat = 0; seat < seats; ++seat)
        if (Gambler* gambler = GetGambler(seat); gambler && gambler->GetCharacter() == character)
            return gambler;
    return nullptr;
}

Gambler* DealerTableRoom::FindHumanGambler(const char* name)
{
    // A null name ends the loop before its first turn, so strcmp is not handed one.
    for (int32_t seat = 0; name && seat < seats; ++seat)
        if (Gambler* gambler = GetGambler(seat);
            gambler && gambler->IsHuman() && std::strcmp(gambler->GetName(), name) == 0)
            return gambler;
    return nullptr;
}

int32_t DealerTableRoom::CanPlayerLeave(const char* name)
{
    const Gambler* human = FindHumanGambler(name);
    // A name no human here bears may leave; a human may leave only without chips down.
    return !human || !SeatHasBet(human->GetSeat());
}

void DealerTableRoom::ClearAllBets()
{
    for (int32_t seat = 0; HasTable() && seat < playerSeats; ++seat)
        GetTable()->ClearSeatBets(seat);
}

void DealerTableRoom::LeaveTable()
{
    if (!HasTable())
        return;
    for (int32_t seat = 0; seat < playerSeats; ++seat)
    {
        Gambler* player = GetGambler(seat);
        if (player && CanChangePlayers())
        {
            Money total;
            // The stake has to be read before the seat's bets are cleared below, or there would be
            // nothing left to pay back.
            GetSeatBetTotal(total, seat);
            player->GetBank()->AddAmount(total);
        }
        GetTable()->ClearSeatBets(seat);
    }
}

void DealerTableRoom::BeginTournament()
{
    if (!HasTable())
        return;
    SeatTournamentPlayers(playerSeats);
    GetTable()->ResetTournamentRounds();
    OpenGameDialog(CasinoGameDialog::kPlayersPage, 1);
}

void DealerTableRoom::UpdateTournamentLeader()
{
    CasinoRoom::UpdateTournamentLeader();
    if (DealerTable* table = GetTable())
        table->StartTournament();
}

bool DealerTableRoom::SharedBankHasBets(const Gambler& gambler)
{
    for (int32_t seat = 0; seat < playerSeats; ++seat)
    {
        const Gambler* other = GetGambler(seat);
        // The kind has to match as well as the name, so a human named like a computer does not
        // count as sharing its bank.
        if (other && other != &gambler && other->IsHuman() == gambler.IsHuman() &&
            std::strcmp(other->GetName(), gambler.GetName()) == 0 && SeatHasBet(seat))
            return true;
    }
    return false;
}

int32_t DealerTableRoom::HandleClickAndSpaceBar(kelEvent& event, void (*hurry)(),
                                                BetArea* (*spaceBarArea)())
{
    CasinoRoom::HandleEvent(event);
    if (event.claimed || !HasTable())
        return event.claimed;
    if (event.type == kelEvent::kButtonDown)
    {
        // The click hurries the table but stays unclaimed, so whatever handles the event next can
        // still take it.
        hurry();
        return 0;
    }
    if (event.type == kelEvent::kCharacter && event.key == kSpaceBar)
    {
        event.claimed = 1;
        if (BetArea* area = spaceBarArea(); area && area->IsOpen(1))
            area->PlaceBet(1, {}, 0, 1);
        return 1;
    }
    return 0;
}
