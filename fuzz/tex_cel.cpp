// The TEX decoder on arbitrary bytes: parsing, drawing every cel with partial sources and
// off-screen destinations, and the pixel queries must stay inside the picture and the buffer.

#include "engine/platform/FrameBuffer.h"
#include "engine/platform/TSprite.h"
#include "engine/platform/UniHandle.h"

#include <cstdint>
#include <cstring>
#include <iterator>

namespace
{
constexpr int32_t kCelsDrawn = 64;

// Most of every picture is drawn opaque, so full opacity comes first and every other cel; the
// rest run through the blends and the fully transparent case.
constexpr uint8_t kOpacities[] = {255, 0, 255, 128, 255, 37, 255, 254};

// Places drawn relative to the buffer: inside, hanging off each side, and beyond it.
constexpr int32_t kPlaces[][2] = {{0, 0}, {-5, -3}, {20, 15}, {-40, 0}, {0, 30}};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    UniHandle* block = new UniHandle(static_cast<uint32_t>(size));
    if (void* bytes = block->Lock())
        std::memcpy(bytes, data, size);
    block->Unlock();
    TSprite* sprite = new TSprite(1, block);
    FrameBuffer buffer(24, 18, 4);

    int32_t drawn = 0;
    for (int32_t loop = 0; loop < sprite->GetLoopCount() && drawn < kCelsDrawn; ++loop)
        for (int32_t cel = 0; cel < sprite->GetCelCount(loop) && drawn < kCelsDrawn; ++cel, ++drawn)
        {
            const int32_t width = sprite->GetCelWidth(loop, cel);
            const int32_t height = sprite->GetCelHeight(loop, cel);
            CurrentDrawAlpha = kOpacities[drawn % std::size(kOpacities)];
            for (const auto& place : kPlaces)
            {
                const int32_t skip = drawn % 3;
                sprite->DrawCel(loop, cel, buffer,
                                {place[0], place[1], place[0] + width - skip, place[1] + height},
                                {skip, 0, width, height});
            }
            for (int32_t x : {0, width / 2, width - 1, width})
            {
                uint32_t colour;
                int32_t type;
                sprite->GetPixel(loop, cel, x, height / 2, &colour, &type);
                sprite->IsPixelSolid(loop, cel, x, height - 1);
            }
        }
    CurrentDrawAlpha = 255;
    delete sprite;
    return 0;
}
