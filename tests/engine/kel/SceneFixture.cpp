/*
 * Sets up and drives a one-room game on the headless platform for the scene tests. Resources are
 * written first, then StartScene makes the application, the game and the room in that order; after
 * that, frames are run by moving the clock, and input goes straight to the window.
 */
#include "tests/engine/kel/SceneFixture.h"

#include "engine/platform/FrameBuffer.h"
#include "tests/engine/kel/SceneApplication.h"

#include <string>

void SceneTest::SetUp()
{
    HeadlessTest::SetUp();
    platform.SetDesktop({640, 480, 32});
}

void SceneTest::TearDown()
{
    // The game is destroyed before the base class takes down what it runs on.
    game.reset();
    HeadlessTest::TearDown();
}

void SceneTest::WritePicture(int32_t number, const tex::Picture& picture)
{
    EXPECT_FALSE(application) << "write resources before the scene starts";
    WriteFile((folder.Path() / "resource" / (std::to_string(number) + ".TEX")).string(),
              picture.Encode());
}

void SceneTest::WriteFont(int32_t number, const FontWriter& font)
{
    EXPECT_FALSE(application) << "write resources before the scene starts";
    WriteFile((folder.Path() / "resource" / (std::to_string(number) + ".FNT")).string(),
              font.Bytes());
}

void SceneTest::StartScene(kelRoom* room)
{
    MakeApplication<SceneApplication>();
    game = std::make_unique<SceneGame>();
    // Set before Enter, so that the room's Init already finds the game through the global.
    TheGame = game.get();
    game->Enter(room);
}

kelRoom* SceneTest::Room() const
{
    return game->GetRoom();
}

void SceneTest::RunFrameAt(uint32_t tick)
{
    // The timer counts ticks from 1 at program start, 60 a second.
    const uint64_t start = (static_cast<uint64_t>(tick - 1) * 1000 + 59) / 60;
    // Rounded up to the first whole millisecond of the tick: tick 2 starts at (1000 + 59) / 60 =
    // 17 ms, since 16 ms would still be tick 1. The clock is never moved back.
    if (platform.Milliseconds() < start)
        platform.Advance(start - platform.Milliseconds());
    game->RunFrame();
    ASSERT_EQ(game->GetTick(), tick);
}

void SceneTest::RunFrames(int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        RunFrameAt(game->GetTick() + 1);
}

void SceneTest::Send(PlatformMessage::Kind kind, int32_t x, int32_t y, uint32_t code)
{
    PlatformMessage message;
    message.kind = kind;
    message.x = x;
    message.y = y;
    message.code = code;
    GameWindow().HandleMessage(message);
}

uint32_t SceneTest::PixelAt(int32_t x, int32_t y)
{
    // Four bytes a pixel, stored blue, green, red.
    const uint8_t* pixel = GameWindow().GetFrameBuffer()->RowAddress(y) + 4 * x;
    return (pixel[2] << 16) | (pixel[1] << 8) | pixel[0];
}

void SceneTest::Repaint()
{
    GameWindow().InvalidateAll();
    GameWindow().UpdateScreen();
}
