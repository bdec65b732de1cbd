/*
 * Reads the state number of a kept record and loads the bank once the players are read.
 */
#include "casino/online/GameORVO.h"

#include "casino/online/ORVO.h"

int32_t OutOfDateVersion = 0;

int32_t FutureState::StateNumber() const
{
    if (bytes.size() < 4)
        return 0;
    // Lowest byte first: 5, 1, 0, 0 gives 261.
    return static_cast<int32_t>(uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 |
                                uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24);
}

void GameORVO::PlayersRead()
{
    connection->LoadBank();
}
