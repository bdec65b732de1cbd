#pragma once

#include "engine/platform/PlatformBackend.h"
#include "engine/platform/headless/FrameDumps.h"
#include "engine/platform/sdl/HelpViewer.h"
#include "engine/platform/sdl/MessageQueue.h"
#include "engine/platform/sdl/PictureLayout.h"
#include "engine/platform/sdl/SdlJoysticks.h"

#include <SDL.h>
#include <array>
#include <memory>
#include <string>

// The desktop back end over SDL2. The window's picture is a streaming texture that the screen
// copy updates rectangle by rectangle; every copy presents it, magnified by a whole factor and
// centred (PictureLayout), so that the window shows the picture as it was last copied, whatever
// the window's size or mode. Full screen is the desktop's own full-screen mode, with the
// picture framed the same way. Input events become platform messages (TranslateSdlEvent).
class SdlPlatform : public PlatformBackend
{
public:
    SdlPlatform() = default;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;
    ~SdlPlatform() override;

    // Connects to the display and makes the window, still hidden; false, with the reason,
    // when that is not possible.
    bool Start(std::string& error);
    // The frames to run and the pictures to write: what the window shows, borders and all.
    FrameDumps& Dumps() { return dumps; }

    uint64_t Milliseconds() override;
    void Sleep(uint32_t milliseconds) override;
    DesktopFacts Desktop() override;
    SoundDeviceFacts SoundDevice() override;

    bool OpenWindow(bool fullScreen) override;
    void CloseWindow() override;
    void ShowWindow(bool maximized) override;
    void HideWindow() override;
    bool SetFullScreen(bool fullScreen) override;
    void SetWindowTitle(const char* utf8Title) override;
    void ShowCursor(CursorShape cursor) override;
    void CaptureMouse(bool captured) override;
    void Blit(const FrameBuffer& frameBuffer, const Rect& source, int32_t x, int32_t y) override;
    bool PollMessage(PlatformMessage& message) override;
    void EndFrame(const FrameBuffer* frameBuffer) override;
    int32_t ShowMessageBox(const char* text, const char* caption, uint32_t flags) override;
    bool OpenHelp(const std::string& path, int32_t context) override;
    std::unique_ptr<AudioOutput> OpenAudio(const AudioFormat& format, AudioSource& source) override;
    void PostSoundMessage(uint32_t first, uintptr_t second) override;
    bool PollSoundMessage(PlatformMessage& message) override;

private:
    bool MakeWindow();
    // Copies `source` of the frame buffer into the texture at (x, y); false when nothing was.
    bool Upload(const FrameBuffer& frameBuffer, const Rect& source, int32_t x, int32_t y);
    bool MakeTexture();
    // Takes every waiting SDL event into the message queue.
    void Pump();
    void HandleWindowEvent(const SDL_WindowEvent& event);
    // Tells the game when the player maximised, restored or resized the window.
    void NoteWindowState();
    bool FillsWorkArea() const;
    // The program changed the window's state itself: what it asked for is the state to compare
    // with, and the events of the change are left to settle.
    void NoteOwnChange(bool maximized);
    void FitPicture();
    void MatchWindowSize();
    // Shows the picture; with `shot`, what the window is to show is copied into it first.
    void Present(std::unique_ptr<FrameBuffer>* shot = nullptr);
    std::unique_ptr<FrameBuffer> ReadBack();
    bool IsFullScreen() const;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    std::array<SDL_Cursor*, 3> cursors{}; // by CursorShape
    PictureLayout layout;
    // The keyboard's modifiers as the events taken so far left them.
    uint16_t modifiers = KMOD_NONE;
    // The texture was lost with the renderer's device: the next frame copies the whole picture.
    bool textureLost = false;
    MessageQueue queue;
    SdlJoysticks joysticks;
    HelpViewer help;
    FrameDumps dumps;
    // The SDL event type of the sound library's notifications, registered at start.
    Uint32 soundEvent = 0;
    bool notedMaximized = false;
    Uint64 ownChangeSettles = 0;
    // The windowed size before full screen, and whether the back end sized the window to the
    // screen itself (see X11WindowSize).
    SDL_Rect windowedSize{0, 0, PictureLayout::kPictureWidth, PictureLayout::kPictureHeight};
    bool sizedOurselves = false;
};
