/*
 * Plays a computer seat's betting turn in the longer stud games, including Baseball with its
 * threes and nines wild. The first decision on a street counts outs against each rival, opens the
 * street and looks for a certain or near-certain hand; later decisions only renew the estimate.
 * The resulting mode then leads to strong play, the random betting levels or the pot odds test.
 * Mode, counts and estimate live in the shared seat tables and carry over between calls, so the
 * analysis must precede the reads that depend on it.
 */
#include "games/poker/drawstud/computer/DecideStudBet.h"

#include "games/poker/drawstud/computer/EstimateStudWinChance.h"
#include "games/poker/drawstud/computer/StudBoardStrength.h"
#include "games/poker/drawstud/computer/StudCallThreshold.h"
#include "games/poker/drawstud/computer/StudDecisionKit.h"
#include "games/poker/drawstud/computer/StudMarginStep.h"
#include "games/poker/drawstud/computer/StudPersonality.h"
#include "games/poker/drawstud/computer/StudSeatTables.h"
#include "games/poker/table/CardMask.h"
#include "games/poker/table/CardSet.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/HandValue.h"

#include <optional>

namespace
{
using T = StudSeatTables;
using P = StudPersonality;
using namespace stud_decision;

struct Turn : StudTurn
{
    int32_t blindOpen;
    bool baseball;
};

// These share studBetMode with the kit's modes. PlayLevel takes 10 + level as a bluff, so 11 to 13
// are in use and kNearCertain sits just below them.
enum SureMode : int16_t
{
    kUnbeatable = 6,
    kNearCertain = 10,
};

// Own cards, up cards and the unseen deck must all use the same view of threes and nines, or
// removing cards from the deck would miss the wild ones.
CardSet SeatCards(const Turn& t, const PokerPlayer& seat)
{
    return t.baseball ? seat.GetCardsThreesNinesWild() : seat.GetCards();
}

CardSet UpCards(const Turn& t, const PokerPlayer& seat)
{
    return t.baseball ? seat.GetUpCardsThreesNinesWild() : seat.GetUpCards();
}

// The deck less what the seat sees: its own cards and everyone else's up cards. In Baseball
// the threes and nines are wild cards.
CardMask UnseenCards(const Turn& t, const CardSet& own)
{
    CardMask unseen;
    unseen.Fill();
    // Swaps the four threes and four nines for wilds, adding one for each of the eight. It has to
    // happen before any cards are removed, because in Baseball the hands hold wilds in place of
    // those ranks.
    if (t.baseball)
        for (uint8_t suit :
             {CardByte::Clubs, CardByte::Diamonds, CardByte::Hearts, CardByte::Spades})
            for (uint8_t rank : {CardByte::Three, CardByte::Nine})
            {
                CardByte card;
                card.Compose(rank, suit);
                unseen.RemoveCard(card);
                unseen.AddCard(CardByte::Wild);
            }
    unseen.RemoveCards(own);
    for (int32_t k = 0; k < PokerGame::kSeats; ++k)
    {
        const PokerPlayer* other = t.game.GetSeat(k);
        if (k != t.s && other && other->GetStatus() != PokerPlayer::kOut)
            unseen.RemoveCards(UpCards(t, *other));
    }
    return unseen;
}

// Stores the result in row s, column k. A rival's column compares the seat with that rival, while
// the column where k equals s holds the seat as its rivals see it.
void CountOuts(int32_t s, int32_t k, const CardSet& own, const CardMask& unseen,
               const CardSet& against, int32_t hidden)
{
    uint32_t ahead = 0;
    uint32_t tie = 0;
    uint32_t behind = 0;
    own.AnalyzeStudOuts(unseen, against, hidden, ahead, tie, behind);
    T::studRivalAhead[s][k] = static_cast<int32_t>(ahead);
    T::studRivalTie[s][k] = static_cast<int32_t>(tie);
    T::studRivalBehind[s][k] = static_cast<int32_t>(behind);
}

double BehindShare(int32_t s, int32_t k)
{
    // The sum is taken in double from its first term, so three large counts cannot overflow. When
    // nothing was counted the share is 0, which keeps the rival from passing as nearly beaten.
    const double all = static_cast<double>(T::studRivalAhead[s][k]) + T::studRivalTie[s][k] +
                       T::studRivalBehind[s][k];
    return all > 0 ? T::studRivalBehind[s][k] / all : 0.0;
}

void AnalyseStreet(const Turn& t)
{
    DrawBluffBias(t, P::StudRaiseCaution(t.me), P::StudNoiseRange(t.me));
    const CardSet own = SeatCards(t, t.me);
    const CardSet ownUp = UpCards(t, t.me);
    const CardMask unseen = UnseenCards(t, own);
    CardSet::CategoryCounts counts{};
    own.AnalyzeStudHand(unseen, counts);
    NoteCompletionCounts(t.s, counts);
    const auto ownView = [&](int32_t hidden)
    {
        // What the rivals cannot see of the seat: its hole cards are back among the unknown.
        CardMask hiddenFromRivals = unseen;
        hiddenFromRivals.AddCards(own);
        hiddenFromRivals.RemoveCards(ownUp);
        CountOuts(t.s, t.s, own, hiddenFromRivals, ownUp, hidden);
        // Reads the counts stored by the call just above. A share of 0.70 sets the flag on 70
        // draws out of 100, so it is a weighted coin and not a fixed cut.
        T::studHiddenStrength[t.s] =
            Draw(100) < static_cast<int32_t>(100 * BehindShare(t.s, t.s)) ? 1 : 0;
        T::studBoardStrength[t.s] =
            t.baseball ? StudBoardStrength::Baseball(t.cardsHeld, ownUp)
                       : StudBoardStrength::High(t.cardsHeld, ownUp, T::studBoardStrength[t.s]);
    };
    ForEachSeatInView(t, ownView,
                      [&](int32_t k, const PokerPlayer& rival, int32_t hidden)
                      { CountOuts(t.s, k, own, unseen, UpCards(t, rival), hidden); });
}

void StartStreet(const Turn& t)
{
    AnalyseStreet(t);
    // The estimator works from the street's stored analysis, so this follows AnalyseStreet; the
    // sure modes come afterwards to replace whatever mode is left here.
    OpenStreet(t, {3, 60, 4, false, EstimateStudWinChance});
    if (t.cardsHeld >= 5)
    {
        constexpr double kNearCertainShare = 0.99;
        constexpr double kBaseballNearCertainShare = 0.995;
        const double bound = t.baseball ? kBaseballNearCertainShare : kNearCertainShare;
        bool certain = true;
        // Every rival must pass the bound alone. With 992 of 1000 outcomes behind, a rival passes
        // at 0.99 but not at Baseball's 0.995.
        ForEachRival(t.game, t.s,
                     [&](int32_t k, const PokerPlayer&)
                     { certain = certain && BehindShare(t.s, k) >= bound; });
        if (certain)
            T::studBetMode[t.s] = kNearCertain;
    }
    // With all cards dealt, a hand that no rival can be ahead of overrides near-certain. Ties are
    // allowed, so this can hold even where the share test failed.
    if (t.cardsHeld == 7)
    {
        bool beatable = false;
        ForEachRival(t.game, t.s,
                     [&](int32_t k, const PokerPlayer&)
                     { beatable = beatable || T::studRivalAhead[t.s][k] > 0; });
        if (!beatable)
            T::studBetMode[t.s] = kUnbeatable;
    }
}

// A hand nobody can beat bets into checkers, now and then checks to trap.
int32_t PlayStrong(const Turn& t, int32_t trapRange)
{
    t.me.SetRaiseLevel(3);
    // The trap check comes once in trapRange turns, and not at all when every rival has checked
    // once.
    if (t.pot.MayCheck())
        return EveryRivalCheckedOnce(t.game, t.pot, t.s) || Draw(trapRange) != 0 ? kBet : kCheck;
    if (!t.pot.MayRaise())
        return kCall;
    // Both chances must succeed, so 50 percent each becomes 25. The lower mode affects the next
    // decision; this one still raises.
    if (T::studBetMode[t.s] == kNearCertain && Chance(P::StudStepDownChance(t.me)) &&
        Chance(P::StudStepDownChance(t.me)))
        T::studBetMode[t.s] = kValue3;
    return kRaise;
}

int32_t NoiseRange(const Turn& t)
{
    // Facing exactly the blind opening on the third card, the seat gets no random range, except in
    // a home game.
    if (t.cardsHeld == 3 && !t.game.IsHomeGame() && t.pot.AmountToCall() == t.blindOpen)
        return 0;
    return stud_call_threshold::NoiseRange(P::StudCallNoise(t.me), t.cardsHeld - 3, t.seatsLive);
}

// Sums several draws into a noise that is zero or negative and fades by street. With cap 0 the
// lowest values are -44 with three cards, -15 with five, -3 with six and 0 with seven. Baseball
// stays wilder: its lowest is -60 with three cards and still -36 with seven.
int32_t StreetNoise(const Turn& t, int32_t cap)
{
    int32_t noise = 0;
    if (t.baseball)
    {
        noise -= Draw((t.cardsHeld == 3 ? 22 : t.cardsHeld == 4 ? 15 : 10) - cap);
        const int32_t b = 17 - t.cardsHeld - cap;
        for (int32_t i = 0; i < 3; ++i)
            noise -= Draw(b);
        return noise;
    }
    switch (t.cardsHeld)
    {
        case 3:
            noise -= Draw(20 - cap);
            noise -= Draw(17 - cap);
            return noise - Draw(10 - cap);
        case 4:
            noise -= Draw(18 - cap);
            noise -= Draw(16 - cap);
            return noise - Draw(10 - cap);
        case 5:
            noise -= Draw(10 - cap);
            noise -= Draw(10 - cap) / 3;
            return noise - Draw(10 - cap) / 3;
        case 6:
            return -(Draw(10 - cap) / 3);
        default:
            return 0;
    }
}

// The pot odds a call must beat, bent by the personality's noise and the street.
double CallThreshold(const Turn& t)
{
    return stud_call_threshold::CallThreshold(NoiseRange(t), P::StudCallNoise(t.me),
                                              [&](int32_t cap) { return StreetNoise(t, cap); });
}

// Raising gets likelier with more cards: two times in five with three, half with four, two in
// three with five and three in four after that. kDeclined here means no raise, and PlayLevel goes
// on to call or fold.
int32_t Raise(const Turn& t)
{
    if (t.baseball)
        return Draw(3) != 0 ? kRaise : kDeclined;
    switch (t.cardsHeld)
    {
        case 7:
        case 6:
            return Draw(4) != 0 ? kRaise : kDeclined;
        case 5:
            return Draw(3) != 0 ? kRaise : kDeclined;
        case 4:
            return Draw(2) != 0 ? kRaise : kDeclined;
        default:
            return Draw(5) < 2 ? kRaise : kDeclined;
    }
}

// Lets a seat cool off after it acts. The reset to normal is tried only when the step down fails,
// so the two changes never combine in one turn.
void StepDown(const Turn& t, int32_t level)
{
    int16_t& mode = T::studBetMode[t.s];
    const int32_t stepDown = P::StudStepDownChance(t.me);
    if (Chance(stepDown))
    {
        if (level == 1)
            mode = kCallingAlong;
        else
            mode = static_cast<int16_t>(Chance(stepDown / 2) ? level : level + 1);
        return;
    }
    if (Chance(P::StudResetChance(t.me)))
        mode = kNormal;
}

// Tries to act at a level from 1 to 3, returning kDeclined before anything is stored if the
// opening gate or the chance roll fails.
int32_t PlayLevel(const Turn& t, int32_t level)
{
    const int32_t gate = t.game.IsHomeGame() ? 0 : P::StudOpeningGate(t.me);
    if (t.cardsHeld == 3 && Draw(gate) != 0)
        return kDeclined;
    int32_t p = P::StudBetChance(t.me, level);
    // A free check on the last street moves the chance halfway to 100, so 40 becomes 70. In early
    // Baseball streets a bet to face halves it, so 40 becomes 20.
    if (t.cardsHeld == 7 && t.pot.MayCheck())
        p += (100 - p) / 2;
    else if (t.baseball && t.cardsHeld < 5 && !t.pot.MayCheck())
        p /= 2;
    const int32_t x = Draw(10) * T::studBoardStrength[t.s];
    // A strong board shortens the range. Strength 6 and a draw of 5 make x = 30, so p = 40 passes
    // on 40 of 70 values instead of 40 of 100.
    if (Draw(100 - x) >= p)
        return kDeclined;
    const int32_t bluff = 10 + level;
    if (!t.pot.MayCheck() && !t.pot.MayRaise() && T::studBetMode[t.s] == bluff)
        return kFold;
    t.me.SetRaiseLevel(static_cast<int16_t>(level));
    // Runs before the action is chosen, so it can change the last line. A level 2 bluff is mode
    // 12; stepped down to 2 or 3, it calls where it would have folded.
    StepDown(t, level);
    if (t.pot.MayCheck())
        return kBet;
    if (t.pot.MayRaise() && Raise(t) == kRaise)
        return kRaise;
    return level < 3 && T::studBetMode[t.s] == bluff ? kFold : kCall;
}

int32_t Decline(const Turn& t)
{
    return PassiveTurn(t.pot, T::studBetMode[t.s], P::StudResetChance(t.me));
}

int32_t BettingLevels(const Turn& t)
{
    const int32_t level = LevelOfMode(T::studBetMode[t.s]);
    // A mode without a level has nothing to bet on and plays passively, as does a level whose
    // rolls fail.
    if (level == 0)
        return Decline(t);
    const int32_t action = PlayLevel(t, level);
    return action == kDeclined ? Decline(t) : action;
}

int32_t FacingABet(const Turn& t)
{
    const double ratio = T::studWinEstimate[t.s] / (static_cast<double>(t.pot.AmountToCall()) /
                                                    static_cast<double>(t.pot.GetPotTotal()));
    // Choosing the level sets the mode, so it must run before BettingLevels reads it. Good odds
    // without a level lead to calling along.
    if (ratio > CallThreshold(t))
        return ChooseStudBetLevel(t.cardsHeld, t.seatsLive)
                   ? BettingLevels(t)
                   : CallAlong(T::studBetMode[t.s], P::StudKeepCallingChance(t.me));
    // Having paid the pot for a three on this street, the seat mostly sees the street out.
    if (T::studPotMatchStreet[t.s] == t.cardsHeld && Draw(10 - t.cardsHeld) != 0)
    {
        // The stored mode sends later decisions past the pot odds test, so the same poor odds are
        // not weighed again.
        T::studBetMode[t.s] = kCallingAlong;
        return kCall;
    }
    return kFold;
}

int32_t DecideByMode(const Turn& t)
{
    switch (T::studBetMode[t.s])
    {
        case kUnbeatable:
            return PlayStrong(t, 8);
        case kNearCertain:
            return PlayStrong(t, 5);
        case kNormal:
            if (t.pot.MustCall())
                return FacingABet(t);
            return ChooseStudBetLevel(t.cardsHeld, t.seatsLive) ? BettingLevels(t) : kCheck;
        default:
            // Modes not listed above skip the pot odds even when there is a bet to call.
            return BettingLevels(t);
    }
}

bool KeepsModeWhenRivalsFold(int16_t mode)
{
    // Value and bluff modes are left out, so for them RenewEstimate gets false.
    return mode == kCallingAlong || mode == kUnbeatable || mode == kNearCertain;
}

} // namespace

int32_t ChooseStudBetLevel(int32_t cardsHeld, int32_t seatsLive)
{
    constexpr StudMarginStep::Reads kReads{P::StudCheckBonus, P::StudBetMargin, P::StudMarginNoise,
                                           false};
    StudMarginStep step(kReads, seatsLive);
    if (!step.Seated())
        return 0;
    // A strong-looking board is bet on lighter; a raiser whose hand outruns its board is feared
    // more. With no raiser this round the margins stay as they are.
    return step.Choose(cardsHeld == 4   ? StudMarginStep::kDouble
                       : cardsHeld == 5 ? StudMarginStep::kHalfAgain
                                        : StudMarginStep::kKeep);
}

int32_t DecideStudBet(int32_t cardsHeld, int32_t seatsDealt, int32_t seatsLive, int32_t blindOpen)
{
    const std::optional<StudTurn> turn = TakeStudTurn(cardsHeld, seatsDealt, seatsLive);
    if (!turn)
        return kFold;
    // Wild rule 1 is what switches on the Baseball view of the cards for the whole decision.
    const Turn t{*turn, blindOpen, turn->game.GetWildRule() == 1};
    // The full count of outs is made once per street; a repeat turn on the same street reuses it
    // and refreshes only the estimate, which reflects new betting.
    if (T::studAnalysedStreet[t.s] != cardsHeld)
        StartStreet(t);
    else
        RenewEstimate(t, KeepsModeWhenRivalsFold(T::studBetMode[t.s]), EstimateStudWinChance);
    return DecideByMode(t);
}
