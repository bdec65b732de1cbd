/*
 * Builds art packages from a manifest, parses the resulting bytes back and compares them with what
 * the manifest asked for. Most checks share one build of the repository's manifest, kept in
 * function statics, so tests must copy it before changing anything. The spot test parses small
 * manifests of its own, and the write test puts the shared packages into a temporary folder to see
 * which files change.
 */
#include "tools/art/ArtBuilder.h"

#include "tests/tools/PackageReading.h"
#include "tests/tools/TexReading.h"
#include "tools/art/FeltLayout.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace
{

// The repository's manifest, built once for the whole program.
const Manifest& TheManifest()
{
    // Loaded at the first call and not before main, so an exception from Load fails the test that
    // asked, and the next call tries again.
    static const Manifest manifest = Manifest::Load(TAVRIN_ART_MANIFEST);
    return manifest;
}

const ArtBuilder::Packages& ThePackages()
{
    static const ArtBuilder::Packages packages =
        ArtBuilder(TAVRIN_ART_FONT_DIR).Build(TheManifest());
    return packages;
}

ReadPackage Velmora()
{
    // Parses the package afresh at each call. A build without this package makes at() throw, which
    // fails the calling test.
    return ReadPrf(ThePackages().at("VELMORA.PRF"));
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path)
{
    // Binary mode keeps every byte as stored. A file that cannot be opened gives an empty vector,
    // so a comparison with expected bytes fails.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(ArtBuilder, SameManifestGivesTheSameBytes)
{
    // A second, separate build is compared with the shared one, so output that depended on the
    // time or on memory addresses would show here.
    EXPECT_EQ(ArtBuilder(TAVRIN_ART_FONT_DIR).Build(TheManifest()), ThePackages());
}

// The resources the engine itself asks for, whatever the screens add.
TEST(ArtBuilder, EngineSetIsInTheProgramFolderPackage)
{
    const ReadPackage package = Velmora();
    // Tags are four characters long, so the shorter ones carry a trailing space; without it the
    // lookup would miss.
    const std::pair<const char*, std::vector<std::uint32_t>> expected[] = {
        {"PAL ", {1002}},
        {"FONT", {2, 5, 32, 35, 36, 37, 47, 48, 50}},
        {"TEX ",
         {1256, 1085, 1003, 1055, 1082, 1084, 1248, 25019, 25021, 25022, 25098, 25099, 25100}},
        {"WAVE", {3500, 3503, 3504, 3505, 3506, 3508, 3509, 3510, 3511, 3512, 3513}},
    };
    for (const auto& [tag, numbers] : expected)
    {
        for (const std::uint32_t number : numbers)
        {
            EXPECT_TRUE(package.contains({tag, number})) << tag << " " << number;
        }
    }
    const ReadPicture buttons = ReadTex(package.at({"TEX ", 1003}).data);
    ASSERT_EQ(buttons.loops.size(), 1u);
    EXPECT_EQ(buttons.loops[0].size(), 8u); // four looks for each of the two buttons
}

TEST(ArtBuilder, SongsAreEightBitMonoAt22050)
{
    const ReadPackage package = Velmora();
    for (const std::uint32_t song : {3500u, 3513u})
    {
        const std::vector<std::uint8_t>& wave = package.at({"WAVE", song}).data;
        // These are the fixed offsets of a WAVE header with a 16-byte format chunk: channels at
        // 22, rate at 24, bits at 34, then the data chunk's tag and length. At 8 bits mono one
        // byte is one sample, so a length of 22050 is exactly one second.
        EXPECT_EQ(U16At(wave, 22), 1) << song;
        EXPECT_EQ(U32At(wave, 24), 22050u) << song;
        EXPECT_EQ(U16At(wave, 34), 8) << song;
        EXPECT_EQ(TagAt(wave, 36), "data") << song;
        EXPECT_GT(U32At(wave, 40), 22050u) << song; // over a second of music
    }
}

// Every resource of the manifest reads back with what the manifest gives.
TEST(ArtBuilder, EveryResourceReadsBackAsListed)
{
    for (const PackageItem& item : TheManifest().Packages())
    {
        const ReadPackage package = ReadPrf(ThePackages().at(item.path));
        for (const ResourceItem& resource : item.resources)
        {
            if (const auto* picture = std::get_if<PictureItem>(&resource))
            {
                SCOPED_TRACE(picture->number);
                const ReadPicture read = ReadTex(package.at({"TEX ", picture->number}).data);
                // The counts are asserted before any indexing, because the loops below run to the
                // sizes read back and use the same indices in the manifest's item.
                ASSERT_EQ(read.loops.size(), picture->loops.size());
                for (std::size_t l = 0; l < read.loops.size(); ++l)
                {
                    ASSERT_EQ(read.loops[l].size(), picture->loops[l].size());
                    for (std::size_t c = 0; c < read.loops[l].size(); ++c)
                    {
                        const ReadCel& cel = read.loops[l][c];
                        const CelItem& want = picture->loops[l][c];
                        EXPECT_EQ(cel.width, want.width);
                        EXPECT_EQ(cel.height, want.height);
                        EXPECT_EQ(cel.offsetX, want.offsetX);
                        EXPECT_EQ(cel.offsetY, want.offsetY);
                        if (want.Fills() && want.blend == Blend::Opaque)
                        {
                            // Where the label stands: the middle, or an L's widest strip.
                            const auto [x, y] = FeltLayout::LabelCentre(want);
                            // LabelCentre answers in the coordinates the offsets are given in,
                            // while rows start at the cel's own corner. With offsets 25 and 15, a
                            // centre at 28,17 is looked up in row 2, column 3.
                            const int solid = cel.rows[y - want.offsetY][x - want.offsetX].type;
                            EXPECT_TRUE(solid == 2 || solid == 8) << "the centre answers clicks";
                        }
                    }
                }
            }
            else if (const auto* font = std::get_if<FontItem>(&resource))
            {
                SCOPED_TRACE(font->number);
                const std::vector<std::uint8_t>& words = package.at({"FONT", font->number}).data;
                EXPECT_EQ(U16At(words, 0), font->glyphPicture);
                // The glyph picture is looked up in the font's own package, so a font whose sheet
                // went into another package fails here.
                const ReadPicture glyphs = ReadTex(package.at({"TEX ", font->glyphPicture}).data);
                ASSERT_EQ(glyphs.loops.size(), 1u);
                EXPECT_EQ(glyphs.loops[0].size(), 1u);
            }
        }
    }
}

TEST(ArtBuilder, WriteLeavesOtherFilesAlone)
{
    // The process id keeps test programs running at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tavrin_art_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // Only resource is made here. The speech folder below it is left out, so Write has to create
    // it for pack.prf.
    std::filesystem::create_directories(folder / "resource");
    std::ofstream(folder / "resource" / "1256.TEX") << "a person's own picture";
    std::ofstream(folder / "VELMORA.PRF") << "an old package";

    // A copy, since the shared packages are const and other tests compare against them.
    ArtBuilder::Packages packages = ThePackages();
    packages["resource/speech/pack.prf"] = {1, 2, 3};
    ArtBuilder::Write(packages, folder.string());

    EXPECT_EQ(ReadFile(folder / "VELMORA.PRF"), ThePackages().at("VELMORA.PRF"));
    EXPECT_EQ(ReadFile(folder / "resource" / "speech" / "pack.prf"),
              (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_TRUE(std::filesystem::exists(folder / "resource" / "1256.TEX"));
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        files += entry.is_regular_file();
    }
    // The packages, the extra one and the person's picture: no temporary file left behind.
    EXPECT_EQ(files, ThePackages().size() + 2);
    std::filesystem::remove_all(folder);
}

// A background shows another picture's cels where they stand on the screen, over its own face.
TEST(ArtBuilder, SpotsAreDrawnOntoTheBackgroundWhereTheyStand)
{
    const Manifest manifest = Manifest::Parse("package VELMORA.PRF\n"
                                              "tex 2\n"
                                              "  cel 40 30 panel colour 10 10 10 at 5 5 spots 3\n"
                                              "tex 3\n"
                                              "  cel 6 4 panel colour 200 0 0 at 25 15\n",
                                              "test");
    const ReadPackage package =
        ReadPrf(ArtBuilder(TAVRIN_ART_FONT_DIR).Build(manifest).at("VELMORA.PRF"));
    // The cel is copied out because the picture ReadTex returns is a temporary; a reference into
    // it would dangle after this line.
    const ReadCel background = ReadTex(package.at({"TEX ", 2}).data).loops.at(0).at(0);
    const ReadCel spot = ReadTex(package.at({"TEX ", 3}).data).loops.at(0).at(0);
    // The spot's middle (27, 17) on the screen is (22, 12) in the background.
    EXPECT_EQ(background.rows.at(12).at(22).colour, spot.rows.at(2).at(2).colour);
    // The spot covers columns 20 to 25 of the background (25 - 5 onwards, 6 wide), so column 10 of
    // the same row must still show the panel's own colour.
    EXPECT_NE(background.rows.at(12).at(10).colour, spot.rows.at(2).at(2).colour);

    // No picture 9 is listed. Parsing accepts that, and the error comes from Build, which is why
    // only Build stands inside EXPECT_THROW.
    const Manifest missing =
        Manifest::Parse("package VELMORA.PRF\ntex 2\n  cel 40 30 panel spots 9\n", "test");
    EXPECT_THROW(ArtBuilder(TAVRIN_ART_FONT_DIR).Build(missing), std::runtime_error);
}
