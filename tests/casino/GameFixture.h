#pragma once

// A headless application with the casino's game object as `TheGame`; on-line play is ended when
// a test is over.

#include "casino/online/ORVO.h"
#include "casino/room/Game.h"
#include "games/RegisterGames.h"
#include "tests/support/HeadlessFixture.h"

#include <memory>

namespace test_support
{
class GameTest : public HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        RegisterGames();
        MakeApplication();
        game = std::make_unique<Game>();
        TheGame = game.get();
    }

    void TearDown() override
    {
        TheORVOCore = nullptr;
        game.reset();
        HeadlessTest::TearDown();
    }

    std::unique_ptr<Game> game;
};
} // namespace test_support
