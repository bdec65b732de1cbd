/*
 * Evaluates the hand of a seat at the showdown and registers it with the pot. ShowHand is the
 * entry: it arranges the cards, passes the showing on to the seats' observation records, then
 * branches by variant to name the hand and hand its values to the pot. The settlement later uses
 * Qualifier as the bar for the low half, and Block to pick the observation record. Chairs index
 * the hand state and the seat memory, while the pot is addressed by seat number.
 */
#include "games/poker/board/HoldemShowdown.h"

#include "games/poker/board/BoardSeatMemory.h"
#include "games/poker/board/HoldemHandState.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

namespace
{
constexpr int32_t kWinningHigh = 1;
constexpr int32_t kWinningLow = 2;
constexpr int32_t kWholeLine = 5;
constexpr int32_t kCincinnatiBoard = 4;
constexpr uint8_t kEightOrBetter = 9;
constexpr uint8_t kAceLow = 1;
constexpr uint8_t kAceHigh = 14;

// Zero kickers make this the lowest value with its category and top card, which suits it as an
// exclusive upper limit for a less-than test.
HandValue Valued(uint8_t category, uint8_t top)
{
    HandValue value;
    value.Set(category, top, 0, 0, 0, 0);
    return value;
}

bool IsOmahaHiLo(const PokerGame& game)
{
    return game.GetKind() == PokerGame::kOmaha && game.GetHiLoMode() == 2;
}

// Texas records the shown starting class, worked out for a seat that never decided.
int32_t ShownClass(const PokerGame& game, int32_t chair, const PokerPlayer& shown)
{
    if (game.GetKind() != PokerGame::kTexasHoldem)
        return 0;
    BoardSeatMemory& memory = BoardSeatMemory::Get();
    // The class is worked out here only for an undecided seat; a seat that has decided keeps the
    // class already in its memory. The result is written back, so this lookup changes shared
    // state.
    if (memory.decidedBoard[chair] == BoardSeatMemory::kUndecided)
        memory.startClass[chair] = shown.GetCards().StartingHandClass();
    return memory.startClass[chair];
}

void TellTheTable(const PokerGame& game, int32_t chair, const PokerPlayer& shown)
{
    // Looked up once before the loop, so every watcher, the showing seat included, records the
    // same class.
    const int32_t handClass = ShownClass(game, chair, shown);
    for (int32_t seat = 0; seat < PokerGame::kSeats; ++seat)
        if (PokerPlayer* watcher = game.GetSeat(seat);
            watcher && watcher->GetKind() != PokerPlayer::kEmpty)
            watcher->GetObservations().RecordShowdown(HoldemShowdown::Block(game), chair,
                                                      HoldemHandState::Get().dealtCount, handClass);
}

// In a high-only game the cards are marked with 0 and one value is registered. Omaha hi-lo marks
// the high and low cards with separate codes, as the two hands may use different cards, and
// registers both values.
void ShowOmaha(const PokerGame& game, PokerPlayer& seat, int32_t number, const CardSet& board)
{
    PokerPot& pot = ThePokerGame->GetPot();
    const CardSet hole = seat.GetCards();
    const HandValue high = hole.EvaluateOmaha(board, HandSwitches::HighHand);
    seat.ShowHandName(high.GetCategory());
    if (!IsOmahaHiLo(game))
    {
        seat.MarkWinningCards(hole.BestOmahaCards(board, HandSwitches::HighHand), 0);
        return pot.ShowHand(number, high);
    }
    seat.MarkWinningCards(hole.BestOmahaCards(board, HandSwitches::HighHand), kWinningHigh);
    const HandValue low = hole.EvaluateOmaha(board, HandSwitches::AceToFiveLow);
    // A low that does not qualify is not named, though the pot still weighs it.
    if (low < HoldemShowdown::Qualifier(game))
    {
        seat.ShowLowHandName(low);
        seat.MarkWinningCards(hole.BestOmahaCards(board, HandSwitches::AceToFiveLow), kWinningLow);
    }
    pot.ShowHiLoHands(number, high, low, 0);
}

// A seat that declared one way gets the better of its two lines, and that one value fills both
// places of the pot call. A seat that declared both ways must take high and low from the single
// line it chose, even if the other line would be better for one of them.
void ShowCrissCross(int32_t chair, PokerPlayer& seat, int32_t number, const PokerPlayer& board)
{
    const HoldemHandState& hand = HoldemHandState::Get();
    HandValue highs[2];
    HandValue lows[2];
    HoldemShowdown::EvaluateLines(seat, board, highs, lows);
    PokerPot& pot = ThePokerGame->GetPot();
    const int32_t declared = HoldemShowdown::Declared(hand.declaration[chair]);
    if (declared == HoldemShowdown::kLow)
    {
        // For lows the smaller value is the better hand, the reverse of the high choice below.
        const HandValue low = lows[0] < lows[1] ? lows[0] : lows[1];
        seat.ShowLowHandName(low);
        return pot.ShowHiLoHands(number, low, low, declared);
    }
    if (declared == HoldemShowdown::kBoth)
    {
        // Any nonzero choice becomes 1, which keeps the index inside the two-element arrays.
        const int32_t line = hand.declareLine[chair] != 0 ? 1 : 0;
        seat.ShowHandName(highs[line].GetCategory());
        seat.ShowLowHandName(lows[line]);
        return pot.ShowHiLoHands(number, highs[line], lows[line], declared);
    }
    const HandValue high = highs[0] > highs[1] ? highs[0] : highs[1];
    seat.ShowHandName(high.GetCategory());
    pot.ShowHiLoHands(number, high, high, declared);
}
} // namespace

ObservationBlock HoldemShowdown::Block(const PokerGame& game)
{
    switch (game.GetKind())
    {
        case PokerGame::kTexasHoldem:
            return ObservationBlock::Texas;
        case PokerGame::kCincinnati:
            return ObservationBlock::Cincinnati;
        case PokerGame::kCrissCross:
            return ObservationBlock::CrissCross;
        default:
            return IsOmahaHiLo(game) ? ObservationBlock::OmahaHiLo : ObservationBlock::Omaha;
    }
}

void HoldemShowdown::EvaluateLines(const PokerPlayer& seat, const PokerPlayer& board,
                                   HandValue highs[2], HandValue lows[2])
{
    const CardSet hole = seat.GetCards();
    // The index is the board line, and highs and lows share it, so entry 1 of both comes from the
    // same cards.
    for (int32_t line = 0; line < 2; ++line)
    {
        const CardSet cards = hole.Concat(board.GetCrissCrossCards(line, kWholeLine));
        highs[line] = cards.Evaluate(HandSwitches::HighHand);
        lows[line] = cards.Evaluate(HandSwitches::AceToFiveLow);
    }
}

// A low has to compare below this value, not equal it. In Omaha hi-lo the bar is a bare 9-high: an
// 8-high low is under it, while a 9-high low with real kickers is not. The pair bar admits hands
// without a pair, and the five-of-a-kind bar lets every lower category through.
HandValue HoldemShowdown::Qualifier(const PokerGame& game)
{
    if (IsOmahaHiLo(game))
        return Valued(HandValue::HighCard, kEightOrBetter);
    if (game.GetKind() == PokerGame::kCincinnati || game.GetSplitRule() == 1)
        return Valued(HandValue::Pair, kAceLow);
    return Valued(HandValue::FiveOfAKind, kAceHigh);
}

int32_t HoldemShowdown::Declared(int32_t declaration)
{
    return declaration == kLow || declaration == kBoth ? declaration : kHigh;
}

// Takes the pot's seat number and finds the chair from it. If the seat or the board seat is
// missing it returns early, and nothing is recorded or registered with the pot.
void HoldemShowdown::ShowHand(PokerGame& game, int32_t seatNumber)
{
    const int32_t chair = game.FindSeatIndex(seatNumber);
    PokerPlayer* seat = game.GetSeat(chair);
    const PokerPlayer* board = game.GetBoardSeat();
    if (!seat || !board)
        return;
    seat->SortAndArrangeCards();
    // The records are told before the variant branches, because each branch returns straight from
    // its pot call.
    TellTheTable(game, chair, *seat);
    PokerPot& pot = game.GetPot();
    const CardSet hole = seat->GetCards();
    switch (game.GetKind())
    {
        case PokerGame::kTexasHoldem:
        {
            const HandValue high = hole.Concat(board->GetCards()).Evaluate(HandSwitches::HighHand);
            seat->ShowHandName(high.GetCategory());
            return pot.ShowHand(seatNumber, high);
        }
        case PokerGame::kCincinnati:
        {
            const HandValue high = hole.Concat(board->GetCincinnatiCards(kCincinnatiBoard))
                                       .Evaluate(HandSwitches::HighHand);
            seat->ShowHandName(high.GetCategory());
            // The split half goes by the hole cards alone, never the board's.
            const HandValue split =
                hole.SuitExtremeValue(game.GetBoardCardSuit(), game.IsBoardCardHigh() != 0);
            return pot.ShowHiLoHands(seatNumber, high, split, 0);
        }
        case PokerGame::kCrissCross:
            return ShowCrissCross(chair, *seat, seatNumber, *board);
        default:
            return ShowOmaha(game, *seat, seatNumber, board->GetCards());
    }
}
