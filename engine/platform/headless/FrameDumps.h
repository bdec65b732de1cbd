#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The frames a run counts, the pictures it was asked to write after chosen frames or right
// after a frame's chosen copy to the screen, and the frame after which it is to end. Both back
// ends keep one: the headless one writes its frame buffer, the desktop one what its window
// shows.
class FrameDumps
{
public:
    // Writes the picture to the path; false when it could not.
    using Writer = std::function<bool(const std::string& path)>;

    // Copy 0: after the frame; n: right after the frame's n-th copy to the screen.
    void Add(uint32_t frame, std::string path, uint32_t copy = 0);
    // 0: frames run until the game quits.
    void SetFrameLimit(uint32_t frames) { frameLimit = frames; }

    // Whether a picture is due right after the copy about to be made, or after the frame.
    bool NextCopyDue() const { return IsDue(framesRun + 1, copiesThisFrame + 1); }
    bool FrameEndDue() const { return IsDue(framesRun + 1, 0); }
    // Counts a copy to the screen and writes the pictures due after it.
    void AfterCopy(const Writer& write);
    // Counts the frame and writes the pictures due after it; true when it was the last frame
    // asked for.
    bool AfterFrame(const Writer& write);

    uint32_t FramesRun() const { return framesRun; }
    // Whether a picture asked for could not be written or never came due (the game ended
    // first); each missing one is reported on the standard error.
    bool Failed() const;

private:
    struct Dump
    {
        uint32_t frame;
        uint32_t copy;
        std::string path;
        bool due = false; // the frame and copy came and the writer was asked
    };

    bool IsDue(uint32_t frame, uint32_t copy) const;
    void WriteDue(uint32_t frame, uint32_t copy, const Writer& write);

    std::vector<Dump> dumps;
    uint32_t framesRun = 0;
    uint32_t copiesThisFrame = 0;
    uint32_t frameLimit = 0;
    bool failed = false;
};
