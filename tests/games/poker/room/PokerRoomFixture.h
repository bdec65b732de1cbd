#pragma once

// The poker room as the game builds it, on the placeholder art the build writes, with seat 0 a
// human player of the prepared bank. Frames run until the table waits between hands, so every
// test starts at the deal dialog.

#include "casino/GamblersBank.h"
#include "engine/platform/Random.h"
#include "engine/platform/Window.h"
#include "games/poker/room/BetDialog.h"
#include "games/poker/room/DealDialog.h"
#include "games/poker/room/DiscardDialog.h"
#include "games/poker/room/MakePlayDialog.h"
#include "games/poker/room/PokerDealersChoiceDialog.h"
#include "games/poker/room/RoomPoker.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"
#include "tests/games/poker/room/PokerDialogFixture.h"

#include <filesystem>
#include <optional>

namespace poker_room
{
class PokerRoomTest : public poker_dialogs::PokerDialogTest
{
protected:
    static constexpr int32_t kFrameLimit = 20000;
    // Every deck and generator that seeds from the clock starts here, so a run repeats.
    static constexpr uint32_t kSeed = 2024;

    void SetUp() override
    {
        PokerDialogTest::SetUp();
        SetClockSeed(kSeed);
        namespace fs = std::filesystem;
        fs::copy_file(fs::path(TAVRIN_PROGRAM_DIR) / "VELMORA.PRF", folder.Path() / "VELMORA.PRF");
        Casino();
    }

    void TearDown() override
    {
        PokerDialogTest::TearDown();
        SetClockSeed(std::nullopt);
    }

    // Seat 0's record chooses the game, as the last game played.
    RoomPoker& EnterRoom(int32_t gameId = 5, int32_t stakes = 10, bool tournament = false)
    {
        game->SetTournamentPlay(tournament ? 1 : 0);
        PlanHuman(0, "Ann", MakeMoney(5000, 0), 1);
        game->GetGameBlock(4, 0)->SetWord(4, static_cast<uint16_t>(gameId));
        game->SetTableStakes(stakes);
        room = new RoomPoker;
        game->next = room;
        game->RequestRoom(RoomPoker::kRoomNumber);
        RunOneFrame(*game);
        RunUntil([this] { return room->GetTable() && (DealShown() || room->IsTournamentPlay()); });
        return *room;
    }

    // The human answers every question of the hand on the way (AnswerHuman).
    template <class Done> bool RunUntil(Done done, int32_t limit = kFrameLimit)
    {
        for (int32_t frame = 0; frame < limit; ++frame)
        {
            if (done())
                return true;
            AnswerHuman();
            RunOneFrame(*game);
        }
        return done();
    }

    bool DealShown() const { return room->GetDealDialog() && room->GetDealDialog()->IsShown(); }

    // Deals by the dialog's hot key and plays the hand to the next deal dialog.
    bool PlayHand(uint8_t key = 'D')
    {
        if (!DealShown())
            return false;
        Type(key);
        // A Dealer's Choice hand the human deals waits for its game: the last pick again.
        if (room->GetDealersChoiceDialog()->IsShown())
            Type(13);
        return !DealShown() && RunUntil([this] { return DealShown(); });
    }

    // Answers the hand's questions to the human by the dialogs' keys: Check, or Fold to a bet,
    // so that a long run never leaves the human broke; standing pat; the bet dialog's OK.
    void AnswerHuman()
    {
        if (room->GetMakePlayDialog() && room->GetMakePlayDialog()->IsShown())
            Type(Table().GetPot().MayCheck() ? 'C' : 'F');
        else if (room->GetDiscardDialog() && room->GetDiscardDialog()->IsShown())
            Type(13);
        else if (room->GetBetDialog() && room->GetBetDialog()->IsShown())
            Type(13);
    }

    PokerGame& Table() { return *room->GetTable(); }

    RoomPoker* room = nullptr;
};
} // namespace poker_room
