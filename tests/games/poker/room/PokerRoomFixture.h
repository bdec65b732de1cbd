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
#include "games/poker/room/PokerDeclareHiLoDialog.h"
#include "games/poker/room/RoomPoker.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"
#include "tests/games/poker/room/PokerDialogFixture.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace poker_room
{
class PokerRoomTest : public poker_dialogs::PokerDialogTest
{
protected:
    static constexpr int32_t kFrameLimit = 20000;
    // A hand ends within this many frames. Two computer seats left alone at a board game may
    // go on raising each other until one is all-in: hundreds of raises at a small limit.
    static constexpr int32_t kHandFrameLimit = 250'000;
    // Every deck and generator that seeds from the clock starts here, so a run repeats.
    static constexpr uint32_t kSeed = 2024;

    void SetUp() override
    {
        PokerDialogTest::SetUp();
        SetClockSeed(kSeed);
        namespace fs = std::filesystem;
        if (WithArt())
            fs::copy_file(fs::path(TAVRIN_PROGRAM_DIR) / "VELMORA.PRF",
                          folder.Path() / "VELMORA.PRF");
        Casino();
    }

    // Without the placeholder package the room runs on the few pictures the fixtures write.
    virtual bool WithArt() const { return true; }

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

    // The human answers every question of the hand on the way, by `answerHuman`.
    template <class Done> bool RunUntil(Done done, int32_t limit = kFrameLimit)
    {
        for (int32_t frame = 0; frame < limit; ++frame)
        {
            if (done())
                return true;
            if (room && room->GetTable())
                answerHuman();
            RunOneFrame(*game);
        }
        return done();
    }

    bool DealShown() const { return room->GetDealDialog() && room->GetDealDialog()->IsShown(); }

    // Deals by the dialog's hot key and plays the hand to the next deal dialog, the human
    // answering each question the hand asks by `answerHuman`.
    bool PlayHand(uint8_t key = 'D')
    {
        if (!DealShown())
            return false;
        Type(key);
        // A Dealer's Choice hand the human deals waits for its game: the last pick again.
        if (room->GetDealersChoiceDialog()->IsShown())
            Type(13);
        return !DealShown() && RunUntil([this] { return DealShown(); }, kHandFrameLimit);
    }

    // The plain player: checks, or calls a bet that is small beside its money (so that a long
    // run never leaves it broke) and otherwise folds; stands pat; takes a bet as the dialog
    // offers it, and declares as the declaration dialog offers.
    void AnswerPlainly()
    {
        if (room->GetMakePlayDialog()->IsShown())
        {
            const PokerPlayer* seat = Table().GetSeat(Table().GetCurrentSeat());
            const int64_t call = Table().GetPot().AmountToCall() * Table().GetBetUnit();
            Type(call * kSmallCall <= seat->GetMoney() ? 'C' : 'F');
        }
        else if (room->GetDiscardDialog()->IsShown() || room->GetBetDialog()->IsShown() ||
                 room->GetDeclareDialog()->IsShown())
            Type(13);
    }
    static constexpr int64_t kSmallCall = 10;
    std::function<void()> answerHuman = [this] { AnswerPlainly(); };

    PokerGame& Table() { return *room->GetTable(); }

    RoomPoker* room = nullptr;
};
} // namespace poker_room
