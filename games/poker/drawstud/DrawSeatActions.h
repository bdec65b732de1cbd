#pragma once

#include <cstdint>

class PokerGame;
class PokerPlayer;
class PokerPot;

// The draw flow's seat actions on the table's current seat: each takes the money from the seat,
// shows its plaque, moves the chips, records the action in the pot and answers the pot. Called
// with `classifyOnly` set they change nothing but the remark situation (and, for an opening bet
// under the jacks rule, the seat's opened flag), so that a character's remark can be chosen
// before the action is shown; they then answer kClassified.
class DrawSeatActions
{
public:
    static constexpr int32_t kClassified = -99;

    // Remark situations of the actions.
    static constexpr int32_t kSituationBlind = 0;
    static constexpr int32_t kSituationFold = 1;
    static constexpr int32_t kSituationCheck = 2;
    static constexpr int32_t kSituationCall = 3;
    static constexpr int32_t kSituationBet = 4;
    static constexpr int32_t kSituationJacksOpen = 5;
    static constexpr int32_t kSituationRaise = 6;
    static constexpr int32_t kSituationAllIn = 7;

    static int32_t AnteCurrentSeat();
    // The seat pays `ante` units, or all its whole units all-in when they are not more; the
    // pot's answer.
    static int32_t PayAnte(PokerGame& game, PokerPlayer& seat, int64_t ante);
    static int32_t CallCurrentSeat(int32_t classifyOnly);
    // An amount of 0 or less bets the round's fixed size.
    static int32_t BetCurrentSeat(int32_t classifyOnly, int32_t amount);
    static int32_t RaiseCurrentSeat(int32_t classifyOnly, int32_t amount);
    static int32_t BlindOpenCurrentSeat(int32_t amount);
    // The casino form's forced raise after the blind open, up to the early bet.
    static int32_t BlindRaiseCurrentSeat();

    // The round's fixed bet and raise size in units: the early bet before the draw, the late one
    // after it.
    static int32_t FixedSize(const PokerGame& game);
    // Whole units of the seat's money.
    static int64_t Means(const PokerGame& game, const PokerPlayer& seat);

private:
    static PokerPlayer* CurrentSeat(PokerGame& game);
    // Takes the units from the seat and puts their chips in the pot, after the pot has recorded
    // them, so that the caption shows them; answers the pot's answer.
    static int32_t Pay(PokerGame& game, PokerPlayer& seat, int64_t units, int32_t answer);
    // The short-of-money form of every action but the ante: the seat pays `paid` units and the
    // pot records `recorded` units all-in.
    static int32_t AllIn(PokerGame& game, PokerPlayer& seat, int32_t classifyOnly, int64_t paid,
                         int (PokerPot::*record)(int64_t), int64_t recorded);
};
