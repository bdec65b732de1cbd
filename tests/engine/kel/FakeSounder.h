#pragma once

// A sounder for tests: every sound starts, runs for a length the test chooses (in live ticks)
// and holds the first channel while it runs; what the players ask of it is recorded.

#include "engine/kel/kelGame.h"
#include "engine/platform/Sounder.h"

#include <cstdint>
#include <vector>

class FakeSounder : public Sounder
{
public:
    struct Play
    {
        int32_t number;
        ResourceManager* manager;
        int32_t loopCount;
        int32_t spare;
        int32_t position;
        int32_t priority;
        int32_t playId;
    };

    int32_t PlaySound(int32_t number, ResourceManager* manager, int32_t loopCount, int32_t* playId,
                      int32_t spare, int32_t position, int32_t priority) override
    {
        *playId = nextId++;
        plays.push_back({number, manager, loopCount, spare, position, priority, *playId});
        playing = *playId;
        endTick = TheGame->GetTimerTicks() + length;
        return length;
    }

    void EndSoundByPlayId(int32_t playId, int32_t stop) override
    {
        ended.push_back(playId);
        if (playId == playing)
            playing = 0;
    }

    int32_t IsFirstChannelPlaying() override
    {
        return playing != 0 && static_cast<int32_t>(TheGame->GetTimerTicks() - endTick) < 0;
    }

    // The length of every sound started from now on.
    int32_t length = 0;
    std::vector<Play> plays;
    std::vector<int32_t> ended;

private:
    int32_t nextId = 1;
    int32_t playing = 0;
    uint32_t endTick = 0;
};
