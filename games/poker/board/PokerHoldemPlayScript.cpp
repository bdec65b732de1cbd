/*
 * Runs one hand of the board games as a chain of timed states, from the sorted cards to the end of
 * the hand. Each state does one step and names the next, while the shared hand state carries the
 * board count, decision, next seat and declarations between them. A betting turn passes through
 * asking, remark and action, and the pot's answer then picks another seat, the end of the round or
 * an uncontested win. Board cards and betting rounds alternate until the board is full, and the
 * showdown settles the pot level by level. A human's choices are polled by re-entering the waiting
 * state.
 */
#include "games/poker/board/PokerHoldemPlayScript.h"

#include "casino/room/Game.h"
#include "games/poker/board/BoardDeciders.h"
#include "games/poker/board/BoardDecisionSteps.h"
#include "games/poker/board/BoardHints.h"
#include "games/poker/board/CrissCrossDecider.h"
#include "games/poker/board/HoldemBetting.h"
#include "games/poker/board/HoldemHandState.h"
#include "games/poker/board/HoldemRemarks.h"
#include "games/poker/board/HoldemSettlement.h"
#include "games/poker/board/HoldemShowdown.h"
#include "games/poker/room/BetDialog.h"
#include "games/poker/room/MakePlayDialog.h"
#include "games/poker/room/PokerDeclareHiLoDialog.h"
#include "games/poker/room/RoomPoker.h"
#include "games/poker/table/Card.h"
#include "games/poker/table/CardView.h"
#include "games/poker/table/FlowStateTrace.h"
#include "games/poker/table/PokerDecisionClock.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

#include <algorithm>
#include <array>

namespace
{
using Action = BoardDecisionSteps::Action;
constexpr Action kFold = BoardDecisionSteps::kFold;
constexpr Action kCheck = BoardDecisionSteps::kCheck;
constexpr Action kBet = BoardDecisionSteps::kBet;
constexpr Action kCall = BoardDecisionSteps::kCall;
constexpr Action kRaise = BoardDecisionSteps::kRaise;

constexpr int32_t kShortWait = 4;
constexpr int32_t kAfterActionTicks = 20;
constexpr int32_t kClosedRoundTicks = 30;
constexpr int32_t kTurnedTicks = 15;
constexpr int32_t kShownTicks = 30;
constexpr int32_t kSettleTicks = 10;
constexpr int32_t kUncontestedTicks = 45;
// Ticks of thinking for each step of the speed delay: a delay of 3 makes a computer seat wait 15.
constexpr int32_t kThinkingPerDelay = 5;
constexpr int32_t kRaisesPerRound = 3;
// Sprite priorities of the face-down boards as they turn: the Criss Cross centre, turned last,
// lies over its arms.
constexpr std::array<int32_t, 5> kCrissCrossPriorities = {100, 101, 104, 103, 102};
constexpr std::array<int32_t, 4> kCincinnatiPriorities = {95, 96, 97, 98};

HoldemHandState& Hand()
{
    return HoldemHandState::Get();
}

// Without a casino the delay is 0, so computer seats act without a thinking pause.
int32_t SpeedDelay(int32_t category)
{
    const Game* casino = TheCasinoGame();
    return casino ? casino->GetSpeedDelayFor(category) : 0;
}

bool BetOrRaise(int32_t action)
{
    return action == kBet || action == kRaise;
}

// Wider than a test for `kIn`: every status but out and folded passes, so a seat that can no
// longer bet may still declare.
bool StillIn(const PokerPlayer* seat)
{
    return seat && seat->GetStatus() != PokerPlayer::kOut &&
           seat->GetStatus() != PokerPlayer::kFolded;
}

MakePlayDialog* PlayDialog()
{
    return ThePokerRoom ? ThePokerRoom->GetMakePlayDialog() : nullptr;
}

BetDialog* AmountDialog()
{
    return ThePokerRoom ? ThePokerRoom->GetBetDialog() : nullptr;
}

PokerDeclareHiLoDialog* DeclareDialog()
{
    return ThePokerRoom ? ThePokerRoom->GetDeclareDialog() : nullptr;
}

// A dialog's answer once it has one, which is taken from it.
int32_t TakeResult(ViewGroup& dialog)
{
    const int32_t result = dialog.GetResult();
    // An answer left in place would be read again the next time this dialog is polled. Zero means
    // the player has not answered yet.
    if (result != 0)
        dialog.SetResult(0);
    return result;
}
} // namespace

// The dialog has one button for check and call and another for bet and raise, so five actions fold
// into three buttons. `HumanPlays` splits them again by what the pot allows.
int32_t PokerHoldemPlayScript::SuggestedButton(int32_t suggestion)
{
    if (suggestion == kFold)
        return MakePlayDialog::kFold;
    return BetOrRaise(suggestion) ? MakePlayDialog::kRaiseOpen : MakePlayDialog::kCallCheck;
}

int32_t PokerHoldemPlayScript::StackUnits(const PokerGame& game, const PokerPlayer& seat)
{
    // Whole units, the rest dropped: 70 in money at a unit of 20 is 3. The floor of 1 keeps a zero
    // unit from dividing.
    return seat.GetMoney() / std::max(game.GetBetUnit(), 1);
}

int32_t PokerHoldemPlayScript::RoundMaximum(const PokerGame& game, int32_t boardUp)
{
    return HoldemBetting::IsLateRound(game, boardUp) ? game.GetMaxLateBet()
                                                     : game.GetMaxOpeningBet();
}

int32_t PokerHoldemPlayScript::PlayAmount(PokerGame& game, const PokerPlayer& seat)
{
    PokerPot& pot = game.GetPot();
    const int64_t owed = pot.AmountToCall();
    const int64_t stack = StackUnits(game, seat);
    // A home game has no fixed amount to show. The 0 marks a seat that must call and whose whole
    // stack goes into the call, leaving nothing to raise with.
    if (game.IsHomeGame())
        return !pot.MayCheck() && owed >= stack ? 0 : MakePlayDialog::kNoRaiseShown;
    const int64_t fixed = HoldemBetting::FixedBet(game, Hand().boardUp);
    // What remains after the call limits the fixed bet. With 5 units, 3 owed and a fixed bet of 4,
    // the amount is 2 units; a stack smaller than the debt gives 0 and not a negative amount.
    const int64_t left = std::max<int64_t>(stack - owed, 0);
    return static_cast<int32_t>(std::min(left, fixed) * game.GetBetUnit());
}

// The face-down cards turn from the highest place to the lowest: Criss Cross from 4 to 0,
// Cincinnati from 3 to 0. `boardUp` is the count before this card is added.
int32_t PokerHoldemPlayScript::TurnedPosition(int32_t kind, int32_t boardUp)
{
    return (kind == PokerGame::kCrissCross ? 4 : 3) - boardUp;
}

int32_t PokerHoldemPlayScript::TurnedPriority(int32_t kind, int32_t boardUp)
{
    if (kind == PokerGame::kCrissCross)
        return kCrissCrossPriorities[std::clamp<int32_t>(boardUp, 0, 4)];
    return kCincinnatiPriorities[std::clamp<int32_t>(boardUp, 0, 3)];
}

int32_t PokerHoldemPlayScript::CompareLines(const PokerPlayer& seat, const PokerPlayer& board)
{
    HandValue highs[2];
    HandValue lows[2];
    HoldemShowdown::EvaluateLines(seat, board, highs, lows);
    // A line wins outright when its high is greater and its low is smaller, since the smaller low
    // value is the better one. A tie in either half, or halves won by different lines, leaves the
    // choice open.
    if (highs[0] > highs[1] && lows[0] < lows[1])
        return PokerDeclareHiLoDialog::kFirstLineOnly;
    if (highs[1] > highs[0] && lows[1] < lows[0])
        return PokerDeclareHiLoDialog::kSecondLineOnly;
    return PokerDeclareHiLoDialog::kEitherLine;
}

// The search starts one chair after `from`, wraps at the last chair and tries `from` itself last.
// A negative status accepts any seat that is not out; -1 means that no seat matched.
int32_t PokerHoldemPlayScript::NextSeatWith(const PokerGame& game, int32_t from, int32_t status)
{
    int32_t chair = from;
    for (int32_t step = 0; step < PokerGame::kSeats; ++step)
    {
        chair = chair + 1 < PokerGame::kSeats ? chair + 1 : 0;
        const PokerPlayer* seat = game.GetSeat(chair);
        if (seat &&
            (status < 0 ? seat->GetStatus() != PokerPlayer::kOut : seat->GetStatus() == status))
            return chair;
    }
    return -1;
}

// The current seat must name a filled chair before this is called, as the pointer is dereferenced
// directly.
PokerPlayer& PokerHoldemPlayScript::Current(const PokerGame& game)
{
    return *game.GetSeat(game.GetCurrentSeat());
}

void PokerHoldemPlayScript::HideActionPlaques(const PokerGame& game)
{
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        if (PokerPlayer* seat = game.GetSeat(chair))
            seat->HideActionPlaque();
}

// Every occupied chair records every seat still `kIn`, itself included, so folded players go on
// watching the others. `flop` picks which of the two counters grows.
void PokerHoldemPlayScript::CountObservers(const PokerGame& game, bool flop)
{
    const ObservationBlock block = HoldemShowdown::Block(game);
    for (int32_t watcher = 0; watcher < PokerGame::kSeats; ++watcher)
    {
        PokerPlayer* observer = game.GetSeat(watcher);
        if (!observer || observer->GetKind() == PokerPlayer::kEmpty)
            continue;
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        {
            const PokerPlayer* seat = game.GetSeat(chair);
            if (!seat || seat->GetStatus() != PokerPlayer::kIn)
                continue;
            if (flop)
                observer->GetObservations().CountStayed(block, chair, Hand().dealtCount);
            else
                observer->GetObservations().CountDealt(block, chair, Hand().dealtCount);
        }
    }
}

void PokerHoldemPlayScript::Start(PokerGame& game)
{
    // With fewer than two hands dealt there is nothing to contest, so the hand goes straight to
    // its end.
    if (Hand().dealtCount < 2)
        return Next(kEnd);
    // The hand state outlives this script's steps, and the deciders, bet limits and board
    // positions all work from this count, so it must start at zero.
    Hand().boardUp = 0;
    // Cincinnati and Criss Cross count no flop.
    CountObservers(game, false);
    Next(kSort, kShortWait);
}

void PokerHoldemPlayScript::Blinds(PokerGame& game)
{
    const int32_t next = HoldemBetting::PostBlinds();
    Hand().nextSeat = next;
    // The pot answers with a hand number when someone is to act, which `FindSeatIndex` turns into
    // a chair. Negative answers are codes, and here those other than `NoMoreBetting` begin an
    // ordinary round.
    if (next >= 0)
    {
        game.SetCurrentSeat(game.FindSeatIndex(next));
        return Next(kTurn);
    }
    Next(next == PokerPot::NoMoreBetting ? kBettingClosed : kRoundStart);
}

void PokerHoldemPlayScript::RoundStart(PokerGame& game)
{
    // Once betting has closed, each later round falls through to `RoundOver`, so the remaining
    // board cards still come without anyone being asked.
    if (Hand().bettingClosed)
        return Next(kRoundOver, kClosedRoundTicks);
    // The first to act is the nearest `kIn` seat after the dealer, and the dealer comes last. The
    // pot is then given that seat's hand index, not its chair.
    const int32_t first = NextSeatWith(game, game.GetDealer(), PokerPlayer::kIn);
    if (first < 0)
        return Next(kRoundOver, kClosedRoundTicks);
    game.SetCurrentSeat(first);
    game.GetPot().StartBettingRound(Current(game).GetHandIndex(), kRaisesPerRound);
    Next(kTurn);
}

void PokerHoldemPlayScript::Turn(PokerGame& game)
{
    PokerPlayer& seat = Current(game);
    const bool human = seat.GetKind() == PokerPlayer::kHumanSeat;
    if (!human)
        seat.ShowAction(PokerPlayer::kActionThinking, 0);
    game.SetSeatHighlight(1);
    Next(kDecide, human ? 0 : kThinkingPerDelay * SpeedDelay(1));
}

// Humans are asked here too, and for them the answer is a suggestion. In a home game a bet or
// raise also leaves an amount on the seat, which a computer seat plays and the amount dialog
// proposes to a human.
int32_t PokerHoldemPlayScript::Ask(PokerGame& game, PokerPlayer& seat)
{
    const HoldemHandState& hand = Hand();
    const PokerDecisionClock clock(game, seat);
    const int32_t action =
        BoardDeciders::Decide(game, hand.boardUp, hand.dealtCount, hand.liveCount);
    if (game.IsHomeGame() && BetOrRaise(action))
        seat.SetChosenBet(seat.ChooseBetAmount(game.GetMinBet(), RoundMaximum(game, hand.boardUp)));
    return action;
}

void PokerHoldemPlayScript::Decide(PokerGame& game)
{
    HoldemHandState& hand = Hand();
    PokerPlayer& seat = Current(game);
    // Set when the player cancels the amount dialog. The play dialog then opens again with the
    // earlier suggestion, without a second call to the decider, and clearing the flag lets the
    // next turn ask afresh.
    if (hand.reshowPlay)
    {
        hand.reshowPlay = 0;
        hand.decision = kAskHuman;
    }
    else if (seat.GetKind() == PokerPlayer::kHumanSeat)
    {
        hand.suggestion = Ask(game, seat);
        hand.decision = kAskHuman;
    }
    else
        hand.decision = seat.GetKind() == PokerPlayer::kComputer ? Ask(game, seat) : kFold;
    seat.HideActionPlaque();
    if (hand.decision == kAskHuman)
    {
        OpenPlayDialog(game);
        return Next(kHints);
    }
    if (game.IsHomeGame() && BetOrRaise(hand.decision))
        hand.chosenBet = seat.GetChosenBet();
    // Both sides are in bet units: a home-game seat with 3 units under a minimum of 5 checks
    // instead of betting. Raises are not changed here.
    if (game.IsHomeGame() && hand.decision == kBet && StackUnits(game, seat) < game.GetMinBet())
        hand.decision = kCheck;
    Next(kRemark);
}

void PokerHoldemPlayScript::OpenPlayDialog(PokerGame& game)
{
    MakePlayDialog* dialog = PlayDialog();
    if (!dialog)
        return;
    // The flag is 1 for a casino game before any board card is up.
    const int32_t firstRound = !game.IsHomeGame() && Hand().boardUp == 0 ? 1 : 0;
    dialog->Show(PlayAmount(game, Current(game)), firstRound, 0,
                 SuggestedButton(Hand().suggestion));
}

int32_t PokerHoldemPlayScript::PlayAnswer()
{
    if (MakePlayDialog* dialog = PlayDialog())
        return TakeResult(*dialog);
    // With no dialog to answer, the suggestion is played at once; polling for a result would
    // otherwise go on without end.
    return SuggestedButton(Hand().suggestion);
}

void PokerHoldemPlayScript::HumanPlays(PokerGame& game)
{
    HoldemHandState& hand = Hand();
    // The same button means different actions: raise/open is a bet when the seat may check and a
    // raise when it owes, and call/check splits the same way.
    const bool mayCheck = game.GetPot().MayCheck();
    switch (PlayAnswer())
    {
        case MakePlayDialog::kRaiseOpen:
            hand.decision = mayCheck ? kBet : kRaise;
            // Outside home games the amount is fixed, so the action follows without the amount
            // dialog.
            if (!game.IsHomeGame())
                return Next(kAct);
            OpenBetDialog(game);
            return Next(kHumanAmount);
        case MakePlayDialog::kCallCheck:
            hand.decision = mayCheck ? kCheck : kCall;
            return Next(kAct);
        case MakePlayDialog::kFold:
            hand.decision = kFold;
            return Next(kAct);
        default:
            // No answer yet, so the state enters itself again. The hints state is not repeated,
            // which shows the hints once for each opening of the dialog.
            return Next(kHumanPlays);
    }
}

void PokerHoldemPlayScript::OpenBetDialog(PokerGame& game)
{
    BetDialog* dialog = AmountDialog();
    if (!dialog)
        return;
    const PokerPot& pot = game.GetPot();
    const int32_t unit = game.GetBetUnit();
    const PokerPlayer& seat = Current(game);
    int32_t money = seat.GetMoney();
    // When a call is owed, the dialog's limit is the money left after it, so the chosen raise does
    // not include the call. With 500 in money and 3 units of 20 owed, the limit is 440.
    if (pot.MustCall())
    {
        dialog->SetRaiseMode();
        money -= static_cast<int32_t>(pot.AmountToCall() * unit);
    }
    else
        dialog->SetBetMode();
    // A seat's chosen bet is proposed when the decider suggested betting or raising; otherwise it
    // could be left from an earlier turn, so 0 is passed.
    const int32_t proposal = BetOrRaise(Hand().suggestion) ? seat.GetChosenBet() * unit : 0;
    dialog->SetAmounts(money, game.GetMinBet() * unit, RoundMaximum(game, Hand().boardUp) * unit,
                       proposal);
}

void PokerHoldemPlayScript::HumanAmount(PokerGame& game)
{
    HoldemHandState& hand = Hand();
    BetDialog* dialog = AmountDialog();
    if (!dialog)
    {
        hand.chosenBet = Current(game).GetChosenBet();
        return Next(kAct);
    }
    switch (TakeResult(*dialog))
    {
        case ViewGroup::kResultOK:
            // The dialog works in money and the betting in units, so the answer is converted back:
            // 100 at a unit of 20 is 5.
            hand.chosenBet = dialog->GetAmount() / std::max(game.GetBetUnit(), 1);
            return Next(kAct);
        case ViewGroup::kResultCancel:
            // Cancel returns to the choice of play, not to the next seat. The flag makes `Decide`
            // open that dialog again.
            hand.reshowPlay = 1;
            return Next(kDecide);
        default:
            return Next(kHumanAmount);
    }
}

void PokerHoldemPlayScript::Remark(PokerGame& game)
{
    HoldemHandState& hand = Hand();
    // The betting calls take 1 here and their results are dropped. `Act` calls them again with 0
    // and keeps the next seat they return.
    switch (hand.decision)
    {
        case kCheck:
            hand.lastAction = HoldemRemarks::kChecked;
            break;
        case kBet:
            HoldemBetting::HoldemBet(1, 0);
            break;
        case kCall:
            HoldemBetting::HoldemCall(1);
            break;
        case kRaise:
            HoldemBetting::HoldemRaise(1, 0);
            break;
        default:
            hand.lastAction = HoldemRemarks::kFolded;
            break;
    }
    // The remark wakes the script, perhaps at once.
    WaitFor(kAct);
    // With no remark to wake the script, it must wake itself, or the hand would stop before the
    // action.
    if (!HoldemRemarks::ActionRemark(game, Current(game), hand.lastAction, this))
        SetTicks(0);
}

void PokerHoldemPlayScript::Act(PokerGame& game)
{
    HoldemHandState& hand = Hand();
    PokerPlayer& seat = Current(game);
    seat.HideHandName();
    seat.HideLowHandName();
    seat.HideLabels();
    game.HideHintTexts();
    // Home games pass the chosen number of units; other games pass 0, as their bets are fixed.
    const int32_t amount = game.IsHomeGame() ? hand.chosenBet : 0;
    switch (hand.decision)
    {
        case kCheck:
            hand.nextSeat = game.GetPot().Check();
            seat.ShowAction(PokerPlayer::kActionCheck, 0);
            break;
        case kBet:
            hand.nextSeat = HoldemBetting::HoldemBet(0, amount);
            break;
        case kCall:
            hand.nextSeat = HoldemBetting::HoldemCall(0);
            break;
        case kRaise:
            hand.nextSeat = HoldemBetting::HoldemRaise(0, amount);
            break;
        default:
            // The folded status keeps the seat out of later searches for a seat to act and out of
            // the declarations. The live count drops here too, and the deciders read it on the
            // next turn.
            seat.SetStatus(PokerPlayer::kFolded);
            seat.HideCards();
            seat.ShowAction(PokerPlayer::kActionFold, 0);
            hand.nextSeat = game.GetPot().Fold();
            --hand.liveCount;
            break;
    }
    Next(kAfterAction, kAfterActionTicks);
}

void PokerHoldemPlayScript::AfterAction(PokerGame& game)
{
    game.SetSeatHighlight(0);
    const int32_t next = Hand().nextSeat;
    // A number of zero or more is the next hand to act. Of the negative codes, one seat left skips
    // the showdown, no more betting closes the later rounds as well, and the others end just this
    // round.
    if (next >= 0)
    {
        game.SetCurrentSeat(game.FindSeatIndex(next));
        return Next(kTurn);
    }
    if (next == PokerPot::OneSeatLeft)
        return Next(kUncontested);
    Next(next == PokerPot::NoMoreBetting ? kBettingClosed : kRoundOver);
}

void PokerHoldemPlayScript::CloseBetting(PokerGame& game)
{
    // The uncalled part goes back before the flag is set. From then on the flag makes each
    // `RoundStart` pass over the betting while the board is completed.
    HoldemBetting::ReturnUncalled(game);
    Hand().bettingClosed = 1;
    Next(kRoundOver, kShortWait);
}

void PokerHoldemPlayScript::RoundOver(PokerGame& game)
{
    HoldemHandState& hand = Hand();
    const int32_t kind = game.GetKind();
    // Cincinnati has four board cards and the other games five. A five-card game with three up
    // goes on to another card; with five up it goes to the showdown, by way of the declarations in
    // Criss Cross.
    const int32_t lastBoard = kind == PokerGame::kCincinnati ? 4 : 5;
    int32_t next =
        kind == PokerGame::kCincinnati || kind == PokerGame::kCrissCross ? kBoardTurn : kBoardDeal;
    if (hand.boardUp >= lastBoard)
    {
        hand.showdownPending = 1;
        next = kind == PokerGame::kCrissCross ? kDeclareStart : kShowdownStart;
    }
    SetNextState(next);
    SetSeconds(1);
}

void PokerHoldemPlayScript::DealBoardCard(PokerGame& game)
{
    HoldemHandState& hand = Hand();
    HideActionPlaques(game);
    ++hand.boardUp;
    // The count has just grown, so cards 1 and 2 lead straight to the next deal, and cards 3, 4
    // and 5 each lead to a betting round. The next state is set before the deal, which is handed
    // this script.
    WaitFor(hand.boardUp < 3 ? kBoardDeal : kRoundStart);
    // The third card completes the flop, so the seats still in are counted once per hand here.
    if (hand.boardUp == 3)
        CountObservers(game, true);
    game.DealCard(game.GetBoardSeat(), 1, 1, this, 0, 0, 0);
}

void PokerHoldemPlayScript::TurnBoardCard(PokerGame& game)
{
    HoldemHandState& hand = Hand();
    HideActionPlaques(game);
    const PokerPlayer* board = game.GetBoardSeat();
    // The place is taken from the count before it grows below. A missing card is passed over, but
    // the count still rises, so the hand moves on.
    if (Card* card = board ? board->CardAt(TurnedPosition(game.GetKind(), hand.boardUp)) : nullptr)
    {
        card->ShowFace();
        if (CardView* sprite = card->GetSprite())
            sprite->SetPriority(TurnedPriority(game.GetKind(), hand.boardUp));
    }
    ++hand.boardUp;
    Next(kRoundStart, kTurnedTicks);
}

void PokerHoldemPlayScript::AskDeclaration(PokerGame& game)
{
    const int32_t chair = Hand().declareSeat;
    const PokerPlayer* seat = game.GetSeat(chair);
    // Humans declare in a first walk round the table and computers in a second, so this walk skips
    // computer seats, empty chairs and folded hands.
    if (!seat || seat->GetKind() != PokerPlayer::kHumanSeat || !StillIn(seat))
        return Next(kDeclareNext);
    if (PokerDeclareHiLoDialog* dialog = DeclareDialog())
        dialog->Show(CompareLines(*seat, *game.GetBoardSeat()));
    Next(kDeclarePoll);
}

void PokerHoldemPlayScript::PollDeclaration()
{
    HoldemHandState& hand = Hand();
    const int32_t chair = hand.declareSeat;
    PokerDeclareHiLoDialog* dialog = DeclareDialog();
    // Without a dialog the seat is declared high, since waiting for an answer would hold up the
    // hand.
    if (!dialog)
    {
        hand.declaration[chair] = HoldemShowdown::kHigh;
        return Next(kDeclareNext);
    }
    if (TakeResult(*dialog) != ViewGroup::kResultOK)
        return Next(kDeclarePoll);
    hand.declaration[chair] = dialog->GetSelection();
    if (dialog->GetSelection() == PokerDeclareHiLoDialog::kBoth)
        hand.declareLine[chair] = dialog->GetLine() == 2 ? 1 : 0;
    Next(kDeclareNext);
}

void PokerHoldemPlayScript::ComputerDeclare(PokerGame& game)
{
    HoldemHandState& hand = Hand();
    const int32_t chair = hand.declareSeat;
    const PokerPlayer* seat = game.GetSeat(chair);
    if (!seat || seat->GetKind() != PokerPlayer::kComputer || !StillIn(seat))
        return Next(kComputerDeclareNext);
    // The decider is passed no seat, so the current seat must be set first. It writes the
    // declaration and the line through the two references.
    game.SetCurrentSeat(chair);
    CrissCrossDecider::DecideCrissCrossDeclare(hand.declaration[chair], hand.declareLine[chair]);
    Next(kDeclareRemark);
}

// One step of a walk that starts after the dealer and ends with the dealer. `declareSeat` is then
// put back on the chair after the dealer, ready for a second walk. With the dealer in the last
// chair, each walk runs from 0 to that chair and leaves 0 behind.
void PokerHoldemPlayScript::NextDeclarer(PokerGame& game, int32_t again, int32_t after)
{
    HoldemHandState& hand = Hand();
    const int32_t following = hand.declareSeat + 1 < PokerGame::kSeats ? hand.declareSeat + 1 : 0;
    if (hand.declareSeat != game.GetDealer())
    {
        hand.declareSeat = following;
        return Next(again);
    }
    const int32_t dealer = game.GetDealer();
    hand.declareSeat = dealer + 1 < PokerGame::kSeats ? dealer + 1 : 0;
    Next(after);
}

void PokerHoldemPlayScript::ShowHand(PokerGame& game)
{
    const int32_t number = game.GetPot().NextSeatToShow();
    // The state repeats itself, one hand for each pass, until the pot has no more hands to show at
    // this level.
    if (number < 0)
        return Next(kSettle, kSettleTicks);
    HoldemShowdown::ShowHand(game, number);
    Next(kShowHand, kShownTicks);
}

void PokerHoldemPlayScript::EndOfHand(PokerGame& game)
{
    HoldemHandState& hand = Hand();
    int32_t place = 0;
    int32_t money = 0;
    if (game.InTournament())
    {
        const int32_t winner = game.CheckTournamentWinner(place, money);
        // A negative answer means the tournament goes on. The place and the money are filled by
        // the call but not used here.
        if (winner >= 0)
        {
            hand.tournamentWinner = winner;
            return Next(kTournamentOver);
        }
    }
    // The next state is set before the remark, which may wake the script through the pointer it is
    // given. When there is no remark, one tick does the waking.
    WaitFor(kPause);
    if (!HoldemRemarks::EndOfHandRemark(game, this))
        SetTicks(1);
}

void PokerHoldemPlayScript::Pause()
{
    const int32_t delay = SpeedDelay(3);
    SetNextState(kPauseOver);
    // Delays of 0, 1 and 2 pause for 1, 2 and 3 seconds; any other value pauses for 3.
    SetSeconds(delay >= 0 && delay <= 2 ? delay + 1 : 3);
}

void PokerHoldemPlayScript::End(PokerGame& game)
{
    // Dealing is allowed again before the parent lets go of this script, as no member may be
    // touched after that. The parent's ticks are set to 0 so that it carries on without waiting.
    game.AllowDeal();
    if (auto* parent = static_cast<kelScript*>(GetClient()))
    {
        parent->SetTicks(0);
        parent->SetScript(nullptr); // deletes this script: nothing may follow
    }
}

// Each case returns right after its handler, because `kEnd` may delete this script. Without a game
// no next state is named, and the chain stops there.
void PokerHoldemPlayScript::ChangeState(int32_t newState)
{
    trace.Enter(newState);
    kelScript::ChangeState(newState);
    PokerGame* game = ThePokerGame;
    if (!game)
        return;
    switch (newState)
    {
        case kStart:
            return Start(*game);
        case kSort:
            for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
                if (PokerPlayer* seat = game->GetSeat(chair);
                    seat && seat->GetKind() == PokerPlayer::kHumanSeat)
                {
                    seat->SortCards();
                    seat->ArrangeCards();
                }
            // Home games post no blinds, so they go straight to the first betting round.
            return Next(game->IsHomeGame() ? kRoundStart : kBlinds, kShortWait);
        case kBlinds:
            return Blinds(*game);
        case kRoundStart:
            return RoundStart(*game);
        case kTurn:
            return Turn(*game);
        case kDecide:
            return Decide(*game);
        case kHumanPlays:
            return HumanPlays(*game);
        case kHumanAmount:
            return HumanAmount(*game);
        case kHints:
            // Hints have a state of their own between the opening of the dialog and the polling,
            // so they are not drawn again on each poll.
            BoardHints::ShowHints(Hand().boardUp);
            return Next(kHumanPlays);
        case kRemark:
            return Remark(*game);
        case kAct:
            return Act(*game);
        case kAfterAction:
            return AfterAction(*game);
        case kBettingClosed:
            return CloseBetting(*game);
        case kRoundOver:
            return RoundOver(*game);
        case kBoardDeal:
            return DealBoardCard(*game);
        case kBoardTurn:
            return TurnBoardCard(*game);
        case kDeclareStart:
            Hand().declareSeat = (game->GetDealer() + 1) % PokerGame::kSeats;
            return Next(kDeclareAsk);
        case kDeclareAsk:
            return AskDeclaration(*game);
        case kDeclarePoll:
            return PollDeclaration();
        case kDeclareNext:
            return NextDeclarer(*game, kDeclareAsk, kComputerDeclare);
        case kComputerDeclare:
            return ComputerDeclare(*game);
        case kDeclareRemark:
            return Next(kComputerDeclareNext);
        case kComputerDeclareNext:
            return NextDeclarer(*game, kComputerDeclare, kShowdownStart);
        case kShowdownStart:
            HideActionPlaques(*game);
            // `kSettle` leads back here, so each pass shows and settles one level of the pot. When
            // the pot has no further level to begin, the hand ends.
            return Next(game->GetPot().BeginShowdown() ? kShowHand : kEndOfHand);
        case kShowHand:
            return ShowHand(*game);
        case kSettle:
            HoldemSettlement::SettleLevel(*game);
            return Next(kShowdownStart, kShownTicks);
        case kUncontested:
            HoldemSettlement::WinUncontested(*game);
            return Next(kEndOfHand, kUncontestedTicks);
        case kEndOfHand:
            return EndOfHand(*game);
        case kTournamentOver:
            // As with the other remarks, the state to wake into is set before the call that
            // receives this script.
            WaitFor(kPause);
            return HoldemRemarks::TournamentRemark(*game, Hand().tournamentWinner, this);
        case kPause:
            return Pause();
        case kPauseOver:
            return Next(kEnd);
        case kEnd:
            return End(*game);
        default:
            return;
    }
}
