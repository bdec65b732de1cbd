/*
 * One zero-filled memory, built at the first call, serves all callers.
 */
#include "games/poker/board/BoardSeatMemory.h"

BoardSeatMemory& BoardSeatMemory::Get()
{
    static BoardSeatMemory memory;
    return memory;
}
