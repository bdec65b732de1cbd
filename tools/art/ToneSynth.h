#pragma once

#include <cstdint>
#include <vector>

// Synthesises the placeholder sounds: plain tones with soft edges, and little tunes of plucked
// notes. Everything is computed from its arguments alone, so the same request gives the same
// samples on every run.
class ToneSynth
{
public:
    static constexpr int kRate = 22050;

    // Samples from -1 to 1.
    static std::vector<double> Tone(double frequency, int milliseconds, double amplitude);
    // notes are MIDI note numbers, -1 for a rest; each lasts one beat.
    static std::vector<double> Tune(const std::vector<int>& notes, int beatMilliseconds,
                                    double amplitude);

    static std::vector<std::int16_t> To16Bit(const std::vector<double>& samples);
    static std::vector<std::uint8_t> To8Bit(const std::vector<double>& samples);
};
