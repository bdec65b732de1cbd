/*
 * Runs one hand of draw poker as a timed state machine: ChangeState sends each state to its step,
 * and the step names the next state. A hand goes through sorting, a betting round, the draw, a
 * second betting round, then a showdown or an uncontested win, a closing remark and the return to
 * the parent script. Steps pass values on through the table's DrawHandState, its current seat and
 * its PokerPot, so each relies on what earlier ones left there. Amounts are counted in bet units
 * and turned into dollars where money moves.
 */
#include "games/poker/online/WEXPokerDrawPlayScript.h"

#include "casino/room/BoardRoom.h"
#include "casino/room/CasinoRoom.h"
#include "engine/platform/Random.h"
#include "games/poker/drawstud/computer/DrawBetting.h"
#include "games/poker/drawstud/computer/DrawDiscards.h"
#include "games/poker/online/WEXBetDialog.h"
#include "games/poker/online/WEXDiscardDialog.h"
#include "games/poker/online/WEXDrawDecisionTable.h"
#include "games/poker/online/WEXMakePlayDialog.h"
#include "games/poker/online/WEXPokerCard.h"
#include "games/poker/online/WEXPokerCharacter.h"
#include "games/poker/online/WEXPokerGame.h"
#include "games/poker/online/WEXPokerPlayer.h"
#include "games/poker/online/WEXRoomPoker.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/ObservationRecord.h"

#include <algorithm>

namespace
{
// These values share the switch in ChangeState with kMakePlayAnswer, kBetAnswer and
// kDiscardAnswer, so a new state must differ from those three as well.
enum State : int32_t
{
    kStart = 0,
    kSortHands = 1,
    kRoundStart = 3,
    kHighlight = 4,
    kDecide = 5,
    kTakeOwnPlay = 8,
    kPreview = 10,
    kApply = 11,
    kFollowPot = 12,
    kReturnUncalled = 13,
    kRoundEnd = 14,
    kDrawStart = 15,
    kOwnDiscardsDone = 16,
    kDrawSeat = 17,
    kComputerDiscards = 18,
    kNoDrawRemark = 19,
    kDiscardFlagged = 20,
    kReplacement = 22,
    kLayOutDraw = 23,
    kNoDrawRemark2 = 24,
    kNextDrawSeat = 25,
    kDrawEnd = 26,
    kShowdown = 35,
    kShowHand = 36,
    kAward = 37,
    kUncontested = 38,
    kEndRemark = 39,
    kClearHighlight = 41,
    kPause = 42,
    kEnd = 44,
};

constexpr int32_t kRaisesAllowed = 3;
constexpr int32_t kThinkingTicks = 20;
constexpr int32_t kSecond = 60;
// Stands in for a pot result when a play is only tried out; PreviewPlay ignores it.
constexpr int32_t kProbe = -99;
constexpr int32_t kLocalDiscards = 3;
constexpr int32_t kActionCheck = 5;
constexpr int32_t kActionFold = 4;
constexpr int32_t kActionCall = 3;
constexpr int32_t kActionOpen = 1;
constexpr int32_t kActionRaise = 2;
constexpr int32_t kActionAllIn = 9;
constexpr int32_t kActionThinking = 99;
// The number of cards drawn is added to this code: 100 for none, 102 for two.
constexpr int32_t kActionStandPat = 100;

// Needs a current table. ChangeState tests for one before it runs a step, so the steps use this
// without a check.
WEXPokerGame& Table()
{
    return *WEXPokerGame::Current();
}

DrawHandState& Hand()
{
    return Table().GetHand();
}

// A null seat clears the highlight. In a room that is not a BoardRoom nothing happens.
void SetActive(const WEXPokerPlayer* seat)
{
    if (auto* room = dynamic_cast<BoardRoom*>(CasinoRoom::Current()))
        room->SetActiveCharacter(seat ? seat->GetCharacter() : nullptr);
}

bool Strong(const WEXPokerPlayer& seat)
{
    return seat.GetCards().Evaluate(HandSwitches::HighHand).GetCategory() >= HandValue::Straight;
}

// Gives 0 to n - 1, and 0 for an n of zero or less, which IsSmallPot relies on when fewer than
// four seats were dealt in.
int32_t Draw(int32_t n)
{
    return n > 0 ? static_cast<int32_t>(RandomBelow(static_cast<uint32_t>(n))) : 0;
}
} // namespace

// For steps that go on by themselves after a number of ticks.
void WEXPokerDrawPlayScript::Go(int32_t state, int32_t ticks)
{
    SetNextState(state);
    SetTicks(ticks);
}

// For steps that depend on an answer or a recorded play: with the timer cleared, something outside
// the step has to wake the script.
void WEXPokerDrawPlayScript::Wait(int32_t state)
{
    SetNextState(state);
    ClearTimer();
}

WEXPokerPlayer& WEXPokerDrawPlayScript::Current() const
{
    return *Table().GetSeat(Table().GetCurrentSeat());
}

void WEXPokerDrawPlayScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    if (!WEXPokerGame::Current())
        return;
    switch (newState)
    {
        case kStart:
            Start();
            break;
        case kSortHands:
            SortHands();
            break;
        case kRoundStart:
            StartRound();
            break;
        case kHighlight:
            Highlight();
            break;
        case kDecide:
            Decide();
            break;
        case kMakePlayAnswer:
            TakeMakePlayAnswer();
            break;
        case kBetAnswer:
            TakeBetAnswer();
            break;
        case kTakeOwnPlay:
            TakeOwnPlay();
            break;
        case kPreview:
            PreviewPlay();
            break;
        case kApply:
            ApplyPlay();
            break;
        case kFollowPot:
            FollowPot();
            break;
        case kReturnUncalled:
            ReturnUncalled();
            break;
        case kRoundEnd:
            EndRound();
            break;
        case kDrawStart:
            StartDraw();
            break;
        // The local player's draw goes past DiscardFlagged, which works from discardFlags;
        // TakeOwnDiscards leaves those at zero and records the choice with the table instead.
        case kOwnDiscardsDone:
            Go(kReplacement, 0);
            break;
        case kDrawSeat:
            DrawSeat();
            break;
        case kComputerDiscards:
            DecideDiscards();
            break;
        case kNoDrawRemark:
        case kNoDrawRemark2:
            Go(newState == kNoDrawRemark ? kDiscardFlagged : kNextDrawSeat, 0);
            break;
        case kDiscardFlagged:
            DiscardFlagged();
            break;
        case kDiscardAnswer:
            TakeOwnDiscards();
            break;
        case kReplacement:
            DealReplacement();
            break;
        case kLayOutDraw:
            LayOutDraw();
            break;
        case kNextDrawSeat:
            NextDrawSeat();
            break;
        // Back to betting. StartDraw has set afterDraw by now, so the next EndRound leads to the
        // showdown and not to another draw.
        case kDrawEnd:
            Go(kRoundStart, 30);
            break;
        case kShowdown:
            Showdown();
            break;
        case kShowHand:
            ShowNextHand();
            break;
        case kAward:
            Award();
            break;
        case kUncontested:
            Uncontested();
            break;
        case kEndRemark:
            EndRemark();
            break;
        case kClearHighlight:
            SetActive(nullptr);
            Go(kPause, kSecond);
            break;
        case kPause:
            Go(kEnd, 0);
            break;
        case kEnd:
            HandBack();
            break;
        default:
            break;
    }
}

void WEXPokerDrawPlayScript::Start()
{
    // With fewer than two seats dealt in there is nobody to play against, and the hand goes
    // straight back to the parent.
    if (Hand().dealtIn < 2)
    {
        Go(kEnd, 0);
        return;
    }
    Hand().afterDraw = false;
    // Every occupied seat keeps its own record of the table, so each one counts each seat that
    // starts the hand, itself included.
    for (ObservationRecord* seen : Observers())
        for (int32_t chair = 0; chair < WEXPokerGame::kSeats; ++chair)
            if (Table().GetSeat(chair)->GetStatus() == 1)
                seen->CountDrawDealt(chair, Hand().dealtIn);
    Go(kSortHands, 4);
}

// The pointers lead into the seats' own records, so the list is built afresh for each use and not
// kept.
std::vector<ObservationRecord*> WEXPokerDrawPlayScript::Observers()
{
    std::vector<ObservationRecord*> records;
    for (int32_t n = 0; n < WEXPokerGame::kSeats; ++n)
        if (WEXPokerPlayer* seat = Table().GetSeat(n); seat->GetKind() != WEXPokerPlayer::kEmpty)
            records.push_back(&seat->GetObservations());
    return records;
}

void WEXPokerDrawPlayScript::SortHands()
{
    for (int32_t n = 0; n < WEXPokerGame::kSeats; ++n)
    {
        WEXPokerPlayer* seat = Table().GetSeat(n);
        if (seat->GetKind() == WEXPokerPlayer::kEmpty || seat->GetStatus() == 0)
            continue;
        seat->SortCards(false);
        // Only the local seat's cards are arranged with true; the other hands pass false.
        if (Table().IsLocalSeat(seat))
            seat->ArrangeCards(true);
        else
            seat->ArrangeDrawCards(false);
    }
    Go(kRoundStart, 4);
}

void WEXPokerDrawPlayScript::StartRound()
{
    // Set by ReturnUncalled when no more betting is possible. The round after the draw is then
    // skipped, but EndRound still runs and moves the hand on.
    if (Hand().noMoreBetting)
    {
        Go(kRoundEnd, 30);
        return;
    }
    // Counting starts at the dealer and steps before it tests, so the first to act is the next
    // seat with status 1, and the dealer does not open while another such seat comes first.
    Table().SetCurrentSeat(Table().GetDealer());
    StepToNextInHand();
    Table().GetPot().StartBettingRound(Current().GetSeat(), kRaisesAllowed);
    Go(kHighlight, 0);
}

// The seats still to act: in the hand, neither folded nor all-in.
void WEXPokerDrawPlayScript::StepToNextInHand()
{
    WEXPokerGame& table = Table();
    // The limit on tries ends the search when no seat has status 1; without it the loop would
    // never finish.
    for (int32_t tries = 0; tries < WEXPokerGame::kSeats; ++tries)
    {
        table.AdvanceCurrentSeat();
        if (Current().GetStatus() == 1)
            return;
    }
}

void WEXPokerDrawPlayScript::Highlight()
{
    WEXPokerPlayer& seat = Current();
    SetActive(&seat);
    // A computer seat shows that it is thinking for 20 ticks before it decides. Other seats are
    // asked at once.
    if (seat.GetKind() == WEXPokerPlayer::kComputer)
    {
        seat.ShowAction(kActionThinking, 0);
        Go(kDecide, kThinkingTicks);
        return;
    }
    Go(kDecide, 0);
}

// The usual bet of the current round in units, used by PlaySeatBet and PlaySeatRaise when they are
// given no amount.
int32_t WEXPokerDrawPlayScript::BetSize() const
{
    return Hand().afterDraw ? Table().GetBetAfterDraw() : Table().GetBetBeforeDraw();
}

int32_t WEXPokerDrawPlayScript::MaximumBet() const
{
    return Hand().afterDraw ? Table().GetMaxBetAfterDraw() : Table().GetMaxBetBeforeDraw();
}

void WEXPokerDrawPlayScript::Decide()
{
    DrawHandState& hand = Hand();
    WEXPokerGame& table = Table();
    WEXPokerPlayer& seat = Current();
    PokerPot& pot = table.GetPot();
    // Whole units only: $47 at a $5 unit is 9, and the odd $2 does not count.
    hand.affordable = seat.GetMoney() / table.GetBetUnit();
    // After a cancelled bet reAsk is set, which leads past the computer's choice to the dialog.
    if (seat.GetKind() == WEXPokerPlayer::kComputer && !hand.reAsk)
    {
        WEXDrawDecisionTable view(table);
        hand.decision = DecideDrawBet(view, hand.afterDraw ? 0 : 1, hand.dealtIn, hand.live,
                                      hand.anteMultiplier);
        if (hand.decision == DrawHandState::kBetPlay || hand.decision == DrawHandState::kRaisePlay)
        {
            seat.SetChosenBet(seat.ChooseBetAmount(table.GetMinimumBet(), MaximumBet()));
            hand.chosenAmount = seat.GetChosenBet();
        }
        // The decision is fitted to what the pot allows, and the order of the tests matters
        // because one result feeds the next. A bet facing another bet becomes a raise, and then a
        // call if no raise is left. A bet the seat cannot afford becomes a check, and then a call
        // if there is something to call.
        if (hand.decision == DrawHandState::kBetPlay && hand.affordable < table.GetMinimumBet())
            hand.decision = DrawHandState::kCheckPlay;
        // A check the pot does not allow is a call; a call with nothing to call is a check.
        if (hand.decision == DrawHandState::kCheckPlay && !pot.MayCheck())
            hand.decision = DrawHandState::kCallPlay;
        if (hand.decision == DrawHandState::kCallPlay && pot.MayCheck())
            hand.decision = DrawHandState::kCheckPlay;
        if (hand.decision == DrawHandState::kRaisePlay && pot.MayCheck())
            hand.decision = DrawHandState::kBetPlay;
        if (hand.decision == DrawHandState::kBetPlay && !pot.MayCheck())
            hand.decision = DrawHandState::kRaisePlay;
        if (hand.decision == DrawHandState::kRaisePlay && !pot.MayRaise())
            hand.decision = DrawHandState::kCallPlay;
        Go(kPreview, 0);
        return;
    }
    hand.reAsk = false;
    hand.decision = DrawHandState::kAskPlayer;
    WEXRoomPoker* room = WEXRoomPoker::Current();
    if (!room)
        return;
    room->PrepareDialog(WEXRoomPoker::kMakePlay);
    MakePlayLayout::Turn turn;
    turn.bankroll = seat.GetMoney();
    turn.toCall = static_cast<int32_t>(pot.AmountToCall());
    turn.raiseAllowed = pot.MayRaise();
    turn.mayCheck = pot.MayCheck();
    // With 5 units to call, a seat that can afford 5 gets 0 and one that can afford 6 gets -1.
    // When checking is allowed it is -1 whatever the money.
    turn.raiseFloorCheck = !pot.MayCheck() && hand.affordable <= pot.AmountToCall() ? 0 : -1;
    turn.minimumBet = table.GetMinimumBet();
    // The zero bounds do not limit the bet: TakeMakePlayAnswer shows the bet dialog with the real
    // ones.
    room->GetMakePlayDialog()->Show(turn, 0, 0);
    Wait(kMakePlayAnswer);
}

void WEXPokerDrawPlayScript::TakeMakePlayAnswer()
{
    DrawHandState& hand = Hand();
    WEXPokerGame& table = Table();
    WEXRoomPoker* room = WEXRoomPoker::Current();
    PokerPot& pot = table.GetPot();
    // Without a room the answer is -1, which matches no button, so the step goes back to waiting.
    // The branches that use the room are reached only when there is one.
    const int32_t answer = room ? room->GetAnswer(WEXRoomPoker::kMakePlay) : -1;
    if (answer == WEXMakePlayDialog::kAnswerRaise)
    {
        // One button serves both plays: it opens when checking is allowed and raises when there is
        // a bet to meet.
        hand.decision = pot.MayCheck() ? DrawHandState::kBetPlay : DrawHandState::kRaisePlay;
        room->PrepareDialog(WEXRoomPoker::kBet);
        WEXBetDialog* bet = room->GetBetDialog();
        const int32_t unit = table.GetBetUnit();
        int32_t bankroll = Current().GetMoney();
        if (pot.MustCall())
        {
            bet->SetRaiseMode();
            // The call is taken off first, so the dialog offers only what can go on top of it.
            // With $100, a $5 unit and 4 units to call, $80 is left to raise with.
            bankroll -= static_cast<int32_t>(pot.AmountToCall()) * unit;
        }
        else
            bet->SetBetMode();
        bet->Show(bankroll, table.GetMinimumBet() * unit, MaximumBet() * unit, 0);
        Wait(kBetAnswer);
        return;
    }
    // An answer of 0, or anything else unknown, is no decision, so the script waits for another.
    if (answer != WEXMakePlayDialog::kAnswerCall && answer != WEXMakePlayDialog::kAnswerFold)
    {
        Wait(kMakePlayAnswer);
        return;
    }
    hand.decision = answer == WEXMakePlayDialog::kAnswerFold ? DrawHandState::kFoldPlay
                    : pot.MayCheck()                         ? DrawHandState::kCheckPlay
                                                             : DrawHandState::kCallPlay;
    // The wait is set up before the play is recorded. The other way round, Wait would clear a
    // wake-up that came out of the recording. For a fold, check or call the amount may be left
    // over from an earlier bet; TakeOwnPlay reads an amount only for a bet or a raise.
    Wait(kTakeOwnPlay);
    table.RecordPlay(static_cast<uint8_t>(hand.decision), hand.chosenAmount);
}

void WEXPokerDrawPlayScript::TakeBetAnswer()
{
    DrawHandState& hand = Hand();
    WEXRoomPoker* room = WEXRoomPoker::Current();
    const int32_t answer = room ? room->GetAnswer(WEXRoomPoker::kBet) : -1;
    if (answer == WEXBetDialog::kAnswerOK)
    {
        // The dialog counts dollars while chosenAmount counts units, so $30 at a $5 unit becomes
        // 6.
        hand.chosenAmount = room->GetBetDialog()->GetAmount() / Table().GetBetUnit();
        Wait(kTakeOwnPlay);
        Table().RecordPlay(static_cast<uint8_t>(hand.decision), hand.chosenAmount);
        return;
    }
    if (answer == WEXBetDialog::kAnswerCancel)
    {
        // Cancelling drops only the amount: Decide runs again and offers check, call, raise and
        // fold once more.
        hand.reAsk = true;
        Go(kDecide, 0);
        return;
    }
    Wait(kBetAnswer);
}

void WEXPokerDrawPlayScript::TakeOwnPlay()
{
    DrawHandState& hand = Hand();
    WEXPokerPlayer& seat = Current();
    // The play is taken from the seat, where it was recorded, and replaces the decision kept in
    // the hand. From here it goes directly to ApplyPlay, so no remark is made for it.
    hand.decision = seat.GetPlayKind();
    if (hand.decision == DrawHandState::kBetPlay || hand.decision == DrawHandState::kRaisePlay)
        hand.chosenAmount = seat.GetPlayAmount() / Table().GetBetUnit();
    seat.ClearAction();
    Go(kApply, 0);
}

// Finds out what the play will turn out to be, without moving money, so that the character's
// remark comes before the chips. The trial matters for a raise, which may end as a call and should
// be spoken of as one.
void WEXPokerDrawPlayScript::PreviewPlay()
{
    DrawHandState& hand = Hand();
    switch (hand.decision)
    {
        case DrawHandState::kCheckPlay:
            hand.situation = DrawHandState::kCheck;
            break;
        case DrawHandState::kBetPlay:
            PlaySeatBet(true, hand.chosenAmount);
            break;
        case DrawHandState::kCallPlay:
            PlaySeatCall(true);
            break;
        case DrawHandState::kRaisePlay:
            PlaySeatRaise(true, hand.chosenAmount);
            break;
        default:
            hand.situation = DrawHandState::kFold;
            break;
    }
    // The next state has to be set before the remark, because the character is given this script
    // to wake. Where nobody speaks, the step wakes itself with SetTicks(0).
    SetNextState(kApply);
    WEXPokerCharacter* character = Current().GetPokerCharacter();
    if (!character)
    {
        SetTicks(0);
        return;
    }
    switch (hand.situation)
    {
        case DrawHandState::kFold:
            if (IsBigPot(Table().GetPot().GetPotTotal()))
                character->RemarkFoldBigPot(this);
            else
                character->RemarkFold(this);
            break;
        case DrawHandState::kCheck:
            character->RemarkCheck(this);
            break;
        case DrawHandState::kCall:
            character->RemarkCall(this);
            break;
        case DrawHandState::kBet:
            character->RemarkBet(this);
            break;
        case DrawHandState::kRaise:
            character->RemarkRaise(this);
            break;
        default:
            SetTicks(0);
            break;
    }
}

// Moves the money on the seat's side and in the display only. The pot's own books change through
// the Call, Bet or Raise that the caller makes afterwards, and both must be given matching
// amounts.
void WEXPokerDrawPlayScript::Pay(WEXPokerPlayer& seat, int64_t units)
{
    const int64_t dollars = units * Table().GetBetUnit();
    seat.SubtractMoney(static_cast<int32_t>(dollars));
    seat.UpdateMoneyCaption(0);
    Table().ShowPotAndChips(static_cast<int32_t>(dollars));
}

int32_t WEXPokerDrawPlayScript::PlaySeatCall(bool probe)
{
    DrawHandState& hand = Hand();
    hand.situation = DrawHandState::kCall;
    if (probe)
        return kProbe;
    WEXPokerPlayer& seat = Current();
    PokerPot& pot = Table().GetPot();
    const int64_t toCall = pot.AmountToCall();
    const int32_t affordable = seat.GetMoney() / Table().GetBetUnit();
    // A call that takes all the seat's whole units counts as all-in, hence the strict comparison.
    // With $52 at a $5 unit and 10 units to call, the seat pays $50, is all-in, and keeps the $2.
    if (toCall < affordable)
    {
        Pay(seat, toCall);
        seat.ShowAction(kActionCall, 0);
        return pot.Call();
    }
    Pay(seat, affordable);
    seat.ShowAction(kActionAllIn, 0);
    // Status 2 marks a seat that is all-in: StepToNextInHand passes it over for betting, but it
    // still takes part in the draw.
    seat.SetStatus(2);
    return pot.CallAllIn(affordable);
}

int32_t WEXPokerDrawPlayScript::PlaySeatBet(bool probe, int32_t amount)
{
    DrawHandState& hand = Hand();
    hand.situation = DrawHandState::kBet;
    if (probe)
        return kProbe;
    // No amount was chosen, so the usual bet of the round is used.
    if (amount < 1)
        amount = BetSize();
    WEXPokerPlayer& seat = Current();
    PokerPot& pot = Table().GetPot();
    const int32_t affordable = seat.GetMoney() / Table().GetBetUnit();
    // As with a call, a bet equal to everything the seat can afford goes the all-in way.
    if (amount < affordable)
    {
        Pay(seat, amount);
        seat.ShowAction(kActionOpen, amount * Table().GetBetUnit());
        return pot.Bet(amount);
    }
    Pay(seat, affordable);
    seat.ShowAction(kActionAllIn, 0);
    seat.SetStatus(2);
    return pot.BetAllIn(affordable);
}

int32_t WEXPokerDrawPlayScript::PlaySeatRaise(bool probe, int32_t amount)
{
    // Kept because amount may be replaced by the usual bet just below, while the test for a call
    // needs to know whether an amount was really given.
    const int32_t given = amount;
    if (amount < 1)
        amount = BetSize();
    WEXPokerPlayer& seat = Current();
    PokerPot& pot = Table().GetPot();
    const int64_t toCall = pot.AmountToCall();
    const int32_t affordable = seat.GetMoney() / Table().GetBetUnit();
    // A raise becomes a call when the seat cannot go beyond the call, or when a chosen raise would
    // take all it has and leave less than a minimum bet on top. With 4 to call, 6 affordable, a
    // minimum of 3 and a raise of 5, only 2 would remain, so the seat calls and keeps those 2
    // units. The test comes before the probe returns, so preview and play agree.
    const bool call = affordable <= toCall || (toCall + amount >= affordable && given > 0 &&
                                               affordable - toCall < Table().GetMinimumBet());
    if (call)
        return PlaySeatCall(probe);
    Hand().situation = DrawHandState::kRaise;
    if (probe)
        return kProbe;
    // The amount is what goes on top of the call: a raise of 5 with 4 to call costs 9 units.
    if (toCall + amount < affordable)
    {
        Pay(seat, toCall + amount);
        seat.ShowAction(kActionRaise, amount * Table().GetBetUnit());
        return pot.Raise(amount);
    }
    Pay(seat, affordable);
    seat.ShowAction(kActionAllIn, 0);
    seat.SetStatus(2);
    // The pot is told only the part above the call: 12 units all-in with 4 to call is a raise of
    // 8.
    return pot.RaiseAllIn(affordable - toCall);
}

// Carries out the decision for good and keeps the pot's answer in potResult, from which FollowPot
// chooses the next step. Any decision not named in the switch is a fold.
void WEXPokerDrawPlayScript::ApplyPlay()
{
    DrawHandState& hand = Hand();
    WEXPokerGame& table = Table();
    WEXPokerPlayer& seat = Current();
    PokerPot& pot = table.GetPot();
    switch (hand.decision)
    {
        case DrawHandState::kCheckPlay:
            hand.potResult = pot.Check();
            seat.ShowAction(kActionCheck, 0);
            break;
        case DrawHandState::kBetPlay:
            hand.potResult = PlaySeatBet(false, hand.chosenAmount);
            table.PlayChipSound();
            break;
        case DrawHandState::kCallPlay:
            hand.potResult = PlaySeatCall(false);
            table.PlayChipSound();
            break;
        case DrawHandState::kRaisePlay:
            hand.potResult = PlaySeatRaise(false, hand.chosenAmount);
            table.PlayChipSound();
            break;
        default:
            seat.SetStatus(3);
            seat.HideCards(7);
            seat.ShowAction(kActionFold, 0);
            // The cards go to the discards before the seat's lists are emptied, since they are
            // reached through the seat.
            for (int32_t i = std::min(seat.CountCards(), 5) - 1; i >= 0; --i)
                table.Discard(seat.CardAt(i));
            seat.EmptyCardLists();
            // The count of live seats feeds the computers' later betting and discard decisions, so
            // each fold must lower it once.
            --hand.live;
            hand.potResult = pot.Fold();
            break;
    }
    Go(kFollowPot, 20);
}

// A result that is none of the three named codes is the pot's number for the seat to act next. The
// pot numbers seats in its own way, so it is turned into a chair before use.
void WEXPokerDrawPlayScript::FollowPot()
{
    const int32_t result = Hand().potResult;
    if (result == PokerPot::RoundComplete)
        Go(kRoundEnd, 0);
    else if (result == PokerPot::OneSeatLeft)
        Go(kUncontested, 0);
    else if (result == PokerPot::NoMoreBetting)
        Go(kReturnUncalled, 0);
    else
    {
        Table().SetCurrentSeat(Table().FindSeatIndex(result));
        Go(kHighlight, 0);
    }
}

void WEXPokerDrawPlayScript::ReturnUncalled()
{
    WEXPokerGame& table = Table();
    PokerPot& pot = table.GetPot();
    // The part of a bet that nobody could match goes back to its owner: 8 units at a $5 unit
    // return $40.
    if (pot.GetReturnedAmount() > 0)
    {
        WEXPokerPlayer* back = table.GetSeat(table.FindSeatIndex(pot.GetReturnSeat()));
        back->AddMoney(static_cast<int32_t>(pot.GetReturnedAmount() * table.GetBetUnit()));
        back->UpdateMoneyCaption(0);
        table.ShowPot(0);
    }
    // Makes StartRound skip the betting after the draw, while the draw itself still takes place.
    Hand().noMoreBetting = true;
    Go(kRoundEnd, 4);
}

void WEXPokerDrawPlayScript::EndRound()
{
    if (!Hand().afterDraw)
    {
        Go(kDrawStart, kSecond);
        return;
    }
    // Lets Award tell the first pot paid after the betting from those that follow.
    Hand().finalRoundDone = true;
    Go(kShowdown, kSecond);
}

void WEXPokerDrawPlayScript::StartDraw()
{
    WEXPokerGame& table = Table();
    for (int32_t n = 0; n < WEXPokerGame::kSeats; ++n)
    {
        table.GetSeat(n)->ClearAction();
        // -1 means the seat has not drawn yet, as opposed to 0 for standing pat.
        table.GetSeat(n)->SetCardsDrawn(-1);
    }
    // Set at the start of the draw and not at its end, so everything that asks for bet sizes from
    // now on gets those of the second round.
    Hand().afterDraw = true;
    table.SetCurrentSeat(table.GetDealer());
    for (int32_t tries = 0; tries < WEXPokerGame::kSeats; ++tries)
    {
        table.AdvanceCurrentSeat();
        const WEXPokerPlayer& seat = Current();
        // All-in seats draw too, so only empty, undealt and folded ones are passed over. This is
        // wider than StepToNextInHand, which wants status 1.
        if (seat.GetKind() != 0 && seat.GetStatus() != 0 && seat.GetStatus() != 3)
            break;
    }
    Go(kDrawSeat, 0);
}

void WEXPokerDrawPlayScript::DrawSeat()
{
    WEXPokerGame& table = Table();
    WEXPokerPlayer& seat = Current();
    DrawHandState& hand = Hand();
    SetActive(&seat);
    hand.cardsDealt = 0;
    const bool inHand = seat.GetStatus() != 0 && seat.GetStatus() != 3;
    if (inHand && table.IsLocalSeat(&seat))
    {
        // Clears what the previous seat threw, as the flags are shared by the whole table.
        hand.discardFlags.fill(0);
        // The waiting state is in place before the dialog opens, so an answer finds the script
        // ready for it.
        Wait(kDiscardAnswer);
        if (WEXRoomPoker* room = WEXRoomPoker::Current())
        {
            room->PrepareDialog(WEXRoomPoker::kDiscard);
            std::array<uint8_t, DiscardMarks::kCards> cards{};
            for (int32_t i = 0; i < seat.CountCards() && i < DiscardMarks::kCards; ++i)
                cards[static_cast<size_t>(i)] = seat.CardAt(i)->GetCardByte();
            room->GetDiscardDialog()->Show(cards, kLocalDiscards);
        }
        return;
    }
    if (inHand && seat.GetKind() == WEXPokerPlayer::kComputer)
    {
        Go(kComputerDiscards, 0);
        return;
    }
    // Seats that are out of the hand are stepped over, but the dealer still ends the draw even
    // when folded. The draw goes round once, with the dealer last.
    if (table.GetCurrentSeat() == table.GetDealer())
    {
        Go(kDrawEnd, 0);
        return;
    }
    table.AdvanceCurrentSeat();
    Go(kDrawSeat, 0);
}

void WEXPokerDrawPlayScript::DecideDiscards()
{
    WEXPokerPlayer& seat = Current();
    DrawHandState& hand = Hand();
    // Replaces the -1 from StartDraw before the decision view is built on the table; the real
    // count follows once the flags are known.
    seat.SetCardsDrawn(0);
    hand.discardFlags.fill(0);
    WEXDrawDecisionTable view(Table());
    DecideDrawDiscards(view, hand.discardFlags, hand.live);
    seat.SetCardsDrawn(
        static_cast<int32_t>(std::count_if(hand.discardFlags.begin(), hand.discardFlags.end(),
                                           [](uint32_t flag) { return flag != 0; })));
    Go(kNoDrawRemark, kThinkingTicks);
}

void WEXPokerDrawPlayScript::DiscardFlagged()
{
    WEXPokerPlayer& seat = Current();
    const DrawHandState& hand = Hand();
    // Goes from the last card to the first, because removing a card moves the later ones down.
    // With cards 1 and 3 flagged, taking out 1 first would put the other at 2 and the wrong card
    // would go.
    for (int32_t i = 4; i >= 0; --i)
        if (hand.discardFlags[static_cast<size_t>(i)] != 0)
            if (WEXPokerCard* card = seat.CardAt(i))
            {
                Table().Discard(card);
                seat.GetCardList()->Remove(card);
            }
    seat.ArrangeDrawCards(false);
    Go(kReplacement, 4);
}

void WEXPokerDrawPlayScript::TakeOwnDiscards()
{
    WEXRoomPoker* room = WEXRoomPoker::Current();
    if (!room || room->GetAnswer(WEXRoomPoker::kDiscard) != WEXDiscardDialog::kAnswerOK)
    {
        Wait(kDiscardAnswer);
        return;
    }
    // The answer is put back to 0 once taken, so the same click does not count again at a later
    // draw.
    room->Answer(WEXRoomPoker::kDiscard, 0);
    std::array<uint8_t, 5> flags{};
    // The record's bytes run from the fifth card to the first.
    for (int32_t i = 0; i < 5; ++i)
        flags[static_cast<size_t>(4 - i)] = room->GetDiscardFlag(i) != 0 ? 1 : 0;
    // As with a play, the wait is set up before recording, so that it cannot clear a wake-up from
    // the recording. A throw of the first card alone sets flags[4].
    Wait(kOwnDiscardsDone);
    Table().RecordDiscards(flags);
}

void WEXPokerDrawPlayScript::DealReplacement()
{
    WEXPokerGame& table = Table();
    WEXPokerPlayer& seat = Current();
    DrawHandState& hand = Hand();
    table.ArrangeSeatCards(table.GetCurrentSeat(), false, false);
    // A seat still at -1 counts as drawing none. Without the lower limit the code shown would be
    // 100 - 1 = 99, the one for thinking.
    const int32_t drawn = std::max(seat.GetCardsDrawn(), 0);
    seat.ShowAction(kActionStandPat + drawn, 0);
    if (drawn == 0)
    {
        Go(kLayOutDraw, 4);
        return;
    }
    // Deals one card at each pass through this state. For a draw of two, the first pass makes the
    // count 1 and comes back here, and the second makes it 2 and goes on to LayOutDraw. DrawSeat
    // resets the count for each seat.
    ++hand.cardsDealt;
    SetNextState(hand.cardsDealt < drawn ? kReplacement : kLayOutDraw);
    // The deal is given this script, and no timer is set here, so the next state must be chosen
    // before the call.
    table.DealCard(&seat, table.IsLocalSeat(&seat), this);
}

void WEXPokerDrawPlayScript::LayOutDraw()
{
    WEXPokerGame& table = Table();
    WEXPokerPlayer& seat = Current();
    table.ArrangeSeatCards(table.GetCurrentSeat(), true, false);
    // True only for the local seat while it is in the hand or all-in; a folded local seat is
    // arranged like the others.
    const bool own = table.IsLocalSeat(&seat) && (seat.GetStatus() == 1 || seat.GetStatus() == 2);
    seat.ArrangeDrawCards(own);
    Go(seat.GetKind() == WEXPokerPlayer::kPlayer ? kNoDrawRemark2 : kNextDrawSeat, 0);
}

void WEXPokerDrawPlayScript::NextDrawSeat()
{
    WEXPokerGame& table = Table();
    // The same rule as in DrawSeat: the dealer draws last, so reaching that chair ends the draw.
    if (table.GetCurrentSeat() == table.GetDealer())
    {
        Go(kDrawEnd, 4);
        return;
    }
    table.AdvanceCurrentSeat();
    Go(kDrawSeat, 4);
}

void WEXPokerDrawPlayScript::Showdown()
{
    WEXPokerGame& table = Table();
    SetActive(nullptr);
    for (int32_t n = 0; n < WEXPokerGame::kSeats; ++n)
        table.GetSeat(n)->ClearAction();
    // Award comes back to this state, so the showdown repeats for as long as the pot has something
    // left to settle, then goes on to the remark.
    Go(table.GetPot().BeginShowdown() ? kShowHand : kEndRemark, 0);
}

// Shows one hand at a pass and returns to itself every 30 ticks, until the pot gives a negative
// seat and the award can be made.
void WEXPokerDrawPlayScript::ShowNextHand()
{
    WEXPokerGame& table = Table();
    const int32_t handSeat = table.GetPot().NextSeatToShow();
    if (handSeat < 0)
    {
        Go(kAward, 10);
        return;
    }
    const int32_t chair = table.FindSeatIndex(handSeat);
    WEXPokerPlayer& seat = *table.GetSeat(chair);
    seat.SortAndArrangeCards(false);
    const HandValue value = seat.GetCards().Evaluate(HandSwitches::HighHand);
    seat.ShowHandName(value.GetCategory());
    // The pot receives the value under its own seat number, while the table and the records use
    // the chair.
    table.GetPot().ShowHand(handSeat, value);
    for (ObservationRecord* seen : Observers())
        seen->RecordDrawShowdown(chair, Hand().dealtIn);
    Go(kShowHand, 30);
}

// Takes the pot's seat number, not a chair, and units, not dollars.
void WEXPokerDrawPlayScript::PayWinner(int32_t handSeat, int64_t units)
{
    WEXPokerGame& table = Table();
    WEXPokerPlayer& seat = *table.GetSeat(table.FindSeatIndex(handSeat));
    seat.AddMoney(static_cast<int32_t>(units * table.GetBetUnit()));
    seat.UpdateMoneyCaption(0);
    seat.ShowWinnerMarker();
}

// The threshold is drawn anew at each call, so equal pots may be judged differently. With 4 dealt
// in, each draw gives 0 to 7, and the pot must exceed 5 to 19 times the largest bet after the
// draw.
bool WEXPokerDrawPlayScript::IsBigPot(int64_t units) const
{
    const int32_t n = Hand().dealtIn;
    return static_cast<int64_t>(Draw(2 * n) + 5 + Draw(2 * n)) * Table().GetMaxBetAfterDraw() <
           units;
}

// With 4 dealt in both draws are 0, and a pot under 3 times the first round's bet is small. With 8
// the factor runs from 3 to 5.
bool WEXPokerDrawPlayScript::IsSmallPot(int64_t units) const
{
    const int32_t n = Hand().dealtIn;
    return static_cast<int64_t>(Draw(n / 4) + 3 + Draw(n / 4)) * Table().GetBetBeforeDraw() > units;
}

void WEXPokerDrawPlayScript::Award()
{
    WEXPokerGame& table = Table();
    DrawHandState& hand = Hand();
    PokerPot& pot = table.GetPot();
    const int32_t winner = pot.AwardPot(true);
    const auto share = [&](int32_t handSeat)
    {
        // Each award's shares stand alone: the pot clears them when it cuts the next.
        const int64_t won = pot.GetWinnings(handSeat);
        PayWinner(handSeat, won);
        return won;
    };
    if (winner == PokerPot::SplitAward)
    {
        hand.situation = DrawHandState::kNone;
        bool first = true;
        // Each winner of a split pot is paid in turn until the pot gives a negative seat.
        for (int32_t handSeat = pot.NextPotWinner(); handSeat >= 0; handSeat = pot.NextPotWinner())
        {
            share(handSeat);
            const int32_t chair = table.FindSeatIndex(handSeat);
            if (table.GetSeat(chair)->GetKind() != WEXPokerPlayer::kComputer)
                continue;
            // The first computer winner is always taken as the speaker, and each later one
            // replaces it on an even chance. Winners who are not computers are paid but not
            // considered.
            if (first || Draw(2) == 0)
                hand.remarkSeat = chair;
            if (first)
                hand.situation = DrawHandState::kSplitPot;
            first = false;
        }
    }
    else if (winner >= 0)
    {
        const int64_t won = share(winner);
        // Only the first award after the final betting round can count as big or small. The flag
        // is cleared below, so later awards of the same hand are plain wins, and the last award
        // decides the remark.
        hand.situation = !hand.finalRoundDone ? DrawHandState::kShowdownWin
                         : IsBigPot(won)      ? DrawHandState::kBigPot
                         : IsSmallPot(won)    ? DrawHandState::kSmallPot
                                              : DrawHandState::kShowdownWin;
        hand.remarkSeat = table.FindSeatIndex(winner);
    }
    hand.finalRoundDone = false;
    Go(kShowdown, 30);
}

void WEXPokerDrawPlayScript::Uncontested()
{
    WEXPokerGame& table = Table();
    DrawHandState& hand = Hand();
    PokerPot& pot = table.GetPot();
    const int32_t handSeat = pot.FirstLiveSeat();
    // The total is read first, because StartHand(0) below clears the pot, and both the payment and
    // the remark still need it.
    const int64_t total = pot.GetPotTotal();
    if (handSeat >= 0)
    {
        for (ObservationRecord* seen : Observers())
            seen->CountDrawWon(table.FindSeatIndex(handSeat), hand.dealtIn);
        PayWinner(handSeat, total);
        // The pot is the winner's now: its books and caption no longer hold what was paid.
        pot.StartHand(0);
        table.ShowPot(0);
        hand.situation = IsBigPot(total)     ? DrawHandState::kBigPot
                         : IsSmallPot(total) ? DrawHandState::kSmallPot
                                             : DrawHandState::kUncontested;
        hand.remarkSeat = table.FindSeatIndex(handSeat);
    }
    Go(kEndRemark, 45);
}

void WEXPokerDrawPlayScript::EndRemark()
{
    WEXPokerGame& table = Table();
    const DrawHandState& hand = Hand();
    // Set before any remark, since the speaking character wakes this script when done; the silent
    // paths set the ticks themselves.
    SetNextState(kClearHighlight);
    const WEXPokerPlayer* seat = table.GetSeat(hand.remarkSeat);
    const bool won = hand.situation == DrawHandState::kShowdownWin ||
                     hand.situation == DrawHandState::kSmallPot ||
                     hand.situation == DrawHandState::kBigPot;
    const bool uncontested = hand.situation == DrawHandState::kUncontested;
    if (!seat || (!won && !uncontested))
    {
        SetTicks(1);
        return;
    }
    // A computer that won speaks for itself. With a straight or better it makes the strong remark
    // half of the time.
    if (seat->GetKind() == WEXPokerPlayer::kComputer)
    {
        WEXPokerCharacter* character = seat->GetPokerCharacter();
        if (!character)
            SetTicks(0);
        else if (uncontested)
            character->RemarkWinUncontested(this);
        else if (Strong(*seat) && Draw(2) == 0)
            character->RemarkWinStrong(this);
        else
            character->RemarkWin(this);
        return;
    }
    // The player won: a computer seat comments, one still in the hand when there is one.
    std::vector<const WEXPokerPlayer*> inHand;
    std::vector<const WEXPokerPlayer*> computers;
    for (int32_t n = 0; n < WEXPokerGame::kSeats; ++n)
    {
        const WEXPokerPlayer* other = table.GetSeat(n);
        if (other->GetKind() != WEXPokerPlayer::kComputer)
            continue;
        // Folded computers stay in this list as a reserve, for when none is left in the hand to
        // comment.
        computers.push_back(other);
        if (other->GetStatus() == 1 || other->GetStatus() == 2)
            inHand.push_back(other);
    }
    // Both choices are named vectors of one type, so pool refers to one of them without a copy.
    // The address comparison below depends on that to tell whether the speaker was still in the
    // hand. After an uncontested win the choice is among all computer seats.
    const auto& pool = !uncontested && !inHand.empty() ? inHand : computers;
    if (pool.empty())
    {
        SetTicks(1);
        return;
    }
    // The pool is not empty here, so the drawn index is always inside it.
    const WEXPokerPlayer* speaker =
        pool[static_cast<size_t>(Draw(static_cast<int32_t>(pool.size())))];
    WEXPokerCharacter* character = speaker->GetPokerCharacter();
    if (!character)
        SetTicks(0);
    else if (uncontested)
        character->RemarkPlayerWinsUncontested(this);
    else if (&pool == &inHand && Strong(*speaker) && Draw(2) == 0)
        character->RemarkPlayerWinsStrong(this);
    else
        character->RemarkPlayerWins(this);
}

void WEXPokerDrawPlayScript::HandBack()
{
    SetActive(nullptr);
    if (auto* parent = static_cast<kelScript*>(GetClient()))
    {
        // The parent is woken while this script still exists, then drops it. Without a parent only
        // the highlight is cleared.
        parent->SetTicks(0);
        parent->SetScript(nullptr); // deletes this script: nothing may follow
    }
}
