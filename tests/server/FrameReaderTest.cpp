#include "outside/server/FrameReader.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
std::vector<uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

// Two frames arrive cut at every possible place, and in one piece: the same frames come out.
TEST(FrameReader, FramesCutAnywhereComeOutWhole)
{
    std::vector<uint8_t> stream = FrameReader::Encode(7, Bytes("hello"));
    const std::vector<uint8_t> second = FrameReader::Encode(9, {});
    stream.insert(stream.end(), second.begin(), second.end());
    for (size_t cut = 0; cut <= stream.size(); ++cut)
    {
        FrameReader reader;
        FrameReader::Frame frame;
        ASSERT_TRUE(reader.Feed({stream.data(), cut}));
        std::vector<FrameReader::Frame> frames;
        while (reader.Next(frame))
            frames.push_back(frame);
        ASSERT_TRUE(reader.Feed({stream.data() + cut, stream.size() - cut}));
        while (reader.Next(frame))
            frames.push_back(frame);
        ASSERT_EQ(frames.size(), 2u) << cut;
        EXPECT_EQ(frames[0].type, 7);
        EXPECT_EQ(frames[0].payload, Bytes("hello"));
        EXPECT_EQ(frames[1].type, 9);
        EXPECT_TRUE(frames[1].payload.empty());
    }
}

// A length of zero or above the limit breaks the stream as soon as its four bytes are in, and a
// broken stream gives nothing more, even a good frame after it.
TEST(FrameReader, ABadLengthBreaksTheStreamForGood)
{
    constexpr uint32_t kTooLong = FrameReader::kMaxPayload + 2;
    const struct
    {
        uint32_t length;
        bool broken;
    } cases[] = {{0, true},
                 {1, false},
                 {FrameReader::kMaxPayload + 1, false},
                 {kTooLong, true},
                 {0xFFFFFFFF, true}};
    for (const auto& test : cases)
    {
        FrameReader reader;
        const uint8_t length[] = {
            static_cast<uint8_t>(test.length), static_cast<uint8_t>(test.length >> 8),
            static_cast<uint8_t>(test.length >> 16), static_cast<uint8_t>(test.length >> 24)};
        EXPECT_EQ(reader.Feed(length), !test.broken) << test.length;
        EXPECT_EQ(reader.IsBroken(), test.broken) << test.length;
        if (test.broken)
        {
            FrameReader::Frame frame;
            EXPECT_FALSE(reader.Feed(FrameReader::Encode(1, Bytes("x"))));
            EXPECT_FALSE(reader.Next(frame));
        }
    }
    EXPECT_TRUE(FrameReader::Encode(1, std::vector<uint8_t>(FrameReader::kMaxPayload + 1)).empty());
    EXPECT_EQ(FrameReader::Encode(1, std::vector<uint8_t>(FrameReader::kMaxPayload)).size(),
              FrameReader::kMaxPayload + 5);
}
} // namespace
