#pragma once

#include <cstdint>

// The working values of a betting turn, held by the family's own hand state: the turn reads and
// writes them through these references, so the draw and stud flows keep their own names.
struct BettingTurnState
{
    int32_t& playersLeft;
    int32_t& chosenAction;
    int32_t& suggestedAction;
    int32_t& potResult;
    int32_t& spreadBetUnits;
    int32_t& unitsOnHand;
    int32_t& remarkSituation;
    int32_t& noMoreBetting;
    int32_t& reshowPlayDialog;
};
