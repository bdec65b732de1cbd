/*
 * Gives the player's destructor its single definition, outside the header.
 */
#include "games/machines/VPPlayer.h"

VPPlayer::~VPPlayer() = default;
