#pragma once

#include "engine/kel/kelScript.h"
#include "games/poker/table/FlowStateTrace.h"

#include <cstdint>

class PokerGame;
class PokerPlayer;

// One board-card hand after the deal, under the poker room's script: a casino game's blinds,
// every betting round with the human's dialogs and the computer seats' decisions, the board
// cards between the rounds, the Criss Cross declaration, the showdown of each pot level and its
// settlement, the characters' remarks and the pause before the next deal.
class PokerHoldemPlayScript : public kelScript
{
public:
    enum State : int32_t
    {
        kStart = 0,
        kSort = 1,
        kBlinds = 2,
        kRoundStart = 3,
        kTurn = 4,
        kDecide = 5,
        kHumanPlays = 6,
        kHumanAmount = 7,
        kHints = 8,
        kRemark = 9,
        kAct = 10,
        kAfterAction = 11,
        kBettingClosed = 12,
        kRoundOver = 13,
        kBoardDeal = 14,
        kBoardTurn = 15,
        kDeclareStart = 16,
        kDeclareAsk = 17,
        kDeclarePoll = 18,
        kDeclareNext = 19,
        kComputerDeclare = 20,
        kDeclareRemark = 21,
        kComputerDeclareNext = 22,
        kShowdownStart = 23,
        kShowHand = 24,
        kSettle = 25,
        kUncontested = 26,
        kEndOfHand = 27,
        kTournamentOver = 28,
        kPause = 29,
        kPauseOver = 30,
        kEnd = 32,
    };
    // The decision still to be asked of the human.
    static constexpr int32_t kAskHuman = 5;

    void ChangeState(int32_t newState) override;

    // The make-play dialog's marked button for a suggested BoardAction.
    static int32_t SuggestedButton(int32_t suggestion);
    // The amount the make-play dialog offers, in dollars.
    static int32_t PlayAmount(PokerGame& game, const PokerPlayer& seat);
    // The early or late maximum of the round, in units.
    static int32_t RoundMaximum(const PokerGame& game, int32_t boardUp);
    // Turning order of the face-down boards: the list position of the card turned when
    // `boardUp` cards show, and its sprite priority.
    static int32_t TurnedPosition(int32_t kind, int32_t boardUp);
    static int32_t TurnedPriority(int32_t kind, int32_t boardUp);
    // Criss Cross: 1 when line 0 is the better both ways, 2 when line 1 is, else 3.
    static int32_t CompareLines(const PokerPlayer& seat, const PokerPlayer& board);

private:
    void Start(PokerGame& game);
    void Blinds(PokerGame& game);
    void RoundStart(PokerGame& game);
    void Turn(PokerGame& game);
    void Decide(PokerGame& game);
    void OpenPlayDialog(PokerGame& game);
    void HumanPlays(PokerGame& game);
    void OpenBetDialog(PokerGame& game);
    void HumanAmount(PokerGame& game);
    void Remark(PokerGame& game);
    void Act(PokerGame& game);
    void AfterAction(PokerGame& game);
    void CloseBetting(PokerGame& game);
    void RoundOver(PokerGame& game);
    void DealBoardCard(PokerGame& game);
    void TurnBoardCard(PokerGame& game);
    void AskDeclaration(PokerGame& game);
    void PollDeclaration();
    void ComputerDeclare(PokerGame& game);
    // Steps the declaring seat on, or after the dealer back to the first seat and on to `after`.
    void NextDeclarer(PokerGame& game, int32_t again, int32_t after);
    void ShowHand(PokerGame& game);
    void EndOfHand(PokerGame& game);
    void Pause();
    void End(PokerGame& game);

    // Seat index `from` steps on round the table, wrapping after 7, to a seat of this status
    // (any status but 0 when `status` is negative).
    static int32_t NextSeatWith(const PokerGame& game, int32_t from, int32_t status);
    static PokerPlayer& Current(const PokerGame& game);
    static int32_t StackUnits(const PokerGame& game, const PokerPlayer& seat);
    // What the seat's decider answers; a bet or raise at a home game gets its amount.
    static int32_t Ask(PokerGame& game, PokerPlayer& seat);
    // The human's answer to the make-play dialog, or the suggestion where there is no room.
    static int32_t PlayAnswer();
    void HideActionPlaques(const PokerGame& game);
    void CountObservers(const PokerGame& game, bool flop);
    void Next(int32_t state, int32_t ticks = 0)
    {
        SetNextState(state);
        SetTicks(ticks);
    }
    // Waits for a card flight, a remark or a dialog, which enters `state`.
    void WaitFor(int32_t state) { SetNextState(state); }
    FlowStateTrace trace{"BOARD"};
};
