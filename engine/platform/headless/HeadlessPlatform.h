#pragma once

#include "engine/platform/PlatformBackend.h"
#include "engine/platform/headless/FrameDumps.h"
#include "engine/platform/headless/InputScript.h"
#include "engine/platform/headless/NullAudioOutput.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The back end without a display, for tests and scripted runs. Its clock moves only when the
// program sleeps or a test advances it, so a headless run takes no real time; input comes from
// a script; message boxes are answered from a queue; the frame buffer can be written to PNG
// after chosen frames. Sound outputs are null devices, pulled as the clock moves; with capture on,
// what each one played is kept.
class HeadlessPlatform : public PlatformBackend
{
public:
    struct BlitRecord
    {
        Rect source;
        int32_t x;
        int32_t y;
    };
    struct BoxRecord
    {
        std::string text;
        std::string caption;
        uint32_t flags;
        int32_t answer;
    };

    ~HeadlessPlatform() override;

    uint64_t Milliseconds() override;
    void Sleep(uint32_t milliseconds) override;
    void Advance(uint64_t milliseconds);
    // From now on the clock keeps real time and a sleep takes it: a run with no script and no
    // end then paces itself as the window does instead of spinning.
    void UseRealClock();

    // Without a path or memory size set, the system's own.
    std::string ProgramPath() override;
    uint64_t PhysicalMemory() override;
    DesktopFacts Desktop() override { return desktop; }
    SoundDeviceFacts SoundDevice() override { return soundDevice; }
    void SetProgramPath(std::string path) { programPath = std::move(path); }
    void SetPhysicalMemory(uint64_t bytes) { physicalMemory = bytes; }
    void SetDesktop(const DesktopFacts& facts) { desktop = facts; }
    void SetSoundDevice(const SoundDeviceFacts& facts) { soundDevice = facts; }

    bool OpenWindow(bool fullScreen) override;
    void SetWindowTitle(const char* utf8Title) override { title = utf8Title; }
    void CaptureMouse(bool captured) override { mouseCaptured = captured; }
    // Records the page; a viewer starts unless a test says there is none.
    bool OpenHelp(const std::string& path, int32_t context) override;
    void SetHelpViewer(bool present) { helpViewer = present; }
    void ShowWindow(bool maximized) override { shownMaximized = maximized; }
    // How the window was last shown windowed: maximised or not; nothing before the first show.
    std::optional<bool> GetShownMaximized() const { return shownMaximized; }
    void ShowCursor(CursorShape shown) override { cursor = shown; }
    // Records the copy and writes the dumps asked for right after it.
    void Blit(const FrameBuffer& frameBuffer, const Rect& source, int32_t x, int32_t y) override;
    bool PollMessage(PlatformMessage& message) override;
    // Counts the frame, writes the dumps asked for it, and ends the game loop after the last
    // frame asked for.
    void EndFrame(const FrameBuffer* frameBuffer) override;
    // Shows the box on standard error and in the trace; the answer is the next queued one, or
    // the box's first button when none is queued.
    int32_t ShowMessageBox(const char* text, const char* caption, uint32_t flags) override;
    // The game's own box is answered as a system box is when an answer is queued, and with its
    // first button once no input is left to answer it; otherwise it waits for the input.
    std::optional<int32_t> AnswerDrawnMessageBox(const char* text, const char* caption,
                                                 uint32_t flags, int32_t firstButton) override;
    std::unique_ptr<AudioOutput> OpenAudio(const AudioFormat& format, AudioSource& source) override;
    void PostSoundMessage(uint32_t first, uintptr_t second) override;
    bool PollSoundMessage(PlatformMessage& message) override;

    // From now on every output opened keeps what it plays, one capture an output.
    void SetAudioCapture(bool on) { capturing = on; }
    const std::deque<AudioCapture>& GetAudioCaptures() const { return captures; }
    size_t GetOpenAudioOutputs() const { return audioOutputs.size(); }

    void AddInput(const InputScript& script);
    void QueueAnswer(int32_t answer) { answers.push_back(answer); }
    void PostMessage(uint64_t time, const PlatformMessage& message);
    // The script's clock: the headless clock less what its await lines have held it.
    uint64_t ScriptMilliseconds() const { return clock - held; }
    // The frames to run and the pictures to write.
    FrameDumps& Dumps() { return dumps; }
    void SetFrameLimit(uint32_t frames) { dumps.SetFrameLimit(frames); }
    void AddDump(uint32_t frame, std::string path, uint32_t copy = 0)
    {
        dumps.Add(frame, std::move(path), copy);
    }

    const std::vector<BlitRecord>& GetBlits() const { return blits; }
    void ClearBlits() { blits.clear(); }
    const std::vector<BoxRecord>& GetBoxes() const { return boxes; }
    const std::string& GetTitle() const { return title; }
    CursorShape GetCursor() const { return cursor; }
    bool IsWindowOpen() const { return windowOpen; }
    bool IsMouseCaptured() const { return mouseCaptured; }
    const std::vector<std::string>& GetHelpOpened() const { return helpOpened; }
    uint32_t GetFramesRun() const { return dumps.FramesRun(); }

private:
    void Post(const InputScript::TimedMessage& timed);
    // Whether the trace has said what the first await line waits for; then it is passed.
    bool PassAwait();
    static void WatchTrace(void* platform, const char* text);

    // The next queued answer, or `unlisted`; the box is recorded and shown on standard error.
    int32_t Answer(const char* text, const char* caption, uint32_t flags, int32_t unlisted);

    uint64_t clock = 0;
    std::optional<std::chrono::steady_clock::time_point> realStart;
    std::optional<std::string> programPath;
    std::optional<uint64_t> physicalMemory;
    DesktopFacts desktop{1024, 768, 32};
    SoundDeviceFacts soundDevice{1, true, true, false};

    bool windowOpen = false;
    std::string title;
    CursorShape cursor = CursorShape::Arrow;
    bool mouseCaptured = false;
    std::vector<std::string> helpOpened;
    bool helpViewer = true;
    std::optional<bool> shownMaximized;
    std::vector<BlitRecord> blits;

    std::deque<InputScript::TimedMessage> messages;
    uint64_t held = 0;
    // The texts of the queued await lines, in queue order, and how many of them the trace has
    // said, each after the one before.
    std::mutex traceLock;
    std::deque<std::string> awaited;
    size_t traceSaid = 0;
    bool watchingTrace = false;
    std::deque<int32_t> answers;
    std::vector<BoxRecord> boxes;

    FrameDumps dumps;

    std::vector<NullAudioOutput*> audioOutputs;
    // Sound notifications may come from any thread; they join the queue when it is next read.
    std::mutex soundMessagesLock;
    std::deque<PlatformMessage> soundMessages;
    bool capturing = false;
    std::deque<AudioCapture> captures; // a deque, so that outputs keep their captures in place
};
