// A full frame of the casino: a 640x480 background and 60 sprites of every run type, drawn into
// the frame buffer. The figure to watch is frames per second on one core.

#include "engine/platform/FrameBuffer.h"
#include "engine/platform/TSprite.h"
#include "engine/platform/UniHandle.h"
#include "tests/engine/platform/TexWriter.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
using namespace tex;

constexpr int16_t kScreenWidth = 640;
constexpr int16_t kScreenHeight = 480;
constexpr int16_t kSpriteSize = 64;
constexpr int kSprites = 60;

Picture WithRamp(Picture picture)
{
    for (int i = 0; i < 256; ++i)
        picture.palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                              static_cast<uint8_t>(i / 2)};
    return picture;
}

Bytes Indices(int count, int seed)
{
    Bytes indices(count);
    for (int i = 0; i < count; ++i)
        indices[i] = static_cast<uint8_t>(seed + 3 * i);
    return indices;
}

// Felt with a pattern: one opaque run a row.
Picture Background()
{
    Picture picture;
    Cel cel{kScreenWidth, kScreenHeight, 0, 0, {}};
    for (int y = 0; y < kScreenHeight; ++y)
        cel.rows.push_back(Row({Opaque(Indices(kScreenWidth, y))}));
    picture.loops.push_back({cel});
    return WithRamp(picture);
}

// Rows of a round thing: transparent outside a circle, the given middle inside.
Picture Round(Bytes (*middle)(int width, int y))
{
    Picture picture;
    Cel cel{kSpriteSize, kSpriteSize, 0, 0, {}};
    for (int y = 0; y < kSpriteSize; ++y)
    {
        const int fromCentre = y - kSpriteSize / 2;
        int half = 0;
        while (half * half + fromCentre * fromCentre < (kSpriteSize / 2) * (kSpriteSize / 2))
            ++half;
        const int outside = kSpriteSize / 2 - half;
        Bytes row = Row({Transparent(static_cast<uint16_t>(outside))});
        if (half > 0)
        {
            const Bytes inside = middle(2 * half, y);
            row.insert(row.end(), inside.begin(), inside.end());
        }
        cel.rows.push_back(Row({row, End()}));
    }
    picture.loops.push_back({cel});
    return WithRamp(picture);
}

// A card: opaque face with a one-colour border and a translucent edge.
Bytes CardRow(int width, int y)
{
    const int face = width - 6;
    if (face <= 0)
        return Row({Translucent({{1, 128}}), Fill(static_cast<uint16_t>(width - 1), 2)});
    return Row({Translucent({{1, 64}}), Fill(2, 2), Opaque(Indices(face, y)), Fill(2, 2),
                Translucent({{1, 192}})});
}

// A chip: one-colour rings around an opaque label.
Bytes ChipRow(int width, int y)
{
    const int ring = width / 4;
    return Row({Fill(static_cast<uint16_t>(ring), 40), Opaque(Indices(width - 2 * ring, y)),
                Fill(static_cast<uint16_t>(ring), 40)});
}

// Light and shade: additive, multiplying and screen runs.
Bytes GlowRow(int width, int y)
{
    const int third = width / 3;
    return Row({Additive(Indices(third, y)), Multiply(Indices(third, y + 1)),
                Screen(Indices(width - 2 * third, y + 2))});
}

std::unique_ptr<TSprite> MakeSprite(const Picture& picture)
{
    const Bytes bytes = picture.Encode();
    auto* block = new UniHandle(static_cast<uint32_t>(bytes.size()));
    std::memcpy(block->Lock(), bytes.data(), bytes.size());
    block->Unlock();
    return std::unique_ptr<TSprite>(new TSprite(1, block));
}

void DrawWhole(const TSprite& sprite, FrameBuffer& buffer, int32_t x, int32_t y)
{
    const int32_t width = sprite.GetCelWidth(0, 0);
    const int32_t height = sprite.GetCelHeight(0, 0);
    sprite.DrawCel(0, 0, buffer, {x, y, x + width, y + height}, {0, 0, width, height});
}

void FullFrame(benchmark::State& state)
{
    FrameBuffer buffer(kScreenWidth, kScreenHeight, 4);
    const auto background = MakeSprite(Background());
    const std::unique_ptr<TSprite> kinds[] = {
        MakeSprite(Round(CardRow)), MakeSprite(Round(ChipRow)), MakeSprite(Round(GlowRow))};
    for (auto _ : state)
    {
        DrawWhole(*background, buffer, 0, 0);
        for (int i = 0; i < kSprites; ++i)
        {
            // Spread over the screen, some hanging off its edges; every fifth at half alpha.
            CurrentDrawAlpha = i % 5 == 4 ? 128 : 255;
            DrawWhole(*kinds[i % 3], buffer, (i * 97) % 680 - 32, (i * 53) % 520 - 32);
        }
        CurrentDrawAlpha = 255;
        benchmark::DoNotOptimize(buffer.GetPixels());
        benchmark::ClobberMemory();
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(FullFrame)->Unit(benchmark::kMicrosecond);
} // namespace
