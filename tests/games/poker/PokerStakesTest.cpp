/*
 * Checks how the table turns a stakes level, a multiplier and a table minimum into antes, blinds,
 * bet limits and their caption, and then how tournament results become high scores and winners.
 * Each test calls Sit() before it uses table, room or Seat(), because that call enters the room
 * and sets the pointers behind them. The high-score tests share the application's settings, where
 * a place is kept under a key built from a game code, a buy-in code and the place number. They
 * fill those keys directly or through PokerGame and read them back through its static functions.
 */
#include "engine/platform/VApplication.h"
#include "engine/platform/VIniFile.h"
#include "tests/games/poker/PokerTableFixture.h"

#include <string>

namespace poker_table
{
namespace
{
// Captions expected for one stakes level. Index m - 1 holds the caption at multiplier m; `fixed`
// is checked under game 0 and `spread` under games 7 and 23.
struct CaptionCase
{
    int32_t level;
    const char* fixed[4];
    const char* spread[4];
};

// Each column is the first one times its multiplier: level 9 starts at $2,000-$4,000 and reads
// $6,000-$12,000 at x3. The upper end is twice the lower one in `fixed` and ten times the lower
// one in `spread`.
constexpr CaptionCase kCaptions[] = {
    {3,
     {"$25-$50", "$50-$100", "$75-$150", "$100-$200"},
     {"$5-$50", "$10-$100", "$15-$150", "$20-$200"}},
    {5,
     {"$100-$200", "$200-$400", "$300-$600", "$400-$800"},
     {"$25-$250", "$50-$500", "$75-$750", "$100-$1,000"}},
    {7,
     {"$500-$1,000", "$1,000-$2,000", "$1,500-$3,000", "$2,000-$4,000"},
     {"$100-$1,000", "$200-$2,000", "$300-$3,000", "$400-$4,000"}},
    {9,
     {"$2,000-$4,000", "$4,000-$8,000", "$6,000-$12,000", "$8,000-$16,000"},
     {"$500-$5,000", "$1,000-$10,000", "$1,500-$15,000", "$2,000-$20,000"}},
    {10,
     {"$10,000-$20,000", "$20,000-$40,000", "$30,000-$60,000", "$40,000-$80,000"},
     {"$2,500-$25,000", "$5,000-$50,000", "$7,500-$75,000", "$10,000-$100,000"}},
};

TEST_F(PokerTableTest, StakesCaptionsForCasinoAndHomeGamesAtEveryMultiplier)
{
    Sit();
    for (const CaptionCase& c : kCaptions)
        for (int32_t m = 1; m <= 4; ++m)
        {
            // The previous pass ends in game 23, so game 0 has to be chosen again before the fixed
            // caption is read.
            table->SetGame(0);
            table->SetStakesMultiplier(m);
            table->SetStakes(c.level);
            EXPECT_EQ(table->GetLimitsText(), c.fixed[m - 1]) << c.level << " x" << m;
            // The stakes are not set again here, so the caption has to follow the change of game
            // alone.
            for (int32_t id : {7, 23})
            {
                table->SetGame(id);
                EXPECT_EQ(table->GetLimitsText(), c.spread[m - 1]) << c.level << " x" << m;
            }
        }
    // Level 9 at x2 ties the amounts to both captions: $4,000-$8,000 are the small and big bets,
    // $1,000-$10,000 the smallest bet and the largest late bet. The opening blind is half the
    // small bet and the largest opening bet half the late one.
    table->SetStakesMultiplier(2);
    table->SetStakes(9);
    EXPECT_EQ(table->GetAnte(), 1600);
    EXPECT_EQ(table->GetBlindOpen(), 2000);
    EXPECT_EQ(table->GetSmallBet(), 4000);
    EXPECT_EQ(table->GetBigBet(), 8000);
    EXPECT_EQ(table->GetMinBet(), 1000);
    EXPECT_EQ(table->GetMaxOpeningBet(), 5000);
    EXPECT_EQ(table->GetMaxLateBet(), 10000);
}

TEST_F(PokerTableTest, EvenStakesLevelsChangeNothingAndOthersOnlyTheBetUnit)
{
    Sit();
    table->SetStakes(5);
    const std::string caption = table->GetLimitsText();
    // Seven is set by hand as a marker: if it survives SetStakes(4), that call did not write the
    // bet unit.
    table->SetBetUnit(7);
    table->SetStakes(4);
    EXPECT_EQ(table->GetBetUnit(), 7);
    EXPECT_EQ(table->GetSmallBet(), 100);
    EXPECT_EQ(table->GetLimitsText(), caption);
    // Level 1 is recorded as the level and puts the bet unit back to 1, but the small bet stays at
    // the 100 that level 5 left.
    table->SetStakes(1);
    EXPECT_EQ(table->GetBetUnit(), 1);
    EXPECT_EQ(table->GetSmallBet(), 100);
    EXPECT_EQ(table->GetStakesLevel(), 1);
}

TEST_F(PokerTableTest, HandLimitsComeFromTheTableMinimum)
{
    Sit(25);
    int32_t t = 0;
    int32_t most = 0;
    game->GetTableLimits(t, most);
    // With a minimum of 1 the expected ante and blind would be 0 and prove little. The halves use
    // integer division, so an odd minimum rounds down, as 25 would to 12.
    ASSERT_GT(t, 1);
    table->ApplyTableLimits();
    EXPECT_EQ(table->GetAnte(), t / 2);
    EXPECT_EQ(table->GetBlindOpen(), t / 2);
    EXPECT_EQ(table->GetSmallBet(), t);
    EXPECT_EQ(table->GetMinBet(), t);
    EXPECT_EQ(table->GetMaxOpeningBet(), t);
    EXPECT_EQ(table->GetBigBet(), 2 * t);
    EXPECT_EQ(table->GetMaxLateBet(), 2 * t);
    EXPECT_EQ(table->GetLimitsText(), "Early round bet: $" + std::to_string(t) +
                                          "\nLate round bet: $" + std::to_string(2 * t));
}

// Store() writes a place straight into the settings, bypassing RecordHighScore(), so a test starts
// from known scores. Its keys are fixed to game code 1 and buy-in code 2, which the table reaches
// only with game 7 and a buy-in of 5000.
class PokerHighScoreTest : public PokerTableTest
{
protected:
    VIniFile& Settings() { return *TheApplication->GetSettings(); }
    void Store(int32_t place, int32_t score, const char* name)
    {
        Settings().WriteInt(("PokerHighScore_1_2_" + std::to_string(place)).c_str(), score);
        Settings().WriteString(("PokerHighName_1_2_" + std::to_string(place)).c_str(), name);
    }
};

TEST_F(PokerHighScoreTest, ANewScoreTakesTheFirstLowerPlaceAndShiftsTheRestDown)
{
    Sit();
    table->SetGame(7);
    table->SetBuyIn(5000);
    // Gives P1 to P5 the scores 5000, 4000, 3000, 2000 and 1000.
    for (int32_t place = 1; place <= 5; ++place)
        Store(place, 1000 * (6 - place), ("P" + std::to_string(place)).c_str());
    // 3500 lies between 4000 and 3000 and so takes place 3; 3000 and 2000 move down one place and
    // 1000 drops out.
    Seat(2).SetMoney(3500);
    EXPECT_EQ(table->RecordHighScore(2), 3);
    const int32_t scores[] = {5000, 4000, 3500, 3000, 2000};
    // P3 stands twice because RecordHighScore() shifts the old names down but leaves the one at
    // the new place as it was. WriteHighScoreName() is the separate call that stores a name there.
    const char* names[] = {"P1", "P2", "P3", "P3", "P4"};
    for (int32_t place = 1; place <= 5; ++place)
    {
        EXPECT_EQ(PokerGame::HighScore(1, 2, place), scores[place - 1]) << place;
        EXPECT_EQ(PokerGame::HighScoreName(1, 2, place), names[place - 1]) << place;
    }
    // Equal to the fifth score is no place.
    Seat(2).SetMoney(2000);
    EXPECT_EQ(table->RecordHighScore(2), 0);
}

TEST_F(PokerHighScoreTest, NamesAreStoredCutToTwelveOnOneLine)
{
    Sit();
    // The first twelve characters end in a space, which is kept; the line break comes later and is
    // cut off with the rest.
    ASSERT_TRUE(PokerGame::WriteHighScoreName(1, 2, 1, "A very long name\nInjected=1"));
    EXPECT_EQ(PokerGame::HighScoreName(1, 2, 1), "A very long ");
    char injected[8] = {};
    // A line break that reached the settings would make the rest of the name an entry of its own.
    // Getting the default back shows that no such key exists.
    Settings().GetString("Injected", "none", injected, sizeof injected);
    EXPECT_STREQ(injected, "none");
    // Nothing was stored for place 4, so both readers answer with their defaults.
    EXPECT_EQ(PokerGame::HighScoreName(1, 2, 4), "Empty");
    EXPECT_EQ(PokerGame::HighScore(1, 2, 4), 0);
}

TEST_F(PokerHighScoreTest, GamesAndBuyInsWithoutATableRecordNothing)
{
    Sit();
    // The bank is far above any empty place, so a result of 0 cannot come from too low a score.
    Seat(1).SetMoney(900000);
    table->SetGame(7);
    EXPECT_EQ(table->GetBuyIn(), 0);
    EXPECT_EQ(table->RecordHighScore(1), 0); // the off-line buy-in of 0
    table->SetBuyIn(1000);
    // A buy-in of 1000 has a code, so this time it is the game that stops the record.
    table->SetGame(16);
    EXPECT_EQ(table->RecordHighScore(1), 0);
    for (int32_t code = 1; code <= 10; ++code)
        EXPECT_EQ(PokerGame::HighScore(code, 1, 1), 0);
    struct Code
    {
        int32_t key;
        int32_t code;
    };
    // The codes do not follow the order of the ids: 20 and 21 come before 18. Code 0 means that
    // the game has no high-score table.
    for (Code c : {Code{7, 1}, Code{8, 2}, Code{9, 3}, Code{10, 4}, Code{11, 5}, Code{12, 6},
                   Code{20, 7}, Code{21, 8}, Code{18, 9}, Code{23, 10}, Code{0, 0}, Code{22, 0}})
        EXPECT_EQ(PokerGame::HighScoreGameCode(c.key), c.code) << c.key;
    // A buy-in has to match exactly: 2000 lies between two listed amounts and still gets 0 instead
    // of being rounded to a neighbour.
    for (Code c : {Code{1000, 1}, Code{5000, 2}, Code{25000, 3}, Code{50000, 4}, Code{100000, 5},
                   Code{500000, 6}, Code{0, 0}, Code{2000, 0}})
        EXPECT_EQ(PokerGame::HighScoreBuyInCode(c.key), c.code) << c.key;
}

TEST_F(PokerHighScoreTest, TheRichestSeatWinsWhenOneSeatCanStillPlayAndATieHasNoWinner)
{
    // The human is planned before Sit(), so that the chair is already theirs when the table is
    // built.
    PlanHuman(0, "Rena", MakeMoney(5000, 0), 1);
    Sit();
    table->SetGame(7);
    table->SetBuyIn(1000);
    int32_t place = -1;
    int32_t money = -1;
    EXPECT_EQ(table->CheckTournamentWinner(place, money), PokerGame::kNoWinner);
    // Every bank is emptied first, the human's too, so that the one filled next belongs to the
    // only seat able to play on.
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        Seat(chair).SetMoney(0);
    Seat(PokerGame::kHumanSeat).SetMoney(8000);
    EXPECT_EQ(table->CheckTournamentWinner(place, money), PokerGame::kHumanSeat);
    EXPECT_EQ(place, 1);
    EXPECT_EQ(money, 8000);
    // The winner is paid the buy-in once; the computers are seated again with fresh banks.
    table->PayTournamentWinner();
    EXPECT_EQ(Seat(PokerGame::kHumanSeat).GetMoney(), 9000);
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        if (chair != PokerGame::kHumanSeat)
        {
            EXPECT_EQ(Seat(chair).GetKind(), PokerPlayer::kComputer);
            EXPECT_GT(Seat(chair).GetMoney(), 0);
        }
    // With the tournament's hands used up, the richest seat wins; two at the top tie.
    game->SetTournamentPlay(1);
    room->SetTournamentRounds(3);
    // The tournament is over only once the counter has passed the number of rounds: 4 of 3 ends
    // it, while 3 of 3 further down still gives no winner. Seat 1 is raised to the human's 9000 to
    // make the tie, which reports place 0.
    table->SetHandCounter(4);
    Seat(1).SetMoney(9000);
    EXPECT_EQ(table->CheckTournamentWinner(place, money), PokerGame::kTie);
    EXPECT_EQ(place, 0);
    table->SetHandCounter(3);
    EXPECT_EQ(table->CheckTournamentWinner(place, money), PokerGame::kNoWinner);
    game->SetTournamentPlay(0);
}
} // namespace
} // namespace poker_table
