/*
 * Checks how stored sounds become playable samples. Some tests hand the bytes of a wave file
 * straight to Sound::ReadWave; the others write .WAV and .CMP files into the program folder, fetch
 * them by number through the resource manager and look at the format, rate and samples that come
 * back. A fetched sound is given back with Release(), once for each Get(). The global
 * SoundSampleBits decides whether 16-bit sounds are narrowed, so it is set before a sound is
 * fetched and restored after the test.
 */
#include "engine/platform/Sound.h"

#include "engine/platform/SoundC.h"
#include "tests/engine/platform/ResourceFixture.h"
#include "tests/engine/platform/WaveBytes.h"

#include <tuple>

using namespace wave_bytes;

namespace
{
class SoundTest : public fixture::ProgramFolderTest
{
protected:
    void TearDown() override
    {
        // SoundSampleBits is global: left at 8 by the narrowing test, it would change the formats
        // that later tests get.
        SoundSampleBits = savedBits;
        fixture::ProgramFolderTest::TearDown();
    }

    // Initialised when the fixture is constructed, which is before a test body can change the
    // global.
    const uint8_t savedBits = SoundSampleBits;

    // Makes the default resource manager on first use, then returns the sound with a claim on it
    // that the test has to release.
    VSound* Get(int32_t number)
    {
        ResourceManager* manager = application->GetResourceManager();
        if (!manager)
            manager = application->MakeDefaultManager();
        return static_cast<VSound*>(manager->Get(kResourceSound, number));
    }
};
} // namespace

TEST_F(SoundTest, WaveFormatsAndRatesAreReadFromTheFormatRecord)
{
    struct Case
    {
        uint16_t channels;
        uint32_t rate;
        uint16_t bits;
        int32_t format;
        int32_t playedRate;
        int32_t samples; // of 8 data bytes
    };
    // The expected rate is the highest of 11025, 22050 and 44100 that doesn't exceed the one in
    // the file: 32000 and 44099 give 22050, 48000 gives 44100. 8000 lies below all three and is
    // raised to 11025.
    constexpr Case kCases[] = {
        {1, 8000, 8, VSound::k8BitMono, 11025, 8},
        {2, 11025, 8, VSound::k8BitStereo, 11025, 4},
        {1, 22050, 16, VSound::k16BitMono, 22050, 4},
        {1, 32000, 16, VSound::k16BitMono, 22050, 4},
        {2, 44099, 16, VSound::k16BitStereo, 22050, 2},
        {2, 48000, 16, VSound::k16BitStereo, 44100, 2},
        {1, 96000, 8, VSound::k8BitMono, 44100, 8},
        {3, 22050, 8, VSound::kNoSound, 0, 0},
        {1, 22050, 12, VSound::kNoSound, 0, 0},
    };
    const std::vector<uint8_t> data{1, 2, 3, 4, 5, 6, 7, 8};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(std::to_string(c.channels) + " channels, " + std::to_string(c.rate) + ", " +
                     std::to_string(c.bits) + " bits");
        const std::vector<uint8_t> file = Wave(c.channels, c.rate, c.bits, data, "LIST");
        const Sound::WaveContents wave = Sound::ReadWave(file.data(), file.size());
        EXPECT_EQ(wave.format, c.format);
        if (c.format == VSound::kNoSound)
            continue;
        EXPECT_EQ(wave.rate, c.playedRate);
        // A frame holds one value for each channel: 2 channels of 16 bits make 4 bytes, so the 8
        // data bytes are 2 frames.
        const uint32_t frameBytes = c.channels * c.bits / 8;
        EXPECT_EQ(wave.sampleBytes / frameBytes, static_cast<uint32_t>(c.samples));
    }
}

TEST_F(SoundTest, DamagedWaveFilesGiveNoSoundAndNeverReadPastTheirEnd)
{
    const std::vector<uint8_t> good = Wave(1, 22050, 16, {1, 2, 3, 4, 5, 6});
    std::vector<uint8_t> noData = good;
    noData[36] = 'x'; // "data" becomes "xata"
    std::vector<uint8_t> shortFormat = Wave(1, 22050, 16, {});
    shortFormat[16] = 12; // a format record of 12 bytes
    std::vector<uint8_t> notWave = good;
    notWave[8] = 'A';
    // The last file stops after 20 bytes, right behind the length of the format record and before
    // the record itself.
    for (const auto& file :
         {noData, shortFormat, notWave, std::vector<uint8_t>(good.begin(), good.begin() + 20)})
        EXPECT_EQ(Sound::ReadWave(file.data(), file.size()).format, VSound::kNoSound);

    // A data chunk claiming more than the file holds keeps the whole frames there are.
    std::vector<uint8_t> cut(good.begin(), good.end() - 1);
    // Five data bytes are left of the six claimed. With 2-byte frames that is two whole ones,
    // hence 4 bytes, and the odd byte is dropped.
    const Sound::WaveContents wave = Sound::ReadWave(cut.data(), cut.size());
    EXPECT_EQ(wave.format, VSound::k16BitMono);
    EXPECT_EQ(wave.sampleBytes, 4u);
}

TEST_F(SoundTest, AWaveResourceIsDecodedOnceAndItsStoredBytesFreed)
{
    Write("resource/4000.WAV", Wave(2, 22050, 8, {10, 20, 30, 40}));
    VSound* sound = Get(4000);
    ASSERT_NE(dynamic_cast<Sound*>(sound), nullptr);
    EXPECT_EQ(std::make_tuple(sound->GetFormat(), sound->GetRate(), sound->GetSampleCount()),
              std::make_tuple(int32_t{VSound::k8BitStereo}, 22050, 2));
    const auto* samples = static_cast<const uint8_t*>(sound->GetData());
    ASSERT_NE(samples, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(samples, samples + 4), (std::vector<uint8_t>{10, 20, 30, 40}));
    EXPECT_EQ(fixture::Trace().find("Resource not found"), std::string::npos);
    sound->Release();
}

TEST_F(SoundTest, TheCompressedFormIsPreferredDecodedOnceAndStartsAtPredictorZero)
{
    // Both forms share the number 4001 but differ in width, 8 bits in the wave and 16 in the
    // compressed file, so the format also tells which was taken.
    Write("resource/4001.WAV", Wave(1, 22050, 8, {1, 2}));
    Write("resource/4001.CMP", Cmp(4, {0x07}));
    VSound* sound = Get(4001);
    ASSERT_NE(dynamic_cast<SoundC*>(sound), nullptr);
    EXPECT_EQ(std::make_tuple(sound->GetFormat(), sound->GetRate(), sound->GetSampleCount()),
              std::make_tuple(int32_t{VSound::k16BitMono}, 22050, 2));
    EXPECT_EQ(Samples16(sound->GetData(), 2), (std::vector<int16_t>{11, 13}));
    EXPECT_EQ(Get(4001), sound) << "a second request finds the decoded sound in the cache";
    // Two requests were made for the same object, so it is released twice.
    sound->Release();
    sound->Release();
}

TEST_F(SoundTest, ACompressedHeaderClaimingMoreThanItsCodesHoldIsCut)
{
    // Two code bytes follow the header and each yields two samples, so 4 samples remain however
    // large the claimed size is.
    Write("resource/4002.CMP", Cmp(0xFFFFFFF0u, {0x07, 0x00}));
    VSound* sound = Get(4002);
    ASSERT_NE(dynamic_cast<SoundC*>(sound), nullptr);
    EXPECT_EQ(sound->GetSampleCount(), 4);
    sound->Release();
}

TEST_F(SoundTest, AMissingSoundHasNoData)
{
    Write("resource/4003.CMP", {1, 2, 3}); // too short for its header
    // 4003 has a file that can't be used and 4004 has none. Both still give an object rather than
    // null, so a caller has to test GetData() or the format.
    for (int32_t number : {4003, 4004})
    {
        VSound* sound = Get(number);
        ASSERT_NE(dynamic_cast<Sound*>(sound), nullptr);
        EXPECT_EQ(sound->GetData(), nullptr);
        EXPECT_EQ(sound->GetFormat(), VSound::kNoSound);
        sound->Release();
    }
}

TEST_F(SoundTest, OnAnEightBitDeviceSixteenBitSoundsAreNarrowedChannelByChannel)
{
    // Must come before the first Get(), since the sounds are narrowed while they are loaded.
    SoundSampleBits = 8;
    // Left 0x1234, right -2 (0xFFFE), then left -32767 (0x8001), right 0x7FFF.
    Write("resource/4005.WAV",
          Wave(2, 44100, 16, {0x34, 0x12, 0xFE, 0xFF, 0x01, 0x80, 0xFF, 0x7F}));
    Write("resource/4006.CMP", Cmp(4, {0x07}));
    VSound* stereo = Get(4005);
    EXPECT_EQ(stereo->GetFormat(), VSound::k8BitStereo);
    EXPECT_EQ(stereo->GetSampleCount(), 2);
    const auto* bytes = static_cast<const uint8_t*>(stereo->GetData());
    // Each value keeps its high byte, moved up by 0x80 because 8-bit samples are unsigned: 0x1234
    // gives 0x12 + 0x80 = 0x92, 0xFFFE gives 0x7F, 0x8001 wraps to 0x00 and 0x7FFF gives 0xFF.
    // Left and right stay interleaved.
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 4),
              (std::vector<uint8_t>{0x92, 0x7F, 0x00, 0xFF}));
    VSound* compressed = Get(4006);
    EXPECT_EQ(compressed->GetFormat(), VSound::k8BitMono);
    EXPECT_NE(fixture::Trace().find("Converting 16bit sound to 8bit.\n"), std::string::npos);
    stereo->Release();
    compressed->Release();
}
