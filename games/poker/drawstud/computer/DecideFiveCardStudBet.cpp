#include "games/poker/drawstud/computer/DecideFiveCardStudBet.h"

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

namespace
{
using T = StudSeatTables;
using P = StudPersonality;
using namespace stud_decision;

constexpr int16_t kUnbeatable = 6;
constexpr int32_t kLowestNoise = -19;
constexpr int32_t kMostCap = 10;
constexpr double kMostEstimate = 100.0;
constexpr StudMarginStep::Reads kMarginReads{P::FiveCardStudCheckBonus, P::FiveCardStudBetMargin,
                                             P::FiveCardStudMarginNoise, false};

// 1 less the share of five-card hands of a higher category: what a made category is worth.
constexpr double kFlush = 0.9983039369593991;
constexpr double kStraight = 0.9963385354141656;
constexpr double kFourOfAKind = 0.9999846092283067;
constexpr double kTwoPair = 0.9712854372518238;
constexpr double kFullHouse = 0.9997445131898913;
constexpr double kThreeOfAKind = 0.992413888632376;

struct Turn
{
    PokerGame& game;
    PokerPot& pot;
    PokerPlayer& me;
    int32_t s;
    int32_t cardsHeld;
    int32_t seatsLive;
};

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
            if (pair)
                return top >= 13 ? 6 : top >= 10 ? 4 : previous;
            if (up.CountStraightGaps() == 0)
                return 6;
            if (up.CountStraightGaps() == 1)
                return 3;
            return up.MaxSuitCount() == 4 ? 7 : 0;
    }
}

void AnalyseStreet(const Turn& t)
{
    int32_t raises = 0;
    ForEachRival(t.game, t.s,
                 [&](int32_t, const PokerPlayer& rival)
                 { raises += t.pot.GetRaisesThisHand(rival.GetHandIndex()); });
    const int32_t n = P::FiveCardStudNoiseRange(t.me);
    const int32_t caution = Draw(P::FiveCardStudRaiseCaution(t.me) + 1);
    const int32_t up = Draw(n);
    const int32_t down = Draw(n);
    T::studBluffBias[t.s] = static_cast<int16_t>(up - caution * raises - down);
    const CardSet own = t.me.GetCards();
    CardMask unseen;
    unseen.Fill();
    unseen.RemoveCards(own);
    for (int32_t k = 0; k < PokerGame::kSeats; ++k)
    {
        const PokerPlayer* other = t.game.GetSeat(k);
        if (k != t.s && other && other->GetStatus() != PokerPlayer::kOut)
            unseen.RemoveCards(other->GetUpCards());
    }
    CardSet::CategoryCounts counts{};
    own.AnalyzeFiveCardStudHand(unseen, counts);
    for (size_t c = 0; c < counts.size(); ++c)
        T::studCompletionCounts[t.s][c] = static_cast<int16_t>(counts[c]);
    ForEachRival(t.game, t.s,
                 [&](int32_t k, const PokerPlayer& rival)
                 {
                     uint32_t ahead = 0;
                     uint32_t tie = 0;
                     uint32_t behind = 0;
                     own.AnalyzeStudOuts(unseen, rival.GetUpCards(), 1, ahead, tie, behind);
                     T::studRivalAhead[t.s][k] = static_cast<int32_t>(ahead);
                     T::studRivalTie[t.s][k] = static_cast<int32_t>(tie);
                     T::studRivalBehind[t.s][k] = static_cast<int32_t>(behind);
                 });
    T::studBoardStrength[t.s] =
        BoardStrength(t.cardsHeld, t.me.GetUpCards(), T::studBoardStrength[t.s]);
}

double Improvement(int32_t s, const PokerPlayer& me, int32_t cardsHeld)
{
    const auto& c = T::studCompletionCounts[s];
    double z = 0;
    for (int16_t count : c)
        z += count;
    if (z <= 0 ||
        me.GetCards().Evaluate(HandSwitches::HighHand).GetCategory() >= HandValue::TwoPair)
        return 0.0;
    const double p = kFlush * c[4] / z + kStraight * c[5] / z + kFourOfAKind * c[2] / z + c[1] / z +
                     c[0] / z + kTwoPair * c[7] / z + kFullHouse * c[3] / z +
                     kThreeOfAKind * c[6] / z;
    return cardsHeld == 2 ? p * 0.2 : cardsHeld == 3 ? p * 0.4 : p;
}

int32_t FiveCardLevel(const Turn& t, int32_t level)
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
    if (t.cardsHeld == 5 && t.pot.MayCheck())
        c += (100 - c) / 2;
    const int32_t r1 = Draw(10);
    if (Draw(100 - T::studBoardStrength[t.s] * r1) >= c)
        return kDeclined;
    int16_t& mode = T::studBetMode[t.s];
    const int32_t bluff = kBluff1 + level - 1;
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

int32_t Levels(const Turn& t)
{
    const int32_t level = LevelOfMode(T::studBetMode[t.s]);
    const int32_t action = level ? FiveCardLevel(t, level) : kDeclined;
    return action == kDeclined
               ? PassiveTurn(t.pot, T::studBetMode[t.s], P::FiveCardStudResetChance(t.me))
               : action;
}

int32_t FacingABet(const Turn& t)
{
    const double price = static_cast<double>(t.pot.AmountToCall()) /
                         static_cast<double>(std::max<int64_t>(t.pot.GetPotTotal(), 1));
    const double ratio = T::studWinEstimate[t.s] / price;
    const int32_t n = P::FiveCardStudCallNoise(t.me);
    const int32_t m = t.cardsHeld == 2   ? n / (Draw(5) + 1)
                      : t.cardsHeld == 3 ? n / (Draw(2) + 1)
                                         : static_cast<int16_t>(n * (t.seatsLive - 1));
    int32_t noise = Draw(m);
    noise -= Draw(m);
    noise += Draw(m);
    const int32_t cap = std::min(n, kMostCap);
    if (t.cardsHeld == 2)
        noise -= Draw(10 - cap);
    else if (t.cardsHeld == 3)
        noise -= Draw(10 - cap) / 2;
    noise = std::max(noise, kLowestNoise);
    if (ratio <= 1 + 0.05 * noise)
        return kFold;
    if (ChooseFiveCardStudBetMode(t.seatsLive))
        return Levels(t);
    if (Chance(P::FiveCardStudKeepCallingChance(t.me)))
        T::studBetMode[t.s] = kCallingAlong;
    return kCall;
}

int32_t PlayUnbeatable(const Turn& t)
{
    t.me.SetRaiseLevel(3);
    if (!t.pot.MayCheck())
        return t.pot.MayRaise() ? kRaise : kCall;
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
    T::studRivalShowsBetter[s] = 0;
    double chance = 1.0;
    ForEachRival(*game, s,
                 [&](int32_t k, const PokerPlayer& rival)
                 {
                     if (StudLookAhead::studBestWithOneMore[k].Greater(
                             StudLookAhead::studBestWithOneMore[s]))
                         T::studRivalShowsBetter[s] = 1;
                     double w = 1.0;
                     if (T::studSuspicion[s][k] *
                             P::FiveCardStudObservedStealRate(*me, k, seatsDealt) <=
                         threshold)
                     {
                         const int seat = rival.GetHandIndex();
                         const int rn = pot.GetRaisesThisRound(seat);
                         const int cn = pot.GetCallsThisRound(seat);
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
                     const double factor = d > 0 ? (1 + p) - w * a / d - w * 0.25 * e / d : 1 + p;
                     chance = std::max(chance * factor, 0.0);
                 });
    return std::min(T::studEstimateScale[s] * chance, kMostEstimate);
}

bool ChooseFiveCardStudBetMode(int32_t seatsLive)
{
    StudMarginStep step(kMarginReads, seatsLive);
    return step.Seated() && step.Choose(StudMarginStep::kKeep) != 0;
}

int32_t DecideFiveCardStudBet(int32_t cardsHeld, int32_t seatsDealt, int32_t seatsLive)
{
    PokerGame* game = ThePokerGame;
    const int32_t s = game ? game->GetCurrentSeat() : -1;
    PokerPlayer* me = game && s >= 0 && s < T::kSeats ? game->GetSeat(s) : nullptr;
    if (!me)
        return kFold;
    T::studAiPlayer = me;
    const Turn t{*game, game->GetPot(), *me, s, cardsHeld, seatsLive};
    int16_t& mode = T::studBetMode[s];
    if (T::studAnalysedStreet[s] != cardsHeld)
    {
        AnalyseStreet(t);
        T::studAnalysedStreet[s] = static_cast<int16_t>(cardsHeld);
        T::studEstimateLive[s] = static_cast<int16_t>(seatsLive);
        if (cardsHeld == 2)
            DrawHandReadings(s, 60, 4, false);
        T::studWinEstimate[s] = EstimateFiveCardStudWinChance(cardsHeld, seatsDealt);
        mode = kNormal;
        bool beatable = false;
        ForEachRival(*game, s,
                     [&](int32_t k, const PokerPlayer&)
                     { beatable = beatable || T::studRivalAhead[s][k] > 0; });
        if (cardsHeld == 5 && !beatable)
            mode = kUnbeatable;
    }
    else
    {
        if (T::studEstimateLive[s] != seatsLive && mode != kUnbeatable && mode != kCallingAlong)
        {
            T::studEstimateLive[s] = static_cast<int16_t>(seatsLive);
            mode = kNormal;
        }
        T::studWinEstimate[s] = EstimateFiveCardStudWinChance(cardsHeld, seatsDealt);
    }
    if (mode == kUnbeatable)
        return PlayUnbeatable(t);
    if (mode == kNormal)
    {
        if (t.pot.MustCall())
            return FacingABet(t);
        return ChooseFiveCardStudBetMode(seatsLive) ? Levels(t) : kCheck;
    }
    return Levels(t);
}
