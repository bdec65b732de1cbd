/*
 * Carries one betting turn from the choice of player to the pot's answer. A human seat is shown a
 * dialog that later states poll, while other seats act at once by chance. Both routes use the same
 * call and raise functions, which record the action in the pot, keep its answer in
 * simpleDraw.simplePotResult and then move the money. Apply reads that answer to steer the hand
 * flow and to choose the next seat. Seats hold dollars while the pot counts bet units, so amounts
 * are converted where the two meet.
 */
#include "games/poker/drawstud/Draw5MakePlayScript.h"

#include "games/poker/drawstud/Deal5CardDrawScript.h"
#include "games/poker/drawstud/Poker5CardDrawPlayScript.h"
#include "games/poker/drawstud/SimpleDrawState.h"
#include "games/poker/drawstud/computer/StudDraws.h"
#include "games/poker/room/BetDialog.h"
#include "games/poker/room/MakePlayDialog.h"
#include "games/poker/room/PokerRemarks.h"
#include "games/poker/room/RoomPoker.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

namespace
{
PokerPlayer* Current(const PokerGame& game)
{
    return game.GetSeat(game.GetCurrentSeat());
}

// Only whole units count: 47 dollars at a unit of 5 are 9 units. A unit of 0 or less gives 0
// instead of a division by zero.
int64_t Means(const PokerGame& game, const PokerPlayer& seat)
{
    return game.GetBetUnit() > 0 ? seat.GetMoney() / game.GetBetUnit() : 0;
}

// The seat pays, the pot's caption and chips show `shown` dollars going in, and the chips sound.
void Pay(PokerGame& game, PokerPlayer& seat, int64_t dollars, int64_t shown)
{
    // The two amounts are separate because a raise takes the owed call as well but passes only the
    // raise itself as `shown`.
    seat.SubtractMoney(static_cast<int32_t>(dollars));
    game.UpdatePot(shown);
    Deal5CardDrawScript::PlayChips();
}

// The answer outlives the state that produced it, because Apply reads it in a later one.
void Record(int answer)
{
    simpleDraw.simplePotResult = answer;
}

MakePlayDialog* ThePlayDialog()
{
    return ThePokerRoom ? ThePokerRoom->GetMakePlayDialog() : nullptr;
}

BetDialog* TheBetDialog()
{
    return ThePokerRoom ? ThePokerRoom->GetBetDialog() : nullptr;
}
} // namespace

void Draw5MakePlayScript::Next(int32_t state)
{
    SetNextState(state);
    SetTicks(0);
}

void Draw5MakePlayScript::Draw5CallCurrentSeat()
{
    PokerGame* game = ThePokerGame;
    PokerPlayer* seat = game ? Current(*game) : nullptr;
    if (!seat)
        return;
    PokerPot& pot = game->GetPot();
    const int64_t unit = game->GetBetUnit();
    const int64_t owed = pot.AmountToCall() * unit;
    const int64_t means = Means(*game, *seat);
    // Having exactly the owed amount in whole units is already all-in. With 47 dollars, a unit of
    // 5 and 45 owed, 9 units are paid and 2 dollars stay with the seat.
    if (means * unit <= owed)
    {
        Record(pot.CallAllIn(means));
        seat->SetStatus(PokerPlayer::kAllIn);
        seat->ShowAction(PokerPlayer::kActionAllIn, 0);
        return Pay(*game, *seat, means * unit, means * unit);
    }
    Record(pot.Call());
    seat->ShowAction(PokerPlayer::kActionCall, 0);
    Pay(*game, *seat, owed, owed);
}

void Draw5MakePlayScript::Draw5RaiseCurrentSeat(int32_t amount)
{
    PokerGame* game = ThePokerGame;
    PokerPlayer* seat = game ? Current(*game) : nullptr;
    // A unit below 1 is refused because `amount` is divided by it below.
    if (!seat || game->GetBetUnit() < 1)
        return;
    PokerPot& pot = game->GetPot();
    const int64_t unit = game->GetBetUnit();
    const int64_t means = Means(*game, *seat);
    // Dollars short of a whole unit are dropped: 23 dollars at a unit of 5 raise by 4 units.
    const int64_t n = amount / unit;
    // A pot that still allows a check has nothing to call, so this action opens the betting
    // instead of raising it.
    const bool opening = pot.MayCheck();
    // A raise the pot no longer allows is answered as the call the seat owes, so the turn
    // always has a fresh answer.
    if (!opening && !pot.MayRaise())
        return Draw5CallCurrentSeat();
    const int64_t owe = opening ? 0 : pot.AmountToCall();
    // The raise competes only for what is left after the call. With 12 units and 4 owed, a raise
    // of 8 meets 12 - 4 and goes all-in, while a raise of 7 does not.
    const bool allIn = n >= means - owe;
    if (opening)
        Record(allIn ? pot.BetAllIn(n) : pot.Bet(n));
    else
        Record(allIn ? pot.RaiseAllIn(n) : pot.Raise(n));
    if (allIn)
    {
        seat->SetStatus(PokerPlayer::kAllIn);
        seat->ShowAction(PokerPlayer::kActionAllIn, 0);
    }
    else
        seat->ShowAction(opening ? PokerPlayer::kActionOpen : PokerPlayer::kActionRaise,
                         static_cast<int32_t>(n * unit));
    // With 4 units owed, a raise of 2 and a unit of 5, the seat pays 30 dollars and 10 are shown.
    Pay(*game, *seat, (owe + n) * unit, n * unit);
}

int32_t Draw5MakePlayScript::Draw5ComputerTurn(kelScript* turn)
{
    PokerGame* game = ThePokerGame;
    PokerPlayer* seat = game ? Current(*game) : nullptr;
    if (seat)
    {
        PokerPot& pot = game->GetPot();
        if (pot.MustCall())
        {
            // The tests stop at the first failure, so a random draw is made here only when the pot
            // still allows a raise.
            const bool raising = pot.MayRaise() && StudDraws::Below(kRaiseChances) == 0 &&
                                 seat->GetMoney() > pot.AmountToCall() * game->GetBetUnit();
            if (raising)
                Draw5RaiseCurrentSeat(kComputerBet * game->GetBetUnit());
            else
                Draw5CallCurrentSeat();
            PokerRemarks(*seat).SayRemark208Low(nullptr);
        }
        else if (pot.MayCheck())
        {
            if (StudDraws::Below(kRaiseChances) == 0)
                Draw5RaiseCurrentSeat(kComputerBet * game->GetBetUnit());
            else
            {
                Record(pot.Check());
                seat->ShowAction(PokerPlayer::kActionCheck, 0);
            }
            PokerRemarks(*seat).SayRemark202(nullptr);
        }
    }
    // The turn may be null, in which case the seat still acts but no script is woken.
    if (turn)
        turn->SetTicks(0);
    return 1;
}

void Draw5MakePlayScript::WhoActs()
{
    PokerGame* game = ThePokerGame;
    PokerPlayer* seat = Current(*game);
    MakePlayDialog* dialog = ThePlayDialog();
    // The dialog is used only for a human seat that is still in. A human seat is played by the
    // computer's rules if there is no dialog to ask with.
    if (!seat || seat->GetKind() != PokerPlayer::kHumanSeat ||
        seat->GetStatus() != PokerPlayer::kIn || !dialog)
        return Next(kComputer);
    const PokerPot& pot = game->GetPot();
    // A seat that can at most call all-in is offered no raise.
    const bool callAllInOnly = !pot.MayCheck() && Means(*game, *seat) <= pot.AmountToCall();
    dialog->Show(callAllInOnly ? 0 : MakePlayDialog::kSimpleDrawRaise, 0, 0, 0);
    Next(kReadPlay);
}

// Polls the play dialog, coming back to the same state until an answer in the expected range
// appears. Call, check and fold finish the action here and go to kApply, while a bet or raise
// needs an amount and goes on through the bet dialog.
void Draw5MakePlayScript::ReadPlay()
{
    PokerGame* game = ThePokerGame;
    MakePlayDialog* dialog = ThePlayDialog();
    PokerPlayer* seat = Current(*game);
    const int32_t answer = dialog ? dialog->GetResult() : 0;
    PokerPot& pot = game->GetPot();
    if (answer < MakePlayDialog::kCallCheck || answer > MakePlayDialog::kFold || !seat)
        return Next(kReadPlay);
    // The answer is cleared once taken, so a later poll does not act on it again.
    dialog->SetResult(0);
    if (answer == MakePlayDialog::kCallCheck)
    {
        if (pot.MustCall())
            Draw5CallCurrentSeat();
        else if (pot.MayCheck())
        {
            Record(pot.Check());
            seat->ShowAction(PokerPlayer::kActionCheck, 0);
        }
        return Next(kApply);
    }
    if (answer == MakePlayDialog::kFold)
    {
        seat->ShowAction(PokerPlayer::kActionFold, 0);
        // The fold changes the seat and discards its cards first. The pot's answer to it then
        // tells Apply whether somebody is left to act.
        seat->SetStatus(PokerPlayer::kFolded);
        seat->HideCards();
        // The folded cards also stay in the seat's list until the next gathering.
        for (int32_t position = seat->CountCards() - 1; position >= 0; --position)
            game->Discard(seat->CardAt(position));
        Record(pot.Fold());
        return Next(kApply);
    }
    // Only a bet or raise gets this far. Without a bet dialog the play question is put again.
    BetDialog* bet = TheBetDialog();
    if (!bet)
        return Next(kWhoActs);
    const int64_t owed = pot.AmountToCall() * game->GetBetUnit();
    if (pot.MustCall())
        bet->SetRaiseMode();
    else
        bet->SetBetMode();
    // 0 is neither kBetOK nor kBetCancel, so ReadBet keeps waiting until the player answers this
    // showing of the dialog.
    bet->SetResult(0);
    // The amount on offer for a raise leaves out the call that has to be paid first: with 100
    // dollars and 20 owed it is 80. An opening bet may use all 100.
    bet->SetAmounts(
        static_cast<int32_t>(pot.MustCall() ? seat->GetMoney() - owed : seat->GetMoney()), 0, 0, 0);
    Next(kReadBet);
}

void Draw5MakePlayScript::ReadBet()
{
    BetDialog* bet = TheBetDialog();
    // A missing dialog reads as a cancel, so the turn goes back to the play question instead of
    // polling for ever.
    const int32_t answer = bet ? bet->GetResult() : kBetCancel;
    if (answer != kBetOK && answer != kBetCancel)
        return Next(kReadBet);
    if (bet)
        bet->SetResult(0);
    // A bet of less than one unit would put nothing in: it is asked again like a cancel.
    if (answer == kBetCancel || bet->GetAmount() < ThePokerGame->GetBetUnit())
        return Next(kWhoActs);
    Draw5RaiseCurrentSeat(bet->GetAmount());
    Next(kApply);
}

// Turns the recorded answer into the flow's next state, then hands back. A negative answer with no
// branch of its own leaves the flow's next state as it was.
void Draw5MakePlayScript::Apply()
{
    PokerGame* game = ThePokerGame;
    // The client may be of another type, which makes `flow` null. The next seat is then still
    // found, but no state is set.
    auto* flow = dynamic_cast<Poker5CardDrawPlayScript*>(GetClient());
    PokerPot& pot = game->GetPot();
    const int32_t answer = simpleDraw.simplePotResult;
    if (answer == PokerPot::OneSeatLeft && flow)
        flow->SetNextState(Poker5CardDrawPlayScript::kUncontested);
    else if (answer == PokerPot::NoMoreBetting && pot.GetReturnedAmount() > 0)
    {
        // This is the part of a bet that the pot gives back, converted from units to dollars for
        // the seat it names.
        if (PokerPlayer* back = game->GetSeat(game->FindSeatIndex(pot.GetReturnSeat())))
            back->AddMoney(static_cast<int32_t>(pot.GetReturnedAmount() * game->GetBetUnit()));
    }
    else if (answer >= 0)
    {
        // The same script serves both betting rounds, so the flow's bettingRound decides which
        // turn state it resumes in.
        if (flow)
            flow->SetNextState(flow->bettingRound == 1
                                   ? Poker5CardDrawPlayScript::kFirstRoundTurn
                                   : Poker5CardDrawPlayScript::kSecondRoundTurn);
        // A non-negative answer is a hand index, not a chair. The current seat moves on until its
        // index matches, for at most one lap of the table.
        for (int32_t step = 0; step < PokerGame::kSeats; ++step)
        {
            const PokerPlayer* seat = Current(*game);
            if (seat && seat->GetHandIndex() == answer)
                break;
            game->SetCurrentSeat(game->NextSeat());
        }
        // This must follow the walk, so that the shared player pointer and the game's current seat
        // agree.
        simpleDraw.simpleSeatPlayer = Current(*game);
    }
    HandBack();
}

void Draw5MakePlayScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    // This one check covers the private steps, which use ThePokerGame without testing it again.
    if (!ThePokerGame)
        return HandBack();
    switch (newState)
    {
        case kWhoActs:
            return WhoActs();
        case kReadPlay:
            return ReadPlay();
        case kReadBet:
            return ReadBet();
        case kComputer:
            Draw5ComputerTurn(this);
            return;
        default:
            return Apply();
    }
}
