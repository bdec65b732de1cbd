#pragma once

#include <cstdint>
#include <vector>

// Encodes 16-bit mono samples at 22050 per second as a CMP sound resource: the 32-byte header
// with the decoded size, then the IMA ADPCM code stream, low nibble first. Each code is the one
// whose reconstruction by the engine's decoder lies nearest the sample, so the encoder's error
// never builds up.
class CmpEncoder
{
public:
    static std::vector<std::uint8_t> Encode(const std::vector<std::int16_t>& samples);
};
