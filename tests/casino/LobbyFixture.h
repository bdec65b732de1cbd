#pragma once

// The lobby on the placeholder resources the build writes, with clicks posted through the
// headless platform as the window would deliver them.

#include "casino/files/PlayerFile.h"
#include "casino/lobby/Room0.h"
#include "casino/room/Game.h"
#include "engine/platform/PlatformMessage.h"
#include "engine/platform/Random.h"
#include "games/RegisterGames.h"
#include "tests/casino/GameFixture.h"
#include "tests/casino/PlayerTestSupport.h"

#include <filesystem>

namespace lobby_test
{
class LobbyTest : public test_support::GameTest
{
protected:
    // The game's own set-up, on the placeholder packages and the default resource manager.
    void SetUp() override
    {
        HeadlessTest::SetUp();
        RegisterGames();
        namespace fs = std::filesystem;
        fs::copy_file(fs::path(TAVRIN_PROGRAM_DIR) / "VELMORA.PRF", folder.Path() / "VELMORA.PRF",
                      fs::copy_options::overwrite_existing);
        // A seeded generator: a progressive machine turns broken by chance when its room is
        // entered, and the spot tables are checked against what was chosen.
        SetClockSeed(kSeed);
        MakeApplication<test_support::ResourceLoopApplication>();
        game = std::make_unique<Game>();
        TheGame = game.get();
    }

    void TearDown() override
    {
        SetClockSeed(std::nullopt);
        GameTest::TearDown();
    }

    static constexpr uint32_t kSeed = 20261219;

    // With `player` on file the lobby signs that player in at once.
    void Start(const char* player = "Ann")
    {
        if (player)
            PlayerFile::Write(test_support::HumanPlayer(player, "user0.log"), "user0.log");
        Frames(2);
    }

    void Frames(int32_t count)
    {
        for (int32_t frame = 0; frame < count; ++frame)
            RunOneFrame(*game);
    }

    void Post(PlatformMessage::Kind kind, int32_t x, int32_t y, uint32_t keys = 0)
    {
        PlatformMessage message;
        message.kind = kind;
        message.x = x;
        message.y = y;
        message.keysHeld = keys;
        platform.PostMessage(platform.Milliseconds(), message);
        Frames(2);
    }

    void Click(int32_t x, int32_t y, uint32_t keys = 0)
    {
        Post(PlatformMessage::Kind::MouseMove, x, y, keys);
        Post(PlatformMessage::Kind::LeftDown, x, y, keys);
        Post(PlatformMessage::Kind::LeftUp, x, y, keys);
    }

    void Type(const char* text)
    {
        for (const char* at = text; *at; ++at)
        {
            PlatformMessage message;
            message.kind = PlatformMessage::Kind::Character;
            message.code = static_cast<uint8_t>(*at);
            platform.PostMessage(platform.Milliseconds(), message);
            Frames(2);
        }
    }

    Room0* Lobby() const { return dynamic_cast<Room0*>(game->GetRoom()); }

    bool Asked(const char* caption) const
    {
        for (const auto& box : platform.GetBoxes())
            if (box.caption == caption)
                return true;
        return false;
    }
};
} // namespace lobby_test
