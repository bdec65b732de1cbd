#pragma once

#include <cstdint>

class PokerGame;
class PokerPlayer;
class PokerRemarks;
class kelScript;

// What the computer characters say during a board-card hand: a remark on each of their own
// actions, one at the end of the hand by the winner or, when the human won, by an opponent, and
// one when a tournament ends. Each wakes the given script when its line ends, or at once when
// the character keeps quiet.
class HoldemRemarks
{
public:
    // The remark kinds the settlement leaves in the hand state's lastAction.
    enum Kind : int32_t
    {
        kNone = 0,
        kWon = 7,
        kChipLeader = 8,
        kWonSmall = 9,
        kWonBig = 10,
        kWonUncontested = 11,
        kSplitPot = 12,
        kWonBothHalves = 13,
        kWonBothCincinnati = 14,
        kHalvesApart = 15,
        kLowHalfCincinnati = 16,
    };
    // The action kinds of the hand state's lastAction.
    enum Action : int32_t
    {
        kForcedBet = 0,
        kFolded = 1,
        kChecked = 2,
        kCalled = 3,
        kOpened = 4,
        kRaised = 5,
        kAllIn = 6,
    };

    using Say = void (PokerRemarks::*)(kelScript*);

    // The remark on an action kind, null for none.
    static Say ActionRemarkFor(PokerGame& game, int32_t action);
    // False when the action has no remark; the script is then left for the caller to wake.
    static bool ActionRemark(PokerGame& game, PokerPlayer& seat, int32_t action, kelScript* script);
    // False when nobody speaks.
    static bool EndOfHandRemark(const PokerGame& game, kelScript* script);
    static void TournamentRemark(const PokerGame& game, int32_t winner, kelScript* script);

    // (R(2N) + R(2N) + 5) late maximums, the threshold of a big pot, drawn in that order.
    static int64_t BigPot(const PokerGame& game, int32_t dealtCount);
    // (R(N/4) + R(N/4) + 3) early bets, the threshold of a small pot.
    static int64_t SmallPot(const PokerGame& game, int32_t dealtCount);

private:
    static void HumanWonRemark(const PokerGame& game, int32_t kind, kelScript* script, bool& spoke);
    static bool ComputerWonRemark(const PokerGame& game, PokerPlayer& seat, int32_t kind,
                                  kelScript* script);
    // The k-th computer seat in seat order, k drawn from their number; with `liveOnly` only
    // those still in the hand. Null when there is none.
    static PokerPlayer* DrawOpponent(const PokerGame& game, bool liveOnly);
};
