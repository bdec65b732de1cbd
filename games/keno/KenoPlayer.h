#pragma once

#include "engine/kel/kelObject.h"

// The lounge's one keno player: the tickets live in the player records, so it holds nothing.
class KenoPlayer : public kelObject
{
};
