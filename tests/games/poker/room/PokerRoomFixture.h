#pragma once

// The poker room as the game builds it, on the placeholder art the build writes, with seat 0 a
// human player of the prepared bank. Frames run until the table waits between hands, so every
// test starts at the deal dialog.

#include "casino/GamblersBank.h"
#include "engine/platform/Random.h"
#include "engine/platform/Window.h"
#include "games/poker/room/BaseballMatchDialog.h"
#include "games/poker/room/BetDialog.h"
#include "games/poker/room/DealDialog.h"
#include "games/poker/room/MakePlayDialog.h"
#include "games/poker/room/PokerDealersChoiceDialog.h"
#include "games/poker/room/PokerSimpleDeclareHiLoDialog.h"
#include "games/poker/room/RoomPoker.h"
#include "games/poker/room/TrashDiscardDialog.h"
#include "games/poker/room/TrashPassDialog.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"
#include "tests/games/poker/room/PokerDialogFixture.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <optional>
#include <random>
#include <set>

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

    template <class Done> bool RunUntil(Done done, int32_t limit = kFrameLimit)
    {
        for (int32_t frame = 0; frame < limit; ++frame)
        {
            if (done())
                return true;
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
        // A broke computer seat is replaced, with fresh money, as the deal starts.
        handStartMoney = TableMoney();
        return !DealShown() && RunUntil(
                                   [this]
                                   {
                                       AnswerHuman();
                                       return DealShown();
                                   });
    }

    // Answers whatever the hand asks the human, by the dialogs' own keys and buttons, as a
    // player picking at random would.
    void AnswerHuman()
    {
        if (room->GetMakePlayDialog()->IsShown())
            Type(Pick("CCCCRRF"));
        else if (room->GetBetDialog()->IsShown())
            Type(Pick("\r\r\r\x1b"));
        else if (room->GetBaseballMatchDialog()->IsShown())
            Type(Pick("MMF"));
        else if (room->GetTrashPassDialog()->IsShown())
            PassThree();
        else if (room->GetTrashDiscardDialog()->IsShown())
            DiscardAndOrder();
        else if (room->GetSimpleDeclareDialog()->IsShown())
        {
            PokerSimpleDeclareHiLoDialog& dialog = *room->GetSimpleDeclareDialog();
            const kelButton& button = *dialog.GetButton(1 + static_cast<int32_t>(human() % 2));
            ClickAt(&dialog, button.GetRect().left + 4, button.GetRect().top + 4);
            Type(13);
        }
    }

    uint8_t Pick(const char* keys) { return static_cast<uint8_t>(keys[human() % strlen(keys)]); }

    std::array<int32_t, 7> ShuffledButtons()
    {
        std::array<int32_t, 7> buttons{};
        std::iota(buttons.begin(), buttons.end(), 0);
        std::shuffle(buttons.begin(), buttons.end(), human);
        return buttons;
    }

    void PassThree()
    {
        const std::array<int32_t, 7> buttons = ShuffledButtons();
        for (int32_t i = 0; i < 3; ++i)
            Type(static_cast<uint8_t>('1' + buttons[i]));
        Type(13);
    }

    // Two cards thrown away, Next, then the five kept ones numbered in a random order, Next.
    void DiscardAndOrder()
    {
        TrashDiscardDialog& dialog = *room->GetTrashDiscardDialog();
        const std::array<int32_t, 7> buttons = ShuffledButtons();
        for (int32_t i = 0; i < 2; ++i)
            Type(static_cast<uint8_t>('1' + buttons[i]));
        Type('N');
        for (int32_t b : buttons)
            if (!dialog.IsDiscarded(b))
                Type(static_cast<uint8_t>('1' + b));
        Type('N');
    }

    std::mt19937 human{kSeed};

    PokerGame& Table() { return *room->GetTable(); }

    // Seats that share a bank count its money once.
    int64_t TableMoney()
    {
        std::set<const GamblersBank*> banks;
        int64_t sum = 0;
        for (int32_t seat = 0; seat < PokerGame::kSeats; ++seat)
        {
            const PokerPlayer* player = Table().GetSeat(seat);
            if (banks.insert(player->GetBank()).second)
                sum += player->GetMoney();
        }
        return sum;
    }

    int64_t handStartMoney = 0;

    RoomPoker* room = nullptr;
};
} // namespace poker_room
