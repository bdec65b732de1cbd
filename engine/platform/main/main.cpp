// The program's entry point: picks the back end, then hands over to the engine's start-up.

#include "engine/platform/StartupChecks.h"
#include "engine/platform/headless/HeadlessOptions.h"
#include "engine/platform/headless/HeadlessPlatform.h"

#if TAVRIN_HAVE_SDL
#include "engine/platform/sdl/SdlPlatform.h"
#endif

#include <cstdio>

namespace
{
// Sets up the whole run before the game starts: desktop, frame limit, pictures, then input.
// Returns 2 when the script cannot be loaded, otherwise the game's exit code, or 1 for a failed
// picture.
int RunHeadless(const HeadlessOptions& options)
{
    HeadlessPlatform platform;
    platform.SetDesktop(options.desktop);
    platform.SetFrameLimit(options.frames);
    for (const HeadlessOptions::Dump& dump : options.dumps)
        platform.AddDump(dump.frame, dump.path, dump.copy);
    if (!options.inputPath.empty())
    {
        InputScript script;
        std::string error;
        if (!LoadInputScript(options.inputPath, script, error))
        {
            std::fprintf(stderr, "tavrin: %s\n", error.c_str());
            return 2;
        }
        // Bad lines are only reported; the run goes on with the rest of the script.
        for (const std::string& problem : script.errors)
            std::fprintf(stderr, "tavrin: %s: %s, skipped\n", options.inputPath.c_str(),
                         problem.c_str());
        platform.AddInput(script);
    }
    // Installed before WinMain, and taken out again before the local platform is destroyed, so the
    // global pointer never outlives it.
    SetPlatform(&platform);
    int exitCode = WinMain(options.commandLine.c_str());
    SetPlatform(nullptr);
    // A picture that was asked for and not written is a failed run, whatever the game says.
    if (exitCode == 0 && platform.DumpFailed())
        exitCode = 1;
    return exitCode;
}

// Gives 1 when no window can be had, either because it fails to open or because SDL is not built
// in.
int RunDesktop(const HeadlessOptions& options)
{
#if TAVRIN_HAVE_SDL
    SdlPlatform platform;
    std::string error;
    if (!platform.Start(error))
    {
        std::fprintf(stderr, "tavrin: cannot open the game window: %s\n", error.c_str());
        return 1;
    }
    // Reached only after a successful Start, so the game never runs on a platform that failed to
    // open.
    SetPlatform(&platform);
    const int exitCode = WinMain(options.commandLine.c_str());
    SetPlatform(nullptr);
    return exitCode;
#else
    std::fputs("tavrin: built without SDL2, so only --headless runs.\n", stderr);
    return 1;
#endif
}
} // namespace

int main(int argc, char** argv)
{
    HeadlessOptions options;
    // An empty string means the options were understood; otherwise the reason and the usage are
    // printed and nothing is started.
    const std::string error = ParseHeadlessOptions(argc, argv, options);
    if (!error.empty())
    {
        std::fprintf(stderr, "tavrin: %s\n%s", error.c_str(), kHeadlessUsage);
        return 2;
    }
    return options.headless ? RunHeadless(options) : RunDesktop(options);
}
