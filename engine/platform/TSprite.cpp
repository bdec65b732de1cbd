/*
 * Parses a palette picture out of a resource's bytes, then draws and samples its cels from those
 * same bytes. Construction walks the data once and keeps a pointer to the start of each row
 * instead of copying pixels, so the bytes must stay in place for as long as the picture is used.
 * Drawing and sampling look cels up through CelAt and refuse those marked bad at load, so the row
 * decoders are handed only rows that passed the check. The file's palette is kept beside a
 * gamma-corrected copy, and the copy supplies the colours that are drawn or reported.
 */
#include "engine/platform/TSprite.h"

#include "engine/platform/ByteReader.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/FrameBuffer.h"
#include "engine/platform/GammaTable.h"
#include "engine/platform/VPalette.h"

#include <algorithm>

uint8_t CurrentDrawAlpha = 255;

namespace
{
// The resource: an 8-byte header, the palette of 256 red, green, blue triples, then the loop count.
constexpr std::size_t kPaletteOffset = 8;
// With 256 colours the loop count lies at 8 + 768 = byte 776.
constexpr std::size_t kLoopCountOffset = kPaletteOffset + 3 * kPaletteSize;
// A cel starts with six words: width, height, two unused, x offset, y offset.
constexpr std::size_t kCelHeaderSize = 12;
constexpr std::size_t kRowLengthSize = 2;
constexpr std::size_t kCelCountSize = 2;

// Alpha of a pixel as GetPixel tells it, by run type.
uint8_t PixelAlpha(const CelPixel& pixel)
{
    // Additive and multiplying runs report full alpha here although IsPixelSolid does not count
    // them as solid. Types not listed, the transparent one among them, give 0.
    switch (pixel.runType)
    {
        case kRunOpaque:
        case kRunFill:
        case kRunAdditive:
        case kRunMultiply:
            return 255;
        case kRunTranslucent:
            return pixel.alpha;
        default:
            return 0;
    }
}
} // namespace

TSprite::TSprite(ResourceType type, int32_t number, ResourceManager* manager)
    : Resource(type, number, manager, 1)
{
    ParseSpriteLoops();
}

TSprite::TSprite(int32_t number, UniHandle* block) : Resource(kResourceTex, number, block)
{
    ParseSpriteLoops();
}

void TSprite::ParseSpriteLoops()
{
    // Without data the picture simply has no loops: counts and sizes answer 0 and nothing is
    // drawn, but it is not marked bad.
    const auto* bytes = static_cast<const uint8_t*>(GetData());
    if (!bytes)
        return;
    ByteReader reader(bytes, GetSize());
    reader.Skip(kLoopCountOffset);
    // BuildPalettes reads its 768 bytes without a bounds check of its own. A skip that got past
    // the palette proves they are there.
    if (reader.Ok())
    {
        const GammaTable* gamma =
            VPalette::GetScreen() ? &VPalette::GetScreen()->GetGammaTable() : nullptr;
        BuildPalettes(gamma);
    }
    const int32_t loopCount = std::max<int16_t>(static_cast<int16_t>(reader.Read16()), 0);
    // Counts are trusted only as far as the bytes could hold them.
    loops.reserve(std::min<std::size_t>(loopCount, reader.Remaining() / kCelCountSize));
    bool complete = reader.Ok();
    for (int32_t l = 0; complete && l < loopCount; ++l)
    {
        const uint16_t celCount = reader.Read16();
        if (!(complete = reader.Ok()))
            break;
        // The loop joins the picture before its cels are parsed, so when the data ends inside it
        // the cels already read are kept.
        Loop& loop = loops.emplace_back();
        loop.reserve(std::min<std::size_t>(celCount, reader.Remaining() / kCelHeaderSize));
        for (int32_t c = 0; complete && c < celCount; ++c)
        {
            // The braces zero the cel, which matters for its bad flag: ParseCel only ever adds to
            // it.
            Cel cel{};
            if ((complete = ParseCel(reader, cel)))
                loop.push_back(std::move(cel));
        }
    }
    bad = bad || !complete;
    if (bad)
        DebugPrint("Texture decompression failed! TEX %d is damaged; its bad cels are not drawn.\n",
                   GetNumber());
}

// False when the cel runs past the picture's bytes; a cel whose rows fail their check is kept,
// marked bad.
bool TSprite::ParseCel(ByteReader& reader, Cel& cel)
{
    cel.width = static_cast<int16_t>(reader.Read16());
    cel.height = static_cast<int16_t>(reader.Read16());
    cel.unused[0] = static_cast<int16_t>(reader.Read16());
    cel.unused[1] = static_cast<int16_t>(reader.Read16());
    cel.offsetX = static_cast<int16_t>(reader.Read16());
    cel.offsetY = static_cast<int16_t>(reader.Read16());
    // A negative height counts as no rows. Each row needs at least its two-byte length, so a
    // height of 300 with 400 bytes left (room for 200 rows) is refused before memory is reserved
    // for it.
    const std::size_t rows = std::max<int16_t>(cel.height, 0);
    if (!reader.Ok() || rows > reader.Remaining() / kRowLengthSize)
        return false;
    cel.rows.reserve(rows);
    for (std::size_t r = 0; r < rows; ++r)
    {
        const uint16_t length = reader.Read16();
        const uint8_t* row = reader.Here();
        reader.Skip(length);
        if (!reader.Ok())
            return false;
        // After one bad row the remaining ones are no longer checked, but they are still stepped
        // over, so the reader stands at the next cel's header when this one is done.
        cel.bad = cel.bad || !IsCelRowSound(row, length, cel.width);
        cel.rows.push_back(row);
    }
    bad = bad || cel.bad;
    return true;
}

void TSprite::BuildPalettes(const GammaTable* gamma)
{
    const auto* rgb = static_cast<const uint8_t*>(GetData()) + kPaletteOffset;
    for (int i = 0; i < kPaletteSize; ++i, rgb += 3)
    {
        // Packed with red in bits 16 to 23, green in 8 to 15 and blue lowest: the triple 0x12,
        // 0x34, 0x56 becomes 0x00123456.
        filePalette[i] = rgb[2] | rgb[1] << 8 | static_cast<uint32_t>(rgb[0]) << 16;
        drawingPalette[i] = gamma ? gamma->Apply(filePalette[i]) : filePalette[i];
    }
}

void TSprite::ApplyGamma(double gamma)
{
    // Starts from the file's colours, not the current drawing palette, so repeated calls replace
    // the gamma instead of piling one on another.
    const GammaTable table(gamma);
    for (int i = 0; i < kPaletteSize; ++i)
        drawingPalette[i] = table.Apply(filePalette[i]);
}

const TSprite::Cel* TSprite::CelAt(int32_t loop, int32_t cel) const
{
    if (loop < 0 || loop >= GetLoopCount() || cel < 0 || cel >= GetCelCount(loop))
        return nullptr;
    return &loops[loop][cel];
}

int32_t TSprite::GetCelCount(int32_t loop) const
{
    return loop >= 0 && loop < GetLoopCount() ? static_cast<int32_t>(loops[loop].size()) : 0;
}

// The size and offset getters pass the member they want, so a single range check serves them all.
int32_t TSprite::CelField(int32_t loop, int32_t cel, int16_t Cel::*field) const
{
    const Cel* found = CelAt(loop, cel);
    return found ? found->*field : 0;
}

void TSprite::DrawCel(int32_t loop, int32_t cel, FrameBuffer& surface, Rect destination,
                      Rect source) const
{
    const Cel* found = CelAt(loop, cel);
    // Pixels are written as 32-bit words, so a surface of another depth is left untouched.
    if (!found || found->bad || surface.GetBytesPerPixel() != 4)
        return;
    // The row loop below has no bounds checks, so both rectangles must be cut to the surface and
    // the cel before it starts.
    ClipRectPair(destination, Rect{0, 0, surface.GetWidth(), surface.GetHeight()}, source,
                 Rect{0, 0, found->width, found->height});
    if (source.IsEmpty())
        return;
    // Taking the smaller height keeps the loop inside both the surface and the row list should the
    // two differ.
    const int32_t rows = std::min(destination.Height(), source.Height());
    for (int32_t i = 0; i < rows; ++i)
    {
        auto* pixel =
            reinterpret_cast<uint32_t*>(surface.RowAddress(destination.top + i)) + destination.left;
        // A run-length coded row cannot be indexed by column, so the decoder gets the row's start
        // together with the first column wanted.
        DecodeCelRow(pixel, found->rows[source.top + i], source.left, destination.Width(),
                     drawingPalette, CurrentDrawAlpha);
    }
}

CelPixel TSprite::ReadCelPixel(int32_t loop, int32_t cel, int32_t x, int32_t y) const
{
    const Cel* found = CelAt(loop, cel);
    // A cel is kept only when all its rows were read, so a y below the height always has a row
    // pointer.
    if (!found || found->bad || x < 0 || y < 0 || x >= found->width || y >= found->height)
        return {0, 0, kRunTransparent};
    return ReadCelRowPixel(found->rows[y], x);
}

// Effect runs (additive, multiplying, screen) are walked past like every other known run, so an
// opaque pixel after one on its row still answers the click; they are never solid themselves.
int32_t TSprite::IsPixelSolid(int32_t loop, int32_t cel, int32_t x, int32_t y) const
{
    const uint8_t type = ReadCelPixel(loop, cel, x, y).runType;
    return type == kRunOpaque || type == kRunFill ? 1 : 0;
}

void TSprite::GetPixel(int32_t loop, int32_t cel, int32_t x, int32_t y, uint32_t* colour,
                       int32_t* runType) const
{
    // Outside the cel, or in a bad one, this yields palette entry 0 with alpha 0, so callers
    // should test the alpha or run type before using the colour.
    const CelPixel pixel = ReadCelPixel(loop, cel, x, y);
    *colour = (PackColourRGBA(drawingPalette[pixel.index]) & 0x00FFFFFFu) |
              static_cast<uint32_t>(PixelAlpha(pixel)) << 24;
    *runType = pixel.runType;
}
