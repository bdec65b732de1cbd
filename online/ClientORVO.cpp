/*
 * Sends the server message 65 with an empty body, whichever player left.
 */
#include "online/ClientORVO.h"

#include "online/ORVO.h"

int32_t ClientORVO::PlayerRemoved(int32_t player)
{
    connection->SendToServer(65, {});
    return 0;
}
