#pragma once

#include "games/poker/drawstud/PokerBettingTurn.h"
#include "games/poker/drawstud/StudShowdown.h"
#include "games/poker/table/FlowStateTrace.h"
#include "games/poker/table/HandValue.h"

#include <cstdint>

class PokerGame;
class PokerPlayer;

// One hand of the stud family after its deal: the streets one card a seat, the opener of each
// round from the cards showing, the betting turns, the house rules that strike during the deal,
// the redeal they force, Pass the Trash's pass, discards, turning up and declare, the showdown
// with its split halves, and the end of the hand.
class PokerStudPlayScript : public PokerBettingTurn
{
public:
    void ChangeState(int32_t newState) override;

private:
    // The street and its openers.
    void SetUpHand(PokerGame& game);
    void ShowHumanHoleCards(PokerGame& game);
    void BeginStreet(PokerGame& game);
    void DealStreetCard(PokerGame& game);
    void AfterCard(PokerGame& game);
    bool RoundOpens(PokerGame& game);
    void BlindOpen(PokerGame& game);
    void OpenRound(PokerGame& game);
    void EndRound(PokerGame& game);
    void FindBestShowing(PokerGame& game);
    static void FindOpener(PokerGame& game, HandValue start, bool wild,
                           bool (HandValue::*prefers)(HandValue) const);
    static bool FirstUpCardStreetCasino(const PokerGame& game);
    static bool PairRemarkDue(const PokerGame& game, const PokerPlayer& seat);
    static void MarkHoleCards(PokerPlayer& seat);
    // The two hint lines of the human's turn: the house rules and who opens.
    static void ShowCaptions(PokerGame& game);

    // The betting turn's stud rules.
    BettingTurnState Turn() override;
    int32_t Decide(PokerGame& game, PokerPlayer& seat) override;
    int32_t RoundMaximum(const PokerGame& game) const override;
    PlayQuestion AskPlay(PokerGame& game, PokerPlayer& seat) override;
    void ShowHandAndHints(PokerGame& game, PokerPlayer& seat) override;
    void SayRemark(PokerGame& game, PokerPlayer& seat) override;
    int32_t BetSeat(int32_t classifyOnly, int32_t units) override;
    int32_t CallSeat(int32_t classifyOnly) override;
    int32_t RaiseSeat(int32_t classifyOnly, int32_t units) override;
    int32_t UncontestedState() const override;
    // The uncalled part back to its seat, and no more betting this hand.
    static void GiveBackUncalled(PokerGame& game);

    // House rules during the deal.
    void PairRemark(PokerGame& game);
    void ThreeShowing(PokerGame& game);
    void AwaitMatchDialog(PokerGame& game);
    void DeclineMatch(PokerGame& game);
    void MatchPot(PokerGame& game);
    void QueenShowing(PokerGame& game);
    void GatherForRedeal(PokerGame& game);

    // The redeal and Pass the Trash.
    void RedealShuffle(PokerGame& game);
    void RedealAnte(PokerGame& game);
    void AfterRedealAnte(PokerGame& game);
    void RedealCard(PokerGame& game);
    void FindPassTargets(PokerGame& game);
    void AskPass(PokerGame& game);
    void AwaitPass(PokerGame& game);
    void MovePassedCards(PokerGame& game);
    void PassRemark(PokerGame& game);
    void AskDiscards(PokerGame& game);
    void AwaitDiscards(PokerGame& game);
    void NextDiscardSeat(PokerGame& game);
    void BeginTurnUp(PokerGame& game);
    void TurnUpCard(PokerGame& game);
    void AskDeclare(PokerGame& game);
    void AwaitDeclare(PokerGame& game);
    void DeclareComputers(PokerGame& game);

    StudShowdown showdown;
    FlowStateTrace trace{"STUD"};
};
