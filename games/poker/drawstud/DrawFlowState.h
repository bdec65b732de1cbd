#pragma once

#include "games/poker/table/CardSet.h"

#include <cstdint>

// The draw family's hand in progress, shared by its deal script, hand flow and seat actions. It
// lasts for the whole run: the casino form's deal leaves `anteMultiplier` as the last home deal
// set it, so only the states that say so change a value.
struct DrawFlowState
{
    static constexpr int32_t kCards = 5;

    int32_t playersDealt = 0;
    int32_t playersLeft = 0;
    int32_t anteMultiplier = 0;
    int32_t afterDraw = 0;
    int32_t potResult = 0;
    int32_t noMoreBetting = 0;
    int32_t nobodyOpened = 0;
    int32_t chosenAction = 0;
    int32_t suggestedAction = 0;
    int32_t spreadBetUnits = 0;
    int32_t unitsOnHand = 0;
    int32_t reshowPlayDialog = 0;
    int32_t remarkSituation = 0;
    int32_t reachedShowdown = 0;
    int32_t remarkSeat = 0;
    int32_t tournamentWinner = 0;
    CardSet::DiscardFlags discardFlags{};
    int32_t cardsDrawnNow = 0;
    int32_t redealRound = 0;
    int32_t redealSeatCount = 0;

    // A fresh run, for tests.
    void Reset() { *this = DrawFlowState(); }
};

extern DrawFlowState drawFlow;
