#pragma once

// The off-line table as the draw deciders read it, with chair 0 deciding, and the deciders' draws
// answered from a script that records every range asked.

#include "games/poker/drawstud/computer/DrawBetting.h"
#include "games/poker/drawstud/computer/DrawComputerMemory.h"
#include "games/poker/drawstud/computer/PokerGameDecisionTable.h"
#include "tests/games/poker/PokerTableFixture.h"

#include <deque>
#include <optional>
#include <vector>

namespace poker_table
{
// Answers from a script (0 once it runs out), and every range asked, in order.
struct RecordedDraws
{
    static inline std::deque<uint32_t> answers;
    static inline std::vector<uint32_t> asked;
    static uint32_t Next(uint32_t n)
    {
        asked.push_back(n);
        const uint32_t value = answers.empty() ? 0 : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return n == 0 ? 0 : value % n;
    }
};

// Card numbers: 13 x suit + rank, the ace 0.
inline constexpr std::initializer_list<int32_t> kPairOfKings = {12, 25, 0, 15, 32};
inline constexpr std::initializer_list<int32_t> kPairOfJacks = {10, 23, 0, 15, 32};
inline constexpr std::initializer_list<int32_t> kFourFlush = {0, 3, 6, 11, 27};
inline constexpr std::initializer_list<int32_t> kNothing = {0, 15, 30, 45, 9};

class DrawDeciderTest : public PokerTableTest
{
protected:
    void SetUp() override
    {
        PokerTableTest::SetUp();
        drawMemory.Reset();
        Sit();
        table->GetDeck()->SetCardValues();
        UseDrawDecisionDraw(&RecordedDraws::Next);
        RecordedDraws::answers.clear();
        RecordedDraws::asked.clear();
        decisions.emplace(*table);
    }

    void TearDown() override
    {
        UseDrawDecisionDraw(nullptr);
        PokerTableTest::TearDown();
    }

    // Chairs 0 to n - 1 in the hand; chair 0 decides, holding `cards`, the others nothing.
    void Hand(int32_t n, std::initializer_list<int32_t> cards)
    {
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        {
            Seat(chair).SetStatus(chair < n ? PokerPlayer::kIn : PokerPlayer::kOut);
            Seat(chair).SetHandIndex(chair < n ? chair : -1);
            Seat(chair).SetOpenedPot(0);
            Seat(chair).SetPlayLevelMode(0);
            Seat(chair).SetMoney(1000);
            Give(Seat(chair), chair == 0 ? cards : kNothing);
        }
        table->GetPot().StartHand(n);
        table->SetCurrentSeat(0);
        table->SetSmallBet(10);
    }

    // The seat has already decided once in this round with no plan, so no first-decision draws
    // come before the ones a test looks at.
    void DecidedBefore(int32_t firstRound, int32_t playersLeft, double estimateScale = 1.0)
    {
        drawMemory.drawAiPlayer = &Seat(0);
        drawMemory.drawDecidedRound[0] = static_cast<int16_t>(firstRound ? 1 : 2);
        drawMemory.drawEstimateLive[0] = static_cast<int16_t>(playersLeft);
        drawMemory.drawBetMode[0] = 1;
        drawMemory.drawEstimateScale[0] = estimateScale;
        ClassifyDrawHand(*decisions, firstRound, playersLeft);
    }

    static int32_t CountLeading(uint32_t n)
    {
        int32_t count = 0;
        while (count < static_cast<int32_t>(RecordedDraws::asked.size()) &&
               RecordedDraws::asked[count] == n)
            ++count;
        return count;
    }

    std::optional<PokerGameDecisionTable> decisions;
};

} // namespace poker_table
