/*
 * Compresses 16-bit samples to 4-bit codes by trying all sixteen codes on a copy of the decoder's
 * state and keeping the closest. Encode then applies the kept code to the real state, so the next
 * search starts where a decoder would be.
 */
#include "tools/art/CmpEncoder.h"

#include "engine/platform/CmpDecoder.h"
#include "tools/art/ByteWriter.h"

#include <cstdlib>

namespace
{

constexpr int kCodeCount = 16;

std::uint8_t NearestCode(const ImaAdpcmState& state, std::int16_t sample)
{
    std::uint8_t best = 0;
    int bestError = 0;
    for (int code = 0; code < kCodeCount; ++code)
    {
        ImaAdpcmState trial = state;
        const int error =
            std::abs(ImaAdpcmApplyCode(trial, static_cast<std::uint8_t>(code)) - sample);
        // Code 0 sets the first error to beat; on a tie the lower code stays.
        if (code == 0 || error < bestError)
        {
            best = static_cast<std::uint8_t>(code);
            bestError = error;
        }
    }
    return best;
}

} // namespace

std::vector<std::uint8_t> CmpEncoder::Encode(const std::vector<std::int16_t>& samples)
{
    ByteWriter out;
    for (std::size_t i = 0; i < kCmpHeaderSize; ++i)
    {
        out.U8(0);
    }
    out.PutU32At(kCmpDecodedSizeOffset, static_cast<std::uint32_t>(samples.size() * 2));

    ImaAdpcmState state;
    ImaAdpcmReset(state);
    std::uint8_t pending = 0;
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        const std::uint8_t code = NearestCode(state, samples[i]);
        ImaAdpcmApplyCode(state, code);
        if (i % 2 == 0)
        {
            pending = code;
        }
        else
        {
            out.U8(static_cast<std::uint8_t>(pending | code << 4));
        }
    }
    // An odd count leaves one code over, which goes out with a zero high nibble: 3 samples make 2
    // bytes.
    if (samples.size() % 2 == 1)
    {
        out.U8(pending);
    }
    return out.Take();
}
