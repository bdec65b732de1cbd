/*
 * Both public methods bring their samples to bytes and pass them to Write, which puts the header
 * before them. The data must be complete by then, because the header holds sizes derived from its
 * length.
 */
#include "tools/art/WaveWriter.h"

#include "tools/art/ByteWriter.h"

namespace
{

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint32_t kFormatRecordSize = 16;
// The RIFF size counts everything after its own field: "WAVE", the two chunk headers and the
// format record.
constexpr std::uint32_t kRiffOverhead = 4 + 8 + kFormatRecordSize + 8;

} // namespace

std::vector<std::uint8_t> WaveWriter::Mono16(const std::vector<std::int16_t>& samples, int rate)
{
    ByteWriter data;
    for (std::int16_t sample : samples)
    {
        // The cast keeps the bit pattern, so -1 is written as 0xFFFF.
        data.U16(static_cast<std::uint16_t>(sample));
    }
    return Write(16, rate, data.Data());
}

std::vector<std::uint8_t> WaveWriter::Mono8(const std::vector<std::uint8_t>& samples, int rate)
{
    return Write(8, rate, samples);
}

std::vector<std::uint8_t> WaveWriter::Write(int bits, int rate,
                                            const std::vector<std::uint8_t>& data)
{
    const auto blockAlign = static_cast<std::uint16_t>(bits / 8);
    const auto size = static_cast<std::uint32_t>(data.size());
    ByteWriter out;
    out.Tag("RIFF");
    // The pad byte counts here but not in the data chunk's own size. Three bytes of data give 36 +
    // 3 + 1 = 40, in a file of 48 bytes.
    out.U32(kRiffOverhead + size + (size & 1));
    out.Tag("WAVE");
    out.Tag("fmt ");
    out.U32(kFormatRecordSize);
    out.U16(kPcmFormat);
    out.U16(1);
    out.U32(static_cast<std::uint32_t>(rate));
    // Bytes per second: 22050 samples of 16 bits make 44100.
    out.U32(static_cast<std::uint32_t>(rate) * blockAlign);
    out.U16(blockAlign);
    out.U16(static_cast<std::uint16_t>(bits));
    out.Tag("data");
    out.U32(size);
    out.Bytes(data);
    if (size & 1)
    {
        out.U8(0); // RIFF chunks are padded to an even length
    }
    return out.Take();
}
