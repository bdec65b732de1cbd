#pragma once

#include "games/poker/table/ObservationRecord.h"

#include <cstdint>

class PokerGame;
class PokerPlayer;

// The stud flow's questions about the table's seats and the variant.
struct StudFlowSeats
{
    static PokerPlayer* Current(const PokerGame& game);
    // Status 1 or 2: the seat still holds a live hand.
    static bool InHand(const PokerPlayer* seat);
    static bool IsComputer(const PokerPlayer* seat);
    static bool IsHuman(const PokerPlayer* seat);
    // The computer seats with status 1 (or of every status), and one of them drawn at random,
    // counted in index order; -1 when there is none.
    static int32_t CountComputers(const PokerGame& game, bool liveOnly);
    static int32_t DrawComputer(const PokerGame& game, bool liveOnly);
    // The current seat moves on to the next seat with status 1 or 2 (or status 1 only).
    static void MoveToNextInHand(PokerGame& game, bool liveOnly);
    // The record of the variant's opponent observations.
    static ObservationBlock Block(const PokerGame& game);
    static int32_t SpeedDelay();
    // The pot's seat number of the seat at an index.
    static int32_t Number(const PokerGame& game, int32_t index);
};
