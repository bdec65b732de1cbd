#pragma once

#include <cstddef>
#include <cstdint>

// IMA ADPCM as stored in CMP sound resources: one continuous stream of 4-bit codes, low nibble
// of each byte first, with no blocks and no stored predictor. The output is 16-bit mono.

// Layout of a CMP resource: a 32-byte header whose only field read is the decoded size in bytes
// at offset 8, then the code stream.
constexpr std::size_t kCmpHeaderSize = 32;
constexpr std::size_t kCmpDecodedSizeOffset = 8;
constexpr int kCmpSampleRate = 22050;

struct ImaAdpcmState
{
    const std::uint8_t* source = nullptr;
    std::size_t sourceLeft = 0; // bytes of code stream still readable at source
    std::uint8_t* destination = nullptr;
    std::int32_t predictor = 0;
    std::int32_t stepIndex = 0;
    std::int32_t step = 0;
    std::uint32_t nibbleCounter = 0;
};

void ImaAdpcmReset(ImaAdpcmState& state);

// Applies one 4-bit code to the predictor and step, and gives the sample it stands for. The
// encoder calls this too, so that it tracks exactly what the decoder will reconstruct.
std::int16_t ImaAdpcmApplyCode(ImaAdpcmState& state, std::uint8_t code);

// Decodes outputBytes / 2 little-endian samples from the state's source to its destination and
// advances both. Decoding stops early when the code stream runs out; the result is the number of
// output bytes written, so a header that claims more samples than the data holds never reads past
// the data.
std::size_t ImaAdpcmDecode(ImaAdpcmState& state, std::size_t outputBytes);

// Resets a decoder and runs it over a whole code stream, as a compressed sound is loaded; gives
// the number of output bytes written (fewer than asked when the codes run out).
std::size_t DecodeCmpCodes(const std::uint8_t* codes, std::size_t codeBytes, std::uint8_t* output,
                           std::size_t outputBytes);
