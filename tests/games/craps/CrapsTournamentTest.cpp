// A craps tournament at the real room: the first round starts once, each seven-out counts a
// round, a tie past the last round plays on, and the end names and pays the leader.
#include "casino/characters/BoardCharacter.h"
#include "casino/dialogs/TournStatusDialog.h"
#include "casino/files/PlayerRecord.h"
#include "engine/kel/kelScript.h"
#include "games/craps/CrapsRoom.h"
#include "tests/games/craps/CrapsTableFixture.h"

#include <gtest/gtest.h>

namespace
{
using craps_test::CrapsComputersTest;

class CrapsTournamentTest : public CrapsComputersTest
{
protected:
    static constexpr int32_t kRounds = 4;

    CasinoRoom* MakeRoom() override { return new CrapsRoom; }

    void SetUp() override
    {
        CrapsComputersTest::SetUp();
        for (int32_t frame = 0; frame < 5 && !craps->GetSeat(0); ++frame)
            RunOneFrame(*game);
        ASSERT_NE(craps->GetSeat(0), nullptr);
        human = craps->FindFirstHumanSeat();
        room->SetTournamentRounds(kRounds);
        room->SetTournamentBuyIn(MakeMoney(1000, 0));
        game->SetTournamentPlay(1);
    }

    void TearDown() override
    {
        game->SetTournamentPlay(0);
        CrapsComputersTest::TearDown();
    }

    void Banks(int32_t a, int32_t b, int32_t c, int32_t d)
    {
        const int32_t dollars[] = {a, b, c, d};
        for (int32_t seat = 0; seat < 4; ++seat)
            Seat(seat).GetBank()->SetAmount(MakeMoney(dollars[seat], 0), 1);
    }

    // A seven-out on a point of 6.
    void SevenOut()
    {
        craps->SetPoint(6);
        craps->SetDice(3, 4);
        craps->BeforeNextRound();
    }

    int32_t NextState() const { return room->GetScript()->GetState() + 1; }

    int32_t human = -1;
};

TEST_F(CrapsTournamentTest, TheFirstRoundStartsOnceWithDoubleOdds)
{
    game->GetGameBlock(1, 0)->SetByte(0, 5);
    craps->SetOptions(Craps::ReadOptions(*game->GetGameBlock(1, 0)));
    Seat((human + 1) % 4).GetCharacter()->SetCharacter(Gambler::kOpenSeat, 0);
    room->UpdateTournamentLeader();
    EXPECT_EQ(craps->GetTournamentRounds(), 1);
    EXPECT_EQ(craps->GetOptions().oddsMultiple, 2);
    EXPECT_EQ(game->GetGameBlock(1, 0)->GetByte(0), 5) << "the stored option is kept";
    EXPECT_EQ(Seat((human + 1) % 4).offeredDice, 1) << "an open seat is never offered the dice";
    EXPECT_EQ(Seat(human).offeredDice, 0);
    ASSERT_NE(room->GetTournamentStatus(), nullptr);
    EXPECT_EQ(NextState(), Craps::kChooseRoller);

    SevenOut();
    EXPECT_EQ(craps->GetTournamentRounds(), 2);
    EXPECT_EQ(craps->GetOptions().oddsMultiple, 2) << "the seven-out's reload keeps double odds";
    room->UpdateTournamentLeader();
    EXPECT_EQ(craps->GetTournamentRounds(), 2) << "a second start changes nothing";
}

// Past the last round a tie plays another shooter's turn; one strict leader ends it.
TEST_F(CrapsTournamentTest, ATiePlaysOnAndAStrictLeaderEndsIt)
{
    craps->SetTournamentRounds(kRounds);
    Banks(900, 1200, 1200, 300);
    SevenOut();
    EXPECT_EQ(game->IsTournamentPlay(), 1) << "tied at the top";
    EXPECT_EQ(NextState(), Craps::kChooseRoller);
    Banks(900, 1200, 1250, 300);
    SevenOut();
    EXPECT_EQ(game->IsTournamentPlay(), 0);
    EXPECT_EQ(room->GetTournamentLeader(), 2);
    EXPECT_EQ(NextState(), Craps::kAfterTournament);
}

TEST_F(CrapsTournamentTest, NobodyActiveMeansNoWinner)
{
    craps->SetTournamentRounds(kRounds);
    Banks(0, 0, 0, 0);
    platform.QueueAnswer(1);
    SevenOut();
    EXPECT_EQ(game->IsTournamentPlay(), 0);
    EXPECT_EQ(room->GetTournamentLeader(), -1);
    ASSERT_FALSE(platform.GetBoxes().empty());
    EXPECT_EQ(platform.GetBoxes().back().text, "No winner.");
    EXPECT_EQ(platform.GetBoxes().back().caption, "Tournament Over");
}

// The human's own bank, kept in the record while the tournament's was played, gains the buy-in;
// a computer's win changes no record. Either way the lobby follows.
TEST_F(CrapsTournamentTest, AHumanWinnerGainsTheBuyIn)
{
    PlayerRecord* record = game->FindRecordOfCharacter(Seat(human).GetCharacter());
    ASSERT_NE(record, nullptr);
    for (const bool humanWins : {false, true})
    {
        record->bank = MakeMoney(5000, 40);
        room->SetTournamentLeader(humanWins ? human : (human + 1) % 4);
        platform.QueueAnswer(1);
        craps->AfterTournament();
        EXPECT_EQ(record->bank.dollars, humanWins ? 6000 : 5000);
        EXPECT_EQ(record->bank.cents, 40);
        EXPECT_EQ(game->GetRequestedRoom(), Game::kLobby);
        ASSERT_FALSE(platform.GetBoxes().empty());
        EXPECT_EQ(platform.GetBoxes().back().text, "WON $1,000") << "the winner dialog";
    }
}
} // namespace
