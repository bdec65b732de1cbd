#include "casino/characters/BoardCharacter.h"
#include "engine/platform/Object.h"
#include "engine/platform/StartupFacts.h"
#include "games/poker/room/EndOfGameDialog.h"
#include "games/poker/room/EndOfTournamentDialog.h"
#include "games/poker/room/RoomPokerScript.h"
#include "tests/games/poker/room/PokerRoomFixture.h"

#include <set>
#include <string>

namespace
{
using namespace poker_room;

TEST_F(PokerRoomTest, TheRoomIsBuiltWithItsTitleTableAndDialogs)
{
    EnterRoom();
    EXPECT_EQ(platform.GetTitle(), std::string(kProductTitleTrademark) + " - Poker");
    ASSERT_NE(room->GetTable(), nullptr);
    EXPECT_EQ(ThePokerGame, room->GetTable());
    EXPECT_EQ(Table().GetDealDialog(), room->GetDealDialog());
    EXPECT_EQ(Table().GetEndOfTournamentDialog(), room->GetEndOfTournamentDialog());
    EXPECT_TRUE(room->GetEndOfTournamentDialog()->IsHidden());
    EXPECT_TRUE(room->GetEndOfGameDialog()->IsHidden());
    EXPECT_EQ(room->GetEndOfGameDialog()->GetLeft(), RoomPoker::kEndOfGameX);
    EXPECT_EQ(room->GetEndOfGameDialog()->GetTop(), RoomPoker::kEndOfGameY);
    EXPECT_EQ(room->GetTournamentHandCounter(), -1);
    EXPECT_EQ(Table().IsQuiet(), 0);
    game->RequestRoom(Game::kLobby);
    RunOneFrame(*game);
    EXPECT_EQ(ThePokerRoom, nullptr);
    EXPECT_EQ(platform.GetTitle(), kProductTitleTrademark);
}

TEST_F(PokerRoomTest, TheSeatsAnswerTheCasinosQuestions)
{
    EnterRoom();
    std::set<Gambler*> seen;
    for (int32_t seat = 0; seat < PokerGame::kSeats; ++seat)
    {
        PokerPlayer* player = Table().GetSeat(seat);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(room->GetGambler(seat), player);
        EXPECT_EQ(room->GetGamblerOfCharacter(player->GetCharacter()), player);
        seen.insert(player);
    }
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(room->GetGambler(8), nullptr);
    EXPECT_EQ(room->GetGamblerOfCharacter(nullptr), nullptr);
    EXPECT_EQ(room->FindHumanGambler("Ann"), Table().GetSeat(PokerGame::kHumanSeat));
    EXPECT_EQ(room->FindHumanGambler("Bob"), nullptr);
    Table().SetCurrentSeat(3);
    EXPECT_EQ(room->GetCurrentGambler(), Table().GetSeat(3));
    // Between hands nobody has a stake in the pot.
    Money total = MakeMoney(7, 0);
    room->GetSeatBetTotal(total, 3);
    EXPECT_EQ(total.dollars, 0);
}

// Most chairs share one default character: broke computers replaced before a deal each take a
// character nobody holds, so no two chairs share a bank.
TEST_F(PokerRoomTest, BrokeComputersAreReplacedByCharactersNotSeated)
{
    EnterRoom();
    for (int32_t seat = 1; seat <= 4; ++seat)
        Table().GetSeat(seat)->GetBank()->SetAmount(MakeMoney(0, 0));
    Table().ChooseDealersChoiceGame();
    std::set<int32_t> kinds;
    std::set<GamblersBank*> banks;
    for (int32_t seat = 1; seat < PokerGame::kSeats; ++seat)
    {
        const PokerPlayer& player = *Table().GetSeat(seat);
        EXPECT_TRUE(kinds.insert(player.Gambler::GetKind()).second) << seat;
        EXPECT_TRUE(banks.insert(player.GetBank()).second) << seat;
        EXPECT_GT(player.GetBank()->GetAmount().dollars, 0) << seat;
    }
}

TEST_F(PokerRoomTest, TheHighlightFollowsTheSeatToAct)
{
    EnterRoom();
    Table().SetCurrentSeat(2);
    Table().SetSeatHighlight(1);
    RunOneFrame(*game);
    EXPECT_EQ(room->GetActiveCharacter(), Table().GetSeat(2)->GetCharacter());
    Table().SetSeatHighlight(0);
    RunOneFrame(*game);
    EXPECT_EQ(room->GetActiveCharacter(), nullptr);
}

TEST_F(PokerRoomTest, OpenSeatsLeaveTheHandWhenThePlayersChange)
{
    EnterRoom();
    PokerPlayer& seat = *Table().GetSeat(1);
    seat.GetCharacter()->SetCharacter(PlayerRecord::kOpenSeatCharacter, 0);
    room->OnPlayersChanged();
    EXPECT_EQ(seat.GetKind(), PokerPlayer::kEmpty);
    EXPECT_EQ(seat.GetStatus(), PokerPlayer::kOut);
    EXPECT_EQ(Table().GetSeat(PokerGame::kHumanSeat)->GetKind(), PokerPlayer::kHumanSeat);
    EXPECT_EQ(Table().GetSeat(2)->GetKind(), PokerPlayer::kComputer);
    EXPECT_EQ(Table().GetSeat(2)->GetStatus(), PokerPlayer::kIn);
}

// Hand after hand for every game the table knows, a thousand hands in all: the script comes
// back to the deal dialog, each hand leaves the money at the table as the deal found it (the pot
// is empty between hands), the chips in the pot never pass their limit, and leaving the table
// leaves nothing behind.
TEST_F(PokerRoomTest, EveryGamePlaysHandAfterHand)
{
    constexpr int32_t kHands = 40;
    int32_t liveInLobby = -1;
    for (int32_t id = PokerGame::kSimpleDraw; id <= PokerGame::kDealersChoice; ++id)
    {
        EnterRoom(id);
        PokerPlayer& human = *Table().GetSeat(PokerGame::kHumanSeat);
        for (int32_t hand = 0; hand < kHands; ++hand)
        {
            // A human who only checks and calls can lose its bank at a board game: it is given
            // more between hands, outside the money followed.
            if (human.GetMoney() < 1000)
                human.SetMoney(5000);
            ASSERT_TRUE(PlayHand()) << "game " << id << " hand " << hand;
            EXPECT_LE(Table().GetChipCount(), PokerGame::kMostChips);
            EXPECT_EQ(room->GetScript()->GetState(), RoomPokerScript::kPlayHand - 1);
            ASSERT_EQ(TableMoney(), handStartMoney) << "game " << id << " hand " << hand;
        }
        game->next = nullptr;
        game->RequestRoom(Game::kLobby);
        RunOneFrame(*game);
        if (liveInLobby < 0)
            liveInLobby = Object::LiveObjects();
        EXPECT_EQ(Object::LiveObjects(), liveInLobby) << "game " << id;
    }
}

TEST_F(PokerRoomTest, RebuildingTheRoomRequestsItAgain)
{
    EnterRoom();
    room->GetScript()->SetNextState(RoomPokerScript::kRebuildRoom);
    room->GetScript()->SetTicks(0);
    RunOneFrame(*game);
    EXPECT_EQ(game->GetRequestedRoom(), RoomPoker::kRoomNumber);
}
} // namespace
