#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/dialogs/TournDialog.h"
#include "engine/kel/kelText.h"
#include "tests/games/poker/room/PokerRoomFixture.h"

#include <string>

namespace
{
using namespace poker_room;

constexpr int32_t kRounds = 3;
constexpr int32_t kBuyIn = 1000;

class PokerTournamentTest : public PokerRoomTest
{
protected:
    // The room as the tournament entry and the line-up leave it: every seat on its starting
    // bank, the first hand counted.
    // The player's way in: the entry dialog's OK, then the line-up's.
    void Start()
    {
        EnterRoom(5, 10, true);
        RunUntil([this] { return room->GetTournamentDialog() != nullptr; });
        ASSERT_NE(room->GetTournamentDialog(), nullptr);
        room->GetTournamentDialog()->Confirm();
        room->SetTournamentRounds(kRounds);
        room->SetTournamentBuyIn(MakeMoney(kBuyIn, 0));
        ASSERT_NE(TheGameDialog, nullptr);
        TheGameDialog->Finish();
    }

    void Money(int32_t seat, int32_t dollars) { Table().GetSeat(seat)->SetMoney(dollars); }

    bool Ended() const { return game->GetRequestedRoom() == Game::kLobby; }

    int32_t StoredBank()
    {
        ::Money bank;
        EXPECT_TRUE(game->LookUpPlayerBank("Ann", 1, bank));
        return bank.dollars;
    }
};

TEST_F(PokerTournamentTest, TheLeaderAfterTheLastHandWinsAndIsPaidOnce)
{
    Start();
    EXPECT_EQ(room->GetTournamentHandCounter(), 1);
    EXPECT_EQ(Table().GetHandCounter(), 1);
    for (int32_t seat = 0; seat < PokerGame::kSeats; ++seat)
        Money(seat, 500 + seat);
    Money(PokerGame::kHumanSeat, 4000);
    // Rounds left: no winner yet.
    EXPECT_EQ(room->CheckTournamentEnd(), 0);
    for (int32_t hand = 0; hand < kRounds; ++hand)
        room->CountHandStarted();
    const int32_t before = StoredBank();
    EXPECT_EQ(room->CheckTournamentEnd(), 1);
    EXPECT_TRUE(Ended());
    EXPECT_EQ(StoredBank(), before + kBuyIn);
    ASSERT_FALSE(platform.GetBoxes().empty());
    EXPECT_EQ(platform.GetBoxes().back().caption, std::string("Tournament"));
    // Nothing after it pays again.
    EXPECT_EQ(room->CheckTournamentEnd(), 0);
    EXPECT_EQ(StoredBank(), before + kBuyIn);
}

TEST_F(PokerTournamentTest, ATieForTheLeadPlaysOn)
{
    Start();
    for (int32_t hand = 0; hand < kRounds; ++hand)
        room->CountHandStarted();
    for (int32_t seat = 0; seat < PokerGame::kSeats; ++seat)
        Money(seat, 100);
    Money(1, 900);
    Money(6, 900);
    EXPECT_EQ(room->CheckTournamentEnd(), 0);
    EXPECT_FALSE(Ended());
    // A computer leading alone wins; the human's bank stays as it was.
    const int32_t before = StoredBank();
    Money(6, 901);
    EXPECT_EQ(room->CheckTournamentEnd(), 1);
    EXPECT_EQ(StoredBank(), before);
}

TEST_F(PokerTournamentTest, ATournamentAtTheTableRunsToItsWinner)
{
    Start();
    ASSERT_TRUE(RunUntil([this] { return DealShown(); }));
    for (int32_t hand = 0; hand < 200 && !Ended(); ++hand)
    {
        if (!DealShown())
            break;
        Type('D');
        RunUntil([this] { return DealShown() || Ended(); });
    }
    EXPECT_TRUE(Ended());
    EXPECT_GT(room->GetTournamentHandCounter(), kRounds);
    EXPECT_FALSE(game->IsTournamentPlay());
}

// The table waits for the entry and the line-up before the first deal dialog.
TEST_F(PokerTournamentTest, TheEntryDialogOpensBeforeTheFirstHand)
{
    EnterRoom(5, 10, true);
    RunUntil([] { return false; }, 30);
    ASSERT_NE(room->GetTournamentDialog(), nullptr);
    EXPECT_FALSE(DealShown());
    // No hand dealt yet: the line-up may change although the deal dialog is hidden.
    EXPECT_TRUE(room->CanChangePlayers());
    room->GetTournamentDialog()->Confirm();
    RunUntil([] { return false; }, 30);
    EXPECT_FALSE(DealShown());
    ASSERT_NE(TheGameDialog, nullptr);
    TheGameDialog->Finish();
    EXPECT_TRUE(RunUntil([this] { return DealShown(); }));
    EXPECT_EQ(room->GetTournamentHandCounter(), 1);
    // Only the first line-up moves the script on.
    room->UpdateTournamentLeader();
    EXPECT_EQ(room->GetTournamentHandCounter(), 1);
}

TEST_F(PokerTournamentTest, TheTournamentStakesComeFromTheTableMinimum)
{
    EnterRoom(5, 10, true);
    room->SetTournamentRounds(kRounds);
    room->SetTournamentBuyIn(MakeMoney(kBuyIn, 0));
    int32_t minimum = 0;
    int32_t maximum = 0;
    game->GetTableLimits(minimum, maximum);
    room->BeginTournament();
    EXPECT_EQ(Table().GetAnte(), minimum / 2);
    EXPECT_EQ(Table().GetBlindOpen(), minimum / 2);
    EXPECT_EQ(Table().GetSmallBet(), minimum);
    EXPECT_EQ(Table().GetBigBet(), 2 * minimum);
    EXPECT_EQ(std::string(room->GetDealDialog()->GetLimitsText()->GetText()),
              "Early round bet: $" + std::to_string(minimum) + "\nLate round bet: $" +
                  std::to_string(2 * minimum));
}
} // namespace
