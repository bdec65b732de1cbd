#pragma once

#include <cstdint>

class PokerGame;
class PokerPlayer;
class PokerPot;

// What the stud hand's seats do to the pot, for the deal, the redeal and the betting turn. Each
// acts on the table's current seat: it takes the money, shows the plaque, moves the chips and
// answers the pot. Called with `classifyOnly` set they change nothing but the remark situation
// and answer kClassified. A seat whose means only equal what it owes goes all-in.
class StudSeatActions
{
public:
    static constexpr int32_t kClassified = -99;

    // Remark situations of the betting actions.
    static constexpr int32_t kSituationNone = 0;
    static constexpr int32_t kSituationFold = 1;
    static constexpr int32_t kSituationCheck = 2;
    static constexpr int32_t kSituationCall = 3;
    static constexpr int32_t kSituationBet = 4;
    static constexpr int32_t kSituationRaise = 5;
    static constexpr int32_t kSituationAllIn = 6;

    static int32_t StudAnteCurrentSeat(PokerGame& game);
    static int32_t StudCallCurrentSeat(int32_t classifyOnly);
    // Units of 0 or less bet or raise the street's fixed size.
    static int32_t StudBetCurrentSeat(int32_t classifyOnly, int32_t units);
    static int32_t StudRaiseCurrentSeat(int32_t classifyOnly, int32_t units);
    // The seat gives up its hand: its cards stay in its list, hidden, until the hand ends.
    static int32_t StudFoldCurrentSeat(PokerGame& game);
    // The casino form's first round: the worst card showing bets the blind open, or all it has.
    static int32_t StudBlindOpenCurrentSeat(PokerGame& game);
    // The fixed raise the casino play dialog offers, in dollars, capped at the seat's means.
    static int32_t StudRaiseAmount();

    // Early streets bet the early sizes; Pass the Trash counts its phases the other way.
    static bool EarlyStreet(const PokerGame& game);
    static bool FirstUpCardStreet(const PokerGame& game);
    static int32_t FixedSize(const PokerGame& game);
    static int32_t RoundMaximum(const PokerGame& game);

private:
    // The fixed raise, less the blind open until the first raise completes it.
    static int32_t FixedRaise(const PokerGame& game);
    static int32_t AllIn(PokerGame& game, PokerPlayer& seat, int32_t classifyOnly, int64_t means,
                         int (PokerPot::*record)(int64_t), int64_t recorded);
};
