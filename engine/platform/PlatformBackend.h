#pragma once

#include "engine/platform/AudioOutput.h"
#include "engine/platform/PlatformMessage.h"
#include "engine/platform/Rect.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class FrameBuffer;

struct DesktopFacts
{
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitsPerPixel = 0;
};

struct SoundDeviceFacts
{
    int32_t deviceCount = 0;
    bool plays16Bit = false; // 22.05 kHz mono 16-bit
    bool plays8Bit = false;  // 22.05 kHz mono 8-bit
    bool synchronousOnly = false;
};

enum class CursorShape : uint8_t
{
    Arrow,
    Busy,
    // Over an edge that is dragged up or down.
    UpDown,
};

// What the engine asks of the machine it runs on: the clock, the desktop, the one window, its
// input queue and the system message box. The desktop back end and the headless one used by
// tests implement it; the engine never talks to the system's display or input itself.
class PlatformBackend
{
public:
    virtual ~PlatformBackend() = default;

    // Monotonic milliseconds since the back end was made (program start).
    virtual uint64_t Milliseconds() = 0;
    virtual void Sleep(uint32_t milliseconds) = 0;

    // The program file's full path; empty when the system cannot tell.
    virtual std::string ProgramPath();
    // Installed physical memory in bytes.
    virtual uint64_t PhysicalMemory();
    virtual DesktopFacts Desktop() = 0;
    virtual SoundDeviceFacts SoundDevice() = 0;
    // Linux desktops keep their mode for the game's whole run, so the 640x480 switch that the
    // "ChangeDisplay" setting asks for only keeps its bookkeeping.
    virtual void SwitchDisplayMode() {}
    virtual void RestoreDisplayMode() {}

    // Opens the game window, still hidden; returns whether it ended up full screen.
    virtual bool OpenWindow(bool fullScreen) = 0;
    virtual void CloseWindow() {}
    // Shows the window (restored when it was minimised) and brings it to the front.
    virtual void ShowWindow(bool maximized) {}
    virtual void HideWindow() {}
    // Switches between full screen and windowed; returns whether the window is now full screen.
    virtual bool SetFullScreen(bool fullScreen) { return fullScreen; }
    // While captured, the window keeps the mouse's messages when it leaves the window.
    virtual void CaptureMouse(bool captured) {}
    // Opens the help text in the desktop's viewer; `context` names the topic.
    // True when a viewer was started for the page.
    virtual bool OpenHelp(const std::string& path, int32_t context) { return false; }
    virtual void SetWindowTitle(const char* utf8Title) = 0;
    virtual void ShowCursor(CursorShape cursor) = 0;
    // Copies `source` of the frame buffer to the window's client area at (x, y).
    virtual void Blit(const FrameBuffer& frameBuffer, const Rect& source, int32_t x, int32_t y) = 0;
    // Takes the next waiting message, if any.
    virtual bool PollMessage(PlatformMessage& message) = 0;
    // Called after every frame that ran, with the picture as it now stands.
    virtual void EndFrame(const FrameBuffer* frameBuffer) = 0;

    virtual int32_t ShowMessageBox(const char* text, const char* caption, uint32_t flags) = 0;
    // Asked while the game's own message box waits for the player: a back end with nobody at
    // the keyboard may answer it instead. None: wait for input. `firstButton` is the answer of
    // the box's first button. The desktop always waits.
    virtual std::optional<int32_t> AnswerDrawnMessageBox(const char* text, const char* caption,
                                                         uint32_t flags, int32_t firstButton)
    {
        return std::nullopt;
    }

    // Queues a sound library notification; safe from any thread.
    virtual void PostSoundMessage(uint32_t first, uintptr_t second) {}
    // Takes the first waiting sound library notification, if any, ahead of other messages.
    virtual bool PollSoundMessage(PlatformMessage& message) { return false; }
    // Opens a sound output that pulls `source` in `format`; null when there is no device.
    virtual std::unique_ptr<AudioOutput> OpenAudio(const AudioFormat& format, AudioSource& source)
    {
        return nullptr;
    }
};

// The back end in use; installing one also routes the system message boxes to it.
PlatformBackend& Platform();
bool HasPlatform();
void SetPlatform(PlatformBackend* backend);
