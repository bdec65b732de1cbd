/*
 * Runs the sound, lip-sync and palette writers on small inputs built in memory and checks their
 * output byte by byte at fixed offsets, through the little-endian helpers TagAt, U16At and U32At.
 * The tone test works one stage earlier, on the 8-bit samples before a header is put in front of
 * them. The tests share no state, so their order does not matter.
 */
#include "tests/tools/LittleEndian.h"
#include "tools/art/PalWriter.h"
#include "tools/art/SyncWriter.h"
#include "tools/art/ToneSynth.h"
#include "tools/art/WaveWriter.h"

#include <algorithm>
#include <gtest/gtest.h>

TEST(WaveWriter, HeaderIsThePlainFortyFourBytes)
{
    struct Case
    {
        int bits;
        std::vector<std::uint8_t> bytes;
    };
    // Three one-byte samples make an odd data chunk: the file is 44 + 3 + 1 = 48 bytes, the RIFF
    // size counts the pad byte (40), and the data size stays 3.
    const std::vector<std::uint8_t> eight = WaveWriter::Mono8({128, 130, 126}, 22050);
    const std::vector<std::uint8_t> sixteen = WaveWriter::Mono16({-2, 3}, 11025);
    for (const Case& c : {Case{8, eight}, Case{16, sixteen}})
    {
        SCOPED_TRACE(c.bits);
        const std::vector<std::uint8_t>& w = c.bytes;
        EXPECT_EQ(TagAt(w, 0), "RIFF");
        EXPECT_EQ(U32At(w, 4), w.size() - 8);
        EXPECT_EQ(TagAt(w, 8), "WAVE");
        EXPECT_EQ(TagAt(w, 12), "fmt ");
        EXPECT_EQ(U32At(w, 16), 16u);
        EXPECT_EQ(U16At(w, 20), 1);          // PCM
        EXPECT_EQ(U16At(w, 22), 1);          // mono
        EXPECT_EQ(U16At(w, 32), c.bits / 8); // block alignment
        EXPECT_EQ(U16At(w, 34), c.bits);
        EXPECT_EQ(TagAt(w, 36), "data");
        EXPECT_EQ(U32At(w, 40), c.bits == 8 ? 3u : 4u);
        EXPECT_EQ(w.size() % 2, 0u); // an odd data chunk is padded
    }
    EXPECT_EQ(U32At(eight, 24), 22050u);
    // The byte rate is samples times bytes per sample: 11025 x 2 = 22050.
    EXPECT_EQ(U32At(sixteen, 28), 22050u); // bytes per second
    // 8-bit samples are unsigned with silence at 128, while 16-bit ones are signed, so the word
    // 0xFFFE must be cast before it compares equal to -2.
    EXPECT_EQ(eight[44], 128);
    EXPECT_EQ(static_cast<std::int16_t>(U16At(sixteen, 44)), -2);
}

TEST(ToneSynth, TunesAreQuietSoftEdgedAndRestsSilent)
{
    const std::vector<std::uint8_t> tune =
        ToneSynth::To8Bit(ToneSynth::Tune({60, -1, 67}, 100, 0.1));
    // A beat of 100 milliseconds is a tenth of a second, so each of the two notes and the rest
    // between them fills kRate / 10 samples.
    const std::size_t beat = ToneSynth::kRate / 10;
    ASSERT_EQ(tune.size(), 3 * beat);
    EXPECT_EQ(tune.front(), 128);
    EXPECT_EQ(tune.back(), 128);
    EXPECT_TRUE(std::all_of(tune.begin() + beat, tune.begin() + 2 * beat,
                            [](std::uint8_t s) { return s == 128; }));
    const auto [low, high] = std::minmax_element(tune.begin(), tune.end());
    // A volume of 0.1 swings about 0.1 x 127 = 12.7 steps either side of 128, which rounds up to
    // 13.
    EXPECT_GE(*low, 128 - 13);
    EXPECT_LE(*high, 128 + 13);
    EXPECT_GT(*high, 128 + 5); // but not silent
}

TEST(SyncWriter, EntriesAreSoundRestCelAndTimedCels)
{
    SyncItem sync;
    sync.entries.push_back({1500, 0, {{5, 10}, {0xFFFF, 12}}});
    sync.entries.push_back({0xFFFF, 0xFFFF, {}});
    const std::vector<std::uint8_t> bytes = SyncWriter::Write(sync);
    // The words are the entry count, then for each entry its sound, rest cel, pair count and
    // pairs; an entry without pairs still writes its count of 0.
    const std::vector<std::uint16_t> expected = {2,      1500, 0,      2,      5, 10,
                                                 0xFFFF, 12,   0xFFFF, 0xFFFF, 0};
    ASSERT_EQ(bytes.size(), 2 * expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(U16At(bytes, 2 * i), expected[i]) << "word " << i;
    }
}

TEST(PalWriter, CubeBehindTheRiffHeader)
{
    const std::vector<std::uint8_t> bytes = PalWriter::Write(PalWriter::Cube());
    ASSERT_EQ(bytes.size(), 24u + 1024);
    EXPECT_EQ(TagAt(bytes, 0), "RIFF");
    EXPECT_EQ(U32At(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(TagAt(bytes, 8), "PAL ");
    EXPECT_EQ(U16At(bytes, 22), 256);
    const auto entry = [&](int i)
    {
        return std::vector<int>{bytes[24 + 4 * i], bytes[25 + 4 * i], bytes[26 + 4 * i],
                                bytes[27 + 4 * i]};
    };
    EXPECT_EQ(entry(0), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(entry(255), (std::vector<int>{255, 255, 255, 0}));
    // The index packs three bits of red, three of green and two of blue: 3, 5 and 2 give 3 x 255 /
    // 7 = 109, 5 x 255 / 7 = 182 and 2 x 255 / 3 = 170.
    EXPECT_EQ(entry(3 * 32 + 5 * 4 + 2), (std::vector<int>{109, 182, 170, 0}));
}
