#pragma once

// A craps table in a test room: four seated human players with banks of their own, the 84 areas
// and the table object, entered as room 1.

#include "casino/bank/CasinoBet.h"
#include "casino/bank/GamblersBank.h"
#include "games/craps/Craps.h"
#include "games/craps/CrapsBetArea.h"
#include "games/craps/CrapsPlayer.h"
#include "tests/casino/TableKitFixture.h"

#include <memory>
#include <string>

namespace craps_test
{
class CrapsTestRoom : public CasinoRoom
{
public:
    ~CrapsTestRoom() override { craps.reset(); }

    void Init() override
    {
        CasinoRoom::Init();
        craps = std::make_unique<Craps>();
        for (int32_t seat = 3; seat >= 0; --seat)
        {
            auto* player = new CrapsPlayer(seat);
            craps->SetSeat(seat, player);
            player->GetBank()->LoadStartingAmount();
        }
        craps->MakeAreas();
    }

    Gambler* GetCurrentGambler() override { return craps ? craps->GetCurrentPlayer() : nullptr; }
    Gambler* GetGambler(int32_t seat) override { return craps ? craps->GetSeat(seat) : nullptr; }

    std::unique_ptr<Craps> craps;
};

class CrapsTableTest : public table_kit::TableKitTest
{
protected:
    static constexpr int32_t kCrapsRoom = 1;
    static constexpr const char* kNames[4] = {"Ann", "Bob", "Cy", "Dee"};

    void SetUp() override
    {
        TableKitTest::SetUp();
        WriteTablePictures();
        Casino();
        PlanSeats();
        game->GetPlayerRecord(0)->animations = 0;
        room = MakeRoom();
        game->next = room;
        game->RequestRoom(kCrapsRoom);
        RunOneFrame(*game);
        craps = TheCraps;
    }

    virtual CasinoRoom* MakeRoom() { return new CrapsTestRoom; }

    // Pictures the table is to find; without them every loop of the table ends at once.
    virtual void WriteTablePictures() {}

    virtual void PlanSeats()
    {
        for (int32_t seat = 0; seat < 4; ++seat)
            PlanHuman(seat, kNames[seat], MakeMoney(5000, 0), seat + 1);
    }

    CrapsBetArea& Area(int32_t area) { return *craps->GetArea(area); }
    CrapsPlayer& Seat(int32_t seat) { return *craps->GetSeat(seat); }
    int32_t Bank(int32_t seat) { return Seat(seat).GetBank()->GetAmount().dollars; }
    int32_t Stake(int32_t area, int32_t seat) { return Area(area).GetBetAmount(seat, 0).dollars; }

    // The seat places a chip of that many dollars on the area, as a click does (0: its
    // selected chip).
    void Place(int32_t seat, int32_t area, int32_t dollars, int32_t adding = 1)
    {
        craps->SetCurrentPlayer(seat);
        Area(area).PlaceBet(adding, MakeMoney(dollars, 0), 0, 1);
    }

    // A click with the seat's selected chip.
    void Click(int32_t seat, int32_t area, int32_t chip)
    {
        craps->SetCurrentPlayer(seat);
        Seat(seat).SetBetAmount(chip, 0);
        Area(area).PlaceBet(1, {}, 0, 1);
    }

    // The dice come up and every seat is settled.
    void Roll(int32_t die1, int32_t die2)
    {
        craps->SetDice(die1, die2);
        for (int32_t seat = 0; seat < 4; ++seat)
            craps->SettleSeat(seat);
    }

    // The chips leave or move as the sweeps take them, and the point follows the roll.
    void Sweep()
    {
        craps->SweepLosingBets();
        craps->EndSweepLosingBets();
        craps->SweepWinningBets();
        craps->EndSweepWinningBets();
        craps->SweepComeBets();
        craps->EndSweepComeBets();
        craps->BeforeNextRound();
    }

    CasinoRoom* room = nullptr;
    Craps* craps = nullptr;
};
// Ann in record 0 and computers, each with $5,000, in the other three.
class CrapsComputersTest : public CrapsTableTest
{
protected:
    void PlanSeats() override
    {
        PlanHuman(0, "Ann", MakeMoney(5000, 0), 1);
        for (int32_t record = 1; record < 4; ++record)
            game->GetPlayerRecord(record)->bank = MakeMoney(5000, 0);
    }
};
} // namespace craps_test
