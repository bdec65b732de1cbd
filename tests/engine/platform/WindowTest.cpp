#include "engine/platform/Window.h"

#include "engine/platform/GammaTable.h"
#include "engine/platform/Palette.h"
#include "engine/platform/ResourceNode.h"
#include "engine/platform/TSprite.h"
#include "tests/engine/platform/TexWriter.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace
{
using test_support::ResourceLoopApplication;

// A window whose picture lies away from the client area's corner, as in a client area larger
// than 640x480.
class PlacedWindow : public Window
{
public:
    void PlaceView(int32_t left, int32_t top)
    {
        view = view.Offset(left - view.left, top - view.top);
    }
};

class WindowTest : public test_support::HeadlessTest
{
protected:
    void WriteFile(const std::string& relative, const std::vector<uint8_t>& bytes)
    {
        std::filesystem::create_directories((folder.Path() / relative).parent_path());
        folder.Write(relative, std::string(bytes.begin(), bytes.end()));
    }

    // A RIFF palette whose entry i is red i, green 255 - i, blue 0.
    void WriteScreenPalette()
    {
        std::vector<uint8_t> bytes(24, 0);
        for (int i = 0; i < 256; ++i)
            bytes.insert(bytes.end(),
                         {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 0, 0});
        WriteFile("resource/1002.PAL", bytes);
    }

    static int32_t LockCount(ResourceType type, int32_t number)
    {
        ResourceNode* node = TheApplication->GetResourceManager()->Preload(type, number);
        return node ? node->GetLockCount() : -1;
    }
};

TEST_F(WindowTest, CreateLoadsTheScreenPaletteAndTakesTheGammaSetting)
{
    struct Case
    {
        const char* settings;
        double gamma;
    };
    const Case cases[] = {
        {"", 1.5},
        {"[Settings]\nGamma=2.0\n", 2.0},
        {"[Settings]\nGamma=1.555\n", 1.55}, // cut to four characters
        {"[Settings]\nGamma=0.9\n", 0.9},
        // A gamma that would turn every picture black or white takes the default.
        {"[Settings]\nGamma=0\n", 1.5},
        {"[Settings]\nGamma=-2\n", 1.5},
        {"[Settings]\nGamma=dim\n", 1.5},
        {"[Settings]\nGamma=nan\n", 1.5},
        {"[Settings]\nGamma=0.24\n", 1.5},
        {"[Settings]\nGamma=4.01\n", 1.5},
        {"[Settings]\nGamma=0.25\n", 0.25},
        {"[Settings]\nGamma=4\n", 4.0},
    };
    WriteScreenPalette();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.settings);
        folder.Write("VELMORA.INI", c.settings);
        MakeApplication<ResourceLoopApplication>();
        Palette* palette = GameWindow().GetPalette();
        ASSERT_NE(palette, nullptr);
        EXPECT_EQ(VPalette::GetScreen(), palette);
        EXPECT_DOUBLE_EQ(palette->GetGamma(), c.gamma);
        EXPECT_EQ(palette->GetLoadedColors()[1], 0x01FE00u); // red 1, green 254, blue 0
        EXPECT_EQ(palette->GetCurrentColors()[1], 0x01FE00u);
        EXPECT_EQ(LockCount(kResourcePalette, 1002), 0);
        application.reset();
        // Pictures loaded once the window is gone keep their own colours.
        EXPECT_EQ(VPalette::GetScreen(), nullptr);
    }
}

// Every picture loaded while the window exists is drawn through the screen gamma.
TEST_F(WindowTest, PicturesTakeTheScreenGammaWhenTheyLoad)
{
    tex::Picture picture = tex::OneCel(1, 1, tex::Row({tex::Opaque({1})}));
    picture.palette[1] = {128, 64, 255};
    WriteFile("resource/7.TEX", picture.Encode());
    folder.Write("VELMORA.INI", ""); // the default gamma
    MakeApplication<ResourceLoopApplication>();
    auto* sprite =
        static_cast<TSprite*>(TheApplication->GetResourceManager()->Get(kResourceTex, 7));
    const GammaTable gamma(1.5);
    EXPECT_EQ(gamma.Map(128), 161);
    EXPECT_EQ(sprite->GetDrawingPalette()[1],
              static_cast<uint32_t>(gamma.Map(128)) << 16 | gamma.Map(64) << 8 | gamma.Map(255));
}

TEST_F(WindowTest, BlitCopiesOnlyWhatLiesInsideBothTheViewAndTheFrameBuffer)
{
    struct Case
    {
        Rect rect; // view coordinates
        std::optional<HeadlessPlatform::BlitRecord> copied;
    };
    // The picture at 80,60 of the client area, as in an 800x600 one.
    const Case cases[] = {
        {{0, 0, 640, 480}, {{{0, 0, 640, 480}, 80, 60}}},
        {{600, 470, 700, 500}, {{{600, 470, 640, 480}, 680, 530}}},
        {{-5, -10, 10, 20}, {{{0, 0, 10, 20}, 80, 60}}},
        {{640, 0, 700, 10}, std::nullopt},
        {{0, -20, 640, 0}, std::nullopt},
    };
    MakeApplication<ResourceLoopApplication>();
    PlacedWindow window;
    window.Create();
    window.PlaceView(80, 60);
    for (const Case& c : cases)
    {
        platform.ClearBlits();
        window.Blit(c.rect);
        SCOPED_TRACE(c.rect.left);
        ASSERT_EQ(platform.GetBlits().size(), c.copied ? 1u : 0u);
        if (!c.copied)
            continue;
        EXPECT_EQ(platform.GetBlits()[0].source, c.copied->source);
        EXPECT_EQ(platform.GetBlits()[0].x, c.copied->x);
        EXPECT_EQ(platform.GetBlits()[0].y, c.copied->y);
    }
}
} // namespace
