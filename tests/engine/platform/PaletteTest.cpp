/*
 * Checks the colour code from gamma correction up to palettes loaded as resources. The first tests
 * call the tables and VPalette directly; the PaletteResourceTest ones write a .PAL file into the
 * temporary program folder, make a manager and let a Palette load it. DisplayBitsPerPixel is a
 * global that steers what a palette does for the display, so a test sets it before creating its
 * Palette and TearDown puts it back to 0. The inverse table is shared too: building it replaces
 * what InverseTableLookup answers from.
 */
#include "engine/platform/Palette.h"

#include "engine/platform/ColourTables.h"
#include "engine/platform/GammaTable.h"
#include "engine/platform/ResourceNode.h"
#include "tests/engine/platform/ResourceFixture.h"

#include <array>
#include <gtest/gtest.h>

namespace
{
using fixture::Trace;

TEST(GammaTable, CorrectsBrightnessAndStaysInsideAByte)
{
    const GammaTable identity(1.0);
    const GammaTable bright(1.5);
    for (int v = 0; v < 256; ++v)
        ASSERT_EQ(identity.Map(static_cast<uint8_t>(v)), v);
    EXPECT_EQ(bright.Map(128), 161); // 256 x 0.5^(2/3) = 161.3
    EXPECT_EQ(bright.Map(0), 0);
    EXPECT_EQ(bright.Map(255), 255);
    // Above a gamma of about 2 the brightest values would come out as 256 and wrap to black.
    for (double gamma : {2.1, 3.0, 10.0})
        EXPECT_EQ(GammaTable(gamma).Map(255), 255) << gamma;
    // Gamma values from a settings file or a player file that make no sense still give bytes.
    for (double gamma : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()})
    {
        const GammaTable odd(gamma);
        for (int v : {0, 128, 255})
            EXPECT_LE(odd.Map(static_cast<uint8_t>(v)), 255);
    }
    uint8_t colour[3] = {128, 0, 255};
    bright.Apply(colour);
    EXPECT_EQ(colour[0], 161);
    EXPECT_EQ(colour[2], 255);
    // The packed form corrects the three low bytes and leaves the top one alone: 0x80 is 128 and
    // becomes 161, 0xA1, while 0x7F stays.
    EXPECT_EQ(bright.Apply(0x7F000080u), 0x7F0000A1u);
}

TEST(VPalette, StartsAsTheColourCube)
{
    VPalette palette;
    const uint32_t* colours = palette.GetCurrentColors();
    EXPECT_EQ(colours[0], 0x000000u);
    // Index 255 is red 7, green 7 and blue 3, the highest step of each channel.
    EXPECT_EQ(colours[255], 0xFFFFFFu);
    EXPECT_EQ(colours[1], 0x000055u);              // blue 85
    // An index is red x 32 + green x 4 + blue, with 8, 8 and 4 steps. Index 104 has red step 3 and
    // green step 2: 3 x 255 / 7 = 109 and 2 x 255 / 7 = 72, both rounded down.
    EXPECT_EQ(colours[3 * 32 + 2 * 4], 0x6D4800u); // red 109, green 72
    EXPECT_EQ(palette.GetGamma(), 1.0);
    EXPECT_TRUE(palette.IsLoaded());
}

TEST(ColourTables, NearestPaletteIndexLooksOnlyWithinReach)
{
    std::array<uint32_t, 256> palette{};
    palette.fill(0x000000);
    palette[3] = 0x6E6E6E; // 110 grey: just out of reach of black on every channel
    palette[4] = 0x101010;
    palette[5] = 0x101010; // equal to 4: the first wins
    palette[6] = 0x808080;
    EXPECT_EQ(NearestPaletteIndex(palette.data(), 0, 0, 0), 0);
    // 0x12 is 2 away from entries 4 and 5 alike, and the lower index is kept.
    EXPECT_EQ(NearestPaletteIndex(palette.data(), 0x12, 0x12, 0x12), 4);
    // 112 is 2 away from entry 3 but 16 away from entry 6.
    EXPECT_EQ(NearestPaletteIndex(palette.data(), 0x70, 0x70, 0x70), 3);
    palette.fill(0xFFFFFF);
    // 0 is the answer both for a match at entry 0 and for no match, so a caller cannot tell them
    // apart; entry 0 is white here.
    EXPECT_EQ(NearestPaletteIndex(palette.data(), 0, 0, 0), 0); // nothing near enough
    palette[9] = 0x000000;
    palette[10] = 0x000000;
    EXPECT_EQ(NearestPaletteIndex(palette.data(), 0, 0, 0), 9);
}

TEST(ColourTables, TheInverseTableMapsFifteenBitColours)
{
    // Flat red, green, blue triples, not the packed 32-bit colours that NearestPaletteIndex takes.
    uint8_t redGreenBlue[3 * 256] = {};
    for (int i = 0; i < 256; ++i)
    {
        redGreenBlue[3 * i] = static_cast<uint8_t>(i); // red ramp
        redGreenBlue[3 * i + 1] = static_cast<uint8_t>(i / 2);
    }
    BuildInverseTable(redGreenBlue);
    // (200, 100, 0) keeps only its top five bits: (200, 96, 0), nearest to entry 199 (199, 99, 0).
    EXPECT_EQ(InverseTableLookup(200, 100, 0), 199);
    // All three channels fall below 8, so their top five bits are 0 and the colour is looked up as
    // black.
    EXPECT_EQ(InverseTableLookup(7, 7, 7), 0);
    // Red and blue change places; the top byte and green stay where they are.
    EXPECT_EQ(SwapRedBlue(0x11223344u), 0x11443322u);
    // The top byte is set to 0xFF and red moves to the lowest byte, so 0x00C86400 comes out as FF,
    // 00, 64, C8.
    EXPECT_EQ(PackColourRGBA(0x00C86400u), 0xFF0064C8u);
}

class PaletteResourceTest : public fixture::ProgramFolderTest
{
protected:
    void TearDown() override
    {
        // The depth outlives the test, so it is reset for whichever test runs next.
        DisplayBitsPerPixel = 0;
        fixture::ProgramFolderTest::TearDown();
    }

    // A RIFF palette whose entry i is (i, 255 - i, i / 2).
    void WritePalette(int32_t number, std::size_t entries)
    {
        // The colours begin at byte 24 with four bytes each, so 256 entries make 1048 bytes and
        // 100 make only 424.
        std::vector<uint8_t> bytes(24, 0);
        for (std::size_t i = 0; i < entries; ++i)
            bytes.insert(bytes.end(), {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                                       static_cast<uint8_t>(i / 2), 0});
        Write("resource/" + std::to_string(number) + ".PAL", bytes);
    }

    // Asks through Preload, which hands back the node that carries the count. -1 means there was
    // no node, so it cannot be mistaken for an unlocked 0.
    static int32_t LockCount(ResourceManager& manager, ResourceType type, int32_t number)
    {
        ResourceNode* node = manager.Preload(type, number);
        return node ? node->GetLockCount() : -1;
    }
};

TEST_F(PaletteResourceTest, LoadTakesThePaletteResourceAndReleasesIt)
{
    WritePalette(1002, 256);
    ResourceManager* manager = application->MakeDefaultManager();
    Palette palette;
    palette.Load(1002);
    EXPECT_EQ(palette.GetLoadedColors()[1], 0x01FE00u);    // blue 0, green 254, red 1
    EXPECT_EQ(palette.GetCurrentColors()[200], 0xC83764u); // red 200, green 55, blue 100
    // Load must give back the lock it took; otherwise the resource could never be purged.
    EXPECT_EQ(LockCount(*manager, kResourcePalette, 1002), 0);
}

TEST_F(PaletteResourceTest, AMissingOrShortPaletteLeavesTheCube)
{
    // Number 7 exists but holds too few colours, while 1002 does not exist at all; both must end
    // the same way.
    WritePalette(7, 100);
    ResourceManager* manager = application->MakeDefaultManager();
    Palette palette;
    palette.Load(1002);
    palette.Load(7);
    EXPECT_EQ(palette.GetCurrentColors()[255], 0xFFFFFFu);
    EXPECT_EQ(palette.GetCurrentColors()[1], 0x000055u);
    // A failed load must not leave a lock behind either.
    EXPECT_EQ(LockCount(*manager, kResourcePalette, 1002), 0);
    EXPECT_EQ(LockCount(*manager, kResourcePalette, 7), 0);
}

TEST_F(PaletteResourceTest, AnEightBitDisplayRebuildsTheInverseTableAndRealisesLogically)
{
    WritePalette(1002, 256);
    application->MakeDefaultManager();
    // Set before the palette is made, since this depth is what makes Load rebuild the inverse
    // table.
    DisplayBitsPerPixel = 8;
    Palette palette;
    palette.Load(1002);
    EXPECT_NE(Trace().find("Time to calculate inverse table: "), std::string::npos);
    // (200, 56, 96) is 10 from entry 199 (199, 56, 99) and 17 from entry 200 (200, 55, 100).
    EXPECT_EQ(InverseTableLookup(200, 56, 96), 199);
    EXPECT_EQ(BlitColourTable[200], 0xC83764u);
    // Without a window nothing is realised; realised by hand, the system colours may collapse.
    EXPECT_EQ(palette.GetSystemPaletteCount(), 0);
    palette.RealizeInto();
    EXPECT_EQ(palette.GetSystemPaletteCount(), 1);
    const auto& logical = palette.GetLogicalPalette();
    // The first and last ten entries are the system colours; the indexes tested are the edges of
    // both ranges.
    for (int i : {0, 9, 246, 255})
        EXPECT_EQ(logical[i].flags, 0) << i;
    for (int i : {10, 128, 245})
        EXPECT_EQ(logical[i].flags, Palette::kNoCollapse) << i;
    EXPECT_EQ(logical[200].red, 200);
    EXPECT_EQ(logical[200].green, 55);
}

TEST_F(PaletteResourceTest, ATrueColourDisplayCreatesNoSystemPalette)
{
    // Above 8 bits the display needs no palette, so RealizeInto returns 0 and the count does not
    // move.
    DisplayBitsPerPixel = 16;
    Palette palette;
    EXPECT_EQ(palette.RealizeInto(), 0);
    EXPECT_EQ(palette.GetSystemPaletteCount(), 0);
    EXPECT_EQ(Trace(), "");
}
} // namespace
