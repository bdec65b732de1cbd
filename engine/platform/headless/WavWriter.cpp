/*
 * Builds a WAVE header byte by byte in memory, low byte first whatever the machine's own order,
 * and writes it ahead of the captured bytes. WriteWavs calls WriteWav once for each capture, under
 * numbered names.
 */
#include "engine/platform/headless/WavWriter.h"

#include <cstdio>
#include <filesystem>

namespace
{
// What follows the RIFF size field apart from the sound: 4 bytes for "WAVE", 8 + 16 for the format
// record and 8 for the data record's tag and size.
constexpr uint32_t kHeaderBytesAfterRiffSize = 36;
constexpr uint32_t kFormatRecordSize = 16;
constexpr uint16_t kPcmTag = 1;

// Keeps the low 16 bits only; 0x1234 goes out as 34 12.
void Put16(std::vector<uint8_t>& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value)
{
    Put16(out, value & 0xFFFFu);
    Put16(out, value >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}
} // namespace

bool WriteWav(const std::string& path, const AudioCapture& capture)
{
    const AudioFormat& format = capture.format;
    const auto dataSize = static_cast<uint32_t>(capture.bytes.size());
    const auto frameBytes = static_cast<uint32_t>(format.FrameBytes());
    std::vector<uint8_t> header;
    PutTag(header, "RIFF");
    Put32(header, kHeaderBytesAfterRiffSize + dataSize);
    PutTag(header, "WAVE");
    PutTag(header, "fmt ");
    Put32(header, kFormatRecordSize);
    Put16(header, kPcmTag);
    Put16(header, static_cast<uint32_t>(format.channels));
    Put32(header, static_cast<uint32_t>(format.rate));
    // Bytes a second: at 22050 frames of 2 bytes each, 44100.
    Put32(header, static_cast<uint32_t>(format.rate) * frameBytes);
    Put16(header, frameBytes);
    Put16(header, static_cast<uint32_t>(format.bits));
    PutTag(header, "data");
    Put32(header, dataSize);

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    // An empty capture skips the second write and still leaves a valid file, a header alone.
    const bool written =
        std::fwrite(header.data(), 1, header.size(), file) == header.size() &&
        (dataSize == 0 || std::fwrite(capture.bytes.data(), 1, dataSize, file) == dataSize);
    return std::fclose(file) == 0 && written;
}

bool WriteWavs(const std::string& path, const std::deque<AudioCapture>& captures)
{
    const std::filesystem::path first(path);
    bool written = true;
    for (size_t n = 0; n < captures.size(); ++n)
    {
        // With "out/a.wav" the captures go to "out/a.wav", "out/a-2.wav", "out/a-3.wav"; the
        // folder is kept. No captures means no file and success.
        std::filesystem::path each = first;
        if (n > 0)
            each.replace_filename(first.stem().string() + "-" + std::to_string(n + 1) +
                                  first.extension().string());
        // The write stands before `written`, so one failure does not keep the later captures from
        // being tried.
        written = WriteWav(each.string(), captures[n]) && written;
    }
    return written;
}
