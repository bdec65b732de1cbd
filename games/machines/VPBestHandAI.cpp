/*
 * Ranks a video poker hand for a machine kind and chooses the cards to hold, with an advice code
 * for the reason. RankHand counts ranks and wild cards, then tests the categories from the best,
 * 0, downwards. ChooseHolds ranks the hand, notes its suits and ranks as bit masks and runs the
 * rule list of the kind, where the first rule that fits decides. Finders mark cards in `holds`,
 * and Keep accepts them with a code or clears them for the next rule. The tests rely on the cards
 * standing in rising rank.
 */
#include "games/machines/VPBestHandAI.h"

#include <bit>

namespace
{
constexpr int32_t kAce = 14;
constexpr int32_t kKing = 13;
constexpr int32_t kFive = 5;
constexpr int32_t kTen = 10;
constexpr int32_t kDeuce = 2;
constexpr int32_t kLowAce = 1;
constexpr int32_t kWindowSize = 5;
constexpr int32_t kSuits = 4;
// Ranks 2 to 14 of a presence mask; bit 1, the ace played low, is left out.
constexpr uint32_t kRanksTwoToAce = 0x7FFCu;

// n cards in a row among the five ranks of a window (bit 0 its lowest): the count of present
// ranks restarts at every gap until it has reached n.
constexpr bool InARow(uint32_t window, int32_t n)
{
    // A full count survives a gap but not a further card: for n = 3, bits 0, 1 and 2 pass, while
    // bits 0, 1, 2 and 4 count to 4 and fail.
    int32_t counter = 0;
    for (int32_t offset = 0; offset < kWindowSize; ++offset)
    {
        if ((window >> offset) & 1u)
            ++counter;
        else if (counter != n)
            counter = 0;
    }
    return counter == n;
}

// Whether a window qualifies, by pass (0: n in a row, 1: any n of its ranks), n and the window's
// five presence bits; a table, since the finders look at many windows for every hand.
constexpr auto kWindowFits = []
{
    std::array<std::array<std::array<bool, 32>, kWindowSize + 1>, 2> table{};
    for (int32_t n = 0; n <= kWindowSize; ++n)
        for (uint32_t window = 0; window < 32; ++window)
        {
            table[0][n][window] = InARow(window, n);
            // Exactly n ranks, not at least n: a window with four ranks present does not pass for
            // n = 3.
            table[1][n][window] = std::popcount(window) == n;
        }
    return table;
}();

bool WindowQualifies(uint32_t present, int32_t n, bool inARow)
{
    // The mask cuts the shifted presence bits down to one window; n has to be 0 to 5 to stay
    // inside the table.
    return kWindowFits[inARow ? 0 : 1][n][present & 31u];
}
} // namespace

HandCategory VPBestHandAI::RankHand(MachineKind newKind, const VPHandCards& cards)
{
    // Only the address is kept, so the cards must stay alive for as long as the tests below are
    // used.
    hand = &cards;
    kind = newKind;
    if (!VPKinds::IsValid(kind))
        return VPKinds::kNoCategory;
    deucesWild = VPKinds::DeucesAreWild(kind);
    // Has to run before any ranking, since CountRank, PairRank and the wild tests read the counts
    // it stores.
    NoteCounts();
    switch (VPKinds::GroupOf(kind))
    {
        case VPKinds::Group::JacksOrBetter:
            return RankJacksOrTens(11);
        case VPKinds::Group::TensOrBetter:
            return RankJacksOrTens(10);
        case VPKinds::Group::Bonus:
            return RankBonus();
        case VPKinds::Group::DeucesWild:
            return RankDeucesWild();
        case VPKinds::Group::Joker:
            return RankJoker();
        case VPKinds::Group::DeucesAndJoker:
            return RankDeucesAndJoker();
    }
    return VPKinds::kNoCategory;
}

bool VPBestHandAI::IsAdvised(int32_t handIndex) const
{
    for (int8_t hold : holds)
    {
        // The first test keeps an empty hold from matching when the index asked for happens to
        // equal kNoHold.
        if (hold != kNoHold && hold == handIndex)
            return true;
    }
    return false;
}

// ---- Hand tests -------------------------------------------------------------------------

bool VPBestHandAI::IsWildAt(int32_t index) const
{
    return PlayRankAt(index) == VPKinds::kWildRank;
}

bool VPBestHandAI::IsStraight() const
{
    for (int32_t i = 1; i < hand->Count(); ++i)
    {
        const int32_t expected = RankAt(i - 1) + 1;
        // The ace sorts last, so 2-3-4-5-ace expects a 6 at the fifth card and accepts the ace in
        // its place.
        const bool wheelAce = i == 4 && expected == 6 && RankAt(i) == kAce;
        if (RankAt(i) != expected && !wheelAce)
            return false;
    }
    return true;
}

bool VPBestHandAI::IsFlush() const
{
    for (int32_t i = 1; i < hand->Count(); ++i)
    {
        if (SuitAt(i) != SuitAt(0))
            return false;
    }
    return true;
}

bool VPBestHandAI::IsRoyalFlush() const
{
    // A straight flush that starts at ten can only end at the ace. The count is tested before the
    // first card is read, because an empty hand passes both IsStraight and IsFlush.
    return IsStraight() && IsFlush() && hand->Count() > 0 && RankAt(0) == kTen;
}

int32_t VPBestHandAI::LargestGroup() const
{
    int32_t largest = 0;
    int32_t run = 0;
    for (int32_t i = 0; i < hand->Count(); ++i)
    {
        // Works because equal ranks are neighbours: 4-4-9-9-9 gives runs of 1, 2, 1, 2, 3, and so
        // a largest group of 3.
        run = i > 0 && RankAt(i) == RankAt(i - 1) ? run + 1 : 1;
        largest = run > largest ? run : largest;
    }
    return largest;
}

int32_t VPBestHandAI::CountRank(int32_t rank) const
{
    // A rank outside the table counts as 0, so callers may pass one without testing it first.
    return rank >= 0 && rank < static_cast<int32_t>(rankCounts.size()) ? rankCounts[rank] : 0;
}

int32_t VPBestHandAI::PairRank() const
{
    for (int32_t rank = 2; rank <= kAce; ++rank)
    {
        // Exactly two cards, so 7-7-7-4-4 gives 4, the pair of the full house; with two pair the
        // lower one is returned.
        if (CountRank(rank) == 2)
            return rank;
    }
    return kNoRank;
}

int32_t VPBestHandAI::CountPairs() const
{
    int32_t pairs = 0;
    for (int32_t rank = 2; rank <= kAce; ++rank)
        pairs += CountRank(rank) == 2 ? 1 : 0;
    return pairs;
}

void VPBestHandAI::NoteCounts()
{
    rankCounts = {};
    wildCount = 0;
    for (int32_t i = 0; i < hand->Count(); ++i)
    {
        // A wild card with a rank of its own is counted here and in wildCount, which is how the
        // rankings can still ask for four deuces.
        if (RankAt(i) >= 0 && RankAt(i) < static_cast<int32_t>(rankCounts.size()))
            ++rankCounts[RankAt(i)];
        wildCount += IsWildAt(i) ? 1 : 0;
    }
}

int32_t VPBestHandAI::WildPairRank() const
{
    for (int32_t i = 0; i < hand->Count(); ++i)
    {
        // Wild cards are passed over, so that two wild deuces are not taken for a natural pair.
        if (!IsWildAt(i) && CountRank(RankAt(i)) == 2)
            return RankAt(i);
    }
    return kNoRank;
}

bool VPBestHandAI::IsWildFlush() const
{
    if (CountWilds() < 1)
        return false;
    // The joker's suit stands for no suit seen yet; the first natural card sets the suit that the
    // others must match, and a hand of wild cards alone passes.
    int32_t suit = VPKinds::kJokerSuit;
    for (int32_t i = 0; i < hand->Count(); ++i)
    {
        if (IsWildAt(i))
            continue;
        if (suit != VPKinds::kJokerSuit && SuitAt(i) != suit)
            return false;
        suit = SuitAt(i);
    }
    return true;
}

bool VPBestHandAI::IsWildStraight() const
{
    const int32_t wilds = CountWilds();
    if (wilds < 1)
        return false;
    // At most one natural card is left beside four wild ones, and they can build a straight around
    // any rank.
    if (wilds >= 4)
        return true;
    // The cards that are not wild, in hand order, which is rising rank.
    int32_t lowest = kNoRank;
    int32_t secondHighest = kNoRank;
    int32_t highest = kNoRank;
    for (int32_t i = 0; i < hand->Count(); ++i)
    {
        if (IsWildAt(i))
            continue;
        // Two natural cards of one rank can never share a straight, and in a sorted hand they meet
        // here.
        if (highest == RankAt(i))
            return false;
        lowest = lowest == kNoRank ? RankAt(i) : lowest;
        secondHighest = highest;
        highest = RankAt(i);
    }
    // The wild cards fill the gaps when the natural ones lie within five ranks: 4-6-7-8 and a
    // joker give 8 - 4 = 4. The first test is for the ace played low: 2-3-5-ace and a joker pass
    // because the second highest is 5.
    return (highest == kAce && secondHighest <= kFive) || highest - lowest <= 4;
}

bool VPBestHandAI::IsWildFourOfAKind() const
{
    // Each wild card replaces one natural card of the four. With two wild cards the pair is sought
    // by WildPairRank, since LargestGroup could be counting the two deuces themselves.
    switch (CountWilds())
    {
        case 0:
            return false;
        case 1:
            return LargestGroup() == 3;
        case 2:
            return WildPairRank() != kNoRank;
        default:
            return true;
    }
}

bool VPBestHandAI::IsWildRoyalFlush() const
{
    if (!IsWildFlush() || !IsWildStraight())
        return false;
    for (int32_t i = 0; i < hand->Count(); ++i)
    {
        // The first natural card is the lowest, so with flush and straight already proved, a ten
        // or better here puts the rest in the royal range too. A hand without natural cards gives
        // false.
        if (!IsWildAt(i))
            return RankAt(i) >= kTen;
    }
    return false;
}

bool VPBestHandAI::IsFiveOfAKind() const
{
    // One wild card needs four alike and two need three. For three, WildPairRank is used, because
    // three deuces would themselves form the largest group.
    switch (CountWilds())
    {
        case 0:
            return false;
        case 1:
            return LargestGroup() == 4;
        case 2:
            return LargestGroup() == 3;
        case 3:
            return WildPairRank() != kNoRank;
        default:
            return true;
    }
}

bool VPBestHandAI::IsAnyStraightFlush() const
{
    return (IsStraight() && IsFlush()) || (IsWildFlush() && IsWildStraight());
}

bool VPBestHandAI::IsAnyFourOfAKind() const
{
    return LargestGroup() == 4 || IsWildFourOfAKind();
}

bool VPBestHandAI::IsAnyFullHouse() const
{
    // One wild card turns two pair into a full house. Three alike with a wild card are not looked
    // for, as the rankings have by then taken that hand as four of a kind.
    return (LargestGroup() == 3 && CountPairs() > 0) || (CountWilds() == 1 && IsTwoPair());
}

bool VPBestHandAI::IsAnyThreeOfAKind() const
{
    if (LargestGroup() == 3)
        return true;
    const int32_t wilds = CountWilds();
    // Two wild cards join whatever else is in the hand, while a single one needs a natural pair.
    return wilds == 2 || (wilds == 1 && CountPairs() > 0);
}

// ---- Rankings -----------------------------------------------------------------------------

HandCategory VPBestHandAI::RankJacksOrTens(int32_t lowestPair) const
{
    // The order of the tests carries the meaning: each one assumes that the better hands above it
    // have been ruled out, so a plain flush is known not to be a straight flush.
    const bool straight = IsStraight();
    const bool flush = IsFlush();
    const int32_t group = LargestGroup();
    if (straight && flush && RankAt(0) == kTen)
        return 0;
    if (straight && flush)
        return 1;
    if (group == 4)
        return 2;
    if (group == 3 && PairRank() != kNoRank)
        return 3;
    if (flush)
        return 4;
    if (straight)
        return 5;
    if (group == 3)
        return 6;
    if (IsTwoPair())
        return 7;
    // Without a pair this compares kNoRank, which therefore has to stay below the lowest paying
    // rank.
    if (PairRank() >= lowestPair)
        return 8;
    return VPKinds::kNoCategory;
}

// Jacks or better with its four of a kind split three ways by rank, the later categories
// moving down two places.
HandCategory VPBestHandAI::RankBonus() const
{
    // Royal and straight flush keep 0 and 1. Four of a kind becomes 2 for aces, 3 for jacks to
    // kings and 4 for the rest, so a full house goes from 3 to 5 and a high pair from 8 to 10.
    const HandCategory jacks = RankJacksOrTens(11);
    if (jacks < 2)
        return jacks;
    if (jacks > 2)
        return jacks + 2;
    if (CountRank(kAce) == 4)
        return 2;
    return CountRank(13) == 4 || CountRank(12) == 4 || CountRank(11) == 4 ? 3 : 4;
}

HandCategory VPBestHandAI::RankDeucesWild() const
{
    if (IsRoyalFlush())
        return 0;
    // Must come before the two tests that follow: four deuces and a king would also pass as a wild
    // royal flush and as five of a kind.
    if (CountRank(kDeuce) == 4)
        return 1;
    if (IsWildRoyalFlush())
        return 2;
    if (IsFiveOfAKind())
        return 3;
    if (IsAnyStraightFlush())
        return 4;
    if (IsAnyFourOfAKind())
        return 5;
    if (IsAnyFullHouse())
        return 6;
    if (IsFlush() || IsWildFlush())
        return 7;
    if (IsStraight() || IsWildStraight())
        return 8;
    if (IsAnyThreeOfAKind())
        return 9;
    return VPKinds::kNoCategory;
}

HandCategory VPBestHandAI::RankJoker() const
{
    if (IsRoyalFlush())
        return 0;
    // This group puts five of a kind above the wild royal flush, the reverse of the order in
    // RankDeucesWild.
    if (IsFiveOfAKind())
        return 1;
    if (IsWildRoyalFlush())
        return 2;
    if (IsAnyStraightFlush())
        return 3;
    if (IsAnyFourOfAKind())
        return 4;
    if (IsAnyFullHouse())
        return 5;
    if (IsFlush() || IsWildFlush())
        return 6;
    if (IsStraight() || IsWildStraight())
        return 7;
    if (IsAnyThreeOfAKind())
        return 8;
    if (IsTwoPair())
        return 9;
    // Kind 8 alone has an eleventh category, a pair of kings or aces; the other joker kind stops
    // at two pair.
    if (kind != 8)
        return VPKinds::kNoCategory;
    const bool kingsOrAces = PairRank() == kKing || PairRank() == kAce;
    // The joker pairs with a single king or ace, so one natural card of either rank is enough.
    const bool jokerAndHighCard =
        CountWilds() == 1 && (CountRank(kKing) > 0 || CountRank(kAce) > 0);
    return kingsOrAces || jokerAndHighCard ? 10 : VPKinds::kNoCategory;
}

HandCategory VPBestHandAI::RankDeucesAndJoker() const
{
    const bool fourDeuces = CountRank(kDeuce) == 4;
    // Five wild cards of which four are deuces leave the joker as the fifth. It is tested first
    // because the plain four deuces further down would match this hand as well.
    if (fourDeuces && CountWilds() == 5)
        return 0;
    if (IsRoyalFlush())
        return 1;
    if (fourDeuces)
        return 2;
    if (IsWildRoyalFlush())
        return 3;
    if (IsFiveOfAKind())
        return 4;
    if (IsAnyStraightFlush())
        return 5;
    if (IsAnyFourOfAKind())
        return 6;
    if (IsAnyFullHouse())
        return 7;
    if (IsFlush() || IsWildFlush())
        return 8;
    if (IsStraight() || IsWildStraight())
        return 9;
    if (IsAnyThreeOfAKind())
        return 10;
    return VPKinds::kNoCategory;
}

// ---- Draw finders -------------------------------------------------------------------------

void VPBestHandAI::NotePresence()
{
    // Builds one mask of ranks for each suit, with bit 2 for a deuce up to bit 14 for an ace. Wild
    // cards are left out, so the finders see natural cards only. An ace also sets bit 1, which
    // lets the window from 1 to 5 find it as the low card.
    suitRanks = {};
    for (int32_t i = 0; i < hand->Count(); ++i)
    {
        const int32_t suit = SuitAt(i);
        if (IsWildAt(i) || suit < 0 || suit >= kSuits)
            continue;
        suitRanks[suit] |= 1u << PlayRankAt(i);
        if (PlayRankAt(i) == kAce)
            suitRanks[suit] |= 1u << kLowAce;
    }
    ranksPresent = suitRanks[0] | suitRanks[1] | suitRanks[2] | suitRanks[3];
    // The low-ace bit is masked off to count an ace once: an ace and a nine set bits 1, 9 and 14
    // but make two cards.
    for (int32_t suit = 0; suit < kSuits; ++suit)
        suitCounts[suit] = std::popcount(suitRanks[suit] & kRanksTwoToAce);
}

bool VPBestHandAI::HasCard(int32_t suit, int32_t rank) const
{
    return (suitRanks[suit] >> rank) & 1u;
}

bool VPBestHandAI::HasRank(int32_t rank) const
{
    return (ranksPresent >> rank) & 1u;
}

bool VPBestHandAI::FindStraightFlushDraw(int32_t n, int32_t first, int32_t last)
{
    // The first pass looks through all suits and windows for cards in a row, and only then does
    // the second accept gaps, so an unbroken draw wins wherever it lies. Starts run from `first`
    // to `last` - 1. A hit replaces the holds, but a miss leaves them untouched, so a caller with
    // old holds must clear them itself.
    for (bool inARow : {true, false})
    {
        for (int32_t suit = 0; suit < kSuits; ++suit)
        {
            for (int32_t start = first; start < last; ++start)
            {
                if (WindowQualifies(suitRanks[suit] >> start, n, inARow))
                {
                    MarkWindow(suit, start);
                    return true;
                }
            }
        }
    }
    return false;
}

bool VPBestHandAI::FindStraightDraw(int32_t n, int32_t first, int32_t last)
{
    // The same two passes over the ranks of all suits together. The limits can narrow the search:
    // 10 and 11 look at the single window from ten to ace.
    for (bool inARow : {true, false})
    {
        for (int32_t start = first; start < last; ++start)
        {
            if (WindowQualifies(ranksPresent >> start, n, inARow))
            {
                MarkWindow(VPKinds::kJokerSuit, start);
                return true;
            }
        }
    }
    return false;
}

bool VPBestHandAI::InWindow(int32_t index, int32_t start) const
{
    const int32_t rank = RankAt(index);
    // The ace has rank 14, outside the window that starts at 1, and is let in there by the last
    // test.
    return !IsWildAt(index) &&
           ((rank >= start && rank < start + kWindowSize) || (start == kLowAce && rank == kAce));
}

// A suit of -1 marks the window's cards of every suit.
void VPBestHandAI::MarkWindow(int32_t suit, int32_t start)
{
    ClearHoldsOnly();
    for (int32_t i = 0; i < hand->Count(); ++i)
    {
        // A pair inside the window has both its cards marked, as in 5-6-7-7-8; IsConsecutive then
        // refuses the set.
        if (InWindow(i, start) && (suit == VPKinds::kJokerSuit || SuitAt(i) == suit))
            AddHold(i);
    }
}

bool VPBestHandAI::HasSuitCount(int32_t suit, int32_t n) const
{
    return suitCounts[suit] == n;
}

int32_t VPBestHandAI::FirstSuitWithCount(int32_t n) const
{
    // Exactly n natural cards; the joker's suit comes back as the sign that no suit has them.
    for (int32_t suit = 0; suit < kSuits; ++suit)
    {
        if (HasSuitCount(suit, n))
            return suit;
    }
    return VPKinds::kJokerSuit;
}

bool VPBestHandAI::FourToAFlush()
{
    const int32_t suit = FirstSuitWithCount(4);
    if (suit == VPKinds::kJokerSuit)
        return false;
    HoldSuit(suit);
    return true;
}

bool VPBestHandAI::SpansFiveRanks() const
{
    bool ace = false;
    bool five = false;
    // True when three held cards use up a whole window, as 5-7-9 does with 5 + 4 = 9, leaving one
    // straight they can fit. An ace with a five counts as well, since the ace is then the low end
    // although it is held last.
    for (int32_t hold = 0; hold < 3; ++hold)
    {
        ace = ace || RankOfHold(hold) == kAce;
        five = five || RankOfHold(hold) == kFive;
    }
    return (ace && five) || RankOfHold(0) + 4 == RankOfHold(2);
}

bool VPBestHandAI::IsConsecutive() const
{
    // Compares neighbours only where both holds are filled, so one card or none passes. The ace
    // counts as 14 alone: 2-3-4-ace is not consecutive.
    for (int32_t i = 0; i + 1 < VPHandCards::kSize; ++i)
    {
        if (holds[i] != kNoHold && holds[i + 1] != kNoHold &&
            RankOfHold(i + 1) != RankOfHold(i) + 1)
            return false;
    }
    return true;
}

int32_t VPBestHandAI::RankOfHold(int32_t hold) const
{
    return holds[hold] == kNoHold ? kNoRank : RankAt(holds[hold]);
}

// ---- Holds and advice ---------------------------------------------------------------------

void VPBestHandAI::SetAdvice(AdviceCode code)
{
    // The first code stays until a 0 resets it. A rule can therefore set its own code and then
    // call a helper such as HoldAll, whose code 1 is ignored.
    if (code == 0 || advice == 0)
        advice = code;
}

void VPBestHandAI::ClearHolds()
{
    // Drops the advice along with the holds; ClearHoldsOnly is for the places where a code already
    // set has to survive.
    ClearHoldsOnly();
    advice = 0;
}

void VPBestHandAI::ClearHoldsOnly()
{
    holds.fill(kNoHold);
}

void VPBestHandAI::AddHold(int32_t handIndex)
{
    // Holds are filled from the front without gaps, because HoldCount stops at the first empty
    // one. A card beyond the fifth is dropped.
    const int32_t free = HoldCount();
    if (free < VPHandCards::kSize)
        holds[free] = static_cast<int8_t>(handIndex);
}

int32_t VPBestHandAI::HoldCount() const
{
    int32_t count = 0;
    while (count < VPHandCards::kSize && holds[count] != kNoHold)
        ++count;
    return count;
}

void VPBestHandAI::HoldAll()
{
    for (int32_t i = 0; i < VPHandCards::kSize; ++i)
        holds[i] = static_cast<int8_t>(i);
    SetAdvice(1);
}

void VPBestHandAI::HoldRepeated(bool withWilds)
{
    ClearHoldsOnly();
    for (int32_t i = 0; i < hand->Count(); ++i)
    {
        // Two or more of a rank, so this serves pairs, two pair, three and four of a kind alike; a
        // lone wild card is added only on request.
        if (CountRank(RankAt(i)) >= 2 || (withWilds && IsWildAt(i)))
            AddHold(i);
    }
}

void VPBestHandAI::HoldExactPairs()
{
    ClearHoldsOnly();
    for (int32_t i = 0; i < hand->Count(); ++i)
    {
        if (CountRank(RankAt(i)) == 2)
            AddHold(i);
    }
}

void VPBestHandAI::HoldRank(int32_t rank)
{
    // Adds to the holds already there, unlike HoldSuit, which clears them first.
    for (int32_t i = 0; i < hand->Count(); ++i)
    {
        if (!IsWildAt(i) && RankAt(i) == rank)
            AddHold(i);
    }
}

void VPBestHandAI::HoldSuit(int32_t suit)
{
    ClearHoldsOnly();
    for (int32_t i = 0; i < hand->Count(); ++i)
    {
        if (!IsWildAt(i) && SuitAt(i) == suit)
            AddHold(i);
    }
}

void VPBestHandAI::AppendWilds()
{
    for (int32_t i = 0; i < hand->Count(); ++i)
    {
        if (IsWildAt(i))
            AddHold(i);
    }
}

void VPBestHandAI::AppendWilds(AdviceCode code)
{
    AppendWilds();
    SetAdvice(code);
}

// Used where the hand has one wild card.
void VPBestHandAI::WildAsHold(int32_t hold)
{
    // Writes straight into the given hold, which must be the next free one: after a draw of three
    // cards in holds 0 to 2 the wild card goes to 3.
    for (int32_t i = 0; i < hand->Count(); ++i)
    {
        if (IsWildAt(i))
            holds[hold] = static_cast<int8_t>(i);
    }
}

// True when one to three cards of at least that play rank are held; otherwise nothing is.
bool VPBestHandAI::HoldHighCards(int32_t lowest)
{
    ClearHoldsOnly();
    for (int32_t i = 0; i < hand->Count(); ++i)
    {
        if (PlayRankAt(i) >= lowest)
            AddHold(i);
    }
    const int32_t held = HoldCount();
    if (held >= 1 && held <= 3)
        return true;
    ClearHolds();
    return false;
}

void VPBestHandAI::HoldMade(AdviceCode code)
{
    HoldRepeated(false);
    SetAdvice(code);
}

// A dealt straight flush or better is never broken on the lists whose royal draws would
// otherwise come first: standing there is worth far more than the draw.
bool VPBestHandAI::HoldMadeStraightFlush(HandCategory lowest)
{
    // Lower numbers are better hands. The lists without wild cards pass 1, for royal and straight
    // flush; the joker lists pass 3, as their first four categories include five of a kind and the
    // wild royal.
    if (category < 0 || category > lowest)
        return false;
    HoldAll();
    return true;
}

// After a finder has marked cards: keeps them with the code when the condition holds, else
// clears them for the next rule.
bool VPBestHandAI::Keep(bool condition, AdviceCode code)
{
    if (condition)
    {
        SetAdvice(code);
        return true;
    }
    ClearHolds();
    return false;
}

void VPBestHandAI::HoldPair(AdviceCode code)
{
    // Holds are added to, so they have to be empty here; with two pair, PairRank makes it the
    // lower pair.
    HoldRank(PairRank());
    SetAdvice(code);
}

bool VPBestHandAI::WildRoyalDraw(int32_t wilds)
{
    // Natural and wild cards must come to four: two of each, or three and one. Only the natural
    // cards are marked, and the caller appends the wild ones.
    return (wilds == 2 && RoyalDraw(2)) || (wilds == 1 && RoyalDraw(3));
}

bool VPBestHandAI::WildStraightFlushDraw(int32_t wilds)
{
    return (wilds == 2 && StraightFlushDraw(2)) || (wilds == 1 && StraightFlushDraw(3));
}

// ---- The rule lists -----------------------------------------------------------------------

void VPBestHandAI::ChooseHolds(MachineKind newKind, const VPHandCards& cards)
{
    // Cleared before ranking, so a kind that is not valid ends with no holds and no advice.
    ClearHolds();
    category = RankHand(newKind, cards);
    if (!VPKinds::IsValid(kind))
        return;
    // Must follow RankHand, which sets the hand that the masks are built from.
    NotePresence();
    switch (kind)
    {
        case 0:
            return AdviseEasyMoney();
        case 1:
            return AdviseJacksBack();
        case 2:
            return AdviseBonus();
        case 3:
        case 4:
            return AdviseTensOrBetter();
        case 8:
            return AdviseJokerPoker();
        case 9:
            return AdviseJokersWild();
        case 10:
            return AdviseDeucesAndJoker();
        default:
            return AdviseDeucesWild();
    }
}

// The opening every list without wild cards shares: four to a royal draws; four of a kind,
// three of a kind, two pair and the high pair keep their cards (from `trips` on, the list's
// last categories); the other made hands stand; then four to a straight flush, three to a
// royal (given way when it spans five ranks, on one list), three in a row to a straight flush
// on some lists, and four to a flush. True when a rule has decided.
bool VPBestHandAI::AdviseFromMadeHands(HandCategory quads, HandCategory trips, bool royalSpanTest,
                                       bool threeInARowFirst)
{
    // Indexed by the distance from `trips`: with trips at 6, three of a kind takes 39, two pair
    // (7) takes 42 and the high pair (8) takes 43. The ranking may have at most three categories
    // from `trips` on.
    constexpr std::array<AdviceCode, 3> kMadeCodes = {39, 42, 43};
    if (RoyalDraw(4))
        return Keep(true, 2);
    if (category >= 0)
    {
        // Only the four matching cards are held here, leaving the fifth free to be drawn again.
        if (category == quads)
            HoldMade(19);
        else if (category >= trips)
            HoldMade(kMadeCodes[category - trips]);
        else
            HoldAll();
        return true;
    }
    if (StraightFlushDraw(4))
        return Keep(true, 9);
    // When Keep refuses, it clears the marked cards and the search goes on with the next rule.
    if (RoyalDraw(3) && Keep(!royalSpanTest || !SpansFiveRanks(), 5))
        return true;
    if (threeInARowFirst && StraightFlushDraw(3) && Keep(IsConsecutive(), 13))
        return true;
    return FourToAFlush() && Keep(true, 35);
}

// Kinds 0 to 4: a dealt straight flush stands before the royal draw is looked at.
bool VPBestHandAI::AdviseHighPairList(HandCategory lastStanding, bool royalSpanTest)
{
    ClearHolds();
    // `lastStanding` is the last category held whole, so three of a kind comes right after it: 5,
    // the straight, gives 6, and on the bonus list 7 gives 8.
    return HoldMadeStraightFlush(1) ||
           AdviseFromMadeHands(kNoQuadsRule, lastStanding + 1, royalSpanTest, false);
}

void VPBestHandAI::AdviseEasyMoney()
{
    if (AdviseHighPairList(5, true))
        return;
    // Holds are in rising rank, so hold 1 is the second lowest. 10-J-Q-K has a jack there and goes
    // before the pair; 9-10-J-Q has a ten and has to wait until after it.
    if (StraightDraw(4) && Keep(IsConsecutive() && RankOfHold(1) > 10, 32))
        return;
    // Paying pairs were settled with the made hands, so this one is too low to pay.
    if (PairRank() != kNoRank)
        return HoldPair(45);
    if (StraightDraw(4) && Keep(IsConsecutive() && RankOfHold(1) < 11, 31))
        return;
    if (StraightFlushDraw(3) && Keep(IsConsecutive(), 13))
        return;
    if (RoyalDraw(2))
        return SetAdvice(7);
    if (StraightFlushDraw(3) && Keep(!SpansFiveRanks(), 14))
        return;
    // Draws with a gap are left by now; 9-J-Q-K passes with the jack as its second card.
    if (StraightDraw(4) && Keep(RankOfHold(1) > 10, 33))
        return;
    if (HoldHighCards(11))
        SetAdvice(52);
}

// Kinds 1 and 2 share their first rules up to three to a straight flush.
bool VPBestHandAI::AdviseWithHighStraights(HandCategory lastStanding)
{
    if (AdviseHighPairList(lastStanding, false))
        return true;
    // The third card decides: 9-10-J-Q has a jack there and goes before a low pair, while 8-9-10-J
    // has a ten and is taken after it.
    if (StraightDraw(4) && Keep(IsConsecutive() && (RankOfHold(1) > 10 || RankOfHold(2) > 10), 28))
        return true;
    if (PairRank() != kNoRank)
    {
        HoldPair(45);
        return true;
    }
    if (StraightDraw(4) && Keep(IsConsecutive() && RankOfHold(2) < 11, 29))
        return true;
    return StraightFlushDraw(3) && Keep(!SpansFiveRanks(), 12);
}

void VPBestHandAI::AdviseJacksBack()
{
    if (AdviseWithHighStraights(5))
        return;
    // Four in a row were taken earlier, so an ace on top now belongs to a draw with a gap, such as
    // 10-Q-K-A.
    if (StraightDraw(4) && Keep(RankOfHold(3) == kAce, 30))
        return;
    if (RoyalDraw(2))
        return SetAdvice(7);
    if (StraightDraw(4) && Keep(RankOfHold(1) > 10, 33))
        return;
    if (HoldHighCards(11))
        SetAdvice(52);
}

void VPBestHandAI::AdviseBonus()
{
    // Four of a kind fills three categories in this ranking, which moves the straight to 7.
    if (AdviseWithHighStraights(7))
        return;
    if (StraightDraw(4) && Keep(RankOfHold(3) == kAce, 30))
        return;
    if (RoyalDraw(2))
        return SetAdvice(7);
    if (StraightDraw(4) && Keep(RankOfHold(1) >= 11, 33))
        return;
    // Only a three to a straight flush that spans five ranks is left here.
    if (StraightFlushDraw(3))
        return SetAdvice(15);
    if (HoldHighCards(11))
        SetAdvice(52);
}

void VPBestHandAI::AdviseTensOrBetter()
{
    if (AdviseHighPairList(5, false))
        return;
    // The windows start at 7 to 10, and the top card must be a jack, queen or king. 8-9-10-J
    // therefore goes before a low pair, but J-Q-K-A does not.
    if (FindStraightDraw(4, 7, 11))
    {
        const int32_t top = holds[3] == kNoHold ? kNoRank : PlayRankAt(holds[3]);
        if (Keep(IsConsecutive() && top >= 11 && top <= 13, 26))
            return;
    }
    if (PairRank() != kNoRank)
        return HoldPair(45);
    if (FindStraightFlushDraw(3, 6, 11) &&
        Keep(!SpansFiveRanks() && (RankOfHold(2) == 10 || RankOfHold(2) == 11), 16))
        return;
    if (StraightDraw(4) && Keep(IsConsecutive(), 24))
        return;
    // Both limits apply to the higher of the two cards, so a pair of royal cards with an ace is
    // passed over.
    if (RoyalDraw(2) && Keep(RankOfHold(1) >= 11 && RankOfHold(1) <= 13, 8))
        return;
    // The single window from ten to ace, where a draw that got this far has a gap inside, such as
    // 10-J-K-A.
    if (FindStraightDraw(4, 10, 11) && Keep(RankOfHold(3) == kAce, 27))
        return;
    if (StraightFlushDraw(3) && Keep(!SpansFiveRanks(), 12))
        return;
    // Tens pay on these kinds, so they count as high cards too.
    if (HoldHighCards(10))
        SetAdvice(52);
}

// ---- Deuces wild (kinds 5, 6, 7) ----

void VPBestHandAI::AdviseDeucesWild()
{
    ClearHolds();
    if (CountWilds() >= 1)
        AdviseDeucesWildWithWilds();
    else
        AdviseDeucesWildNatural();
}

void VPBestHandAI::AdviseDeucesWildWithWilds()
{
    const int32_t wilds = CountWilds();
    // The flag leads straight to the four of a kind test further down. A hand that pays nothing
    // has it from the start, and four of a kind (5) gets it through its advice code. Three of a
    // kind (9) is the other hand that goes on; better ones are held whole.
    bool toWildFour = category == VPKinds::kNoCategory;
    if (category == 5)
        SetAdvice(wilds == 3 ? 41 : 21);
    else if (category >= 0 && category != 9)
        return HoldAll();
    if (!toWildFour)
    {
        if (WildRoyalDraw(wilds))
            return AppendWilds(3);
        // Must leave the advice alone, because the codes 41 and 21 are read below as the sign of
        // four of a kind.
        ClearHoldsOnly();
        if (WildStraightFlushDraw(wilds))
            return AppendWilds(11);
        ClearHoldsOnly();
        toWildFour = advice == 41 || advice == 21;
    }
    if (!toWildFour)
    {
        // One deuce has made three of a kind out of a natural pair, so the pair and the deuce are
        // kept. With two deuces the hand goes on to the draws.
        if (category != 9 || wilds <= 1)
        {
            SetAdvice(40);
            return HoldRepeated(true);
        }
        SetAdvice(47);
    }
    // Three deuces make four of a kind with any card, so they are held alone and the other two
    // cards are drawn again.
    if (IsWildFourOfAKind() && wilds == 3)
        return AppendWilds();
    if (IsWildFourOfAKind())
        return HoldRepeated(true);
    if (WildRoyalDraw(wilds))
        return AppendWilds(3);
    ClearHolds();
    if (WildStraightFlushDraw(wilds))
        return AppendWilds(11);
    ClearHolds();
    if (wilds == 2)
        return AppendWilds(47);
    // The draw fills holds 0 and 1, which leaves 2 for the deuce.
    if (wilds == 1 && RoyalDraw(2))
    {
        WildAsHold(2);
        return SetAdvice(6);
    }
    AppendWilds(49);
}

void VPBestHandAI::AdviseDeucesWildNatural()
{
    if (AdviseFromMadeHands(5, 9, false, true))
        return;
    // Pairs pay nothing here, not even two of them, and just one pair is held.
    if (PairRank() != kNoRank)
        return HoldPair(46);
    if (StraightDraw(4) && Keep(IsConsecutive(), 24))
        return;
    if (RoyalDraw(2) && Keep(RankOfHold(1) != kAce, 7))
        return;
    // The last rule: the draw is either kept with its code or cleared, which leaves no card held.
    if (StraightFlushDraw(3))
        Keep(!SpansFiveRanks(), 14);
}

// ---- Joker machines (kinds 8, 9) ----

void VPBestHandAI::AdviseJokerPoker()
{
    ClearHolds();
    if (HoldMadeStraightFlush(3))
        return;
    if (CountWilds() >= 1)
        AdviseJokerPokerWithJoker();
    else
        AdviseJokerPokerNatural();
}

// The joker's draws that kinds 8 and 9 share, each with the joker in the given hold.
bool VPBestHandAI::AdviseJokerDraw(bool found, int32_t jokerHold, AdviceCode code)
{
    // The caller's finder runs as the argument, before this body, so the natural cards are already
    // marked and `jokerHold` is the free place behind them. After a miss nothing is changed and
    // the caller can try the next draw.
    if (!found)
        return false;
    WildAsHold(jokerHold);
    SetAdvice(code);
    return true;
}

void VPBestHandAI::AdviseJokerPokerWithJoker()
{
    if (AdviseJokerDraw(RoyalDraw(3), 3, 4))
        return;
    if (category == 4)
    {
        SetAdvice(20);
        return HoldRepeated(true);
    }
    // Categories 0 to 3 and 4 have been dealt with, so this stands on a full house, a flush or a
    // straight.
    if (category >= 0 && category <= 7)
        return HoldAll();
    if (AdviseJokerDraw(StraightFlushDraw(3), 3, 10))
        return;
    ClearHolds();
    if (category == 8)
    {
        SetAdvice(40);
        return HoldRepeated(true);
    }
    for (int32_t suit = 0; suit < kSuits; ++suit)
    {
        // Three suited cards and the joker make four to a flush. With a king or an ace among them
        // it goes before the shorter draws; without one it waits until the end of the list.
        if (HasSuitCount(suit, 3) && (HasCard(suit, kKing) || HasCard(suit, kAce)))
        {
            HoldSuit(suit);
            return AppendWilds(37);
        }
    }
    if (AdviseJokerDraw(RoyalDraw(2), 2, 6) || AdviseJokerDraw(StraightFlushDraw(2), 2, 17))
        return;
    // A pair of kings or aces made with the joker (category 10) was not stood on above, so that
    // the better draws could go first; it is held here, the ace before the king.
    for (int32_t high : {kAce, kKing})
    {
        if (HasRank(high))
        {
            HoldRank(high);
            return AppendWilds(44);
        }
    }
    if (AdviseJokerDraw(StraightDraw(3), 3, 34))
        return;
    const int32_t suit = FirstSuitWithCount(3);
    if (suit != VPKinds::kJokerSuit)
        HoldSuit(suit);
    AppendWilds(suit != VPKinds::kJokerSuit ? 36 : 49);
}

void VPBestHandAI::AdviseJokerPokerNatural()
{
    if (AdviseFromMadeHands(4, 8, false, false))
        return;
    if (PairRank() != kNoRank)
        return HoldPair(46);
    if (StraightFlushDraw(3) && Keep(IsConsecutive(), 13))
        return;
    if (StraightDraw(4) && Keep(IsConsecutive(), 23))
        return;
    // Looked at a second time for the draws with one gap, such as 5-6-8, after the unbroken ones
    // and the straight draws have had their turn.
    if (StraightFlushDraw(3) && Keep(!SpansFiveRanks(), 14))
        return;
    if (RoyalDraw(2))
        return SetAdvice(7);
    HoldKingOrAce();
}

// The top card an ace, or a king: held for a pair of kings or better; an ace over a king keeps
// both.
void VPBestHandAI::HoldKingOrAce()
{
    // Cards 3 and 4 are the two highest of a full hand of five. Code 50 is set before 51 is
    // offered below, and as the first code stays, an ace with a king keeps 50.
    if (RankAt(4) == kAce && RankAt(3) == kKing)
    {
        SetAdvice(50);
        holds[0] = 3;
        holds[1] = 4;
    }
    else if (RankAt(4) == kAce || RankAt(4) == kKing)
        AddHold(4);
    if (HoldCount() > 0)
        SetAdvice(51);
    else
        ClearHolds();
}

void VPBestHandAI::AdviseJokersWild()
{
    ClearHolds();
    if (HoldMadeStraightFlush(3))
        return;
    if (CountWilds() >= 1)
        AdviseJokersWildWithJoker();
    else
        AdviseJokersWildNatural();
}

void VPBestHandAI::AdviseJokersWildWithJoker()
{
    if (AdviseJokerDraw(RoyalDraw(3), 3, 4))
        return;
    if (category == 4 || category == 8)
    {
        SetAdvice(category == 4 ? 20 : 40);
        return HoldRepeated(true);
    }
    if (category >= 0 && category <= 7)
        return HoldAll();
    if (StraightFlushDraw(3))
    {
        if (AdviseJokerDraw(CountWilds() == 1, 3, 10))
            return;
        ClearHolds();
    }
    if (AdviseJokerDraw(RoyalDraw(2), 2, 6) || AdviseJokerDraw(StraightFlushDraw(2), 2, 17) ||
        AdviseJokerDraw(StraightDraw(3), 3, 34))
        return;
    AppendWilds();
    // Goes from the top card down so that the joker is joined by the highest one. A jack is
    // enough: beside the joker, 3-6-8-Q keeps the queen, while 3-6-8-10 leaves the joker alone
    // with code 49.
    for (int32_t i = hand->Count() - 1; i >= 0; --i)
    {
        if (!IsWildAt(i) && RankAt(i) > 10)
        {
            AddHold(i);
            return SetAdvice(44);
        }
    }
    SetAdvice(49);
}

void VPBestHandAI::AdviseJokersWildNatural()
{
    if (AdviseFromMadeHands(4, 8, false, true))
        return;
    if (PairRank() != kNoRank)
        return HoldPair(46);
    if (StraightFlushDraw(3) && Keep(!SpansFiveRanks(), 14))
        return;
    if (StraightDraw(4) && Keep(IsConsecutive(), 24))
        return;
    // Draws that span fewer ranks were taken above, so what is found here uses all five ranks of
    // its window.
    if (StraightFlushDraw(3))
        return SetAdvice(15);
    if (RoyalDraw(2))
        return SetAdvice(7);
    if (StraightDraw(4) && Keep(!SpansFiveRanks(), 25))
        return;
    if (StraightFlushDraw(2) && Keep(IsConsecutive(), 18))
        return;
    const int32_t suit = FirstSuitWithCount(3);
    // With no three cards of one suit either, nothing is held and all five cards are drawn again.
    if (suit == VPKinds::kJokerSuit)
        return ClearHolds();
    HoldSuit(suit);
    SetAdvice(38);
}

// ---- Deuces and joker (kind 10) ----

void VPBestHandAI::AdviseDeucesAndJoker()
{
    ClearHolds();
    if (CountWilds() >= 1)
        AdviseDeucesAndJokerWithWilds();
    else
        AdviseDeucesAndJokerNatural();
}

void VPBestHandAI::HoldWildsOrMade(bool wildsOnly, AdviceCode code)
{
    // Holds are emptied first because both branches add cards: either the wild cards alone, or the
    // repeated ranks together with them.
    ClearHoldsOnly();
    if (wildsOnly)
        return AppendWilds(code);
    SetAdvice(code);
    HoldRepeated(true);
}

void VPBestHandAI::AdviseDeucesAndJokerWithWilds()
{
    const int32_t wilds = CountWilds();
    switch (category)
    {
        case 2:
            return HoldWildsOrMade(true, 22);
        case 4:
            // Four wild cards make five of a kind with any card, so they are held alone. With
            // fewer, every card is either wild or repeated, and the whole hand is kept under code
            // 1.
            return HoldWildsOrMade(wilds == 4, wilds == 4 ? 22 : 1);
        case 6:
            return HoldWildsOrMade(wilds == 3, wilds == 3 ? 41 : 21);
        case 10:
            if (WildRoyalDraw(wilds))
                return AppendWilds(3);
            ClearHolds();
            return HoldWildsOrMade(wilds == 2, wilds == 2 ? 47 : 40);
        case VPKinds::kNoCategory:
            break;
        default:
            return HoldAll();
    }
    // A hand that pays nothing has exactly one wild card here, since two already make three of a
    // kind and three make four.
    if (WildRoyalDraw(wilds))
        return AppendWilds(3);
    ClearHolds();
    if (wilds == 1 && StraightFlushDraw(3))
        return AppendWilds(10);
    ClearHolds();
    if (wilds == 1 && RoyalDraw(2))
        return AppendWilds(6);
    ClearHolds();
    if (wilds == 1 && StraightDraw(3))
    {
        // Three natural cards fill holds 0 to 2, so the wild card completes the four at 3.
        WildAsHold(3);
        return SetAdvice(34);
    }
    ClearHolds();
    const int32_t suit = FirstSuitWithCount(3);
    if (wilds == 1 && suit != VPKinds::kJokerSuit)
    {
        HoldSuit(suit);
        return AppendWilds(36);
    }
    if (wilds == 1 && StraightFlushDraw(2))
        return AppendWilds(17);
    AppendWilds(49);
}

void VPBestHandAI::AdviseDeucesAndJokerNatural()
{
    if (AdviseFromMadeHands(6, 10, false, false))
        return;
    // Two pair pays nothing on this kind, yet both pairs are held, so this has to come before the
    // single pair rule, which would keep only the lower one.
    if (IsTwoPair())
    {
        HoldExactPairs();
        return SetAdvice(42);
    }
    // Refuses a draw that spans five ranks: 5-7-9 gives 5 + 4 = 9 and is cleared, while 5-6-8 is
    // kept.
    if (StraightFlushDraw(3) && Keep(RankOfHold(0) + 4 != RankOfHold(2), 12))
        return;
    if (PairRank() != kNoRank)
        return HoldPair(46);
    // Gaps are accepted here. Without such a draw the holds and the advice stay empty.
    if (StraightDraw(4))
        SetAdvice(23);
}
