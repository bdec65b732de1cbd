#pragma once

// A virtual X display of its own for a test (an Xvfb server on a free display number), and what
// the tests do on it in place of a user: find windows by title, look at what they show, close
// them and press Enter in them. The X headers stay in the source file: their names clash with
// the game's.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

struct _XDisplay;

namespace test_support
{
using XWindowId = unsigned long;

struct Screenshot
{
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels; // 0xRRGGBB, rows top first

    uint32_t At(int32_t x, int32_t y) const
    {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + x];
    }
};

// The display's own libraries (Mesa, D-Bus, udev) keep memory that the leak checker reports as
// lost once SDL unloads them at its end. A test that runs SDL on the display stops the checker
// from counting what is allocated after this call; a program it starts there is given
// `kNoLeakCheck` in its ASAN_OPTIONS.
void StopCountingLeaks();
inline constexpr const char* kNoLeakCheck = "detect_leaks=0";

class VirtualDisplay
{
public:
    static constexpr int32_t kScreenWidth = 1600;
    static constexpr int32_t kScreenHeight = 1200;

    // Not up when Xvfb cannot be started.
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool IsUp() const { return connection != nullptr; }
    const std::string& Name() const { return name; }

    // The shown window with that title (UTF-8), waiting up to `limit` for it.
    std::optional<XWindowId>
    WaitForWindow(const std::string& title,
                  std::chrono::milliseconds limit = std::chrono::seconds(20));
    // What the window shows now.
    Screenshot Take(XWindowId window);
    // What a window manager sends when the user clicks the window's close button.
    void Close(XWindowId window);
    void PressEnter(XWindowId window);
    void PressHelpKey(XWindowId window);
    void Resize(XWindowId window, int32_t width, int32_t height);
    // Waits until the display has handled every request made so far.
    void Sync();

private:
    std::string TitleOf(XWindowId window);
    void PressKey(XWindowId window, unsigned long keysym);
    std::optional<XWindowId> FindWindow(XWindowId parent, const std::string& title);

    pid_t server = 0;
    std::string name;
    _XDisplay* connection = nullptr;
};
} // namespace test_support
