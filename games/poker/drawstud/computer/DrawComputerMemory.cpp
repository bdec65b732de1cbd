/*
 * Defines the single memory that the draw betting and discard deciders share.
 */
#include "games/poker/drawstud/computer/DrawComputerMemory.h"

DrawComputerMemory drawMemory;
