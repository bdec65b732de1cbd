/*
 * Appends one text line per event to a file opened once and held until destruction. Record and
 * UserData only format; both end in Log, which drops the line when there is no file, so callers
 * need not know whether a log is kept.
 */
#include "outside/network/Outbox.h"

namespace
{
constexpr int32_t kRecordHeader = 5;

std::string HexText(const uint8_t* data, size_t length)
{
    // The dash keeps the line at four words when a record has no data.
    if (length == 0)
        return "-";
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < length; ++i)
    {
        text += kDigits[data[i] >> 4];
        text += kDigits[data[i] & 15];
    }
    return text;
}
} // namespace

Outbox::Outbox(const std::string& path)
{
    if (path.empty())
        return;
    // Append mode keeps the lines of earlier runs.
    file = std::fopen(path.c_str(), "a");
    if (!file)
        std::fprintf(stderr, "network library: cannot write the outbox %s\n", path.c_str());
}

Outbox::~Outbox()
{
    if (file)
        std::fclose(file);
}

void Outbox::Log(const std::string& line)
{
    if (!file)
        return;
    std::fputs(line.c_str(), file);
    std::fputc('\n', file);
    // Flushed at once: a test or a second program reads it while this one plays on.
    std::fflush(file);
}

void Outbox::Record(const uint8_t* record, int32_t length)
{
    if (!record || length < kRecordHeader)
        return;
    // Kind is byte 4 and table byte 3, both printed in decimal. A 7-byte record of kind 12, table
    // 0 and data 01 ff becomes "record 12 0 01ff".
    Log("record " + std::to_string(record[4]) + " " + std::to_string(record[3]) + " " +
        HexText(record + kRecordHeader, static_cast<size_t>(length - kRecordHeader)));
}

void Outbox::UserData(const char* key, const std::string& text)
{
    Log("userdata " + std::string(key ? key : "") + " " + text.substr(0, text.find('\n')));
}
