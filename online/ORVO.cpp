/*
 * Defines the shared core pointer and validation flag, both initially unset.
 */
#include "online/ORVO.h"

ORVO* TheORVOCore = nullptr;
int32_t ValidationInProgress = 0;
