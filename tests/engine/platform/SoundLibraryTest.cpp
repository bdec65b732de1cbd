// The sounder over the sound library, loaded from the program folder, on the headless back end:
// the library mixes into a null output that keeps what it played, and its notifications come
// back through the window procedure.

#include "engine/kel/kelSong.h"
#include "engine/kel/kelSound.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/List.h"
#include "engine/platform/ResourceNode.h"
#include "engine/platform/Sounder.h"
#include "engine/platform/VSound.h"
#include "tests/engine/kel/SceneFixture.h"
#include "tests/engine/platform/WaveBytes.h"

#include <algorithm>
#include <filesystem>
#include <memory>

using namespace wave_bytes;

namespace
{
// 2205 frames at 22050 a second run 15 + 6 ticks.
constexpr int32_t kSoundTicks = 21;

// Start() lays out the resources and hands a new Sounder to the running application; TearDown()
// takes it away again. A test calls Start() before it touches the sounder or the waiter, which are
// null until then.
class SoundLibraryTest : public SceneTest
{
protected:
    void TearDown() override
    {
        // The application was given a plain pointer to the sounder, so that pointer is withdrawn
        // before the sounder is destroyed.
        if (TheApplication)
            static_cast<SceneApplication*>(TheApplication)->SetSounder(nullptr);
        sounder.reset();
        // The text is static and outlives the fixture. Left uncleared, END_SAMPLE lines of one
        // test would be found by the searches of the next.
        DebugTrace().clear();
        SetDebugSink(nullptr);
        SceneTest::TearDown();
    }

    // The text can't be a member, because the sink is a lambda without captures and has no way to
    // reach the fixture.
    static std::string& DebugTrace()
    {
        static std::string text;
        return text;
    }

    // Sounds 5000 and 5001 (16-bit mono, a tenth of a second), song 3500 (8-bit, 30000 bytes).
    void Start(bool withLibrary = true)
    {
        // Whether this file lies in the program folder decides which output the sounder takes, so
        // it is copied before the sounder is made below.
        if (withLibrary)
            std::filesystem::copy_file(std::filesystem::path(TAVRIN_PROGRAM_DIR) / "sos9503.so",
                                       folder.Path() / "sos9503.so");
        std::vector<uint8_t> tone;
        // Even samples are -8000 and odd ones 8000, so the tone starts at -8000 and holds no zero
        // that could pass for silence.
        for (int i = 0; i < 2205; ++i)
            Put16(tone, static_cast<uint16_t>(i % 2 ? 8000 : -8000));
        WriteResource(kResourceSound, 5000, Wave(1, 22050, 16, tone));
        WriteResource(kResourceSound, 5001, Wave(1, 22050, 16, tone));
        WriteResource(kResourceSound, 3500, Wave(1, 22050, 8, std::vector<uint8_t>(30000, 200)));
        waiter = StartWaitingScene();
        SetDebugSink([](const char* text) { DebugTrace() += text; });
        platform.SetAudioCapture(true);
        sounder = std::make_unique<Sounder>();
        static_cast<SceneApplication*>(TheApplication)->SetSounder(sounder.get());
    }

    // Adds up the locks of the nodes with this number. The sum is 0 for a loaded sound without
    // locks and also for one that isn't in the list, so 0 alone doesn't prove that it was loaded.
    int32_t LockCount(int32_t number)
    {
        List* nodes = TheApplication->GetResourceManager()->GetNodes();
        int32_t locks = 0;
        for (Object* object = nodes->First(); object; object = nodes->Next())
        {
            auto* node = static_cast<ResourceNode*>(object);
            if (node->GetResource()->GetNumber() == number)
                locks += node->GetLockCount();
        }
        return locks;
    }

    // Zero is silence in the signed 16-bit output of the library. An empty range counts as silent
    // too.
    static bool Silent(const std::vector<uint8_t>& bytes)
    {
        return std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; });
    }

    std::unique_ptr<Sounder> sounder;
    WaitingScript* waiter = nullptr;
};
} // namespace

TEST_F(SoundLibraryTest, SoundsMixTogetherAndTheLibrarysEndNoticeFreesTheirChannels)
{
    Start();
    ASSERT_FALSE(sounder->UsesWaveOutput());
    EXPECT_FALSE(sounder->IsDriverAcquired()) << "given back until something plays";
    kelSound first;
    const uint32_t played = Tick();
    EXPECT_EQ(first.Play(5000, -1, waiter), kSoundTicks);
    int32_t second = 0;
    EXPECT_EQ(sounder->PlaySound(5001, nullptr, 0, &second, -1, -1, 0), kSoundTicks);
    EXPECT_NE(sounder->GetChannelSound(1), nullptr) << "both play at once";
    EXPECT_TRUE(sounder->IsDriverAcquired());

    RunFrames(kSoundTicks);
    EXPECT_EQ(waiter->entered.back(), played + kSoundTicks);
    EXPECT_EQ(sounder->GetChannelSound(0), nullptr);
    EXPECT_EQ(sounder->GetChannelSound(1), nullptr);
    EXPECT_EQ(LockCount(5000) + LockCount(5001), 0);
    EXPECT_NE(DebugTrace().find("Received END_SAMPLE.\n"), std::string::npos);

    ASSERT_EQ(platform.GetAudioCaptures().size(), 1u);
    const AudioCapture& capture = platform.GetAudioCaptures().front();
    EXPECT_EQ(capture.format, (AudioFormat{22050, 2, 16}));
    // Both tones at full volume: the first frame holds twice -8000 on both sides.
    ASSERT_GE(capture.bytes.size(), 4u * 2205);
    EXPECT_EQ(Samples16(capture.bytes.data(), 2), (std::vector<int16_t>{-16000, -16000}));
    // A frame takes 4 bytes, so both tones end at byte 8820 and the rest must be silence.
    EXPECT_TRUE(Silent({capture.bytes.begin() + 4 * 2205, capture.bytes.end()}));

    RunFrames(301);
    EXPECT_FALSE(sounder->IsDriverAcquired()) << "given back after 300 quiet ticks";
    EXPECT_EQ(platform.GetOpenAudioOutputs(), 0u);
}

TEST_F(SoundLibraryTest, AStoppedSampleSendsNoEndNoticeAndAnEndlessOneRunsOn)
{
    Start();
    kelSound endless;
    endless.SetLoopCount(-1);
    endless.Play(5000);
    // This is five times the length of one pass, so a sound that ended by itself would have sent
    // its notice by now.
    RunFrames(5 * kSoundTicks);
    EXPECT_EQ(sounder->IsFirstChannelPlaying(), 1);
    EXPECT_GT(sounder->GetSoundPosition(endless.GetPlayId()), 0);
    EXPECT_EQ(DebugTrace().find("Received END_SAMPLE"), std::string::npos);
    endless.Stop();
    EXPECT_EQ(sounder->GetChannelSound(0), nullptr);
    // The size is taken after the stop, so the bytes past it were played during the 10 frames that
    // follow.
    const size_t heard = platform.GetAudioCaptures().front().bytes.size();
    RunFrames(10);
    const std::vector<uint8_t>& bytes = platform.GetAudioCaptures().front().bytes;
    EXPECT_TRUE(Silent({bytes.begin() + static_cast<std::ptrdiff_t>(heard), bytes.end()}));
    EXPECT_EQ(DebugTrace().find("Received END_SAMPLE"), std::string::npos);
}

TEST_F(SoundLibraryTest, ASongStreamsFromPastItsHeaderAndWrapsToItsStart)
{
    Start();
    sounder->PlaySong(3500);
    ASSERT_TRUE(sounder->IsSongPlaying());
    // 29998 bytes of the song last 82 ticks; it plays on past them, from its start again.
    RunFrames(200);
    EXPECT_NE(DebugTrace().find("Starting next song loop.\n"), std::string::npos);
    const std::vector<uint8_t>& bytes = platform.GetAudioCaptures().front().bytes;
    // (200 - 128) << 8 at the song volume 0x6FFF.
    const int16_t expected = static_cast<int16_t>((72 << 8) * 0x6FFF >> 15);
    // One 8-bit song sample becomes one 4-byte output frame. Frame 40000 is therefore past the
    // 29998 frames of the first pass and belongs to the second.
    ASSERT_GT(bytes.size(), 4u * 40000);
    // 72 << 8 is 18432; times 28671 (0x6FFF) and shifted right by 15 that gives 16127 on both
    // sides.
    EXPECT_EQ(Samples16(bytes.data() + 4 * 100, 2), (std::vector<int16_t>{expected, expected}));
    EXPECT_EQ(Samples16(bytes.data() + 4 * 40000, 2), (std::vector<int16_t>{expected, expected}));
    sounder->PlaySong(0);
    EXPECT_FALSE(sounder->IsSongPlaying());
    RunFrames(2); // a notice for a buffer of the stopped song changes nothing
}

TEST_F(SoundLibraryTest, WithoutTheLibraryOrWithUseWaveOutTheSounderFallsBackToWaveOutput)
{
    Start(false);
    EXPECT_TRUE(sounder->UsesWaveOutput());
    sounder->PlaySong(3500);
    EXPECT_FALSE(sounder->IsSongPlaying());
    sounder.reset();
    // The library is now in place, so the setting alone can be what sends the second sounder to
    // wave output.
    std::filesystem::copy_file(std::filesystem::path(TAVRIN_PROGRAM_DIR) / "sos9503.so",
                               folder.Path() / "sos9503.so");
    folder.Write("VELMORA.INI", "[Settings]\nUseWaveOut=1\n");
    sounder = std::make_unique<Sounder>();
    EXPECT_TRUE(sounder->UsesWaveOutput());
}
