/*
 * Checks what happens before the program proper starts. The tests describe a machine to the
 * headless platform (desktop, sound device, memory, program path), run the startup checks and
 * compare the message box shown, the result and the global facts left behind. A result of 1 lets
 * the program go on and 0 stops it. The memory budget is tested as a plain function of the
 * physical memory, and WinMain is run in a folder without data so that it returns right after the
 * checks.
 */
#include "engine/platform/StartupChecks.h"

#include "engine/platform/StartupFacts.h"
#include "engine/platform/SystemMessageBox.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace
{
constexpr int64_t kMegabyte = 1'048'576;
constexpr int64_t kGigabyte = 1024 * kMegabyte;

constexpr const char* kSeriousCaption = "Velmora Casino - SERIOUS ERROR";
// Follows the message of a serious failure, which the user may wave through. The fatal message for
// missing data stands without it, as there is nothing to choose.
constexpr const char* kSeriousTail =
    "  Serious errors prevent certain aspects of Velmora Casino from working.  Do you wish to "
    "continue?";
constexpr const char* kScreenMessage =
    "Velmora Casino requires a screen resolution of 640x480 or larger.";
constexpr const char* kSoundMessage =
    "The currently installed sound driver doesn't allow for asynchronous playback.";
constexpr const char* kMissingData =
    "Cannot locate some files needed for Velmora Casino. Please re-install Velmora Casino.";

class StartupChecksTest : public test_support::HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        // The folder part of this path is where the checks look for the data package and the help
        // file, so a test controls both by writing into its own folder.
        platform.SetProgramPath((folder.Path() / "tavrin").string());
    }
};

struct SeverityCase
{
    const char* name;
    DesktopFacts desktop;
    SoundDeviceFacts sound;
    bool dataPresent;
    // Queued as the user's reply even where no box is expected. In those cases it is IDNO, which
    // would turn the result into 0 if a question were asked after all.
    int32_t answer;
    int32_t result;
    // Expected box: none when the caption is null.
    const char* caption;
    std::string text;
    uint32_t flags;
};

// Found by GoogleTest through the argument type; without it a failing case would be printed as raw
// bytes.
void PrintTo(const SeverityCase& c, std::ostream* out)
{
    *out << c.name;
}

class StartupSeverityTest : public StartupChecksTest,
                            public ::testing::WithParamInterface<SeverityCase>
{
};

constexpr DesktopFacts kGoodDesktop{1024, 768, 32};
// One pixel too narrow, and the next one line too short, so each dimension is tested just below
// the 640x480 limit.
constexpr DesktopFacts kNarrowDesktop{639, 480, 32};
constexpr DesktopFacts kShortDesktop{800, 479, 16};
constexpr SoundDeviceFacts kGoodSound{1, true, true, false};
// Differs from kGoodSound in the last field alone, which is the one that brings up the sound
// driver message.
constexpr SoundDeviceFacts kSynchronousSound{1, true, true, true};
constexpr uint32_t kQuestion = MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL;
constexpr uint32_t kStop = MB_OK | MB_ICONSTOP | MB_TASKMODAL;

TEST_P(StartupSeverityTest, ShowsOnlyTheLastFailureAtTheHighestSeverity)
{
    const SeverityCase& c = GetParam();
    platform.SetDesktop(c.desktop);
    platform.SetSoundDevice(c.sound);
    // Without the package the check for data files fails, and that failure is fatal.
    if (c.dataPresent)
        folder.Write("VELMORA.PRF", test_support::EmptyPackage());
    platform.QueueAnswer(c.answer);

    EXPECT_EQ(RunStartupChecks(), c.result);
    if (!c.caption)
    {
        EXPECT_TRUE(platform.GetBoxes().empty());
        return;
    }
    // One box even when several checks fail: a narrow screen with a synchronous driver shows the
    // screen message alone, and missing data replaces both.
    ASSERT_EQ(platform.GetBoxes().size(), 1u);
    EXPECT_EQ(platform.GetBoxes()[0].caption, c.caption);
    EXPECT_EQ(platform.GetBoxes()[0].text, c.text);
    EXPECT_EQ(platform.GetBoxes()[0].flags, c.flags);
}

// Two cases go beyond a single plain failure. With no sound device the synchronous flag is
// ignored, and with missing data a queued IDYES can't save the start: the result is still 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupSeverityTest,
    ::testing::Values(
        SeverityCase{"AllWell", kGoodDesktop, kGoodSound, true, IDNO, 1, nullptr, "", 0},
        SeverityCase{"NarrowScreenContinued", kNarrowDesktop, kGoodSound, true, IDYES, 1,
                     kSeriousCaption, std::string(kScreenMessage) + kSeriousTail, kQuestion},
        SeverityCase{"ShortScreenRefused", kShortDesktop, kGoodSound, true, IDNO, 0,
                     kSeriousCaption, std::string(kScreenMessage) + kSeriousTail, kQuestion},
        SeverityCase{"SynchronousSound", kGoodDesktop, kSynchronousSound, true, IDYES, 1,
                     kSeriousCaption, std::string(kSoundMessage) + kSeriousTail, kQuestion},
        SeverityCase{"SoundAndScreenShowScreenOnly", kNarrowDesktop, kSynchronousSound, true, IDYES,
                     1, kSeriousCaption, std::string(kScreenMessage) + kSeriousTail, kQuestion},
        SeverityCase{"NoSoundDeviceIsNoProblem",
                     kGoodDesktop,
                     {0, false, false, true},
                     true,
                     IDNO,
                     1,
                     nullptr,
                     "",
                     0},
        SeverityCase{"MissingDataIsFatal", kGoodDesktop, kGoodSound, false, IDYES, 0,
                     "Velmora Casino", kMissingData, kStop},
        SeverityCase{"FatalOutranksEarlierSerious", kNarrowDesktop, kSynchronousSound, false, IDYES,
                     0, "Velmora Casino", kMissingData, kStop}),
    [](const auto& info) { return info.param.name; });

TEST_F(StartupChecksTest, FillsTheStartupFacts)
{
    folder.Write("VELMORA.PRF", test_support::EmptyPackage());
    platform.SetDesktop({800, 600, 16});
    platform.SetSoundDevice({1, false, true, false});
    // Less 4 MB this is still above the ceiling, so the budget ends at 1 GB.
    platform.SetPhysicalMemory(3 * kGigabyte);
    ASSERT_EQ(RunStartupChecks(), 1);
    EXPECT_EQ(ProgramPath, (folder.Path() / "tavrin").string());
    EXPECT_EQ(ProgramFolder, folder.Slashed());
    // No help file exists yet, so the bare name is kept. Once the file is written below, a second
    // run gives its full path.
    EXPECT_EQ(HelpFilePath, "VELMORA.HLP");
    EXPECT_EQ(DisplayBitsPerPixel, 16);
    EXPECT_EQ(SoundSampleBits, 8);
    EXPECT_EQ(DataDiscDrive, 0);
    EXPECT_EQ(MemoryBudget, kGigabyte);
    EXPECT_EQ(LowMemory, 0);

    folder.Write("VELMORA.HLP", "");
    RunStartupChecks();
    EXPECT_EQ(HelpFilePath, folder.Slashed() + "VELMORA.HLP");
}

TEST_F(StartupChecksTest, WithoutAProgramPathFilesAreLookedForInTheWorkingFolder)
{
    platform.SetProgramPath("");
    const std::string missing = "VELMORA.PRF";
    // A precondition of the test: with a package in the working folder the checks would find it
    // and return 1.
    ASSERT_NE(access(missing.c_str(), F_OK), 0) << "the working folder holds a data package";
    EXPECT_EQ(RunStartupChecks(), 0);
    EXPECT_EQ(ProgramFolder, "");
}

TEST(MemoryFacts, BudgetIsPhysicalLessFourMegabytesBetweenEightMegabytesAndOneGigabyte)
{
    struct Case
    {
        uint64_t physical;
        int64_t budget;
        int32_t low;
    };
    // 10 MB less 4 is 6 MB, raised to the floor of 8. The low memory mark ends at exactly 15 MB,
    // where the budget is 11 MB, and the ceiling is first reached at 1 GB + 4 MB. Zero would wrap
    // around if 4 MB were taken from it unsigned, and UINT64_MAX doesn't fit a signed 64-bit
    // value, so both have to be caught before the result is narrowed.
    constexpr Case cases[] = {
        {0, 8 * kMegabyte, 1},
        {10 * kMegabyte, 8 * kMegabyte, 1},
        {15 * kMegabyte - 1, 11 * kMegabyte - 1, 1},
        {15 * kMegabyte, 11 * kMegabyte, 0},
        {20 * kMegabyte, 16 * kMegabyte, 0},
        {kGigabyte + 3 * kMegabyte, kGigabyte - kMegabyte, 0},
        {kGigabyte + 4 * kMegabyte, kGigabyte, 0},
        // Signed 32 bits turned these into the 8 MB floor.
        {2 * kGigabyte, kGigabyte, 0},
        {4 * kGigabyte, kGigabyte, 0},
        {64 * kGigabyte, kGigabyte, 0},
        {UINT64_MAX, kGigabyte, 0},
    };
    for (const Case& c : cases)
    {
        const MemoryFacts facts = MemoryFactsFor(c.physical);
        EXPECT_EQ(facts.budget, c.budget) << c.physical << " bytes";
        EXPECT_EQ(facts.lowMemory, c.low) << c.physical << " bytes";
    }
}

// WinMain in a working folder of its own, without data, so that it stops after the checks.
class WinMainTest : public StartupChecksTest
{
protected:
    void SetUp() override
    {
        StartupChecksTest::SetUp();
        // With a null buffer getcwd allocates the string itself, so it is copied and then freed
        // here.
        char* previous = getcwd(nullptr, 0);
        previousFolder = previous ? previous : "";
        std::free(previous);
        ASSERT_EQ(chdir(folder.Path().c_str()), 0);
        AutoReturnRoom = 0;
    }
    void TearDown() override
    {
        // Leaves the test folder before the base class tears down. An ASSERT would return at this
        // point on failure and skip the rest of the clean-up, so this is an EXPECT.
        EXPECT_EQ(chdir(previousFolder.c_str()), 0);
        AutoReturnRoom = 0;
        StartupChecksTest::TearDown();
    }

    std::string previousFolder;
};

TEST_F(WinMainTest, OnLineStartSwitchCountsAnywhereInTheCommandLine)
{
    struct Case
    {
        const char* commandLine;
        int32_t autoReturnRoom;
    };
    // The switch is matched as a substring and by exact case: letters on either side don't matter,
    // but the lower-case spelling leaves the room at 0.
    constexpr Case cases[] = {
        {"-startNetGame", 9000},
        {"x-startNetGamey z", 9000},
        {"-startnetgame", 0},
        {"", 0},
    };
    for (const Case& c : cases)
    {
        // WinMain leaves the value alone when the switch is missing, so the 9000 of an earlier
        // case would otherwise carry over.
        AutoReturnRoom = 0;
        // The missing data package makes it return 0, yet the room is set, so the switch takes
        // effect even when the checks fail.
        EXPECT_EQ(WinMain(c.commandLine), 0);
        EXPECT_EQ(AutoReturnRoom, c.autoReturnRoom) << c.commandLine;
        EXPECT_EQ(TheApplication, nullptr);
    }
}
} // namespace
