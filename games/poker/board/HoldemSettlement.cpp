/*
 * Pays out a board-card hand and chooses who remarks on it. SettleLevel sends a level to
 * SettleSplit or SettleHigh, which have the pot award it, pay the winners through Pay, and then
 * leave a remark kind and a chair in the shared HoldemHandState. WinUncontested does the same for
 * the last live seat without comparing hands. The pot names winners by seat number while the table
 * and the hand state go by chair, so FindSeatIndex stands between the two. Amounts stay in pot
 * units until they are multiplied by the bet unit on payment.
 */
#include "games/poker/board/HoldemSettlement.h"

#include "engine/platform/DebugPrint.h"
#include "engine/platform/Random.h"
#include "games/poker/board/HoldemHandState.h"
#include "games/poker/board/HoldemRemarks.h"
#include "games/poker/board/HoldemShowdown.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

namespace
{
// Halves of PayWinners: the whole level of a high game, or a split game's high or low half.
constexpr int32_t kWhole = 0;
constexpr int32_t kHighHalf = 1;
constexpr int32_t kLowHalf = 2;

HoldemHandState& Hand()
{
    return HoldemHandState::Get();
}

void Remark(int32_t kind, int32_t chair)
{
    Hand().lastAction = kind;
    Hand().remarkSeat = chair;
}

// Each call moves the pot on to its next winner, and a negative number ends the run, so a caller
// must use or store the result before asking again.
int32_t NextWinner(PokerPot& pot, int32_t half)
{
    return half == kWhole ? pot.NextPotWinner() : pot.NextHiLoWinner(half == kHighHalf);
}

int64_t Winnings(const PokerPot& pot, int32_t seatNumber, int32_t half)
{
    return half == kWhole ? pot.GetWinnings(seatNumber)
                          : pot.GetHiLoWinnings(seatNumber, half == kHighHalf);
}

void Mark(PokerPlayer& seat, int32_t half)
{
    if (half == kWhole)
        seat.ShowWinnerMarker();
    else if (half == kHighHalf)
        seat.ShowPotWonMarker();
    else
        seat.ShowHiLoWinnerMarker();
}

// Turns pot units into money: 12 units at a bet unit of 5 add 60. A seat number that finds no seat
// returns before money or marker is touched.
void Pay(PokerGame& game, int32_t seatNumber, int64_t units, int32_t half)
{
    PokerPlayer* seat = game.GetSeat(game.FindSeatIndex(seatNumber));
    if (!seat)
        return;
    seat->AddMoney(static_cast<int32_t>(units * game.GetBetUnit()));
    Mark(*seat, half);
}
} // namespace

bool HoldemSettlement::IsSplitGame(const PokerGame& game)
{
    return game.GetHiLoMode() == 2 || game.GetSplitRule() != 0;
}

bool HoldemSettlement::IsComputer(const PokerGame& game, int32_t chair)
{
    const PokerPlayer* seat = game.GetSeat(chair);
    return seat && seat->GetKind() == PokerPlayer::kComputer;
}

// The bound on count keeps the writes inside the callers' arrays, which hold kSeats entries. What
// is stored is the chair, not the seat number, because the remark methods look winners up with
// GetSeat.
int32_t HoldemSettlement::PayWinners(PokerGame& game, int32_t half, int32_t* winners)
{
    PokerPot& pot = game.GetPot();
    int32_t count = 0;
    for (int32_t number = NextWinner(pot, half); number >= 0 && count < PokerGame::kSeats;
         number = NextWinner(pot, half))
    {
        Pay(game, number, Winnings(pot, number, half), half);
        winners[count++] = game.FindSeatIndex(number);
    }
    return count;
}

void HoldemSettlement::SplitPotRemark(const PokerGame& game, const int32_t* winners, int32_t count)
{
    int32_t speaker = -1;
    // The first computer winner is taken without a draw, and each later one replaces the current
    // speaker on a coin flip. With three computer winners the chances are therefore 1/4, 1/4 and
    // 1/2 in the pot's order.
    for (int32_t i = 0; i < count; ++i)
        if (IsComputer(game, winners[i]) && (speaker < 0 || RandomBelow(2) == 0))
            speaker = winners[i];
    if (speaker < 0)
        return Remark(HoldemRemarks::kNone, Hand().remarkSeat);
    Remark(HoldemRemarks::kSplitPot, speaker);
}

// Size matters only while showdownPending is still set; otherwise the remark is a plain kWon. Both
// limits are strict, so a win equal to a threshold is also kWon. SmallPot makes its random draws
// only after the big-pot test has failed.
void HoldemSettlement::WinSizeRemark(const PokerGame& game, int32_t chair, int64_t units)
{
    const int32_t seats = Hand().dealtCount;
    int32_t kind = HoldemRemarks::kWon;
    if (Hand().showdownPending && units > HoldemRemarks::BigPot(game, seats))
        kind = HoldemRemarks::kWonBig;
    else if (Hand().showdownPending && units < HoldemRemarks::SmallPot(game, seats))
        kind = HoldemRemarks::kWonSmall;
    Remark(kind, chair);
}

void HoldemSettlement::SettleHigh(PokerGame& game)
{
    PokerPot& pot = game.GetPot();
    const int32_t result = pot.AwardPot(true);
    // SplitAward is a marker and not a seat number, so it has to be handled before the sign test
    // and before the result is used to pay anyone.
    if (result == PokerPot::SplitAward)
    {
        int32_t winners[PokerGame::kSeats];
        const int32_t count = PayWinners(game, kWhole, winners);
        DebugPrint("POKER POT: a level shared by %d seats\n", static_cast<int>(count));
        return SplitPotRemark(game, winners, count);
    }
    // Without a winner nothing is paid, and the remark already in the hand state stays.
    if (result < 0)
        return;
    DebugPrint("POKER POT: a level won by seat %d\n", static_cast<int>(result));
    const int64_t units = pot.GetWinnings(result);
    Pay(game, result, units, kWhole);
    WinSizeRemark(game, game.FindSeatIndex(result), units);
}

// Chooses one speaker when each half has a single winner. One seat taking both halves is named
// even if it is the human; the Cincinnati form of that remark is kept for a computer.
void HoldemSettlement::PairedHalvesRemark(const PokerGame& game, int32_t high, int32_t low)
{
    const bool cincinnati = game.GetKind() == PokerGame::kCincinnati;
    if (high == low)
        return Remark(cincinnati && IsComputer(game, high) ? HoldemRemarks::kWonBothCincinnati
                                                           : HoldemRemarks::kWonBothHalves,
                      high);
    const bool highComputer = IsComputer(game, high);
    const bool lowComputer = IsComputer(game, low);
    if (highComputer && lowComputer)
    {
        // In Cincinnati two draws out of three let the low winner speak for its half. The
        // remaining third falls through to the coin flip, which leaves 1/6 for each chair with
        // kHalvesApart.
        if (cincinnati && RandomBelow(3) != 0)
            return Remark(HoldemRemarks::kLowHalfCincinnati, low);
        return Remark(HoldemRemarks::kHalvesApart, RandomBelow(2) == 0 ? high : low);
    }
    if (highComputer)
        return Remark(HoldemRemarks::kHalvesApart, high);
    if (lowComputer)
        return Remark(cincinnati ? HoldemRemarks::kLowHalfCincinnati : HoldemRemarks::kHalvesApart,
                      low);
    Remark(HoldemRemarks::kNone, Hand().remarkSeat);
}

void HoldemSettlement::SettleSplit(PokerGame& game)
{
    PokerPot& pot = game.GetPot();
    // AwardPots must come first, since the sole winners, the winner lists and the winnings read
    // below are its results.
    pot.AwardPots(HoldemShowdown::Qualifier(game));
    const int32_t soleHigh = pot.SoleHiLoWinner(true);
    const int32_t soleLow = pot.SoleHiLoWinner(false);
    int32_t highs[PokerGame::kSeats];
    int32_t lows[PokerGame::kSeats];
    const int32_t highCount = PayWinners(game, kHighHalf, highs);
    const int64_t highUnits = soleHigh >= 0 ? pot.GetHiLoWinnings(soleHigh, true) : 0;
    const int64_t lowUnits = soleLow >= 0 ? pot.GetHiLoWinnings(soleLow, false) : 0;
    const int32_t lowCount = PayWinners(game, kLowHalf, lows);
    DebugPrint("POKER POT: a level split, %d high and %d low winners\n",
               static_cast<int>(highCount), static_cast<int>(lowCount));
    // A shared high half gets the split-pot remark only if the low half had no winner. With a low
    // winner as well, nobody is picked to speak.
    if (soleHigh == PokerPot::SplitAward)
    {
        if (soleLow == PokerPot::NoWinner)
            return SplitPotRemark(game, highs, highCount);
        return Remark(HoldemRemarks::kNone, Hand().remarkSeat);
    }
    if (soleHigh >= 0)
    {
        const int32_t high = game.FindSeatIndex(soleHigh);
        if (soleLow == PokerPot::NoWinner)
            return WinSizeRemark(game, high, highUnits);
        if (soleLow == PokerPot::SplitAward)
            return Remark(HoldemRemarks::kNone, Hand().remarkSeat);
        return PairedHalvesRemark(game, high, game.FindSeatIndex(soleLow));
    }
    // No high winner: the low half's winners speak as a level's would.
    if (soleLow == PokerPot::SplitAward)
        return SplitPotRemark(game, lows, lowCount);
    if (soleLow >= 0)
        WinSizeRemark(game, game.FindSeatIndex(soleLow), lowUnits);
}

void HoldemSettlement::SettleLevel(PokerGame& game)
{
    if (IsSplitGame(game))
        SettleSplit(game);
    else
        SettleHigh(game);
    // The caption is refreshed after the payments. The flag is cleared last because WinSizeRemark
    // reads it during the settlement above.
    game.UpdatePot(0);
    Hand().showdownPending = 0;
}

void HoldemSettlement::WinUncontested(PokerGame& game)
{
    PokerPot& pot = game.GetPot();
    const int32_t chair = game.FindSeatIndex(pot.FirstLiveSeat());
    PokerPlayer* winner = game.GetSeat(chair);
    if (!winner)
        return;
    winner->ShowWinnerMarker();
    const int32_t seats = Hand().dealtCount;
    const ObservationBlock block = HoldemShowdown::Block(game);
    // Every occupied seat records the win, the winner's own included, so that all observation
    // records cover the same hands.
    for (int32_t watcher = 0; watcher < PokerGame::kSeats; ++watcher)
        if (PokerPlayer* seat = game.GetSeat(watcher);
            seat && seat->GetKind() != PokerPlayer::kEmpty)
            seat->GetObservations().CountWon(block, chair, seats);
    // The total must be read before StartHand resets the pot, as both the payment and the remark's
    // size depend on it.
    const int64_t units = pot.GetPotTotal();
    winner->AddMoney(static_cast<int32_t>(units * game.GetBetUnit()));
    // The pot is the winner's now: its books and caption no longer hold what was paid.
    pot.StartHand(0);
    game.UpdatePot(0);
    // With thresholds of 40 and 6, a pot of 50 units gives kWonBig, 6 gives kWonUncontested and 5
    // gives kWonSmall.
    int32_t kind = HoldemRemarks::kWonSmall;
    if (units > HoldemRemarks::BigPot(game, seats))
        kind = HoldemRemarks::kWonBig;
    else if (units >= HoldemRemarks::SmallPot(game, seats))
        kind = HoldemRemarks::kWonUncontested;
    Remark(kind, chair);
}
