/*
 * Gives the keno tests a lounge they can enter, leave and steer frame by frame. SetUp writes plain
 * pictures and installs a seeded random source, so the same test sees the same draws each time. A
 * test then puts tickets into the players' records, calls EnterLounge, and makes a draw due with
 * DueNow; one frame starts it and RunDraw sees it through. The due tick is a global that outlives
 * the room, so it is reset before and after each test.
 */
#pragma once

#include "casino/files/KenoTicket.h"
#include "casino/room/Game.h"
#include "engine/platform/Random.h"
#include "games/keno/KenoDraw.h"
#include "games/keno/KenoRoom.h"
#include "tests/casino/TableKitFixture.h"

#include <cstring>
#include <string>
#include <utility>

namespace keno_test
{
// The keno lounge entered through the room factory's own room, with seeded draws.
class KenoTest : public table_kit::TableKitTest
{
protected:
    void SetUp() override
    {
        TableKitTest::SetUp();
        WriteKenoPictures();
        // Nothing is scheduled yet, so the first entry into the lounge sets the due tick itself.
        NextKenoDrawTick = -1;
        random.Seed(23);
        SetApplicationRandom(&random);
        Casino();
    }

    void TearDown() override
    {
        // Leaving can settle a running draw, so it comes first, while the game is still whole. The
        // random source is then withdrawn before the member behind it is destroyed.
        if (TheKenoRoom)
            Leave();
        SetApplicationRandom(nullptr);
        TableKitTest::TearDown();
        NextKenoDrawTick = -1;
    }

    // The views whose cels the logic sets, with their cel counts; the rest one cel each.
    void WriteKenoPictures()
    {
        const std::pair<int32_t, int32_t> multiCel[] = {{6027, 80}, {6028, 10}, {6029, 10},
                                                        {6030, 10}, {6031, 10}, {6064, 3},
                                                        {6083, 3},  {6025, 4},  {6032, 4}};
        for (auto [view, cels] : multiCel)
            WriteSolid(view, cels);
        for (int32_t view :
             {6054, 6056, 6057, 6060, 6062, 6063, 6070, 6071, 6026, 6058, 6022, 6023, 6086, 6080})
            WriteSolid(view, 1);
        for (int32_t view = 6033; view <= 6052; ++view)
            WriteSolid(view, 1);
        for (int32_t view : {6015, 6016, 6065, 6066, 6084, 6085, 6087, 6088, 1003})
            WriteSolid(view, 4);
        for (int32_t view : {6081, 6082})
            WriteSolid(view, 8);
    }

    // The cel values run from 1 to 200 and then repeat, so they fit a byte, are never 0 and differ
    // between neighbours.
    void WriteSolid(int32_t view, int32_t cels)
    {
        tex::Picture picture;
        for (int32_t cel = 0; cel < cels; ++cel)
            AddCel(picture, 0, SolidCel(8, 8, static_cast<uint8_t>(1 + cel % 200)));
        Write(view, picture);
    }

    // The room is handed over before it is requested, and two frames are run before TheKenoRoom is
    // used.
    KenoRoom& EnterLounge()
    {
        game->next = new KenoRoom;
        game->RequestRoom(KenoRoom::kRoomNumber);
        RunOneFrame(*game);
        RunOneFrame(*game);
        return *TheKenoRoom;
    }

    void Leave()
    {
        game->next = nullptr;
        game->RequestRoom(Game::kLobby);
        RunOneFrame(*game);
    }

    // A ticket of picked numbers, bought for the current game.
    static KenoTicket Picked(std::initializer_list<int> picks, int32_t first, int32_t games,
                             int32_t bet = 1)
    {
        KenoTicket ticket;
        ticket.kind = KenoTicket::kPicked;
        ticket.bet = static_cast<int8_t>(bet);
        ticket.games = static_cast<int8_t>(games);
        ticket.firstGame = first;
        // A ticket starts out owing its full cost: $5 for 2 games is -10. Payouts are added to
        // this as its games are drawn.
        ticket.net = -bet * games;
        ticket.done = 0;
        std::size_t at = 0;
        for (int pick : picks)
            ticket.picks[at++] = static_cast<uint8_t>(pick);
        return ticket;
    }

    // The bet is always $5, so the net starts at -5 times the number of games.
    static KenoTicket OfKind(int8_t kind, int32_t first, int32_t games)
    {
        KenoTicket ticket = Picked({}, first, games, 5);
        ticket.kind = kind;
        return ticket;
    }

    // Writes the slot directly: no money leaves the bank, and a ticket already there is replaced.
    void Give(int32_t seat, const KenoTicket& ticket, int32_t slot)
    {
        game->GetPlayerRecord(seat)->tickets[slot] = ticket;
    }

    int32_t CurrentGame() { return game->GetKenoHistory().GetGameNumber(); }

    int32_t CountBoxes(const std::string& caption)
    {
        int32_t count = 0;
        for (const auto& box : platform.GetBoxes())
            count += box.caption == caption;
        return count;
    }

    // Frames until the running draw has ended; false when it never does.
    bool RunDraw()
    {
        // 20 balls at 30 frames each need about 600 frames, so 2000 is a limit against a draw that
        // never ends. If the room has gone, the answer is false.
        for (int frame = 0; frame < 2000 && TheKenoRoom && TheKenoRoom->IsDrawRunning(); ++frame)
            RunOneFrame(*game);
        return TheKenoRoom && !TheKenoRoom->IsDrawRunning();
    }

    // The next frame starts a draw.
    void DueNow() { NextKenoDrawTick = KenoDraw::CurrentTick(); }

    Random random;
};
} // namespace keno_test
