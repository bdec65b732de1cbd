#pragma once

// The least casino room: the bar, the menus and the chip controls of its room number, and
// nothing of a table, for tests of what every room has in common.

#include "casino/room/CasinoRoom.h"

namespace table_kit
{
class LeastRoom : public CasinoRoom
{
};
} // namespace table_kit
