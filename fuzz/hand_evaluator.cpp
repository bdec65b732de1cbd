// Random card sets, switches and arguments through the evaluator and the card set operations:
// nothing may crash, and the fast path must agree with the general algorithm.
#include "games/poker/table/CardMask.h"
#include "games/poker/table/CardSet.h"
#include "games/poker/table/Combination.h"
#include "games/poker/table/HandEvaluator.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace
{
// Subset searches grow as the fifth power of the set; this keeps each input quick.
constexpr size_t kMaxCards = 12;

// Bits 0 to 6 fill the switches in their declared order, and bit 7 is ignored. A value of 5 turns
// on the first and the third.
HandSwitches SwitchesOf(uint8_t bits)
{
    return {(bits & 1) != 0,  (bits & 2) != 0,  (bits & 4) != 0, (bits & 8) != 0,
            (bits & 16) != 0, (bits & 32) != 0, (bits & 64) != 0};
}

void Check(bool holds)
{
    if (!holds)
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Three bytes come before the cards: the switches, the number of hole cards and a signed
    // argument shared by many calls below.
    if (size < 3)
        return 0;
    const HandSwitches switches = SwitchesOf(data[0]);
    const int holeCount = data[1] % 8;
    const int8_t argument = static_cast<int8_t>(data[2]);
    data += 3;
    size -= 3;
    CardSet hole;
    CardSet board;
    // The first holeCount cards go to the hole and the rest to the board: with holeCount 2 and
    // nine card bytes, two and seven. Bytes are not filtered, so duplicates and values that are no
    // real card get in, and a short input leaves the board empty.
    for (size_t i = 0; i < size && i < kMaxCards; ++i)
        (static_cast<int>(i) < holeCount ? hole : board).Add(data[i]);
    const CardSet all = hole.Concat(board);

    const HandValue value = all.Evaluate(switches);
    // Both must give the same value for the same cards and switches.
    Check(value == HandEvaluator::EvaluateDirect(all.Data(), all.Count(), switches));
    const CardSet best = all.BestFiveCards(switches);
    Check(best.Count() == (all.Count() <= 5 ? all.Count() : 5));
    Check(hole.BestOmahaCards(board, switches).Count() <= 5);
    // Results dropped here and below are not judged; the calls are made only to run the code.
    hole.EvaluateOmaha(board, switches);
    all.HighSpadeValue();
    all.QueenOfSpadesValue();
    all.SuitExtremeValue(static_cast<uint8_t>(argument), argument & 1);
    all.MaxSuitCount();
    all.CountStraightGaps();
    all.LongestRun();
    all.HasAtMostCardsAbove(argument, argument / 4);
    // With duplicates this holds only if Minus takes out one copy for each board card, not all
    // equal ones.
    Check(all.Minus(board).Count() == hole.Count());

    CardMask mask;
    mask.Fill();
    mask.RemoveCards(all);
    // The hole cards go back in after all cards were removed, so only the board's stay out.
    mask.AddCards(hole);
    // A card just taken must be gone from the mask, except for ranks from SemiWildCard up, which
    // may remain.
    for (CardByte card; mask.TakeNext(card);)
        Check(!mask.Contains(card) || card.GetRank() >= CardByte::SemiWildCard);

    // The analysis reads the faces and suits of any bytes without leaving its tables.
    all.StartingHandClass();
    all.ClassifyBoard();
    all.CincinnatiHandClass();
    all.CountLowRanks();
    board.BestPossibleLow();
    all.StraightFlushPossible(argument & 1);
    all.LowValue();
    all.DrawHandClass();
    all.DrawingHandClass();
    all.LowballHandClass();
    all.LowballSecondCardClass();
    all.LowballThirdCardClass();
    all.LowballFourthCardClass();
    CardSet::DiscardFlags flags{};
    all.ChooseDrawDiscards(argument, flags, static_cast<uint16_t>(argument & 3));
    // The sum lies between -88 and 167, so the cast loses nothing.
    all.ChooseLowballDiscards(static_cast<int16_t>(argument + 40), flags);
    // The split into three passed and four kept cards needs exactly seven.
    if (all.Count() == 7)
    {
        std::array<int, 3> positions;
        CardSet passed;
        CardSet kept;
        all.AnalyzeTrashHand(positions, passed, kept);
        Check(passed.Count() == 3 && kept.Count() == 4);
    }
    Check(hole.OmahaLowValue(board) <= HandValue(HandValue::HighCard + 9, 0));
    CardSet::HiLoStartFeatures start;
    hole.AnalyzeOmahaHiLoStart(start);
    uint32_t ways = 0;
    int16_t largestSuit = 0;
    all.CountStraightCombos7(ways, largestSuit);
    if (board.Count() >= 3 && board.Count() <= 5)
    {
        CardSet::DrawCounts draws;
        CardSet::LowDrawCounts lows;
        hole.AnalyzeOmahaHiLoDraws(board, lows, draws);
    }
    // Unlike the mask above, this one lacks the hole cards too.
    CardMask unseen;
    unseen.Fill();
    unseen.RemoveCards(all);
    CardSet::SplitCounts splits;
    hole.AnalyzeStudHighSpade(unseen, board, 1, splits);
    uint32_t losses, ties, wins;
    hole.AnalyzeHoldemHand(board, losses, ties, wins, static_cast<int16_t>(argument & 7));

    // At(holeCount) must read -1, the end mark after the last position. With holeCount 0 the two
    // conditions contradict each other, so Next() then has to return false at once. The step limit
    // bounds the time when there are many combinations.
    Combination choice(argument, holeCount);
    for (int steps = 0; steps < 64 && choice.Next(); ++steps)
        Check(choice.At(0) >= 0 && choice.At(holeCount) == -1);
    return 0;
}
