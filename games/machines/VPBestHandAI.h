#pragma once

#include "engine/kel/kelObject.h"
#include "games/machines/VPHandCards.h"
#include "games/machines/VPKinds.h"

#include <array>
#include <cstdint>

// Which strategy text explains the advised hold, 0 to 52.
using AdviceCode = int8_t;

// Judges the machine's five cards: ranks them into the kind's pay categories and works out the
// cards a careful player would hold, with the code of the text that says why. Each kind follows
// its own list of rules; the lists differ in order and detail on purpose, since each was tuned
// to its own pays.
class VPBestHandAI : public kelObject
{
public:
    static constexpr int8_t kNoHold = -1;

    // Keeps the hand (not owned; it must outlive the next call) and the kind. A kind above 10
    // gives -1.
    HandCategory RankHand(MachineKind kind, const VPHandCards& cards);
    // Ranks the hand, then fills the holds and the advice from the kind's rule list.
    void ChooseHolds(MachineKind kind, const VPHandCards& cards);

    HandCategory GetCategory() const { return category; }
    AdviceCode GetAdvice() const { return advice; }
    // Hand indices to hold, filled from the front; -1 marks an empty entry.
    const std::array<int8_t, VPHandCards::kSize>& GetHolds() const { return holds; }
    bool IsAdvised(int32_t handIndex) const;

private:
    static constexpr int32_t kNoRank = 0;
    // The high-pair lists keep four of a kind standing with the other made hands.
    static constexpr HandCategory kNoQuadsRule = VPKinds::kMaxCategories;

    // Hand tests.
    int32_t RankAt(int32_t index) const { return hand->At(index).rank; }
    int32_t SuitAt(int32_t index) const { return hand->At(index).suit; }
    // The kind's play rank (`VPKinds::PlayRank`), kept at hand since it is asked for so often.
    int32_t PlayRankAt(int32_t index) const
    {
        return deucesWild && RankAt(index) == 2 ? VPKinds::kWildRank : RankAt(index);
    }
    bool IsWildAt(int32_t index) const;
    bool IsStraight() const;
    bool IsFlush() const;
    bool IsRoyalFlush() const;
    int32_t LargestGroup() const;
    int32_t CountRank(int32_t rank) const;
    int32_t PairRank() const;
    int32_t CountPairs() const;
    bool IsTwoPair() const { return CountPairs() == 2; }
    int32_t CountWilds() const { return wildCount; }
    void NoteCounts();
    int32_t WildPairRank() const;
    bool IsWildFlush() const;
    bool IsWildStraight() const;
    bool IsWildFourOfAKind() const;
    bool IsWildRoyalFlush() const;
    bool IsFiveOfAKind() const;
    bool IsAnyStraightFlush() const;
    bool IsAnyFourOfAKind() const;
    bool IsAnyFullHouse() const;
    bool IsAnyThreeOfAKind() const;

    // Rankings by group.
    HandCategory RankJacksOrTens(int32_t lowestPair) const;
    HandCategory RankBonus() const;
    HandCategory RankDeucesWild() const;
    HandCategory RankJoker() const;
    HandCategory RankDeucesAndJoker() const;

    // Draw finders; presence goes by play rank, so wild cards are never present.
    void NotePresence();
    bool HasCard(int32_t suit, int32_t rank) const;
    bool HasRank(int32_t rank) const;
    bool InWindow(int32_t index, int32_t start) const;
    bool FindStraightFlushDraw(int32_t n, int32_t first, int32_t last);
    bool FindStraightDraw(int32_t n, int32_t first, int32_t last);
    void MarkWindow(int32_t suit, int32_t start);
    bool HasSuitCount(int32_t suit, int32_t n) const;
    int32_t FirstSuitWithCount(int32_t n) const;
    bool SpansFiveRanks() const;
    bool IsConsecutive() const;
    int32_t RankOfHold(int32_t hold) const;
    bool RoyalDraw(int32_t n) { return FindStraightFlushDraw(n, 10, 11); }
    bool StraightFlushDraw(int32_t n) { return FindStraightFlushDraw(n, 1, 11); }
    bool StraightDraw(int32_t n) { return FindStraightDraw(n, 1, 11); }
    bool FourToAFlush();
    bool WildRoyalDraw(int32_t wilds);
    bool WildStraightFlushDraw(int32_t wilds);

    // Holds and advice.
    void SetAdvice(AdviceCode code);
    void ClearHolds();
    void ClearHoldsOnly();
    void AddHold(int32_t handIndex);
    int32_t HoldCount() const;
    void HoldAll();
    void HoldRepeated(bool withWilds);
    void HoldExactPairs();
    void HoldRank(int32_t rank);
    void HoldSuit(int32_t suit);
    void AppendWilds();
    void AppendWilds(AdviceCode code);
    bool Keep(bool condition, AdviceCode code);
    void HoldPair(AdviceCode code);
    void WildAsHold(int32_t hold);
    bool HoldHighCards(int32_t lowest);
    void HoldMade(AdviceCode code);
    void HoldWildsOrMade(bool wildsOnly, AdviceCode code);
    void HoldKingOrAce();

    // The rule lists by kind.
    void AdviseEasyMoney();
    bool AdviseFromMadeHands(HandCategory quads, HandCategory trips, bool royalSpanTest,
                             bool threeInARowFirst);
    bool AdviseHighPairList(HandCategory lastStanding, bool royalSpanTest);
    bool AdviseWithHighStraights(HandCategory lastStanding);
    bool AdviseJokerDraw(bool found, int32_t jokerHold, AdviceCode code);
    void AdviseJacksBack();
    void AdviseBonus();
    void AdviseTensOrBetter();
    void AdviseDeucesWild();
    void AdviseDeucesWildWithWilds();
    void AdviseDeucesWildNatural();
    void AdviseJokerPoker();
    void AdviseJokerPokerWithJoker();
    void AdviseJokerPokerNatural();
    void AdviseJokersWild();
    void AdviseJokersWildWithJoker();
    void AdviseJokersWildNatural();
    void AdviseDeucesAndJoker();
    void AdviseDeucesAndJokerWithWilds();
    void AdviseDeucesAndJokerNatural();
    bool HoldMadeStraightFlush(HandCategory lowest);

    const VPHandCards* hand = nullptr;
    MachineKind kind = -1;
    bool deucesWild = false;
    HandCategory category = -1;
    std::array<int8_t, VPHandCards::kSize> holds = {kNoHold, kNoHold, kNoHold, kNoHold, kNoHold};
    AdviceCode advice = 0;
    // Per suit, bit r set when the suit's card of play rank r is in the hand (bit 1 too for an
    // ace, which also plays low); `ranksPresent` is their union.
    std::array<uint32_t, 4> suitRanks = {};
    uint32_t ranksPresent = 0;
    // Ranks 2 to 14 present in each suit.
    std::array<int32_t, 4> suitCounts = {};
    // Cards of each raw rank, and wild cards, in the hand last ranked.
    std::array<int8_t, VPKinds::kJokerRank + 1> rankCounts = {};
    int32_t wildCount = 0;
};
