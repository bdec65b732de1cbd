/*
 * Scores a seat's visible cards from 0 to 10 with one set of rules each for high, Baseball and low
 * play. Each method evaluates the up cards, switches on the number of cards held, and returns at
 * the first test that fits, so the order of the tests is part of the scoring. High and Low can
 * hand back the previous street's score, which the caller must therefore supply; Baseball starts
 * afresh each time.
 */
#include "games/poker/drawstud/computer/StudBoardStrength.h"

#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/HandValue.h"

namespace
{
constexpr uint8_t kAce = 14;
// The smaller of the ace-high and ace-low readings, straights and flushes counting.
constexpr HandSwitches kLowReading{false, true, true, true, false, false, false};

// 10 for a wheel-high low, then the middle value up to an eight, else the last.
int16_t ByLow(int32_t top, int16_t five, int16_t eight, int16_t rest)
{
    // ByLow(7, 10, 5, 1) gives 5: seven is above a wheel but within an eight.
    return top <= 5 ? five : top <= 8 ? eight : rest;
}
} // namespace

int16_t StudBoardStrength::High(int32_t cardsHeld, const CardSet& up, int16_t previous)
{
    const HandValue v = up.Evaluate(HandSwitches::HighHand);
    const uint8_t category = v.GetCategory();
    const int32_t top = v.GetTopRank();
    switch (cardsHeld)
    {
        case 3:
            // A single up card counts here just for an ace (4) or a king (1).
            return top == kAce ? 4 : top == 13 ? 1 : 0;
        case 4:
            if (category < HandValue::Pair)
                return 0;
            // The rank is that of the pair: jacks score 10, eights 7 and fours 5.
            return top >= 11 ? 10 : top >= 7 ? 7 : 5;
        case 5:
            if (category == HandValue::ThreeOfAKind)
                return 10;
            if (category == HandValue::Pair)
                return top >= 13 ? 10 : top >= 10 ? 7 : 4;
            // A pair or three of a kind has already returned, so three suited cards are judged on
            // their own, ahead of the connected cards that score 5.
            if (up.MaxSuitCount() == 3)
                return 7;
            return category == HandValue::HighCard && up.CountStraightGaps() == 0 ? 5 : 0;
        // Takes every other card count, sixth and seventh street alike.
        default:
            if (category >= HandValue::TwoPair)
                return 10;
            // Tens score 2 here, though they scored 7 on fifth street. A pair of nines keeps
            // whatever previous holds.
            if (category == HandValue::Pair)
                return top >= 13 ? 5 : top >= 10 ? 2 : previous;
            if (up.CountStraightGaps() == 0)
                return 10;
            if (up.CountStraightGaps() == 1)
                return 5;
            return up.MaxSuitCount() == 4 ? 10 : up.MaxSuitCount() == 3 ? 4 : 0;
    }
}

int16_t StudBoardStrength::Baseball(int32_t cardsHeld, const CardSet& up)
{
    const HandValue v = up.Evaluate(HandSwitches::HighHand);
    const uint8_t category = v.GetCategory();
    // The cards are not converted here: threes and nines must already be marked wild in the set
    // passed in.
    const bool wild = up.Contains(CardByte::Wild);
    const bool aces = v.GetTopRank() == kAce;
    switch (cardsHeld)
    {
        case 3:
            return wild ? 10 : 0;
        case 4:
            if (category < HandValue::Pair)
                return 0;
            // A pair made with a wild card scores 10 with aces and 5 otherwise; a natural pair
            // scores 3, even aces.
            return wild ? (aces ? 10 : 5) : 3;
        case 5:
            if (category >= HandValue::ThreeOfAKind)
                return aces ? 10 : 8;
            return category >= HandValue::Pair ? 3 : 0;
        default:
            if (category >= HandValue::FourOfAKind)
                return 10;
            if (category >= HandValue::ThreeOfAKind)
                return aces ? 10 : 6;
            return 0;
    }
}

int16_t StudBoardStrength::Low(int32_t cardsHeld, const CardSet& up, int16_t previous)
{
    const HandValue h = up.Evaluate(HandSwitches::HighHand);
    // The same cards are read twice: the high reading finds pairs and better, the low one shows
    // how low the board runs.
    const HandValue l = up.Evaluate(kLowReading);
    const uint8_t category = h.GetCategory();
    // Aces are kept apart from other pairs because they serve both halves of the pot.
    const bool acesPair = category == HandValue::Pair && h.GetTopRank() == kAce;
    const int32_t lowTop = l.GetTopRank();
    const int32_t gaps = up.CountStraightGaps();
    const int32_t suited = up.MaxSuitCount();
    switch (cardsHeld)
    {
        case 3:
            return h.GetTopRank() == kAce ? 3 : 0;
        case 4:
            if (category >= HandValue::Pair)
                return acesPair ? 7 : 0;
            // 4-2 scores 7, 7-3 scores 3 and K-2 scores 0.
            return ByLow(lowTop, 7, 3, 0);
        case 5:
            if (category == HandValue::ThreeOfAKind)
                return 10;
            // The pair is settled, so the second rank decides: aces with a five score 10, with a
            // seven 7, with a king 2.
            if (acesPair)
                return ByLow(h.GetSecondRank(), 10, 7, 2);
            if (category == HandValue::Pair)
                return 0;
            if (suited == 3)
                return ByLow(lowTop, 10, 8, 3);
            return gaps == 0 ? ByLow(lowTop, 10, 5, 1) : 0;
        default:
            if (category >= HandValue::TwoPair)
                return 10;
            if (acesPair)
                return ByLow(h.GetSecondRank(), 10, 7, previous);
            // Above eights a pair scores 0. At eights or below, the second rank of the low reading
            // decides, and one above eight keeps the previous score.
            if (category == HandValue::Pair)
                return h.GetTopRank() <= 8 ? ByLow(l.GetSecondRank(), 10, 7, previous) : 0;
            if (suited == 4)
                return 10;
            if (gaps == 0)
                return ByLow(lowTop, 10, 7, 5);
            // The first match decides: a board with one gap returns here even if it also holds
            // three suited cards.
            if (gaps == 1)
                return ByLow(lowTop, 10, 4, 0);
            if (suited == 3)
                return ByLow(lowTop, 10, 8, 2);
            return ByLow(lowTop, 10, 5, 0);
    }
}
