/*
 * Turns hands and boards into small class numbers, and rates hold'em hands by trying the cards
 * still unseen. Board codes are chosen by card count, then built from the evaluator's category,
 * the largest suit count and a straight level drawn from the gaps between faces. The four-card
 * path first asks CincinnatiHandClass, so renumbering those classes also shifts the board codes.
 * The two hold'em analyses lay the known cards in a buffer, have each choice of unseen cards
 * written at its tail and evaluate in place. The remaining code works on face masks or counts,
 * with the ace at 1 and 14 for straights and at 1 for lows.
 */
#include "games/poker/table/CardMask.h"
#include "games/poker/table/CardSet.h"
#include "games/poker/table/HandBuffer.h"
#include "games/poker/table/UnseenCards.h"

#include <algorithm>
#include <array>
#include <bit>

namespace
{
// Face bits 1 to 14 of the distinct faces of the cards, an ace at both 1 and 14.
uint16_t FaceBits(const CardSet& cards)
{
    uint16_t bits = 0;
    for (int i = 0; i < cards.Count(); ++i)
    {
        const CardByte card = cards.At(i);
        if (!card.IsSuited())
            continue;
        bits |= static_cast<uint16_t>(1u << card.FaceHigh());
        if (card.GetRank() == CardByte::Ace)
            bits |= 1u << 1;
    }
    return bits;
}

// Whether some run of `span` neighbouring gaps between the distinct faces sums to at most limit.
bool GapsWithin(const std::array<int, 15>& gaps, int gapCount, int span, int limit)
{
    // With fewer gaps than span the loop never runs and the answer is false, so a board with too
    // few distinct faces cannot reach a level that needs more.
    for (int first = 0; first + span <= gapCount; ++first)
    {
        int sum = 0;
        for (int i = first; i < first + span; ++i)
            sum += gaps[i];
        if (sum <= limit)
            return true;
    }
    return false;
}

// How near the board's faces come to a straight, by the board's size.
int StraightLevel(const CardSet& board)
{
    // Each entry is the number of faces missing between two neighbouring faces: 5, 7 and 8 give 1
    // and 0. Faces start at 1, so a previous of 0 can mean that no face has been seen yet.
    std::array<int, 15> gaps{};
    int gapCount = 0;
    int previous = 0;
    for (uint16_t bits = FaceBits(board); bits != 0; bits &= bits - 1)
    {
        const int face = std::countr_zero(bits);
        if (previous != 0)
            gaps[gapCount++] = face - previous - 1;
        previous = face;
    }
    auto within = [&](int span, int limit) { return GapsWithin(gaps, gapCount, span, limit); };
    switch (board.Count())
    {
        case 3:
            // Two gaps summing to at most 2 put three faces inside a five-face window, as 5, 7, 9
            // do with 1 + 1. One gap of at most 2 leaves only two faces close together, as in 5
            // and 8.
            return within(2, 2) ? 2 : within(1, 2) ? 1 : 0;
        case 4:
            return within(3, 1) ? 3 : within(2, 2) ? 2 : within(1, 3) ? 1 : 0;
        default:
            return within(3, 1) ? 2 : within(2, 2) ? 1 : 0;
    }
}

// Suits sit in the high four bits as 1 to 4, so the shift and the minus 1 map them to bits 0 to 3.
// Cards without a suit are not counted.
int SuitsPresent(const CardSet& cards)
{
    uint8_t suits = 0;
    for (int i = 0; i < cards.Count(); ++i)
        if (cards.At(i).IsSuited())
            suits |= static_cast<uint8_t>(1u << ((cards.At(i).GetSuit() >> 4) - 1));
    return std::popcount(suits);
}

// Codes 1 to 12. Unpaired boards take three codes per suit pattern, the most connected first: 5,
// 7, 9 with two of a suit has base 7 and level 2, which gives 7, while level 0 would give 9.
int16_t ThreeCardBoardCode(const CardSet& board)
{
    const HandValue value = board.Evaluate(HandSwitches::HighHand);
    const int maxSuit = board.MaxSuitCount();
    if (value.GetCategory() == HandValue::ThreeOfAKind)
        return 1;
    if (value.GetCategory() == HandValue::Pair)
        return maxSuit == 2 ? 2 : 3;
    const int level = StraightLevel(board);
    const int base = maxSuit == 3 ? 4 : maxSuit == 2 ? 7 : 10;
    return static_cast<int16_t>(base + 2 - level);
}

// The four-card codes 13 to 21 by the classes 27 down to 17; the classes 12 to 16 take four codes
// each by the straight level.
int16_t FourCardBoardCode(const CardSet& board)
{
    constexpr int16_t codeOfClass[] = {21, 20, 20, 19, 18, 17, 16, 15, 14, 14, 13};
    const int handClass = board.CincinnatiHandClass();
    if (handClass >= 17)
        return codeOfClass[std::min(handClass, 27) - 17];
    const int level = StraightLevel(board);
    // Gives 22 to 41, strongest first: class 16 at level 3 is 22, class 14 at level 2 is 22 + 8 +
    // 1 = 31, and class 12 at level 0 is 41.
    return static_cast<int16_t>(22 + 4 * (16 - std::max(handClass, 12)) + 3 - level);
}

// True when no hole card can raise the fifth card: the kicker is an ace, or a king when the four
// of a kind are the aces themselves.
bool KickerUnbeatable(HandValue quads)
{
    const int kicker = quads.GetSecondRank();
    return quads.GetTopRank() == 14 ? kicker == 13 : kicker == 14;
}

// Codes 42 to 70. A byLevel case takes three consecutive codes, level 2 at the base and level 0
// two above it, so the bases must stay at least three apart.
int16_t FiveCardBoardCode(const CardSet& board)
{
    const HandValue value = board.Evaluate(HandSwitches::HighHand);
    const int maxSuit = board.MaxSuitCount();
    auto byLevel = [&board](int base)
    { return static_cast<int16_t>(base + 2 - StraightLevel(board)); };
    switch (value.GetCategory())
    {
        case HandValue::StraightFlush:
            return value.GetTopRank() == 14 ? 42 : 43;
        case HandValue::FourOfAKind:
            return KickerUnbeatable(value) ? 44 : 45;
        case HandValue::FullHouse:
            return 46;
        case HandValue::Flush:
            return byLevel(47);
        case HandValue::Straight:
            // The suit count is tested before the top face, so an ace-high straight with three
            // cards of a suit gets 51, not 52: a flush can still beat it.
            return maxSuit == 4 ? 50 : maxSuit == 3 ? 51 : value.GetTopRank() == 14 ? 52 : 53;
        case HandValue::ThreeOfAKind:
            return 54;
        case HandValue::TwoPair:
            return maxSuit == 3 ? 55 : 56;
        case HandValue::Pair:
            return maxSuit == 4 ? 57 : maxSuit == 3 ? 58 : byLevel(59);
        default:
            return byLevel(maxSuit == 4 ? 62 : maxSuit == 3 ? 65 : 68);
    }
}

// The two cards beside the pair of a four-card hand share a suit. The pair is looked for first
// card against the later ones, then second against the later ones, then third against fourth.
bool OthersShareSuit(const CardSet& cards)
{
    const int count = cards.Count();
    for (int i = 0; i < count; ++i)
    {
        for (int j = i + 1; j < count; ++j)
        {
            if (cards.At(i).GetRank() != cards.At(j).GetRank())
                continue;
            // Only the two cards outside the pair are counted. 9♣ 9♦ K♥ 4♥ is true; 9♣ 9♦ K♣ 4♥ is
            // false, because there the club is shared with a card of the pair.
            std::array<uint8_t, 4> perSuit{};
            for (int k = 0; k < count; ++k)
            {
                const CardByte card = cards.At(k);
                if (k != i && k != j && card.IsSuited() && ++perSuit[(card.GetSuit() >> 4) - 1] > 1)
                    return true;
            }
            return false;
        }
    }
    return false;
}

// Classes 1 to 11 for up to three cards. Sizes 0 and 1 return before the category is read, as the
// caller passes them a default value. The clamp keeps three unpaired cards within 6 to 8 even when
// the suit count is 0.
int16_t SmallHandClass(const CardSet& cards, HandValue value, int maxSuit)
{
    if (cards.Count() == 0)
        return 1;
    if (cards.Count() == 1)
        return 2;
    const uint8_t category = value.GetCategory();
    if (cards.Count() == 2)
        return category == HandValue::Pair ? 5 : maxSuit == 2 ? 4 : 3;
    if (category == HandValue::ThreeOfAKind)
        return 11;
    if (category == HandValue::Pair)
        return maxSuit == 2 ? 10 : 9;
    return static_cast<int16_t>(5 + std::clamp(maxSuit, 1, 3));
}

// Classes 12 to 27. In a four-card hand whose largest suit count is 2, exactly two suits present
// means a 2-2 split; otherwise the split is 2-1-1.
int16_t LargeHandClass(const CardSet& cards, HandValue value, int maxSuit)
{
    const bool twoSuits = SuitsPresent(cards) == 2;
    switch (value.GetCategory())
    {
        case HandValue::HighCard:
            if (maxSuit >= 3)
                return maxSuit == 3 ? 15 : 16;
            return maxSuit == 2 ? (twoSuits ? 14 : 13) : 12;
        case HandValue::Pair:
            if (maxSuit >= 3)
                return 21;
            if (maxSuit == 2)
                return twoSuits ? 20 : OthersShareSuit(cards) ? 19 : 18;
            return 17;
        case HandValue::TwoPair:
            return maxSuit == 2 ? (twoSuits ? 24 : 23) : 22;
        case HandValue::ThreeOfAKind:
            return maxSuit == 2 ? 26 : 25;
        default:
            return 27;
    }
}
} // namespace

int16_t CardSet::StartingHandClass() const
{
    return StartingHandClass(At(0), At(1));
}

// The tests run from strong to weak and rely on that order: past the first three, both faces are 8
// or lower or the higher one is 9 to 13 beside a low card. Suited 10-8 is class 4 but suited J-8
// is 3; offsuit 7-6 is 2 and offsuit 7-2 is 1.
int16_t CardSet::StartingHandClass(CardByte first, CardByte second)
{
    const int hi = std::max(first.FaceHigh(), second.FaceHigh());
    const int lo = std::min(first.FaceHigh(), second.FaceHigh());
    const bool suited = first.GetSuit() == second.GetSuit();
    auto faces = [hi, lo](int high, int low) { return hi == high && lo == low; };
    if (lo >= 12)
        return 6;
    if (lo >= 10)
        return 5;
    if (lo >= 9 || hi == 14)
        return 4;
    if (suited)
    {
        if ((lo == 8 && hi < 11) || faces(8, 7) || faces(7, 6))
            return 4;
        if (lo == 8 || hi == 13 || faces(9, 7) || faces(8, 6) || faces(6, 5) || faces(5, 4))
            return 3;
    }
    else
    {
        if ((lo == 8 && hi <= 9) || faces(7, 7))
            return 4;
        if (lo == 8 || hi == 13 || faces(8, 7) || hi == lo)
            return 3;
    }
    if (!suited && hi < 11)
        return lo < 6 ? 1 : 2;
    return 2;
}

double ImproveChance(int16_t handClass)
{
    constexpr double weights[] = {312.0 / 1326, 420.0 / 1326, 166.0 / 1326,
                                  238.0 / 1326, 124.0 / 1326, 66.0 / 1326};
    return handClass >= 1 && handClass <= 6 ? weights[handClass - 1] : 0.0;
}

// The opponent's pair is written after the board; the pair's class is read before evaluating,
// since most pairs are filtered out when a class is asked for.
void CardSet::AnalyzeHoldemHand(CardSet board, uint32_t& losses, uint32_t& ties, uint32_t& wins,
                                int16_t classFilter) const
{
    losses = ties = wins = 0;
    HandBuffer own(*this);
    own.Append(board);
    const HandValue mine = own.High();
    const CardMask mask = UnseenCards::DeckWithout(*this, board);
    HandBuffer opponent(board);
    CardByte* pair = opponent.Tail();
    // With no filter the three counters add up to all pairs: two hole cards and a flop leave 47
    // cards, so 47 * 46 / 2 = 1081. A pair of another class returns early and is in none of them.
    UnseenCards(mask).ForEachChoice(2, pair,
                                    [&]
                                    {
                                        if (classFilter > 0 &&
                                            StartingHandClass(pair[0], pair[1]) != classFilter)
                                            return;
                                        const HandValue theirs = opponent.High(2);
                                        ++(theirs > mine ? losses : theirs == mine ? ties : wins);
                                    });
}

void CardSet::AnalyzeHoldemDraws(CardSet board, uint32_t& bigImprovements, uint32_t& improvements,
                                 uint32_t& sameClassImprovements, uint32_t& noImprovement) const
{
    bigImprovements = improvements = sameClassImprovements = noImprovement = 0;
    HandBuffer hand(*this);
    hand.Append(board);
    const HandValue before = hand.High();
    const CardMask mask = UnseenCards::DeckWithout(*this, board);
    UnseenCards(mask).ForEachChoice(1, hand.Tail(),
                                    [&]
                                    {
                                        const HandValue after = hand.High(1);
                                        const uint8_t was = before.GetCategory();
                                        const uint8_t now = after.GetCategory();
                                        // A higher category always counts in improvements, and in
                                        // bigImprovements as well from a straight up. The big ones
                                        // are therefore a subset, and the other three counters
                                        // alone add up to the unseen cards.
                                        if (now > was)
                                        {
                                            bigImprovements += now >= HandValue::Straight;
                                            ++improvements;
                                        }
                                        else if (now == was && after > before)
                                            ++sameClassImprovements;
                                        else
                                            ++noImprovement;
                                    });
}

// Looks for a five-face window holding enough cards of one suit. Without atLeast, exactly three is
// asked of a window, not of the suit: suited 5, 6, 7, 8 still passes, since the window 6 to 10
// holds three.
bool CardSet::StraightFlushPossible(bool atLeast) const
{
    std::array<uint16_t, 4> suitFaces{};
    std::array<int, 4> suitCount{};
    for (int i = 0; i < count; ++i)
    {
        const CardByte card = cards[i];
        if (!card.IsSuited())
            continue;
        const int suit = (card.GetSuit() >> 4) - 1;
        ++suitCount[suit];
        suitFaces[suit] |= static_cast<uint16_t>(1u << card.FaceHigh());
        if (card.GetRank() == CardByte::Ace)
            suitFaces[suit] |= 1u << 1;
    }
    for (int suit = 3; suit >= 0; --suit)
    {
        if (suitCount[suit] < 3)
            continue;
        for (int top = 14; top >= 5; --top)
        {
            // The shift brings faces top - 4 to top down to bits 0 to 4. Top 5 reads 1 to 5 with
            // the ace low and top 14 reads 10 to 14, so one ace is never counted twice in a
            // window.
            const int held =
                std::popcount(static_cast<unsigned>(suitFaces[suit] >> (top - 4) & 0x1F));
            if (atLeast ? held >= 3 : held == 3)
                return true;
        }
    }
    return false;
}

// The sizes use separate ranges, 1 to 12, 13 to 41 and 42 to 70, so a code also tells how many
// cards the board has.
int16_t CardSet::ClassifyBoard() const
{
    switch (count)
    {
        case 3:
            return ThreeCardBoardCode(*this);
        case 4:
            return FourCardBoardCode(*this);
        case 5:
            return FiveCardBoardCode(*this);
        default:
            return 0;
    }
}

int16_t CardSet::CincinnatiHandClass() const
{
    const HandValue value = count >= 2 ? Evaluate(HandSwitches::HighHand) : HandValue();
    const int maxSuit = MaxSuitCount();
    return count >= 4 ? LargeHandClass(*this, value, maxSuit)
                      : SmallHandClass(*this, value, maxSuit);
}

// Counts distinct faces up to 8 with the ace as 1, so pairs count once: A, A, 3, 8, 9 gives 3.
int16_t CardSet::CountLowRanks() const
{
    uint16_t faces = 0;
    for (int i = 0; i < count; ++i)
        if (cards[i].IsSuited() && cards[i].FaceLow() <= 8)
            faces |= static_cast<uint16_t>(1u << cards[i].FaceLow());
    return static_cast<int16_t>(std::popcount(faces));
}

// Two faces must come from the hole and three from the board: faces the board lacks are the
// hole's (at most two), and board faces beyond three are counted as spare until a hole face
// takes their place.
HandValue CardSet::BestPossibleLow() const
{
    std::array<int, 14> onBoard{};
    for (int i = 0; i < count; ++i)
        if (cards[i].IsSuited())
            ++onBoard[cards[i].FaceLow()];
    std::array<int, 5> chosen{};
    int taken = 0;
    // Of the faces chosen so far, b could come from either side, h must come from the hole and x
    // must come from the board. Faces are tried from the ace up, so the first five that fit are
    // the lowest: a board of K, Q, J, 9, 9 gives Q, J, 9, 2, A.
    int b = 0;
    int h = 0;
    int x = 0;
    for (int face = 1; face <= 13 && taken < 5; ++face)
    {
        const int c = onBoard[face];
        if (c >= 1 && c <= 3)
            ++b;
        else if (h >= 2 || c == 4)
        {
            // A face absent from the board is skipped once two hole places are used. A face with
            // all four cards on the board can only be played from there, so it needs one of the
            // three board places.
            if (c == 0 || x >= 3)
                continue;
            ++x;
            for (; b + x > 3; --b)
                ++h;
        }
        else
        {
            ++h;
            // The hole supplies just two cards, so faces that fitted either side are now fixed to
            // the board. On 2, 3, 4, Q, K the ace makes h 1, and the 5 makes it 2 and moves 2, 3
            // and 4 into x.
            for (; b + h > 2; --b)
                ++x;
        }
        chosen[taken++] = face;
    }
    // Called with fewer than five faces to choose from, the missing faces read 0.
    auto descending = [&](int i)
    { return static_cast<uint8_t>(i < taken ? chosen[taken - 1 - i] : 0); };
    HandValue value;
    return value.Set(HandValue::HighCard, descending(0), descending(1), descending(2),
                     descending(3), descending(4));
}
