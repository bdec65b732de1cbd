// A frame of a busy room through the whole scene framework: a 640x480 background, 60 features
// of every kind (views, animated props, moving actors, filled and framed rects, texts), the room
// update, the dirty rectangles and the drawing. Figures: frames per second of an ordinary frame
// (eight actors moving, twenty props animating) and of a frame that repaints the whole screen.

#include "engine/kel/kelActor.h"
#include "engine/kel/kelForward.h"
#include "engine/kel/kelMoveTo.h"
#include "engine/kel/kelRect.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelText.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "tests/engine/kel/SceneApplication.h"
#include "tests/engine/kel/TestResources.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace
{
constexpr int32_t kBackground = 100;
constexpr int32_t kSprite = 101;
constexpr int32_t kGlyphs = 102;
constexpr int32_t kFeatures = 60;
constexpr int32_t kActors = 8;
constexpr int32_t kProps = 20;
constexpr int32_t kRects = 8;
constexpr int32_t kTexts = 8;

// 48 x 48 with a transparent corner, so that every row has transparent and opaque runs; four
// cels of other colours for the props to cycle through.
tex::Picture Sprite()
{
    tex::Picture picture;
    for (int i = 1; i < 256; ++i)
        picture.palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                              static_cast<uint8_t>(i * 7)};
    for (uint8_t cel = 0; cel < 4; ++cel)
    {
        std::vector<uint8_t> pixels(48 * 48);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                pixels[y * 48 + x] =
                    x + y < 12 ? 0 : static_cast<uint8_t>(1 + (x * 5 + y + cel * 40) % 255);
        AddCel(picture, 0, PixelCel(48, 48, pixels));
    }
    return picture;
}

tex::Picture Background()
{
    tex::Picture picture;
    for (int i = 1; i < 256; ++i)
        picture.palette[i] = {0, static_cast<uint8_t>(i / 2 + 40), static_cast<uint8_t>(i / 4)};
    std::vector<uint8_t> pixels(640 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            pixels[y * 640 + x] = static_cast<uint8_t>(1 + (x / 8 + y / 8) % 200);
    AddCel(picture, 0, PixelCel(640, 480, pixels));
    return picture;
}

FontWriter Font()
{
    FontWriter font;
    font.picture = kGlyphs;
    font.lineHeight = 12;
    for (int c = 32; c < 128; ++c)
        font.SetGlyph(static_cast<uint8_t>(c), 0, static_cast<uint16_t>((c % 16) * 8), 9,
                      static_cast<uint16_t>((c % 16) * 8 + 6));
    return font;
}

tex::Picture Glyphs()
{
    tex::Picture picture;
    picture.palette[1] = {255, 255, 255};
    std::vector<uint8_t> pixels(128 * 10);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint8_t>((i * 7) % 3 == 0);
    AddCel(picture, 0, PixelCel(128, 10, pixels));
    return picture;
}

// Sends its actor back and forth across the screen, a new straight move each time it is woken.
class PatrolScript : public kelScript
{
public:
    explicit PatrolScript(int32_t row) : row(row) {}
    void ChangeState(int32_t newState) override
    {
        kelScript::ChangeState(newState);
        auto* actor = static_cast<kelActor*>(GetClient());
        actor->SetMotion(new kelMoveTo(this, newState % 2 ? 20 : 560, row));
    }

private:
    int32_t row;
};

class BusyRoom : public kelRoom
{
public:
    void Init() override
    {
        SetPic(kBackground);
        kelRoom::Init();
        for (int32_t i = 0; i < kFeatures - kActors - kProps - kRects - kTexts; ++i)
            Place(new kelView, i);
        for (int32_t i = 0; i < kProps; ++i)
        {
            auto* prop = new kelProp;
            Place(prop, i + 16);
            prop->SetCyclePeriod(3 + i % 3);
            prop->SetCycle(new kelForward);
        }
        for (int32_t i = 0; i < kActors; ++i)
        {
            auto* actor = new kelActor;
            Place(actor, i + 40);
            actor->SetStepPeriod(1);
            actor->SetStepSize(3);
            actor->SetScript(new PatrolScript(60 * i + 10));
        }
        for (int32_t i = 0; i < kRects; ++i)
        {
            auto* rect = new kelRect;
            rect->InitAt(30 + 75 * i, 420, 50);
            rect->SetSize(60, 40);
            rect->SetFillColor(200, 40, static_cast<uint8_t>(30 * i));
            rect->SetFrameColor(255, 255, 255);
            rect->SetAlpha(i % 2 ? 128 : 255);
            rect->Show();
        }
        for (int32_t i = 0; i < kTexts; ++i)
        {
            auto* text = new kelText;
            text->InitAt(20 + 150 * (i % 4), 300 + 50 * (i / 4), 60);
            text->SetFont(kGlyphs);
            text->SetWidth(140);
            text->SetHeight(40);
            text->SetAlignment(kelText::kAlignCentre | kelText::kAlignMiddle);
            text->SetText("Place your bets, the wheel is about to spin");
            text->Show();
        }
    }

private:
    static void Place(kelView* view, int32_t i)
    {
        view->InitAt(kSprite, 15 + (i % 12) * 52, 20 + (i / 12) * 60, i);
        view->Show();
    }
};

// The program folder, the headless back end, the application, the game and the room.
class Scene
{
public:
    Scene()
    {
        folder = MakeScratchProgramFolder("tavrin-bench");
        Write(kBackground, ".TEX", Background().Encode());
        Write(kSprite, ".TEX", Sprite().Encode());
        Write(kGlyphs, ".TEX", Glyphs().Encode());
        Write(kGlyphs, ".FNT", Font().Bytes());
        SetPlatform(&platform);
        application = new SceneApplication;
        game = new SceneGame;
        TheGame = game;
        game->Enter(new BusyRoom);
        // Past the first frames, where every script starts.
        for (int i = 0; i < 10; ++i)
            NextFrame();
    }
    ~Scene()
    {
        delete game;
        TheGame = nullptr;
        delete application;
        SetPlatform(nullptr);
        std::filesystem::remove_all(folder);
    }

    void NextFrame() { RunNextFrame(platform, *game); }

    void Repaint()
    {
        application->GetWindow()->InvalidateAll();
        application->GetWindow()->UpdateScreen();
        platform.ClearBlits();
    }

private:
    void Write(int32_t number, const char* extension, const tex::Bytes& bytes)
    {
        WriteFile((folder / "resource" / (std::to_string(number) + extension)).string(), bytes);
    }

    std::filesystem::path folder;
    HeadlessPlatform platform;
    SceneApplication* application = nullptr;
    SceneGame* game = nullptr;
};

void BM_BusyRoomFrame(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state)
        scene.NextFrame();
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BusyRoomFrame);

void BM_BusyRoomFullRepaint(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state)
        scene.Repaint();
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BusyRoomFullRepaint);
} // namespace
