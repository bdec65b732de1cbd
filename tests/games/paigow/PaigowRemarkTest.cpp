/*
 * Checks which line the dealer speaks and which remark, if any, a seat makes about a hand, a
 * settlement or the end of a tournament round. Each case first puts the hand, results, bank and
 * current seat in place and then asks ChooseRemark, which reads them from the table. The answer
 * names a situation and a speaker, and a speaker of -1 means silence. Remarks about the human are
 * voiced by a computer seat, so speaker and subject can differ.
 */
#include "games/paigow/PaigowDealer.h"
#include "tests/games/paigow/PaigowTableFixture.h"

namespace
{
using paigow_table::PaigowTableTest;

// Hands that sit clearly on either side of the remark thresholds: three high pairs, nothing above
// a nine, and an ace-king hand that draws no remark by itself.
constexpr const char* kStrong = "Ac Ad Kc Kd Qc Qd 2s";
constexpr const char* kWeak = "9h 8s 7d 5c 4h 3s 2d";
constexpr const char* kPlain = "Ah Kh 9c 8c 6h 4s 3c";
constexpr int32_t kHumanSeat = 2;

// Kind 2 goes by how many of the two hands were won: both give 52225, exactly one gives 52175
// whichever it is, and none gives 52075. Kind 1 without a strong or weak hand gives -1, meaning no
// line.
TEST(PaigowDealerLine, ByKindAndResult)
{
    struct Case
    {
        int32_t kind, strong, weak, lowWon, highWon, line;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 52050}, {1, 1, 0, 0, 0, 52275}, {1, 0, 1, 0, 0, 52300},
        {1, 0, 0, 0, 0, -1},    {2, 0, 0, 1, 1, 52225}, {2, 0, 0, 1, 0, 52175},
        {2, 0, 0, 0, 1, 52175}, {2, 0, 0, 0, 0, 52075},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaigowDealer::LineFor(c.kind, c.strong, c.weak, c.lowWon, c.highWon), c.line)
            << c.kind << c.strong << c.weak << c.lowWon << c.highWon;
}

// One table state and the remark expected from it. Where situation is -1 the case expects silence,
// and common, chance and importance are not compared.
struct RemarkCase
{
    int32_t kind;
    int32_t seat;
    const char* hand;
    int32_t lowWon;
    int32_t highWon;
    Money bank;
    int32_t situation;
    int32_t common;
    double chance;
    double importance;
};

class PaigowRemarkTest : public PaigowTableTest
{
protected:
    // The human is planned before the table is seated, so that Sit finds a player to place. The
    // assert matters because the cases tell human and computer apart by the fixed seat 2.
    void SetUp() override
    {
        PaigowTableTest::SetUp();
        PlanHuman(0, "Ann", MakeMoney(1000, 0), 1);
        Sit();
        ASSERT_TRUE(Seat(kHumanSeat).IsHuman());
    }
};

TEST_F(PaigowRemarkTest, EachSituationOfAHandAndASettlement)
{
    // The hand outranks the plain result: winning both hands gives 302 with the weak cards but 315
    // with the plain ones. One win and one loss with plain cards is a push and draws nothing. Bank
    // limits are exact: the human gets 319 at 49 dollars and 318 at 50, and a computer seat with
    // one cent left gets 317 and not 335.
    const RemarkCase cases[] = {
        {0, 1, kStrong, 0, 0, {500, 0}, 300, 338, 0.25, 0.75},
        {0, 1, kWeak, 0, 0, {500, 0}, 301, 340, 0.25, 0.75},
        {0, 1, kPlain, 0, 0, {500, 0}, -1, -1, 0, 0},
        {0, kHumanSeat, kStrong, 0, 0, {500, 0}, -1, -1, 0, 0},
        {1, 1, kStrong, 0, 0, {500, 0}, 304, 340, 0.25, 0.75},
        {1, kHumanSeat, kStrong, 0, 0, {500, 0}, 305, 341, 0.25, 0.75},
        {1, 1, kWeak, 1, 1, {500, 0}, 302, 338, 0.25, 0.75},
        {1, 1, kPlain, 1, 1, {500, 0}, 315, 338, 0.5, 0.5},
        {1, kHumanSeat, kPlain, 1, 1, {500, 0}, 316, 339, 0.5, 0.5},
        {1, 1, kPlain, 1, 0, {500, 0}, -1, -1, 0, 0},
        // Between the stakes and ten times the stakes: the human is running low.
        {1, kHumanSeat, kPlain, 0, 0, {49, 0}, 319, -1, 0, 0.75},
        {1, kHumanSeat, kPlain, 0, 0, {50, 0}, 318, 341, 0.5, 0.5},
        {1, 1, kPlain, 0, 0, {0, 0}, 335, -1, 0, 0.75},
        {1, 1, kPlain, 0, 0, {0, 1}, 317, 340, 0.5, 0.5},
    };
    for (const RemarkCase& c : cases)
    {
        // Everything ChooseRemark depends on is written anew for each case, since the same table
        // serves the whole list and would otherwise carry over an earlier hand, result or bank.
        GiveSetHand(c.seat, c.hand);
        Seat(c.seat).SetResults(c.lowWon, c.highWon);
        SetBank(c.seat, c.bank);
        table->SetCurrentSeat(c.seat);
        const Paigow::RemarkLine line = table->ChooseRemark(c.kind);
        const std::string label = std::to_string(c.kind) + " seat " + std::to_string(c.seat) + " " +
                                  c.hand + " " + std::to_string(c.lowWon) +
                                  std::to_string(c.highWon);
        EXPECT_EQ(line.situation, c.situation) << label;
        if (c.situation < 0)
        {
            EXPECT_EQ(line.speaker, -1) << label;
            continue;
        }
        EXPECT_EQ(line.common, c.common) << label;
        EXPECT_DOUBLE_EQ(line.chance, c.chance) << label;
        EXPECT_DOUBLE_EQ(line.importance, c.importance) << label;
        // The human's remarks come from a computer seat.
        if (c.seat == kHumanSeat)
            EXPECT_TRUE(line.speaker >= 0 && line.speaker != kHumanSeat) << label;
        else
            EXPECT_EQ(line.speaker, c.seat) << label;
    }
    // The dealer's seat makes no remark of its own after a settlement.
    table->SetCurrentSeat(Paigow::kDealerSeat);
    EXPECT_EQ(table->ChooseRemark(Paigow::kRemarkSettled).speaker, -1);
}

// Walks the round-end remark through its conditions in turn: no tournament, the last round, the
// middle rounds and the early ones. With a buy-in of 500 the margins are 100 for a clear leader
// and 200 for a trailing seat.
TEST_F(PaigowRemarkTest, TheRoundsEndInATournament)
{
    table->SetCurrentSeat(-1);
    EXPECT_EQ(table->ChooseRemark(Paigow::kRemarkRoundEnd).speaker, -1);
    game->SetTournamentPlay(1);
    room->SetTournamentRounds(10);
    room->SetTournamentBuyIn(MakeMoney(500, 0));
    // Sets four banks in dollars and clears the results, so that each seat counts as having lost
    // both hands until a test says otherwise.
    const auto standing = [this](int32_t b0, int32_t b1, int32_t b2, int32_t b3)
    {
        const int32_t banks[] = {b0, b1, b2, b3};
        for (int32_t seat = 0; seat < 4; ++seat)
        {
            SetBank(seat, MakeMoney(banks[seat], 0));
            Seat(seat).SetResults(0, 0);
        }
    };
    // Decided after the last round: the human leads, or a computer seat leads and speaks.
    table->SetRoundCount(10);
    standing(100, 200, 900, 300);
    Paigow::RemarkLine line = table->ChooseRemark(Paigow::kRemarkRoundEnd);
    EXPECT_EQ(line.situation, 326);
    EXPECT_NE(line.speaker, kHumanSeat);
    // After the last round any lead decides: 950 against 900 is enough, although 50 is under the
    // 100 needed in mid-tournament.
    standing(100, 950, 900, 300);
    line = table->ChooseRemark(Paigow::kRemarkRoundEnd);
    EXPECT_EQ(line.situation, 325);
    EXPECT_EQ(line.speaker, 1);
    // Equal leaders play on: not decided, so the low seat's remark applies.
    standing(950, 950, 900, 300);
    EXPECT_EQ(table->ChooseRemark(Paigow::kRemarkRoundEnd).situation, 323);
    // Mid-tournament: a clear leader (ahead by more than a fifth of the buy-in) who won both.
    table->SetRoundCount(4);
    // Seat 1 leads 590 by 110. Seat 0 is 600 behind and has lost both hands, so it qualifies for a
    // remark too; the leader's remark takes precedence.
    standing(100, 700, 500, 590);
    Seat(1).SetResults(1, 1);
    line = table->ChooseRemark(Paigow::kRemarkRoundEnd);
    EXPECT_EQ(line.situation, 321);
    EXPECT_EQ(line.speaker, 1);
    // The low seat (more than two fifths of the buy-in behind) who lost both.
    standing(100, 650, 640, 590);
    line = table->ChooseRemark(Paigow::kRemarkRoundEnd);
    EXPECT_EQ(line.situation, 323);
    EXPECT_EQ(line.speaker, 0);
    // The lowest bank is now 150 behind the leader, within the margin of 200, and the lead is only
    // 10, so nobody speaks.
    standing(500, 650, 640, 590);
    EXPECT_EQ(table->ChooseRemark(Paigow::kRemarkRoundEnd).speaker, -1);
    // The same banks drew remark 323 in round 4; in round 2 it is too early for one.
    table->SetRoundCount(2);
    standing(100, 650, 640, 590);
    EXPECT_EQ(table->ChooseRemark(Paigow::kRemarkRoundEnd).speaker, -1);
}
} // namespace
