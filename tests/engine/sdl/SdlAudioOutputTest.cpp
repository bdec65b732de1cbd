// The desktop's sound output on SDL's silent driver: it pulls its source from the audio thread
// until it is closed, and never after.

#include "engine/platform/sdl/SdlAudioOutput.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace
{
class CountingSource : public AudioSource
{
public:
    void Fill(uint8_t* out, std::size_t bytes) override
    {
        std::fill(out, out + bytes, 0);
        filled += bytes;
    }
    std::atomic<std::size_t> filled{0};
};
} // namespace

TEST(SdlAudioOutput, PullsItsSourceUntilClosed)
{
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    CountingSource source;
    std::unique_ptr<AudioOutput> output = SdlAudioOutput::Open({22050, 1, 16}, source);
    ASSERT_NE(output, nullptr);
    for (int wait = 0; wait < 200 && source.filled == 0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GT(source.filled.load(), 0u);
    output.reset();
    const std::size_t closedAt = source.filled;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(source.filled.load(), closedAt);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
