#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The stream between the game server and its clients is a run of frames: a 32-bit little-endian
// length of what follows, a type byte, then the payload. The reader takes the bytes as a socket
// hands them over, in pieces of any size, and gives back whole frames. A length of zero or one
// above the limit breaks the stream: nothing after it is read, and the connection is dropped.
class FrameReader
{
public:
    // The largest payload: a wire record of 1024 data bytes with its header, and room to spare.
    static constexpr uint32_t kMaxPayload = 2048;

    struct Frame
    {
        uint8_t type = 0;
        std::vector<uint8_t> payload;
    };

    // False once the stream is broken.
    bool Feed(std::span<const uint8_t> bytes);
    // The next whole frame, when one has arrived.
    bool Next(Frame& frame);
    bool IsBroken() const { return broken; }

    // One frame as it is sent; an empty result for a payload above the limit.
    static std::vector<uint8_t> Encode(uint8_t type, std::span<const uint8_t> payload);

private:
    std::vector<uint8_t> pending;
    size_t start = 0;
    bool broken = false;
};
