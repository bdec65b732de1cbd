/*
 * Defines the one simpleDraw object that the header declares extern.
 */
#include "games/poker/drawstud/SimpleDrawState.h"

SimpleDrawState simpleDraw;
