#include "games/poker/table/CardSet.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

namespace
{
constexpr int kHandSize = 5;

// Cards per face 1 to 14, an ace at both ends.
std::array<int, 15> FaceCounts(const CardSet& hand)
{
    std::array<int, 15> counts{};
    for (int i = 0; i < hand.Count(); ++i)
    {
        const CardByte card = hand.At(i);
        if (card.GetRank() > CardByte::Ace)
            continue;
        ++counts[card.FaceHigh()];
        if (card.GetRank() == CardByte::Ace)
            ++counts[1];
    }
    return counts;
}

// The top face of the longest run of present faces, the last of equal runs; its length in run.
int LongestRunTop(const std::array<int, 15>& counts, int& run)
{
    run = 0;
    int top = 0;
    for (int face = 1, length = 0; face <= 14; ++face)
    {
        length = counts[face] > 0 ? length + 1 : 0;
        if (length > 0 && length >= run)
        {
            run = length;
            top = face;
        }
    }
    return top;
}

// The start (1 to 10) of the last five-face window with four present faces; 0 when none has.
int FourOfFiveWindow(const std::array<int, 15>& counts)
{
    int found = 0;
    for (int start = 1; start <= 10; ++start)
    {
        int present = 0;
        for (int face = start; face < start + 5; ++face)
            present += counts[face] > 0;
        if (present == 4)
            found = start;
    }
    return found;
}

// The face of the first card that pairs another, 0 when there is none.
int PairedFace(const CardSet& hand)
{
    for (int i = 0; i < hand.Count(); ++i)
        for (int j = i + 1; j < hand.Count(); ++j)
            if (hand.At(i).GetRank() == hand.At(j).GetRank())
                return hand.At(i).FaceHigh();
    return 0;
}

// The positions of the hand's cards from the highest face down; equal faces keep hand order.
std::array<int, kHandSize> ByFaceDescending(const CardSet& hand)
{
    std::array<int, kHandSize> order;
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&hand](int a, int b)
                     { return hand.At(a).FaceHigh() > hand.At(b).FaceHigh(); });
    return order;
}

// Keeps the cards of the hand that match, discarding the rest.
template <typename Keep>
void KeepWhere(const CardSet& hand, CardSet::DiscardFlags& flags, Keep keep)
{
    for (int i = 0; i < kHandSize; ++i)
        flags[i] = keep(hand.At(i)) ? 0 : 1;
}

// Keeps the cards whose face appears `times` times or more, and then the highest `extra` others.
void KeepGroupAndHighest(const CardSet& hand, CardSet::DiscardFlags& flags, int times, int extra)
{
    const std::array<int, 15> counts = FaceCounts(hand);
    auto grouped = [&](int i) { return counts[hand.At(i).FaceHigh()] >= times; };
    for (int i = 0; i < kHandSize; ++i)
        flags[i] = grouped(i) ? 0 : 1;
    for (int i : ByFaceDescending(hand))
    {
        if (extra > 0 && !grouped(i))
        {
            flags[i] = 0;
            --extra;
        }
    }
}

// A four-card straight draw that also holds a pair breaks the pair, keeping the other cards.
bool BreakPair(const CardSet& hand, CardSet::DiscardFlags& flags)
{
    const int paired = PairedFace(hand);
    if (paired == 0)
        return false;
    flags.fill(0);
    for (int i = 0; i < kHandSize; ++i)
    {
        if (hand.At(i).FaceHigh() == paired)
        {
            flags[i] = 1;
            break;
        }
    }
    return true;
}

// Cards per suit, clubs to spades.
std::array<int, 4> SuitCounts(const CardSet& hand)
{
    std::array<int, 4> perSuit{};
    for (int i = 0; i < hand.Count(); ++i)
        if (hand.At(i).IsSuited())
            ++perSuit[(hand.At(i).GetSuit() >> 4) - 1];
    return perSuit;
}

void KeepHighCards(const CardSet& hand, CardSet::DiscardFlags& flags, uint16_t drawCount)
{
    const std::array<int, 4> perSuit = SuitCounts(hand);
    const auto three = std::find(perSuit.begin(), perSuit.end(), 3);
    if (drawCount == 2 && three != perSuit.end())
    {
        const uint8_t suit = static_cast<uint8_t>((three - perSuit.begin() + 1) << 4);
        KeepWhere(hand, flags,
                  [suit](CardByte card) { return card.IsSuited() && card.GetSuit() == suit; });
        return;
    }
    const int kept = drawCount == CardSet::kLargestDraw ? 2 : drawCount == 2 ? 3 : 4;
    KeepGroupAndHighest(hand, flags, kHandSize + 1, kept);
}

// The low evaluation's key face: the highest of the k lowest distinct ace-low faces.
int LowKeyFace(const CardSet& hand, int k)
{
    uint16_t faces = 0;
    for (int i = 0; i < hand.Count(); ++i)
        if (hand.At(i).GetRank() != CardByte::NoRank)
            faces |= static_cast<uint16_t>(1u << hand.At(i).FaceLow());
    int key = 0;
    for (int i = 0; i < k && faces != 0; ++i, faces &= faces - 1)
        key = std::countr_zero(faces);
    return key;
}

// Keep classes: base for the key face k, one class a face up to 10, then one for any higher.
int16_t LowballKeepClass(const CardSet& hand, int k, uint8_t worstCategory, int base)
{
    const HandValue low = hand.Evaluate(HandSwitches::AceToFiveLow);
    if (low.GetCategory() > worstCategory)
        return -1;
    return static_cast<int16_t>(base + std::min(LowKeyFace(hand, k), 11) - k);
}
} // namespace

int16_t CardSet::DrawHandClass() const
{
    const HandValue value = Evaluate(HandSwitches::HighHand);
    const int top = value.GetTopRank();
    auto byTop = [top](int16_t aces, int16_t jacksUp, int16_t lower) {
        return top == 14 ? aces : top >= 11 ? jacksUp : lower;
    };
    switch (value.GetCategory())
    {
        case HandValue::StraightFlush:
            return 28;
        case HandValue::FourOfAKind:
            return 27;
        case HandValue::FullHouse:
            return 26;
        case HandValue::Flush:
            return 25;
        case HandValue::Straight:
            return 24;
        case HandValue::ThreeOfAKind:
            return byTop(23, 22, 21);
        case HandValue::TwoPair:
            return byTop(20, 19, 18);
        case HandValue::Pair:
            return static_cast<int16_t>(top + 3);
        default:
            return static_cast<int16_t>(std::max(top - 10, 0));
    }
}

int16_t CardSet::DrawingHandClass() const
{
    if (MaxSuitCount() == 4)
        return 29;
    const std::array<int, 15> counts = FaceCounts(*this);
    int run = 0;
    const int top = LongestRunTop(counts, run);
    if (run >= 5)
        return -1;
    if (run == 4)
        return top == 4 || top == 14 ? 31 : 30;
    const int distinct = static_cast<int>(
        std::count_if(counts.begin() + 2, counts.end(), [](int c) { return c > 0; }));
    if (distinct < 4)
        return -1;
    return FourOfFiveWindow(counts) != 0 ? 31 : -1;
}

int16_t CardSet::LowballHandClass() const
{
    const HandValue low = Evaluate(HandSwitches::AceToFiveLow);
    const int top = low.GetTopRank();
    const int second = low.GetSecondRank();
    if (low.GetCategory() == HandValue::Pair)
        return static_cast<int16_t>(top <= 10 ? 12 - top : 1);
    if (low.GetCategory() != HandValue::HighCard)
        return 0;
    // Six to ten high: one class a second face from 4 up, from these bases downward.
    constexpr int16_t baseOfTop[] = {40, 38, 35, 31, 26};
    if (top <= 5)
        return 41;
    if (top <= 10)
        return static_cast<int16_t>(baseOfTop[top - 6] - (std::max(second, 4) - 4));
    const int upper = top == 13 ? 10 : 9;
    const int base = top == 11 ? 20 : top == 12 ? 17 : 14;
    return static_cast<int16_t>(second <= 6 ? base : second < upper ? base - 1 : base - 2);
}

int16_t CardSet::LowballSecondCardClass() const
{
    return LowballKeepClass(*this, 4, HandValue::Pair, 42);
}

int16_t CardSet::LowballThirdCardClass() const
{
    return LowballKeepClass(*this, 3, HandValue::ThreeOfAKind, 50);
}

int16_t CardSet::LowballFourthCardClass() const
{
    return LowballKeepClass(*this, 2, HandValue::FourOfAKind, 59);
}

void CardSet::ChooseDrawDiscards(int16_t handClass, DiscardFlags& flags, uint16_t drawCount) const
{
    if (drawCount == 0)
    {
        flags.fill(0);
        return;
    }
    const std::array<int, 15> counts = FaceCounts(*this);
    if (handClass == 29)
    {
        const std::array<int, 4> perSuit = SuitCounts(*this);
        KeepWhere(*this, flags,
                  [&perSuit](CardByte card)
                  { return card.IsSuited() && perSuit[(card.GetSuit() >> 4) - 1] == 4; });
    }
    else if (handClass == 30 || handClass == 31)
    {
        if (BreakPair(*this, flags))
            return;
        // The run's top t with t-3 to t-1, or the window's start s with s+1 to s+4; the anchor
        // face is read ace low, so that an ace ends a run at either side.
        int run = 0;
        const int anchor = handClass == 30 ? LongestRunTop(counts, run) : FourOfFiveWindow(counts);
        const int from = handClass == 30 ? anchor - 3 : anchor + 1;
        const int to = handClass == 30 ? anchor - 1 : anchor + 4;
        KeepWhere(*this, flags,
                  [=](CardByte card) {
                      return card.FaceLow() == anchor ||
                             (card.FaceHigh() >= from && card.FaceHigh() <= to);
                  });
    }
    else if (handClass == 27)
        KeepGroupAndHighest(*this, flags, 4, 0);
    else if (handClass == 24 || handClass == 25 || handClass == 26 || handClass == 28)
        flags.fill(0);
    else if (handClass >= 21 && handClass <= 23)
        KeepGroupAndHighest(*this, flags, 3, drawCount == 2 ? 0 : 1);
    else if (handClass >= 18 && handClass <= 20)
        KeepGroupAndHighest(*this, flags, 2, 0);
    else if (handClass >= 5 && handClass <= 17)
        KeepGroupAndHighest(*this, flags, 2,
                            drawCount == kLargestDraw ? 0
                            : drawCount == 2          ? 1
                                                      : 2);
    else if (handClass >= 0 && handClass <= 4)
        KeepHighCards(*this, flags, drawCount);
}

// One card of each of the k lowest distinct faces stays: the last card of a face in hand order.
void CardSet::ChooseLowballDiscards(int16_t keepClass, DiscardFlags& flags) const
{
    flags.fill(0);
    const int k = keepClass < 42 || keepClass > 68 ? 0
                  : keepClass <= 49                ? 4
                  : keepClass <= 58                ? 3
                                                   : 2;
    if (k == 0)
        return;
    const int key = LowKeyFace(*this, k);
    std::array<int, 14> keptAt;
    keptAt.fill(-1);
    for (int i = 0; i < kHandSize; ++i)
    {
        const CardByte card = At(i);
        const int face = card.FaceLow();
        if (card.GetRank() == CardByte::NoRank || face > key)
        {
            flags[i] = 1;
            continue;
        }
        if (keptAt[face] >= 0)
            flags[keptAt[face]] = 1;
        keptAt[face] = i;
    }
}

// The four lowest faces of the best low stay with the seat; the other three cards are passed.
void CardSet::AnalyzeTrashHand(std::array<int, 3>& positions, CardSet& passed, CardSet& kept) const
{
    constexpr HandSwitches eitherAce{false, true, true, false, false, false, false};
    const HandValue low = Evaluate(eitherAce);
    positions = {0, 1, 2};
    if (low.GetCategory() == HandValue::HighCard)
    {
        const std::array<int, 4> faces = {low.GetSecondRank(), low.GetThirdRank(),
                                          low.GetFourthRank(), low.GetFifthRank()};
        std::array<bool, 7> marked{};
        for (int face : faces)
        {
            for (int i = 0; i < 7; ++i)
            {
                if (!marked[i] && (At(i).FaceLow() == face || At(i).FaceHigh() == face))
                {
                    marked[i] = true;
                    break;
                }
            }
        }
        for (int i = 0, found = 0; i < 7 && found < 3; ++i)
            if (!marked[i])
                positions[found++] = i;
    }
    std::sort(positions.begin(), positions.end(), std::greater<>());
    passed = CardSet();
    for (int position : positions)
        passed.Add(At(position));
    kept = *this;
    kept.RemoveAll(passed);
}
