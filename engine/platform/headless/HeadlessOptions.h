#pragma once

#include "engine/platform/PlatformBackend.h"

#include <cstdint>
#include <string>
#include <vector>

// The program's own options:
//   --headless                run without a display, on the headless back end
//   --frames N                end the game loop after N frames
//   --input FILE              feed the input script FILE
//   --dump FRAME[/COPY]:FILE.png
//                             write the frame buffer after frame FRAME, or right after the
//                             frame's COPY-th copy to the screen (repeatable); a room change's
//                             first copy shows the loading picture, which the room's own
//                             drawing covers by the end of the frame
//   --desktop WxHxBPP         the desktop the start-up checks see (1024x768x32 by default)
//   --seed N                  headless, the calendar the tables reseed from starts at N seconds
//                             (0 by default) and follows the headless clock
//   --audio FILE.wav          write what the sound outputs played: the first output to FILE.wav,
//                             each later one (wave output opens one a sound) to FILE-2.wav and on
// Without --headless, --frames and --dump work on the desktop window too, where a dump is what
// the window shows, borders and all. Everything else is the game's command line, joined by
// spaces.
struct HeadlessOptions
{
    struct Dump
    {
        uint32_t frame;
        uint32_t copy; // 0: at the end of the frame
        std::string path;
    };

    bool headless = false;
    uint32_t frames = 0; // 0: until the game quits
    std::string inputPath;
    std::string audioPath;
    uint32_t seed = 0;
    std::vector<Dump> dumps;
    DesktopFacts desktop{1024, 768, 32};
    std::string commandLine;
};

inline constexpr const char* kHeadlessUsage =
    "usage: tavrin [--headless [--input FILE] [--desktop WxHxBPP] [--audio FILE.wav]]\n"
    "              [--frames N] [--dump FRAME[/COPY]:FILE.png]... [game arguments]\n";

// Empty when the arguments are sound, else what is wrong with them.
std::string ParseHeadlessOptions(int argc, const char* const* argv, HeadlessOptions& options);
