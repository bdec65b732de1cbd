/*
 * Builds a whole package in memory as a byte vector that tests write to disk or damage first.
 * Write lays down room for the header, then each entry's name and data, then the index, and fills
 * in the header last, because only then are the index's place and size known. Numbers of the
 * package itself go through Number, which follows the layout; symbol tables go through BigEndian,
 * whatever the layout.
 */
#pragma once

// Writes resource packages for tests: every layout the reader knows, with or without names.

#include <cstdint>
#include <string>
#include <vector>

namespace prf
{
using Bytes = std::vector<uint8_t>;

enum class Layout
{
    Current,  // little-endian, current index
    Swapped,  // every number big-endian
    Version1, // 16-bit index counts and numbers
};

struct Entry
{
    std::string tag; // four characters
    // Version1 stores only the low 16 bits, so numbers above 65535 do not survive there.
    uint32_t number;
    Bytes data;
    std::string name; // stored only when the package has names
};

struct Symbol
{
    std::string name;
    int16_t type;
    Bytes value; // as stored: big-endian numbers
};

class Writer
{
public:
    Writer(Layout layout, bool names) : layout(layout), names(names) {}

    Bytes Write(const std::vector<Entry>& entries) const
    {
        // Holds the place of the header's six 4-byte fields, so offsets taken from out.size() are
        // already file offsets.
        Bytes out(24, 0);
        std::vector<std::pair<uint32_t, uint32_t>> places;
        for (const Entry& entry : entries)
        {
            // Noted before the name is appended, so the offset points at the name when there is
            // one. The size counts name and data but not the zero byte between them: "abc" with 10
            // data bytes takes 14 bytes and is recorded as 13.
            places.emplace_back(
                static_cast<uint32_t>(out.size()),
                static_cast<uint32_t>(entry.data.size() + (names ? entry.name.size() : 0)));
            if (names)
            {
                out.insert(out.end(), entry.name.begin(), entry.name.end());
                out.push_back(0);
            }
            out.insert(out.end(), entry.data.begin(), entry.data.end());
        }
        const uint32_t indexOffset = static_cast<uint32_t>(out.size());
        // Only the count, the names flag and the entry numbers shrink to 16 bits; offsets and
        // sizes stay at 32.
        const bool old = layout == Layout::Version1;
        Number(out, static_cast<uint32_t>(entries.size()), old ? 2 : 4);
        Number(out, names ? 1 : 0, old ? 2 : 4);
        for (std::size_t i = 0; i < entries.size(); ++i)
        {
            // Takes exactly four characters, so a shorter tag would be read past its end; "TEX "
            // needs its space.
            out.insert(out.end(), entries[i].tag.begin(), entries[i].tag.begin() + 4);
            Number(out, entries[i].number, old ? 2 : 4);
            if (old)
                Number(out, 0xBEEF, 2); // unused
            Number(out, places[i].first, 4);
            Number(out, places[i].second, 4);
        }
        // Includes the count and the flag: one entry gives 8 + 16 = 24 bytes, or 4 + 16 = 20 in
        // Version1.
        const uint32_t indexSize = static_cast<uint32_t>(out.size()) - indexOffset;
        Bytes header;
        // A version-1 file counts only the low half of its byte-order word.
        Number(header, old ? 0xABCD0001u : 1u, 4);
        // Characters, not a number, so they stand in the same order in every layout.
        header.insert(header.end(), {'P', 'R', 'F', ' '});
        Number(header, old ? 1 : 2, 4);
        Number(header, 0, 4);
        Number(header, indexSize, 4);
        Number(header, indexOffset, 4);
        std::copy(header.begin(), header.end(), out.begin());
        return out;
    }

    // The bytes of a "SYMB" entry: big-endian in every layout.
    static Bytes SymbolTable(const std::vector<Symbol>& symbols)
    {
        Bytes out;
        BigEndian(out, static_cast<uint32_t>(symbols.size()), 2);
        for (const Symbol& symbol : symbols)
        {
            // The length leaves out the zero byte that still follows the name.
            BigEndian(out, static_cast<uint32_t>(symbol.name.size()), 2);
            out.insert(out.end(), symbol.name.begin(), symbol.name.end());
            out.push_back(0);
            BigEndian(out, static_cast<uint16_t>(symbol.type), 2);
            BigEndian(out, static_cast<uint32_t>(symbol.value.size()), 2);
            out.insert(out.end(), symbol.value.begin(), symbol.value.end());
        }
        return out;
    }

    // Appends the low width bytes of value, highest first, and drops the rest: 0x12345 with width
    // 2 gives 23 45.
    static void BigEndian(Bytes& out, uint32_t value, int width)
    {
        for (int i = width - 1; i >= 0; --i)
            out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }

private:
    void Number(Bytes& out, uint32_t value, int width) const
    {
        if (layout == Layout::Swapped)
        {
            BigEndian(out, value, width);
            return;
        }
        for (int i = 0; i < width; ++i)
            out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }

    Layout layout;
    bool names;
};
} // namespace prf
