/*
 * Counts finished frames and the screen copies made within the current one, and hands a picture's
 * path to the caller's writer when its frame and copy number come up. A copy belongs to the frame
 * still running, so the copies of a frame must be reported through AfterCopy before AfterFrame
 * closes it. Failed looks back over the whole list and is meant for the end of the run.
 */
#include "engine/platform/headless/FrameDumps.h"

#include <cstdio>

void FrameDumps::Add(uint32_t frame, std::string path, uint32_t copy)
{
    dumps.push_back({frame, copy, std::move(path)});
}

bool FrameDumps::IsDue(uint32_t frame, uint32_t copy) const
{
    for (const Dump& dump : dumps)
        if (dump.frame == frame && dump.copy == copy)
            return true;
    return false;
}

void FrameDumps::WriteDue(uint32_t frame, uint32_t copy, const Writer& write)
{
    for (Dump& dump : dumps)
    {
        if (dump.frame != frame || dump.copy != copy)
            continue;
        dump.due = true;
        if (write(dump.path))
            continue;
        std::fprintf(stderr, "tavrin: cannot write the frame %u picture to %s\n", dump.frame,
                     dump.path.c_str());
        failed = true;
    }
}

void FrameDumps::AfterCopy(const Writer& write)
{
    // With two frames finished, the next copy is matched as frame 3, copy 1.
    WriteDue(framesRun + 1, ++copiesThisFrame, write);
}

bool FrameDumps::AfterFrame(const Writer& write)
{
    ++framesRun;
    copiesThisFrame = 0;
    WriteDue(framesRun, 0, write);
    return frameLimit != 0 && framesRun >= frameLimit;
}

bool FrameDumps::Failed() const
{
    bool missing = false;
    for (const Dump& dump : dumps)
    {
        // One that could not be written has been reported already.
        if (dump.due)
            continue;
        std::fprintf(stderr,
                     "tavrin: the picture %s never came due: the game ended after frame %u\n",
                     dump.path.c_str(), framesRun);
        missing = true;
    }
    return failed || missing;
}
