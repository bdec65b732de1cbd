/*
 * Checks how a pai gow tournament starts, counts its rounds, breaks ties and pays its winner. Most
 * tests set the banks by hand and call NextRound, where the table decides whether to go on or to
 * close; one plays real rounds until that happens. The last test goes through the game's own room
 * and its dialogs, which the others bypass by switching tournament play on after they are seated.
 */
#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/dialogs/TournDialog.h"
#include "games/paigow/PaigowRoom.h"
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
        // Sit has already set the first round up outside the tournament, so it is counted by hand
        // here, bringing the count to 1.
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
        // Both must hold: tournament play is switched off and the lobby has been requested as the
        // next room.
        return !game->IsTournamentPlay() && game->GetRequestedRoom() == Game::kLobby;
    }
};

TEST_F(PaigowTournamentTest, RoundsRunOutThenEqualLeadersPlayATieBreaker)
{
    Start();
    EXPECT_EQ(table->GetRoundCount(), 1);
    EXPECT_EQ(table->GetOption(Paigow::kAceFive), 1);
    EXPECT_EQ(table->GetOption(Paigow::kPlayerBankers), 0);
    // A clear leader at 900 does not end the tournament while rounds remain; these two calls take
    // the count from 1 to 3.
    for (int32_t round = 2; round <= kRounds; ++round)
    {
        Banks(800, 900, 700, 600);
        table->NextRound();
        ASSERT_FALSE(Ended()) << round;
    }
    // The last regular round ends with two seats level at 900, so a fourth is played; 905 against
    // 900 then settles it.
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
    // The 1500 below must go to the human's seat, or a computer player would win instead.
    ASSERT_TRUE(Seat(kHumanSeat).IsHuman());
    table->SetRoundCount(kRounds);
    Banks(800, 900, 1500, 600);
    // The bank keeps the record up to date as it changes.
    const Money before = game->GetPlayerRecord(0)->bank;
    // The record is read after the banks are set and before this call, so the difference is the
    // prize alone: 300, the buy-in.
    table->NextRound();
    ASSERT_TRUE(Ended());
    const Money after = game->GetPlayerRecord(0)->bank;
    EXPECT_EQ(after.dollars, before.dollars + 300);
    EXPECT_EQ(after.cents, before.cents);
    ASSERT_FALSE(platform.GetBoxes().empty());
    EXPECT_EQ(platform.GetBoxes().back().caption, std::string("Tournament"));
    EXPECT_EQ(platform.GetBoxes().back().text, std::string("WON $300")) << "the winner dialog";
}

TEST_F(PaigowTournamentTest, ATournamentPlaysToItsEnd)
{
    Start();
    for (int32_t round = 0; round < 200 && !Ended(); ++round)
    {
        // Start has set up round 1, so only later passes advance. NextRound may itself end the
        // tournament, in which case no round is opened.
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

// At the real table the entry dialog opens first and the round waits; its OK seats the
// tournament and opens the players page, whose close starts round 1 with its status shown.
using PaigowTournamentEntryTest = table_kit::TableKitTest;

TEST_F(PaigowTournamentEntryTest, ATournamentStartsThroughItsDialogs)
{
    Casino();
    PlanHuman(0, "Ann", MakeMoney(2000, 0), 1);
    game->SetTableStakes(5);
    game->SetTournamentPlay(1);
    auto* room = new PaigowRoom;
    game->next = room;
    game->RequestRoom(PaigowRoom::kRoomNumber);
    for (int32_t frame = 0; frame < 30; ++frame)
        RunOneFrame(*game);
    Paigow* table = ThePaigow;
    ASSERT_NE(table, nullptr);
    ASSERT_NE(room->GetTournamentDialog(), nullptr);
    EXPECT_EQ(table->GetRoundCount(), 0) << "the round waits for the entry";
    // The order matters: confirming the entry opens the players page, and only finishing that page
    // counts round 1.
    room->GetTournamentDialog()->Confirm();
    ASSERT_NE(TheGameDialog, nullptr);
    TheGameDialog->Finish();
    EXPECT_EQ(table->GetRoundCount(), 1);
    EXPECT_NE(room->GetTournamentStatus(), nullptr);
    for (int32_t seat = 0; seat < Paigow::kDealerSeat; ++seat)
        EXPECT_EQ(table->GetPlayer(seat)->GetBank()->GetAmount().dollars,
                  room->GetTournamentBuyIn().dollars);
    bool humanTurn = false;
    // Instant waits are not switched on in this fixture, so the script needs many frames to reach
    // the human's turn; the cap keeps a stalled round from looping forever.
    for (int32_t frame = 0; frame < 5000 && !humanTurn; ++frame)
    {
        RunOneFrame(*game);
        humanTurn = table->IsHumanTurn();
    }
    EXPECT_TRUE(humanTurn) << "the first round plays";
    // The tournament is still under way here, so it is switched off before the fixture is torn
    // down.
    game->SetTournamentPlay(0);
}
} // namespace
