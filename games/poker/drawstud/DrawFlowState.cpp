/*
 * Provides the storage for the one shared drawFlow, built from its member initialisers.
 */
#include "games/poker/drawstud/DrawFlowState.h"

DrawFlowState drawFlow;
