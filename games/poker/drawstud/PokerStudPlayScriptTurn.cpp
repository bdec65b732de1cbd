#include "engine/platform/Random.h"
#include "games/poker/drawstud/DrawSeatActions.h"
#include "games/poker/drawstud/PokerStudPlayScript.h"
#include "games/poker/drawstud/StudFlowSeats.h"
#include "games/poker/drawstud/StudFlowStates.h"
#include "games/poker/drawstud/StudHandState.h"
#include "games/poker/drawstud/StudSeatActions.h"
#include "games/poker/drawstud/computer/DecideFiveCardStudBet.h"
#include "games/poker/drawstud/computer/DecideStudBet.h"
#include "games/poker/drawstud/computer/DecideStudSplitBet.h"
#include "games/poker/drawstud/computer/PassTheTrashDecisions.h"
#include "games/poker/room/BetDialog.h"
#include "games/poker/room/MakePlayDialog.h"
#include "games/poker/room/PokerRemarks.h"
#include "games/poker/room/RoomPoker.h"
#include "games/poker/table/CardSet.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

#include <algorithm>

using namespace StudFlowStates;

namespace
{
using S = StudHandState;
using F = StudFlowSeats;
using A = StudSeatActions;

enum Action : int32_t
{
    kFold = 0,
    kCheck = 1,
    kBet = 2,
    kCall = 3,
    kRaise = 4,
    kAsking = 5,
};

constexpr int32_t kThinkingTicks = 5;
constexpr int32_t kApplyTicks = 20;
constexpr int32_t kReturnTicks = 4;
constexpr int32_t kOk = 32700;
constexpr int32_t kCancel = 32701;

int32_t AskDecider(const PokerGame& game)
{
    const int32_t kind = game.GetKind();
    if (kind == PokerGame::kPassTheTrash)
        return DecideTrashBet();
    if (kind == PokerGame::kFiveCardStud)
        return DecideFiveCardStudBet(S::studCardsDealt, S::studPlayersDealt, S::studPlayersLeft);
    if (game.GetHiLoMode() == 0 && game.GetSplitRule() == 0)
        return DecideStudBet(S::studCardsDealt, S::studPlayersDealt, S::studPlayersLeft,
                             game.GetBlindOpen());
    return DecideStudSplitBet(S::studCardsDealt, S::studPlayersDealt, S::studPlayersLeft);
}

bool Wager(int32_t action)
{
    return action == kBet || action == kRaise;
}

int32_t HintButton(int32_t suggested)
{
    if (suggested == kFold)
        return MakePlayDialog::kFold;
    return Wager(suggested) ? MakePlayDialog::kRaiseOpen : MakePlayDialog::kCallCheck;
}

MakePlayDialog* PlayDialog()
{
    return ThePokerRoom ? ThePokerRoom->GetMakePlayDialog() : nullptr;
}

BetDialog* SizeDialog()
{
    return ThePokerRoom ? ThePokerRoom->GetBetDialog() : nullptr;
}

int32_t HomeRaiseAmount(PokerGame& game, const PokerPlayer& seat)
{
    const PokerPot& pot = game.GetPot();
    if (!pot.MayCheck() && DrawSeatActions::Means(game, seat) <= pot.AmountToCall())
        return 0;
    return MakePlayDialog::kNoRaiseShown;
}

HandValue UpCardsValue(const PokerPlayer& seat, bool aceLow)
{
    return seat.GetUpCards().Evaluate(aceLow ? HandSwitches::AceToFiveLow : HandSwitches::HighHand);
}

HandValue Reference(uint8_t category, uint8_t top)
{
    return HandValue().Set(category, top, 0, 0, 0, 0);
}

bool LastStreet(const PokerGame& game)
{
    return S::studCardsDealt == (game.GetKind() == PokerGame::kFiveCardStud ? 5 : 7);
}

int32_t SecondUpCardStreet(const PokerGame& game)
{
    return game.GetKind() == PokerGame::kFiveCardStud ? 3 : 4;
}

// The lower of the high reading and the ace-low reading.
HandValue LowestReading(const PokerPlayer& seat)
{
    return std::min(UpCardsValue(seat, false), UpCardsValue(seat, true));
}

void SayFold(PokerGame& game, PokerRemarks& say, kelScript* flow)
{
    const PokerPot& pot = game.GetPot();
    const uint32_t n = static_cast<uint32_t>(2 * S::studPlayersDealt);
    const int64_t threshold =
        static_cast<int64_t>(RandomBelow(n) + RandomBelow(n) + 5) * game.GetMaxLateBet();
    if (pot.GetPotTotal() > threshold)
        say.SayRemark201(flow);
    else if (LastStreet(game) && game.GetKind() != PokerGame::kPassTheTrash)
        say.SayRemark200(flow);
    else
        say.SayRemark200Low(flow);
}

void SayCall(const PokerGame& game, const PokerPlayer& seat, PokerRemarks& say, kelScript* flow)
{
    const bool trash = game.GetKind() == PokerGame::kPassTheTrash;
    if (LastStreet(game) && !trash)
        return say.SayRemark235(flow);
    if (game.GetHiLoMode() == 2 && !trash && game.GetWildRule() == 0 &&
        S::studCardsDealt >= SecondUpCardStreet(game) &&
        UpCardsValue(seat, false).LessOrEqual(Reference(HandValue::HighCard, CardByte::Ten)))
        return say.SayRemark208(flow);
    say.SayRemark208Low(flow);
}

// The first of the rules that holds gives the raise's line.
void SayRaise(const PokerGame& game, const PokerPlayer& seat, PokerRemarks& say, kelScript* flow)
{
    const int32_t kind = game.GetKind();
    const bool trash = kind == PokerGame::kPassTheTrash;
    const bool five = kind == PokerGame::kFiveCardStud;
    const bool plain = !trash && game.GetWildRule() != 1;
    const int32_t cards = S::studCardsDealt;
    const HandValue up = UpCardsValue(seat, false);
    const CardSet upCards = seat.GetUpCards();
    const bool fromSecond = cards >= SecondUpCardStreet(game);
    const bool hiLoPlain = game.GetHiLoMode() == 2 && !trash && game.GetWildRule() == 0;
    const bool strong =
        (plain && cards <= (five ? 4 : 5) &&
         up.GreaterOrEqual(Reference(HandValue::Pair, CardByte::King))) ||
        (plain && cards >= (five ? 5 : 6) && up.GetCategory() >= HandValue::TwoPair) ||
        ((game.GetVariant() == 4 || game.GetVariant() == 11) && cards >= 5 &&
         LowestReading(seat).GetCategory() == HandValue::HighCard &&
         LowestReading(seat).GetTopRank() <= CardByte::Nine) ||
        (plain && upCards.MaxSuitCount() >= 4) ||
        (game.GetVariant() == 18 && upCards.Contains(CardByte(CardByte::Spades + CardByte::Ace)));
    if (strong)
        return say.SayRemark232(flow);
    if (game.GetHiLoMode() == 0 && game.GetWildRule() != 1 && fromSecond &&
        up.LessOrEqual(Reference(HandValue::HighCard, CardByte::Queen)) &&
        upCards.MaxSuitCount() < 4)
        return say.SayRemark233(flow);
    if (hiLoPlain && fromSecond &&
        LowestReading(seat).LessOrEqual(Reference(HandValue::HighCard, CardByte::Ten)))
        return say.SayRemark227(flow);
    if (LastStreet(game) && !trash)
        return say.SayRemark204(flow);
    say.SayRemark203(flow);
}
} // namespace

void PokerStudPlayScript::BeginTurn(PokerGame& game)
{
    PokerPlayer* seat = F::Current(game);
    const bool human = F::IsHuman(seat);
    if (seat && !human)
        seat->ShowAction(PokerPlayer::kActionThinking, 0);
    SetNextState(kDecide);
    SetTicks(human ? 0 : kThinkingTicks * F::SpeedDelay());
}

void PokerStudPlayScript::Decide(PokerGame& game)
{
    PokerPlayer* seat = F::Current(game);
    if (!seat)
        return Dispatch(game);
    const bool human = F::IsHuman(seat);
    if (S::studReshowPlayDialog == 1)
        S::studReshowPlayDialog = 0;
    else
    {
        const int32_t answer = AskDecider(game);
        if (game.IsHomeGame() && Wager(answer))
            seat->SetChosenBet(seat->ChooseBetAmount(game.GetMinBet(), A::RoundMaximum(game)));
        if (!human)
            return ChooseComputerAction(game, *seat, answer);
        S::studSuggestedAction = answer;
    }
    S::studChosenAction = kAsking;
    if (MakePlayDialog* dialog = PlayDialog())
    {
        const int32_t raise =
            game.IsHomeGame() ? HomeRaiseAmount(game, *seat) : A::StudRaiseAmount();
        dialog->Show(raise, FirstUpCardStreetCasino(game) ? 1 : 0, 0,
                     HintButton(S::studSuggestedAction));
    }
    seat->HideActionPlaque();
    SetNextState(kHandName);
    SetTicks(0);
}

void PokerStudPlayScript::ChooseComputerAction(PokerGame& game, PokerPlayer& seat, int32_t answer)
{
    S::studChosenAction = answer;
    if (game.IsHomeGame() && Wager(answer))
        S::studSpreadBetUnits = seat.GetChosenBet();
    seat.HideActionPlaque();
    if (game.IsHomeGame() && answer == kBet &&
        DrawSeatActions::Means(game, seat) < game.GetMinBet())
        S::studChosenAction = kCheck;
    SetNextState(kAnnounce);
    SetTicks(0);
}

void PokerStudPlayScript::AwaitPlayDialog(PokerGame& game)
{
    MakePlayDialog* dialog = PlayDialog();
    const int32_t answer = dialog ? dialog->GetResult() : MakePlayDialog::kFold;
    PokerPot& pot = game.GetPot();
    SetTicks(0);
    switch (answer)
    {
        case MakePlayDialog::kCallCheck:
            S::studChosenAction = pot.MayCheck() ? kCheck : kCall;
            break;
        case MakePlayDialog::kFold:
            S::studChosenAction = kFold;
            break;
        case MakePlayDialog::kRaiseOpen:
            S::studChosenAction = pot.MayCheck() ? kBet : kRaise;
            if (game.IsHomeGame())
                return AskBetSize(game);
            break;
        default:
            SetNextState(kPlayDialog);
            return;
    }
    if (dialog)
        dialog->SetResult(0);
    SetNextState(kApply);
}

void PokerStudPlayScript::AskBetSize(PokerGame& game)
{
    if (MakePlayDialog* dialog = PlayDialog())
        dialog->SetResult(0);
    BetDialog* dialog = SizeDialog();
    PokerPlayer* seat = F::Current(game);
    if (!dialog || !seat)
    {
        S::studSpreadBetUnits = 0;
        SetNextState(kApply);
        return;
    }
    const PokerPot& pot = game.GetPot();
    const int32_t unit = game.GetBetUnit();
    int32_t money = seat->GetMoney();
    if (pot.MustCall())
    {
        dialog->SetRaiseMode();
        money -= static_cast<int32_t>(std::min<int64_t>(pot.AmountToCall() * unit, money));
    }
    else
        dialog->SetBetMode();
    const int32_t suggested = Wager(S::studSuggestedAction) ? seat->GetChosenBet() * unit : 0;
    dialog->SetAmounts(money, game.GetMinBet() * unit, A::RoundMaximum(game) * unit, suggested);
    SetNextState(kBetDialog);
}

void PokerStudPlayScript::AwaitBetDialog(PokerGame& game)
{
    BetDialog* dialog = SizeDialog();
    const int32_t answer = dialog ? dialog->GetResult() : kOk;
    SetTicks(0);
    if (answer == kOk)
    {
        S::studSpreadBetUnits = dialog ? dialog->GetAmount() / std::max(game.GetBetUnit(), 1) : 0;
        SetNextState(kApply);
    }
    else if (answer == kCancel)
    {
        S::studReshowPlayDialog = 1;
        SetNextState(kDecide);
    }
    else
    {
        SetNextState(kBetDialog);
        return;
    }
    if (dialog)
        dialog->SetResult(0);
}

void PokerStudPlayScript::NameHumanHand(PokerGame& game)
{
    if (PokerPlayer* seat = F::Current(game))
    {
        if (game.GetHiLoMode() == 0)
        {
            const CardSet cards = game.GetWildRule() == 1   ? seat->GetCardsThreesNinesWild()
                                  : game.GetWildRule() == 2 ? seat->GetCardsQueenOfSpadesWild()
                                                            : seat->GetCards();
            seat->ShowHandName(cards.Evaluate(HandSwitches::HighHand).GetCategory());
        }
        else
        {
            const CardSet cards = seat->GetCards();
            seat->ShowHandName(cards.Evaluate(HandSwitches::HighHand).GetCategory());
            seat->ShowLowHandName(cards.Evaluate(HandSwitches::AceToFiveLow));
        }
    }
    ShowCaptions(game);
    SetNextState(kPlayDialog);
    SetTicks(0);
}

void PokerStudPlayScript::AnnounceAction(PokerGame& game)
{
    SetNextState(kApply);
    switch (S::studChosenAction)
    {
        case kBet:
            A::StudBetCurrentSeat(1, 0);
            break;
        case kCall:
            A::StudCallCurrentSeat(1);
            break;
        case kRaise:
            A::StudRaiseCurrentSeat(1, 0);
            break;
        case kCheck:
            S::studRemarkSituation = A::kSituationCheck;
            break;
        default:
            S::studRemarkSituation = A::kSituationFold;
            break;
    }
    PokerPlayer* seat = F::Current(game);
    if (!F::IsComputer(seat))
        return SetTicks(0);
    PokerRemarks say(*seat);
    switch (S::studRemarkSituation)
    {
        case A::kSituationFold:
            return SayFold(game, say, this);
        case A::kSituationCheck:
            return say.SayRemark202(this);
        case A::kSituationCall:
            return SayCall(game, *seat, say, this);
        case A::kSituationBet:
            return say.SayRemark338(this);
        case A::kSituationRaise:
            return SayRaise(game, *seat, say, this);
        case A::kSituationAllIn:
            return say.SayRemark206(this);
        default:
            return SetTicks(0);
    }
}

void PokerStudPlayScript::ApplyAction(PokerGame& game)
{
    PokerPlayer* seat = F::Current(game);
    if (seat)
    {
        seat->HideHandName();
        seat->HideLowHandName();
    }
    game.HideHintTexts();
    const int32_t units = game.IsHomeGame() ? S::studSpreadBetUnits : 0;
    PokerPot& pot = game.GetPot();
    switch (S::studChosenAction)
    {
        case kCheck:
            if (seat)
                seat->ShowAction(PokerPlayer::kActionCheck, 0);
            S::studPotResult = pot.Check();
            break;
        case kBet:
            S::studPotResult = A::StudBetCurrentSeat(0, units);
            break;
        case kCall:
            S::studPotResult = A::StudCallCurrentSeat(0);
            break;
        case kRaise:
            S::studPotResult = A::StudRaiseCurrentSeat(0, units);
            break;
        default:
            S::studPotResult = A::StudFoldCurrentSeat(game);
            break;
    }
    SetNextState(kPotAnswer);
    SetTicks(kApplyTicks);
}

// A negative answer is never taken for a seat: it ends the round or the hand.
void PokerStudPlayScript::Dispatch(PokerGame& game)
{
    SetTicks(0);
    switch (S::studPotResult)
    {
        case PokerPot::OneSeatLeft:
            SetNextState(kUncontested);
            return;
        case PokerPot::NoMoreBetting:
            SetNextState(kUncalled);
            return;
        default:
            break;
    }
    const int32_t next = S::studPotResult >= 0 ? game.FindSeatIndex(S::studPotResult) : -1;
    if (next < 0)
    {
        SetNextState(kRoundEnds);
        return;
    }
    game.SetCurrentSeat(next);
    SetNextState(kTurnBegins);
}

void PokerStudPlayScript::ReturnUncalled(PokerGame& game)
{
    GiveBackUncalled(game);
    SetNextState(kRoundEnds);
    SetTicks(kReturnTicks);
}

void PokerStudPlayScript::GiveBackUncalled(PokerGame& game)
{
    const PokerPot& pot = game.GetPot();
    const int32_t back = game.FindSeatIndex(pot.GetReturnSeat());
    if (pot.GetReturnedAmount() > 0 && back >= 0)
    {
        game.GetSeat(back)->AddMoney(
            static_cast<int32_t>(pot.GetReturnedAmount() * game.GetBetUnit()));
        game.UpdatePot(0);
    }
    S::studNoMoreBetting = 1;
}
