#pragma once

#include <cstdint>
#include <vector>

// Writes mono PCM as a RIFF WAVE file with the plain 44-byte header: the song player streams a
// sound's samples from byte 44 on, so nothing may come between "fmt " and "data".
class WaveWriter
{
public:
    static std::vector<std::uint8_t> Mono16(const std::vector<std::int16_t>& samples, int rate);
    static std::vector<std::uint8_t> Mono8(const std::vector<std::uint8_t>& samples, int rate);

private:
    static std::vector<std::uint8_t> Write(int bits, int rate,
                                           const std::vector<std::uint8_t>& data);
};
