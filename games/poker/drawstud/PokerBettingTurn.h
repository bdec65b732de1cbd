#pragma once

#include "games/poker/drawstud/BettingTurnState.h"
#include "games/poker/drawstud/PokerHandScript.h"

#include <cstdint>

class PokerGame;
class PokerPlayer;

// A hand flow's betting turn, states 4 to 12 of the draw and stud flows: the turn begins, the
// seat decides (a computer by its decider, the human by the play dialog and, in the home form,
// the bet dialog), a computer character remarks, the action goes to the pot and the pot's answer
// picks the next seat, the end of the round or the uncontested win. The family supplies its
// decider, its rules over the answer, the dialog's arguments, the captions, the remarks and its
// seat actions; the flow opens each round and handles state 13, the end of the round.
class PokerBettingTurn : public PokerHandScript
{
public:
    enum TurnStates : int32_t
    {
        kBeginTurn = 4,
        kDecideAction = 5,
        kWaitPlayDialog = 6,
        kWaitBetDialog = 7,
        kShowHandAndHints = 8,
        kAnnounceAction = 9,
        kApplyAction = 10,
        kNextTurn = 11,
        kReturnUncalledBet = 12,
        kEndRound = 13,
    };
    // Action codes of the turn and the deciders; kAsking while the human's play dialog is open.
    static constexpr int32_t kFold = 0;
    static constexpr int32_t kCheck = 1;
    static constexpr int32_t kBet = 2;
    static constexpr int32_t kCall = 3;
    static constexpr int32_t kRaise = 4;
    static constexpr int32_t kAsking = 5;
    // Remark situations every family shares.
    static constexpr int32_t kSituationFold = 1;
    static constexpr int32_t kSituationCheck = 2;

    static constexpr int32_t kApplyTicks = 20;
    static constexpr int32_t kReturnTicks = 4;
    // A computer seat thinks this many ticks per step of the Speed option.
    static constexpr int32_t kThinkTicksPerSpeed = 5;

    // The play dialog's arguments but the hint.
    struct PlayQuestion
    {
        int32_t raiseAmount = 0;
        int32_t keepRaiseLabel = 0;
        int32_t mayNotOpen = 0;
    };

    // The play dialog's hint button of a suggested action.
    static int32_t HintButton(int32_t action);

protected:
    // Runs one of the turn's states; false for a state the turn does not own.
    bool RunTurnState(PokerGame& game, int32_t state);

    virtual BettingTurnState Turn() = 0;
    // The decider's answer for the current seat with the family's rules laid over it.
    virtual int32_t Decide(PokerGame& game, PokerPlayer& seat) = 0;
    // The round's largest bet or raise in the home form, in units.
    virtual int32_t RoundMaximum(const PokerGame& game) const = 0;
    virtual PlayQuestion AskPlay(PokerGame& game, PokerPlayer& seat) = 0;
    // State 8: the human's hand plaque and the captions.
    virtual void ShowHandAndHints(PokerGame& game, PokerPlayer& seat) = 0;
    // State 9's line for the classified situation; it wakes the script when it ends.
    virtual void SayRemark(PokerGame& game, PokerPlayer& seat) = 0;
    virtual int32_t BetSeat(int32_t classifyOnly, int32_t units) = 0;
    virtual int32_t CallSeat(int32_t classifyOnly) = 0;
    virtual int32_t RaiseSeat(int32_t classifyOnly, int32_t units) = 0;
    // Before the action of state 10 reaches the pot.
    virtual void BeforeAction(PokerPlayer&) {}
    // The folded hand's cards, after the seat's status, plaque and hiding.
    virtual void FoldCards(PokerGame&, PokerPlayer&) {}
    // Where the answer "one live seat left" goes.
    virtual int32_t UncontestedState() const = 0;

    // The table's current seat; its money's whole units are counted by the unit.
    static PokerPlayer* CurrentPlayer(const PokerGame& game);
    static int32_t Unit(const PokerGame& game);

private:
    void BeginTurn(PokerGame& game, PokerPlayer& seat);
    void DecideAction(PokerGame& game, PokerPlayer& seat);
    void AskHuman(PokerGame& game, PokerPlayer& seat);
    void WaitPlayDialog(PokerGame& game, PokerPlayer& seat);
    void OpenBetDialog(PokerGame& game, PokerPlayer& seat);
    void WaitBetDialog(PokerGame& game);
    void AnnounceAction(PokerGame& game, PokerPlayer& seat);
    void ApplyAction(PokerGame& game, PokerPlayer& seat);
    void NextTurn(PokerGame& game);
    void ReturnUncalledBet(PokerGame& game);
};
