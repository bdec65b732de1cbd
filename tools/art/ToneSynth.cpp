/*
 * Computes sounds as doubles and turns them into whole-number samples as a separate last step.
 * Tone and Tune find their length with SampleCount, then multiply a sine from Phase by the
 * amplitude and the fade from Edge; Tune adds a harmonic and a decay for each note. To16Bit and
 * To8Bit share Quantise, which clamps whatever lies beyond -1 to 1.
 */
#include "tools/art/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

constexpr double kEdgeSeconds = 0.005; // fade in and out, so that no tone clicks
constexpr double kDecayPerBeat = 3.0;  // a plucked note falls to 5% over its beat
constexpr double kOvertone = 0.3;      // the second harmonic's share, for a rounder note
constexpr int kConcertA = 69;          // MIDI number of the 440 Hz A
constexpr double kConcertAFrequency = 440.0;

std::size_t SampleCount(int milliseconds)
{
    // Multiplying before dividing keeps short lengths exact to a sample: 5 ms is 110250 / 1000 =
    // 110 samples. The length must not be negative, as the conversion to an unsigned type would
    // make it huge.
    return static_cast<std::size_t>(milliseconds) * ToneSynth::kRate / 1000;
}

double Edge(std::size_t i, std::size_t count)
{
    // The fade lasts 110.25 samples at each end. Sample 0 is silent, and a tone shorter than about
    // 10 ms never reaches full strength.
    const double edge = kEdgeSeconds * ToneSynth::kRate;
    const double fromStart = static_cast<double>(i) / edge;
    const double fromEnd = static_cast<double>(count - i) / edge;
    return std::clamp(std::min(fromStart, fromEnd), 0.0, 1.0);
}

double Phase(double frequency, std::size_t i)
{
    // Worked out from the sample's index instead of being added up step by step, so rounding
    // errors do not pile up over a long tone.
    return 2 * std::numbers::pi * frequency * static_cast<double>(i) / ToneSynth::kRate;
}

// Samples from -1 to 1 as whole numbers around a midpoint (8-bit samples are unsigned).
template <class Sample>
std::vector<Sample> Quantise(const std::vector<double>& samples, int midpoint, int scale)
{
    std::vector<Sample> out;
    out.reserve(samples.size());
    for (double sample : samples)
    {
        // Clamping comes before scaling so that a loud sample cannot wrap round. In 8 bits -1, 0
        // and 1 become 1, 128 and 255.
        out.push_back(
            static_cast<Sample>(midpoint + std::lround(std::clamp(sample, -1.0, 1.0) * scale)));
    }
    return out;
}

} // namespace

std::vector<double> ToneSynth::Tone(double frequency, int milliseconds, double amplitude)
{
    const std::size_t count = SampleCount(milliseconds);
    std::vector<double> samples(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        samples[i] = amplitude * Edge(i, count) * std::sin(Phase(frequency, i));
    }
    return samples;
}

std::vector<double> ToneSynth::Tune(const std::vector<int>& notes, int beatMilliseconds,
                                    double amplitude)
{
    const std::size_t beat = SampleCount(beatMilliseconds);
    std::vector<double> samples(beat * notes.size());
    for (std::size_t n = 0; n < notes.size(); ++n)
    {
        // The buffer starts out as zeros, so skipping a note leaves its beat silent. Any negative
        // number counts as a rest.
        if (notes[n] < 0)
        {
            continue;
        }
        // Twelve semitones double the frequency: note 81 is 880 Hz, note 57 is 220 Hz.
        const double frequency = kConcertAFrequency * std::pow(2.0, (notes[n] - kConcertA) / 12.0);
        for (std::size_t i = 0; i < beat; ++i)
        {
            const double decay = std::exp(-kDecayPerBeat * static_cast<double>(i) / beat);
            // The sum of both sines can reach 1.3 at most, so dividing by 1 + kOvertone keeps the
            // wave within -1 to 1.
            const double wave =
                (std::sin(Phase(frequency, i)) + kOvertone * std::sin(Phase(2 * frequency, i))) /
                (1 + kOvertone);
            samples[n * beat + i] = amplitude * Edge(i, beat) * decay * wave;
        }
    }
    return samples;
}

std::vector<std::int16_t> ToneSynth::To16Bit(const std::vector<double>& samples)
{
    return Quantise<std::int16_t>(samples, 0, 32767);
}

std::vector<std::uint8_t> ToneSynth::To8Bit(const std::vector<double>& samples)
{
    return Quantise<std::uint8_t>(samples, 128, 127);
}
