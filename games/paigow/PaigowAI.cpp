/*
 * Seven card codes go in, and a hand type with the two cards of the house-way split comes out; the
 * same class ranks and compares the hands of a split. Decide does the work behind Classify and
 * SetHouseWay: it checks the cards, analyses them, picks a group and lets the group's rule choose
 * two cards, a second time if there is an alternative straight. ChooseBetterSplit then picks
 * between the two splits from the member copy of the seven, so it must follow a Decide for the
 * same cards. The compare methods read only filled rank records and the A-5 option.
 */
#include "games/paigow/PaigowAI.h"

#include <algorithm>

namespace
{
constexpr int32_t kAce = 14;
constexpr int32_t kJack = 11;
constexpr int32_t kFive = 5;
constexpr int32_t kHandSize = 5;

// The top rank of the highest run of five ranks the cards fill, the joker filling the one
// rank missing or extending the run; the ace may stand low in the run to the five. 0 for none.
int32_t StraightTop(const std::array<PaigowCode, kHandSize>& five)
{
    // Each top from ace down to five is tried as a window of five ranks, so the first that fits is
    // the highest. 5-6-7-8 with the joker fails at 14 to 10 and fits 5 to 9, which gives 9.
    for (int32_t top = kAce; top >= kFive; --top)
    {
        std::array<bool, kAce + 1> seen{};
        bool fits = true;
        for (PaigowCode code : five)
        {
            if (code == kPaigowJoker)
                continue;
            int32_t rank = PaigowCodeValue(code);
            // Only in the window 1 to 5 does the ace count as 1; in the others it stays 14, so
            // A-2-3-4-5 fits at top 5 alone.
            if (top == kFive && rank == kAce)
                rank = 1;
            // A repeated rank spoils the window. Four or five different ranks inside five places
            // leave at most one gap, which the joker fills, so the joker itself needs no test.
            fits = fits && rank >= top - 4 && rank <= top && !seen[rank];
            seen[rank] = true;
        }
        if (fits)
            return top;
    }
    return 0;
}

// The first difference of the values decides; equal values go to `a`.
int32_t CompareValues(const PaigowHandRank& a, const PaigowHandRank& b)
{
    for (size_t i = 0; i < a.values.size(); ++i)
        if (a.values[i] != b.values[i])
            return a.values[i] > b.values[i];
    return 1;
}
} // namespace

PaigowAI::PaigowAI() = default;

PaigowHandType PaigowAI::Classify(const PaigowCode* seven)
{
    return Decide(seven).type;
}

void PaigowAI::SetHouseWay(const PaigowCode* seven, PaigowCode& high, PaigowCode& low)
{
    const Result result = Decide(seven);
    high = result.high;
    low = result.low;
}

// With an alternative straight the routine runs once for each straight and the better split,
// with its type, stands. A routine can find no second card for one of the two straights (a
// six-rank straight with nothing outside it to two-card); the other straight's split then
// stands.
PaigowAI::Result PaigowAI::Decide(const PaigowCode* seven)
{
    // The copy comes first because ChooseBetterSplit, called below, ranks the five-card hands from
    // this member and not from the argument. An invalid seven replaces the earlier cards too.
    std::copy(seven, seven + cards.size(), cards.begin());
    if (!IsValidHand(seven))
        return {0, kPaigowNoCode, kPaigowNoCode};
    PaigowHandAnalysis hand;
    hand.Analyse(seven);
    // The group is chosen once and serves both runs, so the two splits differ only in the straight
    // that the rule works with.
    const int32_t group = PaigowHouseWay::ChooseGroup(hand);
    Result result = ToCodes(hand, PaigowHouseWay(hand, hand.straight).Choose(group));
    if (!hand.HasAlternative())
        return result;
    const Result other = ToCodes(hand, PaigowHouseWay(hand, hand.alternative).Choose(group));
    if (other.high == kPaigowNoCode)
        return result;
    // The alternative's split is passed as x, and x wins ties, so on equal two-card hands the
    // alternative straight's split and type are returned.
    if (result.high == kPaigowNoCode ||
        ChooseBetterSplit(other.high, other.low, result.high, result.low))
        return other;
    return result;
}

bool PaigowAI::IsValidHand(const PaigowCode* seven)
{
    for (int32_t i = 0; i < PaigowHandAnalysis::kCards; ++i)
    {
        // This also bounds the card values to 2 to 14. The tables indexed by value have 15 places,
        // and a code with index 14 would give value 15, past their end.
        if (!PaigowIsValidCode(seven[i]))
            return false;
        // Each card is compared with those before it, so a second joker is refused like any other
        // duplicate.
        for (int32_t j = 0; j < i; ++j)
            if (seven[j] == seven[i])
                return false;
    }
    return true;
}

PaigowAI::Result PaigowAI::ToCodes(const PaigowHandAnalysis& hand, const PaigowSplit& split) const
{
    const auto type = static_cast<PaigowHandType>(split.type);
    // A negative index means that the rule found no such card. The type is kept, and Decide
    // recognises the failed split by the missing high code.
    if (split.first < 0 || split.second < 0)
        return {type, kPaigowNoCode, kPaigowNoCode};
    // The split holds indexes into the analysed order of the cards, not into the order in which
    // the caller gave them.
    const PaigowCode first = hand.cards[split.first];
    const PaigowCode second = hand.cards[split.second];
    // Only a strictly higher second card changes places. A king and the joker (13 and 14) are
    // swapped, while an ace and the joker, both 14, stay as the rule named them.
    if (PaigowCodeValue(second) > PaigowCodeValue(first))
        return {type, second, first};
    return {type, first, second};
}

void PaigowAI::RankTwoCardHand(PaigowCode a, PaigowCode b, PaigowHandRank& rank) const
{
    const int32_t va = PaigowCodeValue(a);
    const int32_t vb = PaigowCodeValue(b);
    rank = PaigowHandRank{};
    // The joker has the ace's value, so joker and ace make a pair, and joker and king rank as
    // ace-king.
    rank.handClass = va == vb ? PaigowHandRank::kPair : PaigowHandRank::kHighCard;
    rank.values[0] = static_cast<int8_t>(std::max(va, vb));
    rank.values[1] = static_cast<int8_t>(std::min(va, vb));
}

// The five are taken in the expert's own order, high to low, whatever order the seven came in.
void PaigowAI::RankFiveCardHand(const PaigowCode* seven, PaigowCode a, PaigowCode b,
                                PaigowHandRank& rank) const
{
    // The record is cleared before the check, so an invalid seven leaves a default record and
    // nothing of an earlier hand.
    rank = PaigowHandRank{};
    if (!IsValidHand(seven))
        return;
    PaigowHandAnalysis hand;
    hand.Analyse(seven);
    std::array<PaigowCode, kHandSize> five{};
    int32_t size = 0;
    // The size test keeps the write inside the array when a or b is not among the seven and more
    // than five cards remain.
    for (PaigowCode code : hand.cards)
        if (code != a && code != b && size < kHandSize)
            five[size++] = code;
    std::array<int32_t, kAce + 1> counts{};
    // Five cards can be a flush only if the seven hold one, so the analysis gives the start value
    // and its suit, and each card kept must then match it or be the joker.
    bool flush = hand.anyFlush;
    for (int32_t i = 0; i < size; ++i)
    {
        // In the counts the joker is an ace: with two aces it makes three, with a pair of nines it
        // is only a high side card.
        counts[PaigowCodeValue(five[i])]++;
        flush = flush && (five[i] == kPaigowJoker || PaigowCodeSuit(five[i]) == hand.flushSuit);
        rank.values[i] = static_cast<int8_t>(PaigowCodeValue(five[i]));
    }
    const int32_t top = hand.anyStraight && size == kHandSize ? StraightTop(five) : 0;
    int32_t four = 0;
    int32_t three = 0;
    int32_t highPair = 0;
    int32_t lowPair = 0;
    for (int32_t value = 2; value <= kAce; ++value)
    {
        if (counts[value] == 4)
            four = value;
        if (counts[value] == 3)
            three = value;
        // Values are visited upwards, so a second pair is the higher and pushes the first down.
        // 9-9-4-4-K sets highPair to 4, then lowPair to 4 and highPair to 9.
        if (counts[value] == 2)
        {
            lowPair = highPair;
            highPair = value;
        }
    }
    const auto set = [&](PaigowHandRank::Class handClass, int32_t lead, int32_t second = -1)
    {
        rank.handClass = handClass;
        rank.lead = static_cast<int8_t>(lead);
        rank.second = static_cast<int8_t>(second);
    };
    // The tests run from the strongest class to the weakest, and the first match stands. Straights
    // and flushes must come before the pairs, since a joker that completes one can also be counted
    // as pairing an ace.
    if (counts[kAce] == 5)
        set(PaigowHandRank::kFiveAces, -1);
    else if (top && flush)
        set(PaigowHandRank::kStraightFlush, top);
    else if (four)
        set(PaigowHandRank::kFourOfAKind, four);
    else if (three && highPair)
        set(PaigowHandRank::kFullHouse, three);
    else if (flush)
        set(PaigowHandRank::kFlush, -1);
    else if (top)
        set(PaigowHandRank::kStraight, top);
    else if (three)
        set(PaigowHandRank::kThreeOfAKind, three);
    else if (lowPair)
        set(PaigowHandRank::kTwoPair, highPair, lowPair);
    else if (highPair)
        set(PaigowHandRank::kPair, highPair);
    else
        set(PaigowHandRank::kHighCard, -1);
}

int32_t PaigowAI::CompareTwoCardHands(const PaigowHandRank& a, const PaigowHandRank& b) const
{
    if (a.handClass != b.handClass)
        return a.handClass > b.handClass;
    if (a.handClass == PaigowHandRank::kPair)
        return a.values[0] >= b.values[0];
    if (a.values[0] != b.values[0])
        return a.values[0] > b.values[0];
    // The lower card matters only when the higher ones are equal: A-9 against A-7 compares 14 with
    // 14, then 9 with 7, and gives 1.
    return a.values[1] >= b.values[1];
}

// With the A-5 option the wheel ranks just below the ace-high straight.
int32_t PaigowAI::StraightOrder(int32_t top) const
{
    if (!aceFiveOption)
        return top;
    // The orders 16 and 15 both lie above the king-high straight's 13, so no other straight comes
    // between them. Without the option the wheel keeps 5 and is the lowest straight.
    if (top == kAce)
        return kAce + 2;
    return top == kFive ? kAce + 1 : top;
}

int32_t PaigowAI::CompareFiveCardHands(const PaigowHandRank& a, const PaigowHandRank& b) const
{
    if (a.handClass != b.handClass)
        return a.handClass > b.handClass;
    switch (a.handClass)
    {
        case PaigowHandRank::kPair:
            if (a.lead != b.lead)
                return a.lead > b.lead;
            return CompareValues(a, b);
        case PaigowHandRank::kTwoPair:
            if (a.lead != b.lead)
                return a.lead > b.lead;
            if (a.second != b.second)
                return a.second > b.second;
            return CompareValues(a, b);
        // One deck never deals two hands these ranks; a copy still goes to the first record.
        case PaigowHandRank::kThreeOfAKind:
        case PaigowHandRank::kFullHouse:
        case PaigowHandRank::kFourOfAKind:
            return a.lead >= b.lead;
        case PaigowHandRank::kStraight:
        case PaigowHandRank::kStraightFlush:
            return StraightOrder(a.lead) >= StraightOrder(b.lead);
        case PaigowHandRank::kFiveAces:
            return 0;
        default:
            return CompareValues(a, b);
    }
}

int32_t PaigowAI::IsLegalSplit(const PaigowCode* seven, PaigowCode a, PaigowCode b) const
{
    if (!IsValidHand(seven))
        return 0;
    PaigowHandRank two;
    PaigowHandRank five;
    RankTwoCardHand(a, b, two);
    RankFiveCardHand(seven, a, b, five);
    // A two-card hand is at most a pair, so a five-card hand above a pair is enough by itself. The
    // test relies on the classes being numbered in rising strength.
    if (five.handClass > PaigowHandRank::kPair || five.handClass > two.handClass)
        return 1;
    if (five.handClass < two.handClass)
        return 0;
    // Both hands are pairs here, and equal pairs are legal: nines behind nines pass.
    if (five.handClass == PaigowHandRank::kPair)
        return five.lead >= two.values[0];
    // Without pairs the two highest cards of the five decide. K-9 in the five allows K-9 or K-8 in
    // front, but not K-10.
    return five.values[0] > two.values[0] ||
           (five.values[0] == two.values[0] && five.values[1] >= two.values[1]);
}

// The two-card hands are weighed first: a pair beats no pair, and the higher of two pairs wins.
// The five-card hands count only in the one case below.
int32_t PaigowAI::ChooseBetterSplit(PaigowCode x1, PaigowCode x2, PaigowCode y1,
                                    PaigowCode y2) const
{
    PaigowHandRank fiveX;
    PaigowHandRank fiveY;
    RankFiveCardHand(cards.data(), x1, x2, fiveX);
    RankFiveCardHand(cards.data(), y1, y2, fiveY);
    const bool even = fiveX.handClass == fiveY.handClass;
    const bool xFiveBetter = !even && CompareFiveCardHands(fiveX, fiveY) == 1;
    PaigowHandRank twoX;
    PaigowHandRank twoY;
    RankTwoCardHand(x1, x2, twoX);
    RankTwoCardHand(y1, y2, twoY);
    if (twoY.handClass != twoX.handClass)
        return twoY.handClass < twoX.handClass;
    if (twoX.handClass == PaigowHandRank::kPair)
        return twoX.values[0] >= twoY.values[0];
    // When both two-card hands are ten-high or lower and the five-card classes differ, the
    // stronger five wins. With 10-4 before a straight as x and 9-8 before a flush as y, y is kept
    // although its high card is lower.
    if (twoX.values[0] < kJack && twoY.values[0] < kJack && !even)
        return xFiveBetter;
    // Only the higher card is compared, and a tie keeps x: Q-3 as x against Q-9 as y gives 1.
    return twoX.values[0] >= twoY.values[0];
}
