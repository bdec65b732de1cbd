/*
 * Gives the player's destructor its single definition, with the default behaviour.
 */
#include "games/machines/SlotsPlayer.h"

SlotsPlayer::~SlotsPlayer() = default;
