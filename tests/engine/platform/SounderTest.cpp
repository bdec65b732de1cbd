/*
 * Checks how sounds get, hold and give up their channels. ChannelSounder stands in for the output,
 * so the channel, play id and resource lock rules of VSounder can be tested without audio; the
 * other tests run the real Sounder on wave output, where a single sound plays at a time. A test
 * calls Start() first, for the settings, the sounds and the scene, and then UseSounder(). After
 * that it advances time with RunFrames() and looks at the channels, the locks, the captured output
 * and the ticks at which the waiting script was entered.
 */
#include "engine/platform/Sounder.h"

#include "engine/kel/kelRoom.h"
#include "engine/kel/kelSound.h"
#include "engine/platform/List.h"
#include "engine/platform/ResourceNode.h"
#include "engine/platform/Sound.h"
#include "engine/platform/headless/WavWriter.h"
#include "tests/engine/kel/SceneFixture.h"
#include "tests/engine/platform/WaveBytes.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

using namespace wave_bytes;

namespace
{
// 1103 frames at 11025 a second run 15 + 6 ticks.
constexpr int32_t kShortTicks = 21;
// The values step by 7 modulo 256 and so run through all 256 before they repeat. The last is 34
// and the first 0, so a lost or doubled sample where two passes meet shows up in a comparison.
const std::vector<uint8_t> kShortSamples = []
{
    std::vector<uint8_t> samples(1103);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<uint8_t>(i * 7);
    return samples;
}();

// The channel bookkeeping alone: every sound keeps its channel until it is ended.
class ChannelSounder : public VSounder
{
public:
    // Clearing the channel also gives back the lock on its sound, which the tests follow through
    // LockCount(). The stop argument makes no difference here.
    void EndSound(int32_t channel, int32_t stop) override { ClearChannel(channel); }
    int32_t GetSoundPosition(int32_t playId) override { return -1; }
    // The new id goes both to the caller and into playIds, where EndSoundByPlayId() can match it
    // later. The end tick is stored, but nothing in this class acts on it.
    void StartSound(int32_t channel, int32_t* playId) override
    {
        *playId = playIds[channel] = TakePlayId();
        channels[channel]->endTick = EndTickOf(*channels[channel]);
    }
};

class SounderTest : public SceneTest
{
protected:
    void TearDown() override
    {
        // The application must drop its pointer before the sounder it points to is destroyed.
        if (TheApplication)
            static_cast<SceneApplication*>(TheApplication)->SetSounder(nullptr);
        sounder.reset();
        SceneTest::TearDown();
    }

    // The sounds 5000 (short, 8-bit mono at 11025), 5001 (16-bit stereo) and 5002 (short).
    void Start(const char* settings = "[Settings]\nGamma=1\n")
    {
        // The settings have to be on disk before a sounder is made, so UseSounder() comes after
        // Start().
        folder.Write("VELMORA.INI", settings);
        WriteResource(kResourceSound, 5000, Wave(1, 11025, 8, kShortSamples));
        WriteResource(kResourceSound, 5001, Wave(2, 22050, 16, std::vector<uint8_t>(4 * 2205, 1)));
        WriteResource(kResourceSound, 5002, Wave(1, 11025, 8, kShortSamples));
        waiter = StartWaitingScene();
    }

    // Replaces the sounder under test and returns it with its own type. The reference is good
    // until the next call, which destroys the object.
    template <typename S = Sounder> S& UseSounder(std::unique_ptr<S> made)
    {
        S* kept = made.get();
        // Detached first, because the assignment below destroys the sounder the application may
        // still point to.
        static_cast<SceneApplication*>(TheApplication)->SetSounder(nullptr);
        sounder = std::move(made);
        // The application takes a Sounder, so a ChannelSounder stays unattached and is driven by
        // the test alone.
        if (auto* real = dynamic_cast<Sounder*>(kept))
            static_cast<SceneApplication*>(TheApplication)->SetSounder(real);
        return *kept;
    }

    // Returns the locks of the first node with this number, or -1 when there is none. That keeps a
    // sound that was never loaded (-1) apart from one that was loaded and given back (0).
    int32_t LockCount(int32_t number)
    {
        List* nodes = TheApplication->GetResourceManager()->GetNodes();
        for (Object* object = nodes->First(); object; object = nodes->Next())
        {
            auto* node = static_cast<ResourceNode*>(object);
            if (node->GetResource()->GetNumber() == number)
                return node->GetLockCount();
        }
        return -1;
    }

    // Returns the play id, or 0 when the sound was refused. Ids start at 1, so the two can't be
    // confused.
    int32_t Play(VSounder& on, int32_t number, int32_t priority = 0, int32_t loopCount = 0)
    {
        int32_t id = 0;
        return on.PlaySound(number, nullptr, loopCount, &id, -1, -1, priority) ? id : 0;
    }

    std::unique_ptr<VSounder> sounder;
    WaitingScript* waiter = nullptr;
};
} // namespace

TEST_F(SounderTest, SixteenChannelsPlayAtOnceAndASeventeenthSoundIsRefused)
{
    Start();
    ChannelSounder& channels = UseSounder(std::make_unique<ChannelSounder>());
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < VSounder::kChannels; ++i)
        ids.push_back(Play(channels, 5000));
    EXPECT_EQ(ids.front(), 1);
    EXPECT_EQ(ids.back(), 16);
    EXPECT_EQ(LockCount(5000), 16);
    // A value that is no id, to show that a refusal leaves the caller's variable alone. Not even
    // priority 1 gets the sound a channel.
    int32_t refusedId = -5;
    EXPECT_EQ(channels.PlaySound(5000, nullptr, 0, &refusedId, -1, -1, 1), 0);
    EXPECT_EQ(refusedId, -5);
    EXPECT_EQ(LockCount(5000), 16) << "the refused sound is given back";

    // ids[3] is 4, the sound on channel 3. The second call finds no channel with that id, so the
    // lock count falls by one and not by two.
    channels.EndSoundByPlayId(ids[3], 1);
    channels.EndSoundByPlayId(ids[3], 1); // a stale id ends nothing more
    EXPECT_EQ(channels.GetChannelSound(3), nullptr);
    EXPECT_EQ(LockCount(5000), 15);
    EXPECT_EQ(Play(channels, 5000), 17) << "ids are never reused; the free channel is taken";
    EXPECT_NE(channels.GetChannelSound(3), nullptr);
    for (int32_t channel = 0; channel < VSounder::kChannels; ++channel)
        channels.EndSound(channel, 1);
    EXPECT_EQ(LockCount(5000), 0);
}

TEST_F(SounderTest, SoundsOffMissingSoundsAndNumberZeroPlayNothing)
{
    Start("[Settings]\nGamma=1\nSound=oN\n");
    EXPECT_TRUE(ChannelSounder().IsEnabled()) << "\"On\" in any case";
    ChannelSounder& channels = UseSounder(std::make_unique<ChannelSounder>());
    EXPECT_EQ(Play(channels, 0), 0);
    EXPECT_EQ(Play(channels, 5999), 0);
    EXPECT_EQ(LockCount(5999), 0) << "a sound without samples is given back";
    // A sounder made from here on reads the new file; "Yes" doesn't count as on.
    folder.Write("VELMORA.INI", "[Settings]\nSound=Yes\n");
    ChannelSounder& off = UseSounder(std::make_unique<ChannelSounder>());
    EXPECT_FALSE(off.IsEnabled());
    EXPECT_EQ(Play(off, 5000), 0);
    EXPECT_EQ(LockCount(5000), -1) << "not even loaded";
}

TEST_F(SounderTest, WaveOutputPlaysTheSamplesLoopCountPlusOneTimesThenSilence)
{
    Start();
    platform.SetAudioCapture(true);
    Sounder& wave = UseSounder(std::make_unique<Sounder>());
    int32_t id = 0;
    // Loop count 1 means one repeat, so two passes of 21 ticks make 42.
    EXPECT_EQ(wave.PlaySound(5000, nullptr, 1, &id, -1, -1, 0), 2 * kShortTicks);
    RunFrames(2 * kShortTicks + 2);
    ASSERT_EQ(platform.GetAudioCaptures().size(), 1u);
    const AudioCapture& capture = platform.GetAudioCaptures().front();
    EXPECT_EQ(capture.format, (AudioFormat{11025, 1, 8}));
    // Strictly more than the two passes, or the test for trailing silence would run over an empty
    // range and pass without checking anything.
    ASSERT_GT(capture.bytes.size(), 2 * kShortSamples.size());
    std::vector<uint8_t> twice = kShortSamples;
    twice.insert(twice.end(), kShortSamples.begin(), kShortSamples.end());
    EXPECT_TRUE(std::equal(twice.begin(), twice.end(), capture.bytes.begin()));
    // Unsigned 8-bit samples rest at 128, not at 0.
    EXPECT_TRUE(std::all_of(capture.bytes.begin() + twice.size(), capture.bytes.end(),
                            [](uint8_t b) { return b == 128; }));
    EXPECT_EQ(wave.GetChannelSound(0), nullptr) << "the service ended it";
    EXPECT_EQ(platform.GetOpenAudioOutputs(), 0u);
    EXPECT_EQ(LockCount(5000), 0);

    // What was played, as a WAVE file the engine reads back.
    const std::string path = (folder.Path() / "played.wav").string();
    ASSERT_TRUE(WriteWav(path, capture));
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
    // 11025 is a rate that ReadWave leaves as it is, so the rate and the bytes must come back
    // unchanged.
    const Sound::WaveContents played = Sound::ReadWave(file.data(), file.size());
    EXPECT_EQ(played.format, VSound::k8BitMono);
    EXPECT_EQ(played.rate, 11025);
    EXPECT_TRUE(std::equal(capture.bytes.begin(), capture.bytes.end(), played.samples,
                           played.samples + played.sampleBytes));
}

TEST_F(SounderTest, OnWaveOutputAPrioritySoundStopsWhatPlaysAndANormalOneNeverInterruptsIt)
{
    Start();
    platform.SetAudioCapture(true);
    Sounder& wave = UseSounder(std::make_unique<Sounder>());
    const int32_t first = Play(wave, 5000);
    EXPECT_EQ(Play(wave, 5002), first + 1) << "a normal sound replaces a normal one";
    EXPECT_EQ(LockCount(5000), 0);
    const int32_t priority = Play(wave, 5001, 1);
    EXPECT_EQ(priority, first + 2);
    EXPECT_EQ(LockCount(5002), 0);
    // The refused sound opens no output, so the captures stay at three: 5000, 5002 and 5001.
    EXPECT_EQ(Play(wave, 5000), 0) << "dropped while the priority sound plays";
    EXPECT_EQ(platform.GetAudioCaptures().size(), 3u);
    EXPECT_EQ(platform.GetAudioCaptures().back().format, (AudioFormat{22050, 2, 16}));
    EXPECT_EQ(wave.GetChannelSound(0)->GetNumber(), 5001);
    EXPECT_EQ(wave.IsFirstChannelPlaying(), 1);
    EXPECT_EQ(Play(wave, 5002, 1), priority + 1) << "a priority sound replaces one too";

    // Each sound had an output of its own: the files are numbered from the second on.
    ASSERT_TRUE(WriteWavs((folder.Path() / "played.wav").string(), platform.GetAudioCaptures()));
    for (const char* name : {"played.wav", "played-2.wav", "played-3.wav", "played-4.wav"})
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / name)) << name;
}

TEST_F(SounderTest, AnEndlessSoundStaysBusyUntilItIsEnded)
{
    Start();
    Sounder& wave = UseSounder(std::make_unique<Sounder>());
    const int32_t id = Play(wave, 5000, 0, -1);
    EXPECT_EQ(wave.GetChannelSound(0)->endTick, VSounder::kEndless);
    // Ten times the length of one pass, and the channel is still busy.
    RunFrames(10 * kShortTicks);
    EXPECT_EQ(wave.IsFirstChannelPlaying(), 1);
    EXPECT_GT(wave.GetSoundPosition(id), 0);
    wave.EndSoundByPlayId(id, 1);
    EXPECT_EQ(wave.IsFirstChannelPlaying(), 0);
    // The id no longer belongs to a playing sound, and -1 says so; 0 would be a valid position.
    EXPECT_EQ(wave.GetSoundPosition(id), -1);
    EXPECT_EQ(platform.GetOpenAudioOutputs(), 0u);
}

TEST_F(SounderTest, ASoundPlayedToItsEndWakesItsPlayersScript)
{
    Start();
    Sounder& wave = UseSounder(std::make_unique<Sounder>());
    kelSound player;
    const uint32_t played = Tick();
    EXPECT_EQ(player.Play(5000, -1, waiter), kShortTicks);
    const size_t before = waiter->entered.size();
    // One tick short of the end: the script hasn't been entered again and the channel is still
    // taken. The next frame must bring both changes.
    RunFrames(kShortTicks - 1);
    EXPECT_EQ(waiter->entered.size(), before);
    EXPECT_EQ(wave.IsFirstChannelPlaying(), 1);
    RunFrames(1);
    ASSERT_EQ(waiter->entered.size(), before + 1);
    EXPECT_EQ(waiter->entered.back(), played + kShortTicks);
    EXPECT_EQ(wave.GetChannelSound(0), nullptr);
    player.Stop(); // after the end: nothing more to end
}

TEST_F(SounderTest, ARoomChangeEndsEverySound)
{
    Start();
    Sounder& wave = UseSounder(std::make_unique<Sounder>());
    // Endless, so that the room change is the one thing here that can end it.
    Play(wave, 5000, 0, -1);
    wave.PlaySong(-1);
    EXPECT_FALSE(wave.IsSongPlaying()) << "wave output plays no songs";
    TheGame->ChangeRoom(-1);
    EXPECT_EQ(wave.GetChannelSound(0), nullptr);
    EXPECT_EQ(platform.GetOpenAudioOutputs(), 0u);
}
