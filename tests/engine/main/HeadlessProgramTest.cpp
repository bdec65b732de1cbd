// Runs the built program headless in a copy of its program folder.

#include "engine/platform/FrameBuffer.h"
#include "engine/platform/PRF.h"
#include "engine/platform/StartupChecks.h"
#include "engine/platform/TSprite.h"
#include "engine/platform/VPalette.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/PngReader.h"

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{
namespace fs = std::filesystem;

constexpr const char* kMissingData =
    "Cannot locate some files needed for Velmora Casino. Please re-install Velmora Casino.";

struct Outcome
{
    int exitCode = -1;
    std::string errors;
};

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

class HeadlessProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A copy of the whole program folder, so that the program finds itself in it.
        fs::copy(TAVRIN_PROGRAM_DIR, folder.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::remove(folder.Path() / "VELMORA.PRF");
        fs::remove(folder.Path() / kInstanceLockFileName);
    }

    // Runs the copy with the folder as its working folder; killed after a minute.
    Outcome Run(std::vector<std::string> arguments)
    {
        const std::string program = (folder.Path() / "tavrin").string();
        const std::string errorPath = (folder.Path() / "stderr.txt").string();
        arguments.insert(arguments.begin(), program);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, folder.Path().c_str());
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t child = 0;
        const int spawned =
            posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        Outcome outcome;
        if (spawned != 0)
        {
            ADD_FAILURE() << "cannot start " << program;
            return outcome;
        }
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (waitpid(child, &status, WNOHANG) == 0)
        {
            if (std::chrono::steady_clock::now() > deadline)
            {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                ADD_FAILURE() << "the program did not end";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        outcome.errors = ReadFile(errorPath);
        return outcome;
    }

    std::optional<test_support::PngImage> ReadDump(const std::string& name)
    {
        const std::string png = ReadFile(folder.Path() / name);
        std::string error;
        auto image =
            test_support::PngReader(std::vector<uint8_t>(png.begin(), png.end())).Read(error);
        EXPECT_TRUE(image) << name << ": " << error;
        return image;
    }

    test_support::TemporaryFolder folder;
};

TEST_F(HeadlessProgramTest, WithoutTheDataPackageItSaysSoAndEnds)
{
    const Outcome outcome = Run({"--headless", "--frames", "30"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_NE(outcome.errors.find(kMissingData), std::string::npos) << outcome.errors;
}

TEST_F(HeadlessProgramTest, RunsTheFramesAskedForAndDumpsThePicture)
{
    folder.Write("VELMORA.PRF", "");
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
    folder.Write("VELMORA.PRF", "");
    folder.Write("input.txt", "100 close\nanswer yes\n");
    const Outcome outcome = Run({"--headless", "--input", "input.txt", "--dump", "600:late.png"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_NE(outcome.errors.find("[Quitting] Are you sure you want to quit\nVelmora Casino?"),
              std::string::npos)
        << outcome.errors;
    EXPECT_FALSE(fs::exists(folder.Path() / "late.png")); // the loop ended long before
}

// The quit question in the game's own box over the first room, answered by the player: a click
// on "Yes" (the box is centred above the bottom bar, "Yes" at 45, 135 in it) ends the program,
// Escape answers "No" and the game plays on.
TEST_F(HeadlessProgramTest, TheGamesOwnQuitQuestionIsAnsweredByClickAndKey)
{
    fs::copy_file(fs::path(TAVRIN_PROGRAM_DIR) / "VELMORA.PRF", folder.Path() / "VELMORA.PRF");
    folder.Write("yes.txt", "100 close\n300 down left 283 281\n320 up left 283 281\n");
    Outcome outcome = Run({"--headless", "--input", "yes.txt", "--dump", "600:late.png"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.errors.find("[Quitting]"), std::string::npos) << "no system box asked";
    EXPECT_FALSE(fs::exists(folder.Path() / "late.png"));

    folder.Write("no.txt", "100 close\n300 char 27\n");
    outcome = Run({"--headless", "--input", "no.txt", "--frames", "60", "--dump", "60:late.png"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(fs::exists(folder.Path() / "late.png"));
}

TEST_F(HeadlessProgramTest, SecondCopyInTheSameFolderRefusesToRun)
{
    folder.Write("VELMORA.PRF", "");
    const int held = open((folder.Path() / kInstanceLockFileName).c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
    const Outcome outcome = Run({"--headless", "--frames", "30"});
    close(held);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_NE(outcome.errors.find("Velmora Casino is already running."), std::string::npos)
        << outcome.errors;
}

TEST_F(HeadlessProgramTest, WithoutHeadlessThereIsNoWindowYet)
{
    const Outcome outcome = Run({});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.errors.find("desktop window is not available"), std::string::npos);
}
} // namespace
