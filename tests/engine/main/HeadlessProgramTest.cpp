// Runs the built program headless in a copy of its program folder.

#include "tests/support/PngReader.h"
#include "tests/support/ProgramCopy.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

constexpr const char* kMissingData =
    "Cannot locate some files needed for Velmora Casino. Please re-install Velmora Casino.";

using test_support::Outcome;
using test_support::ReadFile;

class HeadlessProgramTest : public ::testing::Test
{
protected:
    Outcome Run(std::vector<std::string> arguments) { return program.Run(std::move(arguments)); }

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
} // namespace
