#include "engine/kel/kelScript.h"
#include "games/poker/board/HoldemHandState.h"
#include "games/poker/table/Card.h"
#include "tests/games/poker/room/PokerRoomFixture.h"

#include <random>
#include <set>

namespace poker_room
{
namespace
{
// Casino Texas, Omaha and Omaha Hi-Lo, their home forms, Cincinnati, Criss Cross.
constexpr int32_t kBoardGames[] = {0, 1, 2, 7, 8, 9, 20, 21};
constexpr int32_t kCasinoGames = 3;

int64_t TableMoney(const PokerGame& table)
{
    int64_t sum = 0;
    for (int32_t seat = 0; seat < PokerGame::kSeats; ++seat)
        sum += table.GetSeat(seat)->GetMoney();
    return sum;
}

// Every card on the table lies in one place only.
bool CardsInOnePlace(const PokerGame& table)
{
    std::set<int32_t> seen;
    auto fromSeat = [&](const PokerPlayer* seat)
    {
        for (int32_t i = 0; seat && i < seat->CountCards(); ++i)
            if (!seen.insert(seat->CardAt(i)->GetNumber()).second)
                return false;
        return true;
    };
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        if (!fromSeat(table.GetSeat(chair)))
            return false;
    return fromSeat(table.GetBoardSeat());
}

// A human who answers at random by the dialogs' keys: mostly calls, sometimes raises with a
// few chips or thinks better of it, sometimes folds; declares any way at Criss Cross.
class BoardHandRunTest : public PokerRoomTest
{
protected:
    struct Seen
    {
        int32_t plays = 0;
        int32_t amounts = 0;
        int32_t declarations = 0;
    };

    void SetUp() override
    {
        PokerRoomTest::SetUp();
        playKey = [this]
        {
            ++seen.plays;
            const uint32_t draw = human() % 20;
            return static_cast<uint8_t>(draw < 11 ? 'C' : draw < 17 ? 'R' : 'F');
        };
        betKey = [this]
        {
            ++seen.amounts;
            const uint32_t draw = human() % 10;
            if (draw == 0)
                return static_cast<uint8_t>(27);
            return static_cast<uint8_t>(draw < 6 ? '1' + draw % 3 : ' ');
        };
    }

    void Declare()
    {
        if (!room->GetDeclareDialog()->IsShown())
            return;
        ++seen.declarations;
        constexpr uint8_t kChoices[] = {'h', 'L', 'P', 'R'};
        Type(kChoices[human() % 4]);
    }

    // Plays `hands` hands of the game; the money at the table stays whole and every hand ends.
    void PlayGame(int32_t id, int32_t hands)
    {
        EnterRoom(id, 10);
        const int64_t money = TableMoney(Table());
        for (int32_t hand = 0; hand < hands; ++hand)
        {
            ASSERT_TRUE(DealShown()) << "game " << id << " hand " << hand;
            Type('D');
            if (room->GetDealersChoiceDialog()->IsShown())
                Type(13);
            bool onePlace = true;
            const bool ended = RunUntil(
                [&]
                {
                    Declare();
                    AnswerDialogs();
                    onePlace = onePlace && CardsInOnePlace(Table());
                    return DealShown();
                });
            ASSERT_TRUE(ended) << "game " << id << " hand " << hand << " stalled";
            ASSERT_TRUE(onePlace) << "game " << id << " hand " << hand;
            ASSERT_EQ(TableMoney(Table()), money) << "game " << id << " hand " << hand;
            ASSERT_EQ(room->GetScript()->GetScript(), nullptr) << "a script was left behind";
        }
    }

    std::mt19937 human{20261219};
    Seen seen;
};

// A short form of the long runs: every board game hand after hand with the human answering at
// random; the human meets each question its game asks.
TEST_F(BoardHandRunTest, EveryBoardGamePlaysToTheEndWithTheHumanAnsweringTheDialogs)
{
    constexpr int32_t kHands = 25;
    for (size_t i = 0; i < std::size(kBoardGames); ++i)
    {
        const int32_t id = kBoardGames[i];
        seen = Seen();
        PlayGame(id, kHands);
        if (HasFatalFailure())
            return;
        EXPECT_GT(seen.plays, 0) << "game " << id;
        if (i >= kCasinoGames)
            EXPECT_GT(seen.amounts, 0) << "game " << id;
        EXPECT_EQ(seen.declarations > 0, id == 21) << "game " << id;
        game->next = nullptr;
        game->RequestRoom(Game::kLobby);
        RunOneFrame(*game);
    }
}

TEST_F(BoardHandRunTest, DealersChoicePlaysEveryPickConservingMoney)
{
    PlayGame(PokerGame::kDealersChoice, 60);
}
} // namespace
} // namespace poker_room
