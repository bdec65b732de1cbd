/*
 * Scores a made hand from 0 to 1 against others of its category, then turns that score into a
 * share of the hands counted for a board class. Standing picks a rule set by the category index,
 * and the rules compare the hand's ranks with the board's to find what the seat itself adds.
 * Ladder turns the deciding rank into a score. Percentile takes the same index and score and reads
 * one row of counts. Nothing is kept between calls, so a result depends on the arguments and the
 * constant tables alone.
 */
#include "games/poker/board/BoardHandStanding.h"

#include "games/poker/board/BoardClassHandCounts.h"

#include <array>

namespace
{
constexpr int32_t kAce = 14;
constexpr int32_t kKing = 13;
constexpr int32_t kQueen = 12;

// Category nibble (0x10 to 0xF0) to its index among the nine the counts keep.
constexpr std::array<int32_t, 16> kCategoryIndex = {0, 0, 1, 1, 2, 3, 4, 4, 4, 5, 6, 7, 8, 8, 8, 8};

int32_t Top(HandValue v)
{
    return v.GetTopRank();
}

int32_t Second(HandValue v)
{
    return v.GetSecondRank();
}

int32_t Third(HandValue v)
{
    return v.GetThirdRank();
}

int32_t Fourth(HandValue v)
{
    return v.GetFourthRank();
}

bool Is(HandValue v, uint8_t category)
{
    return v.GetCategory() == category;
}

// Puts a rank at the middle of one of thirteen equal slices: a two gives 1/26, an eight 13/26, an
// ace 25/26, so neither end reaches 0 or 1.
double Twentysixths(int32_t rank)
{
    return (2 * rank - 3) / 26.0;
}

// Runs the full width instead: 0 for a two, 0.5 for an eight, 1 for an ace.
double Twelfths(int32_t rank)
{
    return (rank - 2) / 12.0;
}
} // namespace

int32_t BoardHandStanding::CategoryIndex(HandValue value)
{
    // The high nibble picks the slot: 0x40 shifts to 4, which holds index 2, and 0xA0 shifts to
    // 10, which holds 6.
    return kCategoryIndex[value.GetCategory() >> 4];
}

double BoardHandStanding::Ladder(int32_t rank, int32_t from, std::initializer_list<double> steps,
                                 double otherwise)
{
    // A rank above `from` gives a negative place and takes `otherwise`, the same as one below the
    // last step.
    const int32_t place = from - rank;
    if (place < 0 || place >= static_cast<int32_t>(steps.size()))
        return otherwise;
    return steps.begin()[place];
}

int32_t BoardHandStanding::RankAt(HandValue value, int32_t place)
{
    switch (place)
    {
        case 0:
            return Top(value);
        case 1:
            return Second(value);
        case 2:
            return Third(value);
        default:
            return Fourth(value);
    }
}

double BoardHandStanding::FlushLadder(int32_t from, int32_t rank)
{
    return Ladder(rank, from, {1, 0.7, 0.4}, 0.2);
}

double BoardHandStanding::Standing(HandValue hand, HandValue board, int32_t boardUp, bool lineTrips)
{
    switch (CategoryIndex(hand))
    {
        case 0:
            return HighCard(hand, board, boardUp);
        case 1:
            return Pair(hand, board, boardUp);
        case 2:
            return TwoPair(hand, board, boardUp);
        case 3:
            return Trips(hand, board, lineTrips);
        case 6:
            return FullHouse(hand, board);
        case 7:
            return Quads(hand, board);
        default:
            // Straights; a flush here reads as its top card.
            return Ladder(Top(hand), kAce, {0.95, 0.85, 0.75, 0.65, 0.55, 0.45, 0.35, 0.25, 0.15},
                          0.05);
    }
}

// The first rank in which the hand differs from the board is the seat's own and sets the score.
// Later ladders start lower because the ranks of a high card hand descend: the second is a king at
// most, the third a queen. On K-9-4 a hand of K-Q-9 differs at the queen, place 1 from the king,
// for 0.6.
double BoardHandStanding::HighCard(HandValue h, HandValue b, int32_t boardUp)
{
    if (boardUp == 0)
        return Ladder(Top(h), kAce, {0.9, 0.7, 0.6, 0.4}, 0.1);
    if (boardUp == 1)
        return Top(h) != Top(b) ? Ladder(Top(h), kAce, {0.9, 0.7, 0.4}, 0.2)
                                : Ladder(Second(h), kKing, {0.9, 0.7, 0.6, 0.4}, 0.1);
    if (Top(h) != Top(b))
        return Ladder(Top(h), kAce, {0.9, 0.6, 0.3}, 0.1);
    if (Second(h) != Second(b))
        return Ladder(Second(h), kKing, {0.9, 0.6, 0.4, 0.2}, 0.05);
    return Ladder(Third(h), kQueen, {0.9, 0.5, 0.2}, 0.05);
}

double BoardHandStanding::Pair(HandValue h, HandValue b, int32_t boardUp)
{
    if (!Is(b, HandValue::Pair))
    {
        if (boardUp == 0)
            return Twentysixths(Top(h));
        if (Top(h) > Top(b))
            return Ladder(Top(h), kAce, {1, 0.9, 0.85, 0.8}, 0.75);
        return Top(h) == Top(b) ? 0.5 : 0.2;
    }
    // A paired board leaves only the kickers to tell hands apart, tried from the highest down.
    if (Second(h) != Second(b))
        return Ladder(Second(h), kAce, {0.9, 0.7, 0.6, 0.4}, 0.1);
    if (Third(h) != Third(b))
        return Ladder(Third(h), kKing, {0.9, 0.7, 0.6, 0.4}, 0.1);
    return Ladder(Fourth(h), kQueen, {0.9, 0.7, 0.6, 0.4}, 0.1);
}

double BoardHandStanding::TwoPair(HandValue h, HandValue b, int32_t boardUp)
{
    if (Is(b, HandValue::TwoPair))
    {
        if (Top(h) > Top(b))
            return Ladder(Top(h), kAce, {0.95, 0.85, 0.75, 0.65}, 0.55);
        if (Second(h) > Second(b))
            return Ladder(Top(h), kKing, {0.95, 0.85, 0.75, 0.65}, 0.55);
        return Third(h) == kAce ? 0.5 : 0.2;
    }
    if (Is(b, HandValue::Pair))
    {
        // Neither pair is the board's own here, as when hole cards K-9 meet K-9-4-4 and push the
        // fours out.
        if (Top(h) != Top(b) && Second(h) != Top(b))
            return Ladder(Top(h), kAce, {0.95, 0.9, 0.85, 0.8}, 0.75);
        if (Top(h) != Top(b))
        {
            // The board's pair is now the lower one, so the seat's pair is weighed against the
            // board's best side card. Q-Q-8-8 on Q-8-8-5 matches it, and a queen, two below the
            // ace, gives 0.65.
            if (Top(h) > Second(b))
                return Ladder(Top(h), kAce, {0.95, 0.85, 0.75, 0.65}, 0.55);
            if (Top(h) == Second(b))
                return Ladder(Top(h), kAce, {0.95, 0.8, 0.65, 0.5}, 0.35);
            return 0.35;
        }
        if (Second(h) > Second(b))
            return Ladder(Top(h), kKing, {0.95, 0.85, 0.75}, 0.65);
        return Second(h) == Second(b) ? 0.5 : 0.25;
    }
    if (boardUp == 0)
        return Ladder(Top(h), kAce, {0.95, 0.85, 0.75, 0.5}, 0.2);
    if (Top(h) > Top(b))
        return Ladder(Top(h), kAce, {0.95, 0.8, 0.7, 0.6}, 0.35);
    return 0.2;
}

double BoardHandStanding::Trips(HandValue h, HandValue b, bool lineTrips)
{
    const bool boardTrips = Is(b, HandValue::ThreeOfAKind);
    if (!boardTrips && !Is(b, HandValue::Pair))
        return Twentysixths(Top(h));
    if (boardTrips && lineTrips)
        return Ladder(Second(h), kAce, {0.95, 0.7}, 0.6);
    if (Second(h) > Second(b))
        return boardTrips ? Ladder(Second(h), kAce, {0.95, 0.7}, 0.6)
                          : Ladder(Second(h), kAce, {0.95, 0.75}, 0.65);
    return Third(h) > Third(b) ? 0.5 : 0.35;
}

double BoardHandStanding::FullHouse(HandValue h, HandValue b)
{
    if (Is(b, HandValue::Pair))
    {
        if (Top(h) > Top(b))
        {
            if (Top(h) > Second(b))
                return Ladder(Top(h), kAce, {1, 0.95, 0.9}, 0.85);
            return Top(h) == Second(b) ? 0.8 : 0.75;
        }
        if (Top(h) < Top(b))
            return 0.25;
        // The three is of the board's paired rank here, so the pair beside it decides: K-K-K-Q-Q
        // on K-K-Q-5 equals the side card, for 0.5.
        return Second(h) > Second(b) ? 0.65 : Second(h) == Second(b) ? 0.5 : 0.35;
    }
    if (Is(b, HandValue::TwoPair))
    {
        if (Top(h) > Top(b))
            return Ladder(Top(h), kAce, {1, 0.95}, 0.9);
        if (Top(h) == Top(b))
            return Second(h) > Second(b) ? 0.8 : 0.5;
        return 0.2;
    }
    if (Is(b, HandValue::ThreeOfAKind))
    {
        if (Top(h) > Top(b))
            return Ladder(Top(h), kAce, {1, 0.95}, 0.9);
        if (Second(h) > Second(b))
            return Ladder(Second(h), kAce, {0.8, 0.7}, 0.5);
        return 0.2;
    }
    return Twelfths(Top(h));
}

double BoardHandStanding::Quads(HandValue h, HandValue b)
{
    if (Is(b, HandValue::Pair))
    {
        if (Top(h) > Top(b))
            return Ladder(Top(h), kAce, {1, 0.95, 0.9, 0.85}, 0.8);
        if (Top(h) == Top(b))
            return Ladder(Top(h), kAce, {1, 0.9, 0.8}, 0.7);
        return 0.2;
    }
    if (Is(b, HandValue::TwoPair))
    {
        if (Top(h) > Top(b))
            return 1;
        if (Top(h) == Top(b))
            return 0.95;
        if (Top(h) > Second(b))
            return 0.6;
        return Top(h) == Second(b) ? 0.3 : 0.02;
    }
    if (Is(b, HandValue::ThreeOfAKind))
        return Top(h) > Top(b) ? 1 : Top(h) == Top(b) ? 0.99 : 0.05;
    if (Is(b, HandValue::FourOfAKind))
    {
        if (Top(h) > Top(b))
            return 1;
        // The four are on the board, so the fifth card decides. Its best rank is a king beside
        // four aces and an ace otherwise; beside four sevens a king is place 1, for 0.3.
        return Top(b) == kAce ? Ladder(Second(h), kKing, {0.98, 0.3}, 0.1)
                              : Ladder(Second(h), kAce, {0.98, 0.3}, 0.1);
    }
    return Twelfths(Top(h));
}

double BoardHandStanding::Percentile(int32_t boardClass, int32_t category, double standing)
{
    // Classes count from 1 and rows from 0; a class without a row scores 0.
    if (boardClass < 1 || boardClass > kBoardHandClasses)
        return 0;
    const std::array<int32_t, kBoardHandCategories>& row = kBoardClassHandCounts[boardClass - 1];
    int64_t below = 0;
    int64_t total = 0;
    for (int32_t i = 0; i < kBoardHandCategories; ++i)
    {
        total += row[i];
        if (i < category)
            below += row[i];
    }
    // The product is cut to a whole count before the division. With invented counts of 100, 200
    // and 700, index 1 at 0.5 gives 100 + 100 over 1000, or 0.2.
    below += static_cast<int64_t>(row[category] * standing);
    return static_cast<double>(below) / static_cast<double>(total);
}
