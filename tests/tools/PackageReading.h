/*
 * Walks a package image from its header to its index and then to each entry, and returns the
 * contents keyed by tag and number. Broken format rules are reported as non-fatal gtest failures,
 * so it belongs inside a running test and keeps reading after one.
 */
#pragma once

#include "tests/tools/LittleEndian.h"

#include <gtest/gtest.h>
#include <map>
#include <utility>

// Reads a current-layout little-endian package's index and entries back, by the format's rules.
struct ReadEntry
{
    std::string name; // empty in a package without names
    std::vector<std::uint8_t> data;
};

using ReadPackage = std::map<std::pair<std::string, std::uint32_t>, ReadEntry>;

inline ReadPackage ReadPrf(const std::vector<std::uint8_t>& bytes)
{
    EXPECT_EQ(U32At(bytes, 0), 1u) << "byte-order word";
    EXPECT_NE(U32At(bytes, 8), 1u) << "current layout";
    const std::uint32_t indexSize = U32At(bytes, 16);
    const std::uint32_t index = U32At(bytes, 20);
    const std::uint32_t count = U32At(bytes, index);
    const bool names = U32At(bytes, index + 4) != 0;
    EXPECT_EQ(indexSize, 8 + 16 * count);
    ReadPackage package;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        // The index starts with 8 bytes, the count and the names flag, followed by 16-byte
        // records: tag, number, offset, size.
        const std::size_t at = index + 8 + 16 * i;
        const std::uint32_t offset = U32At(bytes, at + 8);
        const std::uint32_t size = U32At(bytes, at + 12);
        ReadEntry entry;
        std::size_t data = offset;
        if (names)
        {
            while (bytes.at(data) != 0)
            {
                entry.name += static_cast<char>(bytes.at(data++));
            }
            ++data;
        }
        // The stored size includes the name but not its NUL: size 13 with the name "abc" leaves 10
        // data bytes.
        const std::size_t dataSize = size - entry.name.size();
        EXPECT_LE(data + dataSize, bytes.size());
        entry.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(data),
                          bytes.begin() + static_cast<std::ptrdiff_t>(data + dataSize));
        // emplace keeps the first entry under a key, so a repeat shows up as a failed insert.
        const bool added =
            package.emplace(std::make_pair(TagAt(bytes, at), U32At(bytes, at + 4)), entry).second;
        EXPECT_TRUE(added) << "entry " << i << " is a second copy";
    }
    return package;
}
