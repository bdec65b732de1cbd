/*
 * Plays a stud hand as a chain of short states, each doing one step and then choosing the next
 * state and, in most cases, the wait before it. A street goes from BeginStreet through
 * DealStreetCard and AfterCard, chair by chair, until the dealer's chair is done; then BlindOpen
 * or OpenRound picks the opener and starts the betting, and EndRound leads to the next street or
 * the showdown. Nothing is kept in local variables between states: the progress of the hand lives
 * in StudHandState, reached here as S, and in the game's current seat.
 */
#include "games/poker/drawstud/PokerStudPlayScript.h"

#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelList.h"
#include "engine/platform/DebugPrint.h"
#include "games/poker/drawstud/StudFlowSeats.h"
#include "games/poker/drawstud/StudFlowStates.h"
#include "games/poker/drawstud/StudHandState.h"
#include "games/poker/drawstud/StudSeatActions.h"
#include "games/poker/drawstud/computer/StudLookAhead.h"
#include "games/poker/room/PokerRemarks.h"
#include "games/poker/table/Card.h"
#include "games/poker/table/CardSet.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

using namespace StudFlowStates;

namespace
{
using S = StudHandState;
using F = StudFlowSeats;

constexpr int32_t kHoleCardMarks = 3;
constexpr int32_t kLayoutTicks = 30;
constexpr int32_t kNoBettingTicks = 30;
constexpr int32_t kRoundEndSeconds = 1;
constexpr int32_t kOutOfCardsSeconds = 5;
constexpr uint32_t kQuestionOk = 0x20;

constexpr const char* kOutOfCardsText =
    "You just reached a nearly \"impossible\" state.  The Baseball deck is out of cards!  "
    "House Rule is that the entire hand is anted again and redealt.";

// What a card just dealt sets off under the showing-card rule in force.
enum Finding : int32_t
{
    // These values index kFindingTexts, so the order here and the order of the texts must stay in
    // step.
    kPlain = 0,
    kThree = 1,
    kFour = 2,
    kOutOfCards = 3,
    kQueenOfSpades = 4,
};

// What the trace says of each finding; a plain card says nothing.
constexpr const char* kFindingTexts[] = {nullptr, "a three", "a four", nullptr,
                                         "the queen of spades"};

// A seat's lists hold the newest card first.
const Card* NewestCard(const kelList* list)
{
    // A missing or empty list gives null, which FindingOf reads as a plain card.
    return list && list->Count() > 0 ? static_cast<const Card*>(list->At(0)) : nullptr;
}

// Rule 1 reacts to threes and fours of any suit, rule 2 to a single card, and any other rule, 0
// included, finds nothing.
int32_t FindingOf(const Card* card, int32_t rule)
{
    if (!card)
        return kPlain;
    const CardByte c = card->GetCardByte();
    if (rule == 1 && c.GetRank() == CardByte::Three)
        return kThree;
    if (rule == 1 && c.GetRank() == CardByte::Four)
        return kFour;
    // The value joins suit and rank, so this matches spades alone; the rank tests above ignore the
    // suit.
    if (rule == 2 && c.Value() == CardByte::Spades + CardByte::Queen)
        return kQueenOfSpades;
    return kPlain;
}

void HideActionPlaques(PokerGame& game)
{
    for (int32_t i = 0; i < PokerGame::kSeats; ++i)
        if (PokerPlayer* seat = game.GetSeat(i))
            seat->HideActionPlaque();
}

} // namespace

void PokerStudPlayScript::ChangeState(int32_t newState)
{
    trace.Enter(newState);
    kelScript::ChangeState(newState);
    PokerGame* table = ThePokerGame;
    // HandBack deletes this script, so the method has to leave at once without touching a member.
    if (!table)
        return HandBack();
    PokerGame& game = *table;
    // The betting turn gets the state first and the showdown second; the switch below sees just
    // the states that both turned down.
    if (RunTurnState(game, newState) || showdown.Run(*this, newState))
        return;
    switch (newState)
    {
        case kSetUp:
            return SetUpHand(game);
        case kHumanHoleCards:
            return ShowHumanHoleCards(game);
        case kBlindOpen:
            return BlindOpen(game);
        case kOpenRound:
            return OpenRound(game);
        case kRoundEnds:
            return EndRound(game);
        case kStreetBegins:
            return BeginStreet(game);
        case kOneCard:
            return DealStreetCard(game);
        case kFourRemark:
            // DealStreetCard sends a computer's seat here, so the current seat exists. After the
            // remark the same seat gets its extra card, because studExtraCardDue is still set.
            SetNextState(kOneCard);
            PokerRemarks(*F::Current(game)).SayRemark53(this);
            return;
        case kAfterCard:
            return AfterCard(game);
        case kPairRemark:
            return PairRemark(game);
        case kStreetDealt:
            // In a casino game the first street with an up card opens blind on the worst hand
            // showing; otherwise the best hand showing begins.
            SetNextState(FirstUpCardStreetCasino(game) ? kBlindOpen : kOpenRound);
            SetTicks(0);
            return;
        case kThreeShowing:
            return ThreeShowing(game);
        case kMatchDialog:
            return AwaitMatchDialog(game);
        case kDeclines:
            return DeclineMatch(game);
        case kMatches:
            return MatchPot(game);
        case kBackToDeal:
            SetNextState(kAfterCard);
            SetTicks(kLayoutTicks);
            return;
        case kQueenShowing:
            return QueenShowing(game);
        case kQueenPause:
            SetNextState(kGather);
            SetSeconds(3);
            return;
        case kGather:
            return GatherForRedeal(game);
        case kRedealShuffle:
            return RedealShuffle(game);
        case kRedealOpenAntes:
            game.GetPot().StartAnteRound(game.GetAnte(), F::Number(game, game.GetCurrentSeat()));
            SetNextState(kRedealAnte);
            SetTicks(0);
            return;
        case kRedealAnte:
            return RedealAnte(game);
        case kRedealAfterAnte:
            return AfterRedealAnte(game);
        case kRedealCard:
            return RedealCard(game);
        case kRedealDone:
            SetNextState(kSetUp);
            SetTicks(0);
            return;
        case kPassTargets:
            return FindPassTargets(game);
        case kPassAsk:
            return AskPass(game);
        case kPassWait:
            return AwaitPass(game);
        case kPassNext:
            // The chairs are asked in order from studTrashSeat; once the count reaches kSeats, the
            // state that moves the cards follows.
            SetNextState(++S::studTrashSeat >= PokerGame::kSeats ? kPassMove : kPassAsk);
            SetTicks(0);
            return;
        case kPassMove:
            return MovePassedCards(game);
        case kPassRemark:
            return PassRemark(game);
        case kDiscardFirst:
            // Discarding starts at the chair after the dealer; a dealer in the last chair wraps
            // round to chair 0.
            S::studTrashSeat = game.GetDealer() + 1 < PokerGame::kSeats ? game.GetDealer() + 1 : 0;
            SetNextState(kDiscardAsk);
            SetTicks(0);
            return;
        case kDiscardAsk:
            return AskDiscards(game);
        case kDiscardWait:
            return AwaitDiscards(game);
        case kDiscardNext:
            return NextDiscardSeat(game);
        case kTurnUpRound:
            return BeginTurnUp(game);
        case kTurnUpSeat:
            return TurnUpCard(game);
        case kDeclareStart:
            S::studDeclareSeat = 0;
            SetNextState(kDeclareAsk);
            SetTicks(0);
            return;
        case kDeclareAsk:
            return AskDeclare(game);
        case kDeclareWait:
            return AwaitDeclare(game);
        case kDeclareNext:
            // Chair 0 is asked first, so coming back to 0 after the increment means that the round
            // of chairs is complete and the computers' declarations can follow.
            if (++S::studDeclareSeat >= PokerGame::kSeats)
                S::studDeclareSeat = 0;
            SetNextState(S::studDeclareSeat == 0 ? kDeclareComputers : kDeclareAsk);
            SetTicks(0);
            return;
        case kDeclareComputers:
            return DeclareComputers(game);
        default:
            // A state that nobody claims ends the hand instead of leaving the script waiting.
            return HandShowdown::HandOver(*this);
    }
}

bool PokerStudPlayScript::FirstUpCardStreetCasino(const PokerGame& game)
{
    return StudSeatActions::FirstUpCardStreet(game) && !game.IsHomeGame();
}

void PokerStudPlayScript::SetUpHand(PokerGame& game)
{
    // With fewer than two players dealt in there is nothing to play, so the hand goes straight to
    // its end state.
    if (S::studPlayersDealt < 2)
    {
        SetNextState(kEnd);
        SetTicks(0);
        return;
    }
    // Sets the cards a seat already holds. BeginStreet adds one before dealing, so five-card stud
    // starts with street 2 and the default games with street 3, while Pass the Trash already has
    // its 7 cards.
    switch (game.GetKind())
    {
        case PokerGame::kFiveCardStud:
            S::studCardsDealt = 1;
            break;
        case PokerGame::kPassTheTrash:
            S::studCardsDealt = 7;
            break;
        default:
            S::studCardsDealt = 2;
            break;
    }
    const ObservationBlock block = F::Block(game);
    // Every occupied chair, human or computer, notes the deal for each seat that is not out, its
    // own included.
    for (int32_t i = 0; i < PokerGame::kSeats; ++i)
    {
        PokerPlayer* observer = game.GetSeat(i);
        if (!observer || observer->GetKind() == PokerPlayer::kEmpty)
            continue;
        for (int32_t j = 0; j < PokerGame::kSeats; ++j)
        {
            const PokerPlayer* seat = game.GetSeat(j);
            if (seat && seat->GetStatus() != PokerPlayer::kOut)
                observer->GetObservations().CountDealt(block, j, S::studPlayersDealt);
        }
    }
    SetNextState(kHumanHoleCards);
    SetTicks(0);
}

void PokerStudPlayScript::MarkHoleCards(PokerPlayer& seat)
{
    seat.MarkWinningCards(seat.GetHoleCards(), kHoleCardMarks);
}

void PokerStudPlayScript::ShowHumanHoleCards(PokerGame& game)
{
    // Pass the Trash sorts the hand, marks no hole cards and goes straight to a betting round, as
    // it has no streets to deal first.
    const bool trash = game.GetKind() == PokerGame::kPassTheTrash;
    for (int32_t i = 0; i < PokerGame::kSeats; ++i)
    {
        PokerPlayer* seat = game.GetSeat(i);
        if (!F::IsHuman(seat))
            continue;
        if (trash)
            seat->SortAndArrangeCards();
        else
        {
            seat->ArrangeCards();
            MarkHoleCards(*seat);
        }
    }
    SetNextState(trash ? kOpenRound : kStreetBegins);
    SetTicks(kLayoutTicks);
}

void PokerStudPlayScript::BeginStreet(PokerGame& game)
{
    HideActionPlaques(game);
    // Cleared once per street, so the pair remark can come up again on a later one.
    S::studPairRemarkDone = 0;
    ++S::studCardsDealt;
    DebugPrint("POKER STUD: street %d\n", static_cast<int>(S::studCardsDealt));
    // DealStreetCard moves on before it deals, so starting from the dealer gives the first card to
    // the next chair and the last one to the dealer.
    game.SetCurrentSeat(game.GetDealer());
    SetNextState(kOneCard);
    SetTicks(0);
}

void PokerStudPlayScript::DealStreetCard(PokerGame& game)
{
    // After a four the current seat stays put and takes its extra card before the deal moves on.
    if (!S::studExtraCardDue)
        game.SetCurrentSeat(game.NextSeat());
    PokerPlayer* seat = F::Current(game);
    // A seat that is not in the hand still passes through AfterCard, since that is where the
    // street's end is noticed; the dealer's own chair may be the one skipped.
    if (!F::InHand(seat))
    {
        S::studDealResult = kPlain;
        SetNextState(kAfterCard);
        SetTicks(0);
        return;
    }
    // The seventh card stays hidden for computer seats and is dealt under rule 0, so a three, a
    // four or the queen of spades has no effect on it.
    const bool seventh = S::studCardsDealt == 7;
    const bool hidden = seventh && F::IsComputer(seat);
    const int32_t rule = seventh ? 0 : game.GetShowingCardRule();
    // The flag is copied and cleared before the deal. A four that arrives as the extra card can
    // then set it again, and an empty deck does not carry it into the redeal.
    const int32_t extra = S::studExtraCardDue;
    S::studExtraCardDue = 0;
    if (game.DealCard(seat, 1, hidden ? 0 : 1, this, hidden ? 1 : 0, rule, extra) ==
        PokerGame::kDeckEmpty)
    {
        // An empty deck skips AfterCard and the rest of the street: the message appears, and five
        // seconds later the cards are gathered.
        S::studDealResult = kOutOfCards;
        ShowMessageBox(nullptr, kOutOfCardsText, "Out of Cards", kQuestionOk);
        SetNextState(kGather);
        SetSeconds(kOutOfCardsSeconds);
        return;
    }
    // The table reports only an empty deck; the house rules read the card that was dealt.
    S::studDealResult =
        FindingOf(NewestCard(extra ? seat->GetExtraCardList() : seat->GetCardList()), rule);
    if (const char* text = kFindingTexts[S::studDealResult])
        DebugPrint("POKER STUD: street %d, chair %d shows %s\n",
                   static_cast<int>(S::studCardsDealt), static_cast<int>(game.GetCurrentSeat()),
                   text);
    switch (S::studDealResult)
    {
        // Either way the next deal goes to the same seat; a computer's seat just makes a remark
        // first.
        case kFour:
            S::studExtraCardDue = 1;
            SetNextState(F::IsComputer(seat) ? kFourRemark : kOneCard);
            return;
        case kThree:
            // The match is offered while betting is still open and the seat's status is kIn.
            // Otherwise the three is treated as a plain card and the deal goes on.
            if (S::studNoMoreBetting == 0 && seat->GetStatus() == PokerPlayer::kIn)
            {
                SetNextState(kThreeShowing);
                return;
            }
            break;
        case kQueenOfSpades:
            SetNextState(kQueenShowing);
            return;
        default:
            break;
    }
    SetNextState(kAfterCard);
}

bool PokerStudPlayScript::PairRemarkDue(const PokerGame& game, const PokerPlayer& seat)
{
    // This is the first street with two cards up: card 3 in five-card stud after one hole card,
    // card 4 in the others after two.
    const int32_t pairStreet = game.GetKind() == PokerGame::kFiveCardStud ? 3 : 4;
    return S::studPairRemarkDone == 0 && S::studCardsDealt == pairStreet &&
           game.GetHiLoMode() == 0 && game.GetWildRule() != 1 &&
           seat.GetUpCards().Evaluate(HandSwitches::HighHand).GetCategory() == HandValue::Pair;
}

void PokerStudPlayScript::AfterCard(PokerGame& game)
{
    // The dealer is served last, so reaching that chair ends the street. The pair remark below
    // overrides this choice, even at the dealer's chair.
    SetNextState(game.GetCurrentSeat() == game.GetDealer() ? kStreetDealt : kOneCard);
    PokerPlayer* seat = F::Current(game);
    if (seat && F::IsHuman(seat) && S::studCardsDealt == 7 && F::InHand(seat))
        MarkHoleCards(*seat);
    if (seat && PairRemarkDue(game, *seat))
        SetNextState(kPairRemark);
    SetTicks(0);
}

// Once everybody left is all-in the rounds pass without a turn.
bool PokerStudPlayScript::RoundOpens(PokerGame& game)
{
    HideActionPlaques(game);
    // Reset before the all-in test, so a round that is passed over does not keep the mark of an
    // earlier blind open.
    S::studBlindOpened = 0;
    if (S::studNoMoreBetting != 1)
        return true;
    // On false the next state and wait are already set, and the caller must return without
    // changing them.
    SetNextState(kRoundEnds);
    SetTicks(kNoBettingTicks);
    return false;
}

void PokerStudPlayScript::BlindOpen(PokerGame& game)
{
    if (!RoundOpens(game))
        return;
    // Here the search prefers the lesser hand, so the lowest cards showing must open; wild cards
    // are not counted.
    FindOpener(game, HandValue::WorstLow(), false, &HandValue::Less);
    // No seat has status kIn, so the round ends as if betting were closed.
    if (S::studOpenerSeat < 0)
    {
        SetNextState(kRoundEnds);
        return SetTicks(kNoBettingTicks);
    }
    game.SetCurrentSeat(S::studOpenerSeat);
    // The raise limit is one higher than in OpenRound: a limit of 3 starts this round with 4.
    game.GetPot().StartBettingRound(F::Number(game, S::studOpenerSeat), S::studRaiseLimit + 1);
    S::studBlindOpened = 1;
    // The pot's answer goes where a turn's answer goes: a negative one is never a seat.
    S::studPotResult = StudSeatActions::StudBlindOpenCurrentSeat(game);
    DebugPrint("POKER STUD: chair %d opens blind, the worst card showing\n",
               static_cast<int>(S::studOpenerSeat));
    // The opening bet has already been made, so play resumes where a turn's answer is handled, not
    // at the start of a turn.
    SetNextState(kPotAnswer);
    SetTicks(0);
}

void PokerStudPlayScript::OpenRound(PokerGame& game)
{
    if (!RoundOpens(game))
        return;
    // These look-aheads are worked out once, before the first turn of the round. Split rule 4
    // comes first, even in five-card stud.
    if (game.GetSplitRule() == 4)
        StudLookAhead::FindHighestUnseenSpade();
    else if (game.GetKind() == PokerGame::kFiveCardStud)
        StudLookAhead::FindBestWithOneMoreCard();
    if (game.GetKind() == PokerGame::kPassTheTrash)
    {
        // Pass the Trash does not compare the cards showing; the turn goes round from the dealer
        // to the next seat in the hand.
        game.SetCurrentSeat(game.GetDealer());
        F::MoveToNextInHand(game, true);
    }
    else
        FindBestShowing(game);
    game.GetPot().StartBettingRound(F::Number(game, game.GetCurrentSeat()), S::studRaiseLimit);
    SetNextState(kTurnBegins);
    SetTicks(0);
}

void PokerStudPlayScript::FindBestShowing(PokerGame& game)
{
    // Under wild rule 1 threes and nines count as wild here. If no seat qualifies, the search
    // leaves the current seat on the dealer, and the round starts from there.
    FindOpener(game, HandValue::LowestHigh(), game.GetWildRule() == 1, &HandValue::Greater);
    if (S::studOpenerSeat >= 0)
        game.SetCurrentSeat(S::studOpenerSeat);
}

// From the seat after the dealer round to the dealer, the seat with status 1 whose cards showing
// the search prefers; among equal hands the seat nearest after the dealer.
void PokerStudPlayScript::FindOpener(PokerGame& game, HandValue start, bool wild,
                                     bool (HandValue::*prefers)(HandValue) const)
{
    // The result is left in S: studOpenerSeat stays -1 when no seat has status kIn. The current
    // seat is moved along the way, so callers must set it again afterwards.
    S::studBestShowing = start;
    S::studOpenerSeat = -1;
    game.SetCurrentSeat(game.GetDealer());
    do
    {
        game.SetCurrentSeat(game.NextSeat());
        const PokerPlayer* seat = F::Current(game);
        // In this loop continue jumps to the test at the bottom, so a dealer who has folded still
        // ends the search.
        if (!seat || seat->GetStatus() != PokerPlayer::kIn)
            continue;
        const CardSet up = wild ? seat->GetUpCardsThreesNinesWild() : seat->GetUpCards();
        S::studSeatShowing = up.Evaluate(HandSwitches::HighHand);
        // The first seat that qualifies is taken whatever its hand, even one no better than the
        // start value. After that the preference is strict: with the dealer in chair 2 and equal
        // hands in chairs 3 and 5, chair 3 stays the opener.
        if (S::studOpenerSeat < 0 || (S::studSeatShowing.*prefers)(S::studBestShowing))
        {
            S::studBestShowing = S::studSeatShowing;
            S::studOpenerSeat = game.GetCurrentSeat();
        }
    } while (game.GetCurrentSeat() != game.GetDealer());
}

void PokerStudPlayScript::EndRound(PokerGame& game)
{
    // Set ahead of the branches, so the same one-second pause applies whichever state follows.
    SetSeconds(kRoundEndSeconds);
    const int32_t kind = game.GetKind();
    if (kind == PokerGame::kPassTheTrash)
    {
        // With no streets to deal, the card count tells which phase comes next: 7 leads to the
        // pass, 8 to the discards, 4 to the declaration, and any other count to turning up another
        // card.
        switch (S::studCardsDealt)
        {
            case 7:
                SetNextState(kPassTargets);
                return;
            case 8:
                SetNextState(kDiscardFirst);
                return;
            case 4:
                SetNextState(kDeclareStart);
                return;
            default:
                SetNextState(kTurnUpRound);
                return;
        }
    }
    // Five-card stud stops after street 5 and the other games after street 7. The test uses at
    // least, so a higher count also goes to the showdown.
    const int32_t lastStreet = kind == PokerGame::kFiveCardStud ? 5 : 7;
    if (S::studCardsDealt >= lastStreet)
    {
        S::studAllStreetsDealt = 1;
        SetNextState(kBeginPot);
        return;
    }
    SetNextState(kStreetBegins);
}
