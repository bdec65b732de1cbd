#pragma once

#include "games/paigow/PaigowHandAnalysis.h"

#include <cstdint>

// The two cards a group's routine sets aside for the two-card hand, as positions in the
// analysis's sort order, with the hand type the routine chose.
struct PaigowSplit
{
    int32_t type = 0;
    int32_t first = -1;
    int32_t second = -1;
};

// The house way of one analysed hand: the hand group, and the group's routine that picks the
// hand type and the two cards of the two-card hand. The routines lean on the analysis's exact
// positions; `straight` is the analysis's straight or its alternative.
class PaigowHouseWay
{
public:
    PaigowHouseWay(const PaigowHandAnalysis& hand, const PaigowHandAnalysis::Straight& straight)
        : hand(hand), straight(straight)
    {
    }

    static int32_t ChooseGroup(const PaigowHandAnalysis& hand);
    PaigowSplit Choose(int32_t group) const;

private:
    struct Pick
    {
        int32_t a = -1;
        int32_t b = -1;

        bool IsFull() const { return b >= 0; }
        void Take(int32_t position);
    };

    PaigowSplit Split(int32_t type, Pick pick) const { return {type, pick.a, pick.b}; }

    PaigowSplit HighCard() const;
    PaigowSplit OnePair() const;
    PaigowSplit TwoPair() const;
    PaigowSplit HighestPair(int32_t type) const;
    PaigowSplit ThreeOfAKind() const;
    PaigowSplit StraightOnly() const;
    PaigowSplit FlushOnly() const;
    PaigowSplit StraightAndPair() const;
    PaigowSplit FlushAndPair(int32_t leaveType) const;
    PaigowSplit JokerStraightAndPair() const;
    PaigowSplit JokerStraightAndAces() const;
    PaigowSplit JokerFlushAndPair() const;
    PaigowSplit JokerStraightFlushAndPair() const;
    PaigowSplit JokerStraightFlushAndAces() const;
    PaigowSplit StraightAndFlush(int32_t flushType) const;
    PaigowSplit StraightFlushAndPair() const;
    PaigowSplit StraightAndTwoPair() const;
    PaigowSplit FlushAndTwoPair() const;
    PaigowSplit StraightFlushAndTwoPair() const;
    PaigowSplit SetWithStraightOrFlush() const;
    PaigowSplit JokerFullHouse() const;
    PaigowSplit FullHouse() const;
    PaigowSplit FullHouseAndPair() const;
    PaigowSplit TwoThreeOfAKinds() const;
    PaigowSplit FourOfAKind() const;
    PaigowSplit FourOfAKindAndPair() const;
    PaigowSplit FourOfAKindAndThree() const;
    PaigowSplit FourOfAKindWithStraightOrFlush() const;

    // Common rules of the groups.
    Pick StraightSpares() const;
    Pick StraightSplit() const;
    Pick FlushSplit() const;
    bool PairLeavesStraight(int32_t rank) const;
    bool PairLeavesFlush(Pick pair) const;
    // The first two equal cards in sort order that leave a straight (or a flush), else the
    // straight (or flush) split.
    Pick PairLeavingStraightOrSplit() const;
    Pick PairLeavingFlushOrSplit() const;
    // The group 12 choice between the flush split and the straight split.
    Pick FlushOrStraightSplit(bool& tookStraight) const;
    Pick PairFinder() const;
    bool TwoPairKeptTogether() const;
    // Type `splitType` for the lower pair, `splitType` + 1 for the two highest singletons.
    PaigowSplit TwoPairTable(int32_t splitType) const;

    // Positions helpers.
    int32_t Singleton(int32_t n) const;
    int32_t SingletonValue(int32_t n) const;
    Pick FirstTwoOfValue(int32_t value) const;
    Pick LastTwoOfValue(int32_t value) const;
    int32_t RealAce() const;
    bool InFlushSuit(int32_t position) const;
    bool IsOffSuit(int32_t position) const;
    template <typename Test> Pick FirstTwo(int32_t from, int32_t to, Test test) const;
    template <typename Test> int32_t FirstFrom(int32_t from, Test test) const;
    // The card that stands for the rank in the straight: the joker where it does, else a
    // natural card of that rank other than `except`.
    int32_t CardForRank(int32_t rank, int32_t except) const;
    bool OutsideFirstFive(int32_t value) const;
    bool Equal(Pick pick) const;

    const PaigowHandAnalysis& hand;
    const PaigowHandAnalysis::Straight& straight;
};
