// Runs the built program headless in a copy of its program folder.

#include "engine/platform/FrameBuffer.h"
#include "engine/platform/PRF.h"
#include "engine/platform/StartupChecks.h"
#include "engine/platform/TSprite.h"
#include "engine/platform/VPalette.h"
#include "tests/support/ProgramCopy.h"
#include "tests/support/SignedInPlayer.h"

#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

constexpr const char* kMissingData =
    "Cannot locate some files needed for Velmora Casino. Please re-install Velmora Casino.";

using test_support::Outcome;

class HeadlessProgramTest : public ::testing::Test
{
protected:
    Outcome Run(std::vector<std::string> arguments) { return program.Run(std::move(arguments)); }
    std::optional<test_support::PngImage> ReadDump(const std::string& name)
    {
        return program.ReadPicture(name);
    }

    // Runs a copy while this process holds the lock, opened with `flags`: the copy must refuse.
    void ExpectRefusedWhileLocked(int flags)
    {
        const int held = open((folder.Path() / kInstanceLockFileName).c_str(), flags, 0644);
        ASSERT_GE(held, 0);
        ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
        const Outcome outcome = Run({"--headless", "--frames", "30"});
        close(held);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_NE(outcome.errors.find("Velmora Casino is already running."), std::string::npos)
            << outcome.errors;
    }

    test_support::ProgramCopy program;
    const test_support::TemporaryFolder& folder = program.Folder();
};

TEST_F(HeadlessProgramTest, WithoutTheDataPackageItSaysSoAndEnds)
{
    const Outcome outcome = Run({"--headless", "--frames", "30"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_NE(outcome.errors.find(kMissingData), std::string::npos) << outcome.errors;
}

TEST_F(HeadlessProgramTest, RunsTheFramesAskedForAndDumpsThePicture)
{
    folder.Write("VELMORA.PRF", test_support::EmptyPackage());
    const Outcome outcome = Run({"--headless", "--frames", "30", "--dump", "30:shot.png"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    const auto image = ReadDump("shot.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 640u);
    EXPECT_EQ(image->height, 480u);
}

// The picture the engine itself draws from the built package: TEX 1256, cel 0 of loop 0, centred
// on black, through the default gamma of 1.5.
std::vector<uint8_t> ExpectedLoadingScreen(const fs::path& package)
{
    PRF prf;
    prf.Open(package.c_str(), "rb");
    UniHandle* block = nullptr;
    uint32_t size = 0;
    prf.Load("TEX ", 1256, &block, &size);
    VPalette screen;
    screen.SetGamma(1.5);
    VPalette::SetScreen(&screen);
    const TSprite picture(1256, block);
    VPalette::SetScreen(nullptr);
    FrameBuffer frame(640, 480, 4);
    for (int32_t y = 0; y < 480; ++y)
        std::fill_n(frame.RowAddress(y), frame.GetRowBytes(), 0);
    const int32_t width = picture.GetCelWidth(0, 0);
    const int32_t height = picture.GetCelHeight(0, 0);
    EXPECT_GT(width, 0);
    const Rect at{320 - width / 2, 240 - height / 2, 320 - width / 2 + width,
                  240 - height / 2 + height};
    picture.DrawCel(0, 0, frame, at, {0, 0, width, height});
    std::vector<uint8_t> rgb;
    for (int32_t y = 0; y < 480; ++y)
        for (int32_t x = 0; x < 640; ++x)
        {
            const uint8_t* pixel = frame.RowAddress(y) + 4 * x;
            rgb.insert(rgb.end(), {pixel[2], pixel[1], pixel[0]});
        }
    return rgb;
}

// The first copy to the screen in the frame that builds the first room shows the loading
// picture; the room's own drawing covers it later in that frame.
TEST_F(HeadlessProgramTest, ARoomChangeShowsTheLoadingPictureWhileTheRoomIsBuilt)
{
    fs::copy_file(fs::path(TAVRIN_PROGRAM_DIR) / "VELMORA.PRF", folder.Path() / "VELMORA.PRF");
    const Outcome outcome = Run({"--headless", "--frames", "2", "--dump", "1/1:loading.png"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    const auto image = ReadDump("loading.png");
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 640u);
    const std::vector<uint8_t> expected = ExpectedLoadingScreen(folder.Path() / "VELMORA.PRF");
    EXPECT_NE(std::count(expected.begin(), expected.end(), 0), std::ssize(expected));
    EXPECT_TRUE(image->rgb == expected) << "the dump differs from the loading picture";
}

TEST_F(HeadlessProgramTest, QuitAnsweredYesEndsTheProgram)
{
    folder.Write("VELMORA.PRF", test_support::EmptyPackage());
    folder.Write("user0.log", test_support::SignedInPlayerFile());
    folder.Write("input.txt", "100 close\nanswer yes\n");
    // The picture asked for late never comes: the loop ended long before, which fails the run.
    const Outcome outcome = Run({"--headless", "--input", "input.txt", "--dump", "600:late.png"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.errors.find("[Quitting] Are you sure you want to quit\nVelmora Casino?"),
              std::string::npos)
        << outcome.errors;
    EXPECT_NE(outcome.errors.find("late.png never came due"), std::string::npos) << outcome.errors;
    EXPECT_FALSE(fs::exists(folder.Path() / "late.png"));
}

// The quit question in the game's own box over the first room, answered by the player: a click
// on "Yes" (the box is centred above the bottom bar, "Yes" at 45, 135 in it) ends the program,
// Escape answers "No" and the game plays on.
TEST_F(HeadlessProgramTest, TheGamesOwnQuitQuestionIsAnsweredByClickAndKey)
{
    fs::copy_file(fs::path(TAVRIN_PROGRAM_DIR) / "VELMORA.PRF", folder.Path() / "VELMORA.PRF");
    folder.Write("user0.log", test_support::SignedInPlayerFile());
    folder.Write("yes.txt", "100 close\n300 down left 283 281\n320 up left 283 281\n");
    Outcome outcome = Run({"--headless", "--input", "yes.txt", "--dump", "600:late.png"});
    EXPECT_EQ(outcome.exitCode, 1) << "the late picture never came due";
    EXPECT_EQ(outcome.errors.find("[Quitting]"), std::string::npos) << "no system box asked";
    EXPECT_FALSE(fs::exists(folder.Path() / "late.png"));

    folder.Write("no.txt", "100 close\n300 char 27\n");
    outcome = Run({"--headless", "--input", "no.txt", "--frames", "60", "--dump", "60:late.png"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(fs::exists(folder.Path() / "late.png"));
}

TEST_F(HeadlessProgramTest, SecondCopyInTheSameFolderRefusesToRun)
{
    folder.Write("VELMORA.PRF", test_support::EmptyPackage());
    ExpectRefusedWhileLocked(O_RDWR | O_CREAT);
}

// A lock left by another user cannot be opened for writing; it still keeps a second copy out.
TEST_F(HeadlessProgramTest, ALockFileWithoutTheWriteRightStillGuards)
{
    folder.Write("VELMORA.PRF", test_support::EmptyPackage());
    folder.Write(kInstanceLockFileName, "");
    fs::permissions(folder.Path() / kInstanceLockFileName,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (geteuid() == 0)
    {
        // Root may write any file: the copy runs as a user without the right.
        fs::permissions(folder.Path(), fs::perms::all);
        program.RunThrough(
            {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"});
    }
    ExpectRefusedWhileLocked(O_RDONLY);
}

// Anything under the package's name that is not a whole package is no data: the start-up check
// says so instead of the game running without its pictures, and nothing hangs on a FIFO.
TEST_F(HeadlessProgramTest, ADamagedOrOddDataPackageCountsAsMissing)
{
    const fs::path package = folder.Path() / "VELMORA.PRF";
    const std::function<void()> makers[] = {
        [&] { folder.Write("VELMORA.PRF", ""); },
        [&] { folder.Write("VELMORA.PRF", test_support::EmptyPackage().substr(0, 28)); },
        [&] { fs::create_directory(package); },
        [&] { ASSERT_EQ(mkfifo(package.c_str(), 0644), 0); },
    };
    for (const auto& make : makers)
    {
        fs::remove_all(package);
        make();
        const Outcome outcome = Run({"--headless", "--frames", "30"});
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_NE(outcome.errors.find(kMissingData), std::string::npos) << outcome.errors;
    }
}

// What a new user types: help, a mistyped option, a folder as the script, a recording into a
// missing folder and a picture past the end each say so, with the exit code of their kind.
TEST_F(HeadlessProgramTest, OptionsAnswerWithTheirExitCodes)
{
    folder.Write("VELMORA.PRF", test_support::EmptyPackage());
    fs::create_directory(folder.Path() / "scripts");
    struct Case
    {
        std::vector<std::string> arguments;
        int exitCode;
        const char* says; // on the standard error
    };
    const Case cases[] = {
        {{"--framse", "30"}, 2, "unknown option --framse"},
        {{"--headless", "--input", "scripts"}, 2, "not a readable file"},
        {{"--headless", "--frames", "5", "--audio", "gone/played.wav"}, 2, "does not exist"},
        {{"--headless", "--frames", "30", "--dump", "31:late.png"}, 1, "never came due"},
        {{"--headless", "--frames", "5", "--seed", "9"}, 0, ""},
    };
    for (const Case& c : cases)
    {
        const Outcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.arguments[0] << outcome.errors;
        EXPECT_NE(outcome.errors.find(c.says), std::string::npos) << outcome.errors;
    }
    for (const char* help : {"--help", "-h"})
    {
        const Outcome outcome = Run({help});
        EXPECT_EQ(outcome.exitCode, 0) << help;
        EXPECT_EQ(outcome.errors, "") << help;
    }
}
} // namespace
