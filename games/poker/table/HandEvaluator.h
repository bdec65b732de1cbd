#pragma once

#include "games/poker/table/CardByte.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/HandValue.h"

#include <array>
#include <cstdint>
#include <optional>

// Ranks any number of cards as a high, low or home-game hand, wild cards included. The general
// algorithm counts the cards by face value; ordinary hands without wild cards take the bit-mask
// path of FastHandEvaluator, and high hands of five to seven cards a lookup in HighHandTable,
// which give the same value.
class HandEvaluator
{
public:
    // A hand never holds more cards than a deck; an evaluation reads no further, which keeps the
    // subset searches bounded.
    static constexpr int kMaxCards = 52;

    static HandValue Evaluate(const CardByte* cards, int count, const HandSwitches& switches);
    // The general algorithm alone, never the fast path.
    static HandValue EvaluateDirect(const CardByte* cards, int count, const HandSwitches& switches);
    // The best value of the five-card hands of the first count (5 to kMaxCards) cards; the first
    // of equal hands is kept, in best when it is given.
    static HandValue BestOfFives(const CardByte* cards, int count, const HandSwitches& switches,
                                 std::array<CardByte, 5>* best = nullptr, bool fast = true);

private:
    // The buffer's look-ups of the high-hand table fall back on the same evaluation as Evaluate's.
    friend class HandBuffer;

    // The faces a hand shows after its category's faces, and which of them a wild card stands for.
    struct Kickers
    {
        std::array<int, 5> faces{};
        std::array<bool, 5> wild{};
        int size = 0;
    };

    [[gnu::noinline]] static HandValue EvaluateOther(const CardByte* cards, int count,
                                                     const HandSwitches& switches);
    static HandValue General(const CardByte* cards, int count, const HandSwitches& switches,
                             bool fast);

    HandEvaluator(const CardByte* cards, int count, const HandSwitches& switches);
    HandValue Value();

    int CountAt(int face) const;
    bool Present(int face) const;
    bool SuitHolds(int suit, int face) const { return (suitFaces[suit] >> face & 1) != 0; }
    bool Better(HandValue value, HandValue best) const;
    void FindMostFrequent();
    void FindStraightsAndFlushes();
    template <typename Held> bool RunCovered(int top, Held held) const;
    int StraightTop(int suit) const;

    std::optional<HandValue> Shape(uint8_t category, int top, int bottom, int suit) const;
    std::optional<HandValue> BestShapeFlush(uint8_t category, int top, int bottom) const;
    std::optional<HandValue> TigerFlush() const;
    std::optional<HandValue> DogFlush() const;
    std::optional<HandValue> Tiger() const;
    std::optional<HandValue> Dog() const;
    std::optional<HandValue> StraightFlush() const;
    std::optional<HandValue> BestFlush() const;
    HandValue FlushValue(int suit) const;
    int FourFlushFifth(int suit, const std::array<int, 5>& faces) const;
    bool MakesLowPattern(const std::array<int, 5>& faces) const;

    Kickers FindKickers(int places, uint16_t used) const;
    void BreakLowPatterns(Kickers& kickers) const;
    void BreakLittleDog(Kickers& kickers) const;
    static int IndexOfWild(const Kickers& kickers, int atMost);
    static void SortKickers(Kickers& kickers);
    int LowestFreeFace(int from, const Kickers& kickers, uint16_t used) const;
    HandValue WithKickers(uint8_t category, int top, uint16_t used, int places) const;
    HandValue FourOfAKind() const;
    HandValue FullHouse() const;
    HandValue TwoPair() const;
    HandValue HighCard() const;

    const HandSwitches switches;
    const int cardCount;
    const int scanTop;
    const int scanBottom;
    const int lowestFace;
    int wild = 0;
    int semiWild = 0;
    // Wild cards that count for pairs (a high hand only), and those that fill straights and
    // flushes (a high hand only, the semi-wild cards with them).
    int wildInHigh = 0;
    int pool = 0;
    // Cards per face 1 to 14, and per suit (clubs, diamonds, hearts, spades) the faces held.
    std::array<int, 15> counts{};
    std::array<uint16_t, 4> suitFaces{};
    std::array<int, 4> suitCount{};
    int f1 = 0;
    int c1 = 0;
    int f2 = 0;
    int c2 = 0;
    int straightTop = 0;
    std::array<bool, 4> flush{};
    std::array<bool, 4> fourFlush{};
};
