#pragma once

#include "games/poker/drawstud/HandShowdown.h"
#include "games/poker/drawstud/PokerHandScript.h"
#include "games/poker/table/FlowStateTrace.h"

#include <cstdint>

class PokerGame;
class PokerPlayer;

// The simple five-card draw's hand after its deal: a betting round, a draw of up to five cards
// (the computer seats throw cards away at random), a second round, and the showdown or the
// uncontested win; then the dealer moves on and the room's script waits for the next deal.
class Poker5CardDrawPlayScript : public PokerHandScript
{
public:
    enum State : int32_t
    {
        kStart = 0,
        kShowHumanCards = 1,
        kOpenFirstRound = 2,
        kFirstRoundTurn = 3,
        kAfterFirstRound = 4,
        kStartDraw = 5,
        kSeatDraws = 6,
        kHumanDiscards = 7,
        kReplacements = 8,
        kAfterSeatDraw = 9,
        kAfterDraw = 10,
        kOpenSecondRound = 11,
        kSecondRoundTurn = 12,
        kAfterSecondRound = 13,
        kContest = 14,
        kShow = 15,
        kAward = 16,
        kUncontested = 17,
        kToEnd = 18,
        kEnd = 20,
    };
    static constexpr int16_t SimpleDrawRaisesPerRound = 3;
    static constexpr int32_t kMostDiscards = 5;
    static constexpr int32_t kDiscardConfirmed = 32700;
    // The computer's discards: a card goes when a draw below 10 is not above one below 12.
    static constexpr int32_t kDiscardLevels = 12;
    static constexpr int32_t kKeepDraws = 10;
    static constexpr HandShowdown::Rules kShowdownRules{
        {kContest, kShow, kAward, kUncontested, -1, -1, -1, -1, -1, kToEnd, kToEnd},
        HandShowdown::kDrawSituations,
        4,
        10,
        6 * 60,
        HandShowdown::kByTheSpeed,
        4,
        false};

    void ChangeState(int32_t newState) override;

    // 0 outside a betting round, 1 before the draw, 2 after it.
    int32_t bettingRound = 0;

private:
    void ShowHumanCards(PokerGame& game);
    void OpenRound(PokerGame& game, int32_t turn, int32_t skipped);
    void Turn(PokerGame& game, int32_t round, int32_t after);
    void StartDraw(PokerGame& game);
    void SeatDraws(PokerGame& game);
    void ComputerDiscards(PokerGame& game, PokerPlayer& seat);
    void HumanDiscards(PokerGame& game);
    void Replacements(PokerGame& game);
    void AfterSeatDraw(PokerGame& game);
    void ShowLoneSeat(PokerGame& game);
    void EndHand(PokerGame& game);
    void Wait(int32_t state, int32_t ticks);
    FlowStateTrace trace{"SIMPLE DRAW"};
};
