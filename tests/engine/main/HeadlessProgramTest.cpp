// Runs the built program headless in a copy of its program folder.

#include "engine/platform/StartupChecks.h"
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
    const std::string png = ReadFile(folder.Path() / "shot.png");
    std::string error;
    const auto image =
        test_support::PngReader(std::vector<uint8_t>(png.begin(), png.end())).Read(error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 640u);
    EXPECT_EQ(image->height, 480u);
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
