/*
 * Plays whole hands against the two deciders with random but seeded input, checking limits rather
 * than particular decisions. Deal lays out the cards, scripts the draws and clears the chair's
 * memory, so it has to run before PlayRounds. PlayRounds then asks for one decision per board
 * state and passes each to ExpectSound, which also reads the estimates left in the shared
 * BoardSeatMemory.
 */
#include "games/poker/board/CincinnatiDecider.h"
#include "games/poker/board/CrissCrossDecider.h"
#include "games/poker/table/Deck.h"
#include "tests/games/poker/board/BoardDeciderFixture.h"

#include <cmath>
#include <random>

namespace poker_table
{
namespace
{
// Seeded deals of Cincinnati and Criss Cross played round by round: whatever the cards and
// the draws, each decision is one the pot allows and each estimate stays in its range.
class TurnedBoardDecisionsTest : public BoardDeciderTest
{
protected:
    void Deal(std::mt19937& random, int32_t holeCards, int32_t boardCards)
    {
        std::vector<int32_t> deck(52);
        for (int32_t i = 0; i < 52; ++i)
            deck[i] = i;
        std::shuffle(deck.begin(), deck.end(), random);
        // One index runs through both hands and the board, so no card is dealt twice: 4, 4 and 5
        // cards take deck[0] to deck[12].
        size_t next = 0;
        for (PokerPlayer* seat : {&Seat(kChair), &Seat(kOther), table->GetBoardSeat()})
        {
            seat->EmptyCardLists();
            for (int32_t card = 0; card < (seat == table->GetBoardSeat() ? boardCards : holeCards);
                 ++card)
                seat->AddCard(FindCard(deck[next++]));
        }
        std::vector<uint32_t> answers(400);
        for (uint32_t& answer : answers)
            answer = random();
        // Set once per hand, so all rounds of the hand, and a declaration after them, use this one
        // list of answers.
        RecordedDraws::Answer(answers);
        // The memory is shared and outlives a hand; without this the last hand's decision could
        // count for the new cards.
        BoardSeatMemory::Get().decidedBoard[kChair] = BoardSeatMemory::kUndecided;
    }

    void ExpectSound(int32_t action, bool owed, bool mayRaise, const char* where)
    {
        const bool allowed = owed ? action == 0 || action == 3 || (action == 4 && mayRaise)
                                  : action == 1 || action == 2;
        EXPECT_TRUE(allowed) << where << (owed ? " owing: " : " free: ") << action;
        const BoardSeatMemory& memory = BoardSeatMemory::Get();
        // A NaN fails both comparisons, so it is caught here too.
        for (const double chance : {memory.highChance[kChair], memory.splitChance[kChair]})
            EXPECT_TRUE(chance >= 0 && chance <= 1) << where << ": " << chance;
        EXPECT_TRUE(memory.winEstimate[kChair] >= 0 && memory.winEstimate[kChair] <= 100)
            << where << ": " << memory.winEstimate[kChair];
    }

    template <typename Decide>
    void PlayRounds(std::mt19937& random, int32_t lastRound, Decide decide, const char* where)
    {
        // The last round is included: 4 gives five decisions, with 0 to 4 board cards up.
        for (int32_t boardUp = 0; boardUp <= lastRound; ++boardUp)
        {
            const bool owed = random() % 2 == 0;
            if (owed)
                OtherActsFirst(1);
            else
                ChairActsFirst();
            // Read before deciding, so the answer is judged by the pot as the decider found it.
            const bool mayRaise = table->GetPot().MayRaise();
            ExpectSound(decide(boardUp, 2, 2), owed, mayRaise, where);
        }
    }
};

TEST_F(TurnedBoardDecisionsTest, CincinnatiPlaysEveryRoundSoundly)
{
    SitTwo(20);
    std::mt19937 random(20261219);
    for (int32_t hand = 0; hand < 150; ++hand)
    {
        Deal(random, 4, 4);
        table->SetBoardPosition(static_cast<int32_t>(random() % 4) + 1);
        PlayRounds(random, 4, CincinnatiDecider::DecideCincinnatiAction, "Cincinnati");
        // EXPECT failures don't leave the test, so this stops at the first bad hand instead of
        // reporting every later one.
        if (HasFailure())
            return;
    }
}

TEST_F(TurnedBoardDecisionsTest, CrissCrossPlaysEveryRoundAndDeclaresSoundly)
{
    SitTwo(21);
    std::mt19937 random(20261220);
    for (int32_t hand = 0; hand < 100; ++hand)
    {
        Deal(random, 4, 5);
        // Half the seats reach the declaration without deciding on the last round.
        const int32_t lastRound = hand % 2 == 0 ? 5 : 4;
        PlayRounds(random, lastRound, CrissCrossDecider::DecideCrissCrossAction, "Criss Cross");
        // Both start outside their accepted ranges, so a result that is never written fails below.
        int32_t declaration = 0, line = -1;
        // Drops the draws recorded during the rounds, leaving only the declaration's own to
        // compare.
        RecordedDraws::asked.clear();
        CrissCrossDecider::DecideCrissCrossDeclare(declaration, line);
        // A seat that did not decide on the last round judges it now, with two draws for its
        // confidence; one that did draws nothing.
        const std::vector<uint32_t> confidence =
            lastRound == 5 ? std::vector<uint32_t>{} : std::vector<uint32_t>{20, 20};
        EXPECT_EQ(RecordedDraws::asked, confidence);
        EXPECT_TRUE(declaration >= 1 && declaration <= 3) << declaration;
        if (declaration == 3)
        {
            EXPECT_TRUE(line == 0 || line == 1) << line;
        }
        if (HasFailure())
            return;
    }
}
} // namespace
} // namespace poker_table
