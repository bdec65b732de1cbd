/*
 * Plays a hand of draw poker, high or low, as a chain of script states. ChangeState offers each
 * state to the shared betting turn, then to the showdown, and otherwise runs a handler from here.
 * The usual path is a player check, blinds or a free opening, a betting round, the draw seat by
 * seat, a second betting round and the contest for the pot. When nobody opens under the jacks
 * rule, the cards are gathered, the ante is doubled and the hand starts again. The handlers share
 * drawFlow, where afterDraw separates the two rounds and potResult holds the pot's latest answer.
 * A handler that deals a card or starts a remark sets the next state first, since the card or the
 * remark wakes the script.
 */
#include "games/poker/drawstud/PokerDrawPlayScript.h"

#include "engine/kel/kelList.h"
#include "engine/platform/Random.h"
#include "games/poker/drawstud/DrawFlowState.h"
#include "games/poker/drawstud/DrawSeatActions.h"
#include "games/poker/drawstud/HandShowdown.h"
#include "games/poker/drawstud/computer/DrawBetting.h"
#include "games/poker/drawstud/computer/DrawComputerMemory.h"
#include "games/poker/drawstud/computer/DrawDiscards.h"
#include "games/poker/drawstud/computer/PokerGameDecisionTable.h"
#include "games/poker/room/DiscardDialog.h"
#include "games/poker/room/MakePlayDialog.h"
#include "games/poker/room/PokerRemarks.h"
#include "games/poker/room/RoomPoker.h"
#include "games/poker/table/Card.h"
#include "games/poker/table/CardView.h"
#include "games/poker/table/FlowStateTrace.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

#include <algorithm>
#include <array>

namespace
{
// Hand values count faces 2 to 14; the lowball rule counts ranks ace-low, "above nine" being a
// ten or higher.
constexpr uint8_t kJack = 11;
constexpr int32_t kNine = 9;
// OpenRound passes this figure for any number of players. PostBlinds adds one when more than two
// are dealt in, the same case in which a blind raise is made.
constexpr int32_t kRaisesHeadsUp = 3;

// Captions of the first round: the second line by variant.
constexpr const char* kMaximumDraw = "Maximum Draw of 3 Cards";
constexpr const char* kJacksToOpen = "Pair of Jacks or Better To Open";
constexpr const char* kBlindOpen = "Blind Open and Raise in First Round";
constexpr const char* kBestLow = "5-4-3-2-A Best Low Hand";

// Any mode other than zero is played as low.
bool IsLowball(const PokerGame& game)
{
    return game.GetHiLoMode() != 0;
}

bool IsHuman(const PokerPlayer& seat)
{
    return seat.GetKind() == PokerPlayer::kHumanSeat;
}

// Bit n of the mask stands for status n, so a mask of 6 accepts statuses 1 and 2. The range test
// keeps the shift within the mask's 32 bits, and a missing seat matches nothing.
bool HasStatus(const PokerPlayer* seat, uint32_t statuses)
{
    return seat && seat->GetStatus() >= 0 && seat->GetStatus() < 32 &&
           (statuses >> seat->GetStatus() & 1u) != 0;
}

int32_t NextChair(int32_t chair)
{
    return chair + 1 < PokerGame::kSeats ? chair + 1 : 0;
}

DiscardDialog* TheDiscardDialog()
{
    return ThePokerRoom ? ThePokerRoom->GetDiscardDialog() : nullptr;
}

PokerPlayer* HumanSeat(const PokerGame& game)
{
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        if (PokerPlayer* seat = game.GetSeat(chair); seat && IsHuman(*seat))
            return seat;
    return nullptr;
}
} // namespace

// Searches the chairs after the given one, wrapping at the end of the table. If no other chair
// matches, the search comes back to the given chair and returns it untested, so the result is a
// valid chair but no proof of a match.
int32_t PokerDrawPlayScript::NextSeatWith(const PokerGame& game, int32_t chair, uint32_t statuses)
{
    int32_t next = NextChair(chair);
    for (int32_t step = 1; step < PokerGame::kSeats && !HasStatus(game.GetSeat(next), statuses);
         ++step)
        next = NextChair(next);
    return next;
}

int32_t PokerDrawPlayScript::CountComputerSeats(const PokerGame& game, uint32_t statuses)
{
    int32_t count = 0;
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
    {
        const PokerPlayer* seat = game.GetSeat(chair);
        count += seat && seat->GetKind() == PokerPlayer::kComputer && HasStatus(seat, statuses);
    }
    return count;
}

// Counts n down only at matching seats, because the decrement stands last in the condition. With
// matches at chairs 1, 3 and 4, n = 2 gives chair 4. The result is -1 when n is not below
// CountComputerSeats for the same mask.
int32_t PokerDrawPlayScript::NthComputerSeat(const PokerGame& game, uint32_t statuses, int32_t n)
{
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
    {
        const PokerPlayer* seat = game.GetSeat(chair);
        if (seat && seat->GetKind() == PokerPlayer::kComputer && HasStatus(seat, statuses) &&
            n-- == 0)
            return chair;
    }
    return -1;
}

bool PokerDrawPlayScript::IsDealer(const PokerGame& game)
{
    return game.GetCurrentSeat() == game.GetDealer();
}

// True only while the jacks rule is in force: first round, high game, option on. False therefore
// does not prove that the hand holds jacks. The yardstick is a pair of jacks with zero side cards,
// so a real pair of jacks is not below it but a pair of tens is.
bool PokerDrawPlayScript::BelowJacks(const PokerGame& game, const PokerPlayer& seat)
{
    HandValue jacks;
    jacks.Set(HandValue::Pair, kJack, 0, 0, 0, 0);
    return game.GetJacksToOpen() == 1 && drawFlow.afterDraw == 0 && !IsLowball(game) &&
           seat.GetCards().Evaluate(HandSwitches::HighHand).Less(jacks);
}

// Corrects the decider's answer in the first round only; after the draw it stands as given.
int32_t PokerDrawPlayScript::ApplyDrawRules(PokerGame& game, const PokerPlayer& seat,
                                            int32_t action)
{
    if (drawFlow.afterDraw != 0)
        return action;
    const CardSet cards = seat.GetCards();
    if (action == kFold)
    {
        bool staysIn = false;
        // Four cards of a suit or four in a row are worth a draw, so a high hand holding them does
        // not fold.
        if (!IsLowball(game))
            staysIn = cards.MaxSuitCount() >= 4 || cards.LongestRun() >= 4;
        else
        {
            // A low hand stays in when one draw could mend it: no pair and at most one card above
            // nine, as K-8-6-4-2, or one pair with none above nine, as 8-8-5-3-2. K-Q-6-4-2 has
            // two high cards and folds.
            const uint8_t category = cards.Evaluate(HandSwitches::HighHand).GetCategory();
            staysIn = (category == HandValue::HighCard && cards.HasAtMostCardsAbove(kNine, 1)) ||
                      (category == HandValue::Pair && cards.HasAtMostCardsAbove(kNine, 0));
        }
        // Staying in takes the cheapest way the pot allows.
        if (staysIn)
            action = game.GetPot().MayCheck() ? kCheck : kCall;
    }
    // Only the opening bet is held to the jacks rule; calls and raises pass unchanged.
    if (action == kBet && BelowJacks(game, seat))
        action = kCheck;
    return action;
}

// The initialiser goes by position, so its order must follow the members of BettingTurnState. The
// betting turn writes its results through this object, which works only while the members refer to
// drawFlow's own fields.
BettingTurnState PokerDrawPlayScript::Turn()
{
    return {drawFlow.playersLeft,     drawFlow.chosenAction,   drawFlow.suggestedAction,
            drawFlow.potResult,       drawFlow.spreadBetUnits, drawFlow.unitsOnHand,
            drawFlow.remarkSituation, drawFlow.noMoreBetting,  drawFlow.reshowPlayDialog};
}

int32_t PokerDrawPlayScript::Decide(PokerGame& game, PokerPlayer& seat)
{
    const PokerGameDecisionTable table(game);
    const int32_t firstRound = drawFlow.afterDraw == 0 ? 1 : 0;
    // Only the high decider is told the ante multiplier, which grows with each redeal.
    const int32_t action =
        IsLowball(game)
            ? DecideLowballBet(table, firstRound, drawFlow.playersDealt, drawFlow.playersLeft)
            : DecideDrawBet(table, firstRound, drawFlow.playersDealt, drawFlow.playersLeft,
                            drawFlow.anteMultiplier);
    return ApplyDrawRules(game, seat, action);
}

int32_t PokerDrawPlayScript::RoundMaximum(const PokerGame& game) const
{
    return drawFlow.afterDraw ? game.GetMaxLateBet() : game.GetMaxOpeningBet();
}

PokerBettingTurn::PlayQuestion PokerDrawPlayScript::AskPlay(PokerGame& game, PokerPlayer& seat)
{
    const PokerPot& pot = game.GetPot();
    const int32_t unit = Unit(game);
    const int64_t means = seat.GetMoney() / unit;
    PlayQuestion question;
    question.keepRaiseLabel = !game.IsHomeGame() && drawFlow.afterDraw == 0;
    if (!game.IsHomeGame())
    {
        // In the fixed form the units left after the call limit the raise. With 25 units, 5 to
        // call and a fixed size of 4, the amount is 4 units; with 3 units left it is 3, and a
        // shortfall gives 0 instead of a negative amount.
        drawFlow.unitsOnHand = static_cast<int32_t>(means - pot.AmountToCall());
        const int32_t size = DrawSeatActions::FixedSize(game);
        question.raiseAmount =
            std::max(0, (drawFlow.unitsOnHand > size ? size : drawFlow.unitsOnHand) * unit);
        return question;
    }
    // Here the units are stored without taking off the call, unlike in the fixed form above.
    drawFlow.unitsOnHand = static_cast<int32_t>(means);
    const bool jacksQuestion =
        drawFlow.afterDraw == 0 && pot.MayCheck() && game.GetJacksToOpen() == 1;
    question.mayNotOpen = jacksQuestion && BelowJacks(game, seat) ? 1 : 0;
    // Zero is kept for a seat whose whole units do not exceed the call: 5 units against a call of
    // 5 give 0, while 6 units give kNoRaiseShown.
    if (!jacksQuestion && !pot.MayCheck() && means <= pot.AmountToCall())
        question.raiseAmount = 0;
    else
        question.raiseAmount = MakePlayDialog::kNoRaiseShown;
    return question;
}

void PokerDrawPlayScript::ShowHandAndHints(PokerGame& game, PokerPlayer& seat)
{
    const CardSet cards = seat.GetCards();
    if (IsLowball(game))
        seat.ShowLowHandName(cards.Evaluate(HandSwitches::AceToFiveLow));
    else
        seat.ShowHandName(cards.Evaluate(HandSwitches::HighHand).GetCategory());
    const char* first = "";
    const char* second = "";
    if (drawFlow.afterDraw == 0)
    {
        first = kMaximumDraw;
        // The order decides which caption wins. The blind form hides the other two, and low comes
        // before jacks because the jacks rule is not applied in a low game.
        if (!game.IsHomeGame())
            second = kBlindOpen;
        else if (IsLowball(game))
            second = kBestLow;
        else if (game.GetJacksToOpen() == 1)
            second = kJacksToOpen;
    }
    if (kelText* line = game.GetHintLine(0))
        line->SetText(first);
    if (kelText* line = game.GetHintLine(1))
        line->SetText(second);
    game.ShowHintTexts();
}

void PokerDrawPlayScript::SayRemark(PokerGame& game, PokerPlayer& seat)
{
    PokerRemarks remarks(seat);
    const int64_t dealt2 = 2 * static_cast<int64_t>(drawFlow.playersDealt);
    switch (drawFlow.remarkSituation)
    {
        case DrawSeatActions::kSituationFold:
        {
            // The limit is drawn anew for each fold, so equal pots can bring different remarks.
            // With 4 players dealt in, each draw is 0 to 7, which makes the factor 5 to 19; at a
            // late maximum of 10 the limit lies between 50 and 190.
            const int64_t bigPot = (RandomBelow(static_cast<uint32_t>(dealt2)) +
                                    RandomBelow(static_cast<uint32_t>(dealt2)) + 5) *
                                   static_cast<int64_t>(game.GetMaxLateBet());
            if (game.GetPot().GetPotTotal() > bigPot)
                return remarks.SayRemark201(this);
            return remarks.SayRemark200Low(this);
        }
        case DrawSeatActions::kSituationCheck:
            return remarks.SayRemark202(this);
        case DrawSeatActions::kSituationCall:
            return remarks.SayRemark208Low(this);
        case DrawSeatActions::kSituationBet:
            return remarks.SayRemark338(this);
        case DrawSeatActions::kSituationJacksOpen:
            return remarks.SayRemark57(this);
        case DrawSeatActions::kSituationRaise:
            return remarks.SayRemark203(this);
        case DrawSeatActions::kSituationAllIn:
            return remarks.SayRemark206(this);
        default:
            // With no remark to wake the script, it has to be scheduled here or the hand would
            // stop.
            SetTicks(0);
            break;
    }
}

int32_t PokerDrawPlayScript::BetSeat(int32_t classifyOnly, int32_t units)
{
    return DrawSeatActions::BetCurrentSeat(classifyOnly, units);
}

int32_t PokerDrawPlayScript::CallSeat(int32_t classifyOnly)
{
    return DrawSeatActions::CallCurrentSeat(classifyOnly);
}

int32_t PokerDrawPlayScript::RaiseSeat(int32_t classifyOnly, int32_t units)
{
    return DrawSeatActions::RaiseCurrentSeat(classifyOnly, units);
}

void PokerDrawPlayScript::BeforeAction(PokerPlayer& seat)
{
    if (drawFlow.afterDraw != 0)
        return;
    const int32_t action = drawFlow.chosenAction;
    // Blinds do not pass through here, since PostBlinds makes them directly, so the mark covers
    // only what a seat chose to do in its turn.
    seat.SetMadeUnforcedBet(action == kBet || action == kCall || action == kRaise ? 1 : 0);
    // EndRound reads this to decide whether the hand is dealt again.
    if (action == kBet)
        drawFlow.nobodyOpened = 0;
}

void PokerDrawPlayScript::FoldCards(PokerGame& game, PokerPlayer& seat)
{
    // The folded cards leave the hand as they reach the discard list, so that no card is held
    // twice once the discards are dealt again.
    for (int32_t position = seat.CountCards() - 1; position >= 0; --position)
        DiscardCard(game, seat, position);
}

// The start and the first round.

void PokerDrawPlayScript::CheckPlayers(PokerGame& game)
{
    // One player alone has nobody to bet against, so the hand finishes without a round.
    if (drawFlow.playersDealt < 2)
    {
        SetNextState(kFinishHand);
        SetTicks(0);
        return;
    }
    drawFlow.afterDraw = 0;
    MakePlayDialog::SetAfterTheDraw(0);
    for (int32_t observer = 0; observer < PokerGame::kSeats; ++observer)
    {
        PokerPlayer* seat = game.GetSeat(observer);
        // Seats outside the hand still observe; only missing and empty ones are passed over.
        if (!seat || seat->GetKind() == PokerPlayer::kEmpty)
            continue;
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
            if (HasStatus(game.GetSeat(chair), kStatusInHand))
                seat->GetObservations().CountDrawDealt(chair, drawFlow.playersDealt);
    }
    SetNextState(kShowOwnCards);
    SetTicks(kShortTicks);
}

void PokerDrawPlayScript::ShowOwnCards(PokerGame& game)
{
    if (PokerPlayer* human = HumanSeat(game); human && human->GetStatus() != PokerPlayer::kOut)
    {
        human->SortCards();
        human->ArrangeCards();
    }
    // The home game begins with free betting, the fixed form with forced blinds.
    SetNextState(game.IsHomeGame() ? kOpenRound : kPostBlinds);
    SetTicks(kShortTicks);
}

void PokerDrawPlayScript::PostBlinds(PokerGame& game)
{
    PokerPot& pot = game.GetPot();
    // The blind actions work on the current seat, so it has to be set before each of them.
    game.SetCurrentSeat(NextSeatWith(game, game.GetDealer(), kStatusDealt));
    const bool headsUp = drawFlow.playersDealt <= 2;
    pot.StartBettingRound(CurrentPlayer(game)->GetHandIndex(),
                          headsUp ? kRaisesHeadsUp : kRaisesHeadsUp + 1);
    // With two players there is a single blind of the small bet and no blind raise. With more, the
    // blind open is followed by a raise from the seat the pot names.
    drawFlow.potResult =
        DrawSeatActions::BlindOpenCurrentSeat(headsUp ? game.GetSmallBet() : game.GetBlindOpen());
    // The blind raise falls to the seat the pot names; an answer naming none goes on as the
    // answer of any other action would.
    if (!headsUp && drawFlow.potResult >= 0 && game.FindSeatIndex(drawFlow.potResult) >= 0)
    {
        game.SetCurrentSeat(game.FindSeatIndex(drawFlow.potResult));
        drawFlow.potResult = DrawSeatActions::BlindRaiseCurrentSeat();
    }
    SetTicks(0);
    // The pot's answer is handled here because the blinds do not go through NextTurn. A named seat
    // starts its turn with the blinds already standing, and no further StartBettingRound is
    // called.
    if (drawFlow.potResult >= 0 && game.FindSeatIndex(drawFlow.potResult) >= 0)
    {
        game.SetCurrentSeat(game.FindSeatIndex(drawFlow.potResult));
        SetNextState(kBeginTurn);
    }
    else if (drawFlow.potResult == PokerPot::NoMoreBetting)
        SetNextState(kReturnUncalledBet);
    else
        SetNextState(kOpenRound);
}

void PokerDrawPlayScript::OpenRound(PokerGame& game)
{
    drawFlow.nobodyOpened = 1;
    // Nobody can bet any more, so the round ends at once. EndRound still leads to the draw or the
    // showdown, so the cards are played out.
    if (drawFlow.noMoreBetting)
    {
        SetNextState(kEndRound);
        SetTicks(kRoundPauseTicks);
        return;
    }
    game.SetCurrentSeat(NextSeatWith(game, game.GetDealer(), kStatusInHand));
    game.GetPot().StartBettingRound(CurrentPlayer(game)->GetHandIndex(), kRaisesHeadsUp);
    SetNextState(kBeginTurn);
    SetTicks(0);
}

void PokerDrawPlayScript::EndRound(PokerGame& game)
{
    // All four conditions are needed for a redeal. In particular, a round skipped because betting
    // was over also has no opener, and it must go on to the draw.
    if (drawFlow.afterDraw == 0 && drawFlow.noMoreBetting == 0 && game.GetJacksToOpen() == 1 &&
        drawFlow.nobodyOpened == 1)
        SetNextState(kGatherForRedeal);
    else if (drawFlow.afterDraw == 0)
        SetNextState(kStartDraw);
    else
    {
        drawFlow.reachedShowdown = 1;
        SetNextState(kContestPot);
    }
    SetSeconds(1);
}

// The draw.

void PokerDrawPlayScript::StartDraw(PokerGame& game)
{
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        if (PokerPlayer* seat = game.GetSeat(chair))
        {
            seat->HideActionPlaque();
            // -1 means the seat has not drawn yet, which keeps it apart from 0, a seat that drew
            // no cards.
            seat->SetCardsDrawn(-1);
        }
    drawFlow.afterDraw = 1;
    MakePlayDialog::SetAfterTheDraw(1);
    // Seats that are all in still draw, so the mask is wider than the one used to open the
    // betting.
    game.SetCurrentSeat(NextSeatWith(game, game.GetDealer(), kStatusInOrAllIn));
    SetNextState(kDrawTurn);
    SetTicks(0);
}

void PokerDrawPlayScript::FillDiscardFlags(PokerGame& game)
{
    const PokerGameDecisionTable table(game);
    // The array is shared by all seats, so marks from the previous one must be wiped before the
    // decider fills it.
    drawFlow.discardFlags.fill(0);
    if (IsLowball(game))
        DecideLowballDiscards(table, drawFlow.discardFlags, drawFlow.playersLeft);
    else
        DecideDrawDiscards(table, drawFlow.discardFlags, drawFlow.playersLeft);
}

void PokerDrawPlayScript::DrawTurn(PokerGame& game)
{
    // DealReplacements takes zero as the sign of its first visit for this seat.
    drawFlow.cardsDrawnNow = 0;
    PokerPlayer* seat = CurrentPlayer(game);
    SetTicks(0);
    if (HasStatus(seat, kStatusInOrAllIn) && IsHuman(*seat))
    {
        FillDiscardFlags(game);
        // The flags are unsigned and the dialog takes signed values, hence the copy.
        std::array<int32_t, DrawFlowState::kCards> hints{};
        std::copy(drawFlow.discardFlags.begin(), drawFlow.discardFlags.end(), hints.begin());
        if (DiscardDialog* dialog = TheDiscardDialog())
            dialog->Show(kMostDiscards, hints.data());
        SetNextState(kWaitDiscardDialog);
    }
    else if (HasStatus(seat, kStatusInOrAllIn))
        SetNextState(kComputerDiscards);
    else if (IsDealer(game))
        SetNextState(kEndDraw);
    else
    {
        game.SetCurrentSeat(game.NextSeat());
        SetNextState(kDrawTurn);
    }
}

void PokerDrawPlayScript::ComputerDiscards(PokerGame& game)
{
    PokerPlayer* seat = CurrentPlayer(game);
    // Replaces the -1 of a seat yet to draw before the decider looks at the table; the real number
    // follows below.
    seat->SetCardsDrawn(0);
    FillDiscardFlags(game);
    // Counts the marked positions, so flags 0, 1, 0, 1, 0 give 2. The cards stay in the hand until
    // after the remark.
    seat->SetCardsDrawn(static_cast<int32_t>(
        std::count_if(drawFlow.discardFlags.begin(), drawFlow.discardFlags.end(),
                      [](uint32_t flag) { return flag != 0; })));
    SetNextState(kDiscardRemark);
    SetTicks(0);
}

void PokerDrawPlayScript::DiscardRemark(PokerGame& game)
{
    PokerPlayer* seat = CurrentPlayer(game);
    SetNextState(kTakeComputerDiscards);
    // No remark in a low game or from the dealer, who is the last to draw.
    if (IsLowball(game) || IsDealer(game))
        return SetTicks(0);
    PokerRemarks remarks(*seat);
    if (seat->GetCardsDrawn() == 1)
        remarks.SayRemark222(this);
    else if (seat->GetCardsDrawn() == 0)
        remarks.SayRemark223(this);
    else
        SetTicks(0);
}

void PokerDrawPlayScript::TakeComputerDiscards(PokerGame& game)
{
    PokerPlayer* seat = CurrentPlayer(game);
    // Highest position first: with 1 and 3 marked, taking 3 leaves the card at 1 where it was.
    for (int32_t position = DrawFlowState::kCards - 1; position >= 0; --position)
        if (drawFlow.discardFlags[position])
            DiscardCard(game, *seat, position);
    seat->MoveCards(0);
    SetNextState(kDealReplacements);
    SetTicks(kShortTicks);
}

void PokerDrawPlayScript::WaitDiscardDialog(PokerGame& game)
{
    PokerPlayer* seat = CurrentPlayer(game);
    DiscardDialog* dialog = TheDiscardDialog();
    SetTicks(0);
    // Polled at zero ticks until the player confirms; no other result ends the wait.
    if (dialog && dialog->GetResult() != ViewGroup::kResultOK)
    {
        SetNextState(kWaitDiscardDialog);
        return;
    }
    // Starts from 0 and not from the -1 left by StartDraw, because the loop adds one for each card
    // given up.
    seat->SetCardsDrawn(0);
    // Button b shows the card at position 5 - b; without the dialog the hint is the answer.
    for (int32_t position = DrawFlowState::kCards - 1; position >= 0; --position)
    {
        const bool marked = dialog ? dialog->IsMarked(DrawFlowState::kCards - position)
                                   : drawFlow.discardFlags[position] != 0;
        if (!marked)
            continue;
        DiscardCard(game, *seat, position);
        seat->SetCardsDrawn(seat->GetCardsDrawn() + 1);
    }
    seat->MoveCards(1);
    if (dialog)
        dialog->SetResult(0);
    SetNextState(kDealReplacements);
}

void PokerDrawPlayScript::DealReplacements(PokerGame& game)
{
    PokerPlayer* seat = CurrentPlayer(game);
    // This state runs once per replacement card, but the draw is shown only on the first run.
    if (drawFlow.cardsDrawnNow == 0)
        ShowDraw(*seat, seat->GetCardsDrawn());
    // With no card to deal there is no flight to wake the script, so a delay is set instead.
    if (seat->GetCardsDrawn() <= 0)
    {
        SetNextState(kArrangeAfterDraw);
        SetTicks(kShortTicks);
        return;
    }
    // For a draw of 2, the first run makes this 1 and returns to the same state; the second makes
    // it 2 and moves on to arranging.
    ++drawFlow.cardsDrawnNow;
    SetNextState(drawFlow.cardsDrawnNow < seat->GetCardsDrawn() ? kDealReplacements
                                                                : kArrangeAfterDraw);
    // The card's flight wakes the script.
    game.DealCard(seat, 1, 0, this, 0, 0, 0);
}

void PokerDrawPlayScript::ArrangeAfterDraw(PokerGame& game)
{
    PokerPlayer* seat = CurrentPlayer(game);
    const bool human = IsHuman(*seat);
    if (human)
    {
        seat->SortCards();
        seat->ArrangeCards();
    }
    seat->MoveCards(human ? 1 : 0);
    // Computer players comment only on a human who is still in with betting status kIn, and only
    // in the high game.
    const bool comment = human && seat->GetStatus() == PokerPlayer::kIn && !IsLowball(game);
    SetNextState(comment ? kCommentHumanDraw : kNextDrawSeat);
    SetTicks(0);
}

void PokerDrawPlayScript::CommentHumanDraw(PokerGame& game)
{
    SetNextState(kNextDrawSeat);
    const int32_t drawn = CurrentPlayer(game)->GetCardsDrawn();
    const int32_t count = CountComputerSeats(game, kStatusInHand);
    // The commenter is drawn only when it has something to say.
    if (count == 0 || IsDealer(game) || drawn > 1)
        return SetTicks(0);
    // The count above uses the same mask and is not zero here, so the random index stays below it
    // and a seat is found.
    PokerPlayer* commenter = game.GetSeat(
        NthComputerSeat(game, kStatusInHand, static_cast<int32_t>(RandomBelow(count))));
    PokerRemarks remarks(*commenter);
    if (drawn == 0)
        remarks.SayRemark225(this);
    else
        remarks.SayRemark224(this);
}

void PokerDrawPlayScript::NextDrawSeat(PokerGame& game)
{
    SetTicks(kShortTicks);
    // The draw began after the dealer, so the dealer's turn closes the circle.
    if (IsDealer(game))
        return SetNextState(kEndDraw);
    game.SetCurrentSeat(game.NextSeat());
    SetNextState(kDrawTurn);
}

// The redeal when nobody opens.

void PokerDrawPlayScript::GatherForRedeal(PokerGame& game)
{
    game.GatherCards(0);
    drawMemory.ClearDecidedRounds();
    // RedealCard counts seats and rounds from zero, and a second redeal in the same hand would
    // otherwise start with old counts.
    drawFlow.redealSeatCount = 0;
    drawFlow.redealRound = 0;
    game.GetPot().ClearHandCounters();
    SetNextState(kShuffleForRedeal);
    SetTicks(0);
}

void PokerDrawPlayScript::ShuffleForRedeal(PokerGame& game)
{
    ShuffleDeck(game);
    game.SetCurrentSeat(game.GetDealer());
    SetTicks(0);
    // With fewer than two active seats no new ante is collected. The cards are dealt straight
    // away, all-in seats included.
    if (game.GetPot().CountActiveSeats() < 2)
    {
        game.SetCurrentSeat(NextSeatWith(game, game.GetDealer(), kStatusInOrAllIn));
        return SetNextState(kRedealCard);
    }
    game.SetCurrentSeat(NextSeatWith(game, game.GetDealer(), kStatusInHand));
    SetNextState(kStartReAnte);
}

void PokerDrawPlayScript::StartReAnte(PokerGame& game)
{
    // Doubles at each redeal: an ante of 5 with the multiplier going from 1 to 2 asks for 10, and
    // the next redeal for 20.
    drawFlow.anteMultiplier *= 2;
    // Widened before multiplying, so the product is formed in 64 bits.
    game.GetPot().StartAnteRound(static_cast<int64_t>(game.GetAnte()) * drawFlow.anteMultiplier,
                                 CurrentPlayer(game)->GetHandIndex());
    SetNextState(kReAnteRemark);
    SetTicks(0);
}

void PokerDrawPlayScript::ReAnteRemark(PokerGame& game)
{
    SetNextState(kReAnteSeat);
    const int32_t count = CountComputerSeats(game, kStatusInHand);
    // With no computer seat to speak, the script goes on at once and no random index is drawn from
    // an empty range.
    if (count == 0)
        return SetTicks(0);
    PokerPlayer* speaker = game.GetSeat(
        NthComputerSeat(game, kStatusInHand, static_cast<int32_t>(RandomBelow(count))));
    PokerRemarks(*speaker).SayRemark58(this);
}

void PokerDrawPlayScript::NextReAnteSeat(PokerGame& game)
{
    SetTicks(0);
    // Alternates with kReAnteSeat for as long as the pot names another seat to pay.
    if (drawFlow.potResult >= 0 && game.FindSeatIndex(drawFlow.potResult) >= 0)
    {
        game.SetCurrentSeat(game.FindSeatIndex(drawFlow.potResult));
        return SetNextState(kReAnteSeat);
    }
    // The ante is over, so dealing starts after the dealer whatever the last answer was.
    game.SetCurrentSeat(NextSeatWith(game, game.GetDealer(), kStatusInOrAllIn));
    SetNextState(kRedealCard);
    if (drawFlow.potResult != PokerPot::NoMoreBetting)
        return;
    ReturnUncalled(game);
    // The redealt hand then passes over its betting in OpenRound, and EndRound will not ask for
    // another redeal.
    drawFlow.noMoreBetting = 1;
}

void PokerDrawPlayScript::RedealCard(PokerGame& game)
{
    // Taken before the current seat moves on, because the card below goes to this seat.
    PokerPlayer* seat = CurrentPlayer(game);
    game.SetCurrentSeat(NextSeatWith(game, game.GetCurrentSeat(), kStatusInOrAllIn));
    // One card is dealt per run, and a round is complete when each live seat has had one. With 3
    // live seats, the third card sets the seat count back to 0 and raises the round by 1.
    if (++drawFlow.redealSeatCount >= game.GetPot().CountLiveSeats())
    {
        drawFlow.redealSeatCount = 0;
        ++drawFlow.redealRound;
    }
    SetNextState(drawFlow.redealRound < kRedealRounds ? kRedealCard : kRestartHand);
    // The card's flight wakes the script.
    game.DealCard(seat, 1, 0, this, 0, 0, 0);
}

void PokerDrawPlayScript::ChangeState(int32_t newState)
{
    trace.Enter(newState);
    kelScript::ChangeState(newState);
    PokerGame* game = ThePokerGame;
    if (!game)
        return HandBack();
    HandShowdown showdown(HandShowdown::kDrawRules, HandShowdown::DrawFlowFields());
    // The order matters: the first part to claim the state runs it, and the switch sees only what
    // both refuse. The end of the round lies just past the betting turn's range and is handled
    // below.
    if (RunTurnState(*game, newState) || showdown.Run(*this, newState))
        return;
    switch (newState)
    {
        case kCheckPlayers:
            return CheckPlayers(*game);
        case kShowOwnCards:
            return ShowOwnCards(*game);
        case kPostBlinds:
            return PostBlinds(*game);
        case kOpenRound:
            return OpenRound(*game);
        case kEndRound:
            return EndRound(*game);
        case kStartDraw:
            return StartDraw(*game);
        case kDrawTurn:
            return DrawTurn(*game);
        case kComputerDiscards:
            return ComputerDiscards(*game);
        case kDiscardRemark:
            return DiscardRemark(*game);
        case kTakeComputerDiscards:
            return TakeComputerDiscards(*game);
        case kWaitDiscardDialog:
            return WaitDiscardDialog(*game);
        case kDealReplacements:
            return DealReplacements(*game);
        case kArrangeAfterDraw:
            return ArrangeAfterDraw(*game);
        case kCommentHumanDraw:
            return CommentHumanDraw(*game);
        case kNextDrawSeat:
            return NextDrawSeat(*game);
        case kEndDraw:
            // The same opening state serves the second round; afterDraw, set in StartDraw, makes
            // the difference.
            SetNextState(kOpenRound);
            return SetTicks(kRoundPauseTicks);
        case kGatherForRedeal:
            return GatherForRedeal(*game);
        case kShuffleForRedeal:
            return ShuffleForRedeal(*game);
        case kStartReAnte:
            return StartReAnte(*game);
        case kReAnteRemark:
            return ReAnteRemark(*game);
        case kReAnteSeat:
            // The pot's answer is stored for the next state, which finds out from it who pays
            // next.
            drawFlow.potResult = DrawSeatActions::AnteCurrentSeat();
            SetNextState(kNextReAnteSeat);
            return SetTicks(kReAnteTicks);
        case kNextReAnteSeat:
            return NextReAnteSeat(*game);
        case kRedealCard:
            return RedealCard(*game);
        case kRestartHand:
            // The new cards are already dealt, so the hand resumes at the player check and not at
            // a deal.
            SetNextState(kCheckPlayers);
            return SetTicks(0);
        default:
            break;
    }
}
