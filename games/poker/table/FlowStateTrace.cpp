/*
 * Prints a debug line only when the state differs from the last one entered.
 */
#include "games/poker/table/FlowStateTrace.h"

#include "engine/platform/DebugPrint.h"

void FlowStateTrace::Enter(int32_t state)
{
    if (state == last)
        return;
    last = state;
    DebugPrint("POKER %s: state %d\n", flow, static_cast<int>(state));
}
