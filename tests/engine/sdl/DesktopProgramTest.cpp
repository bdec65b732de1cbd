// The program itself on a virtual display: its window, its picture, and quitting by closing it.

#include "engine/platform/StartupFacts.h"
#include "tests/engine/sdl/VirtualDisplay.h"
#include "tests/support/PngReader.h"
#include "tests/support/ProgramCopy.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

namespace
{
using test_support::Outcome;
using test_support::ProgramCopy;
using test_support::VirtualDisplay;

// Windowed at the picture's own size, so that the window shows the picture and nothing else.
constexpr const char* kWindowedSettings = "[Settings]\nUseDirectDraw=0\nMaximizeWindow=0\n";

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

// The picture the headless back end writes after `frame` frames, as 0xRRGGBB pixels.
std::vector<uint32_t> HeadlessPicture(uint32_t frame)
{
    ProgramCopy headless(true);
    headless.Folder().Write("VELMORA.INI", kWindowedSettings);
    const std::string dump = std::to_string(frame) + ":shot.png";
    const Outcome outcome =
        headless.Run({"--headless", "--frames", std::to_string(frame), "--dump", dump});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    const std::string png = test_support::ReadFile(headless.Folder().Path() / "shot.png");
    std::string error;
    const auto image =
        test_support::PngReader(std::vector<uint8_t>(png.begin(), png.end())).Read(error);
    std::vector<uint32_t> pixels;
    for (size_t i = 0; image && i + 2 < image->rgb.size(); i += 3)
        pixels.push_back(image->rgb[i] << 16 | image->rgb[i + 1] << 8 | image->rgb[i + 2]);
    return pixels;
}

TEST(DesktopProgramTest, ShowsThePictureInItsWindowAndClosingAsksBeforeQuitting)
{
    VirtualDisplay display;
    if (!display.IsUp())
        GTEST_SKIP() << "no virtual display (Xvfb)";
    // By then the first room stands still.
    constexpr uint32_t kSettledFrame = 120;
    const std::vector<uint32_t> expected = HeadlessPicture(kSettledFrame);
    ASSERT_EQ(expected.size(), 640u * 480u);

    ProgramCopy program(true);
    program.Folder().Write("VELMORA.INI", kWindowedSettings);
    ASSERT_TRUE(program.Start({}, OnDisplay(display.Name())));
    const std::optional<test_support::XWindowId> window =
        display.WaitForWindow(kProductTitleTrademark);
    ASSERT_TRUE(window) << program.Wait(std::chrono::seconds(0)).errors;
    test_support::Screenshot shot;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    do
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        shot = display.Take(*window);
    } while (shot.pixels != expected && std::chrono::steady_clock::now() < deadline);
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 480);
    EXPECT_TRUE(shot.pixels == expected) << "the window does not show the game's picture";

    display.Close(*window);
    const std::optional<test_support::XWindowId> box = display.WaitForWindow("Quitting");
    ASSERT_TRUE(box) << "closing did not ask";
    display.PressEnter(*box);
    const Outcome outcome = program.Wait(std::chrono::seconds(30));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
}

TEST(DesktopProgramTest, WithoutADisplayItSaysSoAndEnds)
{
    ProgramCopy program(true);
    const Outcome outcome = program.Run({}, OnDisplay(std::nullopt));
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.errors.find("tavrin: cannot open the game window"), std::string::npos)
        << outcome.errors;
}
} // namespace
