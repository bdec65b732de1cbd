#pragma once

#include "engine/platform/PlatformBackend.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The program's own options:
//   --headless                run without a display, on the headless back end; without
//                             --frames or --input it keeps real time, else its own clock
//   --frames N                end the game loop after N frames
//   --input FILE              feed the input script FILE
//   --seed N                  seed the application's generator and every generator seeded
//                             from the clock with N, so that a scripted run repeats
//   --dump FRAME[/COPY]:FILE.png
//                             write the frame buffer after frame FRAME, or right after the
//                             frame's COPY-th copy to the screen (repeatable); a room change's
//                             first copy shows the loading picture, which the room's own
//                             drawing covers by the end of the frame
//   --desktop WxHxBPP         the desktop the start-up checks see (1024x768x32 by default)
//   --audio FILE.wav          write what the sound outputs played: the first output to FILE.wav,
//                             each later one (wave output opens one a sound) to FILE-2.wav and on
//   --help, -h                print the options and end
// Without --headless, --frames, --seed and --dump work on the desktop window too, where a dump is
// what the window shows, borders and all. Any other option beginning with "--" is an error;
// everything else is the game's command line, joined by spaces.
struct HeadlessOptions
{
    struct Dump
    {
        uint32_t frame;
        uint32_t copy; // 0: at the end of the frame
        std::string path;
    };

    bool help = false;
    bool headless = false;
    uint32_t frames = 0; // 0: until the game quits
    std::string inputPath;
    std::string audioPath;
    std::vector<Dump> dumps;
    std::optional<uint32_t> seed;
    DesktopFacts desktop{1024, 768, 32};
    std::string commandLine;
};

inline constexpr const char* kHeadlessUsage =
    "usage: tavrin [--headless [--input FILE] [--desktop WxHxBPP] [--audio FILE.wav]]\n"
    "              [--frames N] [--seed N] [--dump FRAME[/COPY]:FILE.png]... [game arguments]\n";

inline constexpr const char* kHeadlessHelp =
    "Options:\n"
    "  --headless              run without a window, on the headless back end; with neither\n"
    "                          --frames nor --input it keeps real time\n"
    "  --frames N              end after N frames (60 a second)\n"
    "  --input FILE            play the input script FILE (headless): one line a command,\n"
    "                          \"<ms> move|down|up|keydown|keyup|char|syskey|close ...\",\n"
    "                          \"<ms> await TEXT\" (hold the script until the trace says TEXT),\n"
    "                          \"<ms> dump FILE.png\" and \"answer yes|no|ok|cancel|...\"\n"
    "  --seed N                seed every random generator with N, so a scripted run repeats\n"
    "  --dump FRAME[/COPY]:FILE.png\n"
    "                          write the picture after frame FRAME, or after that frame's\n"
    "                          COPY-th copy to the screen; repeatable\n"
    "  --desktop WxHxBPP       the desktop the start-up checks see (headless; 1024x768x32)\n"
    "  --audio FILE.wav        record what the sound played (headless)\n"
    "  --help, -h              print this and end\n"
    "Anything else goes to the game; -startNetGame starts in the on-line waiting room.\n";

// Empty when the arguments are sound, else what is wrong with them.
std::string ParseHeadlessOptions(int argc, const char* const* argv, HeadlessOptions& options);
