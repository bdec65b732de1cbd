// The program's entry point: registers the casino and its games with the engine, picks the back
// end, then hands over to the engine's start-up.

#include "casino/room/Game.h"
#include "engine/platform/Random.h"
#include "engine/platform/StartupChecks.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/headless/HeadlessOptions.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/WavWriter.h"
#include "games/RegisterGames.h"

#if TAVRIN_HAVE_SDL
#include "engine/platform/sdl/SdlPlatform.h"
#endif

#include <cstdio>
#include <filesystem>

namespace
{
void PlanFrames(const HeadlessOptions& options, FrameDumps& dumps)
{
    dumps.SetFrameLimit(options.frames);
    for (const HeadlessOptions::Dump& dump : options.dumps)
        dumps.Add(dump.frame, dump.path, dump.copy);
}

int RunGame(PlatformBackend& platform, const FrameDumps& dumps, const HeadlessOptions& options)
{
    SetPlatform(&platform);
    int exitCode = WinMain(options.commandLine.c_str());
    SetPlatform(nullptr);
    // A picture that was asked for and not written is a failed run, whatever the game says.
    if (exitCode == 0 && dumps.Failed())
        exitCode = 1;
    return exitCode;
}

// A recording into a folder that does not exist would be lost after the whole run.
bool AudioFolderExists(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() || std::filesystem::is_directory(folder);
}

int RunHeadless(const HeadlessOptions& options)
{
    if (!options.audioPath.empty() && !AudioFolderExists(options.audioPath))
    {
        std::fprintf(stderr, "tavrin: cannot write %s: its folder does not exist\n",
                     options.audioPath.c_str());
        return 2;
    }
    HeadlessPlatform platform;
    // A scripted or counted run keeps the headless clock, so that it repeats; one with neither
    // is played live.
    if (options.frames == 0 && options.inputPath.empty())
        platform.UseRealClock();
    platform.SetDesktop(options.desktop);
    PlanFrames(options, platform.Dumps());
    if (!options.inputPath.empty())
    {
        InputScript script;
        std::string error;
        if (!LoadInputScript(options.inputPath, script, error))
        {
            std::fprintf(stderr, "tavrin: %s\n", error.c_str());
            return 2;
        }
        for (const std::string& problem : script.errors)
            std::fprintf(stderr, "tavrin: %s: %s, skipped\n", options.inputPath.c_str(),
                         problem.c_str());
        platform.AddInput(script);
    }
    platform.SetAudioCapture(!options.audioPath.empty());
    int exitCode = RunGame(platform, platform.Dumps(), options);
    if (!options.audioPath.empty() && !WriteWavs(options.audioPath, platform.GetAudioCaptures()))
    {
        std::fprintf(stderr, "tavrin: cannot write %s\n", options.audioPath.c_str());
        exitCode = 1;
    }
    return exitCode;
}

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
    PlanFrames(options, platform.Dumps());
    return RunGame(platform, platform.Dumps(), options);
#else
    std::fputs("tavrin: built without SDL2, so only --headless runs.\n", stderr);
    return 1;
#endif
}
} // namespace

int main(int argc, char** argv)
{
    HeadlessOptions options;
    const std::string error = ParseHeadlessOptions(argc, argv, options);
    if (!error.empty())
    {
        std::fprintf(stderr, "tavrin: %s\n%s", error.c_str(), kHeadlessUsage);
        return 2;
    }
    if (options.help)
    {
        std::fputs(kHeadlessUsage, stdout);
        std::fputs(kHeadlessHelp, stdout);
        return 0;
    }
    SetClockSeed(options.seed);
    VApplication::SetGameMaker([]() -> kelGame* { return new Game; });
    RegisterGames();
    return options.headless ? RunHeadless(options) : RunDesktop(options);
}
