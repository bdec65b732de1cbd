#pragma once

#include "games/poker/drawstud/computer/StudDraws.h"
#include "games/poker/drawstud/computer/StudSeatTables.h"
#include "games/poker/table/CardByte.h"
#include "games/poker/table/CardSet.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

#include <cstdint>
#include <optional>

// What every stud betting decider says and asks the same way: the action codes, its draws, its
// turn and its walk over the rivals (the other seats still in the hand, in seat order), and the
// steps each takes in the same order: opening a street, renewing its estimate, the bluff bias.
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

// The deciding seat and what every step of its decision asks of the table.
struct StudTurn
{
    PokerGame& game;
    PokerPot& pot;
    PokerPlayer& me;
    int32_t s;
    int32_t cardsHeld;
    int32_t seatsDealt;
    int32_t seatsLive;
};

// The current seat's turn, its player becoming the one every later step reads; none when no
// seat of the table is deciding.
inline std::optional<StudTurn> TakeStudTurn(int32_t cardsHeld, int32_t seatsDealt,
                                            int32_t seatsLive)
{
    PokerGame* game = ThePokerGame;
    const int32_t s = game ? game->GetCurrentSeat() : -1;
    PokerPlayer* me = game && s >= 0 && s < StudSeatTables::kSeats ? game->GetSeat(s) : nullptr;
    if (!me)
        return std::nullopt;
    StudSeatTables::studAiPlayer = me;
    return StudTurn{*game, game->GetPot(), *me, s, cardsHeld, seatsDealt, seatsLive};
}

using WinEstimate = double (*)(int32_t cardsHeld, int32_t seatsDealt);

template <typename Visit> void ForEachRival(const PokerGame& game, int32_t s, Visit visit)
{
    for (int32_t k = 0; k < PokerGame::kSeats; ++k)
    {
        const PokerPlayer* rival = game.GetSeat(k);
        if (k != s && rival && rival->GetStatus() == PokerPlayer::kIn)
            visit(k, *rival);
    }
}

// Every seat of the hand in seat order, each seen with the cards still hidden on this street
// (three on the last, else two): `own(hidden)` for the deciding seat, `rival(k, rival, hidden)`
// for each rival still in.
template <typename Own, typename Rival>
void ForEachSeatInView(const StudTurn& t, Own own, Rival rival)
{
    const int32_t hidden = t.cardsHeld == 7 ? 3 : 2;
    for (int32_t k = 0; k < PokerGame::kSeats; ++k)
    {
        const PokerPlayer* other = t.game.GetSeat(k);
        if (k == t.s)
            own(hidden);
        else if (other && other->GetStatus() == PokerPlayer::kIn)
            rival(k, *other, hidden);
    }
}

// The counts of the seat's completions by hand category, kept for the street's estimate.
inline void NoteCompletionCounts(int32_t s, const CardSet::CategoryCounts& counts)
{
    for (size_t c = 0; c < counts.size(); ++c)
        StudSeatTables::studCompletionCounts[s][c] = static_cast<int16_t>(counts[c]);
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

// The seat's bluff bias for the street: a draw of the personality's noise range, less a draw of
// its caution for every raise the rivals have made this hand, less a second draw of the range.
inline void DrawBluffBias(const StudTurn& t, int32_t caution, int32_t noise)
{
    int32_t raises = 0;
    ForEachRival(t.game, t.s,
                 [&](int32_t, const PokerPlayer& rival)
                 { raises += t.pot.GetRaisesThisHand(rival.GetHandIndex()); });
    const int32_t wary = Draw(caution + 1);
    const int32_t up = Draw(noise);
    const int32_t down = Draw(noise);
    StudSeatTables::studBluffBias[t.s] = static_cast<int16_t>(up - wary * raises - down);
}

// How a decider reads a street on its first decision: from which card count the hand readings
// are drawn, and how (see DrawHandReadings), and its estimate of the seat's chance.
struct StreetReadings
{
    int32_t firstStreet;
    int32_t base;
    int32_t draws;
    bool divide;
    WinEstimate estimate;
};

// The street's first decision, once its analysis is made: the street and the live seats are
// noted, the first street draws the hand readings, the estimate is taken and the plan starts
// normal.
inline void OpenStreet(const StudTurn& t, const StreetReadings& readings)
{
    StudSeatTables::studAnalysedStreet[t.s] = static_cast<int16_t>(t.cardsHeld);
    StudSeatTables::studEstimateLive[t.s] = static_cast<int16_t>(t.seatsLive);
    if (t.cardsHeld == readings.firstStreet)
        DrawHandReadings(t.s, readings.base, readings.draws, readings.divide);
    StudSeatTables::studWinEstimate[t.s] = readings.estimate(t.cardsHeld, t.seatsDealt);
    StudSeatTables::studBetMode[t.s] = kNormal;
}

// A later decision on the same street: rivals who folded since set the plan back to normal
// unless its mode holds, and the estimate is taken again.
inline void RenewEstimate(const StudTurn& t, bool modeHolds, WinEstimate estimate)
{
    if (StudSeatTables::studEstimateLive[t.s] != t.seatsLive && !modeHolds)
    {
        StudSeatTables::studEstimateLive[t.s] = static_cast<int16_t>(t.seatsLive);
        StudSeatTables::studBetMode[t.s] = kNormal;
    }
    StudSeatTables::studWinEstimate[t.s] = estimate(t.cardsHeld, t.seatsDealt);
}

// A call the odds allow with no betting mode chosen: the seat may go on calling along.
inline int32_t CallAlong(int16_t& mode, int32_t keepCallingChance)
{
    if (Chance(keepCallingChance))
        mode = kCallingAlong;
    return kCall;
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
