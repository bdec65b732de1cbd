// The program itself on a virtual display: its window, its picture, and quitting by closing it.

#include "engine/platform/StartupFacts.h"
#include "tests/engine/sdl/VirtualDisplay.h"
#include "tests/support/PngReader.h"
#include "tests/support/ProgramCopy.h"
#include "tests/support/SignedInPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace
{
using test_support::Outcome;
using test_support::ProgramCopy;
using test_support::VirtualDisplay;

// Windowed at the picture's own size, so that the window shows the picture and nothing else; in
// the character room, which stands still and opens no dialog (the lobby's ambient props move, the
// tables' characters deal and fidget, a machine entered directly finds its player broke), so that
// the two pictures compare and closing the window asks at once.
constexpr const char* kWindowedSettings = "[Settings]\nUseDirectDraw=0\nMaximizeWindow=0\nRoom=8\n";

// The program on that X display and on no other display of any kind.
std::vector<ProgramCopy::Variable> OnDisplay(std::optional<std::string> name)
{
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string options = sanitizer ? std::string(sanitizer) + ":" : std::string();
    return {{"DISPLAY", std::move(name)},
            {"WAYLAND_DISPLAY", std::nullopt},
            {"XDG_RUNTIME_DIR", std::nullopt},
            {"SDL_VIDEODRIVER", std::nullopt},
            {"ASAN_OPTIONS", options + test_support::kNoLeakCheck}};
}

// A room change's first copy to the screen shows the loading picture; by the settled frame the
// first room stands still.
const std::vector<std::string> kDumps = {"--dump", "1/1:loading.png", "--dump", "120:room.png"};
constexpr uint32_t kSettledFrame = 120;

// The pictures of the same run on the headless back end, as 0xRRGGBB pixels.
std::vector<uint32_t> Pixels(const test_support::PngImage& image)
{
    std::vector<uint32_t> pixels;
    for (size_t i = 0; i + 2 < image.rgb.size(); i += 3)
        pixels.push_back(image.rgb[i] << 16 | image.rgb[i + 1] << 8 | image.rgb[i + 2]);
    return pixels;
}

std::vector<std::string> FramesAndDumps(std::vector<std::string> arguments)
{
    arguments.insert(arguments.end(), {"--frames", std::to_string(kSettledFrame)});
    arguments.insert(arguments.end(), kDumps.begin(), kDumps.end());
    return arguments;
}

class DesktopProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!display.IsUp())
            GTEST_SKIP() << "no virtual display (Xvfb)";
        headless.Folder().Write("VELMORA.INI", kWindowedSettings);
        headless.Folder().Write("user0.log", test_support::SignedInPlayerFile());
        const Outcome outcome = headless.Run(FramesAndDumps({"--headless"}));
        ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
        program.Folder().Write("VELMORA.INI", kWindowedSettings);
        program.Folder().Write("user0.log", test_support::SignedInPlayerFile());
    }

    std::vector<uint32_t> Headless(const std::string& name)
    {
        const std::optional<test_support::PngImage> image = headless.ReadPicture(name);
        return image ? Pixels(*image) : std::vector<uint32_t>{};
    }

    VirtualDisplay display;
    ProgramCopy headless{true};
    ProgramCopy program{true};
};

TEST_F(DesktopProgramTest, TheWindowShowsTheLoadingPictureThenTheFirstRoom)
{
    const Outcome outcome = program.Run(FramesAndDumps({}), OnDisplay(display.Name()));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    for (const char* name : {"loading.png", "room.png"})
    {
        const std::optional<test_support::PngImage> shown = program.ReadPicture(name);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->width, 640u);
        EXPECT_EQ(shown->height, 480u);
        EXPECT_TRUE(Pixels(*shown) == Headless(name)) << name << " differs from the game's picture";
    }
    const std::vector<uint32_t> loading = Headless("loading.png");
    EXPECT_NE(std::count(loading.begin(), loading.end(), 0u), std::ssize(loading))
        << "the loading picture is black";
}

// The virtual display has no window manager, so a maximise is never carried out: the window
// keeps the picture's size, and the picture stays placed for that size.
TEST_F(DesktopProgramTest, AMaximisedWindowNobodyResizesShowsThePictureAsItIs)
{
    program.Folder().Write("VELMORA.INI",
                           "[Settings]\nUseDirectDraw=0\nMaximizeWindow=1\nRoom=8\n");
    const Outcome outcome = program.Run(FramesAndDumps({}), OnDisplay(display.Name()));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    const std::optional<test_support::PngImage> shown = program.ReadPicture("room.png");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width, 640u);
    EXPECT_EQ(shown->height, 480u);
    EXPECT_TRUE(Pixels(*shown) == Headless("room.png")) << "the picture is not where it belongs";
}

TEST_F(DesktopProgramTest, ClosingTheWindowAsksBeforeQuitting)
{
    ASSERT_TRUE(program.Start({}, OnDisplay(display.Name())));
    const std::optional<test_support::XWindowId> window =
        display.WaitForWindow(kProductTitleTrademark);
    ASSERT_TRUE(window) << program.Wait(std::chrono::seconds(0)).errors;
    // What the display itself shows of the window, once the first room stands.
    const std::vector<uint32_t> room = Headless("room.png");
    test_support::Screenshot shot;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    do
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        shot = display.Take(*window);
    } while (shot.pixels != room && std::chrono::steady_clock::now() < deadline);
    EXPECT_TRUE(shot.pixels == room) << "the window does not show the game's picture";

    // A room stands, so the question is the game's own box, drawn in the window; Enter is Yes.
    display.Close(*window);
    const auto asked = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    do
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        shot = display.Take(*window);
    } while (shot.pixels == room && std::chrono::steady_clock::now() < asked);
    ASSERT_TRUE(shot.pixels != room) << "closing did not ask";
    display.PressEnter(*window);
    const Outcome outcome = program.Wait(std::chrono::seconds(30));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
}

// Waits up to 20 seconds for `holds`.
template <class Holds> bool Eventually(Holds holds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!holds() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return holds();
}

// F1 starts the desktop's opener on the shipped page of topic 1: a recording opener stands in
// for the desktop's own, first on the program's search path.
TEST_F(DesktopProgramTest, TheHelpKeyOpensTheFirstHelpPage)
{
    const test_support::TemporaryFolder tools;
    const std::filesystem::path record = tools.Path() / "opened.txt";
    tools.Write("xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + record.string() + "'\n");
    std::filesystem::permissions(tools.Path() / "xdg-open", std::filesystem::perms::owner_all);
    std::vector<ProgramCopy::Variable> variables = OnDisplay(display.Name());
    variables.emplace_back("PATH", tools.Path().string() + ":" + std::getenv("PATH"));
    ASSERT_TRUE(program.Start({}, variables));
    const std::optional<test_support::XWindowId> window =
        display.WaitForWindow(kProductTitleTrademark);
    ASSERT_TRUE(window) << program.Wait(std::chrono::seconds(0)).errors;
    display.PressHelpKey(*window);
    EXPECT_TRUE(Eventually([&] { return std::filesystem::exists(record); }));
    EXPECT_EQ(test_support::ReadFile(record),
              (program.Folder().Path() / "help" / "topic1.html").string());
    program.Kill();
}

// A window the player makes smaller clears "MaximizeWindow", so that the next plane shown does
// not maximise it again.
TEST_F(DesktopProgramTest, ResizingTheWindowClearsMaximizeWindow)
{
    program.Folder().Write("VELMORA.INI", "[Settings]\nUseDirectDraw=0\nMaximizeWindow=1\n");
    ASSERT_TRUE(program.Start({}, OnDisplay(display.Name())));
    const std::optional<test_support::XWindowId> window =
        display.WaitForWindow(kProductTitleTrademark);
    ASSERT_TRUE(window) << program.Wait(std::chrono::seconds(0)).errors;
    // Past the settling of the program's own changes of the window.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const std::filesystem::path settings = program.Folder().Path() / "VELMORA.INI";
    const auto written = [&]
    { return test_support::ReadFile(settings).find("MaximizeWindow=0") != std::string::npos; };
    display.Resize(*window, 700, 520);
    Eventually(written);
    EXPECT_TRUE(written()) << test_support::ReadFile(settings);
    program.Kill();
}

TEST(DesktopProgramStartTest, WithoutADisplayItSaysSoAndEnds)
{
    ProgramCopy program(true);
    const Outcome outcome = program.Run({}, OnDisplay(std::nullopt));
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.errors.find("tavrin: cannot open the game window"), std::string::npos)
        << outcome.errors;
}
} // namespace
