/*
 * Takes one seat through its betting turn, one script state at a time, from the first thought to
 * the pot's answer. RunTurnState performs a single state per call, and the next state is set
 * before it returns. A computer seat goes from the decision through a remark to the action; the
 * human goes through the play dialog and, in the home game, the bet dialog, and skips the remark.
 * What has to outlive a state is kept in the fields reached through Turn(), so the suggestion, the
 * chosen action, the units and the pot's answer pass from handler to handler that way. NextTurn
 * reads the pot's answer and picks the following seat or the way out of the round.
 */
#include "games/poker/drawstud/PokerBettingTurn.h"

#include "casino/room/Game.h"
#include "games/poker/room/BetDialog.h"
#include "games/poker/room/MakePlayDialog.h"
#include "games/poker/room/RoomPoker.h"
#include "games/poker/table/PokerDecisionClock.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

#include <algorithm>

namespace
{
MakePlayDialog* PlayDialog()
{
    return ThePokerRoom ? ThePokerRoom->GetMakePlayDialog() : nullptr;
}

BetDialog* AmountDialog()
{
    return ThePokerRoom ? ThePokerRoom->GetBetDialog() : nullptr;
}

// Zero without a casino, so computer seats then decide without a thinking pause.
int32_t SpeedDelay()
{
    const Game* casino = TheCasinoGame();
    return casino ? casino->GetSpeedDelayFor(0) : 0;
}

bool IsHuman(const PokerPlayer& seat)
{
    return seat.GetKind() == PokerPlayer::kHumanSeat;
}
} // namespace

// Check and call share one button, as do bet and raise, so the button alone does not tell which is
// meant. WaitPlayDialog settles that by asking the pot whether a check is allowed.
int32_t PokerBettingTurn::HintButton(int32_t action)
{
    if (action == kFold)
        return MakePlayDialog::kFold;
    return action == kBet || action == kRaise ? MakePlayDialog::kRaiseOpen
                                              : MakePlayDialog::kCallCheck;
}

PokerPlayer* PokerBettingTurn::CurrentPlayer(const PokerGame& game)
{
    return game.GetSeat(game.GetCurrentSeat());
}

// Never below 1, because seat money and dialog amounts are divided by it.
int32_t PokerBettingTurn::Unit(const PokerGame& game)
{
    return std::max(game.GetBetUnit(), 1);
}

bool PokerBettingTurn::RunTurnState(PokerGame& game, int32_t state)
{
    if (state < kBeginTurn || state > kReturnUncalledBet)
        return false;
    PokerPlayer* seat = CurrentPlayer(game);
    // State 12 may run without a seat, since its handler works on the game alone.
    if (!seat && state != kReturnUncalledBet)
    {
        // A seat the table no longer holds ends the round as a complete one.
        Turn().potResult = PokerPot::RoundComplete;
        NextTurn(game);
        return true;
    }
    switch (state)
    {
        case kBeginTurn:
            BeginTurn(game, *seat);
            break;
        case kDecideAction:
            DecideAction(game, *seat);
            break;
        case kWaitPlayDialog:
            WaitPlayDialog(game, *seat);
            break;
        case kWaitBetDialog:
            WaitBetDialog(game);
            break;
        case kShowHandAndHints:
            ShowHandAndHints(game, *seat);
            // Set here and not by the family, whose override only has to draw; from here on the
            // dialog is polled.
            SetNextState(kWaitPlayDialog);
            SetTicks(0);
            break;
        case kAnnounceAction:
            AnnounceAction(game, *seat);
            break;
        case kApplyAction:
            ApplyAction(game, *seat);
            break;
        case kNextTurn:
            NextTurn(game);
            break;
        default:
            ReturnUncalledBet(game);
            break;
    }
    return true;
}

void PokerBettingTurn::BeginTurn(PokerGame& game, PokerPlayer& seat)
{
    if (!IsHuman(seat))
        seat.ShowAction(PokerPlayer::kActionThinking, 0);
    game.SetTurnInProgress(1);
    SetNextState(kDecideAction);
    // The pause comes before the decision, while the thinking plaque is up: a speed delay of 3
    // gives 15 ticks. The human never waits here.
    SetTicks(IsHuman(seat) ? 0 : kThinkTicksPerSpeed * SpeedDelay());
}

void PokerBettingTurn::DecideAction(PokerGame& game, PokerPlayer& seat)
{
    BettingTurnState turn = Turn();
    // Reached after a cancelled bet dialog. The decider is not run a second time, so the earlier
    // suggestion and its amount still stand.
    if (turn.reshowPlayDialog && IsHuman(seat))
    {
        turn.reshowPlayDialog = 0;
        turn.chosenAction = kAsking;
        return AskHuman(game, seat);
    }
    int32_t action = 0;
    {
        // The inner block limits the clock's lifetime to the decision itself.
        const PokerDecisionClock clock(game, seat);
        action = Decide(game, seat);
    }
    // Done for the human too, because OpenBetDialog offers this amount as the suggested one.
    if (game.IsHomeGame() && (action == kBet || action == kRaise))
        seat.SetChosenBet(seat.ChooseBetAmount(game.GetMinBet(), RoundMaximum(game)));
    turn.suggestedAction = action;
    if (IsHuman(seat))
    {
        turn.chosenAction = kAsking;
        return AskHuman(game, seat);
    }
    const int64_t means = seat.GetMoney() / Unit(game);
    if (game.IsHomeGame() && (action == kBet || action == kRaise))
        turn.spreadBetUnits = seat.GetChosenBet();
    seat.HideActionPlaque();
    // Means are whole units, so 250 in money at a unit of 100 counts as 2. With a minimum bet of 3
    // that seat checks instead; a raise is not changed here.
    if (game.IsHomeGame() && action == kBet && means < game.GetMinBet())
        action = kCheck;
    turn.chosenAction = action;
    SetNextState(kAnnounceAction);
    SetTicks(0);
}

void PokerBettingTurn::AskHuman(PokerGame& game, PokerPlayer& seat)
{
    MakePlayDialog* dialog = PlayDialog();
    if (dialog)
    {
        const PlayQuestion question = AskPlay(game, seat);
        dialog->Show(question.raiseAmount, question.keepRaiseLabel, question.mayNotOpen,
                     HintButton(Turn().suggestedAction));
    }
    seat.HideActionPlaque();
    SetNextState(kShowHandAndHints);
    SetTicks(0);
}

void PokerBettingTurn::WaitPlayDialog(PokerGame& game, PokerPlayer& seat)
{
    BettingTurnState turn = Turn();
    MakePlayDialog* dialog = PlayDialog();
    // Without the room's dialog the human plays the hint, so that a hand never waits forever.
    const int32_t answer = dialog ? dialog->GetResult() : HintButton(turn.suggestedAction);
    // Turns the shared buttons back into exact actions: the same click is a check or a bet when
    // checking is allowed, a call or a raise when it is not.
    const bool mayCheck = game.GetPot().MayCheck();
    SetTicks(0);
    switch (answer)
    {
        case MakePlayDialog::kCallCheck:
            turn.chosenAction = mayCheck ? kCheck : kCall;
            break;
        case MakePlayDialog::kFold:
            turn.chosenAction = kFold;
            break;
        case MakePlayDialog::kRaiseOpen:
            turn.chosenAction = mayCheck ? kBet : kRaise;
            if (game.IsHomeGame())
                return OpenBetDialog(game, seat);
            break;
        // No answer yet, so the same state is entered again until a button is pressed.
        default:
            SetNextState(kWaitPlayDialog);
            return;
    }
    if (dialog)
        dialog->SetResult(0);
    SetNextState(kApplyAction);
}

void PokerBettingTurn::OpenBetDialog(PokerGame& game, PokerPlayer& seat)
{
    BettingTurnState turn = Turn();
    // WaitPlayDialog returns straight after this method and never reaches its own reset, so the
    // answer is cleared here.
    if (MakePlayDialog* dialog = PlayDialog())
        dialog->SetResult(0);
    BetDialog* dialog = AmountDialog();
    const int32_t unit = Unit(game);
    // The seat's chosen bet belongs to this decision only if a bet or raise was suggested;
    // otherwise it may be left from an earlier one.
    const int32_t suggested =
        turn.suggestedAction == kBet || turn.suggestedAction == kRaise ? seat.GetChosenBet() : 0;
    if (!dialog)
    {
        turn.spreadBetUnits = std::max(suggested, game.GetMinBet());
        SetNextState(kApplyAction);
        return;
    }
    const bool raising = game.GetPot().MustCall();
    if (raising)
        dialog->SetRaiseMode();
    else
        dialog->SetBetMode();
    // The pot counts in units and the dialog in money. With 1000 in money, a unit of 50 and 2
    // units to call, 900 remains to raise with.
    const int64_t call = raising ? game.GetPot().AmountToCall() * unit : 0;
    dialog->SetAmounts(static_cast<int32_t>(seat.GetMoney() - call), game.GetMinBet() * unit,
                       RoundMaximum(game) * unit, suggested * unit);
    SetNextState(kWaitBetDialog);
}

void PokerBettingTurn::WaitBetDialog(PokerGame& game)
{
    BettingTurnState turn = Turn();
    BetDialog* dialog = AmountDialog();
    const int32_t answer = dialog ? dialog->GetResult() : ViewGroup::kResultOK;
    SetTicks(0);
    if (answer == ViewGroup::kResultOK)
    {
        // Back from money to units: 300 at a unit of 50 becomes 6. Without a dialog the units
        // already stored are kept.
        turn.spreadBetUnits = dialog ? dialog->GetAmount() / Unit(game) : turn.spreadBetUnits;
        SetNextState(kApplyAction);
    }
    else if (answer == ViewGroup::kResultCancel)
    {
        // Cancel returns to the play dialog by way of DecideAction, which sees this flag and skips
        // the decider.
        turn.reshowPlayDialog = 1;
        SetNextState(kDecideAction);
    }
    else
        SetNextState(kWaitBetDialog);
    if (dialog && (answer == ViewGroup::kResultOK || answer == ViewGroup::kResultCancel))
        dialog->SetResult(0);
}

void PokerBettingTurn::AnnounceAction(PokerGame& game, PokerPlayer& seat)
{
    BettingTurnState turn = Turn();
    switch (turn.chosenAction)
    {
        case kBet:
            // The first argument asks only for the remark's situation, and the result is dropped;
            // ApplyAction makes the real bet with 0.
            BetSeat(1, 0);
            break;
        case kCall:
            CallSeat(1);
            break;
        case kRaise:
            RaiseSeat(1, 0);
            break;
        case kCheck:
            turn.remarkSituation = kSituationCheck;
            break;
        default:
            turn.remarkSituation = kSituationFold;
            break;
    }
    // Set before the remark starts, because the remark's end wakes the script.
    SetNextState(kApplyAction);
    SayRemark(game, seat);
}

void PokerBettingTurn::ApplyAction(PokerGame& game, PokerPlayer& seat)
{
    BettingTurnState turn = Turn();
    BeforeAction(seat);
    seat.HideHandName();
    seat.HideLowHandName();
    game.HideHintTexts();
    PokerPot& pot = game.GetPot();
    const int32_t units = game.IsHomeGame() ? turn.spreadBetUnits : 0;
    switch (turn.chosenAction)
    {
        case kCheck:
            turn.potResult = pot.Check();
            seat.ShowAction(PokerPlayer::kActionCheck, 0);
            break;
        case kBet:
            turn.potResult = BetSeat(0, units);
            break;
        case kCall:
            turn.potResult = CallSeat(0);
            break;
        case kRaise:
            turn.potResult = RaiseSeat(0, units);
            break;
        default:
            seat.SetStatus(PokerPlayer::kFolded);
            seat.HideCards();
            seat.ShowAction(PokerPlayer::kActionFold, 0);
            FoldCards(game, seat);
            turn.potResult = pot.Fold();
            // The deciders are given this count, so it must fall with each fold.
            --turn.playersLeft;
            break;
    }
    SetNextState(kNextTurn);
    SetTicks(kApplyTicks);
}

void PokerBettingTurn::NextTurn(PokerGame& game)
{
    BettingTurnState turn = Turn();
    game.SetTurnInProgress(0);
    SetTicks(0);
    switch (turn.potResult)
    {
        case PokerPot::RoundComplete:
            SetNextState(kEndRound);
            break;
        case PokerPot::OneSeatLeft:
            SetNextState(UncontestedState());
            break;
        case PokerPot::NoMoreBetting:
            SetNextState(kReturnUncalledBet);
            break;
        default:
        {
            // The pot's answer is not a chair number and has to be looked up before it can become
            // the current seat.
            const int32_t chair = game.FindSeatIndex(turn.potResult);
            // An answer naming no seat closes the round rather than stalling it.
            if (chair < 0)
                return SetNextState(kEndRound);
            game.SetCurrentSeat(chair);
            SetNextState(kBeginTurn);
            break;
        }
    }
}

void PokerBettingTurn::ReturnUncalledBet(PokerGame& game)
{
    ReturnUncalled(game);
    // Later rounds look at this flag to pass over their betting.
    Turn().noMoreBetting = 1;
    SetNextState(kEndRound);
    SetTicks(kReturnTicks);
}
