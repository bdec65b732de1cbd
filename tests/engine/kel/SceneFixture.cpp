#include "tests/engine/kel/SceneFixture.h"

#include "engine/kel/kelRoom.h"
#include "engine/platform/FrameBuffer.h"
#include "engine/platform/ResourceManager.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/Timer.h"
#include "engine/platform/Window.h"

#include <cstdlib>

namespace
{
// The services the framework uses, as the application's Run makes them.
class SceneApplication : public Application
{
public:
    SceneApplication()
    {
        TheApplication = this;
        timer = new Timer;
        resourceManager = new ResourceManager(nullptr);
        window = new Window;
        window->Create();
    }
    ~SceneApplication() override
    {
        delete resourceManager;
        resourceManager = nullptr;
        delete window;
        window = nullptr;
        delete timer;
        timer = nullptr;
    }
};

// The game object with the room handed to it by the test.
class SceneGame : public kelGame
{
public:
    void Enter(kelRoom* newRoom)
    {
        delete room;
        room = newRoom;
        room->Init();
    }
};

std::string NumberedFile(const std::filesystem::path& folder, int32_t number, const char* extension)
{
    return (folder / "resource" / (std::to_string(number) + extension)).string();
}
} // namespace

void SceneTest::SetUp()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tavrin-scene-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    std::filesystem::create_directories(folder / "resource");
    ProgramFolder = folder.string() + "/";
    SetPlatform(&platform);
    platform.SetDesktop({640, 480, 32});
}

void SceneTest::StartScene(kelRoom* room)
{
    application = std::make_unique<SceneApplication>();
    game = std::make_unique<SceneGame>();
    TheGame = game.get();
    static_cast<SceneGame*>(game.get())->Enter(room);
}

void SceneTest::TearDown()
{
    game.reset();
    TheGame = nullptr;
    application.reset();
    TheApplication = nullptr;
    SetPlatform(nullptr);
    std::filesystem::remove_all(folder);
}

void SceneTest::WritePicture(int32_t number, const TexWriter& picture)
{
    EXPECT_FALSE(application) << "write resources before the scene starts";
    WriteFile(NumberedFile(folder, number, ".TEX"), picture.Bytes());
}

void SceneTest::WriteFont(int32_t number, const FontWriter& font)
{
    EXPECT_FALSE(application) << "write resources before the scene starts";
    WriteFile(NumberedFile(folder, number, ".FNT"), font.Bytes());
}

kelRoom* SceneTest::Room() const
{
    return game->GetRoom();
}

void SceneTest::RunFrameAt(uint32_t tick)
{
    // The timer counts ticks from 1 at program start, 60 a second.
    const uint64_t start = (static_cast<uint64_t>(tick - 1) * 1000 + 59) / 60;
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
    TheApplication->GetWindow()->HandleMessage(message);
}

uint32_t SceneTest::PixelAt(int32_t x, int32_t y) const
{
    const uint8_t* pixel = TheApplication->GetWindow()->GetFrameBuffer()->RowAddress(y) + 4 * x;
    return (pixel[2] << 16) | (pixel[1] << 8) | pixel[0];
}

void SceneTest::Repaint()
{
    Window* window = TheApplication->GetWindow();
    window->InvalidateAll();
    window->UpdateScreen();
}
