#pragma once

#include "tests/engine/kel/SceneApplication.h"
#include "tests/engine/kel/TestResources.h"
#include "tests/support/HeadlessFixture.h"

#include <cstdint>
#include <memory>

class kelRoom;

// A headless game with a window, a default resource manager over the temporary program folder
// and one room; frames run at chosen ticks and draw into the window's frame buffer.
class SceneTest : public test_support::HeadlessTest
{
protected:
    // Pixels as 0xRRGGBB.
    static constexpr uint32_t kBlack = 0x000000;

    void SetUp() override;
    void TearDown() override;

    // Loose resource files the manager finds before any package; the manager lists its folders
    // once, so they are written before the scene starts.
    void WritePicture(int32_t number, const tex::Picture& picture);
    void WriteFont(int32_t number, const FontWriter& font);
    // Makes the application and the game, then `room` the game's room, initialised.
    void StartScene(kelRoom* room);
    kelRoom* Room() const;

    // One frame at `tick` (later than the last frame's): scripts, updates, then the screen.
    void RunFrameAt(uint32_t tick);
    // `count` frames, one a tick.
    void RunFrames(int32_t count);
    uint32_t Tick() const { return TheGame->GetTick(); }

    // The window procedure's path for one platform message.
    void Send(PlatformMessage::Kind kind, int32_t x = 0, int32_t y = 0, uint32_t code = 0);
    uint32_t PixelAt(int32_t x, int32_t y);
    // Redraws the whole screen now.
    void Repaint();

private:
    std::unique_ptr<SceneGame> game;
};
