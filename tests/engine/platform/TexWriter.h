#pragma once

// Writes TEX pictures for tests and benchmarks: a palette and loops of cels whose rows are built
// from runs.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tex
{
using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

// One run: its type byte, its count and its payload.
inline Bytes Run(uint8_t type, uint16_t count, const Bytes& payload = {})
{
    Bytes run{type};
    Put16(run, count);
    run.insert(run.end(), payload.begin(), payload.end());
    return run;
}

inline Bytes Transparent(uint16_t count)
{
    return Run(1, count);
}
inline Bytes Opaque(const Bytes& indices)
{
    return Run(2, static_cast<uint16_t>(indices.size()), indices);
}
inline Bytes Translucent(std::initializer_list<std::pair<uint8_t, uint8_t>> pairs)
{
    Bytes payload;
    for (auto [index, alpha] : pairs)
        payload.insert(payload.end(), {index, alpha});
    return Run(4, static_cast<uint16_t>(pairs.size()), payload);
}
inline Bytes Fill(uint16_t count, uint8_t index)
{
    return Run(8, count, {index});
}
inline Bytes Additive(const Bytes& indices)
{
    return Run(16, static_cast<uint16_t>(indices.size()), indices);
}
inline Bytes Multiply(const Bytes& indices)
{
    return Run(32, static_cast<uint16_t>(indices.size()), indices);
}
inline Bytes Screen(const Bytes& indices)
{
    return Run(64, static_cast<uint16_t>(indices.size()), indices);
}
inline Bytes End()
{
    return Run(1, 0);
}

// A row: its runs one after the other.
inline Bytes Row(std::initializer_list<Bytes> runs)
{
    Bytes row;
    for (const Bytes& run : runs)
        row.insert(row.end(), run.begin(), run.end());
    return row;
}

struct Cel
{
    int16_t width = 0;
    int16_t height = 0;
    int16_t offsetX = 0;
    int16_t offsetY = 0;
    std::vector<Bytes> rows; // each written with its length in front
};

struct Picture
{
    // Red, green, blue of each of the 256 entries.
    std::array<std::array<uint8_t, 3>, 256> palette{};
    std::vector<std::vector<Cel>> loops;

    Bytes Encode() const
    {
        Bytes out(8, 0);
        for (const auto& colour : palette)
            out.insert(out.end(), colour.begin(), colour.end());
        Put16(out, static_cast<uint32_t>(loops.size()));
        for (const auto& loop : loops)
        {
            Put16(out, static_cast<uint32_t>(loop.size()));
            for (const Cel& cel : loop)
            {
                for (int16_t word :
                     {cel.width, cel.height, int16_t{0}, int16_t{0}, cel.offsetX, cel.offsetY})
                    Put16(out, static_cast<uint16_t>(word));
                for (const Bytes& row : cel.rows)
                {
                    Put16(out, static_cast<uint32_t>(row.size()));
                    out.insert(out.end(), row.begin(), row.end());
                }
            }
        }
        return out;
    }
};

// A picture of one cel whose every row is the same.
inline Picture OneCel(int16_t width, int16_t height, const Bytes& row)
{
    Picture picture;
    Cel cel{width, height, 0, 0, {}};
    cel.rows.assign(height, row);
    picture.loops.push_back({cel});
    return picture;
}
} // namespace tex
