#include "tests/games/paigow/PaigowTableFixture.h"

namespace
{
using namespace paigow_table;

constexpr int32_t kHumanSeat = 2;
constexpr int32_t kRounds = 3;

class PaigowTournamentTest : public PaigowTableTest
{
protected:
    void Start(const Money& buyIn = MakeMoney(500, 0))
    {
        Sit();
        game->SetTournamentPlay(1);
        room->SetTournamentRounds(kRounds);
        room->SetTournamentBuyIn(buyIn);
        table->CountTournamentRound();
    }

    void Banks(int32_t b0, int32_t b1, int32_t b2, int32_t b3)
    {
        const int32_t banks[] = {b0, b1, b2, b3};
        for (int32_t seat = 0; seat < 4; ++seat)
            SetBank(seat, MakeMoney(banks[seat], 0));
    }

    bool Ended() const
    {
        return !game->IsTournamentPlay() && game->GetRequestedRoom() == Game::kLobby;
    }
};

TEST_F(PaigowTournamentTest, RoundsRunOutThenEqualLeadersPlayATieBreaker)
{
    Start();
    EXPECT_EQ(table->GetRoundCount(), 1);
    EXPECT_EQ(table->GetOption(Paigow::kAceFive), 1);
    EXPECT_EQ(table->GetOption(Paigow::kPlayerBankers), 0);
    for (int32_t round = 2; round <= kRounds; ++round)
    {
        Banks(800, 900, 700, 600);
        table->NextRound();
        ASSERT_FALSE(Ended()) << round;
    }
    Banks(900, 900, 700, 600);
    table->NextRound();
    EXPECT_FALSE(Ended());
    EXPECT_EQ(table->GetRoundCount(), kRounds + 1);
    Banks(900, 905, 700, 600);
    table->NextRound();
    EXPECT_TRUE(Ended());
}

TEST_F(PaigowTournamentTest, NobodyLeftToPlayHasNoWinner)
{
    Start();
    // Everyone broke in a tie-breaker round: announced. Mid-tournament the table just closes.
    table->SetRoundCount(kRounds + 1);
    Banks(0, 0, 0, 0);
    table->NextRound();
    EXPECT_TRUE(Ended());
    ASSERT_FALSE(platform.GetBoxes().empty());
    EXPECT_EQ(platform.GetBoxes().back().caption, std::string("Tournament Over"));
    EXPECT_EQ(platform.GetBoxes().back().text, std::string("No winner."));
}

TEST_F(PaigowTournamentTest, TheHumanWinnerIsPaidTheBuyIn)
{
    PlanHuman(0, "Ann", MakeMoney(2000, 0), 1);
    Start(MakeMoney(300, 0));
    ASSERT_TRUE(Seat(kHumanSeat).IsHuman());
    table->SetRoundCount(kRounds);
    Banks(800, 900, 1500, 600);
    // The bank keeps the record up to date as it changes.
    const Money before = game->GetPlayerRecord(0)->bank;
    table->NextRound();
    ASSERT_TRUE(Ended());
    const Money after = game->GetPlayerRecord(0)->bank;
    EXPECT_EQ(after.dollars, before.dollars + 300);
    EXPECT_EQ(after.cents, before.cents);
}

TEST_F(PaigowTournamentTest, ATournamentPlaysToItsEnd)
{
    Start();
    for (int32_t round = 0; round < 200 && !Ended(); ++round)
    {
        if (round > 0)
            table->NextRound();
        if (Ended())
            break;
        table->OpenRound();
        PlayRound(300);
        ASSERT_EQ(table->GetNextState(), Paigow::kStateRoundOver);
    }
    EXPECT_TRUE(Ended());
    EXPECT_GT(table->GetRoundCount(), kRounds);
}
} // namespace
