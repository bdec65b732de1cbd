#include "games/poker/table/HandEvaluator.h"

#include "games/poker/table/Combination.h"
#include "games/poker/table/FastHandEvaluator.h"
#include "games/poker/table/HighHandTable.h"

#include <algorithm>

namespace
{
constexpr int kAceHigh = 14;
constexpr int kAceLow = 1;
// Suit indexes in the order the flushes are looked for: spades, hearts, diamonds, clubs.
constexpr int kSuitOrder[] = {3, 2, 1, 0};

constexpr uint16_t FaceBit(int face)
{
    return static_cast<uint16_t>(1u << face);
}

HandValue Packed(uint8_t category, int top, const std::array<int, 5>& faces, int first)
{
    HandValue value;
    value.Set(category, static_cast<uint8_t>(top), static_cast<uint8_t>(faces[first]),
              static_cast<uint8_t>(faces[first + 1]), static_cast<uint8_t>(faces[first + 2]),
              static_cast<uint8_t>(faces[first + 3]));
    return value;
}
} // namespace

HandValue HandEvaluator::Evaluate(const CardByte* cards, int count, const HandSwitches& switches)
{
    if (HighHandTable::Serves(switches, count))
    {
        if (const HighHandTable* table = HighHandTable::Built())
            return table->Find<EvaluateOther>(cards, count);
    }
    return EvaluateOther(cards, count, switches);
}

// Out of line, so that the table lookup saves no registers for the other hands. Until the table
// is built, the hands it serves come here too, and the first of them builds it.
HandValue HandEvaluator::EvaluateOther(const CardByte* cards, int count,
                                       const HandSwitches& switches)
{
    if (HighHandTable::Serves(switches, count))
        HighHandTable::Build();
    HandValue value;
    if (FastHandEvaluator::TryEvaluate(cards, count, switches, value))
        return value;
    return General(cards, count, switches, true);
}

HandValue HandEvaluator::EvaluateDirect(const CardByte* cards, int count,
                                        const HandSwitches& switches)
{
    return General(cards, count, switches, false);
}

// A byte that holds no card is passed over. The subsets and readings of a low hand are ranked
// again from the top, by the fast path too unless only the general algorithm is asked for.
HandValue HandEvaluator::General(const CardByte* cards, int count, const HandSwitches& switches,
                                 bool fast)
{
    std::array<CardByte, kMaxCards> held;
    const int size = static_cast<int>(
        std::copy_if(cards, cards + std::clamp(count, 0, kMaxCards), held.begin(),
                     [](CardByte card) { return card.GetRank() != CardByte::NoRank; }) -
        held.begin());
    if (size == 0)
        return HandValue::LowestHigh();
    if (!switches.high && size > 5)
        return BestOfFives(held.data(), size, switches, nullptr, fast);
    if (!switches.high && switches.acesHigh && switches.acesLow)
    {
        HandSwitches aceHigh = switches;
        aceHigh.acesLow = false;
        HandSwitches aceLow = switches;
        aceLow.acesHigh = false;
        const auto evaluate = fast ? Evaluate : EvaluateDirect;
        return std::min(evaluate(held.data(), size, aceHigh), evaluate(held.data(), size, aceLow));
    }
    return HandEvaluator(held.data(), size, switches).Value();
}

// The first hand is the starting point, so that even hands as poor as the worst value are
// answered with real cards.
HandValue HandEvaluator::BestOfFives(const CardByte* cards, int count, const HandSwitches& switches,
                                     std::array<CardByte, 5>* best, bool fast)
{
    Combination choice(std::min(count, kMaxCards), 5);
    std::array<CardByte, 5> hand;
    HandValue bestValue;
    for (bool first = true; choice.Next(); first = false)
    {
        for (int i = 0; i < 5; ++i)
            hand[i] = cards[choice.At(i)];
        const HandValue value =
            fast ? Evaluate(hand.data(), 5, switches) : EvaluateDirect(hand.data(), 5, switches);
        if (first || (switches.high ? value > bestValue : value < bestValue))
        {
            bestValue = value;
            if (best != nullptr)
                *best = hand;
        }
    }
    return bestValue;
}

HandEvaluator::HandEvaluator(const CardByte* cards, int count, const HandSwitches& switches)
    : switches(switches), cardCount(count), scanTop(switches.acesHigh ? kAceHigh : 13),
      scanBottom(switches.acesHigh ? 2 : kAceLow), lowestFace(switches.acesLow ? kAceLow : 2)
{
    for (int i = 0; i < count; ++i)
    {
        const CardByte card = cards[i];
        const int rank = card.GetRank();
        if (rank == CardByte::WildCard || rank == CardByte::SemiWildCard)
        {
            ++(rank == CardByte::WildCard ? wild : semiWild);
            continue;
        }
        const int suit = card.IsSuited() ? (card.GetSuit() >> 4) - 1 : -1;
        if (suit >= 0)
            ++suitCount[suit];
        auto hold = [&](int face)
        {
            ++counts[face];
            if (suit >= 0)
                suitFaces[suit] |= FaceBit(face);
        };
        if (rank != CardByte::Ace)
            hold(rank + 2);
        if (rank == CardByte::Ace && switches.acesHigh)
            hold(kAceHigh);
        if (rank == CardByte::Ace && switches.acesLow)
            hold(kAceLow);
    }
    wildInHigh = switches.high ? wild : 0;
    pool = switches.high ? wild + semiWild : 0;
}

// A semi-wild card adds to the count of the ace faces.
int HandEvaluator::CountAt(int face) const
{
    return counts[face] + (face == kAceHigh || face == kAceLow ? semiWild : 0);
}

// In a low hand a semi-wild card makes an ace face present without using up a wild card.
bool HandEvaluator::Present(int face) const
{
    return counts[face] > 0 ||
           (!switches.high && semiWild > 0 && (face == kAceHigh || face == kAceLow));
}

bool HandEvaluator::Better(HandValue value, HandValue best) const
{
    return switches.high ? value > best : value < best;
}

// Ties go to the higher face; with every count 0 the top of the scan range is taken.
void HandEvaluator::FindMostFrequent()
{
    auto mostFrequent = [this](int skip, int& face, int& count)
    {
        count = -1;
        for (int f = scanTop; f >= scanBottom; --f)
        {
            if (f != skip && CountAt(f) > count)
            {
                face = f;
                count = CountAt(f);
            }
        }
    };
    mostFrequent(0, f1, c1);
    mostFrequent(f1, f2, c2);
}

// The five faces from the top down are held, each missing one covered by a wild card while
// the pool lasts.
template <typename Held> bool HandEvaluator::RunCovered(int top, Held held) const
{
    int wilds = pool;
    for (int face = top; face > top - 5; --face)
    {
        if (held(face))
            continue;
        if (wilds == 0)
            return false;
        --wilds;
    }
    return true;
}

// The highest straight, in one suit or (suit -1) in any; 0 when there is none.
int HandEvaluator::StraightTop(int suit) const
{
    const int lowestTop = switches.acesLow ? 5 : 6;
    for (int top = switches.acesHigh ? kAceHigh : 13; top >= lowestTop; --top)
    {
        const bool covered =
            suit < 0 ? RunCovered(top, [this](int face) { return Present(face); })
                     : RunCovered(top, [this, suit](int face) { return SuitHolds(suit, face); });
        if (covered)
            return top;
    }
    return 0;
}

void HandEvaluator::FindStraightsAndFlushes()
{
    if (!switches.straightsAndFlushes)
        return;
    if (cardCount < 5 && !(cardCount == 4 && switches.fourCardHands))
        return;
    straightTop = StraightTop(-1);
    for (int suit : kSuitOrder)
    {
        const int cards = suitCount[suit] + pool;
        flush[suit] = cards >= 5;
        fourFlush[suit] = switches.fourCardHands && cards == 4;
    }
}

HandValue HandEvaluator::Value()
{
    FindMostFrequent();
    if (c1 + wildInHigh >= 5)
        return HandValue(static_cast<uint8_t>(HandValue::FiveOfAKind + f1), 0);
    FindStraightsAndFlushes();
    const bool anyFlush = std::find(flush.begin(), flush.end(), true) != flush.end();
    if (anyFlush)
    {
        if (auto value = TigerFlush())
            return *value;
        if (auto value = DogFlush())
            return *value;
        if (auto value = StraightFlush())
            return *value;
    }
    if (c1 + wildInHigh == 4)
        return FourOfAKind();
    if (c1 + wildInHigh == 3 && c2 >= 2)
        return FullHouse();
    const std::optional<HandValue> flushValue = BestFlush();
    if (flushValue && flushValue->GetCategory() == HandValue::Flush)
        return *flushValue;
    if (auto value = Tiger())
        return *value;
    if (auto value = Dog())
        return *value;
    if (straightTop != 0)
        return HandValue(static_cast<uint8_t>(HandValue::Straight + straightTop), 0);
    if (c1 + wildInHigh == 3)
        return WithKickers(HandValue::ThreeOfAKind, f1, FaceBit(f1), std::min(2, cardCount - 3));
    if (c1 == 2 && c2 == 2)
        return TwoPair();
    if (flushValue)
        return *flushValue;
    if (c1 + wildInHigh == 2)
        return WithKickers(HandValue::Pair, f1, FaceBit(f1), std::min(3, cardCount - 2));
    return HighCard();
}

// A tiger or a dog: the top and the bottom face (of the suit, or of any suit with suit -1) and at
// most one of the four faces between them missing; the three middle faces shown are the three
// held, or the top three when all four are.
std::optional<HandValue> HandEvaluator::Shape(uint8_t category, int top, int bottom, int suit) const
{
    int wilds = pool;
    for (int end : {top, bottom})
    {
        if (suit >= 0 ? SuitHolds(suit, end) : Present(end))
            continue;
        if (wilds == 0)
            return std::nullopt;
        --wilds;
    }
    std::array<int, 5> middles{};
    int taken = 0;
    int missing = 0;
    for (int face = top - 1; face > bottom; --face)
    {
        bool held = Present(face);
        if (!held && wilds > 0)
        {
            --wilds;
            held = true;
        }
        if (!held)
            ++missing;
        else if (taken < 3)
            middles[taken++] = face;
    }
    if (missing > 1)
        return std::nullopt;
    middles[3] = bottom;
    return Packed(category, top, middles, 0);
}

std::optional<HandValue> HandEvaluator::BestShapeFlush(uint8_t category, int top, int bottom) const
{
    std::optional<HandValue> best;
    for (int suit : kSuitOrder)
    {
        if (!flush[suit])
            continue;
        const std::optional<HandValue> value = Shape(category, top, bottom, suit);
        if (value && (!best || Better(*value, *best)))
            best = value;
    }
    return best;
}

// Big Tiger king to eight, Little Tiger eight to three.
std::optional<HandValue> HandEvaluator::TigerFlush() const
{
    if (!switches.tigers)
        return std::nullopt;
    if (auto big = BestShapeFlush(HandValue::TigerFlush, 13, 8))
        return big;
    return BestShapeFlush(HandValue::TigerFlush, 8, 3);
}

// Big Dog ace to nine (only with the ace high), Little Dog seven to deuce.
std::optional<HandValue> HandEvaluator::DogFlush() const
{
    if (!switches.dogs)
        return std::nullopt;
    if (switches.acesHigh)
    {
        if (auto big = BestShapeFlush(HandValue::DogFlush, kAceHigh, 9))
            return big;
    }
    return BestShapeFlush(HandValue::DogFlush, 7, 2);
}

std::optional<HandValue> HandEvaluator::Tiger() const
{
    if (!switches.tigers || cardCount < 5)
        return std::nullopt;
    if (auto big = Shape(HandValue::Tiger, 13, 8, -1))
        return big;
    return Shape(HandValue::Tiger, 8, 3, -1);
}

std::optional<HandValue> HandEvaluator::Dog() const
{
    if (!switches.dogs || cardCount < 5)
        return std::nullopt;
    if (switches.acesHigh)
    {
        if (auto big = Shape(HandValue::Dog, kAceHigh, 9, -1))
            return big;
    }
    return Shape(HandValue::Dog, 7, 2, -1);
}

std::optional<HandValue> HandEvaluator::StraightFlush() const
{
    if (straightTop == 0)
        return std::nullopt;
    int best = 0;
    for (int suit : kSuitOrder)
        if (flush[suit])
            best = std::max(best, StraightTop(suit));
    if (best == 0)
        return std::nullopt;
    return HandValue(static_cast<uint8_t>(HandValue::StraightFlush + best), 0);
}

// The best flush or four flush over the suits that made one.
std::optional<HandValue> HandEvaluator::BestFlush() const
{
    std::optional<HandValue> best;
    for (int suit : kSuitOrder)
    {
        if (!flush[suit] && !fourFlush[suit])
            continue;
        const HandValue value = FlushValue(suit);
        if (!best || Better(value, *best))
            best = value;
    }
    return best;
}

// The places are filled from the top face down by the suit's cards, a missing face taking a wild
// card while the pool lasts; a four flush shows four such places and a card of another suit.
HandValue HandEvaluator::FlushValue(int suit) const
{
    const int places = flush[suit] ? 5 : 4;
    std::array<int, 5> faces{};
    int filled = 0;
    int wilds = pool;
    for (int face = scanTop; face >= scanBottom && filled < places; --face)
    {
        if (SuitHolds(suit, face))
            faces[filled++] = face;
        else if (wilds > 0)
        {
            --wilds;
            faces[filled++] = face;
        }
    }
    if (flush[suit])
        return Packed(HandValue::Flush, faces[0], faces, 1);
    faces[4] = FourFlushFifth(suit, faces);
    return Packed(HandValue::FourFlush, faces[0], faces, 1);
}

// The highest face of another suit. In a low hand a wild card takes the lowest face that is not
// one of the four and makes no straight, Little Tiger or Little Dog of the five; a semi-wild card
// is the ace.
int HandEvaluator::FourFlushFifth(int suit, const std::array<int, 5>& faces) const
{
    if (!switches.high && wild > 0)
    {
        std::array<int, 5> five = faces;
        for (int face = lowestFace; face <= kAceHigh; ++face)
        {
            five[4] = face;
            if (std::find(faces.begin(), faces.begin() + 4, face) == faces.begin() + 4 &&
                !MakesLowPattern(five))
                return face;
        }
        return 0;
    }
    uint16_t others = 0;
    for (int other = 0; other < 4; ++other)
        if (other != suit)
            others |= suitFaces[other];
    for (int face = scanTop; face >= scanBottom; --face)
        if (others >> face & 1)
            return face;
    if (!switches.high && semiWild > 0)
        return scanTop == kAceHigh ? kAceHigh : kAceLow;
    return 0;
}

// Five distinct faces that read as a straight, a Little Tiger or a Little Dog where those count.
bool HandEvaluator::MakesLowPattern(const std::array<int, 5>& faces) const
{
    const auto [lowest, highest] = std::minmax_element(faces.begin(), faces.end());
    return (switches.straightsAndFlushes && *highest - *lowest == 4) ||
           (switches.tigers && *highest == 8 && *lowest == 3) ||
           (switches.dogs && *highest == 7 && *lowest == 2);
}

// The highest faces held from the top of the scan range, skipping the used ones, a semi-wild card
// standing for the ace once. In a low hand the wild cards then fill the empty places, each with
// the lowest face not yet used; the faces are then sorted from the highest down.
HandEvaluator::Kickers HandEvaluator::FindKickers(int places, uint16_t used) const
{
    Kickers kickers;
    places = std::clamp(places, 0, 5);
    for (int face = scanTop; face >= scanBottom && kickers.size < places; --face)
        if (!(used & FaceBit(face)) && CountAt(face) > 0)
            kickers.faces[kickers.size++] = face;
    for (int w = 0; !switches.high && w < wild && kickers.size < places; ++w)
    {
        kickers.faces[kickers.size] = LowestFreeFace(lowestFace, kickers, used);
        kickers.wild[kickers.size++] = true;
    }
    SortKickers(kickers);
    return kickers;
}

int HandEvaluator::LowestFreeFace(int from, const Kickers& kickers, uint16_t used) const
{
    auto free = [&](int face)
    {
        return !(used & FaceBit(face)) &&
               std::find(kickers.faces.begin(), kickers.faces.begin() + kickers.size, face) ==
                   kickers.faces.begin() + kickers.size;
    };
    int face = from;
    while (face < 15 && !free(face))
        ++face;
    return face;
}

HandValue HandEvaluator::WithKickers(uint8_t category, int top, uint16_t used, int places) const
{
    return Packed(category, top, FindKickers(places, used).faces, 0);
}

// In a low hand a wild card is the kicker with the lowest face free.
HandValue HandEvaluator::FourOfAKind() const
{
    return WithKickers(HandValue::FourOfAKind, f1, FaceBit(f1), cardCount > 4 ? 1 : 0);
}

// With two threes the pair is the highest other face holding two or more cards.
HandValue HandEvaluator::FullHouse() const
{
    int pair = f2;
    if (c2 == 3)
    {
        for (int face = scanTop; face >= scanBottom; --face)
        {
            if (face != f1 && CountAt(face) >= 2)
            {
                pair = face;
                break;
            }
        }
    }
    HandValue value;
    value.Set(HandValue::FullHouse, static_cast<uint8_t>(f1), static_cast<uint8_t>(pair), 0, 0, 0);
    return value;
}

HandValue HandEvaluator::TwoPair() const
{
    const Kickers kicker = FindKickers(cardCount >= 5 ? 1 : 0, FaceBit(f1) | FaceBit(f2));
    HandValue value;
    value.Set(HandValue::TwoPair, static_cast<uint8_t>(f1), static_cast<uint8_t>(f2),
              static_cast<uint8_t>(kicker.faces[0]), 0, 0);
    return value;
}

HandValue HandEvaluator::HighCard() const
{
    Kickers kickers = FindKickers(std::min(5, cardCount), 0);
    if (!switches.high && wild > 0 && cardCount == 5)
        BreakLowPatterns(kickers);
    return Packed(HandValue::HighCard, kickers.faces[0], kickers.faces, 1);
}

// A five-card low hand whose wild cards would make a straight, a Little Tiger or a Little Dog
// (where those count) moves its highest wild card just above its highest face, and looks again.
// Without straights and without the ace low a Little Dog is broken by moving a wild deuce up to
// the lowest free face, or else the highest wild card up to the eight.
void HandEvaluator::BreakLowPatterns(Kickers& kickers) const
{
    for (int moves = 0; moves < 15; ++moves)
    {
        const int highest = kickers.faces[0];
        const bool littleDog = switches.dogs && highest == 7 && kickers.faces[4] == 2;
        if (littleDog && !switches.straightsAndFlushes && !switches.acesLow)
            BreakLittleDog(kickers);
        else if (MakesLowPattern(kickers.faces) && highest < kAceHigh)
            kickers.faces[IndexOfWild(kickers, kAceHigh)] = highest + 1;
        else
            return;
        SortKickers(kickers);
    }
}

void HandEvaluator::BreakLittleDog(Kickers& kickers) const
{
    for (int i = 0; i < kickers.size; ++i)
    {
        if (kickers.wild[i] && kickers.faces[i] == 2)
        {
            kickers.faces[i] = LowestFreeFace(3, kickers, 0);
            return;
        }
    }
    kickers.faces[IndexOfWild(kickers, 7)] = 8;
}

// The highest wild card at or below the face; the faces are sorted from the highest down.
int HandEvaluator::IndexOfWild(const Kickers& kickers, int atMost)
{
    for (int i = 0; i < kickers.size; ++i)
        if (kickers.wild[i] && kickers.faces[i] <= atMost)
            return i;
    return 0;
}

void HandEvaluator::SortKickers(Kickers& kickers)
{
    for (int i = 1; i < kickers.size; ++i)
    {
        for (int j = i; j > 0 && kickers.faces[j] > kickers.faces[j - 1]; --j)
        {
            std::swap(kickers.faces[j], kickers.faces[j - 1]);
            std::swap(kickers.wild[j], kickers.wild[j - 1]);
        }
    }
}
