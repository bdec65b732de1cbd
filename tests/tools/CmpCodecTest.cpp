#include "engine/platform/CmpDecoder.h"
#include "tests/tools/LittleEndian.h"
#include "tools/art/CmpEncoder.h"
#include "tools/art/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace
{

std::vector<std::int16_t> Decode(const std::vector<std::uint8_t>& stream, std::size_t outputBytes)
{
    std::vector<std::uint8_t> output(outputBytes);
    output.resize(DecodeCmpCodes(stream.data(), stream.size(), output.data(), outputBytes));
    std::vector<std::int16_t> samples;
    for (std::size_t i = 0; i + 1 < output.size(); i += 2)
    {
        samples.push_back(static_cast<std::int16_t>(U16At(output, i)));
    }
    return samples;
}

// Decodes a whole CMP resource the way the game's compressed sounds are read.
std::vector<std::int16_t> DecodeCmp(const std::vector<std::uint8_t>& resource)
{
    const std::vector<std::uint8_t> stream(resource.begin() + kCmpHeaderSize, resource.end());
    return Decode(stream, U32At(resource, kCmpDecodedSizeOffset));
}

} // namespace

TEST(CmpDecoder, FirstByteSevenGivesElevenThenThirteen)
{
    EXPECT_EQ(Decode({0x07}, 4), (std::vector<std::int16_t>{11, 13}));

    ImaAdpcmState state;
    ImaAdpcmReset(state);
    EXPECT_EQ(ImaAdpcmApplyCode(state, 7), 11);
    EXPECT_EQ(ImaAdpcmApplyCode(state, 0), 13);
    EXPECT_EQ(state.stepIndex, 7);
}

TEST(CmpDecoder, PredictorStopsAtMinus32767)
{
    // Code 15 again and again: the largest negative steps, well past the 16-bit minimum.
    const std::vector<std::int16_t> samples = Decode(std::vector<std::uint8_t>(200, 0xFF), 400);
    EXPECT_EQ(*std::min_element(samples.begin(), samples.end()), -32767);
    EXPECT_EQ(samples.back(), -32767);
}

TEST(CmpDecoder, StopsWhereTheStreamEnds)
{
    // A header claiming 8 samples over one byte of codes: two samples and nothing read beyond.
    EXPECT_EQ(Decode({0x07}, 16).size(), 2u);
    EXPECT_TRUE(Decode({}, 16).empty());
}

TEST(CmpEncoder, HeaderHoldsTheDecodedSizeAndNibblesArePacked)
{
    const std::vector<std::int16_t> samples = {11, 13, 2000};
    const std::vector<std::uint8_t> resource = CmpEncoder::Encode(samples);
    ASSERT_EQ(resource.size(), kCmpHeaderSize + 2); // three codes: the last byte's high nibble is 0
    EXPECT_EQ(U32At(resource, kCmpDecodedSizeOffset), 6u);
    EXPECT_EQ(resource[kCmpHeaderSize], 0x07); // 11 and 13 are exactly codes 7 then 0
    EXPECT_EQ(resource[kCmpHeaderSize + 1] >> 4, 0);
}

// The encoder chooses each code by what the decoder will make of it, so a tone comes back within
// the codec's own quantisation error once the step has adapted.
TEST(CmpEncoder, ToneDecodesWithinTheCodecError)
{
    const std::vector<std::int16_t> tone = ToneSynth::To16Bit(ToneSynth::Tone(440, 500, 0.5));
    const std::vector<std::int16_t> decoded = DecodeCmp(CmpEncoder::Encode(tone));
    ASSERT_EQ(decoded.size(), tone.size());

    double signal = 0;
    double noise = 0;
    int worst = 0;
    const std::size_t adapted = ToneSynth::kRate / 100; // after the first 10 ms
    for (std::size_t i = 0; i < tone.size(); ++i)
    {
        const int error = decoded[i] - tone[i];
        signal += static_cast<double>(tone[i]) * tone[i];
        noise += static_cast<double>(error) * error;
        if (i >= adapted)
        {
            worst = std::max(worst, std::abs(error));
        }
    }
    EXPECT_GT(10 * std::log10(signal / noise), 35.0);
    EXPECT_LT(worst, 600); // a 440 Hz tone at half scale moves up to 2,050 a sample
}

TEST(CmpEncoder, FullScaleSquareWaveStaysInRange)
{
    std::vector<std::int16_t> square;
    for (int i = 0; i < 2000; ++i)
    {
        square.push_back((i / 50) % 2 ? 32767 : -32768);
    }
    const std::vector<std::int16_t> decoded = DecodeCmp(CmpEncoder::Encode(square));
    ASSERT_EQ(decoded.size(), square.size());
    EXPECT_EQ(*std::min_element(decoded.begin(), decoded.end()), -32767);
    EXPECT_EQ(*std::max_element(decoded.begin(), decoded.end()), 32767);
}
