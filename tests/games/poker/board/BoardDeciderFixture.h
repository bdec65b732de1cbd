#pragma once

// Two seats at the poker table for the board-card deciders: a computer seat in chair 0 at
// play level 0, whose decisions draw from a list that writes down every n asked, and the
// human's seat against it.

#include "games/poker/board/BoardDraw.h"
#include "games/poker/board/BoardSeatMemory.h"
#include "tests/games/poker/PokerTableFixture.h"

#include <deque>
#include <vector>

namespace poker_table
{
// Card numbers: the suit block times 13 plus the rank, 0 the ace.
constexpr int32_t kSpades = 0;
constexpr int32_t kClubs = 13;
constexpr int32_t kDiamonds = 26;
constexpr int32_t kHearts = 39;

struct RecordedDraws
{
    static inline std::deque<uint32_t> answers;
    static inline std::vector<uint32_t> asked;
    static uint32_t Next(uint32_t n)
    {
        asked.push_back(n);
        if (n == 0 || answers.empty())
            return 0;
        const uint32_t value = answers.front();
        answers.pop_front();
        return value % n;
    }
    static void Answer(const std::vector<uint32_t>& list)
    {
        answers.assign(list.begin(), list.end());
        asked.clear();
    }
};

class BoardDeciderTest : public PokerTableTest
{
protected:
    static constexpr int32_t kChair = 0;
    static constexpr int32_t kOther = PokerGame::kHumanSeat;

    void SitTwo(int32_t gameId)
    {
        BoardSeatMemory::Get().Reset();
        PlanHuman(0, "Rena", MakeMoney(5000, 0), 1);
        Sit();
        table->SetGame(gameId);
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
            if (chair != kChair && chair != kOther)
                Seat(chair).SetKind(PokerPlayer::kEmpty);
        ASSERT_EQ(table->DealSeatsIn(), 2);
        Seat(kChair).SetPlayLevelMode(0);
        table->GetBoardSeat()->EmptyCardLists();
        table->SetCurrentSeat(kChair);
        // As the deal leaves it.
        BoardSeatMemory::Get().decidedBoard[kChair] = BoardSeatMemory::kUndecided;
        BoardDraw::Use(&RecordedDraws::Next);
        RecordedDraws::Answer({});
    }

    void TearDown() override
    {
        BoardDraw::Use(nullptr);
        RecordedDraws::Answer({});
        PokerTableTest::TearDown();
    }

    // The other seat acts first: 0 checks, a positive amount bets it.
    void OtherActsFirst(int32_t bet)
    {
        PokerPot& pot = table->GetPot();
        pot.StartHand(2);
        pot.StartBettingRound(Seat(kOther).GetHandIndex(), 3);
        if (bet > 0)
            pot.Bet(bet);
        else
            pot.Check();
    }

    void ChairActsFirst()
    {
        table->GetPot().StartHand(2);
        table->GetPot().StartBettingRound(Seat(kChair).GetHandIndex(), 3);
    }

    int16_t Intent() { return BoardSeatMemory::Get().intent[kChair]; }

    // The seat has already judged this round at two live seats: its next decision only renews
    // the estimate, from the chances set here, a factor of 1 and no draws.
    void Judged(int32_t boardUp, int16_t intent, double high, double split)
    {
        BoardSeatMemory& memory = BoardSeatMemory::Get();
        memory.decidedBoard[kChair] = static_cast<int16_t>(boardUp);
        memory.liveAtEstimate[kChair] = 2;
        memory.intent[kChair] = intent;
        memory.highChance[kChair] = high;
        memory.splitChance[kChair] = split;
        memory.drawBonus[kChair] = 0;
        memory.estimateFactor[kChair] = 1;
        // The opponent plays every hand, so its bets tell nothing.
        memory.opponentFactor[kChair].fill(1e9);
    }
};
} // namespace poker_table
