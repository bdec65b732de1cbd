/*
 * Chooses a remark by fixed rules from the facts about one gambler. For passes each kind of event
 * to its own helper, which returns situation numbers with a chance and an importance, or kSilence,
 * whose situation stays kNone so that IsSaid is false. Nothing is drawn at random or remembered
 * here; the chance of the generic line is only handed back. SpeakerSeat and ForStandings work
 * apart from For, on their own arguments.
 */
#include "games/blackjack/BjTableTalk.h"

#include "games/blackjack/BjAI.h"
#include "games/blackjack/BjHand.h"
#include "games/blackjack/BjTotal.h"

namespace
{
using Remark = BjTableTalk::Remark;
using Facts = BjTableTalk::Facts;
constexpr int32_t kNone = BjTableTalk::kNone;
constexpr int32_t k21 = BjTotal::kBlackjack;
constexpr int32_t kMostUnsplitCards = 4;

constexpr Remark Say(int32_t situation, int32_t generic, double chance, double importance)
{
    return {situation, generic, chance, importance};
}

constexpr Remark kSilence{};

Remark ForAction(const Facts& g)
{
    // A natural is tested before the computer check, since it earns a remark for human players
    // too, and before the totals, where a computer's 21 would otherwise give 116.
    if (g.action == BjAI::kStand && g.natural)
        return Say(g.computer ? 107 : 113, kNone, 0, 0.75);
    if (!g.computer)
        return kSilence;
    switch (g.action)
    {
        case BjAI::kStand:
            // Under 17 gives 101, 17 to 19 gives 115, and 20 or more gives 116.
            return Say(g.best < 17 ? 101 : g.best < 20 ? 115 : 116, kNone, 0, 1.0);
        case BjAI::kHit:
            return Say(100, kNone, 0, 1.0);
        case BjAI::kDoubleDown:
            return Say(102, kNone, 0, 1.0);
        case BjAI::kSplit:
            return Say(103, kNone, 0, 1.0);
        default:
            return kSilence;
    }
}

Remark ForHumanHit(const Facts& g)
{
    // Five or more cards in an unsplit hand take precedence over any total.
    if (g.unsplit && g.cards > kMostUnsplitCards)
        return Say(114, kNone, 0, 0.5);
    if (g.best >= 12 && g.best <= 16)
        return Say(109, 341, 0.4, 0.5);
    if (g.best >= 17 && g.best <= 20)
        return Say(108, 339, 0.4, 0.5);
    // What remains is a total under 12 or exactly 21, as ForCard has already dealt with busts.
    return Say(108, 339, 0.67, 0.75);
}

Remark ForCard(const Facts& g)
{
    // Busts come first whatever the action, so the totals compared below are at most 21.
    if (g.hard > k21)
        return g.computer ? Say(106, 340, 0.5, 0.5) : Say(112, 341, 0.5, 0.5);
    switch (g.action)
    {
        case BjAI::kHit:
            if (!g.computer)
                return ForHumanHit(g);
            // A computer's hit shares the test for 21 below; human hits have already returned, so
            // the lines for human players there serve doubling only.
            [[fallthrough]];
        case BjAI::kDoubleDown:
            if (g.computer)
                return g.best == k21 ? Say(338, kNone, 0, 0.75) : kSilence;
            if (g.best == k21)
                return Say(110, kNone, 0, 0.75);
            return g.best < 17 ? Say(111, kNone, 0, 0.5) : kSilence;
        case BjAI::kSplit:
            if (g.splitAces && g.best == k21)
                return Say(g.computer ? 338 : 339, kNone, 0, 0.75);
            return kSilence;
        default:
            return kSilence;
    }
}

Remark Broke(const Facts& g)
{
    return Say(g.computer ? 335 : 336, kNone, 0, 0.75);
}

Remark ForResult(const Facts& g)
{
    const bool modestHuman = !g.computer && g.bankModest;
    if (g.hands > 1)
    {
        // With split hands, only a missing marker or a surrender lets a remark through, and then
        // it concerns the bank alone.
        if (g.marker != BjHand::kNoMarker && g.marker != BjHand::kSurrenderMarker)
            return kSilence;
        if (modestHuman)
            return Say(319, kNone, 0, 0.75);
        return g.bankEmpty ? Broke(g) : kSilence;
    }
    if (g.marker == BjHand::kWinMarker)
        return g.computer ? Say(105, g.cheerDraw ? 338 : 315, 0.75, 0.5) : Say(316, 339, 0.5, 0.5);
    if (g.marker != BjHand::kLoseMarker)
        return kSilence;
    // After a loss the state of the bank outranks the ordinary losing lines.
    if (modestHuman)
        return Say(319, kNone, 0, 0.75);
    if (g.bankEmpty)
        return Broke(g);
    return g.computer ? Say(317, 340, 0.5, 0.5) : Say(318, 341, 0.5, 0.5);
}
} // namespace

BjTableTalk::Remark BjTableTalk::For(int32_t kind, const Facts& gambler)
{
    switch (kind)
    {
        case kInsurance:
            return gambler.computer ? Say(104, kNone, 0, 0.75) : kSilence;
        case kAction:
            return ForAction(gambler);
        case kCard:
            return ForCard(gambler);
        case kResult:
            return ForResult(gambler);
        default:
            return kSilence;
    }
}

int32_t BjTableTalk::SpeakerSeat(int32_t turn, const std::array<bool, 4>& computers, int32_t start)
{
    constexpr int32_t kSeats = 4;
    if (turn == kSeats)
        return kNone;
    if (turn >= 0 && turn < kSeats && computers[turn])
        return turn;
    // From start 2 the order is 2, 3, 0, 1, so with computers in seats 0 and 3 seat 3 speaks. A
    // negative start would break the index.
    for (int32_t step = 0; step < kSeats; ++step)
        if (const int32_t seat = (start + step) % kSeats; computers[seat])
            return seat;
    return kNone;
}

BjTableTalk::Remark BjTableTalk::ForStandings(int32_t event, bool byHimself)
{
    switch (event)
    {
        case kLeaderWins:
            return Say(byHimself ? 325 : 326, kNone, 0, 1.0);
        case kRunawayWon:
            return Say(byHimself ? 321 : 322, kNone, 0, 0.5);
        case kTrailerLost:
            return Say(byHimself ? 323 : 324, kNone, 0, 0.5);
        default:
            return kSilence;
    }
}
