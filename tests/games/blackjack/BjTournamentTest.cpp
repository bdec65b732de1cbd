#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/dialogs/TournDialog.h"
#include "casino/dialogs/TournStatusDialog.h"
#include "engine/kel/kelRadioButton.h"
#include "games/blackjack/BjAI.h"
#include "games/blackjack/BjDoneDialog.h"
#include "games/blackjack/BjInsuranceDialog.h"
#include "tests/games/blackjack/BjTableFixture.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace
{
using bj_table::BjTableTest;
using bj_table::Cents;

constexpr int32_t kRounds = 25;
constexpr int32_t kBuyIn = 1000;

// A tournament of the human and three computers, entered through the entry dialog and the
// settings dialog as a player would; the human bets the minimum and stands.
class BjTournamentTest : public BjTableTest
{
protected:
    void SetUp() override
    {
        BjTableTest::SetUp();
        Casino();
        PlanHuman(0, "Ann", MakeMoney(5000, 0), 1);
        SetRuleByte(BjRules::kDealerVoiceByte, 0);
        game->SetTournamentPlay(1);
        room = &EnterTable();
        RunOneFrame(*game);
        TournDialog* entry = room->GetTournamentDialog();
        ASSERT_NE(entry, nullptr);
        entry->GetStake(0)->Act(false);
        entry->Confirm();
        ASSERT_NE(TheGameDialog, nullptr);
        EXPECT_EQ(Table().GetRoundsPlayed(), 0);
        TheGameDialog->Finish();
        ASSERT_EQ(Table().GetRoundsPlayed(), 1);
        ASSERT_EQ(room->GetTournamentRounds(), kRounds);
        ASSERT_EQ(room->GetTournamentBuyIn().dollars, kBuyIn);
        for (int32_t seat = 0; seat < Bj::kPlayerSeats; ++seat)
        {
            EXPECT_EQ(Cents(Seat(seat).GetBank()->GetAmount()), kBuyIn * 100);
            if (Seat(seat).IsHuman())
                human = &Seat(seat);
        }
        ASSERT_NE(human, nullptr);
    }

    bool Over() const { return TheBj == nullptr; }

    // Plays until the tournament ends; `atPause` runs at each round's pause with the round
    // number, before Continue.
    void PlayOut(const std::function<void(int32_t)>& atPause)
    {
        for (int32_t frame = 0; frame < 200000 && !Over(); ++frame)
        {
            RunOneFrame(*game);
            if (Over())
                break;
            BjPlayer* turn = Table().GetCurrentGambler();
            if (turn == human && State() == Bj::kTakeBetState)
                Key(' ');
            else if (Table().GetInsuranceDialog())
                Key('n');
            else if (turn == human && State() == Bj::kStartActionState && !human->acted &&
                     Table().GetPhase() == Bj::kDecisions)
                Table().ChooseAction(BjAI::kStand);
            else if (Table().GetDoneDialog() && Table().GetDoneDialog()->IsShown())
            {
                titles.push_back(BjDoneDialog::TitleForTable());
                atPause(Table().GetRoundsPlayed());
                Key('\r');
            }
            if (!Over() && room->GetTournamentStatus())
                lastStatus = room->GetTournamentStatus()->GetRoundText()->GetText();
        }
        ASSERT_TRUE(Over());
        EXPECT_EQ(game->GetCurrentRoomNumber(), 9000);
        EXPECT_FALSE(game->IsTournamentPlay());
    }

    // Whole dollars for the four seats, the human's first.
    void SetBanks(int32_t humanBank, int32_t a, int32_t b, int32_t c)
    {
        const int32_t others[] = {a, b, c};
        int32_t next = 0;
        for (int32_t seat = 0; seat < Bj::kPlayerSeats; ++seat)
            Seat(seat).GetBank()->SetAmount(
                MakeMoney(&Seat(seat) == human ? humanBank : others[next++], 0), 1);
    }

    bool Boxed(const std::string& caption, const std::string& text) const
    {
        for (const auto& box : platform.GetBoxes())
            if (box.caption == caption && box.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    BjRoom* room = nullptr;
    BjPlayer* human = nullptr;
    std::vector<std::string> titles;
    std::string lastStatus;
};

// The human ahead after the last round wins: his file's bank grows by the starting bank, and
// the pause of the last round says the tournament is over.
TEST_F(BjTournamentTest, HumanLeaderAfterTheLastRoundWinsTheStartingBank)
{
    int64_t fileBefore = 0;
    PlayOut(
        [&](int32_t round)
        {
            if (round == kRounds - 1)
                SetBanks(90000, 100, 100, 100);
            if (round == kRounds)
                fileBefore = Cents(FileBank("Ann"));
        });
    EXPECT_EQ(Cents(FileBank("Ann")), fileBefore + kBuyIn * 100);
    EXPECT_TRUE(Boxed("Tournament", "WON $1,000"));
    ASSERT_EQ(titles.size(), static_cast<size_t>(kRounds));
    EXPECT_EQ(titles.front(), "Next Hand");
    EXPECT_EQ(titles.back(), "Tournament Over");
}

// A computer's win is shown and pays nobody.
TEST_F(BjTournamentTest, ComputerWinChangesNoBank)
{
    int64_t fileBefore = 0;
    PlayOut(
        [&](int32_t round)
        {
            if (round == kRounds - 1)
                SetBanks(100, 90000, 100, 100);
            if (round == kRounds)
                fileBefore = Cents(FileBank("Ann"));
        });
    EXPECT_EQ(Cents(FileBank("Ann")), fileBefore);
    EXPECT_TRUE(Boxed("Tournament", "WON $1,000"));
}

// Top banks tied after the last round play on, shown as a tie-breaker, until they differ.
TEST_F(BjTournamentTest, TieAfterTheLastRoundPlaysATieBreaker)
{
    int32_t lastRound = 0;
    std::string statusInTieBreaker;
    PlayOut(
        [&](int32_t round)
        {
            lastRound = round;
            if (round == kRounds)
                SetBanks(20000, 20000, 100, 100);
            if (round == kRounds + 1)
            {
                statusInTieBreaker = lastStatus;
                SetBanks(30000, 20000, 100, 100);
            }
        });
    EXPECT_EQ(lastRound, kRounds + 1);
    EXPECT_EQ(statusInTieBreaker, "Tie Breaker");
    EXPECT_TRUE(Boxed("Tournament", "WON $1,000"));
}

// Before the last round: all but one broke ends at once with a winner; all broke ends silently.
// In a tie-breaker all broke shows "No winner.".
TEST_F(BjTournamentTest, BrokeSeatsEndTheTournament)
{
    int32_t lastRound = 0;
    PlayOut(
        [&](int32_t round)
        {
            lastRound = round;
            if (round == 3)
                SetBanks(4000, 0, 0, 0);
        });
    EXPECT_EQ(lastRound, 3);
    EXPECT_TRUE(Boxed("Tournament", "WON $1,000"));
}

TEST_F(BjTournamentTest, AllBrokeEndsWithoutAWinner)
{
    PlayOut(
        [&](int32_t round)
        {
            if (round == 2)
                SetBanks(0, 0, 0, 0);
        });
    EXPECT_FALSE(Boxed("Tournament", "WON"));
    EXPECT_FALSE(Boxed("Tournament Over", "No winner."));
}

TEST_F(BjTournamentTest, AllBrokeInATieBreakerHasNoWinner)
{
    PlayOut(
        [&](int32_t round)
        {
            if (round == kRounds)
                SetBanks(20000, 20000, 100, 100);
            if (round == kRounds + 1)
                SetBanks(0, 0, 0, 0);
        });
    EXPECT_TRUE(Boxed("Tournament Over", "No winner."));
    EXPECT_FALSE(Boxed("Tournament", "WON"));
}

// The prize is capped with every bank; a file that cannot take it is reported, not passed off
// as paid.
TEST_F(BjTournamentTest, PrizeIsCappedAndAnUnsavedPrizeIsReported)
{
    PlayOut(
        [&](int32_t round)
        {
            if (round == kRounds - 1)
                SetBanks(90000, 100, 100, 100);
            if (round == kRounds)
                game->GetPlayerRecord(0)->bank = MakeMoney(999999900, 0);
        });
    EXPECT_EQ(Cents(FileBank("Ann")), int64_t{GamblersBank::kMostDollars} * 100);
    EXPECT_FALSE(Boxed("Tournament Prize", ""));
}

TEST_F(BjTournamentTest, UnsavedPrizeIsReported)
{
    PlayOut(
        [&](int32_t round)
        {
            if (round == kRounds - 1)
                SetBanks(90000, 100, 100, 100);
            if (round == kRounds)
            {
                // The file's place taken by a folder: the save cannot replace it.
                const std::string file = game->GetPlayerRecord(0)->fileName;
                ASSERT_TRUE(std::filesystem::remove(file));
                ASSERT_TRUE(std::filesystem::create_directory(file));
            }
        });
    EXPECT_TRUE(Boxed("Tournament Prize", "could not be saved"));
}
} // namespace
