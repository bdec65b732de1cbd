// Every resource the manifest lists, written by the art tool into a program folder as the build
// writes it, read back through the engine's own resource manager, package reader, picture and
// palette and font readers, with what the manifest says of it. Sounds have no engine reader yet
// beyond the package and the CMP decoder: their entries are checked for their presence, sizes
// and headers.

#include "engine/kel/kelFontData.h"
#include "engine/platform/CmpDecoder.h"
#include "engine/platform/FrameBuffer.h"
#include "engine/platform/List.h"
#include "engine/platform/PRF.h"
#include "engine/platform/VPalette.h"
#include "engine/platform/VSound.h"
#include "tests/engine/platform/ResourceFixture.h"
#include "tests/tools/LittleEndian.h"
#include "tools/art/ArtBuilder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace
{
namespace fs = std::filesystem;
using fixture::Bytes;
using fixture::Trace;

constexpr uint32_t kUntouched = 0xA5C3E1F7; // drawn pixels have a zero fourth byte
constexpr std::size_t kWaveHeaderSize = 44;
constexpr std::size_t kFontHeaderSize = 12;
constexpr std::size_t kGlyphEntrySize = 8;
constexpr std::size_t kPaletteFileSize = 24 + 4 * 256;

std::size_t SamplesIn(int milliseconds)
{
    return static_cast<std::size_t>(milliseconds) * kCmpSampleRate / 1000;
}

FrameBuffer* UntouchedBuffer(int32_t width, int32_t height)
{
    auto* buffer = new FrameBuffer(width, height, 4);
    for (int32_t y = 0; y < height; ++y)
        std::fill_n(reinterpret_cast<uint32_t*>(buffer->RowAddress(y)), width, kUntouched);
    return buffer;
}

uint32_t PixelAt(const FrameBuffer& buffer, int32_t x, int32_t y)
{
    return reinterpret_cast<const uint32_t*>(buffer.RowAddress(y))[x];
}

// Reads each kind of manifest item back through the engine and checks it against the item.
class ReadBack
{
public:
    explicit ReadBack(ResourceManager& manager) : manager(manager) {}

    void operator()(const PaletteItem& item)
    {
        SCOPED_TRACE("palette " + std::to_string(item.number));
        EXPECT_EQ(Fetch(kResourcePalette, item.number).size(), kPaletteFileSize);
        // Loading replaces the current colours, so start from others to see it happen.
        VPalette palette;
        const std::vector<uint32_t> grey(256, 0x808080);
        palette.SetColors(grey.data());
        palette.Load(item.number);
        const VPalette cube;
        EXPECT_TRUE(std::equal(cube.GetLoadedColors(), cube.GetLoadedColors() + 256,
                               palette.GetCurrentColors()));
    }

    // Through the scene framework's font reader: every character the face draws lies, with its
    // extra columns and rows, inside the glyph picture.
    void operator()(const FontItem& item)
    {
        SCOPED_TRACE("font " + std::to_string(item.number));
        const std::vector<uint8_t> words = Fetch(kResourceFont, item.number);
        kelFontData font;
        ASSERT_TRUE(font.Read(words.data(), words.size()));
        EXPECT_EQ(words.size(), kFontHeaderSize + kGlyphEntrySize * font.glyphCount);
        EXPECT_EQ(font.glyphPicture, item.glyphPicture);
        EXPECT_EQ(font.glyphCount, kelFontData::kMaxGlyphs);
        TSprite* sheet = Picture(item.glyphPicture);
        ASSERT_EQ(sheet->GetLoopCount(), 1);
        ASSERT_EQ(sheet->GetCelCount(0), 1);
        const Rect bounds{0, 0, sheet->GetCelWidth(0, 0), sheet->GetCelHeight(0, 0)};
        for (int32_t c = 0; c < font.glyphCount; ++c)
        {
            if (!font.Draws(static_cast<uint8_t>(c)))
                continue;
            const Rect source = font.Source(static_cast<uint8_t>(c));
            EXPECT_EQ(Intersection(source, bounds), source) << "glyph " << c;
        }
        for (uint8_t c = '!'; c <= '~'; ++c)
            EXPECT_GT(font.Advance(c), font.spacing)
                << "printable character " << c << " has no width";
        manager.Release(sheet);
    }

    void operator()(const PictureItem& item)
    {
        SCOPED_TRACE("picture " + std::to_string(item.number));
        TSprite* picture = Picture(item.number);
        EXPECT_FALSE(picture->IsBad());
        ASSERT_EQ(picture->GetLoopCount(), static_cast<int32_t>(item.loops.size()));
        for (int32_t l = 0; l < picture->GetLoopCount(); ++l)
        {
            ASSERT_EQ(picture->GetCelCount(l), static_cast<int32_t>(item.loops[l].size()));
            for (int32_t c = 0; c < picture->GetCelCount(l); ++c)
            {
                SCOPED_TRACE("loop " + std::to_string(l) + " cel " + std::to_string(c));
                CheckCel(*picture, l, c, item.loops[l][c]);
            }
        }
        manager.Release(picture);
    }

    void operator()(const ToneItem& item)
    {
        SCOPED_TRACE("tone " + std::to_string(item.number));
        const std::size_t samples = SamplesIn(item.milliseconds);
        CheckDecoded(item.number, samples);
        if (item.kind == ResourceKind::Sound)
        {
            CheckWave(Fetch(kResourceSound, item.number), samples, item.bits);
            return;
        }
        // The engine's own decoder turns the codes into every sample the header promises.
        const std::vector<uint8_t> cmp = Fetch(kResourceCompressedSound, item.number);
        ASSERT_GT(cmp.size(), kCmpHeaderSize);
        const uint32_t decodedBytes = U32At(cmp, kCmpDecodedSizeOffset);
        EXPECT_EQ(decodedBytes, 2 * samples);
        std::vector<uint8_t> decoded(decodedBytes);
        EXPECT_EQ(DecodeCmpCodes(cmp.data() + kCmpHeaderSize, cmp.size() - kCmpHeaderSize,
                                 decoded.data(), decoded.size()),
                  decodedBytes);
    }

    // Songs are the 8-bit sounds the sounder streams.
    void operator()(const SongItem& item)
    {
        SCOPED_TRACE("song " + std::to_string(item.number));
        CheckWave(Fetch(kResourceSound, item.number),
                  item.notes.size() * SamplesIn(item.beatMilliseconds), 8);
    }

    void operator()(const SyncItem& item)
    {
        SCOPED_TRACE("sync " + std::to_string(item.number));
        std::size_t words = 1;
        for (const SyncEntryItem& entry : item.entries)
            words += 3 + 2 * entry.pairs.size();
        const std::vector<uint8_t> sync = Fetch(kResourceLipSync, item.number);
        ASSERT_EQ(sync.size(), 2 * words);
        EXPECT_EQ(U16At(sync, 0), item.entries.size());
    }

    void operator()(const CharacterItem& item)
    {
        SCOPED_TRACE("character record " + std::to_string(item.number));
        const std::vector<uint8_t> record = Fetch(kResourceComputerPlayer, item.number);
        ASSERT_EQ(record.size(), 4 * CharacterItem::kWords + 1 + item.name.size());
        EXPECT_EQ(record[4 * CharacterItem::kWords], item.name.size());
    }

private:
    // The stored bytes: the manager itself gives sounds decoded.
    std::vector<uint8_t> Fetch(ResourceType type, int32_t number)
    {
        const Resource stored(type, number, &manager, 1);
        const std::vector<uint8_t> bytes = Bytes(&stored);
        EXPECT_FALSE(bytes.empty()) << ResourceExtension(type) << " " << number << " is missing";
        return bytes;
    }

    // What the sounder gets for the sound: every sample, from either stored form.
    void CheckDecoded(int32_t number, std::size_t samples)
    {
        auto* sound = static_cast<VSound*>(manager.Get(kResourceSound, number));
        EXPECT_NE(sound->GetData(), nullptr);
        EXPECT_EQ(static_cast<std::size_t>(sound->GetSampleCount()), samples);
        manager.Release(sound);
    }

    TSprite* Picture(int32_t number)
    {
        return static_cast<TSprite*>(manager.Get(kResourceTex, number));
    }

    static void CheckWave(const std::vector<uint8_t>& wave, std::size_t samples, int bits)
    {
        ASSERT_GE(wave.size(), kWaveHeaderSize);
        EXPECT_EQ(TagAt(wave, 0), "RIFF");
        EXPECT_EQ(U32At(wave, 4), wave.size() - 8);
        EXPECT_EQ(TagAt(wave, 8), "WAVE");
        EXPECT_EQ(U16At(wave, 20), 1); // PCM
        EXPECT_EQ(U16At(wave, 22), 1); // mono
        EXPECT_EQ(U32At(wave, 24), static_cast<uint32_t>(kCmpSampleRate));
        EXPECT_EQ(U16At(wave, 34), bits);
        EXPECT_EQ(TagAt(wave, 36), "data");
        EXPECT_EQ(U32At(wave, 40), samples * bits / 8);
        EXPECT_EQ(wave.size(), kWaveHeaderSize + samples * bits / 8);
    }

    // Size, offsets, the pixels that answer clicks, and drawing: whole, and from a later column
    // on, never past the cel (rows end at the cel's width, without an end-of-row run).
    static void CheckCel(const TSprite& picture, int32_t loop, int32_t cel, const CelItem& item)
    {
        const int32_t w = picture.GetCelWidth(loop, cel);
        const int32_t h = picture.GetCelHeight(loop, cel);
        ASSERT_EQ(w, item.width);
        ASSERT_EQ(h, item.height);
        EXPECT_EQ(picture.GetCelOffsetX(loop, cel), item.offsetX);
        EXPECT_EQ(picture.GetCelOffsetY(loop, cel), item.offsetY);

        const bool shaped = item.Fills() && item.blend == Blend::Opaque;
        int32_t solid = 0;
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x)
            {
                const int32_t answers = picture.IsPixelSolid(loop, cel, x, y);
                solid += answers;
                if (shaped)
                {
                    ASSERT_EQ(answers, item.shape.Contains(x, y, w, h) ? 1 : 0) << x << "," << y;
                }
            }
        if (item.blend != Blend::Opaque)
        {
            EXPECT_EQ(solid, 0) << "a blended cel answers no clicks";
        }
        else if (!item.Fills())
        {
            EXPECT_TRUE(solid > 0 && solid < w * h) << "a mark answers on its strokes alone";
        }

        const std::unique_ptr<FrameBuffer> whole(UntouchedBuffer(w + 1, h + 1));
        picture.DrawCel(loop, cel, *whole, {0, 0, w, h}, {0, 0, w, h});
        const int32_t from = w / 2;
        const std::unique_ptr<FrameBuffer> part(UntouchedBuffer(w + 1, h + 1));
        picture.DrawCel(loop, cel, *part, {from, 0, w, h}, {from, 0, w, h});
        for (int32_t y = 0; y <= h; ++y)
            for (int32_t x = 0; x <= w; ++x)
            {
                const bool inside = x < w && y < h;
                const uint32_t drawn = PixelAt(*whole, x, y);
                if (!inside)
                {
                    ASSERT_EQ(drawn, kUntouched) << "drawn past the cel at " << x << "," << y;
                }
                else if (shaped && item.shape.Contains(x, y, w, h))
                {
                    ASSERT_NE(drawn, kUntouched) << "not drawn at " << x << "," << y;
                }
                ASSERT_EQ(PixelAt(*part, x, y), x >= from ? drawn : kUntouched) << x << "," << y;
            }
    }

    ResourceManager& manager;
};

class ManifestReadBackTest : public fixture::ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        manifest = Manifest::Load(TAVRIN_ART_MANIFEST);
        ArtBuilder::Write(ArtBuilder(TAVRIN_ART_FONT_DIR).Build(manifest), folder.string());
    }

    Manifest manifest;
};

TEST_F(ManifestReadBackTest, EveryResourceReadsBackThroughTheEngineAsListed)
{
    ResourceManager* defaults = application->MakeDefaultManager();
    for (const PackageItem& package : manifest.Packages())
    {
        SCOPED_TRACE(package.path);
        // A speech pack is read by a manager of its own, named after the package.
        std::unique_ptr<ResourceManager> own;
        if (package.ownManager)
            own.reset(new ResourceManager(fs::path(package.path).filename().c_str()));
        ReadBack check(own ? *own : *defaults);
        for (const ResourceItem& resource : package.resources)
            std::visit(check, resource);
    }
    EXPECT_EQ(Trace().find("not found"), std::string::npos) << Trace();
    EXPECT_EQ(Trace().find("damaged"), std::string::npos) << Trace();
}

// The start-up check asks for the package by its exact name; the resource manager opens it by
// the lower-case name of its list.
TEST_F(ManifestReadBackTest, TheDataPackageIsFoundUnderBothItsNames)
{
    EXPECT_TRUE(fs::is_regular_file(folder / kDataDiscPackageName));
    EXPECT_FALSE(fs::exists(folder / "velmora.prf"));
    ResourceManager* defaults = application->MakeDefaultManager();
    std::vector<std::string> opened;
    for (Object* package = defaults->GetPackages()->First(); package;
         package = defaults->GetPackages()->Next())
        opened.push_back(static_cast<PRF*>(package)->GetPath());
    EXPECT_NE(std::find(opened.begin(), opened.end(), folder.string() + "/" + kDataDiscPackageName),
              opened.end());
}
} // namespace
