// Arbitrary bytes as a client's stream, handed over in pieces whose sizes the input also picks:
// every frame given back is within the limit, and encoding the frames again and reading them
// back gives the same frames.
#include "fuzz/FuzzRequire.h"
#include "outside/server/FrameReader.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FrameReader reader;
    std::vector<FrameReader::Frame> frames;
    FrameReader::Frame frame;
    size_t offset = 0;
    while (offset < size)
    {
        const size_t piece = std::min<size_t>(size - offset, 1 + data[offset] % 64);
        reader.Feed({data + offset, piece});
        offset += piece;
        while (reader.Next(frame))
        {
            Require(frame.payload.size() <= FrameReader::kMaxPayload);
            frames.push_back(frame);
        }
    }
    FrameReader again;
    for (const FrameReader::Frame& sent : frames)
    {
        const std::vector<uint8_t> bytes = FrameReader::Encode(sent.type, sent.payload);
        Require(!bytes.empty() && again.Feed(bytes));
        Require(again.Next(frame) && frame.type == sent.type && frame.payload == sent.payload);
    }
    return 0;
}
