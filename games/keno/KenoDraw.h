#pragma once

#include "casino/files/KenoHistory.h"

#include <cstdint>

// The draw of one keno game as the lounge and the editor's Quick Play share it: the 20 numbers
// are stored for the current game before anything is shown, so that a draw cut short settles
// with the numbers it showed; ending the game settles, pays the seated humans and schedules
// the next draw.
class KenoDraw
{
public:
    static constexpr int32_t kTicksPerMinute = 3600;

    // Drawn, marked on the lounge's board when there is one, and stored as the current game's.
    static KenoHistory::Draw DrawCurrentGame();
    // The game advanced and settled, the seated humans paid, the next draw scheduled.
    static void EndGame();
    // The next draw a whole interval from now.
    static void ScheduleNext();
    // Ticks to the next draw; wrap-safe.
    static int32_t TicksToNextDraw();
    static int32_t CurrentTick();
};

// For the whole run of the program; -1 until the first draw is scheduled.
extern int32_t NextKenoDrawTick;
