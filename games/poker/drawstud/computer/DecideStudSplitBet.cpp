/*
 * Turns one seat's view of a split-pot stud hand into a fold, check, bet, call or raise. The first
 * decision on a street runs StartStreet, which counts how both halves come out against each rival,
 * writes those counts to the StudSeatTables rows of the seat and picks a betting mode. Later
 * decisions on the street only renew the estimate. DecideByMode then dispatches on the stored
 * mode: the sure modes act at once, while a normal seat must pass CallTest, where
 * ChooseStudSplitBetLevel may store a new mode for AggressiveBlocks to play. The mode outlives the
 * call, so one decision shapes the next.
 */
#include "games/poker/drawstud/computer/DecideStudSplitBet.h"

#include "games/poker/drawstud/computer/EstimateStudSplitWinChance.h"
#include "games/poker/drawstud/computer/StudBoardStrength.h"
#include "games/poker/drawstud/computer/StudCallThreshold.h"
#include "games/poker/drawstud/computer/StudDecisionKit.h"
#include "games/poker/drawstud/computer/StudLookAhead.h"
#include "games/poker/drawstud/computer/StudMarginStep.h"
#include "games/poker/drawstud/computer/StudPersonality.h"
#include "games/poker/drawstud/computer/StudSeatTables.h"
#include "games/poker/table/CardMask.h"
#include "games/poker/table/CardSet.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace
{
using T = StudSeatTables;
using P = StudPersonality;
using namespace stud_decision;

// These values live in studBetMode beside the kit's own modes, so they must not collide with them.
// They must also stay contiguous, because KeepsModeWhenRivalsFold tests them as a range.
enum SureMode : int16_t
{
    kSafeHalf = 6,
    kCertainSplit = 7,
    kAceOfSpadesShowing = 8,
    kSplitCardInHole = 9,
};

// The nine outcomes, second share first: L lost, T tied, W won.
enum Outcome : int32_t
{
    // The order is the index order of the analysers' result array, which CountSplit copies by
    // position. Moving an entry would relabel every count without any error.
    LL,
    LT,
    LW,
    TL,
    TT,
    TW,
    WL,
    WT,
    WW
};

// The values are compared directly with what GetSplitRule() returns, so they cannot be renumbered
// here alone.
enum SplitRule : int32_t
{
    kHiLo = 0,
    kQueenInHole = 2,
    kHighSpade = 3,
    kHighSpadeInHole = 4,
};

// The table is indexed by outcome first, then by the deciding seat s, then by the seat k it is
// compared with. The row with k equal to s holds the seat's own view from AnalyseOwnView.
int32_t& Count(int32_t s, int32_t k, Outcome o)
{
    return T::studSplitCounts[o][s][k];
}

// A row without any counts answers false for every list, so the callers' "never happens" tests
// pass on it.
bool AnyCounted(int32_t s, int32_t k, std::initializer_list<Outcome> outcomes)
{
    for (Outcome o : outcomes)
        if (Count(s, k, o) > 0)
            return true;
    return false;
}

struct Turn : StudTurn
{
    int32_t rule;
    bool queenWild;
};

// The flag is cleared before the search, so a value from an earlier street cannot linger. Under
// every rule but kHighSpade it stays 0.
void NoteRivalAceOfSpades(const Turn& t)
{
    T::studRivalShowsAceOfSpades[t.s] = 0;
    const CardByte aceOfSpades = CardOf(CardByte::Ace, CardByte::Spades);
    ForEachRival(t.game, t.s,
                 [&](int32_t, const PokerPlayer& rival)
                 {
                     if (t.rule == kHighSpade && rival.GetUpCards().Contains(aceOfSpades))
                         T::studRivalShowsAceOfSpades[t.s] = 1;
                 });
}

CardMask UnseenCards(const Turn& t, const CardSet& own)
{
    CardMask unseen;
    unseen.Fill();
    // The swap has to come before the seat's own cards are removed. Done afterwards, it would put
    // the wild card back into the pool even when the seat itself holds it.
    if (t.queenWild)
    {
        unseen.RemoveCard(CardOf(CardByte::Queen, CardByte::Spades));
        unseen.AddCard(CardByte::Wild);
    }
    unseen.RemoveCards(own);
    for (int32_t k = 0; k < PokerGame::kSeats; ++k)
    {
        const PokerPlayer* other = t.game.GetSeat(k);
        if (k != t.s && other && other->GetStatus() != PokerPlayer::kOut)
            unseen.RemoveCards(other->GetUpCards());
    }
    return unseen;
}

// Fills the nine outcomes for seat s against k, replacing what the previous street left there. The
// analyser depends on the rule, and only kHighSpadeInHole needs the hole cards passed separately.
void CountSplit(const Turn& t, int32_t k, const CardSet& own, const CardMask& view,
                const CardSet& against, int32_t hidden)
{
    CardSet::SplitCounts outs{};
    switch (t.rule)
    {
        case kHighSpade:
            own.AnalyzeStudHighSpade(view, against, hidden, outs);
            break;
        case kHighSpadeInHole:
            own.AnalyzeStudHighSpadeInHole(view, t.me.GetHoleCards(), against, hidden, outs);
            break;
        case kQueenInHole:
            // In the seat's own view the queen analysis is skipped and the high-low one runs
            // instead. AnalyseOwnView adds up the high wins over all results of the second share,
            // so that half does not affect its sum.
            if (k != t.s)
            {
                own.AnalyzeStudQueenOfSpades(view, against, hidden, outs);
                break;
            }
            [[fallthrough]];
        default:
            own.AnalyzeStudHiLo(view, against, hidden, outs);
    }
    for (int32_t o = 0; o < T::kSplitOutcomes; ++o)
        T::studSplitCounts[o][t.s][k] = static_cast<int32_t>(outs[o]);
}

// The previous street's value goes into the new one, so this must run before the table entry is
// overwritten. Under kHighSpade a shown ace of spades gives a flat 10, and otherwise the high
// value is halved in integers, so 7 becomes 3.
int16_t BoardStrength(const Turn& t, const CardSet& up)
{
    const int16_t previous = T::studBoardStrength[t.s];
    if (t.rule == kHiLo)
        return StudBoardStrength::Low(t.cardsHeld, up, previous);
    int16_t value = StudBoardStrength::High(t.cardsHeld, up, previous);
    if (t.rule == kHighSpade)
        value = up.Contains(CardOf(CardByte::Ace, CardByte::Spades)) ? 10 : value / 2;
    else if (t.rule == kHighSpadeInHole)
        value /= 2;
    return value;
}

// Measures the seat's real hand against what its up cards alone could become, which is how the
// table sees it. The hole cards therefore go back into the pool: all own cards are added, then the
// visible ones taken out.
void AnalyseOwnView(const Turn& t, const CardSet& own, const CardMask& unseen, int32_t hidden)
{
    const CardSet up = t.me.GetUpCards();
    CardMask view = unseen;
    view.AddCards(own);
    view.RemoveCards(up);
    CountSplit(t, t.s, own, view, up, hidden);
    const double won = Count(t.s, t.s, WW) + Count(t.s, t.s, TW) + Count(t.s, t.s, LW);
    double all = 0;
    for (int32_t o = 0; o < T::kSplitOutcomes; ++o)
        all += T::studSplitCounts[o][t.s][t.s];
    // A weighted coin decides whether the seat counts as hiding strength. With 30 high wins in 120
    // completions the share is 25, so the flag is set when the draw is below 25. An empty count
    // gives a share of 0 instead of dividing by zero.
    T::studHiddenStrength[t.s] =
        Draw(100) < (all > 0 ? static_cast<int32_t>(100 * won / all) : 0) ? 1 : 0;
    T::studBoardStrength[t.s] = BoardStrength(t, up);
}

void AnalyseStreet(const Turn& t)
{
    NoteRivalAceOfSpades(t);
    DrawBluffBias(t, P::StudSplitRaiseCaution(t.me), P::StudSplitNoiseRange(t.me) / 2);
    const CardSet own = t.queenWild ? t.me.GetCardsQueenOfSpadesWild() : t.me.GetCards();
    const CardMask unseen = UnseenCards(t, own);
    CardSet::CategoryCounts counts{};
    own.AnalyzeStudHand(unseen, counts);
    NoteCompletionCounts(t.s, counts);
    // Low completions are refilled for high-low only. Under the other rules the table keeps its
    // earlier contents.
    if (t.rule == kHiLo)
    {
        CardSet::LowCounts low{};
        own.CountLowOuts(unseen, low);
        for (size_t c = 0; c < low.size(); ++c)
            T::studLowCompletionCounts[t.s][c] = static_cast<int16_t>(low[c]);
    }
    ForEachSeatInView(
        t, [&](int32_t hidden) { AnalyseOwnView(t, own, unseen, hidden); },
        [&](int32_t k, const PokerPlayer& rival, int32_t hidden)
        { CountSplit(t, k, own, unseen, rival.GetUpCards(), hidden); });
}

bool HoldsSplitCardInHole(const Turn& t)
{
    const CardSet hole = t.me.GetHoleCards();
    switch (t.rule)
    {
        case kHighSpade:
            return hole.Contains(CardOf(CardByte::Ace, CardByte::Spades));
        case kQueenInHole:
            return hole.Contains(CardOf(CardByte::Queen, CardByte::Spades));
        case kHighSpadeInHole:
            // This card is not fixed like the other two. It comes from shared look-ahead state, so
            // the answer is only as current as that value.
            return hole.Contains(StudLookAhead::studHighestUnseenSpade);
        default:
            return false;
    }
}

// On seventh street: against every rival no half is lost outright, or one half is won outright.
bool SafeHalf(const Turn& t)
{
    // Each flag starts true and one counted completion against any rival can clear it. A tie also
    // clears the two winning flags, since WT does not win the high half. With no rivals all three
    // stay true.
    bool losesNone = true;
    bool winsSecond = true;
    bool winsHigh = true;
    ForEachRival(t.game, t.s,
                 [&](int32_t k, const PokerPlayer&)
                 {
                     losesNone = losesNone && !AnyCounted(t.s, k, {LL, TL, WL, LT, LW});
                     winsSecond = winsSecond && !AnyCounted(t.s, k, {LL, LT, LW, TL, TT, TW});
                     winsHigh = winsHigh && !AnyCounted(t.s, k, {LL, TL, WL, LT, TT, WT});
                 });
    return losesNone || winsSecond || winsHigh;
}

// Together with SafeHalf this leaves, for a counted rival, only WL or only LW: each side takes
// exactly one half. It needs a single rival, because with more the other half could go to several
// seats.
bool CertainSplit(const Turn& t)
{
    int32_t rivals = 0;
    bool split = true;
    ForEachRival(t.game, t.s,
                 [&](int32_t k, const PokerPlayer&)
                 {
                     ++rivals;
                     split = split && !AnyCounted(t.s, k, {WW, TW, WT, TT});
                 });
    return rivals == 1 && split;
}

void StartStreet(const Turn& t)
{
    AnalyseStreet(t);
    OpenStreet(t, {3, 70, 3, true, EstimateStudSplitWinChance});
    int16_t& mode = T::studBetMode[t.s];
    // The later assignments override the earlier ones. A shown ace of spades beats a secured half
    // on seventh street, which in turn beats a split card in the hole.
    if (HoldsSplitCardInHole(t))
        mode = kSplitCardInHole;
    if (t.cardsHeld == 7 && SafeHalf(t))
        mode = CertainSplit(t) ? kCertainSplit : kSafeHalf;
    if (t.rule == kHighSpade && t.me.GetUpCards().Contains(CardOf(CardByte::Ace, CardByte::Spades)))
        mode = kAceOfSpadesShowing;
}

int32_t PlaySafe(const Turn& t)
{
    t.me.SetRaiseLevel(3);
    // With every rival having checked once, the seat bets without rolling. Otherwise only a draw
    // of 0 makes it check and hide its strength.
    if (t.pot.MayCheck())
        return EveryRivalCheckedOnce(t.game, t.pot, t.s) || Draw(8) != 0 ? kBet : kCheck;
    if (!t.pot.MayRaise())
        return kCall;
    // Heads-up with the pot sure to be split, raising wins nothing back: a few raises at most.
    if (T::studBetMode[t.s] == kCertainSplit)
        return t.pot.GetRaisesThisRound(t.me.GetHandIndex()) <= Draw(5) + 3 ? kRaise : kCall;
    return kRaise;
}

// A half the seat is likely to take lifts the estimate a little on the later streets.
double Push(double share, int32_t spread)
{
    // A share of 0.75 gives -5, so the lift comes only if the first draw is at least 6 below the
    // second. A share of 1.0 gives 20 and passes far more often. The lift is two draws in
    // hundredths, so 7 and 5 add 0.12.
    if (static_cast<int32_t>(100 * share) - 80 > Draw(30) - Draw(10))
        return (Draw(spread) + Draw(spread)) / 100.0;
    return 0.0;
}

int32_t Passive(const Turn& t)
{
    return PassiveTurn(t.pot, T::studBetMode[t.s], P::StudSplitResetChance(t.me));
}

void ModeRolls(const Turn& t, int32_t level)
{
    int16_t& mode = T::studBetMode[t.s];
    const int32_t d = P::StudSplitStepDownChance(t.me);
    const int32_t r = P::StudSplitResetChance(t.me);
    // A held split card keeps its mode, though both rolls are drawn all the same.
    const bool held = mode == kSplitCardInHole;
    // Chance stands first in both conditions so that short-circuiting cannot skip its draw for a
    // held card. Swapping the operands would shift the random sequence.
    if (Chance(d) && !held)
    {
        // Level 1 falls back to calling along. A higher level takes its own number or the next as
        // its mode, so level 3 ends in mode 3 or 4.
        mode = level == 1 ? static_cast<int16_t>(kCallingAlong)
                          : static_cast<int16_t>(Chance(d / 2) ? level : level + 1);
        return;
    }
    if (Chance(r) && !held)
        mode = kNormal;
}

// Both kDeclined returns come before the raise level and the mode are touched, so AggressiveBlocks
// can still play the passive turn from an unchanged state.
int32_t AggressiveBlock(const Turn& t, int32_t level)
{
    const int32_t gate = t.game.IsHomeGame() ? 0 : P::StudSplitOpeningGate(t.me);
    if (t.cardsHeld == 3 && Draw(gate) != 0)
        return kDeclined;
    const int16_t mode = T::studBetMode[t.s];
    // A base chance of 40 becomes 70 on seventh street when checking is possible. Facing a bet on
    // three or four cards, it drops to 20 in the split-card games unless the split card is in the
    // hole.
    int32_t c = P::StudSplitBetChance(t.me, level);
    if (t.cardsHeld == 7 && t.pot.MayCheck())
        c += (100 - c) / 2;
    else if (t.cardsHeld <= 4 && t.rule != kHiLo && mode != kSplitCardInHole && !t.pot.MayCheck())
        c /= 2;
    const int32_t x = Draw(10);
    // A strong board shrinks the range of the roll and so makes aggression likelier. With strength
    // 10 and x at 5, the draw is over 50 instead of 100.
    if (Draw(100 - T::studBoardStrength[t.s] * x) >= c)
        return kDeclined;
    // This uses the mode copied before ModeRolls. A seat in mode 10 + level folds instead of
    // calling once raising is closed.
    if (!t.pot.MayCheck() && !t.pot.MayRaise() && mode == 10 + level)
        return kFold;
    t.me.SetRaiseLevel(level);
    ModeRolls(t, level);
    // A rival showing the ace of spades already has the highest spade, so the seat keeps the pot
    // small: it checks instead of betting and calls instead of raising.
    const bool aceShown = T::studRivalShowsAceOfSpades[t.s] != 0;
    if (t.pot.MayCheck())
        return aceShown ? kCheck : kBet;
    if (t.pot.MayRaise() && Draw(3) != 0 && !aceShown)
        return kRaise;
    return kCall;
}

int32_t AggressiveBlocks(const Turn& t)
{
    const int16_t mode = T::studBetMode[t.s];
    const int32_t level = mode == kSplitCardInHole ? 3 : LevelOfMode(mode);
    if (level == 0)
        return Passive(t);
    const int32_t action = AggressiveBlock(t, level);
    return action == kDeclined ? Passive(t) : action;
}

// What each game takes off the call noise on the street; `cap` is the capped call noise.
int32_t StreetNoise(const Turn& t, int32_t cap)
{
    switch (t.rule)
    {
        case kHighSpade:
            return -Draw(22 - cap);
        case kQueenInHole:
            return -Draw(39 - 2 * t.cardsHeld - cap);
        case kHighSpadeInHole:
            return -Draw(15 - cap);
        default:
            return t.cardsHeld == 3   ? -Draw(10 - cap)
                   : t.cardsHeld == 4 ? -(Draw(10 - cap) / 2)
                                      : 0;
    }
}

// Without a bet to face, the seat acts only if a level is chosen. Facing one, it must first beat
// the call threshold. The lifts go into a local copy of the estimate, so they are drawn afresh
// each time and never build up in the table.
int32_t CallTest(const Turn& t)
{
    if (!t.pot.MustCall())
        return ChooseStudSplitBetLevel(t.cardsHeld, t.seatsLive) ? AggressiveBlocks(t) : kCheck;
    double e = T::studWinEstimate[t.s];
    if (t.cardsHeld >= 5)
    {
        e += Push(T::studHighShareEstimate[t.s], 20);
        e += Push(T::studSecondShareEstimate[t.s], 20);
    }
    // A ratio of 1 is break-even: an estimate of 0.25 with 80 in the pot and 20 to call gives
    // exactly 1. The floor of 1 on the amount prevents a division by zero.
    const double ratio = e * static_cast<double>(t.pot.GetPotTotal()) /
                         static_cast<double>(std::max<int64_t>(t.pot.AmountToCall(), 1));
    const int32_t q = P::StudSplitCallNoise(t.me);
    // The split-card games draw the street's range all the same, then call without it.
    int32_t range = stud_call_threshold::NoiseRange(q, t.cardsHeld - 3, t.seatsLive);
    if (t.rule != kHiLo)
        range = 0;
    if (ratio <= stud_call_threshold::CallThreshold(
                     range, q, [&](int32_t cap) { return StreetNoise(t, cap); }))
        return kFold;
    if (ChooseStudSplitBetLevel(t.cardsHeld, t.seatsLive))
        return AggressiveBlocks(t);
    return CallAlong(T::studBetMode[t.s], P::StudSplitKeepCallingChance(t.me));
}

int32_t DecideByMode(const Turn& t)
{
    switch (T::studBetMode[t.s])
    {
        case kAceOfSpadesShowing:
            t.me.SetRaiseLevel(4);
            return t.pot.MayCheck() ? kBet : t.pot.MayRaise() ? kRaise : kCall;
        case kCertainSplit:
        case kSafeHalf:
            return PlaySafe(t);
        case kNormal:
            return CallTest(t);
        default:
            return AggressiveBlocks(t);
    }
}

// RenewEstimate receives this answer for the current mode. The range covers all four SureMode
// values.
bool KeepsModeWhenRivalsFold(int16_t mode)
{
    return mode == kCallingAlong || (mode >= kSafeHalf && mode <= kSplitCardInHole);
}
} // namespace

int32_t ChooseStudSplitBetLevel(int32_t cardsHeld, int32_t seatsLive)
{
    constexpr StudMarginStep::Reads kReads{P::StudSplitCheckBonus, P::StudSplitBetMargin,
                                           P::StudSplitMarginNoise, true};
    // The rule comes from the global game because the parameters do not carry it. Without a game,
    // high-low is assumed.
    const int32_t rule = ThePokerGame ? ThePokerGame->GetSplitRule() : kHiLo;
    // Under kQueenInHole the last argument shrinks as cards arrive, from 5 with four cards to 2
    // with seven. The other rules pass 0.
    StudMarginStep step(kReads, seatsLive, rule == kQueenInHole ? 9 - cardsHeld : 0);
    if (!step.Seated())
        return 0;
    const int32_t s = step.Seat();
    if (cardsHeld >= 5)
        step.Lift(Push(T::studHighShareEstimate[s], 10));
    // The split-card games lift the second share on every street, while high-low waits for the
    // fifth card.
    if (cardsHeld >= 5 || rule != kHiLo)
        step.Lift(Push(T::studSecondShareEstimate[s], 10));
    // Only the low half fears a raiser's hidden strength; with no raiser this round the margins
    // stay as they are.
    if (rule != kHiLo)
        return step.Choose(StudMarginStep::kKeep);
    return step.Choose(cardsHeld <= 4   ? StudMarginStep::kDouble
                       : cardsHeld == 5 ? StudMarginStep::kHalfAgain
                                        : StudMarginStep::kKeep);
}

int32_t DecideStudSplitBet(int32_t cardsHeld, int32_t seatsDealt, int32_t seatsLive)
{
    const std::optional<StudTurn> turn = TakeStudTurn(cardsHeld, seatsDealt, seatsLive);
    if (!turn)
        return kFold;
    const Turn t{*turn, turn->game.GetSplitRule(), turn->game.GetWildRule() == 2};
    // The number of cards held identifies the street, so the costly completion counts run once per
    // street and not at each decision.
    if (T::studAnalysedStreet[t.s] != cardsHeld)
        StartStreet(t);
    else
        RenewEstimate(t, KeepsModeWhenRivalsFold(T::studBetMode[t.s]), EstimateStudSplitWinChance);
    return DecideByMode(t);
}
