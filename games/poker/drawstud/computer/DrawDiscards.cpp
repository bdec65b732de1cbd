/*
 * Chooses the cards a computer seat throws away in high draw and lowball. Both deciders clear the
 * flags, make the table's current seat the one being decided for and classify its hand, then the
 * card set marks discards from that class. High draw puts a hint between those last two steps,
 * which can disguise the draw. The hand class and the bluff markers live in drawMemory.
 */
#include "games/poker/drawstud/computer/DrawDiscards.h"

#include "games/poker/drawstud/computer/DrawBetting.h"
#include "games/poker/drawstud/computer/DrawComputerMemory.h"
#include "games/poker/drawstud/computer/DrawDecisionTable.h"
#include "games/poker/drawstud/computer/DrawPersonality.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/HandValue.h"
#include "games/poker/table/PokerSeatMind.h"

namespace
{
constexpr int16_t kNormalDraw = -1;
constexpr int16_t kStandPat = 0;
constexpr int16_t kDrawOne = 1;
constexpr int16_t kDrawTwo = 2;

// Both rolls under the noise range: the rarer the smaller the range.
bool NoiseRolls(const DrawPersonality& p, int32_t first, int32_t second)
{
    // A failed first roll ends the test without a second draw. With a range of 60 and rolls of
    // 1200 and 400 the chance is 0.05 times 0.15, or 0.75 percent.
    if (p.NoiseRange() <= DrawDecisionRandom(first))
        return false;
    return p.NoiseRange() > DrawDecisionRandom(second);
}

// The first test to succeed decides. The two-card draw sets no bluff marker; the one-card and pat
// draws do.
int16_t PairOrNothingHint(const DrawPersonality& p, int32_t s)
{
    if (p.TrickyDrawChance() > DrawDecisionRandom(80))
        return kDrawTwo;
    if (NoiseRolls(p, 1200, 400))
    {
        drawMemory.drawOneCardBluff[s] = 1;
        return kDrawOne;
    }
    if (NoiseRolls(p, 1200, 400))
    {
        drawMemory.drawPatBluff[s] = 1;
        return kStandPat;
    }
    return kNormalDraw;
}
} // namespace

// Needs drawMemory.drawAiPlayer set and the hand already classified, because a drawing hand keeps
// its class's own draw.
int16_t ChooseDrawDiscardHint(const DrawDecisionTable& table, const CardSet& cards)
{
    const int32_t s = table.GetCurrentSeat();
    const PokerSeatMind& seat = *drawMemory.drawAiPlayer;
    const DrawPersonality p(seat);
    // Cleared ahead of every return, so a bluff from an earlier discard cannot linger.
    drawMemory.drawPatBluff[s] = 0;
    drawMemory.drawOneCardBluff[s] = 0;
    if (drawMemory.drawDrawingHand[s] || seat.GetStatus() == PokerSeatMind::kAllIn)
        return kNormalDraw;
    switch (cards.Evaluate(HandSwitches::HighHand).GetCategory())
    {
        case HandValue::FourOfAKind:
            return DrawDecisionRandom(2) == 0 ? kStandPat : kNormalDraw;
        case HandValue::ThreeOfAKind:
            // With a tricky chance of 5 this draws two a quarter of the time, against 1 in 16 for
            // a pair or less.
            return p.TrickyDrawChance() > DrawDecisionRandom(20) ? kDrawTwo : kNormalDraw;
        case HandValue::TwoPair:
            if (!NoiseRolls(p, 600, 200))
                return kNormalDraw;
            drawMemory.drawPatBluff[s] = 1;
            return kStandPat;
        case HandValue::Pair:
        case HandValue::HighCard:
            return PairOrNothingHint(p, s);
        default:
            return kNormalDraw;
    }
}

namespace
{
// The seat to discard for, its optimism drawn when it made no first-round decision; null when
// the table's current seat is none.
PokerSeatMind* DiscardingSeat(const DrawDecisionTable& table, CardSet::DiscardFlags& flags,
                              int32_t scaleBase, int32_t scaleRange)
{
    const int32_t s = table.GetCurrentSeat();
    PokerSeatMind* seat = table.GetSeat(s);
    // Zeroed before the seat test, so a chair without a seat discards nothing.
    flags.fill(0);
    if (!seat || s < 0 || s >= DrawComputerMemory::kSeats)
        return nullptr;
    drawMemory.drawAiPlayer = seat;
    if (drawMemory.drawDecidedRound[s] != 1)
        DrawSeatOutlook(s, scaleBase, scaleRange);
    return seat;
}
} // namespace

void DecideLowballDiscards(const DrawDecisionTable& table, CardSet::DiscardFlags& flags,
                           int32_t playersLeft)
{
    // When the outlook is drawn here, four draws below 11 on a base of 80 give an optimism of 0.80
    // to 1.20; high draw's numbers give 0.60 to 1.40.
    PokerSeatMind* seat = DiscardingSeat(table, flags, 80, 11);
    if (!seat)
        return;
    ClassifyLowballHand(table, 1, playersLeft);
    seat->GetCards().ChooseLowballDiscards(drawMemory.drawHandClass[table.GetCurrentSeat()], flags);
}

void DecideDrawDiscards(const DrawDecisionTable& table, CardSet::DiscardFlags& flags,
                        int32_t playersLeft)
{
    PokerSeatMind* seat = DiscardingSeat(table, flags, 60, 21);
    if (!seat)
        return;
    const int32_t s = table.GetCurrentSeat();
    const CardSet cards = seat->GetCards();
    // Must precede the hint, which reads the drawing-hand mark.
    ClassifyDrawHand(table, 1, playersLeft);
    const int16_t hint = ChooseDrawDiscardHint(table, cards);
    // The normal-draw hint of -1 is passed as 65535.
    cards.ChooseDrawDiscards(drawMemory.drawHandClass[s], flags, static_cast<uint16_t>(hint));
}
