#pragma once

#include "casino/room/CasinoRoom.h"

#include <cstdint>

class BetArea;
class DealerTable;

// The room of a dealer's table (blackjack, craps, roulette, pai gow): the casino's questions
// about a seat's gambler, a leaving player, the table's bets and a tournament's start are
// answered seat by seat from the table's gamblers and its bets, each room naming its table.
class DealerTableRoom : public CasinoRoom
{
public:
    Gambler* GetGamblerOfCharacter(BoardCharacter* character) override;
    Gambler* FindHumanGambler(const char* name) override;
    int32_t CanPlayerLeave(const char* name) override;
    void ClearAllBets() override;
    // Stakes come back only while the players may change; later they are in play.
    void LeaveTable() override;
    void BeginTournament() override;
    void UpdateTournamentLeader() override;

protected:
    // `seats` counts every seat a gambler sits in (the dealer's too, where the table has one),
    // `playerSeats` those that bet.
    DealerTableRoom(int32_t seats, int32_t playerSeats);

    // Null until the table is made, and once it is gone: the room then answers for an empty
    // table.
    virtual DealerTable* GetTable() const = 0;

    // Another seat of the same kind and name shares the gambler's bank and has chips down.
    bool SharedBankHasBets(const Gambler& gambler);

    // For the tables whose player bets by the space bar, after the casino's controls: a click
    // hurries the table on, and the space bar bets one chip on the current seat's area when it
    // is open (`spaceBarArea` gives null for none). The space bar is claimed in every turn, so
    // that it never reaches another control.
    int32_t HandleClickAndSpaceBar(kelEvent& event, void (*hurry)(), BetArea* (*spaceBarArea)());

private:
    bool HasTable() const;
    bool SeatHasBet(int32_t seat) const;

    const int32_t seats;
    const int32_t playerSeats;
};
