/*
 * Counts how Omaha hands stand: against an opponent's two cards, over the boards still to come, as
 * starting cards, and for lows. Cards are reduced to counts per ace-low rank index and then to
 * face bits, so straights and lows become mask tests. The draw counts walk choices of ranks,
 * weighted by the unseen cards that can fill them, while flushes need a second walk over single
 * cards. In the draw analyses a private helper names the counter for one final board, and the
 * member function adds the weight there. Output arrays are cleared before counting starts.
 */
#include "games/poker/table/CardMask.h"
#include "games/poker/table/CardSet.h"
#include "games/poker/table/Combination.h"
#include "games/poker/table/UnseenCards.h"

#include <algorithm>
#include <array>
#include <bit>

namespace
{
constexpr int kRanks = 13;
// A hand with no low of eight or better.
constexpr HandValue kNoLow(HandValue::HighCard + 9, 0);
// Criss-cross lows may reach up to the king at face 13, not just the eight, so the mark for no low
// sits at 14 instead of 9.
constexpr HandValue kNoCrissCrossLow(HandValue::HighCard + 14, 0);
// CountFlushOuts also indexes this by card number / 13, so the order is part of the card numbering
// and not only a scan order.
constexpr uint8_t kSuitOrder[] = {CardByte::Spades, CardByte::Hearts, CardByte::Diamonds,
                                  CardByte::Clubs};
// The five faces of each straight, the ace at both 1 and 14, top 14 first.
constexpr uint16_t Window(int top)
{
    // Top 14 gives bits 10 to 14 and top 5 gives bits 1 to 5, where the ace counts through its low
    // bit. No window holds both ace bits, so one ace can't fill two places.
    return static_cast<uint16_t>(0x1F << (top - 4));
}

// Ace-low rank index: the ace 0, the deuce 1 up to the king 12; -1 for cards of no rank.
int RankIndex(CardByte card)
{
    // The ace is the highest true rank, so a greater value marks a card without one; callers test
    // for a negative result before using it as an index.
    if (card.GetRank() > CardByte::Ace)
        return -1;
    return card.GetRank() == CardByte::Ace ? 0 : card.GetRank() + 1;
}

// Face bits of a rank index: the ace at 1 and 14, the others at their face.
uint16_t RankFaces(int rank)
{
    // Setting both ace bits lets one mask serve the wheel and the ace-high straight. A popcount
    // over a whole mask would count the ace twice, so callers count inside a window.
    return rank == 0 ? static_cast<uint16_t>(1u << 1 | 1u << 14)
                     : static_cast<uint16_t>(1u << (rank + 1));
}

// The rank index's high face, the ace 14.
int HighFace(int rank)
{
    return rank == 0 ? 14 : rank + 1;
}

using RankCounts = std::array<int, kRanks>;

RankCounts CountRanks(const CardSet& cards)
{
    // Cards of no rank are left out, so the counts can add up to less than cards.Count().
    RankCounts counts{};
    for (int i = 0; i < cards.Count(); ++i)
        if (const int rank = RankIndex(cards.At(i)); rank >= 0)
            ++counts[rank];
    return counts;
}

RankCounts Sum(const RankCounts& a, const RankCounts& b)
{
    RankCounts sum;
    for (int rank = 0; rank < kRanks; ++rank)
        sum[rank] = a[rank] + b[rank];
    return sum;
}

uint16_t FacesOf(const RankCounts& counts)
{
    uint16_t faces = 0;
    for (int rank = 0; rank < kRanks; ++rank)
        if (counts[rank] > 0)
            faces |= RankFaces(rank);
    return faces;
}

// Distinct ace-low faces 1 to 8, as bits.
uint16_t LowFaces(const CardByte* cards, int count)
{
    // Pairs fall on the same bit, so the popcount is the number of different low faces and not of
    // low cards.
    uint16_t faces = 0;
    for (int i = 0; i < count; ++i)
        if (const int rank = RankIndex(cards[i]); rank >= 0 && rank < 8)
            faces |= static_cast<uint16_t>(1u << (rank + 1));
    return faces;
}

// The value of five face bits as a low, the highest on top.
HandValue LowOfFaces(uint16_t faces)
{
    // Clearing the lowest bit each round fills chosen from the bottom, so with more than five
    // faces the lowest five are kept. Bits 1, 2, 3, 4 and 6 give 6-4-3-2-1, and comparing two such
    // values compares the highest faces first.
    std::array<uint8_t, 5> chosen{};
    for (int i = 0; i < 5 && faces != 0; ++i, faces &= faces - 1)
        chosen[i] = static_cast<uint8_t>(std::countr_zero(faces));
    HandValue value;
    return value.Set(HandValue::HighCard, chosen[4], chosen[3], chosen[2], chosen[1], chosen[0]);
}

// The number of card combinations a choice of ranks stands for; 0 when a rank has run out.
uint32_t RankWeight(const RankCounts& known, const Combination& ranks, int k)
{
    // Valid only when the k ranks differ, since each factor is the number of cards left for a
    // single draw of that rank. One known card of the first rank and none of the second give 3 * 4
    // = 12.
    uint32_t weight = 1;
    for (int i = 0; i < k; ++i)
        weight *= static_cast<uint32_t>(std::max(4 - known[ranks.At(i)], 0));
    return weight;
}

// Calls visit(final board counts, weight) for every final board the ranks still to come make:
// each choice of distinct ranks, and on a flop also each rank coming twice.
template <typename Visit>
void ForEachFinalBoard(const RankCounts& board, int boardCount, const RankCounts& known,
                       Visit visit)
{
    const int missing = 5 - boardCount;
    // A complete board is visited once as it stands, so the callers need no separate case for the
    // river.
    if (missing <= 0)
    {
        visit(board, 1u);
        return;
    }
    Combination ranks(kRanks, missing);
    while (ranks.Next())
    {
        const uint32_t weight = RankWeight(known, ranks, missing);
        // A rank with all four cards known can't come again, so the board is impossible.
        if (weight == 0)
            continue;
        RankCounts final = board;
        for (int i = 0; i < missing; ++i)
            ++final[ranks.At(i)];
        visit(final, weight);
    }
    // Two cards to come can share a rank, which the distinct choices above leave out. With one
    // card to come there is nothing to repeat.
    if (boardCount != 3)
        return;
    for (int rank = 0; rank < kRanks; ++rank)
    {
        const uint32_t left = static_cast<uint32_t>(std::max(4 - known[rank], 0));
        if (left < 2)
            continue;
        // The weight is the number of pairs among the cards left: 4 left give 6, 3 left give 3 and
        // 2 left give 1.
        RankCounts final = board;
        final[rank] += 2;
        visit(final, left * (left - 1) / 2);
    }
}

// Counts per high face 2 to 14.
std::array<int, 15> HighFaceCounts(const RankCounts& counts)
{
    // Indexes 0 and 1 stay zero, because the ace is stored at 14 only; the scans below therefore
    // stop at 2.
    std::array<int, 15> faces{};
    for (int rank = 0; rank < kRanks; ++rank)
        faces[HighFace(rank)] = counts[rank];
    return faces;
}

// Outs 1 to 3: scanning from the aces down, the first face that makes four of a kind for the
// hand, or three of a kind on the board that is not the hand's.
int QuadsOut(const std::array<int, 15>& c, const std::array<int, 15>& h)
{
    // The result is a zero-based index, so out 1 is counter 0. The higher face decides: with K K K
    // 5 5 on the board and 5 5 in the hole, the kings return 2 before the fives are reached.
    for (int face = 14; face >= 2; --face)
    {
        if ((c[face] == 2 && h[face] == 2) || (c[face] == 3 && h[face] == 1))
            return 1;
        if (c[face] == 3)
            return 2;
    }
    return 0;
}

// Outs 4 to 7.
int FullHouseOut(const std::array<int, 15>& c, const std::array<int, 15>& h)
{
    // Two of the five cards must come from the hole, so a full house of f1 over f2 is possible
    // only when the board supplies three of them. A board of K K 7 allows kings over sevens as
    // well as sevens over kings.
    auto possible = [&](int f1, int f2) { return std::min(c[f1], 3) + std::min(c[f2], 2) >= 3; };
    auto makes = [&](int f1, int f2)
    {
        return possible(f1, f2) && h[f1] + std::min(c[f1], 3) >= 3 &&
               h[f2] + std::min(c[f2], 2) >= 2 && h[f1] + h[f2] >= 2;
    };
    bool anyPossible = false;
    bool bestMade = false;
    bool anyMade = false;
    // Trips descend in the outer loop and pairs in the inner one, so the first possible
    // combination is the best. On K K 7 3 2 that is kings over sevens: a hole of K 7 makes it and
    // returns 4, while 7 7 makes only sevens over kings and returns 5.
    for (int f1 = 14; f1 >= 2; --f1)
    {
        for (int f2 = 14; f2 >= 2; --f2)
        {
            if (f1 == f2 || !possible(f1, f2))
                continue;
            // Must run before anyPossible is set, since it recognizes the first possible
            // combination by that flag.
            if (!anyPossible)
                bestMade = makes(f1, f2);
            anyPossible = true;
            anyMade = anyMade || makes(f1, f2);
        }
    }
    return !anyPossible ? 3 : bestMade ? 4 : anyMade ? 5 : 6;
}

// Outs 12 to 15: the best straight is the highest window with three faces on the board; the
// hand makes a window holding two of its faces in the hole and every face in hole or board.
int StraightOut(uint16_t board, uint16_t hole)
{
    // These tests guarantee a split of two hole and three board cards: at most two faces are
    // missing from the board and at most three from the hole, and faces held on both sides can go
    // to either.
    auto made = [&](uint16_t window)
    {
        return std::popcount(static_cast<unsigned>(board & window)) >= 3 &&
               std::popcount(static_cast<unsigned>(hole & window)) >= 2 &&
               ((board | hole) & window) == window;
    };
    int best = 0;
    bool anyMade = false;
    for (int top = 14; top >= 5; --top)
    {
        const uint16_t window = Window(top);
        if (best == 0 && std::popcount(static_cast<unsigned>(board & window)) >= 3)
            best = top;
        anyMade = anyMade || made(window);
    }
    // With 9 10 J 3 2 on the board the best window has top 13. A hole of Q K fills it and returns
    // 12; 7 8 makes only the jack-high straight and returns 13.
    return best == 0 ? 11 : made(Window(best)) ? 12 : anyMade ? 13 : 14;
}

// Outs 8 to 11, over every run of card numbers still to come (card number n: spades, hearts,
// diamonds, clubs for n / 13 = 0 to 3; the ace first in each suit).
void CountFlushOuts(const CardSet& hole, const CardSet& board, CardSet::DrawCounts& outs)
{
    // Merges faces into one mask per suit. Unsuited cards are skipped and so never count towards a
    // flush.
    auto suitFaces = [](const CardSet& cards, std::array<uint16_t, 4>& faces)
    {
        for (int i = 0; i < cards.Count(); ++i)
            for (int s = 0; s < 4; ++s)
                if (cards.At(i).IsSuited() && cards.At(i).GetSuit() == kSuitOrder[s])
                    faces[s] |= static_cast<uint16_t>(1u << cards.At(i).FaceHigh());
    };
    std::array<uint16_t, 4> holeFaces{};
    std::array<uint16_t, 4> boardFaces{};
    suitFaces(hole, holeFaces);
    suitFaces(board, boardFaces);
    // Card number 14 is suit 14 / 13 = 1, hearts, with remainder 1, hence face 2; remainder 0 is
    // the ace, read as 14 because only the high ace matters in a flush.
    auto known = [&](int number)
    {
        const int face = number % 13 == 0 ? 14 : number % 13 + 1;
        return ((holeFaces[number / 13] | boardFaces[number / 13]) >> face & 1) != 0;
    };
    // Five board cards can't hold three of two suits, so the first suit with three decides and the
    // function returns there. Each call raises exactly one of counters 7 to 10.
    auto count = [&](const std::array<uint16_t, 4>& final)
    {
        for (int s = 0; s < 4; ++s)
        {
            if (std::popcount(static_cast<unsigned>(final[s])) < 3)
                continue;
            if (std::popcount(static_cast<unsigned>(holeFaces[s])) < 2)
            {
                ++outs[10];
                return;
            }
            // Finds the highest card of the suit that the board does not show, which is the card
            // that makes the best flush on rank alone. With A K 7 of the suit on the board, best
            // stops at 12 and only a hole with the queen counts in outs[8].
            int best = 14;
            while (best > 7 && (final[s] >> best & 1))
                --best;
            ++outs[(holeFaces[s] >> best & 1) ? 8 : 9];
            return;
        }
        ++outs[7];
    };
    const int missing = 5 - board.Count();
    if (missing <= 0)
    {
        count(boardFaces);
        return;
    }
    Combination numbers(52, missing);
    // Each free run counts once, which agrees with the rank weights used for the other outs: four
    // hole cards and a flop leave 45 cards and 990 runs.
    while (numbers.Next())
    {
        std::array<uint16_t, 4> final = boardFaces;
        bool free = true;
        for (int i = 0; i < missing && free; ++i)
        {
            const int number = numbers.At(i);
            // A run with a known card ends the loop early; final is then only partly filled, but
            // it is dropped below.
            free = !known(number);
            const int face = number % 13 == 0 ? 14 : number % 13 + 1;
            final[number / 13] |= static_cast<uint16_t>(1u << face);
        }
        if (free)
            count(final);
    }
}

// The four low outs of a final board: no low possible, the best low made, a low possible
// without the best, a low possible and none made.
int LowOut(uint16_t board, uint16_t hole)
{
    if (std::popcount(static_cast<unsigned>(board)) < 3)
        return 0;
    if (std::popcount(static_cast<unsigned>(hole)) < 2 ||
        std::popcount(static_cast<unsigned>(board | hole)) < 5)
        return 3;
    // Builds the best low that this board allows to any hand: faces from the ace up, at most two
    // of them not on the board. Board faces 2, 5 and 7 take 1 and 3 from outside, skip 4 and 6,
    // and give 7-5-3-2-1.
    uint16_t best = 0;
    uint16_t off = 0;
    for (int face = 1; face <= 8 && std::popcount(static_cast<unsigned>(best)) < 5; ++face)
    {
        const uint16_t bit = static_cast<uint16_t>(1u << face);
        if (board & bit)
            best |= bit;
        else if (std::popcount(static_cast<unsigned>(off)) < 2)
        {
            best |= bit;
            off |= bit;
        }
    }
    // The faces the board lacks must come from the hole.
    const bool made = (off & ~hole) == 0 && std::popcount(static_cast<unsigned>(hole & best)) >= 2;
    // The second test matters when the board supplies more than three of the best faces. With 1 to
    // 5 all on the board off is empty, yet the hole must still play two of those faces.
    return made ? 1 : 2;
}

// Does for rank counts what LowFaces does for cards; indexes 0 to 7 are the ace to the eight.
uint16_t LowFacesOfCounts(const RankCounts& counts)
{
    uint16_t faces = 0;
    for (int rank = 0; rank < 8; ++rank)
        if (counts[rank] > 0)
            faces |= static_cast<uint16_t>(1u << (rank + 1));
    return faces;
}
} // namespace

// Forwards to the static form, which takes plain arrays so that AnalyzeOmahaHand can also value an
// opponent's pair that is in no CardSet.
HandValue CardSet::OmahaLowValue(const CardSet& board) const
{
    return OmahaLowValueOf(cards, count, board.cards, board.count);
}

// Faces held on both sides stay open until the hole's two faces or the board's three are known.
HandValue CardSet::OmahaLowValueOf(const CardByte* hole, int holeCount, const CardByte* board,
                                   int boardCount)
{
    const uint16_t inHole = LowFaces(hole, holeCount);
    const uint16_t onBoard = LowFaces(board, boardCount);
    // Two different low faces in the hole, three on the board and five together are all required,
    // since the hand must use exactly two and three.
    if (std::popcount(static_cast<unsigned>(inHole)) < 2 ||
        std::popcount(static_cast<unsigned>(onBoard)) < 3 ||
        std::popcount(static_cast<unsigned>(inHole | onBoard)) < 5)
        return kNoLow;
    // Takes faces from the ace up while a split of two and three remains possible. With hole A 2 5
    // K and board A 3 6, the ace starts open, 2 goes to the hole and 3 to the board; 5 fills the
    // hole, which pushes the ace to the board, and 6 completes 6-5-3-2-1.
    uint16_t chosen = 0;
    int toHole = 0;
    int toBoard = 0;
    int open = 0;
    for (int face = 1; face <= 8 && std::popcount(static_cast<unsigned>(chosen)) < 5; ++face)
    {
        const uint16_t bit = static_cast<uint16_t>(1u << face);
        const bool h = (inHole & bit) != 0;
        const bool b = (onBoard & bit) != 0;
        if (h && b)
            ++open;
        else if (h && toHole < 2)
        {
            ++toHole;
            // Once the hole has no place for all the open faces, the surplus must be played from
            // the board. The loop in the next branch does the same the other way round.
            for (; toHole + open > 2; --open)
                ++toBoard;
        }
        else if (b && toBoard < 3)
        {
            ++toBoard;
            for (; toBoard + open > 3; --open)
                ++toHole;
        }
        else
            continue;
        chosen |= bit;
    }
    return std::popcount(static_cast<unsigned>(chosen)) == 5 ? LowOfFaces(chosen) : kNoLow;
}

void CardSet::AnalyzeOmahaHand(CardSet board, uint32_t& losses, uint32_t& ties, uint32_t& wins,
                               bool high) const
{
    // Values the own hand once and then compares it with each pair an opponent can hold from the
    // unseen cards. With 43 cards unseen, the three counters add up to 43 * 42 / 2 = 903.
    losses = ties = wins = 0;
    const HandSwitches& switches = high ? HandSwitches::HighHand : HandSwitches::AceToFiveLow;
    std::array<CardByte, 5> best;
    int bestSize = 0;
    HandValue mine = BestOmaha(cards, count, board.cards, board.count, switches, best, bestSize);
    // A low worse than an eight is cut down to kNoLow. The opponent's value gets the same cap, so
    // two hands without a qualifying low tie instead of being ranked by their bad lows.
    if (!high)
        mine = std::min(mine, kNoLow);
    const CardMask mask = UnseenCards::DeckWithout(*this, board);
    // ForEachChoice writes each choice into this buffer and the callback reads it there, so it
    // must outlive the walk.
    std::array<CardByte, 2> pair;
    UnseenCards(mask).ForEachChoice(
        2, pair.data(),
        [&]
        {
            if (high)
            {
                const HandValue theirs =
                    BestOmaha(pair.data(), 2, board.cards, board.count, switches, best, bestSize);
                ++(theirs > mine ? losses : theirs == mine ? ties : wins);
                return;
            }
            const HandValue theirs =
                std::min(OmahaLowValueOf(pair.data(), 2, board.cards, board.count), kNoLow);
            // The smaller value wins for lows, so the comparison is the reverse of the one for
            // high hands.
            ++(theirs < mine ? losses : theirs == mine ? ties : wins);
        });
}

void CardSet::AnalyzeOmahaStart(StartFeatures& outs) const
{
    outs.fill(0);
    const RankCounts held = CountRanks(*this);
    const uint16_t holeFaces = FacesOf(held);
    // Walks the three-rank flops and counts those that make a straight with the hole. Flops with a
    // pair are not needed, as they can't bring the three different faces the board must supply.
    Combination ranks(kRanks, 3);
    uint32_t ways = 0;
    while (ranks.Next())
    {
        uint16_t chosen = 0;
        for (int i = 0; i < 3; ++i)
            chosen |= RankFaces(ranks.At(i));
        for (int top = 14; top >= 5; --top)
        {
            const uint16_t window = Window(top);
            // All three flop ranks must lie inside the window, which leaves exactly two faces for
            // the hole. With 8 9 10 J in the hole, a flop of 9 Q K fills the window with top 13
            // and adds 3 * 4 * 4 = 48.
            bool usesAll = ((holeFaces | chosen) & window) == window;
            for (int i = 0; i < 3 && usesAll; ++i)
                usesAll = (RankFaces(ranks.At(i)) & window) != 0;
            if (usesAll)
            {
                ways += RankWeight(held, ranks, 3);
                // One flop may fit several windows; stopping at the first counts it once.
                break;
            }
        }
    }
    // The cast can't lose bits: 286 rank choices with at most 64 flops each stay below 18305.
    outs[0] = static_cast<uint16_t>(ways);
    const std::array<int, 15> faces = HighFaceCounts(held);
    // Stores the cards beyond a pair, so a pair gives 0, trips 1 and quads 2. A hand without a
    // pair also gives 0; outs[2] tells the two apart. With two pairs the higher is written last.
    for (int face = 2; face <= 14; ++face)
        if (faces[face] >= 2)
            outs[1] = static_cast<uint16_t>(faces[face] - 2);
    // Relies on both outputs being zero on entry, because zero means not yet found. For A K K 5
    // the call with 2 gives 13 and 0, and the call with 1 gives 14 and 13.
    auto topTwo = [&faces](int atLeast, uint16_t& first, uint16_t& second)
    {
        for (int face = 14; face >= 2 && second == 0; --face)
        {
            if (faces[face] >= atLeast)
                (first == 0 ? first : second) = static_cast<uint16_t>(face);
        }
    };
    topTwo(2, outs[2], outs[3]);
    topTwo(1, outs[4], outs[5]);
    bool first = true;
    for (uint8_t suit : kSuitOrder)
    {
        int inSuit = 0;
        int highest = 0;
        for (int i = 0; i < count; ++i)
        {
            if (cards[i].IsSuited() && cards[i].GetSuit() == suit)
            {
                ++inSuit;
                highest = std::max(highest, cards[i].FaceHigh());
            }
        }
        if (inSuit < 2)
            continue;
        // In a four-card hand two suits can qualify only as two and two, so the later write stores
        // the same 0. Their highest faces go to 7 and 8 in suit order, not by height.
        outs[6] = static_cast<uint16_t>(inSuit - 2);
        outs[first ? 7 : 8] = static_cast<uint16_t>(highest);
        first = false;
    }
}

void CardSet::AnalyzeOmahaHiLoStart(HiLoStartFeatures& outs) const
{
    outs.fill(0);
    StartFeatures high;
    AnalyzeOmahaStart(high);
    std::copy(high.begin(), high.end(), outs.begin());
    uint16_t low = LowFaces(cards, count);
    // With fewer than two low faces the hole can't make a low, and the low features stay zero.
    if (std::popcount(static_cast<unsigned>(low)) < 2)
        return;
    outs[9] = static_cast<uint16_t>(std::popcount(static_cast<unsigned>(low)));
    outs[10] = static_cast<uint16_t>(std::countr_zero(low));
    // Clears the lowest face so that the next scan finds the second lowest. A 3 8 K gives a count
    // of 3, then 1, then 3.
    low &= static_cast<uint16_t>(low - 1);
    outs[11] = static_cast<uint16_t>(std::countr_zero(low));
}

void CardSet::AnalyzeOmahaDraws(CardSet board, DrawCounts& outs) const
{
    outs.fill(0);
    const RankCounts hole = CountRanks(*this);
    const RankCounts onBoard = CountRanks(board);
    // Hole and board together, so the weights count only cards that can still come.
    const RankCounts known = Sum(hole, onBoard);
    const std::array<int, 15> h = HighFaceCounts(hole);
    const uint16_t holeFaces = FacesOf(hole);
    // Each final board adds its weight once to the quads, once to the full house and once to the
    // straight group, so those groups have equal totals. Suits are lost in rank counts, which is
    // why flushes are counted separately below.
    ForEachFinalBoard(onBoard, board.Count(), known,
                      [&](const RankCounts& final, uint32_t weight)
                      {
                          const std::array<int, 15> c = HighFaceCounts(final);
                          outs[QuadsOut(c, h)] += weight;
                          outs[FullHouseOut(c, h)] += weight;
                          outs[StraightOut(FacesOf(final), holeFaces)] += weight;
                      });
    CountFlushOuts(*this, board, outs);
}

void CardSet::AnalyzeOmahaHiLoDraws(CardSet board, LowDrawCounts& lowOuts, DrawCounts& outs) const
{
    AnalyzeOmahaDraws(board, outs);
    lowOuts.fill(0);
    const RankCounts hole = CountRanks(*this);
    const RankCounts onBoard = CountRanks(board);
    const RankCounts known = Sum(hole, onBoard);
    const uint16_t holeLows = LowFacesOfCounts(hole);
    // Walks the same boards with the same weights as the high draws, so the four low counters add
    // up to the total of a high group.
    ForEachFinalBoard(onBoard, board.Count(), known,
                      [&](const RankCounts& final, uint32_t weight)
                      { lowOuts[LowOut(LowFacesOfCounts(final), holeLows)] += weight; });
}

void CardSet::CountStraightCombos8(uint32_t& ways, int16_t& largestSuit) const
{
    CountStraightCombos(8, ways, largestSuit);
}

void CardSet::CountStraightCombos7(uint32_t& ways, int16_t& largestSuit) const
{
    CountStraightCombos(7, ways, largestSuit);
}

// Counts the ways in which further cards of different ranks, at most four, give a straight
// somewhere among all the cards. Unlike the Omaha draws there is no rule of two from the hand, so
// a straight already held makes each possible choice count.
void CardSet::CountStraightCombos(int total, uint32_t& ways, int16_t& largestSuit) const
{
    ways = 0;
    largestSuit = MaxSuitCount();
    const RankCounts held = CountRanks(*this);
    const uint16_t faces = FacesOf(held);
    const int k = std::min(total - count, 4);
    Combination ranks(kRanks, k);
    while (ranks.Next())
    {
        uint16_t with = faces;
        for (int i = 0; i < k; ++i)
            with |= RankFaces(ranks.At(i));
        for (int top = 14; top >= 5; --top)
        {
            if ((with & Window(top)) == Window(top))
            {
                ways += RankWeight(held, ranks, k);
                // A choice that completes several straights is still one choice.
                break;
            }
        }
    }
}

// Takes the deck without the own cards as unseen, so cards seen elsewhere are not removed.
void CardSet::CountUnseenLowOuts(LowCounts& outs) const
{
    CountLowOuts(UnseenCards::DeckWithout(*this), outs);
}

// Each multiset of four ranks is one shape of an opponent's cards, weighted by the ways the
// cards left of those ranks can fill it.
void CardSet::AnalyzeCrissCrossHand(HandValue firstLow, HandValue secondLow, CardSet lineOne,
                                    CardSet lineTwo, CrissCrossCounts& outs) const
{
    outs.fill(0);
    RankCounts left = CountRanks(*this);
    const RankCounts one = CountRanks(lineOne);
    const RankCounts two = CountRanks(lineTwo);
    uint16_t lineFaces = 0;
    for (int rank = 0; rank < kRanks; ++rank)
    {
        // From here on left holds the unseen cards of each rank, no longer the own ones.
        left[rank] = 4 - left[rank] - one[rank] - two[rank];
        if (one[rank] > 0)
            lineFaces |= static_cast<uint16_t>(1u << (rank + 1));
    }
    // Binomial coefficients: ways[n][k] is the number of ways to take k of n cards, for example 6
    // for two of four.
    constexpr uint32_t ways[5][5] = {
        {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 2, 1, 0, 0}, {1, 3, 3, 1, 0}, {1, 4, 6, 4, 1}};
    // Too few cards left give 0, which cancels the whole shape through the product.
    auto choose = [&](int rank, int times)
    { return left[rank] < times ? 0u : ways[std::min(left[rank], 4)][times]; };
    std::array<int, 4> r{};
    // Each index starts at the one before it, so a multiset comes up once, in ascending order, and
    // equal ranks stand side by side for the run count below.
    for (r[0] = 0; r[0] < kRanks; ++r[0])
        for (r[1] = r[0]; r[1] < kRanks; ++r[1])
            for (r[2] = r[1]; r[2] < kRanks; ++r[2])
                for (r[3] = r[2]; r[3] < kRanks; ++r[3])
                {
                    uint32_t weight = 1;
                    uint16_t faces = lineFaces;
                    for (int i = 0; i < 4; ++i)
                    {
                        faces |= static_cast<uint16_t>(1u << (r[i] + 1));
                        // Acts only on the last card of a run of equal ranks. For indexes 2, 2, 5,
                        // 9 with four cards left of each, the run of two gives 6 and the singles 4
                        // each, so the weight is 96.
                        if (i == 3 || r[i] != r[i + 1])
                        {
                            int times = 1;
                            while (i - times >= 0 && r[i - times] == r[i])
                                ++times;
                            weight *= choose(r[i], times);
                        }
                    }
                    if (weight == 0)
                        continue;
                    // The ace is set only at bit 1 here, so it plays low. Pairs add no face, and
                    // with fewer than five faces no low is made.
                    const HandValue theirs = std::popcount(static_cast<unsigned>(faces)) < 5
                                                 ? kNoCrissCrossLow
                                                 : LowOfFaces(faces);
                    // The smaller low is better, so counters 0 to 2 hold the opponent's wins, the
                    // ties and the own wins against firstLow; 3 to 5 hold the same against
                    // secondLow.
                    outs[theirs < firstLow ? 0 : theirs == firstLow ? 1 : 2] += weight;
                    outs[theirs < secondLow ? 3 : theirs == secondLow ? 4 : 5] += weight;
                }
}
