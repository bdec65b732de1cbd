#pragma once

#include "games/poker/board/BoardPersonality.h"

#include <cstdint>
#include <optional>

class CardSet;
class PokerGame;
class PokerPlayer;
class PokerPot;

// The steps every board-card decider shares, on the consulted seat: the raise test, the free
// bet, the play by intent before and after the flop, the pot-odds test and the choice of a
// raise level. Each decider consults the table's current seat with its own game group's
// numbers and brings its own judgement of the hand.
class BoardDecisionSteps
{
public:
    enum Action : int32_t
    {
        kFold,
        kCheck,
        kBet,
        kCall,
        kRaise,
    };

    enum Intent : int16_t
    {
        kFoldUnlessFree = 0,
        kReconsider = 1,
        kKeepCalling = 2,
        kRaiseLevel1 = 3,
        kRaiseLevel2 = 4,
        kRaiseLevel3 = 5,
        kStrongest = 6,
        kBluffLevel1 = 10,
        kBluffLevel2 = 11,
        kBluffLevel3 = 12,
    };

    static constexpr int32_t kFlop = 3;
    static constexpr int32_t kRiver = 5;

    // bluffFactor multiplies the callers draw of the raise-level choice (Omaha's 5), which
    // reads the numbers of raiseTable (Omaha's at an Omaha Hi-Lo table).
    static void Consult(PersonalityTable table, int32_t bluffFactor, PersonalityTable raiseTable);
    static PokerGame& Table();
    static PokerPlayer& Seat();
    static int32_t Chair();
    static const BoardPersonality& Numbers();
    static const BoardPersonality& RaiseNumbers();
    static PokerPot& Pot();
    static CardSet Board();
    static int32_t Draw(int32_t n);
    static bool Owed();
    // A product gone below 0, or no longer a number, stays at 0.
    static double Floored(double p);

    // The first analysis of a hand: its noise, and the hand marked as judged before the flop.
    static void FirstRoundNoise();
    // Before the flop, by the intent of the seat's first analysis.
    static int32_t FirstRoundByIntent();
    // After the flop, by the intent.
    static int32_t LaterRoundByIntent(int32_t boardUp, int32_t liveCount);
    // The later-round decision on a board the seat has already judged.
    static void Reconsider(int32_t liveCount, double estimate);
    // Noise of a new flop or turn, lowered by the others' raises in the hand; 10 on the river.
    static int16_t LaterNoise(int32_t boardUp);
    // Drawn once a hand, on the flop: the estimate factor and, between it and the opponent
    // factors, what the decider draws of its own.
    static void DrawEstimateFactor();
    static void DrawOutsFactor();
    static void DrawOpponentFactors();
    // The other live seats' pot counters for the previous rounds and this one, weighed by the
    // four action weights, on top of 1.
    static double ActionFactor(int32_t other);
    // 1 when it set a raise or bluff intent, else 0 with the intent left alone.
    static int32_t ChooseRaiseLevel(int32_t liveCount);
    // The other live seats' checks this round, 0 once one of them has bet or raised.
    static int32_t ChecksBeforeAnyBet();
    // Bet when nothing is owed, else raise when the pot allows it, else call.
    static int32_t BetOrRaise();
    // Level 3, betting or raising whenever it may; when nothing is owed and some other live
    // seat has not checked exactly once this round, it checks once in checkOdds.
    static int32_t StrongestHand(int32_t checkOdds = 8);
    // A raise not made: a bluff owing money folds; otherwise, after the draw against the late
    // number, check or call.
    static int32_t NoRaiseStep();

    template <typename Visit> static void ForOtherLiveSeats(Visit visit);

private:
    static bool RaiseTest(int32_t level, int32_t boardUp);
    static int32_t FreeBet();
    static std::optional<int32_t> PotOdds(int32_t liveCount);
    static int32_t RaiseIntentStep(int32_t boardUp);
};

#include "games/poker/table/PokerGame.h"

template <typename Visit> void BoardDecisionSteps::ForOtherLiveSeats(Visit visit)
{
    for (int32_t other = 0; other < PokerGame::kSeats; ++other)
        if (const PokerPlayer* them = Table().GetSeat(other);
            other != Chair() && them && them->GetStatus() == PokerPlayer::kIn)
            if (!visit(other, *them))
                return;
}
