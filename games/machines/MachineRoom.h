#pragma once

#include "casino/room/CasinoRoom.h"

class CoinMachine;
class kelObject;

// A machine room: one human player, out of the picture, at one machine. The player is the
// room's current gambler; the casino finds it by its character or its name, and the room's
// questions about the player's stake are answered from the machine's credits and coins bet.
class MachineRoom : public CasinoRoom
{
public:
    Gambler* GetGamblerOfCharacter(BoardCharacter* character) override;
    Gambler* FindHumanGambler(const char* name) override;
    void OnPlayerReset(Gambler* gambler) override;
    int32_t CanPlayerLeave(const char* name) override;
    void GetSeatBetTotal(Money& total, int32_t seat) override;
    void OnPlayersChanged() override;
    void LeaveTable() override;

protected:
    // The window shows the machine's title while the room is current.
    explicit MachineRoom(const char* title);

    // The first steps of the room's end: the title cleared, then the visit (player and machine)
    // deleted.
    void EndVisit(kelObject* visit);

    // Null before the visit has made its machine and after it ends.
    virtual CoinMachine* GetMachine() = 0;
    // The debug log's line for the player leaving with this bank.
    virtual void PrintLeavingBank(const Money& bank) = 0;
};
