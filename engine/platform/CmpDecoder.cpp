/*
 * Turns 4-bit codes into 16-bit samples, each code moving a predicted value by a part of a step
 * that itself grows or shrinks with the codes. The state carries the predictor, the step and the
 * nibble position, so a further ImaAdpcmDecode call goes on where the last one stopped.
 * ImaAdpcmReset leaves the source and destination alone; the caller sets those.
 */
#include "engine/platform/CmpDecoder.h"

#include <algorithm>

namespace
{

constexpr std::int32_t kStepTable[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// Bit 3 is only the sign, so both halves are alike: magnitudes 0 to 3 lower the step index by one,
// larger ones raise it faster.
constexpr std::int32_t kIndexTable[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

constexpr std::int32_t kLastStepIndex = 88;

// The stream never produces -32768: the predictor is held one above the 16-bit minimum.
constexpr std::int32_t kPredictorLimit = 32767;

} // namespace

void ImaAdpcmReset(ImaAdpcmState& state)
{
    state.predictor = 0;
    state.stepIndex = 0;
    state.step = kStepTable[0];
    state.nibbleCounter = 0;
}

std::int16_t ImaAdpcmApplyCode(ImaAdpcmState& state, std::uint8_t code)
{
    // Each part of the step is rounded down by itself, and one combined product would give other
    // samples. Step 7 with code 5 gives 0 + 7 + 1 = 8, where 7 * 11 / 8 would give 9.
    std::int32_t diff = state.step >> 3;
    if (code & 4)
    {
        diff += state.step;
    }
    if (code & 2)
    {
        diff += state.step >> 1;
    }
    if (code & 1)
    {
        diff += state.step >> 2;
    }
    if (code & 8)
    {
        diff = -diff;
    }
    state.predictor = std::clamp(state.predictor + diff, -kPredictorLimit, kPredictorLimit);
    state.stepIndex = std::clamp(state.stepIndex + kIndexTable[code & 15], 0, kLastStepIndex);
    state.step = kStepTable[state.stepIndex];
    return static_cast<std::int16_t>(state.predictor);
}

std::size_t ImaAdpcmDecode(ImaAdpcmState& state, std::size_t outputBytes)
{
    std::size_t written = 0;
    for (std::size_t sample = 0; sample < outputBytes / 2; ++sample)
    {
        const bool highNibble = (state.nibbleCounter & 1) != 0;
        // Only a low nibble needs a new byte; a high nibble belongs to the byte still counted in
        // sourceLeft.
        if (!highNibble && state.sourceLeft == 0)
        {
            break;
        }
        const std::uint8_t code = highNibble ? (*state.source >> 4) : (*state.source & 15);
        // The byte is passed only after its high nibble, so a call that ends between the two
        // leaves it for the next call.
        if (highNibble)
        {
            ++state.source;
            --state.sourceLeft;
        }
        ++state.nibbleCounter;
        const auto value = static_cast<std::uint16_t>(ImaAdpcmApplyCode(state, code));
        state.destination[0] = static_cast<std::uint8_t>(value & 0xFF);
        state.destination[1] = static_cast<std::uint8_t>(value >> 8);
        state.destination += 2;
        written += 2;
    }
    return written;
}

std::size_t DecodeCmpCodes(const std::uint8_t* codes, std::size_t codeBytes, std::uint8_t* output,
                           std::size_t outputBytes)
{
    ImaAdpcmState state;
    ImaAdpcmReset(state);
    state.source = codes;
    state.sourceLeft = codeBytes;
    state.destination = output;
    return ImaAdpcmDecode(state, outputBytes);
}
