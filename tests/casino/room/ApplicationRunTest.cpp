#include "casino/room/Game.h"
#include "engine/kel/kelHost.h"
#include "engine/kel/kelRoom.h"
#include "engine/kel/kelScript.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace
{
struct TeardownView
{
    bool seen = false;
    bool quitting = false;
    kelRoom* currentRoom = nullptr;
};

// Notes what the framework tells it of the game when it is deleted with its room.
class WatchingScript : public kelScript
{
public:
    explicit WatchingScript(TeardownView& view) : view(view) {}
    ~WatchingScript() override
    {
        view.seen = true;
        view.quitting = kelIsQuitting();
        view.currentRoom = kelCurrentRoom();
    }

private:
    TeardownView& view;
};

// Gives the first room a watching script once that room's first frame has run.
class WatchingPlatform : public HeadlessPlatform
{
public:
    void EndFrame(const FrameBuffer* frameBuffer) override
    {
        if (GetFramesRun() == 0 && TheGame && TheGame->GetRoom())
        {
            room = TheGame->GetRoom();
            room->SetScript(new WatchingScript(view));
        }
        HeadlessPlatform::EndFrame(frameBuffer);
    }

    TeardownView view;
    kelRoom* room = nullptr;
};

// When the loop ends, the room still open is deleted with the game; whatever it holds must see
// the game quitting (so that no script moves on meanwhile), as at any room change.
TEST(ApplicationRun, TheRoomLeftOpenAtTheEndIsDeletedUnderTheQuittingGame)
{
    test_support::TemporaryFolder folder;
    ProgramFolder = folder.Slashed();
    WatchingPlatform platform;
    SetPlatform(&platform);
    platform.SetFrameLimit(2);
    VApplication::SetGameMaker([]() -> kelGame* { return new Game; });
    auto* application = new Application;
    TheApplication = application;

    EXPECT_EQ(application->Run(), 0);
    EXPECT_EQ(platform.GetFramesRun(), 2u);
    EXPECT_EQ(TheGame, nullptr);
    ASSERT_TRUE(platform.view.seen);
    EXPECT_TRUE(platform.view.quitting);
    EXPECT_EQ(platform.view.currentRoom, platform.room);

    delete application;
    TheApplication = nullptr;
    VApplication::SetGameMaker(nullptr);
    SetPlatform(nullptr);
    ProgramFolder.clear();
}
} // namespace
