/*
 * Keeps a simulated desktop going around one millisecond clock: moving the clock plays the open
 * sound outputs forward and makes queued script steps due. Posted steps wait in a time-ordered
 * queue that PollMessage drains, handing out a message at a time and dealing with await and dump
 * steps on the way. Await steps also depend on the trace watcher, which counts the texts heard so
 * far, possibly before the queue reaches their steps. Copies to the screen and frame ends drive
 * the picture dumps, and both kinds of message box share one queue of answers.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include "engine/kel/kelGame.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/headless/PngWriter.h"

#include <algorithm>
#include <cstdio>
#include <thread>

std::string HeadlessPlatform::ProgramPath()
{
    return programPath ? *programPath : PlatformBackend::ProgramPath();
}

uint64_t HeadlessPlatform::PhysicalMemory()
{
    return physicalMemory ? *physicalMemory : PlatformBackend::PhysicalMemory();
}

HeadlessPlatform::~HeadlessPlatform()
{
    // The watcher was registered with this object's address, and the closing callback of each
    // output still open holds it too, so both ties are cut before the members go.
    if (watchingTrace)
        StopTraceWatcher(this);
    for (NullAudioOutput* output : audioOutputs)
        output->Detach();
}

uint64_t HeadlessPlatform::Milliseconds()
{
    if (realStart)
    {
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - *realStart);
        const uint64_t now = static_cast<uint64_t>(elapsed.count());
        // The clock never runs back: after a manual Advance past real time it stands still until
        // real time catches up, and the unsigned difference cannot wrap.
        if (now > clock)
            Advance(now - clock);
    }
    return clock;
}

void HeadlessPlatform::Sleep(uint32_t milliseconds)
{
    if (!realStart)
    {
        Advance(milliseconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    // Reads the time actually slept, which may exceed the request, and so moves the sound outputs
    // along as well.
    Milliseconds();
}

void HeadlessPlatform::UseRealClock()
{
    // Sets the start back by the time already counted, so the clock goes on without a jump: at 500
    // ms, the next reading is 500 or a little more.
    realStart = std::chrono::steady_clock::now() - std::chrono::milliseconds(clock);
}

void HeadlessPlatform::Advance(uint64_t milliseconds)
{
    clock += milliseconds;
    for (NullAudioOutput* output : audioOutputs)
        output->PullUntil(clock);
}

std::unique_ptr<AudioOutput> HeadlessPlatform::OpenAudio(const AudioFormat& format,
                                                         AudioSource& source)
{
    AudioCapture* capture = nullptr;
    if (capturing)
        capture = &captures.emplace_back(AudioCapture{format, {}});
    auto output = std::make_unique<NullAudioOutput>(format, source, clock, capture,
                                                    [this](NullAudioOutput* closed)
                                                    { std::erase(audioOutputs, closed); });
    // The caller owns the output; this list only borrows it until the closing callback takes it
    // out.
    audioOutputs.push_back(output.get());
    return output;
}

bool HeadlessPlatform::OpenHelp(const std::string& path, int32_t context)
{
    if (helpViewer)
        helpOpened.push_back(path);
    return helpViewer;
}

bool HeadlessPlatform::OpenWindow(bool fullScreen)
{
    windowOpen = true;
    return fullScreen;
}

void HeadlessPlatform::Blit(const FrameBuffer& frameBuffer, const Rect& source, int32_t x,
                            int32_t y)
{
    blits.push_back({source, x, y});
    dumps.AfterCopy([&](const std::string& path) { return WritePng(path, frameBuffer); });
}

void HeadlessPlatform::AddInput(const InputScript& script)
{
    for (const InputScript::TimedMessage& timed : script.messages)
        Post(timed);
    answers.insert(answers.end(), script.answers.begin(), script.answers.end());
}

void HeadlessPlatform::PostMessage(uint64_t time, const PlatformMessage& message)
{
    Post({time, message, InputScript::Step::Message, {}});
}

void HeadlessPlatform::Post(const InputScript::TimedMessage& timed)
{
    // The first step due strictly later, so steps with equal times keep the order in which they
    // were posted.
    const auto later =
        std::upper_bound(messages.begin(), messages.end(), timed.time,
                         [](uint64_t t, const auto& queued) { return t < queued.time; });
    if (timed.step == InputScript::Step::Await)
    {
        // The await steps ahead of the new one give its place in the list of texts. With awaits
        // queued at 10 and 30, one posted for 20 counts one before it and goes between them.
        const auto before = std::count_if(messages.begin(), later,
                                          [](const auto& queued)
                                          { return queued.step == InputScript::Step::Await; });
        {
            std::lock_guard lock(traceLock);
            awaited.insert(awaited.begin() + before, timed.text);
        }
        if (!watchingTrace)
            SetTraceWatcher(WatchTrace, this);
        watchingTrace = true;
    }
    messages.insert(later, timed);
}

void HeadlessPlatform::WatchTrace(void* platform, const char* text)
{
    auto& self = *static_cast<HeadlessPlatform*>(platform);
    std::lock_guard lock(self.traceLock);
    // Only the first text not yet heard is looked for, and one trace text counts for one await at
    // most, even if it contains the next one too.
    if (self.traceSaid < self.awaited.size() &&
        std::string_view(text).find(self.awaited[self.traceSaid]) != std::string_view::npos)
        ++self.traceSaid;
}

bool HeadlessPlatform::PassAwait()
{
    std::lock_guard lock(traceLock);
    if (traceSaid == 0)
        return false;
    // Count and list shrink together, so the count still points at the same unheard text: with
    // three texts and two heard, two remain with one heard.
    --traceSaid;
    awaited.pop_front();
    return true;
}

void HeadlessPlatform::PostSoundMessage(uint32_t first, uintptr_t second)
{
    PlatformMessage message;
    message.kind = PlatformMessage::Kind::SoundLibrary;
    message.code = first;
    message.parameter = second;
    std::lock_guard lock(soundMessagesLock);
    soundMessages.push_back(message);
}

bool HeadlessPlatform::PollSoundMessage(PlatformMessage& message)
{
    std::lock_guard lock(soundMessagesLock);
    if (soundMessages.empty())
        return false;
    message = soundMessages.front();
    soundMessages.pop_front();
    return true;
}

bool HeadlessPlatform::PollMessage(PlatformMessage& message)
{
    if (PollSoundMessage(message))
        return true;
    // The script's time is read afresh on each pass, because an await passed in the loop sets it
    // back and later steps may no longer be due.
    while (!messages.empty() && messages.front().time <= ScriptMilliseconds())
    {
        const InputScript::TimedMessage& next = messages.front();
        switch (next.step)
        {
            case InputScript::Step::Message:
                message = next.message;
                messages.pop_front();
                return true;
            // An await not yet heard stays at the front and blocks everything behind it. One for
            // 100 that passes at clock 5000 makes the hold 4900, so a step for 150 comes due at
            // 5050. The hold is replaced, not added to, as it is measured from the headless clock
            // itself.
            case InputScript::Step::Await:
                if (!PassAwait())
                    return false;
                // The lines after it keep their distance from it.
                held = clock - next.time;
                break;
            case InputScript::Step::Dump:
                // The frame under way is not counted yet: after 4 finished frames the picture is
                // due at the end of frame 5.
                dumps.Add(dumps.FramesRun() + 1, next.text);
                break;
        }
        messages.pop_front();
    }
    return false;
}

void HeadlessPlatform::EndFrame(const FrameBuffer* frameBuffer)
{
    const bool last = dumps.AfterFrame([&](const std::string& path)
                                       { return frameBuffer && WritePng(path, *frameBuffer); });
    if (last && TheGame)
        TheGame->Quit(1);
}

int32_t HeadlessPlatform::ShowMessageBox(const char* text, const char* caption, uint32_t flags)
{
    return Answer(text, caption, flags, FirstButtonAnswer(flags));
}

std::optional<int32_t> HeadlessPlatform::AnswerDrawnMessageBox(const char* text,
                                                               const char* caption, uint32_t flags,
                                                               int32_t firstButton)
{
    // Any step still queued, even an await or a dump, counts as input left.
    if (answers.empty() && !messages.empty())
        return std::nullopt;
    return Answer(text, caption, flags, firstButton);
}

int32_t HeadlessPlatform::Answer(const char* text, const char* caption, uint32_t flags,
                                 int32_t unlisted)
{
    int32_t answer = unlisted;
    if (!answers.empty())
    {
        answer = answers.front();
        answers.pop_front();
    }
    // Null texts become empty ones, since both the printing and the strings in the record need a
    // real pointer.
    text = text ? text : "";
    caption = caption ? caption : "";
    std::fprintf(stderr, "[%s] %s\n", caption, text);
    DebugPrint("Message box [%s] %s -> %d\n", caption, text, answer);
    boxes.push_back({text, caption, flags, answer});
    return answer;
}
