#include "engine/platform/sdl/SdlPlatform.h"

#include "engine/kel/kelGame.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/FrameBuffer.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/headless/PngWriter.h"
#include "engine/platform/sdl/SdlAudioOutput.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/platform/sdl/SdlMessageBox.h"
#include "engine/platform/sdl/X11WindowSize.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace
{
constexpr int32_t kPictureWidth = PictureLayout::kPictureWidth;
constexpr int32_t kPictureHeight = PictureLayout::kPictureHeight;
constexpr int32_t kBytesPerPixel = 4;

// The frame buffer's pixels are blue, green, red and an unused byte in memory order: 32-bit
// words of 0x00RRGGBB on this little-endian machine.
constexpr Uint32 kPictureFormat = SDL_PIXELFORMAT_RGB888;

// Set before SDL starts. The window procedure captures the mouse itself, for the left button
// only; a magnified picture keeps its pixels sharp.
void SetHints()
{
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
}

// Without a display SDL falls back to drivers that show nothing; a game that nobody can see or
// close must not start, unless such a driver was asked for by name.
bool ShowsNothing()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible =
        driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    return invisible && !SDL_getenv("SDL_VIDEODRIVER");
}

FrameDumps::Writer ShotWriter(const std::unique_ptr<FrameBuffer>& shot)
{
    return [&shot](const std::string& path) { return shot && WritePng(path, *shot); };
}
} // namespace

SdlPlatform::~SdlPlatform()
{
    CloseWindow();
    for (SDL_Cursor* cursor : cursors)
        if (cursor)
            SDL_FreeCursor(cursor);
    SDL_Quit();
}

bool SdlPlatform::Start(std::string& error)
{
    SetHints();
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
    {
        error = SDL_GetError();
        return false;
    }
    if (ShowsNothing())
    {
        error = "no display to show it on";
        return false;
    }
    // The game runs without joysticks when the system has no support for them.
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
        DebugPrint("No joysticks: %s\n", SDL_GetError());
    if (!MakeWindow())
    {
        error = SDL_GetError();
        return false;
    }
    soundEvent = SDL_RegisterEvents(1);
    cursors[static_cast<size_t>(CursorShape::Arrow)] =
        SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    cursors[static_cast<size_t>(CursorShape::Busy)] =
        SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    cursors[static_cast<size_t>(CursorShape::UpDown)] =
        SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZENS);
    FitPicture();
    return true;
}

// On a desktop no wider than the picture the window has no border, and is shown maximised.
bool SdlPlatform::MakeWindow()
{
    const bool roomy = Desktop().width > kPictureWidth;
    window = SDL_CreateWindow(
        kProductTitleTrademark, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kPictureWidth,
        kPictureHeight, SDL_WINDOW_HIDDEN | (roomy ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_BORDERLESS));
    if (window)
        renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer || !MakeTexture())
        return false;
    // A window smaller than the picture would cut it.
    if (roomy)
        SDL_SetWindowMinimumSize(window, kPictureWidth, kPictureHeight);
    return true;
}

// A black picture until the first copy.
bool SdlPlatform::MakeTexture()
{
    if (texture)
        SDL_DestroyTexture(texture);
    texture = SDL_CreateTexture(renderer, kPictureFormat, SDL_TEXTUREACCESS_STREAMING,
                                kPictureWidth, kPictureHeight);
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
        return false;
    std::memset(pixels, 0, static_cast<size_t>(pitch) * kPictureHeight);
    SDL_UnlockTexture(texture);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return true;
}

uint64_t SdlPlatform::Milliseconds()
{
    return SDL_GetTicks64();
}

void SdlPlatform::Sleep(uint32_t milliseconds)
{
    SDL_Delay(milliseconds);
}

DesktopFacts SdlPlatform::Desktop()
{
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
        return {};
    return {mode.w, mode.h, static_cast<int32_t>(SDL_BYTESPERPIXEL(mode.format)) * 8};
}

// SDL converts every sound output to whatever the device plays, so both sample sizes are always
// available and playback never blocks.
SoundDeviceFacts SdlPlatform::SoundDevice()
{
    return {1, true, true, false};
}

bool SdlPlatform::OpenWindow(bool fullScreen)
{
    if (!window)
        return false;
    SDL_StartTextInput();
    return fullScreen && SetFullScreen(true);
}

void SdlPlatform::CloseWindow()
{
    joysticks.CloseAll();
    if (texture)
        SDL_DestroyTexture(texture);
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
}

void SdlPlatform::ShowWindow(bool maximized)
{
    if (!window)
        return;
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED)
        SDL_RestoreWindow(window);
    SDL_ShowWindow(window);
    NoteOwnChange(maximized);
    // Full screen already fills the screen; maximising would only take it out of that mode.
    if (maximized && !IsFullScreen())
        SDL_MaximizeWindow(window);
    SDL_RaiseWindow(window);
    FitPicture();
    Present();
}

void SdlPlatform::HideWindow()
{
    if (window)
        SDL_HideWindow(window);
}

bool SdlPlatform::IsFullScreen() const
{
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool SdlPlatform::SetFullScreen(bool fullScreen)
{
    if (!window)
        return false;
    NoteOwnChange(notedMaximized);
    if (fullScreen && !IsFullScreen())
        SDL_GetWindowSize(window, &windowedSize.w, &windowedSize.h);
    if (SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        DebugPrint("Cannot switch the window's mode: %s\n", SDL_GetError());
    // A window the back end sized to the screen itself is given its old size back too: nobody
    // else restores it.
    if (!fullScreen && std::exchange(sizedOurselves, false))
        SDL_SetWindowSize(window, windowedSize.w, windowedSize.h);
    MatchWindowSize();
    FitPicture();
    Present();
    return IsFullScreen();
}

void SdlPlatform::SetWindowTitle(const char* utf8Title)
{
    if (window)
        SDL_SetWindowTitle(window, utf8Title);
}

void SdlPlatform::ShowCursor(CursorShape cursor)
{
    if (SDL_Cursor* shown = cursors[static_cast<size_t>(cursor)])
        SDL_SetCursor(shown);
}

void SdlPlatform::CaptureMouse(bool captured)
{
    // Capture needs the window to have the mouse's focus; without it nothing is lost.
    SDL_CaptureMouse(captured ? SDL_TRUE : SDL_FALSE);
}

void SdlPlatform::Blit(const FrameBuffer& frameBuffer, const Rect& source, int32_t x, int32_t y)
{
    if (!Upload(frameBuffer, source, x, y))
        return;
    std::unique_ptr<FrameBuffer> shot;
    Present(dumps.NextCopyDue() ? &shot : nullptr);
    dumps.AfterCopy(ShotWriter(shot));
}

bool SdlPlatform::Upload(const FrameBuffer& frameBuffer, const Rect& source, int32_t x, int32_t y)
{
    if (!texture || frameBuffer.GetBytesPerPixel() != kBytesPerPixel)
        return false;
    // The texture stands for the window's client area at the picture's own scale.
    Rect target = source.Offset(x - source.left, y - source.top);
    Rect from = source;
    ClipRectPair(target, {0, 0, kPictureWidth, kPictureHeight}, from,
                 {0, 0, frameBuffer.GetWidth(), frameBuffer.GetHeight()});
    const SDL_Rect area{target.left, target.top, target.Width(), target.Height()};
    void* pixels = nullptr;
    int pitch = 0;
    if (target.IsEmpty() || SDL_LockTexture(texture, &area, &pixels, &pitch) != 0)
        return false;
    // The frame buffer's rows lie bottom-up; the texture's top-down.
    const size_t rowBytes = static_cast<size_t>(from.Width()) * kBytesPerPixel;
    for (int32_t row = 0; row < from.Height(); ++row)
        std::memcpy(static_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(row) * pitch,
                    frameBuffer.RowAddress(from.top + row) + from.left * kBytesPerPixel, rowBytes);
    SDL_UnlockTexture(texture);
    return true;
}

void SdlPlatform::MatchWindowSize()
{
    if (MatchX11WindowSize(window) && IsFullScreen())
        sizedOurselves = true;
}

void SdlPlatform::FitPicture()
{
    int width = kPictureWidth;
    int height = kPictureHeight;
    if (renderer)
        SDL_GetRendererOutputSize(renderer, &width, &height);
    layout = PictureLayout::Fit(width, height);
}

void SdlPlatform::Present(std::unique_ptr<FrameBuffer>* shot)
{
    if (!renderer || !texture)
        return;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    const SDL_Rect placed{layout.left, layout.top, kPictureWidth * layout.scale,
                          kPictureHeight * layout.scale};
    SDL_RenderCopy(renderer, texture, nullptr, &placed);
    if (shot)
        *shot = ReadBack();
    SDL_RenderPresent(renderer);
}

// What the renderer has drawn for the window; null when it cannot be read.
std::unique_ptr<FrameBuffer> SdlPlatform::ReadBack()
{
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0)
        return nullptr;
    const int pitch = width * kBytesPerPixel;
    std::vector<uint8_t> pixels(static_cast<size_t>(pitch) * height);
    auto shot = std::make_unique<FrameBuffer>(width, height, kBytesPerPixel);
    if (!shot->GetPixels() ||
        SDL_RenderReadPixels(renderer, nullptr, kPictureFormat, pixels.data(), pitch) != 0)
        return nullptr;
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(shot->RowAddress(y), pixels.data() + static_cast<size_t>(y) * pitch,
                    static_cast<size_t>(pitch));
    return shot;
}

void SdlPlatform::HandleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event)
    {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            MatchWindowSize();
            FitPicture();
            Present();
            NoteWindowState();
            break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            NoteWindowState();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            Present();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // Keys may have been let go while another window had the keyboard.
            modifiers = static_cast<uint16_t>(SDL_GetModState());
            break;
        default:
            break;
    }
}

void SdlPlatform::NoteOwnChange(bool maximized)
{
    // The window manager answers a change with events of its own, some of them in between states.
    constexpr Uint64 kSettleMilliseconds = 500;
    notedMaximized = maximized;
    ownChangeSettles = SDL_GetTicks64() + kSettleMilliseconds;
}

// Without a window manager the maximised flag stays whatever is done to the window, and with one
// the flag and the new size arrive in either order: only a window as large as the work area
// counts as maximised.
bool SdlPlatform::FillsWorkArea() const
{
    constexpr int kSlack = 16;
    SDL_Rect work{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &work) != 0)
        return true;
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return width + left + right + kSlack >= work.w && height + top + bottom + kSlack >= work.h;
}

void SdlPlatform::NoteWindowState()
{
    const Uint32 flags = SDL_GetWindowFlags(window);
    if (SDL_GetTicks64() < ownChangeSettles ||
        (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED)) != 0)
        return;
    const bool maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0 && FillsWorkArea();
    // A resize of a window that was not maximised says nothing new either.
    if (maximized == notedMaximized)
        return;
    notedMaximized = maximized;
    PlatformMessage message;
    message.kind = maximized ? PlatformMessage::Kind::Maximized : PlatformMessage::Kind::Restored;
    queue.Push(message);
}

void SdlPlatform::Pump()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        if (event.type == SDL_WINDOWEVENT)
        {
            HandleWindowEvent(event.window);
            continue;
        }
        if (event.type == SDL_RENDER_DEVICE_RESET)
        {
            MakeTexture();
            textureLost = true;
            continue;
        }
        if (joysticks.Handle(event, queue))
            continue;
        if (soundEvent != 0 && soundEvent != static_cast<Uint32>(-1) && event.type == soundEvent)
        {
            PlatformMessage message;
            message.kind = PlatformMessage::Kind::SoundLibrary;
            message.code = static_cast<uint32_t>(event.user.code);
            message.parameter = reinterpret_cast<uintptr_t>(event.user.data1);
            queue.Push(message);
            continue;
        }
        if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP)
            modifiers = event.key.keysym.mod;
        for (const PlatformMessage& message : TranslateSdlEvent(event, modifiers, layout))
            queue.Push(message);
    }
    joysticks.Sample(queue);
}

bool SdlPlatform::PollMessage(PlatformMessage& message)
{
    Pump();
    return queue.Pop(message);
}

void SdlPlatform::EndFrame(const FrameBuffer* frameBuffer)
{
    if (textureLost && frameBuffer &&
        Upload(*frameBuffer, {0, 0, frameBuffer->GetWidth(), frameBuffer->GetHeight()}, 0, 0))
    {
        textureLost = false;
        Present();
    }
    std::unique_ptr<FrameBuffer> shot;
    if (dumps.FrameEndDue())
        Present(&shot);
    if (dumps.AfterFrame(ShotWriter(shot)) && TheGame)
        TheGame->Quit(1);
}

int32_t SdlPlatform::ShowMessageBox(const char* text, const char* caption, uint32_t flags)
{
    // A box opened while the left button is held must still get the mouse.
    SDL_CaptureMouse(SDL_FALSE);
    return ShowSdlMessageBox(window, text, caption, flags);
}

bool SdlPlatform::OpenHelp(const std::string& path, int32_t context)
{
    DebugPrint("Help topic %d\n", context);
    return help.Open(path);
}

std::unique_ptr<AudioOutput> SdlPlatform::OpenAudio(const AudioFormat& format, AudioSource& source)
{
    return SdlAudioOutput::Open(format, source);
}

// SDL's event queue takes events from any thread; the game thread reads them in Pump.
void SdlPlatform::PostSoundMessage(uint32_t first, uintptr_t second)
{
    if (soundEvent == 0 || soundEvent == static_cast<Uint32>(-1))
        return;
    SDL_Event event{};
    event.type = soundEvent;
    event.user.code = static_cast<Sint32>(first);
    event.user.data1 = reinterpret_cast<void*>(second);
    SDL_PushEvent(&event);
}

bool SdlPlatform::PollSoundMessage(PlatformMessage& message)
{
    Pump();
    return queue.PopKind(PlatformMessage::Kind::SoundLibrary, message);
}
