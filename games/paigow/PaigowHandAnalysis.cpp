/*
 * Works out which flushes, straights, straight flushes and sets seven cards contain, with the
 * joker filling in where it helps. Analyse sorts the codes, counts them into one row per rank, and
 * the finders then read only those rows and the suit counts. The order matters: the straight-flush
 * search needs the flush suit and the straight found before it, and joker versions are tried only
 * when the natural one is absent. Aces are entered in a low and a high row, so a run can use them
 * at either end.
 */
#include "games/paigow/PaigowHandAnalysis.h"

namespace
{
constexpr int32_t kMinStraight = 5;
constexpr int32_t kFlush = 5;
constexpr int32_t kJokerFlush = 4;
// A joker straight that began this high cannot reach five ranks after a second gap.
constexpr int32_t kHighestRank = 14;
} // namespace

void PaigowHandAnalysis::Straight::Set(int32_t newLength, int32_t newLow, int32_t newJokerRank)
{
    // The ranks are consecutive from the low one; a joker rank of 0 means that the joker takes no
    // part.
    length = newLength;
    low = newLow;
    jokerRank = newJokerRank;
    for (int32_t i = 0; i < length; ++i)
        ranks[i] = low + i;
}

void PaigowHandAnalysis::Analyse(const PaigowCode* codes)
{
    *this = PaigowHandAnalysis{};
    Sort(codes);
    FillRows();
    joker = rows[kPaigowAce].joker;
    // The joker is counted in the ace rows too, so beside it a real ace shows only as a count of
    // two.
    realAce = rows[kPaigowAce].count >= (joker ? 2 : 1);
    FindFlush();
    FindNaturalStraight();
    if (joker && !naturalStraight)
        FindJokerStraight();
    anyFlush = naturalFlush || jokerFlush;
    anyStraight = naturalStraight || jokerStraight;
    if (naturalStraight && naturalFlush)
        FindNaturalStraightFlush();
    if (joker && !naturalStraightFlush && anyFlush && anyStraight)
        FindJokerStraightFlush();
    anyStraightFlush = naturalStraightFlush || jokerStraightFlush;
    FindSets();
}

// A card equal in value to the current first card goes in front of it; other equal cards go
// behind the ones already there. The house way's positions depend on exactly this.
void PaigowHandAnalysis::Sort(const PaigowCode* codes)
{
    int32_t size = 0;
    for (int32_t n = 0; n < kCards; ++n)
    {
        const PaigowCode code = codes[n];
        const int32_t value = PaigowCodeValue(code);
        int32_t at = 0;
        // Below the first card the search goes backwards past smaller values and stops behind an
        // equal or higher one. Dealt 9, 14, 9, 14, the hand becomes 14 14 9 9 with the later 14
        // first and the later 9 last.
        if (size > 0 && value < Value(0))
        {
            at = size - 1;
            while (at >= 0 && value > Value(at))
                --at;
            ++at;
        }
        for (int32_t i = size; i > at; --i)
            cards[i] = cards[i - 1];
        cards[at] = code;
        ++size;
    }
}

void PaigowHandAnalysis::FillRows()
{
    for (int32_t i = 0; i < kCards; ++i)
    {
        const int32_t value = Value(i);
        const int32_t suit = Suit(i);
        rows[value].count++;
        if (value == kPaigowAce)
            rows[kLowAce].count++;
        if (IsJoker(i))
        {
            rows[kLowAce].joker = rows[kPaigowAce].joker = true;
            // The joker has a rank but no suit, so it must not reach the suit marks or counts.
            continue;
        }
        rows[value].suits[suit] = true;
        if (value == kPaigowAce)
            rows[kLowAce].suits[suit] = true;
        suitCounts[suit]++;
    }
    for (int32_t rank = kLowAce; rank <= kPaigowAce; ++rank)
    {
        // The low ace row lists the positions of the same cards as the high one.
        const int32_t value = rank == kLowAce ? kPaigowAce : rank;
        int32_t next = 0;
        for (int32_t i = 0; i < kCards && next < kMaxRankPositions; ++i)
            if (Value(i) == value)
                rows[rank].positions[next++] = i;
    }
}

void PaigowHandAnalysis::FindFlush()
{
    // Seven cards can hold five of one suit only once, so at most one suit matches.
    for (int32_t suit = 0; suit < 4; ++suit)
        if (suitCounts[suit] >= kFlush)
        {
            naturalFlush = true;
            flushSuit = suit;
            flushCount = suitCounts[suit];
        }
    if (!joker || naturalFlush)
        return;
    for (int32_t suit = 0; suit < 4; ++suit)
        if (suitCounts[suit] == kJokerFlush)
        {
            jokerFlush = true;
            flushSuit = suit;
            // The joker is not included in this count: four suited cards and the joker give 4.
            flushCount = kJokerFlush;
        }
}

bool PaigowHandAnalysis::HasNatural(int32_t rank) const
{
    // Without taking the joker out, it would pass for an ace at both ends of the ranks.
    const bool jokerHere = joker && (rank == kLowAce || rank == kPaigowAce);
    return rows[rank].count - (jokerHere ? 1 : 0) > 0;
}

bool PaigowHandAnalysis::HasSuited(int32_t rank) const
{
    return rank >= kLowAce && rank <= kPaigowAce && rows[rank].suits[flushSuit];
}

// Adds the joker to a run that is already complete without it. It first tries to bridge a gap
// below: 5 to 9 with a 3 becomes 3 to 9, the joker being 4. A run ending in the ace can only grow
// downwards. Any other run grows at the top: 4 to 8 becomes 4 to 9, or 4 to 10 if a 10 is there to
// join.
template <typename Present>
void PaigowHandAnalysis::ExtendWithJoker(Straight& run, Present present) const
{
    const int32_t low = run.low;
    const int32_t top = run.Top();
    if (low >= 3 && present(low - 2))
    {
        run.Set(run.length + 2, low - 2, low - 1);
        return;
    }
    if (top == kPaigowAce)
    {
        run.Set(run.length + 1, low - 1, low - 1);
        return;
    }
    const int32_t jokerRank = top + 1;
    const bool joins = jokerRank < kPaigowAce && present(jokerRank + 1);
    run.Set(run.length + (joins ? 2 : 1), low, jokerRank);
}

// The last run of five or more wins, so the highest straight is kept.
void PaigowHandAnalysis::FindNaturalStraight()
{
    int32_t run = 0;
    for (int32_t rank = kLowAce; rank <= kPaigowAce; ++rank)
    {
        run = HasNatural(rank) ? run + 1 : 0;
        if (run >= kMinStraight)
            straight.Set(run, rank - run + 1, 0);
    }
    naturalStraight = straight.length > 0;
    if (naturalStraight && joker)
        ExtendWithJoker(straight, [this](int32_t rank) { return HasNatural(rank); });
}

// After a second gap the scan starts again just above the joker's rank, so runs overlap and a
// first five-rank run that a higher one overtakes is kept as the alternative. A run that began
// at 10 or above cannot reach five ranks after two gaps, so it resumes the same way.
void PaigowHandAnalysis::FindJokerStraight()
{
    Straight best;
    Straight first;
    int32_t run = 0;
    int32_t start = 0;
    int32_t jokerRank = 0;
    int32_t rank = kLowAce;
    while (rank <= kHighestRank)
    {
        const bool present = HasNatural(rank);
        // The run already spends the joker on one gap, so a second gap ends it. The restart lies
        // above the old joker rank, and the joker rank therefore rises each time and the loop
        // ends.
        if (!present && jokerRank != 0)
        {
            if (run >= kMinStraight && first.length == 0)
                first.Set(run, start, jokerRank);
            rank = jokerRank + 1;
            run = 0;
            jokerRank = 0;
            continue;
        }
        if (run == 0)
            start = rank;
        if (!present)
            jokerRank = rank;
        ++run;
        if (run >= kMinStraight)
            best.Set(run, start, jokerRank);
        ++rank;
    }
    if (best.length == 0)
        return;
    jokerStraight = true;
    straight = best;
    // With 4 5 6 7 9 10 and the joker, the best run is 4 to 10 with the joker as 8, and the
    // alternative is 3 to 7 with the joker as 3.
    if (first.length >= kMinStraight && first.low != best.low)
        alternative = first;
}

void PaigowHandAnalysis::FindNaturalStraightFlush()
{
    int32_t run = 0;
    // Only ranks of the straight need a look, as a straight flush must lie inside it.
    for (int32_t i = 0; i < straight.length; ++i)
    {
        const int32_t rank = straight.ranks[i];
        run = HasSuited(rank) ? run + 1 : 0;
        if (run >= kMinStraight)
            straightFlush.Set(run, rank - run + 1, 0);
    }
    naturalStraightFlush = straightFlush.length > 0;
    if (naturalStraightFlush && joker)
        ExtendWithJoker(straightFlush, [this](int32_t rank) { return HasSuited(rank); });
}

// Longest windows first, each from the top down: the joker takes the one unsuited rank.
void PaigowHandAnalysis::FindJokerStraightFlush()
{
    for (int32_t width = kCards; width >= kMinStraight; --width)
        for (int32_t low = kPaigowAce - width + 1; low >= kLowAce; --low)
        {
            int32_t suited = 0;
            int32_t missing = 0;
            for (int32_t rank = low; rank < low + width; ++rank)
            {
                if (HasSuited(rank))
                    ++suited;
                else
                    missing = rank;
            }
            // One rank short means that the joker completes the window: suited 5 6 8 9 fill 5 to 9
            // with the joker as 7.
            if (suited == width - 1)
            {
                jokerStraightFlush = true;
                straightFlush.Set(width, low, missing);
                return;
            }
        }
}

void PaigowHandAnalysis::FindSets()
{
    // Starting at 2 skips the low ace row, which would count the aces twice. The joker counts as
    // an ace here, so with one real ace it makes a pair.
    for (int32_t rank = 2; rank <= kPaigowAce; ++rank)
    {
        const int32_t count = rows[rank].count;
        if (count == 4 && fourOfAKind == 0)
            fourOfAKind = rank;
        if (count == 3)
            (threeOfAKind == 0 ? threeOfAKind : secondThreeOfAKind) = rank;
        // Ranks rise, so the first pair is the lowest: pairs of 4, 9 and 11 are stored in that
        // order.
        if (count == 2)
        {
            if (firstPair == 0)
                firstPair = rank;
            else if (secondPair == 0)
                secondPair = rank;
            else
                thirdPair = rank;
        }
    }
}
