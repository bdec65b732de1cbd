#pragma once

#include "engine/platform/Rect.h"

#include <cstdint>

class FrameBuffer;
class Sounder;
class kelRoom;
class kelSound;

// What the scene framework reads of the running game and gives to the screen, each answering
// sensibly before the game object or the window exists.

// The tick of the frame being run.
uint32_t kelNow();
// The timer's live tick, which runs on within a frame.
uint32_t kelLiveTick();
// Once set, no script changes state any more.
bool kelIsQuitting();
kelRoom* kelCurrentRoom();
// Null outside the application's Run, where the sounder lives.
Sounder* kelSounder();
// The game's first sound player; null without a game.
kelSound* kelGameSound();
// The player's sound-effects option.
bool kelSoundEffectsOn();
// A rectangle of the screen to redraw at the next update.
void kelAddDirtyRect(const Rect& screenRect);
// The picture everything is drawn into; null without a window.
FrameBuffer* kelScreen();
// A plane coming up brings a minimised game window back.
void kelRaiseWindow();
// Draws what changed and copies the whole screen at once, outside the frame's own update.
void kelRepaintScreen();
// Gives the processor back for a while; the frame does not go on meanwhile.
void kelPause(uint32_t milliseconds);
// A modal plane coming up takes the pointer back from whatever cursor was set.
void kelRestoreCursor();
// Passes a colour (three bytes) through the screen's brightness.
void kelApplyScreenGamma(uint8_t* colour);
// True when at least `period` ticks lie between now and `last`, either way round so that a
// wrapping clock never stalls; `last` then becomes now.
bool kelPeriodPassed(uint32_t& last, int32_t period);
// The developer settings for the two diagnostic texts.
bool kelShowFrameRate();
bool kelShowMousePosition();
