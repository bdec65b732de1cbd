// The wizard on a real display: the set-up program shows the assistant on a virtual X display,
// the test walks it with synthetic key presses from the method page to Finish and looks at what
// two of its pages show.

#include "tests/engine/sdl/VirtualDisplay.h"
#include "tests/registration/RegistrationFixture.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace
{
using registration_test::Spawn;
using registration_test::TemporaryHome;
using test_support::Screenshot;
using test_support::VirtualDisplay;

const std::string kProgramDir = TAVRIN_PROGRAM_DIR;
const std::string kSetup = kProgramDir + "/../tools/pilvo-setup";

bool Ended(pid_t child, std::chrono::seconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < until)
    {
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return false;
}

size_t ColourCount(const Screenshot& shot)
{
    return std::set<uint32_t>(shot.pixels.begin(), shot.pixels.end()).size();
}

// A picture to look at when the test fails: a plain PPM beside the test program.
void Keep(const Screenshot& shot, const std::string& name)
{
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (!file)
        return;
    std::fprintf(file, "P6\n%d %d\n255\n", shot.width, shot.height);
    for (const uint32_t pixel : shot.pixels)
    {
        const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16),
                                      static_cast<unsigned char>(pixel >> 8),
                                      static_cast<unsigned char>(pixel)};
        std::fwrite(rgb, 1, 3, file);
    }
    std::fclose(file);
}

class PilvoAssistantTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!display.IsUp())
            GTEST_SKIP() << "Xvfb is not installed";
        const pid_t probe = Spawn({"xdotool", "version"}, {"DISPLAY=" + display.Name()});
        if (probe < 0 || !Ended(probe, std::chrono::seconds(10)))
            GTEST_SKIP() << "xdotool is not installed";
    }

    // Presses keys in the assistant as a user at the keyboard would.
    void Press(test_support::XWindowId window, const std::string& keys)
    {
        const pid_t child =
            Spawn({"xdotool", "windowfocus", std::to_string(window), "key", "--delay", "150", keys},
                  {"DISPLAY=" + display.Name(), "PATH=/usr/bin:/bin"});
        ASSERT_GT(child, 0);
        ASSERT_TRUE(Ended(child, std::chrono::seconds(20)));
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        display.Sync();
    }

    VirtualDisplay display;
    TemporaryHome home;
};

TEST_F(PilvoAssistantTest, PrintingThroughTheAssistantMarksTheProduct)
{
    home.Write("cfg/valtek/VALTEK.INI", "[UserInfo]\nFirstName=Ann\nLastName=Lee\n"
                                        "Address=1 Rue\nCity=Lyon\nCountry=France\n");
    home.Write("poker/Valtek.Inf", "[Ident]\nShortTitle=Poker\nProductID=PK01\n");
    std::filesystem::create_directories(home.Path("tmp"));
    std::vector<std::string> environment = {"DISPLAY=" + display.Name(),
                                            "HOME=" + home.Path(),
                                            "XDG_CONFIG_HOME=" + home.Path("cfg"),
                                            "XDG_DATA_HOME=" + home.Path("data"),
                                            "TEMP=" + home.Path("tmp"),
                                            "PATH=/usr/bin:/bin",
                                            "NO_AT_BRIDGE=1",
                                            "GDK_BACKEND=x11"};
    test_support::StopCountingLeaks();
    environment.push_back(std::string("ASAN_OPTIONS=") + test_support::kNoLeakCheck);
    const pid_t setup = Spawn({kSetup, home.Path("poker/Valtek.Inf")}, environment);
    ASSERT_GT(setup, 0);

    // The assistant's title is the caption of the page it shows.
    const auto window = display.WaitForWindow("Choose Method of Registration");
    ASSERT_TRUE(window);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const Screenshot methodPage = display.Take(*window);
    Keep(methodPage, "pilvo-method-page.ppm");
    EXPECT_GE(methodPage.width, 400);
    EXPECT_GE(methodPage.height, 300);
    EXPECT_GT(ColourCount(methodPage), 8u);

    Press(*window, "alt+p");
    Press(*window, "alt+n");
    // The personal page starts filled in from the settings file, so it lets the user on.
    ASSERT_TRUE(display.WaitForWindow("Registration Form: Personal Information"));
    Press(*window, "alt+n");
    // With the printer chosen, the offers page is the last: its Finish ends the wizard.
    ASSERT_TRUE(display.WaitForWindow("Other Offers"));
    const Screenshot offersPage = display.Take(*window);
    Keep(offersPage, "pilvo-offers-page.ppm");
    EXPECT_NE(offersPage.pixels, methodPage.pixels);
    Press(*window, "alt+f");

    ASSERT_TRUE(Ended(setup, std::chrono::seconds(20)));
    EXPECT_NE(
        home.Read("cfg/valtek/registry").find("[SOFTWARE\\Valtek RiDavi\\Setup\\Poker]\nPilvo=1"),
        std::string::npos);
    EXPECT_NE(home.Read("data/valtek/outbox/card-1.txt").find("        Country: France\r\n"),
              std::string::npos);
}
} // namespace
