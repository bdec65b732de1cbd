/*
 * Builds small packages in memory with PackageWriter and checks the bytes from Finish, first at
 * fixed offsets and then through ReadPrf. Finish adds a symbol table entry of its own, so each
 * package holds one entry more than was added.
 */
#include "tools/art/PackageWriter.h"

#include "tests/tools/PackageReading.h"

#include <gtest/gtest.h>

namespace
{

std::vector<std::uint8_t> TwoEntries(bool names)
{
    PackageWriter writer(names);
    writer.Add("TEX ", 1256, "1256.TEX", {1, 2, 3, 4, 5});
    writer.Add("FONT", 2, "2.FNT", {9});
    return writer.Finish();
}

} // namespace

TEST(PackageWriter, HeaderAndIndexFollowTheCurrentLayout)
{
    const std::vector<std::uint8_t> bytes = TwoEntries(false);
    EXPECT_EQ(U32At(bytes, 0), 1u);       // byte order
    EXPECT_EQ(U32At(bytes, 8), 2u);       // current index layout
    EXPECT_EQ(U32At(bytes, 20), 24u);     // index right after the header
    EXPECT_EQ(U32At(bytes, 16), 8u + 48); // three entries, the symbol table among them
    EXPECT_EQ(U32At(bytes, 24), 3u);
    EXPECT_EQ(U32At(bytes, 28), 0u); // no names
    EXPECT_EQ(TagAt(bytes, 32), "TEX ");
    EXPECT_EQ(U32At(bytes, 36), 1256u);
    // The 24-byte header and the index of 8 + 3 * 16 = 56 bytes put the first entry's data at byte
    // 80.
    EXPECT_EQ(U32At(bytes, 40), 24u + 56); // data begins after the index
    EXPECT_EQ(U32At(bytes, 44), 5u);
}

TEST(PackageWriter, EntriesReadBackWithAndWithoutNames)
{
    for (const bool names : {false, true})
    {
        SCOPED_TRACE(names ? "with names" : "without names");
        const ReadPackage package = ReadPrf(TwoEntries(names));
        ASSERT_EQ(package.size(), 3u);
        const ReadEntry& picture = package.at({"TEX ", 1256});
        EXPECT_EQ(picture.data, (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
        EXPECT_EQ(picture.name, names ? "1256.TEX" : "");
        EXPECT_EQ(package.at({"FONT", 2}).data, (std::vector<std::uint8_t>{9}));
        // An empty symbol table: a big-endian count of 0.
        EXPECT_EQ(package.at({"SYMB", 1}).data, (std::vector<std::uint8_t>{0, 0}));
    }
}

TEST(PackageWriter, NamedEntrySizeCountsTheNameButNotItsNul)
{
    PackageWriter writer(true);
    writer.Add("SYNC", 7, "abc", std::vector<std::uint8_t>(10, 0xAB));
    const std::vector<std::uint8_t> bytes = writer.Finish();
    // The first index record starts at 24 + 8 = 32, with its offset field 8 bytes in and its size
    // field 12 bytes in.
    const std::uint32_t offset = U32At(bytes, 24 + 8 + 8);
    EXPECT_EQ(U32At(bytes, 24 + 8 + 12), 13u);
    EXPECT_EQ(TagAt(bytes, offset), std::string("abc") + '\0');
    EXPECT_EQ(bytes.at(offset + 4), 0xAB);
    // The name and its NUL take 4 bytes, so the ten data bytes run from offset + 4 to offset + 13.
    EXPECT_EQ(bytes.at(offset + 13), 0xAB);
}
