// The wizard on a real display: the set-up program shows the assistant on a virtual X display,
// the test walks it with synthetic key presses from the method page to Finish and looks at what
// two of its pages show. A second test runs the assistant's window in the test itself and walks
// every page with its own buttons, measuring where GTK put the window and each button.

#include "registration/CPageListDlg.h"
#include "registration/CPageModem.h"
#include "registration/CPageOffers.h"
#include "registration/CPageRegister1.h"
#include "registration/CPageSelectMethod.h"
#include "registration/ValtekIni.h"
#include "registration/lib/gtk/GtkPilvoUi.h"
#include "tests/engine/sdl/VirtualDisplay.h"
#include "tests/registration/RegistrationFixture.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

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

// The smallest screen the wizard is made for.
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// What one page of the window showed: its size, and each wizard button shown with where it lies
// in the window.
struct PageShown
{
    std::string caption;
    int width = 0;
    int height = 0;
    std::vector<std::string> buttons;
    std::vector<std::string> buttonsOutside;
};

// Walks the window page by page as a user with the mouse would: on the method page it takes the
// modem, which leads through every page, and on each page it presses Next, or Finish on the last.
class WindowWalk
{
public:
    static constexpr int kSettleTicks = 3;
    static constexpr int kMostTicks = 200;

    static gboolean Tick(void* data) { return static_cast<WindowWalk*>(data)->Step(); }

    std::vector<PageShown> pages;
    bool gaveUp = false;

private:
    static GtkWidget* Window()
    {
        GtkWidget* found = nullptr;
        GList* windows = gtk_window_list_toplevels();
        for (GList* item = windows; item; item = item->next)
            if (GTK_IS_ASSISTANT(item->data) && gtk_widget_get_mapped(GTK_WIDGET(item->data)))
                found = GTK_WIDGET(item->data);
        g_list_free(windows);
        return found;
    }

    struct Search
    {
        GType kind;
        std::vector<GtkWidget*>& found;
    };

    // The shown buttons of that exact kind under the widget, the assistant's own parts included.
    static void Find(GtkWidget* widget, Search& search)
    {
        if (G_OBJECT_TYPE(widget) == search.kind && gtk_widget_is_visible(widget))
            search.found.push_back(widget);
        if (GTK_IS_CONTAINER(widget))
            gtk_container_forall(
                GTK_CONTAINER(widget),
                [](GtkWidget* child, void* data) { Find(child, *static_cast<Search*>(data)); },
                &search);
    }

    static std::vector<GtkWidget*> Find(GtkWidget* window, GType kind)
    {
        std::vector<GtkWidget*> found;
        Search search{kind, found};
        Find(window, search);
        return found;
    }

    static GtkWidget* Labelled(GtkWidget* window, GType kind, const std::string& label)
    {
        for (GtkWidget* button : Find(window, kind))
            if (const char* text = gtk_button_get_label(GTK_BUTTON(button)); text && label == text)
                return button;
        return nullptr;
    }

    PageShown Measure(GtkWidget* window)
    {
        PageShown page;
        page.caption = gtk_window_get_title(GTK_WINDOW(window));
        page.width = gtk_widget_get_allocated_width(window);
        page.height = gtk_widget_get_allocated_height(window);
        for (GtkWidget* button : Find(window, GTK_TYPE_BUTTON))
        {
            const char* label = gtk_button_get_label(GTK_BUTTON(button));
            page.buttons.push_back(label ? label : "");
            int left = -1;
            int top = -1;
            gtk_widget_translate_coordinates(button, window, 0, 0, &left, &top);
            const int right = left + gtk_widget_get_allocated_width(button);
            const int bottom = top + gtk_widget_get_allocated_height(button);
            if (!gtk_widget_get_mapped(button) || left < 0 || top < 0 || right > page.width ||
                bottom > page.height || right <= left || bottom <= top)
                page.buttonsOutside.push_back(page.buttons.back());
        }
        return page;
    }

    gboolean Step()
    {
        if (++ticks > kMostTicks)
        {
            gaveUp = true;
            gtk_main_quit();
            return G_SOURCE_REMOVE;
        }
        GtkWidget* window = Window();
        if (!window || ticks - lastPress < kSettleTicks)
            return G_SOURCE_CONTINUE;
        pages.push_back(Measure(window));
        if (GtkWidget* modem = Labelled(window, GTK_TYPE_RADIO_BUTTON, "_Modem"))
            if (!gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(modem)))
                gtk_button_clicked(GTK_BUTTON(modem));
        GtkWidget* forward = Labelled(window, GTK_TYPE_BUTTON, "_Next");
        if (!forward)
            forward = Labelled(window, GTK_TYPE_BUTTON, "_Finish");
        lastPress = ticks;
        if (forward)
            gtk_button_clicked(GTK_BUTTON(forward));
        return G_SOURCE_CONTINUE;
    }

    int ticks = 0;
    int lastPress = 0;
};

TEST_F(PilvoAssistantTest, EveryPageWithItsButtonsFitsTheSmallestScreen)
{
    home.Write("VALTEK.INI", "[UserInfo]\nFirstName=Ann\nLastName=Lee\nAddress=1 Rue\n"
                             "City=Lyon\nCountry=France\n");
    test_support::StopCountingLeaks();
    for (const auto& [name, value] :
         {std::pair<const char*, std::string>{"DISPLAY", display.Name()},
          {"HOME", home.Path()},
          {"XDG_CONFIG_HOME", home.Path("cfg")},
          {"NO_AT_BRIDGE", "1"},
          {"GDK_BACKEND", "x11"}})
        setenv(name, value.c_str(), 1);
    const std::unique_ptr<PilvoUi> ui = GtkPilvoUi::Open();
    ASSERT_TRUE(ui);

    // The product list first, as the set-up program shows it when no product is named.
    ValtekIni ini(home.Path("VALTEK.INI"));
    CPilvoSheet sheet(*ui);
    ProductInfo poker;
    poker.fullName = "Poker";
    CPageListDlg list(sheet, {poker});
    CPageSelectMethod method(sheet);
    CPageRegister1 personal(sheet, ini);
    CPageOffers offers(sheet, method);
    CPageModem modem(sheet);
    std::vector<std::string> captions;
    for (CPilvoPage* page :
         std::initializer_list<CPilvoPage*>{&list, &method, &personal, &offers, &modem})
    {
        sheet.AddPage(*page);
        captions.push_back(page->Caption());
    }

    WindowWalk walk;
    g_timeout_add(150, WindowWalk::Tick, &walk);
    EXPECT_EQ(ui->RunSheet(sheet), CPilvoSheet::kFinished);
    ASSERT_FALSE(walk.gaveUp);
    std::vector<std::string> seen;
    for (const PageShown& page : walk.pages)
    {
        seen.push_back(page.caption);
        EXPECT_LE(page.width, kScreenWidth) << page.caption;
        EXPECT_LE(page.height, kScreenHeight) << page.caption;
        EXPECT_GE(page.buttons.size(), 2u) << page.caption;
        EXPECT_EQ(page.buttonsOutside, std::vector<std::string>{}) << page.caption;
    }
    EXPECT_EQ(seen, captions);
}
} // namespace
