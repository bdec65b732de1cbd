/*
 * Answers the questions a shared betting turn puts to the stud games: what a computer seat
 * decides, what the play dialog offers, which hand name is displayed, how money moves and which
 * remark follows. The money actions go to StudSeatActions, which leaves a remark situation in
 * StudHandState; SayRemark later turns that situation, together with the pot and the cards
 * showing, into a spoken line. The street is read from studCardsDealt, which in Pass the Trash is
 * a phase number, so several of the card-count tests set that game apart.
 */
#include "games/poker/drawstud/DrawSeatActions.h"
#include "games/poker/drawstud/HandShowdown.h"
#include "games/poker/drawstud/PokerStudPlayScript.h"
#include "games/poker/drawstud/StudFlowSeats.h"
#include "games/poker/drawstud/StudFlowStates.h"
#include "games/poker/drawstud/StudHandState.h"
#include "games/poker/drawstud/StudSeatActions.h"
#include "games/poker/drawstud/computer/DecideFiveCardStudBet.h"
#include "games/poker/drawstud/computer/DecideStudBet.h"
#include "games/poker/drawstud/computer/DecideStudSplitBet.h"
#include "games/poker/drawstud/computer/PassTheTrashDecisions.h"
#include "games/poker/room/MakePlayDialog.h"
#include "games/poker/room/PokerRemarks.h"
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

// The game kind is tested before the pot division, so Pass the Trash and five-card stud keep their
// own deciders even when the pot is split. Of the four deciders, DecideStudBet alone is handed the
// blind open.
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

// An answer of 0 marks a seat facing a bet it can at most match: with 5 units to call and 5 in
// hand it gets 0, with 6 in hand it gets kNoRaiseShown.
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

// Pass the Trash is compared with 7 as well, although its count is a phase, so the remark rules
// exclude that game beside this test.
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
    // With an ace and an eight up, the high reading is topped by the ace and the ace-low reading
    // by the eight, so the eight-high value comes back.
    return std::min(UpCardsValue(seat, false), UpCardsValue(seat, true));
}

// The pot is tested first, so a fold out of a big pot gets that remark even on the last street. A
// pot exactly at the BigPot limit does not count as big.
void SayFold(PokerGame& game, PokerRemarks& say, kelScript* flow)
{
    // The fold is remarked on as a big pot's would be.
    if (game.GetPot().GetPotTotal() > HandShowdown::BigPot(game, S::studPlayersDealt))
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
    // This is the high reading, so an ace and an eight showing fail the ten-high limit, and so
    // does a pair of twos; a nine and a six pass.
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
    // The pair rule and the two-pair rule divide the streets: in a seven-card game a pair of kings
    // showing is enough through the fifth card, while from the sixth it takes two pair or better.
    // The rules for variants 4, 11 and 18 do not depend on plain.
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
    // The lower reading is used here, unlike in SayCall, so an ace and an eight showing pass as
    // eight-high.
    if (hiLoPlain && fromSecond &&
        LowestReading(seat).LessOrEqual(Reference(HandValue::HighCard, CardByte::Ten)))
        return say.SayRemark227(flow);
    if (LastStreet(game) && !trash)
        return say.SayRemark204(flow);
    say.SayRemark203(flow);
}
} // namespace

// The values are matched to BettingTurnState by position. Nearly all are plain integers, so a
// swapped pair would compile and mix up the turn's state.
BettingTurnState PokerStudPlayScript::Turn()
{
    return {S::studPlayersLeft,     S::studChosenAction,   S::studSuggestedAction,
            S::studPotResult,       S::studSpreadBetUnits, S::studUnitsOnHand,
            S::studRemarkSituation, S::studNoMoreBetting,  S::studReshowPlayDialog};
}

int32_t PokerStudPlayScript::Decide(PokerGame& game, PokerPlayer&)
{
    return AskDecider(game);
}

int32_t PokerStudPlayScript::RoundMaximum(const PokerGame& game) const
{
    return A::RoundMaximum(game);
}

PokerBettingTurn::PlayQuestion PokerStudPlayScript::AskPlay(PokerGame& game, PokerPlayer& seat)
{
    PlayQuestion question;
    // In a casino game this call does more than compute the dollars offered: StudRaiseAmount also
    // stores the units left after calling in studUnitsOnHand.
    question.raiseAmount = game.IsHomeGame() ? HomeRaiseAmount(game, seat) : A::StudRaiseAmount();
    // The casino's first round keeps the Raise label: the blind open is there to call or raise.
    question.keepRaiseLabel = FirstUpCardStreetCasino(game) ? 1 : 0;
    return question;
}

void PokerStudPlayScript::ShowHandAndHints(PokerGame& game, PokerPlayer& seat)
{
    if (game.GetHiLoMode() == 0)
    {
        // Wild cards are replaced before the evaluation, so the name shown is that of the improved
        // hand. The two-way branch below reads the cards as they are, for both names.
        const CardSet cards = game.GetWildRule() == 1   ? seat.GetCardsThreesNinesWild()
                              : game.GetWildRule() == 2 ? seat.GetCardsQueenOfSpadesWild()
                                                        : seat.GetCards();
        seat.ShowHandName(cards.Evaluate(HandSwitches::HighHand).GetCategory());
    }
    else
    {
        const CardSet cards = seat.GetCards();
        seat.ShowHandName(cards.Evaluate(HandSwitches::HighHand).GetCategory());
        seat.ShowLowHandName(cards.Evaluate(HandSwitches::AceToFiveLow));
    }
    ShowCaptions(game);
}

void PokerStudPlayScript::SayRemark(PokerGame& game, PokerPlayer& seat)
{
    if (!F::IsComputer(&seat))
        return SetTicks(0);
    PokerRemarks say(seat);
    // StudSeatActions writes the call, bet, raise and all-in situations, so the action must have
    // been classified or carried out before this runs. A value without a case, such as
    // kSituationNone after a blind open, ends in SetTicks(0).
    switch (S::studRemarkSituation)
    {
        case A::kSituationFold:
            return SayFold(game, say, this);
        case A::kSituationCheck:
            return say.SayRemark202(this);
        case A::kSituationCall:
            return SayCall(game, seat, say, this);
        case A::kSituationBet:
            return say.SayRemark338(this);
        case A::kSituationRaise:
            return SayRaise(game, seat, say, this);
        case A::kSituationAllIn:
            return say.SayRemark206(this);
        default:
            return SetTicks(0);
    }
}

int32_t PokerStudPlayScript::BetSeat(int32_t classifyOnly, int32_t units)
{
    return A::StudBetCurrentSeat(classifyOnly, units);
}

int32_t PokerStudPlayScript::CallSeat(int32_t classifyOnly)
{
    return A::StudCallCurrentSeat(classifyOnly);
}

// The outcome need not be a raise: a seat that cannot cover it is sent on to a call or an all-in,
// and the remark situation changes accordingly.
int32_t PokerStudPlayScript::RaiseSeat(int32_t classifyOnly, int32_t units)
{
    return A::StudRaiseCurrentSeat(classifyOnly, units);
}

int32_t PokerStudPlayScript::UncontestedState() const
{
    return kUncontested;
}

void PokerStudPlayScript::GiveBackUncalled(PokerGame& game)
{
    ReturnUncalled(game);
    // The flag lives in StudHandState, so it outlasts this turn and the later states of the hand
    // can see that betting is over.
    S::studNoMoreBetting = 1;
}
