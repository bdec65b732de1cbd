#pragma once

#include <cstdint>

class PokerGame;
class PokerPlayer;

// The betting steps of a board-card hand for the table's current seat: call, bet, raise, the
// blind open and the blinds that start a casino game's first round. A seat that cannot cover a
// step goes all-in with what it has. A dry run only works out the kind of action (the hand
// state's lastAction) for the seat's remark, moving and showing nothing.
class HoldemBetting
{
public:
    // The answer of a dry run, in place of the pot's.
    static constexpr int32_t kDryRun = -99;

    // Each answers as the pot does: the next seat number to act, or -1, -2, -3.
    static int32_t HoldemCall(int32_t dryRun);
    // Units below 1 mean the round's fixed bet.
    static int32_t HoldemBet(int32_t dryRun, int32_t units);
    static int32_t HoldemRaise(int32_t dryRun, int32_t units);
    static int32_t HoldemBlindOpen(int32_t units);
    // A casino game's forced bets, from the first seat after the dealer: the pot's answer,
    // with the seat it names made current.
    static int32_t PostBlinds();

    // The round's fixed bet in units: the early bet until the variant's late rounds.
    static int32_t FixedBet(const PokerGame& game, int32_t boardUp);
    static bool IsLateRound(const PokerGame& game, int32_t boardUp);
    // The part of the last bet or ante that nobody could call goes back to its seat.
    static void ReturnUncalled(PokerGame& game);

private:
    static PokerPlayer& Current();
    // Takes the units from the seat into the pot.
    static void Pay(int32_t units);
    // The seat puts in all it has, shown as all-in.
    static void PayAllIn();
};
