/*
 * Plays a computer seat's betting turn in five-card stud, with most of its memory kept in the
 * shared seat tables. The first decision on a street analyses the cards and opens the street;
 * later ones only renew the win estimate. The seat's mode then picks the path: an unbeatable hand
 * bets or raises, another set mode goes to the betting levels, and a normal one first weighs pot
 * odds or a bet margin. The estimator also records whether a rival's board reaches further, which
 * the levels read, so an estimate has to come before them.
 */
#include "games/poker/drawstud/computer/DecideFiveCardStudBet.h"

#include "games/poker/drawstud/computer/StudCallThreshold.h"
#include "games/poker/drawstud/computer/StudDecisionKit.h"
#include "games/poker/drawstud/computer/StudLookAhead.h"
#include "games/poker/drawstud/computer/StudMarginStep.h"
#include "games/poker/drawstud/computer/StudPersonality.h"
#include "games/poker/drawstud/computer/StudSeatTables.h"
#include "games/poker/table/CardMask.h"
#include "games/poker/table/CardSet.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/HandValue.h"

#include <algorithm>
#include <optional>

namespace
{
using T = StudSeatTables;
using P = StudPersonality;
using namespace stud_decision;

// Stored in studBetMode beside the modes of the decision kit, so the number must stay distinct
// from theirs.
constexpr int16_t kUnbeatable = 6;
constexpr double kMostEstimate = 100.0;

// 1 less the share of five-card hands of a higher category: what a made category is worth.
constexpr double kFlush = 0.9983039369593991;
constexpr double kStraight = 0.9963385354141656;
constexpr double kFourOfAKind = 0.9999846092283067;
constexpr double kTwoPair = 0.9712854372518238;
constexpr double kFullHouse = 0.9997445131898913;
constexpr double kThreeOfAKind = 0.992413888632376;

// Scores how strong the seat's up cards look, from 0 to 10. cardsHeld includes the hole card, so
// case 2 judges a single up card and the default case four. The ceiling of 10 matters to
// FiveCardLevel, which multiplies the score by a draw below 10 and takes it from 100: the range
// left there is at least 10.
int16_t BoardStrength(int32_t cardsHeld, const CardSet& up, int16_t previous)
{
    const HandValue v = up.Evaluate(HandSwitches::HighHand);
    const uint8_t category = v.GetCategory();
    const int32_t top = v.GetTopRank();
    const bool pair = category == HandValue::Pair;
    switch (cardsHeld)
    {
        case 2:
            return top == 14 ? 4 : top == 13 ? 1 : 0;
        case 3:
            if (!pair)
                return 0;
            return top >= 11 ? 10 : top >= 7 ? 8 : 6;
        case 4:
            if (category == HandValue::ThreeOfAKind)
                return 10;
            if (pair)
                return top >= 13 ? 10 : top >= 10 ? 8 : 6;
            return up.MaxSuitCount() == 3 || up.CountStraightGaps() == 0 ? 4 : 0;
        default:
            if (category >= HandValue::TwoPair)
                return 10;
            // A pair below tens adds nothing new on the last street, so the score of the street
            // before stands.
            if (pair)
                return top >= 13 ? 6 : top >= 10 ? 4 : previous;
            if (up.CountStraightGaps() == 0)
                return 6;
            if (up.CountStraightGaps() == 1)
                return 3;
            return up.MaxSuitCount() == 4 ? 7 : 0;
    }
}

void AnalyseStreet(const StudTurn& t)
{
    DrawBluffBias(t, P::FiveCardStudRaiseCaution(t.me), P::FiveCardStudNoiseRange(t.me));
    const CardSet own = t.me.GetCards();
    CardMask unseen;
    unseen.Fill();
    unseen.RemoveCards(own);
    for (int32_t k = 0; k < PokerGame::kSeats; ++k)
    {
        const PokerPlayer* other = t.game.GetSeat(k);
        // The test is for kOut, so a seat's up cards leave the unseen deck unless it is out,
        // whether or not it counts as a rival below.
        if (k != t.s && other && other->GetStatus() != PokerPlayer::kOut)
            unseen.RemoveCards(other->GetUpCards());
    }
    CardSet::CategoryCounts counts{};
    own.AnalyzeFiveCardStudHand(unseen, counts);
    NoteCompletionCounts(t.s, counts);
    ForEachRival(t.game, t.s,
                 [&](int32_t k, const PokerPlayer& rival)
                 {
                     uint32_t ahead = 0;
                     uint32_t tie = 0;
                     uint32_t behind = 0;
                     // The 1 is the rival's single hole card, the only card of its hand this seat
                     // cannot see.
                     own.AnalyzeStudOuts(unseen, rival.GetUpCards(), 1, ahead, tie, behind);
                     T::studRivalAhead[t.s][k] = static_cast<int32_t>(ahead);
                     T::studRivalTie[t.s][k] = static_cast<int32_t>(tie);
                     T::studRivalBehind[t.s][k] = static_cast<int32_t>(behind);
                 });
    // The old score is passed in before it is overwritten, because BoardStrength may hand it back.
    T::studBoardStrength[t.s] =
        BoardStrength(t.cardsHeld, t.me.GetUpCards(), T::studBoardStrength[t.s]);
}

double Improvement(int32_t s, const PokerPlayer& me, int32_t cardsHeld)
{
    const auto& c = T::studCompletionCounts[s];
    double z = 0;
    for (int16_t count : c)
        z += count;
    // Two pair or better gets no credit for improving, and an empty count table would divide by
    // zero.
    if (z <= 0 ||
        me.GetCards().Evaluate(HandSwitches::HighHand).GetCategory() >= HandValue::TwoPair)
        return 0.0;
    // Each count becomes a share of all completions, weighted by what its category is worth.
    // Entries past index 7 enter only the divisor, so completions without a listed category pull
    // the result down.
    const double p = kFlush * c[4] / z + kStraight * c[5] / z + kFourOfAKind * c[2] / z + c[1] / z +
                     c[0] / z + kTwoPair * c[7] / z + kFullHouse * c[3] / z +
                     kThreeOfAKind * c[6] / z;
    // Early streets are discounted because more cards are still to come: a sum of 0.30 counts as
    // 0.06 with two cards, 0.12 with three and in full after that.
    return cardsHeld == 2 ? p * 0.2 : cardsHeld == 3 ? p * 0.4 : p;
}

// Tries to act at a betting level from 1 to 3 and returns kDeclined when one of its random gates
// stops it. The gates come before any change to the raise level or the mode, so a declined try
// leaves both as they were.
int32_t FiveCardLevel(const StudTurn& t, int32_t level)
{
    if (t.cardsHeld == 3 && Draw(t.game.IsHomeGame() ? 0 : P::FiveCardStudThirdCardGate(t.me)) != 0)
        return kDeclined;
    // A rival whose board reaches further must be taken on less often, the more so late.
    struct Roll
    {
        int32_t range;
        bool zero; // the roll succeeds on 0; otherwise from `from` up
        int32_t from;
    };
    // Rows are two to five cards held, columns levels 1 to 3. With three cards at level 3 the draw
    // of 5 must reach 2, which passes three times in five; with five cards at level 1 it must be
    // 0, once in eight.
    constexpr Roll kRolls[4][3] = {{{3, true, 0}, {2, true, 0}, {2, false, 1}},
                                   {{4, true, 0}, {3, true, 0}, {5, false, 2}},
                                   {{6, true, 0}, {4, true, 0}, {3, true, 0}},
                                   {{8, true, 0}, {6, true, 0}, {5, true, 0}}};
    if (T::studRivalShowsBetter[t.s])
    {
        const Roll& roll = kRolls[std::clamp(t.cardsHeld, 2, 5) - 2][level - 1];
        const int32_t drawn = Draw(roll.range);
        if (roll.zero ? drawn != 0 : drawn < roll.from)
            return kDeclined;
    }
    int32_t c = P::FiveCardStudBetChance(t.me, level);
    // When checking is free on the last street, the chance moves halfway to 100: 40 becomes 70.
    if (t.cardsHeld == 5 && t.pot.MayCheck())
        c += (100 - c) / 2;
    const int32_t r1 = Draw(10);
    // A strong board shrinks the range and so makes acting likelier. Strength 10 and r1 = 5 leave
    // Draw(50), which passes for certain once c is 50.
    if (Draw(100 - T::studBoardStrength[t.s] * r1) >= c)
        return kDeclined;
    // Held by reference, so the step down or reset below is already in force when the final
    // fold-or-call test reads the mode.
    int16_t& mode = T::studBetMode[t.s];
    const int32_t bluff = kBluff1 + level - 1;
    // A bluff that can neither check nor raise could only call, which wins nothing by itself, so
    // it gives up.
    if (!t.pot.MayCheck() && !t.pot.MayRaise() && mode == bluff)
        return kFold;
    t.me.SetRaiseLevel(level);
    const int32_t d = P::FiveCardStudStepDownChance(t.me);
    if (Chance(d))
        mode = level == 1 ? static_cast<int16_t>(kCallingAlong)
                          : static_cast<int16_t>(Chance(d / 2) ? level : level + 1);
    else if (Chance(P::FiveCardStudResetChance(t.me)))
        mode = kNormal;
    if (t.pot.MayCheck())
        return kBet;
    if (t.pot.MayRaise() && Draw(3) != 0)
        return kRaise;
    return level < 3 && mode == bluff ? kFold : kCall;
}

int32_t Levels(const StudTurn& t)
{
    const int32_t level = LevelOfMode(T::studBetMode[t.s]);
    const int32_t action = level ? FiveCardLevel(t, level) : kDeclined;
    // kDeclined is an internal answer; it is turned into a passive action here so that it does not
    // reach the caller as a bet decision.
    return action == kDeclined
               ? PassiveTurn(t.pot, T::studBetMode[t.s], P::FiveCardStudResetChance(t.me))
               : action;
}

int32_t FacingABet(const StudTurn& t)
{
    // Calling 10 into a pot of 50 is a price of 0.2, so an estimate of 0.3 gives a ratio of 1.5.
    // The floor of 1 keeps an empty pot from dividing by zero.
    const double price = static_cast<double>(t.pot.AmountToCall()) /
                         static_cast<double>(std::max<int64_t>(t.pot.GetPotTotal(), 1));
    const double ratio = T::studWinEstimate[t.s] / price;
    const int32_t n = P::FiveCardStudCallNoise(t.me);
    const int32_t range = stud_call_threshold::NoiseRange(n, t.cardsHeld - 2, t.seatsLive);
    // The street's share of the noise is zero or negative: a full draw with two cards, half of one
    // with three and nothing later.
    const auto street = [&](int32_t cap) {
        return t.cardsHeld == 2 ? -Draw(10 - cap) : t.cardsHeld == 3 ? -(Draw(10 - cap) / 2) : 0;
    };
    if (ratio <= stud_call_threshold::CallThreshold(range, n, street))
        return kFold;
    // Choosing has to come first, since it sets the mode that Levels turns into a level.
    if (ChooseFiveCardStudBetMode(t.seatsLive))
        return Levels(t);
    return CallAlong(T::studBetMode[t.s], P::FiveCardStudKeepCallingChance(t.me));
}

// The street's first decision analyses it; a made hand no rival can catch on the last street
// plays as unbeatable. Later ones take the estimate again. The seat's mode after.
int16_t NoteStreet(const StudTurn& t)
{
    int16_t& mode = T::studBetMode[t.s];
    if (T::studAnalysedStreet[t.s] == t.cardsHeld)
    {
        RenewEstimate(t, mode == kUnbeatable || mode == kCallingAlong,
                      EstimateFiveCardStudWinChance);
        return mode;
    }
    AnalyseStreet(t);
    // The analysis must already be stored, because the estimator passed here reads the completion
    // and rival counts.
    OpenStreet(t, {2, 60, 4, false, EstimateFiveCardStudWinChance});
    bool beatable = false;
    ForEachRival(t.game, t.s,
                 [&](int32_t k, const PokerPlayer&)
                 { beatable = beatable || T::studRivalAhead[t.s][k] > 0; });
    // Set after the street is opened so that it replaces the mode left there. Ties do not prevent
    // it; only a rival holding ahead does.
    if (t.cardsHeld == 5 && !beatable)
        mode = kUnbeatable;
    return mode;
}

int32_t PlayUnbeatable(const StudTurn& t)
{
    t.me.SetRaiseLevel(3);
    if (!t.pot.MayCheck())
        return t.pot.MayRaise() ? kRaise : kCall;
    // Checks once in eight, and not at all when every rival has checked once.
    return EveryRivalCheckedOnce(t.game, t.pot, t.s) || Draw(8) != 0 ? kBet : kCheck;
}
} // namespace

double EstimateFiveCardStudWinChance(int32_t cardsHeld, int32_t seatsDealt)
{
    PokerGame* game = ThePokerGame;
    const int32_t s = game ? game->GetCurrentSeat() : -1;
    const PokerPlayer* me = T::studAiPlayer;
    if (!me || s < 0 || s >= T::kSeats || seatsDealt <= 0)
        return 0.0;
    const double threshold = P::FiveCardStudStealThreshold(*me) / seatsDealt;
    const double p = Improvement(s, *me, cardsHeld);
    const PokerPot& pot = game->GetPot();
    // Cleared on each estimate and raised again below, so it describes the rivals still in now.
    T::studRivalShowsBetter[s] = 0;
    double chance = 1.0;
    ForEachRival(*game, s,
                 [&](int32_t k, const PokerPlayer& rival)
                 {
                     if (StudLookAhead::studBestWithOneMore[k].Greater(
                             StudLookAhead::studBestWithOneMore[s]))
                         T::studRivalShowsBetter[s] = 1;
                     double w = 1.0;
                     // The rival's betting is believed only while suspicion times its observed
                     // steal rate stays within the threshold; otherwise its raises and calls add
                     // no weight.
                     if (T::studSuspicion[s][k] *
                             P::FiveCardStudObservedStealRate(*me, k, seatsDealt) <=
                         threshold)
                     {
                         const int seat = rival.GetHandIndex();
                         const int rn = pot.GetRaisesThisRound(seat);
                         const int cn = pot.GetCallsThisRound(seat);
                         // The hand totals include this round, so it is taken off to weigh earlier
                         // rounds separately.
                         const int re = pot.GetRaisesThisHand(seat) - rn;
                         const int ce = pot.GetCallsThisHand(seat) - cn;
                         w = 1 + P::FiveCardStudRoundRaiseWeight(*me) * rn +
                             P::FiveCardStudRoundCallWeight(*me) * cn +
                             P::FiveCardStudPastCallWeight(*me) * ce +
                             P::FiveCardStudPastRaiseWeight(*me) * re;
                     }
                     const double a = T::studRivalAhead[s][k];
                     const double e = T::studRivalTie[s][k];
                     const double d = a + e + T::studRivalBehind[s][k];
                     // Losses count in full and ties at a quarter, both scaled by w. With p = 0
                     // and 30 ahead, 20 tied and 50 behind, w = 1 gives 1 - 0.30 - 0.05 = 0.65,
                     // while w = 2 gives 0.30.
                     const double factor = d > 0 ? (1 + p) - w * a / d - w * 0.25 * e / d : 1 + p;
                     // A large w can make a factor negative; without the floor, two such rivals
                     // would multiply into a positive chance.
                     chance = std::max(chance * factor, 0.0);
                 });
    return std::min(T::studEstimateScale[s] * chance, kMostEstimate);
}

bool ChooseFiveCardStudBetMode(int32_t seatsLive)
{
    constexpr StudMarginStep::Reads kReads{P::FiveCardStudCheckBonus, P::FiveCardStudBetMargin,
                                           P::FiveCardStudMarginNoise, false};
    StudMarginStep step(kReads, seatsLive);
    return step.Seated() && step.Choose(StudMarginStep::kKeep) != 0;
}

int32_t DecideFiveCardStudBet(int32_t cardsHeld, int32_t seatsDealt, int32_t seatsLive)
{
    const std::optional<StudTurn> turn = TakeStudTurn(cardsHeld, seatsDealt, seatsLive);
    if (!turn)
        return kFold;
    const int16_t mode = NoteStreet(*turn);
    if (mode == kUnbeatable)
        return PlayUnbeatable(*turn);
    // A seat already in a betting or calling mode skips the pot odds and goes straight to the
    // levels.
    if (mode != kNormal)
        return Levels(*turn);
    if (turn->pot.MustCall())
        return FacingABet(*turn);
    return ChooseFiveCardStudBetMode(seatsLive) ? Levels(*turn) : kCheck;
}
