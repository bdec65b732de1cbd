#pragma once

#include "games/poker/drawstud/PokerBettingTurn.h"
#include "games/poker/table/FlowStateTrace.h"

#include <cstdint>

class PokerGame;
class PokerPlayer;

// One hand of five-card draw, lowball or jacks or better after the deal: the first betting
// round (the casino form's blind open and raise first), the draw with its remarks, the second
// round, the showdown and the hand-over to the room's script; under the jacks rule a round that
// nobody opens gathers the cards and redeals them on a doubled ante.
class PokerDrawPlayScript : public PokerBettingTurn
{
public:
    enum State : int32_t
    {
        kCheckPlayers = 0,
        kShowOwnCards = 1,
        kPostBlinds = 2,
        kOpenRound = 3,
        kStartDraw = 14,
        kDrawTurn = 15,
        kComputerDiscards = 16,
        kDiscardRemark = 17,
        kTakeComputerDiscards = 18,
        kWaitDiscardDialog = 19,
        kDealReplacements = 20,
        kArrangeAfterDraw = 21,
        kCommentHumanDraw = 22,
        kNextDrawSeat = 23,
        kEndDraw = 24,
        kGatherForRedeal = 25,
        kShuffleForRedeal = 26,
        kStartReAnte = 27,
        kReAnteRemark = 28,
        kReAnteSeat = 29,
        kNextReAnteSeat = 30,
        kRedealCard = 31,
        kRestartHand = 32,
        // The end of the hand, states 33 to 42, is the draw rules' HandShowdown.
        kContestPot = 33,
        kAwardUncontested = 36,
        kFinishHand = 42,
    };
    static constexpr int32_t kMostDiscards = 3;
    static constexpr int32_t kShortTicks = 4;
    static constexpr int32_t kRoundPauseTicks = 30;
    static constexpr int32_t kReAnteTicks = 15;
    static constexpr int32_t kRedealRounds = 5;

    void ChangeState(int32_t newState) override;

    // The first chair after `chair` whose seat has one of the statuses (a bit per status).
    static int32_t NextSeatWith(const PokerGame& game, int32_t chair, uint32_t statuses);
    static constexpr uint32_t kStatusInHand = 1u << 1;
    static constexpr uint32_t kStatusInOrAllIn = 1u << 1 | 1u << 2;
    static constexpr uint32_t kStatusDealt = 1u << 1 | 1u << 2 | 1u << 3;

    // The first round's rules over a decider's answer: a drawing hand never folds, and under the
    // jacks rule a hand below jacks never opens.
    static int32_t ApplyDrawRules(PokerGame& game, const PokerPlayer& seat, int32_t action);
    // Under the jacks rule, before the draw: the hand is below a pair of jacks.
    static bool BelowJacks(const PokerGame& game, const PokerPlayer& seat);

protected:
    BettingTurnState Turn() override;
    int32_t Decide(PokerGame& game, PokerPlayer& seat) override;
    int32_t RoundMaximum(const PokerGame& game) const override;
    PlayQuestion AskPlay(PokerGame& game, PokerPlayer& seat) override;
    void ShowHandAndHints(PokerGame& game, PokerPlayer& seat) override;
    void SayRemark(PokerGame& game, PokerPlayer& seat) override;
    int32_t BetSeat(int32_t classifyOnly, int32_t units) override;
    int32_t CallSeat(int32_t classifyOnly) override;
    int32_t RaiseSeat(int32_t classifyOnly, int32_t units) override;
    void BeforeAction(PokerPlayer& seat) override;
    void FoldCards(PokerGame& game, PokerPlayer& seat) override;
    int32_t UncontestedState() const override { return kAwardUncontested; }

private:
    void CheckPlayers(PokerGame& game);
    void ShowOwnCards(PokerGame& game);
    void PostBlinds(PokerGame& game);
    void OpenRound(PokerGame& game);
    void EndRound(PokerGame& game);

    void StartDraw(PokerGame& game);
    void DrawTurn(PokerGame& game);
    void ComputerDiscards(PokerGame& game);
    void DiscardRemark(PokerGame& game);
    void TakeComputerDiscards(PokerGame& game);
    void WaitDiscardDialog(PokerGame& game);
    void DealReplacements(PokerGame& game);
    void ArrangeAfterDraw(PokerGame& game);
    void CommentHumanDraw(PokerGame& game);
    void NextDrawSeat(PokerGame& game);
    void FillDiscardFlags(PokerGame& game);

    void GatherForRedeal(PokerGame& game);
    void ShuffleForRedeal(PokerGame& game);
    void StartReAnte(PokerGame& game);
    void ReAnteRemark(PokerGame& game);
    void NextReAnteSeat(PokerGame& game);
    void RedealCard(PokerGame& game);

    // Seats whose statuses match, counted, or the n-th of them (-1 when none).
    static int32_t CountComputerSeats(const PokerGame& game, uint32_t statuses);
    static int32_t NthComputerSeat(const PokerGame& game, uint32_t statuses, int32_t n);
    static bool IsDealer(const PokerGame& game);
    FlowStateTrace trace{"DRAW"};
};
