/*
 * Decides the bets of a computer seat in draw poker and lowball. Both entry points set the
 * lowballDecision flag and share Decide, which classifies the hand, estimates its chance against
 * the other live seats and picks a betting mode on the first decision of a round. Later decisions
 * refresh the estimate and normally keep the mode. The per-seat state sits in drawMemory, and its
 * drawAiPlayer must point at the current seat before any classifying or estimating. Random numbers
 * go through DrawDecisionRandom, so the order of the draws affects the result.
 */
#include "games/poker/drawstud/computer/DrawBetting.h"

#include "engine/platform/Random.h"
#include "games/poker/drawstud/computer/DrawComputerMemory.h"
#include "games/poker/drawstud/computer/DrawDecisionTable.h"
#include "games/poker/drawstud/computer/DrawPersonality.h"
#include "games/poker/table/PokerPot.h"
#include "games/poker/table/PokerSeatMind.h"

#include <algorithm>

namespace
{
enum Action : int32_t
{
    kFold = 0,
    kCheck = 1,
    kBet = 2,
    kCall = 3,
    kRaise = 4,
};

// The order matters: PlayMode recognises value modes by the range kValue1 to kValue3 and bluffs by
// anything from kBluff1 up.
enum Mode : int16_t
{
    kNoPlan = 1,
    kKeepCalling = 2,
    kValue1 = 3,
    kValue2 = 4,
    kValue3 = 5,
    kTopHand = 6,
    kStrongHand = 7,
    kBluff1 = 8,
    kBluff2 = 9,
    kBluff3 = 10,
};

// Classes the decider reads.
constexpr int16_t kJacks = 14;
constexpr int16_t kQueens = 15;
constexpr int16_t kStraight = 24;
constexpr int16_t kFlush = 25;
constexpr int16_t kFullHouse = 26;
constexpr int16_t kFourOfAKind = 27;
constexpr int16_t kStraightFlush = 28;

// The estimate is a chance times the seat's optimism, so it may exceed 1. This only bounds it.
constexpr double kMostEstimate = 100.0;
// At -19 the call threshold is 1.0 - 0.95 = 0.05. One step lower it would reach 0, and no positive
// ratio could fold any more.
constexpr int32_t kLowestNoise = -19;

// While this is null, draws come from the engine's generator.
DrawDecisionDraw decisionDraw = nullptr;
// The decision in progress is lowball's: the shared steps read the lowball personality, classes
// and estimate.
bool lowballDecision = false;

// Dereferences drawAiPlayer, so Decide sets that pointer before it calls this.
DrawPersonality Personality()
{
    return DrawPersonality(*drawMemory.drawAiPlayer, lowballDecision);
}

void Classify(const DrawDecisionTable& table, int32_t firstRound, int32_t players)
{
    if (lowballDecision)
        ClassifyLowballHand(table, firstRound, players);
    else
        ClassifyDrawHand(table, firstRound, players);
}

// The ordinary lowball estimate passes shift 0. Only ClassifyLowballHand uses the shifted form, to
// judge a made hand before the draw.
double Estimate(const DrawDecisionTable& table, int32_t firstRound, int32_t players)
{
    return lowballDecision ? EstimateLowballWinChance(table, firstRound, players, 0)
                           : EstimateDrawWinChance(table, firstRound, players);
}

// The betting mode a made hand starts the round in: the class, the mode, the chance in tenths
// (10: always).
struct ClassMode
{
    int16_t handClass;
    int16_t mode;
    int32_t tenths;
};

int32_t R(int32_t n)
{
    return DrawDecisionRandom(n);
}

bool Chance(int32_t percent)
{
    return R(100) < percent;
}

// The other seats still in with chips to bet, in chair order.
template <class Visit> void ForOtherLiveSeats(const DrawDecisionTable& table, Visit visit)
{
    // The visitor returns false to end the walk early. Empty chairs, the current seat and seats
    // with another status are skipped.
    const int32_t s = table.GetCurrentSeat();
    for (int32_t k = 0; k < DrawComputerMemory::kSeats; ++k)
    {
        const PokerSeatMind* seat = k == s ? nullptr : table.GetSeat(k);
        if (seat && seat->GetStatus() == PokerSeatMind::kIn)
            if (!visit(k, *seat))
                return;
    }
}

// The product over the other live seats of the chance to beat each: a seat taken for a bluffer
// is beaten as often as one opponent; `beat` gives the chance against any other; `overrule`
// may then set it aside, whichever the seat was. Then the seat's optimism, capped.
template <class Beat, class Overrule>
double EstimateAgainstOthers(const DrawDecisionTable& table, const DrawPersonality& p, double q,
                             int32_t players, Beat beat, Overrule overrule)
{
    const int32_t s = table.GetCurrentSeat();
    // The bar for suspecting a bluff falls as the table grows: a threshold of 0.6 is 0.2 with
    // three players. The floor of 1 guards the division.
    const double threshold = p.BluffThreshold() / std::max(players, 1);
    double chance = 1.0;
    ForOtherLiveSeats(table,
                      [&](int32_t k, const PokerSeatMind& seat)
                      {
                          const double rate =
                              p.OpponentBluffRate(k, players, table.InTournament() != 0);
                          if (drawMemory.drawSuspicion[s][k] * rate > threshold)
                              chance *= q;
                          else
                              chance = beat(seat, chance);
                          // A large threat can push a factor below zero. Clamping after each seat
                          // stops two negative factors from multiplying into a positive chance.
                          chance = overrule(seat, std::max(chance, 0.0));
                          return true;
                      });
    // A drawing hand is rated by its class chance alone, so the product built above is dropped.
    if (drawMemory.drawDrawingHand[s])
        chance = q;
    return std::min(drawMemory.drawEstimateScale[s] * chance, kMostEstimate);
}

// Level 1-3 of a value or bluff mode, with its bluff mode and the mode one step down.
struct ModeLevel
{
    int32_t level;
    int16_t bluff;
    int16_t lower;
};

// A value mode and a bluff of the same level share a row, so a level 3 bluff also steps down to
// kValue2. Any other mode would land in level 1, which is why PlayMode checks for a plan first.
ModeLevel LevelOf(int16_t mode)
{
    if (mode == kValue3 || mode == kBluff3)
        return {3, kBluff3, kValue2};
    if (mode == kValue2 || mode == kBluff2)
        return {2, kBluff2, kValue1};
    return {1, kBluff1, kKeepCalling};
}

// The steps build on each other. The estimate reads the outlook's scale and suspicion as well as
// the hand class, so both must be in place before it runs.
void FirstDecisionOfRound(const DrawDecisionTable& table, int32_t firstRound, int32_t playersDealt,
                          int32_t playersLeft)
{
    const int32_t s = table.GetCurrentSeat();
    const DrawPersonality p = Personality();
    DrawComputerMemory& m = drawMemory;
    // The outlook is rolled in the first round only and carries over into the second.
    if (firstRound)
    {
        if (lowballDecision)
            DrawSeatOutlook(s, 80, 11);
        else
            DrawSeatOutlook(s, 60, 21);
    }
    Classify(table, firstRound, playersLeft);
    int32_t raises = 0;
    ForOtherLiveSeats(table,
                      [&](int32_t, const PokerSeatMind& seat)
                      {
                          raises += table.GetPot().GetRaisesThisHand(seat.GetHandIndex());
                          return true;
                      });
    const int32_t noise = p.NoiseRange();
    const int32_t penalty = p.RaisePenalty();
    if (firstRound)
    {
        // Separate statements fix the order of the draws, which a single expression would leave
        // open. With up 12, a penalty roll of 2 against 2 raises and a last draw of 5, the bias is
        // 12 - 4 - 5 = 3. The second round keeps that bias and only subtracts from it.
        const int32_t up = R(noise);
        const int32_t cut = R(penalty + 1) * raises;
        m.drawBluffBias[s] = static_cast<int16_t>(up - cut - R(noise));
    }
    else
        m.drawBluffBias[s] = static_cast<int16_t>(m.drawBluffBias[s] - R(penalty + 1) * raises);
    // Marks the round as decided, so the seat's next turn in it takes the refresh path in Decide.
    m.drawDecidedRound[s] = static_cast<int16_t>(firstRound ? 1 : 2);
    m.drawEstimateLive[s] = static_cast<int16_t>(playersLeft);
    m.drawWinEstimate[s] = Estimate(table, firstRound, playersDealt);
    // Must precede the table lookup, because a class without a row, or a failed roll, leaves the
    // mode as it stands here.
    m.drawBetMode[s] = kNoPlan;
    // High draw rolls fifths, lowball tenths.
    static constexpr ClassMode kHighModes[] = {{28, kTopHand, 10},
                                               {27, kStrongHand, 10},
                                               {26, kStrongHand, 10},
                                               {25, kStrongHand, 8},
                                               {24, kStrongHand, 6}};
    static constexpr ClassMode kLowModes[] = {{41, kTopHand, 10},    {40, kStrongHand, 10},
                                              {39, kStrongHand, 10}, {38, kStrongHand, 8},
                                              {37, kStrongHand, 7},  {36, kStrongHand, 5}};
    const auto pick = [&](const auto& modes, int32_t die)
    {
        for (const ClassMode& row : modes)
            if (row.handClass == m.drawHandClass[s])
            {
                // A row of 8 tenths on a five-sided die succeeds when R(5) is below 4, which is 80
                // percent. A row of 10 tenths makes no draw at all.
                if (row.tenths == 10 || R(die) < row.tenths * die / 10)
                    m.drawBetMode[s] = row.mode;
                return;
            }
    };
    if (lowballDecision)
        pick(kLowModes, 10);
    else
        pick(kHighModes, 5);
}

// Not facing a bet with a monster: bet unless everyone checked once and the dice say check.
int32_t BetIntoChecks(const DrawDecisionTable& table, int32_t checkOdds)
{
    // With no other live seat this stays true and the seat bets.
    bool allCheckedOnce = true;
    ForOtherLiveSeats(table,
                      [&](int32_t, const PokerSeatMind& seat)
                      {
                          // The result doubles as the signal to go on, so the walk stops at the
                          // first seat that has not checked exactly once.
                          allCheckedOnce =
                              table.GetPot().GetChecksThisRound(seat.GetHandIndex()) == 1;
                          return allCheckedOnce;
                      });
    if (allCheckedOnce)
        return kBet;
    return R(checkOdds) != 0 ? kBet : kCheck;
}

int32_t PlayMonster(const DrawDecisionTable& table, int16_t mode)
{
    const PokerPot& pot = table.GetPot();
    PokerSeatMind& seat = *drawMemory.drawAiPlayer;
    const DrawPersonality p = Personality();
    seat.SetRaiseLevel(3);
    if (!pot.MayCheck())
    {
        if (!pot.MayRaise())
            return kCall;
        // Both rolls must succeed, so a step-down chance of 40 percent works out at 16. The seat
        // still raises now, and the weaker mode counts from its next decision. A kTopHand is never
        // stepped down here.
        if (mode == kStrongHand && Chance(p.ModeStepDownChance()) && Chance(p.ModeStepDownChance()))
            drawMemory.drawBetMode[table.GetCurrentSeat()] = kValue3;
        return kRaise;
    }
    // The top hand checks on 1 roll in 8, the strong hand on 1 in 5.
    return BetIntoChecks(table, mode == kTopHand ? 8 : 5);
}

// The call test of a seat with no plan: true when it folds.
bool FoldsToPrice(const DrawDecisionTable& table, int32_t firstRound, int32_t playersLeft)
{
    const PokerPot& pot = table.GetPot();
    const DrawPersonality p = Personality();
    const int32_t s = table.GetCurrentSeat();
    const double call = static_cast<double>(pot.AmountToCall());
    const double total = static_cast<double>(pot.GetPotTotal());
    // An empty pot gives no price to compare, so the seat stays in.
    if (total <= 0.0)
        return false;
    // An estimate of 0.30 with 20 to call into 80 gives 0.30 / 0.25 = 1.2. Decide comes here only
    // when the seat must call.
    const double ratio = drawMemory.drawWinEstimate[s] / (call / total);
    const bool casino = table.IsHomeGame() != 1;
    int32_t spread = 0;
    // Outside home games the first round has no spread, so the three draws below work on a range
    // of 0. Otherwise four players left give one to three times the personality's call noise.
    if (!(firstRound && casino))
        spread = (R(playersLeft - 1) + 1) * p.CallNoise();
    // Two draws are added and one taken off, so the noise leans upward and makes folding likelier
    // on average. They stay separate statements to keep the order of the draws.
    int32_t noise = R(spread);
    noise -= R(spread);
    noise += R(spread);
    // Looseness lowers the noise, and with it the bar for calling. Outside home games the extra
    // looseness applies in full only while the call is no larger than the early bet.
    if (firstRound)
    {
        noise -= R(p.Looseness());
        if (casino)
        {
            if (pot.AmountToCall() <= table.GetEarlyBet())
                noise -= R(p.HighDrawLooseness());
            noise -= R(p.HighDrawLooseness() / 2);
        }
    }
    noise = std::max(noise, kLowestNoise);
    // Noise of 4 sets the bar at 1.2, and a ratio exactly at the bar folds.
    return ratio <= 1.0 + 0.05 * noise;
}

// Lowball's chance is the personality's, raised halfway to certain after the draw with nothing
// to call; it does not shrink with the seats or the seat's own raises.
int32_t RaiseChance(const DrawDecisionTable& table, int32_t firstRound, int32_t level,
                    int32_t players)
{
    if (!lowballDecision)
        return GetDrawRaiseChance(table, firstRound, level, players);
    const int32_t c = Personality().RaiseChance(level);
    return !firstRound && table.GetPot().MayCheck() ? c + (100 - c) / 2 : c;
}

// Steps 8 and 9: a mode with a plan rolls for its bet or raise.
int32_t PlayMode(const DrawDecisionTable& table, int32_t firstRound, int32_t playersLeft)
{
    const PokerPot& pot = table.GetPot();
    PokerSeatMind& seat = *drawMemory.drawAiPlayer;
    const DrawPersonality p = Personality();
    // This is a reference, so a step down or a reset below is stored for the seat's next decision.
    int16_t& mode = drawMemory.drawBetMode[table.GetCurrentSeat()];
    const bool planned = (mode >= kValue1 && mode <= kValue3) || mode >= kBluff1;
    if (planned)
    {
        const ModeLevel level = LevelOf(mode);
        // When this roll fails, the seat drops through to the passive part: a bluff facing a bet
        // folds there, while a value mode calls.
        if (Chance(RaiseChance(table, firstRound, level.level, playersLeft)))
        {
            seat.SetRaiseLevel(level.level);
            // A bluff works only by betting or raising, so once raising is closed it is given up.
            if (!pot.MayCheck() && !pot.MayRaise() && mode == level.bluff)
                return kFold;
            // The mode may change before the action is chosen. That affects the last test of this
            // block but not the bet or raise itself.
            if (Chance(p.ModeStepDownChance()))
                mode = level.lower;
            else if (Chance(p.ModeResetChance()))
                mode = kNoPlan;
            if (pot.MayCheck())
                return kBet;
            if (pot.MayRaise() && R(3) != 0)
                return kRaise;
            if (level.level == 3)
                return kCall;
            // Compares the mode after the rolls: a bluff that has just stepped down or been reset
            // calls, and one left unchanged folds.
            return mode == level.bluff ? kFold : kCall;
        }
    }
    if (!pot.MayCheck() && mode >= kBluff1)
        return kFold;
    if (Chance(p.ModeResetChance()))
        mode = kNoPlan;
    return pot.MayCheck() ? kCheck : kCall;
}
} // namespace

// Four draws are added so that middling values are likelier than extreme ones. A base of 60 with
// range 21 spans 0.60 to 1.40, and lowball's 80 with 11 spans 0.80 to 1.20, both centred on 1.
// Suspicion towards each chair spans 0.25 to 1.75.
void DrawSeatOutlook(int32_t seat, int32_t base, int32_t range)
{
    int32_t scale = base;
    for (int32_t draw = 0; draw < 4; ++draw)
        scale += R(range);
    drawMemory.drawEstimateScale[seat] = scale * 0.01;
    for (int32_t k = 0; k < DrawComputerMemory::kSeats; ++k)
    {
        int32_t suspicion = 25;
        for (int32_t draw = 0; draw < 3; ++draw)
            suspicion += R(51);
        drawMemory.drawSuspicion[seat][k] = suspicion * 0.01;
    }
}

// Passing null returns to the engine's generator. A replacement must keep its results below the
// range it is given, since Chance and the table rolls rely on that.
void UseDrawDecisionDraw(DrawDecisionDraw draw)
{
    decisionDraw = draw;
}

int32_t DrawDecisionRandom(int32_t n)
{
    // A negative range is raised to 0 first, as the unsigned conversion would otherwise turn it
    // into a huge one.
    const auto range = static_cast<uint32_t>(std::max(n, 0));
    return static_cast<int32_t>(decisionDraw ? decisionDraw(range) : RandomBelow(range));
}

// Before the draw, a seat may be treated as holding what it is drawing to. The made class must be
// stored and the drawing flag cleared first, because EstimateDrawWinChance reads both.
void ClassifyDrawHand(const DrawDecisionTable& table, int32_t firstRound, int32_t players)
{
    const int32_t s = table.GetCurrentSeat();
    const CardSet cards = drawMemory.drawAiPlayer->GetCards();
    drawMemory.drawHandClass[s] = cards.DrawHandClass();
    drawMemory.drawDrawingHand[s] = 0;
    if (!firstRound)
        return;
    const int16_t drawing = cards.DrawingHandClass();
    if (drawing < 0)
        return;
    const double made = EstimateDrawWinChance(table, 1, players);
    // Class chances are in thousandths. A draw at 450 replaces the made hand only if that hand's
    // estimate is below 0.45.
    if (DrawPersonality(*drawMemory.drawAiPlayer, false).ClassChance(drawing) * 0.001 > made)
    {
        drawMemory.drawHandClass[s] = drawing;
        drawMemory.drawDrawingHand[s] = 1;
    }
}

double EstimateDrawWinChance(const DrawDecisionTable& table, int32_t firstRound, int32_t players)
{
    const PokerSeatMind& self = *drawMemory.drawAiPlayer;
    const DrawPersonality p(self, false);
    const PokerPot& pot = table.GetPot();
    // The class also decides the final override: after the draw, anything below kQueens, jacks
    // included, gets chance 0 against a live opener.
    const int16_t h = drawMemory.drawHandClass[table.GetCurrentSeat()];
    const double q = p.ClassChance(h) * 0.001;
    const bool opener = self.GetOpenedPot() != 0;
    return EstimateAgainstOthers(
        table, p, q, players,
        [&](const PokerSeatMind& seat, double chance)
        {
            const int32_t n = seat.GetHandIndex();
            double rn = pot.GetRaisesThisHand(n);
            double cn = pot.GetCallsThisHand(n);
            double re = 0.0;
            double ce = 0.0;
            double drew = 0.0;
            // After the draw, this round's raises and calls count double, and the earlier ones
            // move to their own, separately weighted terms.
            if (!firstRound)
            {
                rn = 2.0 * pot.GetRaisesThisRound(n);
                cn = 2.0 * pot.GetCallsThisRound(n);
                re = pot.GetRaisesThisHand(n) - pot.GetRaisesThisRound(n);
                ce = pot.GetCallsThisHand(n) - pot.GetCallsThisRound(n);
                constexpr double (DrawPersonality::*kDrawWeights[])()
                    const = {&DrawPersonality::StandPatWeight, &DrawPersonality::OneCardWeight,
                             &DrawPersonality::TwoCardWeight, &DrawPersonality::ThreeCardWeight};
                const int32_t drawn = seat.GetCardsDrawn();
                // The number of cards drawn indexes the weight table, so a count outside 0 to 3
                // adds nothing.
                if (drawn >= 0 && drawn <= 3)
                    drew = (p.*kDrawWeights[drawn])();
            }
            // When the seat itself opened, raises and calls by others count twice, since they were
            // made against a shown opening.
            if (opener)
            {
                rn *= 2.0;
                cn *= 2.0;
            }
            // Checks soften the threat only in the first round and only for a seat that has
            // neither raised nor called.
            const double checks =
                firstRound && rn == 0.0 && cn == 0.0 ? pot.GetChecksThisHand(n) : 0.0;
            double threat = 1.0 + p.FirstRoundRaiseWeight() * re + p.RaiseWeight() * rn +
                            p.FirstRoundCallWeight() * ce + p.CallWeight() * cn -
                            0.01 * p.Looseness() * checks + drew;
            if (seat.GetOpenedPot())
                threat += p.ThreeCardWeight();
            // The threat scales the chance of losing. With q at 0.8 and a threat of 1.5, the
            // factor is 1 - 0.2 * 1.5 = 0.7.
            return chance * (1.0 - (1.0 - q) * threat);
        },
        [&](const PokerSeatMind& seat, double chance)
        {
            // After the draw an opener holds at least jacks.
            return !firstRound && seat.GetOpenedPot() && h < kQueens ? 0.0 : chance;
        });
}

void ClassifyLowballHand(const DrawDecisionTable& table, int32_t firstRound, int32_t players)
{
    const int32_t s = table.GetCurrentSeat();
    const CardSet cards = drawMemory.drawAiPlayer->GetCards();
    const DrawPersonality p(*drawMemory.drawAiPlayer, true);
    drawMemory.drawHandClass[s] = cards.LowballHandClass();
    drawMemory.drawDrawingHand[s] = 0;
    if (!firstRound)
        return;
    // The draws are ranked by their class chance, not by class number. A negative class means that
    // draw does not exist, and on equal chances the earlier one stays.
    int16_t best = -1;
    for (const int16_t draw : {cards.LowballSecondCardClass(), cards.LowballThirdCardClass(),
                               cards.LowballFourthCardClass()})
        if (draw >= 0 && (best < 0 || p.ClassChance(draw) > p.ClassChance(best)))
            best = draw;
    if (best < 0)
        return;
    // Needs the made class stored above, as the estimate looks it up from drawMemory.
    const double made = EstimateLowballWinChance(table, 1, players, 1);
    // A made hand estimated under 0.2 gives way to the draw even when the draw's own chance is
    // lower.
    if (p.ClassChance(best) * 0.001 > made || made < 0.2)
    {
        drawMemory.drawHandClass[s] = best;
        drawMemory.drawDrawingHand[s] = 1;
    }
}

double EstimateLowballWinChance(const DrawDecisionTable& table, int32_t firstRound, int32_t players,
                                int32_t shift)
{
    const DrawPersonality p(*drawMemory.drawAiPlayer, true);
    const PokerPot& pot = table.GetPot();
    const double q = p.ClassChance(drawMemory.drawHandClass[table.GetCurrentSeat()]) * 0.001;
    return EstimateAgainstOthers(
        table, p, q, players,
        [&](const PokerSeatMind& seat, double chance)
        {
            const int32_t n = seat.GetHandIndex();
            // In the first round the totals for the hand are the totals for the round. Later the
            // two are split, so first-round betting gets its own weights.
            double rn = firstRound ? pot.GetRaisesThisHand(n) : pot.GetRaisesThisRound(n);
            double cn = firstRound ? pot.GetCallsThisHand(n) : pot.GetCallsThisRound(n);
            double re = firstRound ? 0.0 : pot.GetRaisesThisHand(n) - pot.GetRaisesThisRound(n);
            double ce = firstRound ? 0.0 : pot.GetCallsThisHand(n) - pot.GetCallsThisRound(n);
            const double checks = rn != 0.0 || cn != 0.0 ? 0.0
                                  : firstRound           ? pot.GetChecksThisHand(n)
                                                         : pot.GetChecksThisRound(n);
            const int32_t drawn = seat.GetCardsDrawn();
            double drew = 0.0;
            if (!firstRound && drawn >= 0)
                drew = drawn == 0   ? p.StandPatWeight()
                       : drawn == 1 ? p.OneCardWeight()
                                    : p.MultiCardWeight();
            // The betting is moved, not copied: rn and cn are cleared so that it is not weighed
            // twice. The cards drawn now count even in the first round, where the block above
            // leaves them out.
            if (shift)
            {
                // At the draw the others' betting so far weighs as first-round betting.
                re = rn;
                ce = cn;
                rn = 0.0;
                cn = 0.0;
                drew = drawn == 1   ? p.OneCardWeight()
                       : drawn >= 2 ? p.MultiCardWeight()
                                    : p.StandPatWeight();
            }
            const double threat = 1.0 + p.CallWeight() * cn + p.FirstRoundCallWeight() * ce +
                                  p.FirstRoundRaiseWeight() * re + p.RaiseWeight() * rn -
                                  p.Looseness() * checks / 35.0 + drew;
            return chance * (1.0 - (1.0 - q) * threat);
        },
        [](const PokerSeatMind&, double chance) { return chance; });
}

namespace
{
// Compares the estimate, and a bluff-inflated copy of it, with three levels above the seat's fair
// share. It uses drawAiPlayer and the stored estimate and bias, so those must already be set for
// the seat. When nothing fits, the mode is left untouched.
bool ChooseMode(const DrawDecisionTable& table, int32_t players)
{
    const int32_t s = table.GetCurrentSeat();
    const DrawPersonality p = Personality();
    const PokerPot& pot = table.GetPot();
    int32_t checks = 0;
    ForOtherLiveSeats(table,
                      [&](int32_t, const PokerSeatMind& seat)
                      {
                          const int32_t n = seat.GetHandIndex();
                          checks += pot.GetChecksThisRound(n);
                          if (pot.GetRaisesThisRound(n) == 0)
                              return true;
                          // One raiser this round cancels the bonus for all checks counted so far
                          // and ends the walk.
                          checks = 0;
                          return false;
                      });
    const int32_t bonus = R(p.CheckedToBonus() + 1) * checks;
    const double e = drawMemory.drawWinEstimate[s];
    const int32_t push = drawMemory.drawBluffBias[s] + bonus;
    // Only the part of the push above 10 counts, in hundredths: a push of 25 lifts the estimate by
    // 0.15, and 10 or less adds nothing.
    const double w = push > 10 ? e + (push - 10) * 0.01 : e;
    const int32_t m3 = p.ModeMargin(3);
    const int32_t m2 = p.ModeMargin(2);
    const int32_t m1 = p.ModeMargin(1);
    const int32_t spread = p.ThresholdSpread();
    // The fair share is one divided by the players, blurred by two draws. Four players give about
    // 0.25, so a margin of 20 sets that level near 0.45.
    double base = 1.0 + 0.01 * R(spread);
    base -= 0.01 * R(spread);
    base /= std::max(players, 1);
    const double t3 = 0.01 * m3 + base;
    const double t2 = 0.01 * m2 + base;
    const double t1 = 0.01 * m1 + base;
    int16_t& mode = drawMemory.drawBetMode[s];
    // The order is the priority and the first match wins. A pat bluff therefore yields to a level
    // 3 value bet but beats a level 2 one, and the inflated estimate is used only after all value
    // levels have failed.
    const struct
    {
        bool applies;
        int16_t mode;
    } kChoices[] = {
        {e > t3, kValue3}, {drawMemory.drawPatBluff[s] != 0, kBluff3},
        {e > t2, kValue2}, {drawMemory.drawOneCardBluff[s] != 0, kBluff2},
        {e > t1, kValue1}, {w > t3, kBluff3},
        {w > t2, kBluff2}, {w > t1, kBluff1},
    };
    for (const auto& choice : kChoices)
        if (choice.applies)
        {
            mode = choice.mode;
            return true;
        }
    return false;
}
} // namespace

// The level's chance shrinks with the seat's own raises this round and the number of players.
// After the draw, with nothing to call, it moves halfway to 100 instead, so 40 becomes 70.
int16_t GetDrawRaiseChance(const DrawDecisionTable& table, int32_t firstRound, int32_t level,
                           int32_t players)
{
    const int32_t c = DrawPersonality(*drawMemory.drawAiPlayer, false).RaiseChance(level);
    const PokerPot& pot = table.GetPot();
    if (!firstRound && pot.MayCheck())
        return static_cast<int16_t>(c + (100 - c) / 2);
    // Heads-up without an own raise this is 0 and the full chance stands.
    const int32_t x = pot.GetRaisesThisRound(drawMemory.drawAiPlayer->GetHandIndex()) + players - 2;
    if (x <= 0)
        return static_cast<int16_t>(c);
    // By round, then by x from 1 to 4 or more: the share of c, as times / over.
    static constexpr int32_t kShares[2][4][2] = {{{1, 1}, {2, 3}, {1, 2}, {1, 3}},
                                                 {{2, 3}, {1, 2}, {1, 3}, {1, 4}}};
    // With c at 60, one own raise and three players, x is 2: the first round gives 2/3 of it, or
    // 40, and the second gives 1/2, or 30. Capping x at 4 keeps the index inside the row.
    const int32_t* share = kShares[firstRound ? 0 : 1][std::min(x, 4) - 1];
    return static_cast<int16_t>(share[0] * c / share[1]);
}

namespace
{
int32_t Decide(const DrawDecisionTable& table, int32_t firstRound, int32_t playersDealt,
               int32_t playersLeft, int32_t anteMultiplier)
{
    const int32_t s = table.GetCurrentSeat();
    PokerSeatMind* seat = table.GetSeat(s);
    const PokerPot& pot = table.GetPot();
    // Without a usable seat the answer is a plain check or call, and drawMemory is left alone.
    if (!seat || s < 0 || s >= DrawComputerMemory::kSeats)
        return pot.MayCheck() ? kCheck : kCall;
    // Must come before Personality(), which reads this pointer.
    drawMemory.drawAiPlayer = seat;
    const DrawPersonality p = Personality();
    DrawComputerMemory& m = drawMemory;
    const int16_t round = firstRound ? 1 : 2;
    if (m.drawDecidedRound[s] != round)
        FirstDecisionOfRound(table, firstRound, playersDealt, playersLeft);
    else if (m.drawEstimateLive[s] != playersLeft && m.drawBetMode[s] != kKeepCalling &&
             m.drawBetMode[s] != kTopHand && m.drawBetMode[s] != kStrongHand)
    {
        // Fewer or more live players change the odds, so the hand is classified again and the old
        // plan dropped. Top hands, strong hands and seats already calling along keep their mode
        // and only have the estimate renewed.
        m.drawEstimateLive[s] = static_cast<int16_t>(playersLeft);
        Classify(table, firstRound, playersLeft);
        m.drawWinEstimate[s] = Estimate(table, firstRound, playersDealt);
        m.drawBetMode[s] = kNoPlan;
    }
    else
        m.drawWinEstimate[s] = Estimate(table, firstRound, playersDealt);

    const int16_t h = m.drawHandClass[s];
    // Lowball has no redeal.
    if (!lowballDecision && firstRound && anteMultiplier >= 2 && pot.MayCheck() && h >= kJacks &&
        h <= kStraightFlush)
    {
        // The loop starts at 1, so it rolls one time fewer than trials. Four players dealt and a
        // multiplier of 3 give 5, hence four chances to open.
        const int32_t trials = (8 - playersDealt) / 2 + anteMultiplier;
        for (int32_t i = 1; i < trials; ++i)
            if (Chance(p.RedealOpenChance()))
            {
                seat->SetRaiseLevel(R(3) + 1);
                return kBet;
            }
    }
    // Read only now, since the branches above may have replaced the mode.
    const int16_t mode = m.drawBetMode[s];
    if (mode == kTopHand || mode == kStrongHand)
        return PlayMonster(table, mode);
    if (mode == kNoPlan)
    {
        if (pot.MustCall())
        {
            if (FoldsToPrice(table, firstRound, playersLeft))
                return kFold;
            if (!ChooseMode(table, playersLeft))
            {
                // The switch to calling along affects the next decision. This one is a call either
                // way.
                if (Chance(p.KeepCallingChance()))
                    m.drawBetMode[s] = kKeepCalling;
                return kCall;
            }
        }
        else if (!ChooseMode(table, playersLeft))
            return kCheck;
    }
    // Reached with a mode that was kept from before or just set by ChooseMode.
    return PlayMode(table, firstRound, playersLeft);
}
} // namespace

int32_t DecideDrawBet(const DrawDecisionTable& table, int32_t firstRound, int32_t playersDealt,
                      int32_t playersLeft, int32_t anteMultiplier)
{
    // The flag is shared by the whole file, so each entry point sets it anew instead of relying on
    // the last call.
    lowballDecision = false;
    return Decide(table, firstRound, playersDealt, playersLeft, anteMultiplier);
}

int32_t DecideLowballBet(const DrawDecisionTable& table, int32_t firstRound, int32_t playersDealt,
                         int32_t playersLeft)
{
    lowballDecision = true;
    // A multiplier of 1 fits a game without a redeal, as that block needs at least 2.
    return Decide(table, firstRound, playersDealt, playersLeft, 1);
}

// Unlike Decide, this does not set drawAiPlayer or renew the estimate, so the caller needs both in
// place for the current seat.
bool ChooseDrawBetMode(const DrawDecisionTable& table, int32_t players)
{
    lowballDecision = false;
    return ChooseMode(table, players);
}

// The same preconditions hold as for ChooseDrawBetMode, but the margins come from the lowball
// personality.
bool ChooseLowballBetMode(const DrawDecisionTable& table, int32_t players)
{
    lowballDecision = true;
    return ChooseMode(table, players);
}
