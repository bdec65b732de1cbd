/*
 * Cuts a byte stream into frames and builds frames for sending. Feed appends bytes to one buffer
 * and Next copies out a frame at a time, moving a start offset instead of erasing. Both check the
 * length, and once it is out of range they refuse everything that follows.
 */
#include "outside/server/FrameReader.h"

namespace
{
constexpr size_t kLengthSize = 4;

uint32_t ReadLength(const uint8_t* bytes)
{
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}
} // namespace

bool FrameReader::Feed(std::span<const uint8_t> bytes)
{
    if (broken)
        return false;
    // Whole frames already given back are dropped before the buffer grows.
    if (start > 0 && start * 2 >= pending.size())
    {
        // Erasing only once half the buffer is used up keeps the cost of moving the remaining
        // bytes low.
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(start));
        start = 0;
    }
    pending.insert(pending.end(), bytes.begin(), bytes.end());
    // A broken length is found as soon as it arrives, not when its frame would be complete.
    if (pending.size() - start >= kLengthSize)
    {
        const uint32_t length = ReadLength(pending.data() + start);
        broken = length == 0 || length > kMaxPayload + 1;
    }
    return !broken;
}

bool FrameReader::Next(Frame& frame)
{
    if (broken || pending.size() - start < kLengthSize)
        return false;
    const uint32_t length = ReadLength(pending.data() + start);
    // Feed checks only the length at start, so the length of a later frame in the same bytes is
    // first checked here.
    if (length == 0 || length > kMaxPayload + 1)
    {
        broken = true;
        return false;
    }
    if (pending.size() - start - kLengthSize < length)
        return false;
    const uint8_t* body = pending.data() + start + kLengthSize;
    frame.type = body[0];
    frame.payload.assign(body + 1, body + length);
    start += kLengthSize + length;
    return true;
}

std::vector<uint8_t> FrameReader::Encode(uint8_t type, std::span<const uint8_t> payload)
{
    if (payload.size() > kMaxPayload)
        return {};
    // The length counts the type byte too: a payload of 3 bytes gives length 4 and 8 bytes in all.
    const auto length = static_cast<uint32_t>(payload.size() + 1);
    std::vector<uint8_t> frame = {static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8),
                                  static_cast<uint8_t>(length >> 16),
                                  static_cast<uint8_t>(length >> 24), type};
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}
