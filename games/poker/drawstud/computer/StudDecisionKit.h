#pragma once

#include "games/poker/drawstud/computer/StudDraws.h"
#include "games/poker/drawstud/computer/StudSeatTables.h"
#include "games/poker/table/CardByte.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

#include <cstdint>

// What every stud betting decider says and asks the same way: the action codes, its draws, and
// its walk over the rivals (the other seats still in the hand, in seat order).
namespace stud_decision
{
enum Action : int32_t
{
    kFold = 0,
    kCheck = 1,
    kBet = 2,
    kCall = 3,
    kRaise = 4,
    kDeclined = -1, // a betting level that did not go through
};

// The betting modes all stud deciders share; each adds its own sure-thing modes between.
enum Mode : int16_t
{
    kNormal = 1,
    kCallingAlong = 2,
    kValue1 = 3,
    kValue2 = 4,
    kValue3 = 5,
    kBluff1 = 11,
    kBluff2 = 12,
    kBluff3 = 13,
};

// The betting level a value or bluff mode plays; 0 for any other mode.
inline int32_t LevelOfMode(int16_t mode)
{
    if (mode >= kValue1 && mode <= kValue3)
        return mode - kValue1 + 1;
    if (mode >= kBluff1 && mode <= kBluff3)
        return mode - kBluff1 + 1;
    return 0;
}

inline bool Bluffing(int16_t mode)
{
    return mode >= kBluff1 && mode <= kBluff3;
}

inline int32_t Draw(int64_t n)
{
    return StudDraws::Below(n);
}

inline bool Chance(int32_t percent)
{
    return Draw(100) < percent;
}

inline CardByte CardOf(uint8_t rank, uint8_t suit)
{
    CardByte card;
    card.Compose(rank, suit);
    return card;
}

template <typename Visit> void ForEachRival(const PokerGame& game, int32_t s, Visit visit)
{
    for (int32_t k = 0; k < PokerGame::kSeats; ++k)
    {
        const PokerPlayer* rival = game.GetSeat(k);
        if (k != s && rival && rival->GetStatus() == PokerPlayer::kIn)
            visit(k, *rival);
    }
}

// The first betting round of a hand: the seat's optimism for the hand (base + `draws` draws of
// up to 20, in hundredths) and how far it trusts each seat's habit of stealing pots. The split
// games divide by 100 where the others multiply by 0.01; the two can differ in the last bit.
inline void DrawHandReadings(int32_t s, int32_t base, int32_t draws, bool divide)
{
    const auto hundredths = [divide](int32_t n) { return divide ? n / 100.0 : n * 0.01; };
    int32_t scale = base;
    for (int32_t i = 0; i < draws; ++i)
        scale += Draw(21);
    StudSeatTables::studEstimateScale[s] = hundredths(scale);
    for (int32_t k = 0; k < PokerGame::kSeats; ++k)
    {
        int32_t suspicion = 25;
        for (int32_t i = 0; i < 3; ++i)
            suspicion += Draw(51);
        StudSeatTables::studSuspicion[s][k] = hundredths(suspicion);
    }
}

// A turn that does not bet: a bluff facing a bet gives up; anything else may drop its plan, then
// checks or calls.
inline int32_t PassiveTurn(const PokerPot& pot, int16_t& mode, int32_t resetChance)
{
    if (!pot.MayCheck() && Bluffing(mode))
        return kFold;
    if (Chance(resetChance))
        mode = kNormal;
    return pot.MayCheck() ? kCheck : kCall;
}

inline bool EveryRivalCheckedOnce(const PokerGame& game, const PokerPot& pot, int32_t s)
{
    bool once = true;
    ForEachRival(game, s,
                 [&](int32_t, const PokerPlayer& rival)
                 { once = once && pot.GetChecksThisRound(rival.GetHandIndex()) == 1; });
    return once;
}
} // namespace stud_decision
