#pragma once

#include "engine/kel/kelScript.h"
#include "engine/platform/ResourceType.h"
#include "tests/engine/kel/SceneApplication.h"
#include "tests/engine/kel/TestResources.h"
#include "tests/support/HeadlessFixture.h"

#include <cstdint>
#include <memory>
#include <vector>

class kelProp;
class kelRoom;

// Records the frame ticks at which it enters each state; it waits for a cue after each.
class WaitingScript : public kelScript
{
public:
    void ChangeState(int32_t newState) override
    {
        kelScript::ChangeState(newState);
        entered.push_back(TheGame->GetTick());
    }
    std::vector<uint32_t> entered;
};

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
    // Resource `number` as a loose file with the extension of its kind.
    void WriteResource(ResourceType type, int32_t number, const tex::Bytes& bytes);
    // Makes the application and the game, then `room` the game's room, initialised.
    void StartScene(kelRoom* room);
    // A plain room whose script, a waiting one, has entered state 0 at frame 101.
    WaitingScript* StartWaitingScene();
    kelRoom* Room() const;
    // A prop of picture `view` at (20, 20), shown.
    kelProp* ShownProp(int32_t view);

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
