/*
 * Sets a seven-card pai gow hand by fixed rules: it picks the two cards for the two-card hand and
 * leaves the other five behind. ChooseGroup sorts an analysed hand into one of 28 groups by its
 * sets, pairs, straights and flushes, and Choose sends that group to its method. The method names
 * positions in the analysis's card order and returns them with the number of the rule that
 * applied. Shared helpers find spare cards and test whether a pair can go without breaking a
 * straight or flush. A method relies on what its group promises, so the group must belong to the
 * same hand.
 */
#include "games/paigow/PaigowHouseWay.h"

#include <cstdlib>

namespace
{
constexpr int32_t kAce = 14;
constexpr int32_t kKing = 13;
constexpr int32_t kQueen = 12;
constexpr int32_t kJack = 11;
constexpr int32_t kTen = 10;
constexpr int32_t kLowAce = PaigowHandAnalysis::kLowAce;
constexpr int32_t kCards = PaigowHandAnalysis::kCards;
// A threshold no singleton reaches: the pairs are always split.
constexpr int32_t kNever = 15;

// Two pairs stay together (the two highest singletons two-carded) when the first singleton
// beats `t1`, or equals it with the second at least `t2`.
struct TwoPairRow
{
    // The higher pair's rank; lowFrom and lowTo bound the lower pair's rank, both ends included.
    int32_t high;
    int32_t lowFrom;
    int32_t lowTo;
    int32_t t1;
    int32_t t2;
};

// The rows cover each lower pair under a higher pair of 3 to 13 without overlap, so the first
// match decides. Jacks and sixes use {11, 6, 6, 14, 10}: singletons A-10 keep the pairs together,
// A-9 splits them.
constexpr TwoPairRow kTwoPairTable[] = {
    {3, 2, 2, kJack, 10},   {4, 2, 3, kQueen, 5},    {5, 2, 2, kQueen, 9},   {5, 3, 3, kQueen, 10},
    {5, 4, 4, kKing, 3},    {6, 2, 2, kQueen, 11},   {6, 3, 3, kKing, 4},    {6, 4, 5, kKing, 3},
    {7, 2, 3, kKing, 4},    {7, 4, 4, kKing, 3},     {7, 5, 5, kKing, 10},   {7, 6, 6, kKing, 11},
    {8, 2, 2, kKing, 4},    {8, 3, 3, kKing, 5},     {8, 4, 4, kKing, 11},   {8, 5, 5, kKing, 12},
    {8, 6, 7, kAce, 3},     {9, 2, 2, kKing, 10},    {9, 3, 3, kKing, 11},   {9, 4, 4, kKing, 12},
    {9, 5, 8, kAce, 3},     {10, 2, 2, kKing, 12},   {10, 3, 3, kAce, 4},    {10, 4, 6, kAce, 3},
    {10, 7, 7, kAce, 5},    {10, 8, 8, kAce, 11},    {10, 9, 9, kAce, 12},   {11, 2, 3, kAce, 4},
    {11, 4, 4, kAce, 3},    {11, 5, 5, kAce, 9},     {11, 6, 6, kAce, 10},   {11, 7, 7, kAce, 12},
    {11, 8, 9, kAce, 13},   {11, 10, 10, kNever, 0}, {12, 2, 2, kAce, 8},    {12, 3, 3, kAce, 10},
    {12, 4, 4, kAce, 11},   {12, 5, 6, kAce, 13},    {12, 7, 11, kNever, 0}, {13, 2, 2, kAce, 12},
    {13, 3, 12, kNever, 0},
};

// A full house stays whole (the ace and the second singleton two-carded) for these pairs
// under three of a kind from `threeFrom` to `threeTo`, the second singleton at least `second`.
struct FullHouseRow
{
    int32_t threeFrom;
    int32_t threeTo;
    int32_t pairFrom;
    int32_t pairTo;
    int32_t second;
};

// A set and pair with no row are split. Sevens and fours use {7, 9, 4, 6, 13}: with A-K the full
// house stays whole, with A-Q the fours go in front.
constexpr FullHouseRow kFullHouseTable[] = {
    {13, 13, 2, 2, kJack},  {13, 13, 3, 4, kQueen}, {12, 12, 2, 2, kJack},  {12, 12, 3, 5, kKing},
    {11, 11, 2, 2, kQueen}, {11, 11, 3, 5, kKing},  {10, 10, 2, 3, kQueen}, {10, 10, 4, 5, kKing},
    {7, 9, 2, 3, kQueen},   {7, 9, 4, 6, kKing},    {5, 6, 2, 2, kJack},    {5, 6, 3, 4, kQueen},
    {5, 6, 5, 7, kKing},    {4, 4, 2, 2, kJack},    {4, 4, 3, 5, kQueen},   {4, 4, 6, 8, kKing},
    {3, 3, 2, 2, 0},        {3, 3, 4, 4, kJack},    {3, 3, 5, 6, kQueen},   {3, 3, 7, 8, kKing},
    {2, 2, 3, 3, kJack},    {2, 2, 4, 6, kQueen},   {2, 2, 7, 8, kKing},
};

// The A-J table of a flush and a pair: whether the ace and the second flush singleton `s2`
// make the two-card hand, for the pair's rank `p` and the other card outside the flush `x`.
bool AceJackHolds(int32_t p, int32_t s2, int32_t x)
{
    switch (p)
    {
        case 7:
            return s2 == kKing && x <= 10;
        case 8:
            return (s2 == kQueen && x <= 9) || (s2 == kKing && x <= 10);
        case 9:
            return (s2 == kJack && x <= 7) || (s2 == kQueen && x <= 10) ||
                   (s2 == kKing && x <= kJack);
        case 10:
            return ((s2 == kJack || s2 == kQueen) && x <= 9) || (s2 == kKing && x <= kJack);
        // s2 needs no test: the caller passes at least a jack, and a flush singleton cannot share
        // the paired rank, so it is a queen or a king.
        case kJack:
            return x <= 10;
        case kQueen:
            return s2 == kKing;
    }
    return false;
}

// Four of a kind stays whole (the two highest singletons two-carded).
bool KeepFourOfAKind(int32_t quads, int32_t s1, int32_t s2)
{
    if (quads <= 6)
        return true;
    // Aces have no case and fall through to false, so they are split whatever the singletons. Tens
    // stay whole with any ace or with K-Q, while K-J splits them.
    switch (quads)
    {
        case kKing:
            return s1 == kAce && s2 >= kQueen;
        case kQueen:
            return s1 == kAce && s2 >= 10;
        case kJack:
            return s1 == kAce;
        case 10:
            return s1 == kAce || (s1 == kKing && s2 == kQueen);
        case 9:
            return s1 >= kKing;
        case 8:
            return s1 >= kKing || (s1 == kQueen && s2 == kJack);
        case 7:
            return s1 >= kQueen;
    }
    return false;
}

// The value a straight's rank stands for: the low ace is an ace.
int32_t ValueOfRank(int32_t rank)
{
    return rank == kLowAce ? kAce : rank;
}
} // namespace

void PaigowHouseWay::Pick::Take(int32_t position)
{
    // Once both places are filled further positions are ignored, so callers can offer candidates
    // in order of preference without counting them.
    if (a < 0)
        a = position;
    else if (b < 0)
        b = position;
}

// The first matching test wins, so narrower combinations come before the ones they contain: three
// pairs before two, two before one. Reordering the tests would send a hand to a method that
// overlooks part of it.
int32_t PaigowHouseWay::ChooseGroup(const PaigowHandAnalysis& h)
{
    const bool straightOrFlush = h.anyStraight || h.anyFlush;
    // The count includes the joker, so five means the four aces and the joker.
    if (h.CountOf(kAce) == 5)
        return 26;
    if (h.fourOfAKind)
    {
        if (h.threeOfAKind)
            return 25;
        if (h.firstPair)
            return 24;
        return straightOrFlush ? 27 : 23;
    }
    if (h.threeOfAKind && h.secondThreeOfAKind)
        return 22;
    if (h.threeOfAKind && h.secondPair)
        return 21;
    // This has to precede the plain full house below, which the same hand would also match.
    if (h.joker && h.realAce && straightOrFlush && h.threeOfAKind && h.firstPair)
        return 19;
    // Without both the joker and a real ace, a full house is treated as one even when the hand
    // also holds a straight or a flush.
    if (h.threeOfAKind && h.firstPair)
        return 20;
    if (straightOrFlush && h.threeOfAKind)
        return 18;
    if (straightOrFlush && h.thirdPair)
        return 17;
    if (h.secondPair)
    {
        // Asked first because a hand with a straight flush also holds a flush and a straight.
        if (h.anyStraightFlush)
            return 16;
        if (h.anyFlush)
            return 15;
        if (h.anyStraight)
            return 14;
    }
    // A straight flush without the joker, or without a pair, goes on to the straight-and-flush
    // test below.
    if (h.joker && h.anyStraightFlush && h.firstPair)
        return 11;
    if (h.anyStraight && h.anyFlush)
        return h.firstPair ? 13 : 12;
    if (h.firstPair && h.joker)
    {
        if (h.anyFlush)
            return 10;
        if (h.anyStraight)
            return 9;
    }
    if (h.firstPair && !h.joker)
    {
        if (h.anyFlush)
            return 8;
        if (h.anyStraight)
            return 7;
    }
    if (h.anyFlush)
        return 6;
    if (h.anyStraight)
        return 5;
    // From here on the hand holds no straight or flush, so only sets and pairs separate the
    // groups.
    if (h.threeOfAKind)
        return 4;
    if (h.thirdPair)
        return 3;
    if (h.secondPair)
        return 2;
    return h.firstPair ? 1 : 0;
}

// Groups that share a method pass their own base type, which keeps the returned types apart: three
// pairs give type 4 alone and type 50 with a straight or flush.
PaigowSplit PaigowHouseWay::Choose(int32_t group) const
{
    switch (group)
    {
        case 0:
            return HighCard();
        case 1:
            return OnePair();
        case 2:
            return TwoPair();
        case 3:
            return HighestPair(4);
        case 4:
            return ThreeOfAKind();
        case 5:
            return StraightOnly();
        case 6:
            return FlushOnly();
        case 7:
            return StraightAndPair();
        case 8:
            return FlushAndPair(14);
        case 9:
            return JokerStraightAndPair();
        case 10:
            return JokerFlushAndPair();
        case 11:
            return JokerStraightFlushAndPair();
        case 12:
            return StraightAndFlush(32);
        case 13:
            return StraightFlushAndPair();
        case 14:
            return StraightAndTwoPair();
        case 15:
            return FlushAndTwoPair();
        case 16:
            return StraightFlushAndTwoPair();
        case 17:
            return HighestPair(50);
        case 18:
            return SetWithStraightOrFlush();
        case 19:
            return JokerFullHouse();
        case 20:
            return FullHouse();
        case 21:
            return FullHouseAndPair();
        case 22:
            return TwoThreeOfAKinds();
        case 23:
            return FourOfAKind();
        case 24:
            return FourOfAKindAndPair();
        case 25:
            return FourOfAKindAndThree();
        case 26:
            // Positions 0 to 4 all count as aces, so two of them go in front and three stay
            // behind.
            return Split(71, {0, 1});
        // Group 27 lands here: four of a kind with a straight or flush and no other set or pair.
        default:
            return FourOfAKindWithStraightOrFlush();
    }
}

// ---- Positions ---------------------------------------------------------------------------

int32_t PaigowHouseWay::Singleton(int32_t n) const
{
    // n counts from 0 and drops only on a singleton, because && stops at the count test. In A K K
    // 9 4 4 2, n = 1 passes the ace and stops at the 9, position 3.
    for (int32_t i = 0; i < kCards; ++i)
        if (hand.CountOf(hand.Value(i)) == 1 && n-- == 0)
            return i;
    return -1;
}

int32_t PaigowHouseWay::SingletonValue(int32_t n) const
{
    const int32_t position = Singleton(n);
    // A missing singleton reads as 0, lower than a real card, so callers can compare values
    // without indexing position -1.
    return position < 0 ? 0 : hand.Value(position);
}

PaigowHouseWay::Pick PaigowHouseWay::FirstTwoOfValue(int32_t value) const
{
    return FirstTwo(0, kCards, [&](int32_t i) { return hand.Value(i) == value; });
}

PaigowHouseWay::Pick PaigowHouseWay::LastTwoOfValue(int32_t value) const
{
    // The value must be held at least twice, since count - 2 indexes the row's positions.
    const auto& row = hand.rows[value];
    return {row.positions[row.count - 2], row.positions[row.count - 1]};
}

int32_t PaigowHouseWay::RealAce() const
{
    // The joker shares the ace's value and has to be excluded explicitly; the result is -1 when
    // the hand has no natural ace.
    return FirstFrom(0, [&](int32_t i) { return hand.Value(i) == kAce && !hand.IsJoker(i); });
}

bool PaigowHouseWay::InFlushSuit(int32_t position) const
{
    return hand.flushSuit >= 0 && hand.Suit(position) == hand.flushSuit;
}

bool PaigowHouseWay::IsOffSuit(int32_t position) const
{
    // The joker is not a spare here because it may be filling the flush; giving it away would
    // break a flush of four suited cards.
    return !hand.IsJoker(position) && !InFlushSuit(position);
}

// Searches positions from `from` up to but not including `to`. With fewer than two matches the
// pick stays partly or wholly unset.
template <typename Test>
PaigowHouseWay::Pick PaigowHouseWay::FirstTwo(int32_t from, int32_t to, Test test) const
{
    Pick pick;
    for (int32_t i = from; i < to && !pick.IsFull(); ++i)
        if (test(i))
            pick.Take(i);
    return pick;
}

template <typename Test> int32_t PaigowHouseWay::FirstFrom(int32_t from, Test test) const
{
    for (int32_t i = from; i < kCards; ++i)
        if (test(i))
            return i;
    return -1;
}

int32_t PaigowHouseWay::CardForRank(int32_t rank, int32_t except) const
{
    // The joker answers for the rank it fills, before `except` is considered. Otherwise a natural
    // card is sought, and `except` lets a duplicate that is already picked be passed over; -1
    // means none fits.
    if (straight.jokerRank == rank)
        return FirstFrom(0, [&](int32_t i) { return hand.IsJoker(i); });
    const int32_t value = ValueOfRank(rank);
    return FirstFrom(0, [&](int32_t i)
                     { return i != except && !hand.IsJoker(i) && hand.Value(i) == value; });
}

bool PaigowHouseWay::OutsideFirstFive(int32_t value) const
{
    // Only the five lowest ranks count as inside, so in a straight of 4 to 9 the 9 is outside. An
    // ace has the value 14 and is therefore outside a straight from the low ace.
    return value < straight.low || value > straight.RankFromBottom(5);
}

bool PaigowHouseWay::Equal(Pick pick) const
{
    // Tells whether the pick is a pair; both places must be filled, and the joker matches an ace.
    return hand.Value(pick.a) == hand.Value(pick.b);
}

// The first card whose value repeats and the card after it, the real ace before the joker.
PaigowHouseWay::Pick PaigowHouseWay::PairFinder() const
{
    const int32_t first = FirstFrom(0, [&](int32_t i) { return hand.CountOf(hand.Value(i)) > 1; });
    if (first < 0)
        return {};
    if (hand.IsJoker(first))
        return {first + 1, first};
    return {first, first + 1};
}

// ---- Common rules ------------------------------------------------------------------------

PaigowHouseWay::Pick PaigowHouseWay::StraightSpares() const
{
    // Offers the cards the straight can do without in order of preference: spare aces, cards above
    // the run, duplicates inside it, then cards below it. Take keeps the first two, so the later
    // steps matter only while a place is free.
    Pick pick;
    const int32_t aces = hand.CountOf(kAce);
    // Whether a natural ace holds either end of the run. When the joker stands for that end, the
    // real aces are free to go.
    const bool usesRealAce = (straight.low == kLowAce && straight.jokerRank != kLowAce) ||
                             (straight.Top() == kAce && straight.jokerRank != kAce);
    if (usesRealAce && !hand.joker)
    {
        for (int32_t i = 0; i < aces - 1; ++i)
            pick.Take(i);
    }
    else if (usesRealAce)
    {
        // The ace count includes the joker, so one is taken off for it and one for the ace in the
        // run: a count of three leaves one spare ace.
        int32_t wanted = aces - 2;
        for (int32_t i = 0; i < 3 && wanted > 0; ++i)
            if (!hand.IsJoker(i))
            {
                pick.Take(i);
                --wanted;
            }
    }
    else
    {
        for (int32_t i = 0; i < kCards; ++i)
            if (hand.Value(i) == kAce && !hand.IsJoker(i))
                pick.Take(i);
    }
    for (int32_t i = 0; i < kCards; ++i)
        if (hand.Value(i) != kAce && hand.Value(i) > straight.Top())
            pick.Take(i);
    // A repeated rank inside the run gives up one card, and firstPickValue stops its next copy
    // from being taken too. With three alike and nothing picked yet two go: 9 8 7 7 7 6 5 gives up
    // two sevens and keeps 5 to 9.
    for (int32_t i = 0; i < kCards && !pick.IsFull(); ++i)
    {
        const int32_t value = hand.Value(i);
        const bool firstPickValue = pick.a >= 0 && hand.Value(pick.a) == value;
        if (value == kAce || firstPickValue || !straight.HoldsRank(value) ||
            hand.CountOf(value) < 2)
            continue;
        const bool nothingYet = pick.a < 0;
        pick.Take(i);
        if (hand.CountOf(value) == 3 && nothingYet)
            pick.Take(i + 1);
    }
    for (int32_t i = 0; i < kCards; ++i)
        if (hand.Value(i) != kAce && hand.Value(i) < straight.low)
            pick.Take(i);
    return pick;
}

PaigowHouseWay::Pick PaigowHouseWay::StraightSplit() const
{
    const int32_t jokerRank = straight.jokerRank;
    if (straight.length >= 7)
    {
        // True when the joker fills one of the two top ranks, so dropping the first two cards does
        // not open a gap lower down, save in the case described next.
        const bool jokerOnTop = jokerRank >= straight.Top() - 1;
        // From the ace to the seven with the joker as the six, the two top cards are the ace
        // and the joker, which leave no straight: the seven goes with the ace instead.
        const bool sixOfWheel = straight.low == kLowAce && jokerRank == 6;
        if (!hand.joker || (jokerOnTop && !sixOfWheel))
            return {0, 1};
        // The joker is needed among the five lowest ranks, so two natural high cards go instead: 3
        // to 9 with the joker as the 6 gives up the 9 and 8 and keeps 3 to 7.
        const bool middle =
            jokerRank >= straight.RankFromBottom(3) && jokerRank <= straight.RankFromBottom(5);
        if (middle || straight.Top() == kAce || sixOfWheel)
            return {hand.IsJoker(0) ? 1 : 0, 2};
        // With the joker as the 2, the ace and the joker leave together and 3 to 7 remain.
        if (straight.low == kLowAce)
            return {0, 1};
        // The joker fills one of the two lowest ranks and goes with the lowest card: 4 to 10 with
        // the joker as the 4 gives up the joker and the 5 and keeps 6 to 10.
        return {0, 6};
    }
    const Pick spares = StraightSpares();
    if (straight.length == 6)
    {
        // The ace of a six-rank straight from the ace is the real one unless the joker stands
        // for it; taking the joker instead would break the straight.
        const int32_t rank = straight.low == kLowAce ? kLowAce : straight.Top();
        // One card is spare and the run can lose an end: 4 to 9 with a spare king gives K-9 and
        // keeps 4 to 8. Passing the spare as `except` stops one card from filling both places when
        // it duplicates the end rank.
        return {spares.a, CardForRank(rank, spares.a)};
    }
    return spares;
}

PaigowHouseWay::Pick PaigowHouseWay::FlushSplit() const
{
    const int32_t n = hand.flushCount + (hand.joker ? 1 : 0);
    const auto flushCard = [&](int32_t i) { return InFlushSuit(i) || hand.IsJoker(i); };
    if (n >= 7)
        return FirstTwo(0, kCards, flushCard);
    if (n == 6)
    {
        const int32_t outside = FirstFrom(0, [&](int32_t i) { return IsOffSuit(i); });
        const int32_t inside = FirstFrom(0, flushCard);
        // The higher card goes first because FlushOrStraightSplit compares splits by their first
        // card; on a tie the off-suit card leads.
        if (hand.Value(outside) >= hand.Value(inside))
            return {outside, inside};
        return {inside, outside};
    }
    // With five flush cards, joker included, all are needed, so the two remaining cards go.
    return FirstTwo(0, kCards, [&](int32_t i) { return IsOffSuit(i); });
}

// Tells whether both cards of this rank can leave while the other five still form a straight, with
// the joker free to change its place. Rank 0, meaning no pair, gives false.
bool PaigowHouseWay::PairLeavesStraight(int32_t rank) const
{
    if (rank == 0 || straight.length == 0)
        return false;
    const int32_t low = straight.low;
    const int32_t top = straight.Top();
    const int32_t sixth = straight.RankFromBottom(6);
    // A pair of aces has rank 14 while a low ace sits in the run as 1, so plain comparisons with
    // `low` would miss it.
    const bool lowAce = rank == kAce && low == kLowAce;
    if (!hand.joker)
    {
        const bool inFirstFive = lowAce || !OutsideFirstFive(rank);
        if (!inFirstFive)
            return true;
        // A run of six can lose an end: 4 to 9 with a pair of fours leaves 5 to 9, while a pair of
        // sixes would leave a gap.
        return straight.length == 6 && (rank == low || rank == sixth || lowAce);
    }
    const int32_t jokerRank = straight.jokerRank;
    switch (straight.length)
    {
        case 5:
            // Aces are refused because their pair takes the joker away, and a run of five that
            // includes it has no rank to spare.
            return rank < kAce && !straight.HoldsRank(rank);
        case 6:
        {
            const bool jokerAtEnd = jokerRank == low || jokerRank == sixth;
            // A pair of aces is the real ace and the joker together, so a run that also ends in
            // the ace would lose two of its six ranks.
            if (rank == kAce && (low == kLowAce || top == kAce))
                return false;
            if (rank == kAce && jokerAtEnd)
                return true;
            if (rank == low || rank == sixth)
                return true;
            // A joker at an end can move into the gap: natural 4 to 8 with the joker as the 9 and
            // a pair of sixes leaves 4, 5, joker, 7, 8.
            return jokerAtEnd && rank > low && rank < top;
        }
        case 7:
            // Seven ranks leave only the ace and the joker as a pair. Both can go when the joker
            // is beside the ace or at the far end: in 8 to ace with the joker as the 8, 9 to king
            // remain.
            return (low == kLowAce && (jokerRank == 7 || jokerRank == 2)) ||
                   (top == kAce && (jokerRank == 8 || jokerRank == 13));
    }
    return false;
}

bool PaigowHouseWay::PairLeavesFlush(Pick pair) const
{
    if (pair.a < 0 || !hand.anyFlush)
        return false;
    // Two cards of one value include at most one of the flush suit, so at least five suited cards
    // stay behind.
    if (hand.flushCount == 6)
        return true;
    // The flush has exactly five members here, counting the joker, so the pair must come entirely
    // from outside it.
    if (!hand.joker || hand.flushCount == 4)
        return IsOffSuit(pair.a) && IsOffSuit(pair.b);
    // Five suited cards and the joker make six. A pair below the aces costs at most one suited
    // card, and the joker fills its place.
    if (hand.Value(pair.a) < kAce)
        return true;
    // A pair of aces also takes the joker, so all five suited cards are needed and the ace must be
    // off suit.
    return !InFlushSuit(pair.a) && !InFlushSuit(pair.b);
}

PaigowHouseWay::Pick PaigowHouseWay::PairLeavingStraightOrSplit() const
{
    // Equal values are neighbours in the sort order, so this scan finds the highest pair that
    // qualifies. Otherwise the result is an ordinary split, and callers use Equal to tell the two
    // apart.
    for (int32_t i = 0; i + 1 < kCards; ++i)
        if (hand.Value(i) == hand.Value(i + 1) && PairLeavesStraight(hand.Value(i)))
            return {i, i + 1};
    return StraightSplit();
}

PaigowHouseWay::Pick PaigowHouseWay::PairLeavingFlushOrSplit() const
{
    for (int32_t i = 0; i + 1 < kCards; ++i)
        if (hand.Value(i) == hand.Value(i + 1) && PairLeavesFlush({i, i + 1}))
            return {i, i + 1};
    return FlushSplit();
}

// The splits are compared by their first cards as the rules name them, which is not always
// the higher card.
PaigowHouseWay::Pick PaigowHouseWay::FlushOrStraightSplit(bool& tookStraight) const
{
    // Both splits are read by position without a check, so the hand must hold both a straight and
    // a flush.
    const Pick flush = FlushSplit();
    const Pick run = StraightSplit();
    const int32_t flushFirst = hand.Value(flush.a);
    const int32_t runFirst = hand.Value(run.a);
    // A higher first card wins for the straight only from the jack up; on equal first cards the
    // second decides. Flush K-4 against straight A-3 takes the straight, but flush 8-7 against
    // straight 10-9 stays with the flush.
    const int32_t secondNeeded = runFirst == kAce ? kJack : 9;
    tookStraight = (runFirst >= kJack && runFirst > flushFirst) ||
                   (runFirst == flushFirst && hand.Value(run.b) >= secondNeeded);
    return tookStraight ? run : flush;
}

bool PaigowHouseWay::TwoPairKeptTogether() const
{
    const int32_t high = hand.secondPair;
    const int32_t low = hand.firstPair;
    const int32_t s1 = SingletonValue(0);
    const int32_t s2 = SingletonValue(1);
    for (const TwoPairRow& row : kTwoPairTable)
        if (row.high == high && low >= row.lowFrom && low <= row.lowTo)
            return s1 > row.t1 || (s1 == row.t1 && s2 >= row.t2);
    // A pair of aces has no row, so aces and a lower pair are split.
    return false;
}

// Uses two type numbers: the given one when the lower pair goes in front, the next one when two
// singletons go and both pairs stay behind.
PaigowSplit PaigowHouseWay::TwoPairTable(int32_t splitType) const
{
    if (TwoPairKeptTogether())
        return Split(splitType + 1, {Singleton(0), Singleton(1)});
    return Split(splitType, LastTwoOfValue(hand.firstPair));
}

// ---- The groups --------------------------------------------------------------------------

PaigowSplit PaigowHouseWay::HighCard() const
{
    // The highest card stays in the five-card hand, which must outrank the two-card hand.
    return Split(0, {1, 2});
}

PaigowSplit PaigowHouseWay::OnePair() const
{
    return Split(1, {Singleton(0), Singleton(1)});
}

PaigowSplit PaigowHouseWay::TwoPair() const
{
    return TwoPairTable(2);
}

PaigowSplit PaigowHouseWay::HighestPair(int32_t type) const
{
    // The first repeated value is the highest of the three pairs; the other two stay behind.
    const int32_t first = FirstFrom(0, [&](int32_t i) { return hand.CountOf(hand.Value(i)) > 1; });
    return Split(type, {first, first + 1});
}

PaigowSplit PaigowHouseWay::ThreeOfAKind() const
{
    const int32_t three = hand.threeOfAKind;
    const Pick singletons{Singleton(0), Singleton(1)};
    if (three == kAce)
        return Split(5, {0, singletons.a});
    // Kings are broken only beside weak singletons: K K K 10 9 5 3 plays K-10 and keeps two kings,
    // while K K K J 4 3 2 plays J-4 and keeps all three.
    if (three == kKing && SingletonValue(0) <= 10 && SingletonValue(1) <= 9)
        return Split(6, {hand.rows[kKing].positions[0], singletons.a});
    return Split(three == kKing ? 7 : 8, singletons);
}

PaigowSplit PaigowHouseWay::StraightOnly() const
{
    return Split(9, StraightSplit());
}

PaigowSplit PaigowHouseWay::FlushOnly() const
{
    return Split(10, FlushSplit());
}

PaigowSplit PaigowHouseWay::StraightAndPair() const
{
    const Pick pair = PairFinder();
    const int32_t rank = hand.Value(pair.a);
    if (PairLeavesStraight(rank))
        return Split(11, pair);
    // The straight is given up for a strong front hand: A K Q Q J 10 4 plays A-K and leaves the
    // pair of queens behind.
    if (straight.Top() == kAce && rank >= kTen && rank <= kQueen)
        return Split(13, {0, Singleton(0) == 0 ? Singleton(1) : Singleton(0)});
    return Split(12, StraightSplit());
}

// Types `leaveType`, + 1 plain and + 2 for the A-J table; with the joker its flush singletons
// include the joker, which stands as the flush's ace.
PaigowSplit PaigowHouseWay::FlushAndPair(int32_t leaveType) const
{
    const Pick pair = PairFinder();
    if (PairLeavesFlush(pair))
        return Split(leaveType, pair);
    const Pick outside = FirstTwo(0, kCards, [&](int32_t i) { return IsOffSuit(i); });
    const int32_t rank = hand.Value(pair.a);
    // The pair has one card in the flush and one outside it. The outside one gives p and the other
    // outside card gives x, whichever comes first.
    const bool firstIsPair = hand.Value(outside.a) == rank;
    const int32_t p = hand.Value(firstIsPair ? outside.a : outside.b);
    const int32_t x = hand.Value(firstIsPair ? outside.b : outside.a);
    const Pick flushSingles =
        FirstTwo(0, kCards,
                 [&](int32_t i) {
                     // The joker passes as a singleton only when no real ace is held, since a real
                     // ace would make the ace's count two.
                     return (InFlushSuit(i) || hand.IsJoker(i)) && hand.CountOf(hand.Value(i)) == 1;
                 });
    const int32_t s2 = flushSingles.IsFull() ? hand.Value(flushSingles.b) : 0;
    const bool aceJack = flushSingles.IsFull() && hand.Value(flushSingles.a) == kAce &&
                         s2 >= kJack && p >= 7 && p <= kQueen && x <= kJack &&
                         AceJackHolds(p, s2, x);
    // In each accepted combination p and x are both below s2, so the ace and s2 are the two
    // highest cards, at positions 0 and 1.
    if (aceJack)
        return Split(leaveType + 2, {0, 1});
    return Split(leaveType + 1, outside);
}

PaigowSplit PaigowHouseWay::JokerStraightAndPair() const
{
    const Pick pair = PairFinder();
    const int32_t rank = hand.Value(pair.a);
    if (PairLeavesStraight(rank))
        return Split(17, pair);
    // Beyond this test the hand has no real ace, because one would have paired with the joker. The
    // joker is then the only card of ace value and stands at position 0.
    if (rank == kAce)
        return JokerStraightAndAces();
    const int32_t fifth = straight.RankFromBottom(5);
    const int32_t jokerRank = straight.jokerRank;
    // The joker counts at the rank it stands for.
    const auto valueAt = [&](int32_t i) { return hand.IsJoker(i) ? jokerRank : hand.Value(i); };
    const int32_t outsider = FirstFrom(0, [&](int32_t i) { return OutsideFirstFive(valueAt(i)); });
    // The exception gives up the straight to play the joker as an ace beside a high card. In joker
    // Q J 9 9 8 4 the joker is the 10 and fifth is 12; the outsider 4 and the nines pass, so the
    // joker and the queen go and the nines stay.
    bool exception = (outsider < 0 || valueAt(outsider) <= fifth + 1) && rank >= 7 &&
                     fifth >= kTen && jokerRank != fifth;
    // Each fifth rank narrows the pairs allowed; a run whose fifth rank is the ace falls to the
    // default and keeps its straight.
    switch (fifth)
    {
        case kTen:
            exception = exception && (rank == 9 || rank == kTen);
            break;
        case kJack:
            exception = exception && rank <= kQueen;
            break;
        case kQueen:
            exception = exception && rank >= 8 && rank <= kQueen;
            break;
        case kKing:
            exception = exception && rank >= 9 && rank <= (jokerRank == kQueen ? kQueen : kKing);
            break;
        default:
            exception = false;
    }
    if (exception)
        return Split(19, {0, FirstFrom(1, [&](int32_t i) { return hand.Value(i) != rank; })});
    return Split(18, PairLeavingStraightOrSplit());
}

PaigowSplit PaigowHouseWay::JokerStraightAndAces() const
{
    const int32_t ace = RealAce();
    const bool endsAtAce = straight.low == kLowAce || straight.Top() == kAce;
    if ((straight.length == 5 && !endsAtAce) || straight.length == 6)
    {
        // Starting at 2 skips the ace and the joker. In joker A 9 8 7 5 4 the joker is the 6 and
        // the 9 is the first card outside 4 to 8, so A-9 goes and the straight remains.
        const int32_t other =
            FirstFrom(2, [&](int32_t i) { return OutsideFirstFive(hand.Value(i)); });
        return Split(20, {ace, other});
    }
    if (straight.length >= 7)
        return Split(20, {ace, 2});
    // The run of five needs the ace at its end, so the ace and the joker stay behind as a pair and
    // the next two cards go.
    return Split(straight.low == kLowAce ? 18 : 21, {2, 3});
}

PaigowSplit PaigowHouseWay::JokerFlushAndPair() const
{
    const Pick pair = PairFinder();
    if (PairLeavesFlush(pair))
        return Split(22, pair);
    // Five suited cards make the flush alone, so the joker may leave too; that is why this tests
    // !InFlushSuit and not IsOffSuit.
    if (hand.flushCount == 5)
        return Split(23, FirstTwo(0, kCards, [&](int32_t i) { return !InFlushSuit(i); }));
    const int32_t suit = hand.flushSuit;
    // The pair is now the suited ace and the joker, both needed by the flush, and position 2 holds
    // the highest of the other cards.
    if (hand.flushCount == 4 && hand.rows[kAce].suits[suit])
    {
        const bool kingAt2 = hand.Value(2) == kKing;
        if (kingAt2 && !InFlushSuit(2))
            return Split(25, {2, FirstFrom(3, [&](int32_t i) { return !InFlushSuit(i); })});
        const bool suitedQueenAt2 = hand.Value(2) == kQueen && InFlushSuit(2) &&
                                    (hand.rows[kJack].suits[suit] || hand.rows[kTen].suits[suit]);
        // A suited king, or a suited queen backed by a suited jack or ten, gives up the flush:
        // positions 2 and 3 go and the pair of aces stays.
        if ((kingAt2 && InFlushSuit(2)) || suitedQueenAt2)
            return Split(26, {2, 3});
        return Split(25, FirstTwo(1, kCards, [&](int32_t i) { return IsOffSuit(i); }));
    }
    // The pair test at the start of that method fails again, so the result is type 23 or 24.
    return FlushAndPair(22);
}

PaigowSplit PaigowHouseWay::JokerStraightFlushAndPair() const
{
    const Pick pair = PairFinder();
    const int32_t rank = hand.Value(pair.a);
    if (PairLeavesFlush(pair) || PairLeavesStraight(rank))
        return Split(27, pair);
    if (rank == kAce)
        return JokerStraightFlushAndAces();
    const auto& flush = hand.straightFlush;
    // Marks the cards that make up the straight flush. A natural card must match the suit as well
    // as the rank, so the off-suit half of the pair stays unmarked.
    bool used[kCards] = {};
    for (int32_t i = 0; i < flush.length; ++i)
    {
        const int32_t r = flush.ranks[i];
        const int32_t card =
            r == flush.jokerRank
                ? FirstFrom(0, [&](int32_t p) { return hand.IsJoker(p); })
                : FirstFrom(0, [&](int32_t p)
                            { return InFlushSuit(p) && hand.Value(p) == ValueOfRank(r); });
        if (card >= 0)
            used[card] = true;
    }
    // Collects the two highest natural ranks of the straight flush, passing over the rank the
    // joker fills.
    int32_t highs[2] = {};
    for (int32_t r = flush.Top(), n = 0; r >= flush.low && n < 2; --r)
        if (r != flush.jokerRank)
            highs[n++] = r;
    const int32_t spare = FirstFrom(0, [&](int32_t i) { return !used[i]; });
    const int32_t c = spare < 0 ? 0 : hand.Value(spare);
    const int32_t h1 = highs[0];
    const int32_t h2 = highs[1];
    // In joker J 9 9 8 7 3 with J 9 8 7 suited, h1 is 11, the pair is 9 and c is 9, below the
    // queen. The exception holds, so the joker and the jack go and the nines stay.
    const bool exception =
        rank >= 8 && flush.Top() >= kJack &&
        ((h1 == kKing && h2 == kQueen && rank >= 9 && rank <= kKing) ||
         (h1 == kKing && h2 == kJack && rank >= 9 && rank <= kQueen) ||
         (h1 == kQueen && h2 >= kTen && c < kKing) || (h1 == kJack && rank >= 9 && c < kQueen));
    if (exception)
    {
        const int32_t joker = FirstFrom(0, [&](int32_t i) { return hand.IsJoker(i); });
        const int32_t high =
            FirstFrom(0, [&](int32_t i) { return !hand.IsJoker(i) && hand.Value(i) != rank; });
        return Split(31, {joker, high});
    }
    return Split(30, FirstTwo(0, kCards, [&](int32_t i) { return !used[i]; }));
}

PaigowSplit PaigowHouseWay::JokerStraightFlushAndAces() const
{
    const int32_t suit = hand.flushSuit;
    const int32_t ace = RealAce();
    const bool fourWithAce = hand.flushCount == 4 && hand.rows[kAce].suits[suit];
    const bool aceStraight =
        straight.length == 5 && (straight.low == kLowAce || straight.Top() == kAce);
    // The flush and the straight both depend on the ace here, so the ace and the joker are kept as
    // a pair and the next two cards go.
    if (fourWithAce && aceStraight)
        return Split(straight.low == kLowAce ? 30 : 29, {2, 3});
    if (fourWithAce && straight.length >= 7)
    {
        // The real ace takes the seven from a run starting at the ace, or the king from a run
        // ending at it, which leaves 2 to 6 or 8 to queen.
        const int32_t rank = straight.low == kLowAce ? straight.Top() : straight.Top() - 1;
        return Split(28, {ace, CardForRank(rank, ace)});
    }
    if (fourWithAce)
        return Split(
            28, {ace, FirstFrom(2, [&](int32_t i) { return !straight.HoldsRank(hand.Value(i)); })});
    if (aceStraight)
    {
        const int32_t single = FirstFrom(
            0, [&](int32_t i) { return hand.CountOf(hand.Value(i)) == 1 && IsOffSuit(i); });
        return Split(28, {ace, single});
    }
    bool tookStraight = false;
    // Both outcomes share type 28, so which split was taken does not matter here.
    return Split(28, FlushOrStraightSplit(tookStraight));
}

// Returns flushType for the flush split and the number after it for the straight split.
PaigowSplit PaigowHouseWay::StraightAndFlush(int32_t flushType) const
{
    bool tookStraight = false;
    const Pick pick = FlushOrStraightSplit(tookStraight);
    return Split(flushType + (tookStraight ? 1 : 0), pick);
}

PaigowSplit PaigowHouseWay::StraightFlushAndPair() const
{
    const Pick pair = PairFinder();
    // The flush is tried before the straight because it is the stronger five-card hand to keep.
    if (PairLeavesFlush(pair))
        return Split(34, pair);
    if (PairLeavesStraight(hand.Value(pair.a)))
        return Split(35, pair);
    return StraightAndFlush(36);
}

PaigowSplit PaigowHouseWay::StraightAndTwoPair() const
{
    const Pick pick = PairLeavingStraightOrSplit();
    if (Equal(pick))
        return Split(38, pick);
    // Twos with threes or fours keep the straight although no pair can leave it; higher pairs go
    // to the two-pair table.
    if (hand.firstPair == 2 && (hand.secondPair == 3 || hand.secondPair == 4))
        return Split(41, pick);
    return TwoPairTable(39);
}

PaigowSplit PaigowHouseWay::FlushAndTwoPair() const
{
    const Pick pick = PairLeavingFlushOrSplit();
    if (Equal(pick))
        return Split(42, pick);
    // Small pairs beside weak singletons keep the flush: fives and twos add up to 7 and pass with
    // J-9, while with a queen the two-pair table decides.
    if (hand.firstPair + hand.secondPair <= 7 && SingletonValue(0) <= kJack &&
        SingletonValue(1) <= 10)
        return Split(45, pick);
    return TwoPairTable(43);
}

PaigowSplit PaigowHouseWay::StraightFlushAndTwoPair() const
{
    const Pick flush = PairLeavingFlushOrSplit();
    if (Equal(flush))
        return Split(46, flush);
    const Pick run = PairLeavingStraightOrSplit();
    if (Equal(run))
        return Split(46, run);
    // Sixes with fours or fives add up to 10 or 11 and miss the limit of 9; this lets them keep a
    // straight flush of 2 to 6 as well.
    const bool lowFifth =
        hand.straightFlush.RankFromBottom(5) == 6 && hand.secondPair <= 6 && hand.firstPair <= 5;
    if (hand.firstPair + hand.secondPair <= 9 || lowFifth)
        return Split(49, FirstTwo(0, kCards, [&](int32_t i) { return IsOffSuit(i); }));
    return TwoPairTable(47);
}

PaigowSplit PaigowHouseWay::SetWithStraightOrFlush() const
{
    // The flush is the one kept when the hand holds both; the type then records whether the front
    // hand is a pair.
    const Pick pick = hand.anyFlush ? FlushSplit() : StraightSplit();
    return Split(Equal(pick) ? 51 : 52, pick);
}

PaigowSplit PaigowHouseWay::JokerFullHouse() const
{
    const int32_t three = hand.threeOfAKind;
    const auto offSuitOfThree = [&](int32_t i) { return hand.Value(i) == three && IsOffSuit(i); };
    if (three == kAce)
        return Split(53, FirstTwoOfValue(hand.firstPair));
    // The set is not aces from here on, so the pair is the real ace and the joker at positions 0
    // and 1.
    if (hand.anyStraightFlush && straight.low == kLowAce)
        return Split(54, {0, 1});
    if (hand.anyStraightFlush)
        return Split(55, FirstTwo(0, kCards, offSuitOfThree));
    if (hand.anyFlush && three <= 9)
        return Split(58, {0, 1});
    // The flush needs one card of the set, the ace, the joker and both singletons, so the two
    // off-suit cards of the set can go without breaking it.
    if (hand.anyFlush)
        return Split(59, FirstTwo(0, kCards, offSuitOfThree));
    if (three <= kTen)
        return Split(56, {0, 1});
    return Split(57, FirstTwoOfValue(three));
}

PaigowSplit PaigowHouseWay::FullHouse() const
{
    const int32_t three = hand.threeOfAKind;
    const int32_t pair = hand.firstPair;
    const int32_t s2 = SingletonValue(1);
    bool keep = false;
    // This guard applies to all rows, so even the row for threes and twos, whose own limit is 0,
    // needs an ace and at least a ten.
    if (pair <= 8 && SingletonValue(0) == kAce && s2 >= kTen)
        for (const FullHouseRow& row : kFullHouseTable)
            keep = keep || (three >= row.threeFrom && three <= row.threeTo &&
                            pair >= row.pairFrom && pair <= row.pairTo && s2 >= row.second);
    if (keep)
        return Split(61, {Singleton(0), Singleton(1)});
    return Split(60, FirstTwoOfValue(pair));
}

PaigowSplit PaigowHouseWay::FullHouseAndPair() const
{
    // With pairs as low as twos and threes two aces go in front; otherwise the higher pair goes
    // and the set stays whole.
    if (hand.threeOfAKind == kAce && hand.firstPair == 2 && hand.secondPair == 3)
        return Split(63, {0, 1});
    return Split(62, FirstTwoOfValue(hand.secondPair));
}

PaigowSplit PaigowHouseWay::TwoThreeOfAKinds() const
{
    return Split(64, FirstTwoOfValue(hand.secondThreeOfAKind));
}

PaigowSplit PaigowHouseWay::FourOfAKind() const
{
    const int32_t quads = hand.fourOfAKind;
    if (KeepFourOfAKind(quads, SingletonValue(0), SingletonValue(1)))
        return Split(65, {Singleton(0), Singleton(1)});
    return Split(66, FirstTwoOfValue(quads));
}

PaigowSplit PaigowHouseWay::FourOfAKindAndPair() const
{
    const int32_t quads = hand.fourOfAKind;
    const int32_t pair = hand.firstPair;
    // The lower the four of a kind, the smaller the pair must be to split it: jacks with threes
    // play two jacks, jacks with fours play the fours and keep all four jacks.
    const bool split = (quads == kAce && pair < 6) ||
                       ((quads == kKing || quads == kQueen) && pair < 5) ||
                       (quads == kJack && pair < 4);
    if (split)
        return Split(68, FirstTwoOfValue(quads));
    return Split(67, FirstTwoOfValue(pair));
}

PaigowSplit PaigowHouseWay::FourOfAKindAndThree() const
{
    const int32_t quads = hand.fourOfAKind;
    const int32_t three = hand.threeOfAKind;
    // Neighbouring ranks keep the four whole: 9 9 9 9 8 8 8 plays two eights. Aces count as 14, so
    // they neighbour kings and not twos.
    if (std::abs(quads - three) == 1)
        return Split(69, FirstTwoOfValue(three));
    // Otherwise two of the higher rank go: four nines and three fives leave a full house, while
    // four fives and three nines leave the fives whole.
    return Split(70, FirstTwoOfValue(quads > three ? quads : three));
}

PaigowSplit PaigowHouseWay::FourOfAKindWithStraightOrFlush() const
{
    // Only aces counted with the joker can be the four here, since another four of a kind leaves
    // too few ranks or suited cards for a straight or flush. Positions 0 to 3 are therefore those
    // aces.
    if (!hand.anyFlush)
        return Split(72, {0, 1});
    // The flush uses one ace and the joker, so the two off-suit aces can go.
    return Split(72, FirstTwo(0, 4, [&](int32_t i) { return IsOffSuit(i); }));
}
