#pragma once

#include <cstdint>

class PokerGame;
class PokerPlayer;

// The settlement of a board-card hand: each pot level paid to its winners (the whole level in a
// high game, the high and low halves in a split game), and the hand won uncontested when every
// other seat folded. Each leaves the end-of-hand remark kind in the hand state's lastAction and
// its speaker in remarkSeat.
class HoldemSettlement
{
public:
    // The pot level BeginShowdown prepared; ends with showdownPending cleared.
    static void SettleLevel(PokerGame& game);
    static void WinUncontested(PokerGame& game);

    // Split games divide each level into halves: hi/lo mode 2, or a split rule.
    static bool IsSplitGame(const PokerGame& game);

private:
    static void SettleHigh(PokerGame& game);
    static void SettleSplit(PokerGame& game);
    // Pays the pot's named winners of one half (or the whole level), each shown by its
    // marker; the chairs paid, in the pot's order, into `winners`. Their count.
    static int32_t PayWinners(PokerGame& game, int32_t half, int32_t* winners);
    static void SplitPotRemark(const PokerGame& game, const int32_t* winners, int32_t count);
    // The remark of a level's single winner by the size of what it won.
    static void WinSizeRemark(const PokerGame& game, int32_t chair, int64_t units);
    static void PairedHalvesRemark(const PokerGame& game, int32_t high, int32_t low);
    static bool IsComputer(const PokerGame& game, int32_t chair);
};
