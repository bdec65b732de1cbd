/*
 * Checks the package reader and its symbol table against bytes built by prf::Writer, sound or
 * damaged on purpose. Packages are written to test.prf in the temporary program folder, opened,
 * and asked for entries by tag and number; one test feeds a symbol table straight from memory.
 * What the reader reports lands in the shared Trace() string, so a test that judges a further
 * package on its own clears it before opening that package.
 */
#include "engine/platform/PRF.h"

#include "engine/platform/UniHandle.h"
#include "tests/engine/platform/PackageWriter.h"
#include "tests/engine/platform/ResourceFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace
{
using fixture::Trace;

class PRFTest : public fixture::ProgramFolderTest
{
protected:
    std::unique_ptr<PRF> Open(const std::vector<uint8_t>& bytes)
    {
        // Every call rewrites the same file, so an earlier package has to be read before the next
        // Open.
        Write("test.prf", bytes);
        auto package = std::unique_ptr<PRF>(new PRF);
        package->Open((folder / "test.prf").c_str(), "rb");
        // The result of opening is not checked here: the damage test needs the object even when
        // the file was refused.
        return package;
    }

    // Copies an entry's data out of the block that Load hands over. An entry that is not found and
    // one of zero length both come back as an empty vector.
    static std::vector<uint8_t> Loaded(PRF& package, const char* tag, uint32_t number)
    {
        UniHandle* block = nullptr;
        // A start value other than 0 keeps a Load that forgets to set the size from passing as an
        // empty entry.
        uint32_t size = 7777;
        package.Load(tag, number, &block, &size);
        if (!block)
            return {};
        auto* data = static_cast<const uint8_t*>(block->Lock());
        std::vector<uint8_t> bytes(data, data + size);
        // The block belongs to the caller of Load; its bytes were copied out above, so it can go
        // now.
        delete block;
        return bytes;
    }
};

std::vector<uint8_t> Text(const std::string& text)
{
    return {text.begin(), text.end()};
}

TEST_F(PRFTest, ANamedEntrysDataFollowsItsName)
{
    // "abc" and 10 data bytes: the size field counts 13.
    auto package = Open(
        prf::Writer(prf::Layout::Current, true).Write({{"TEX ", 7, Text("0123456789"), "abc"}}));
    ASSERT_EQ(package->GetEntries().size(), 1u);
    uint32_t offset = 0;
    uint32_t size = 0;
    std::FILE* file = package->Find("TEX ", 7, &offset, &size);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(offset, 24u + 4u);
    // The stored 13 less the 3 letters of the name; the zero byte after the name was never
    // counted.
    EXPECT_EQ(size, 10u);
    // Find also leaves the stream standing at the data, so a caller can read without seeking.
    EXPECT_EQ(std::ftell(file), 28);
    EXPECT_EQ(Loaded(*package, "TEX ", 7), Text("0123456789"));
    // Tag and number must both match: the next two lookups each get one of them wrong.
    EXPECT_EQ(package->Find("TEX ", 8, &offset, &size), nullptr);
    EXPECT_EQ(package->Find("PAL ", 7, &offset, &size), nullptr);
}

TEST_F(PRFTest, ReadsTheSymbolTableBigEndianInEveryLayout)
{
    const auto symbols = prf::Writer::SymbolTable({
        {"Speed", 256, {0x00, 0x01, 0x02, 0x03}},
        {"Cels", 512, {0x00, 0x02, 0x00, 0x07, 0x01, 0x00}},
        {"Label", 7, {'h', 'i'}},
    });
    for (const prf::Layout layout :
         {prf::Layout::Current, prf::Layout::Swapped, prf::Layout::Version1})
    {
        auto package = Open(prf::Writer(layout, true).Write({{"SYMB", 1, symbols, "symbols"}}));
        const auto& read = package->GetSymbolTable().GetSymbols();
        ASSERT_EQ(read.size(), 3u);
        EXPECT_EQ(read[0].name, "Speed");
        // Type 256 is turned round as one 32-bit number, so all four bytes reverse.
        EXPECT_EQ(read[0].value, (std::vector<uint8_t>{0x03, 0x02, 0x01, 0x00}));
        // Type 512 is a row of 16-bit numbers: 00 02, 00 07 and 01 00 are swapped pair by pair and
        // keep their order.
        EXPECT_EQ(read[1].value, (std::vector<uint8_t>{0x02, 0x00, 0x07, 0x00, 0x00, 0x01}));
        EXPECT_EQ(read[2].type, 7);
        EXPECT_EQ(read[2].value, Text("hi"));
    }
    // Nothing is cleared inside the loop, so this covers all three layouts at once.
    EXPECT_EQ(Trace(), "");
}

TEST_F(PRFTest, APackageWithoutSymbolsOrWithAShortTableStillServesItsEntries)
{
    auto plain =
        Open(prf::Writer(prf::Layout::Current, false).Write({{"FONT", 3, Text("font"), ""}}));
    EXPECT_EQ(Trace(), "Symbol Table resource not found.\n");
    EXPECT_EQ(Loaded(*plain, "FONT", 3), Text("font"));

    Trace().clear();
    auto symbols =
        prf::Writer::SymbolTable({{"One", 256, {0, 0, 0, 1}}, {"Two", 256, {0, 0, 0, 2}}});
    // The count is two bytes, high byte first, so index 1 is its low byte: 00 02 becomes 00 03.
    symbols[1] = 3; // three symbols announced, two there
    auto shortTable = Open(prf::Writer(prf::Layout::Current, false)
                               .Write({{"SYMB", 1, symbols, ""}, {"FONT", 3, Text("font"), ""}}));
    EXPECT_EQ(Trace(), "Error reading symbol table data.\n");
    EXPECT_EQ(shortTable->GetSymbolTable().GetSymbols().size(), 2u);
    EXPECT_EQ(Loaded(*shortTable, "FONT", 3), Text("font"));
}

TEST_F(PRFTest, AFileEndingInsideTheSymbolTableKeepsTheSymbolsBeforeTheCut)
{
    auto bytes = prf::Writer::SymbolTable({{"One", 256, {0, 0, 0, 1}}, {"Two", 256, {0, 0, 0, 2}}});
    // Taken before the cut, so Read is told 30 bytes while the stream holds 28.
    const auto size = static_cast<uint32_t>(bytes.size());
    bytes.resize(bytes.size() - 2); // the second value is cut
    // The stream reads from the vector's own memory, so bytes must not be resized or destroyed
    // before fclose.
    std::FILE* file = fmemopen(bytes.data(), bytes.size(), "rb");
    ASSERT_NE(file, nullptr);
    SymbolTable table;
    EXPECT_EQ(table.Read(file, size), -1);
    std::fclose(file);
    ASSERT_EQ(table.GetSymbols().size(), 1u);
    EXPECT_EQ(table.GetSymbols()[0].name, "One");
    EXPECT_EQ(Trace(), "Error reading symbol table data.\n");
}

// Each damage of a good package, written little-endian with names: one entry "TEX " 1, its name
// "n" and 4 data bytes at offset 24, the index (count, names flag, one entry) at offset 30.
struct Damage
{
    const char* what;
    std::function<void(std::vector<uint8_t>&)> apply;
};

// Overwrites four existing bytes, low byte first as in Layout::Current, and never grows the
// vector: at + 3 must lie inside it. Put32(b, 20, 31) stores 1F 00 00 00.
void Put32(std::vector<uint8_t>& bytes, std::size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

TEST_F(PRFTest, ADamagedPackageIsTracedAndFindsNothing)
{
    const std::vector<uint8_t> sound =
        prf::Writer(prf::Layout::Current, true).Write({{"TEX ", 1, Text("data"), "n"}});
    ASSERT_EQ(sound.size(), 30u + 24u);
    // Header bytes 16 and 20 hold the index size and offset; the entry starts at 38, with its data
    // offset at 46 and its size at 50. Several values are chosen to overflow 32 bits: offset 30
    // plus size 0xFFFFFFF0 gives 14, and 0x10000000 entries of 16 bytes give 0. An index at 31
    // needs 31 + 24 = 55 bytes of a 54-byte file.
    const std::vector<Damage> damages = {
        {"an empty file", [](auto& b) { b.clear(); }},
        {"a cut header", [](auto& b) { b.resize(20); }},
        {"a cut index", [](auto& b) { b.resize(b.size() - 1); }},
        {"an index past the end", [](auto& b) { Put32(b, 20, 31); }},
        {"an index size past the end", [](auto& b) { Put32(b, 16, 0xFFFFFFF0u); }},
        {"an index offset that wraps", [](auto& b) { Put32(b, 20, 0xFFFFFFFFu); }},
        {"more entries than the index holds", [](auto& b) { Put32(b, 30, 2); }},
        {"a count that would allocate wildly", [](auto& b) { Put32(b, 30, 0x10000000u); }},
        {"data past the end", [](auto& b) { Put32(b, 30 + 8 + 8, 0x7FFFFFF0u); }},
        {"a size past the end", [](auto& b) { Put32(b, 30 + 8 + 12, 30); }},
        {"a name longer than its entry",
         [](auto& b)
         {
             // Replaces the zero byte after "n", so the name runs on through the data while the
             // size field allows one byte.
             b[25] = 'x';
             Put32(b, 30 + 8 + 12, 1);
         }},
        {"a name without its end", [](auto& b) { std::fill(b.begin() + 24, b.begin() + 30, 'x'); }},
    };
    for (const Damage& damage : damages)
    {
        // A fresh copy each time, so the damages do not add up.
        std::vector<uint8_t> bytes = sound;
        damage.apply(bytes);
        Trace().clear();
        auto package = Open(bytes);
        EXPECT_TRUE(Loaded(*package, "TEX ", 1).empty()) << damage.what;
        EXPECT_TRUE(package->GetEntries().empty()) << damage.what;
        EXPECT_NE(Trace().find("is damaged"), std::string::npos) << damage.what;
    }
}
} // namespace
