/*
 * Encodes a whole picture into one byte stream. The palette is built first, from the cels of every
 * loop, because the rows store palette indexes instead of colours. RowEncoder then cuts each row
 * into stretches of one pixel kind, and the opaque ones further into literal and solid runs. Loop
 * counts, cel counts and row lengths are checked before they are narrowed to 16 bits, and a breach
 * throws std::length_error.
 */
#include "tools/art/TexWriter.h"

#include "tools/art/ByteWriter.h"
#include "tools/art/PaletteBuilder.h"

#include <stdexcept>

namespace
{

constexpr int kHeaderSize = 8;
// Shares the type byte with the PixelKind values that Stretch writes, so it must differ from each
// of them.
constexpr std::uint8_t kSolidRun = 8;
// A solid run (type, count, one index) beats a literal run once four pixels repeat.
constexpr int kShortestSolidRun = 4;
constexpr std::size_t kMostLoops = 32767;
constexpr std::size_t kMostCels = 65535;

class RowEncoder
{
public:
    RowEncoder(const CelImage& cel, int y, const PaletteBuilder& palette) : cel_(cel), y_(y)
    {
        for (int x = 0; x < cel.Width(); ++x)
        {
            // Every pixel gets an entry, transparent ones too, so that indexes_ can be addressed
            // by x.
            indexes_.push_back(palette.IndexOf(cel.At(x, y).colour));
        }
    }

    std::vector<std::uint8_t> Encode()
    {
        int x = 0;
        while (x < cel_.Width())
        {
            const PixelKind kind = cel_.At(x, y_).kind;
            int end = x;
            while (end < cel_.Width() && cel_.At(end, y_).kind == kind)
            {
                ++end;
            }
            // Five transparent pixels followed by three opaque ones make two stretches, 0 to 5 and
            // 5 to 8; `end` is one past the last pixel.
            kind == PixelKind::Opaque ? OpaqueStretch(x, end) : Stretch(kind, x, end);
            x = end;
        }
        // A cel is at most 32767 pixels wide, so every run's count fits its 16 bits; the row's
        // length in bytes may not.
        if (out_.Size() > 0xFFFF)
        {
            throw std::length_error("a picture row is longer than its 16-bit length");
        }
        return out_.Take();
    }

private:
    std::uint8_t Index(int x) const { return indexes_[static_cast<std::size_t>(x)]; }

    int SameIndexFrom(int x, int end) const
    {
        // The result is one past the last equal pixel and at least x + 1, so the loop in
        // OpaqueStretch moves on each time.
        int last = x + 1;
        while (last < end && Index(last) == Index(x))
        {
            ++last;
        }
        return last;
    }

    // Opaque pixels go out as literal runs, broken by solid runs where a colour repeats.
    void OpaqueStretch(int x, int end)
    {
        // Pixels from literalStart up to x are still waiting to be written. Indexes 5 6 6 7 7 7 7
        // 7 9 give a literal run of 5 6 6, a solid run of five 7s and a literal run of 9; the two
        // 6s are too few for a run of their own.
        int literalStart = x;
        while (x < end)
        {
            const int repeatEnd = SameIndexFrom(x, end);
            if (repeatEnd - x >= kShortestSolidRun)
            {
                // The waiting literals must go out before the solid run, or the pixels would
                // change order.
                Stretch(PixelKind::Opaque, literalStart, x);
                Run(kSolidRun, repeatEnd - x);
                out_.U8(Index(x));
                literalStart = repeatEnd;
            }
            x = repeatEnd;
        }
        Stretch(PixelKind::Opaque, literalStart, end);
    }

    void Stretch(PixelKind kind, int x, int end)
    {
        // Nothing may be waiting, as when two solid runs meet or a row ends in one; no run of
        // length 0 is written then.
        if (end > x)
        {
            Run(static_cast<std::uint8_t>(kind), end - x);
            Payload(kind, x, end);
        }
    }

    void Payload(PixelKind kind, int x, int end)
    {
        // A transparent run is its type and count alone. An opaque pixel adds one byte, a
        // translucent one two: index, then alpha.
        for (int i = x; kind != PixelKind::Transparent && i < end; ++i)
        {
            out_.U8(Index(i));
            if (kind == PixelKind::Translucent)
            {
                out_.U8(cel_.At(i, y_).alpha);
            }
        }
    }

    void Run(std::uint8_t type, int count)
    {
        out_.U8(type);
        out_.U16(static_cast<std::uint16_t>(count));
    }

    const CelImage& cel_;
    int y_;
    std::vector<std::uint8_t> indexes_;
    ByteWriter out_;
};

void WriteCel(ByteWriter& out, const CelImage& cel, const PaletteBuilder& palette)
{
    out.U16(static_cast<std::uint16_t>(cel.Width()));
    out.U16(static_cast<std::uint16_t>(cel.Height()));
    out.U16(0);
    out.U16(0);
    // A negative offset goes out in two's complement: -3 is written as 65533.
    out.U16(static_cast<std::uint16_t>(cel.OffsetX()));
    out.U16(static_cast<std::uint16_t>(cel.OffsetY()));
    for (int y = 0; y < cel.Height(); ++y)
    {
        // The row is encoded on its own first, because its length in bytes has to stand before it.
        const std::vector<std::uint8_t> row = RowEncoder(cel, y, palette).Encode();
        out.U16(static_cast<std::uint16_t>(row.size()));
        out.Bytes(row);
    }
}

} // namespace

std::vector<std::uint8_t> TexWriter::Write(const std::vector<std::vector<CelImage>>& loops)
{
    // Only pointers into `loops` are gathered, so no pixels are copied to build the palette.
    std::vector<const CelImage*> cels;
    for (const auto& loop : loops)
    {
        if (loop.size() > kMostCels)
        {
            throw std::length_error("too many cels for one loop");
        }
        for (const CelImage& cel : loop)
        {
            cels.push_back(&cel);
        }
    }
    if (loops.size() > kMostLoops)
    {
        throw std::length_error("too many loops for one picture");
    }
    const PaletteBuilder palette(cels);

    ByteWriter out;
    for (int i = 0; i < kHeaderSize; ++i)
    {
        out.U8(0);
    }
    for (const Rgb& colour : palette.Colours())
    {
        out.U8(colour.r);
        out.U8(colour.g);
        out.U8(colour.b);
    }
    out.U16(static_cast<std::uint16_t>(loops.size()));
    for (const auto& loop : loops)
    {
        out.U16(static_cast<std::uint16_t>(loop.size()));
        for (const CelImage& cel : loop)
        {
            WriteCel(out, cel, palette);
        }
    }
    return out.Take();
}
