/*
 * Runs the game loop on a headless clock and checks the order of steps in a frame, the pacing,
 * room changes, quitting, key routing and script timers across the tick wrap. Platform,
 * application, room, script and game write into one log, which gives the order across them. The
 * clock moves only when a test advances it, the room works or the pacer sleeps, so timings are
 * exact. Tests usually call EnterRoom first, then ReachNextTick before a RunFrame that must run a
 * frame.
 */
#include "engine/kel/kelGame.h"

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelFeature.h"
#include "engine/kel/kelRoom.h"
#include "engine/kel/kelScript.h"
#include "engine/platform/SystemMessageBox.h"
#include "tests/support/HeadlessFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using test_support::LoopApplication;
using ::testing::ElementsAre;

using Log = std::vector<std::string>;

// Writes what the back end is asked to do into the test's log.
class LoggingPlatform : public HeadlessPlatform
{
public:
    explicit LoggingPlatform(Log& log) : log(log) {}
    // The call goes on to the headless platform because its clock has to move by the time slept;
    // otherwise Play would never reach the next tick.
    void Sleep(uint32_t milliseconds) override
    {
        log.push_back("sleep " + std::to_string(milliseconds));
        HeadlessPlatform::Sleep(milliseconds);
    }
    // Only notes the copy and draws nothing, so the tests can count on the log alone.
    void Blit(const FrameBuffer& frameBuffer, const Rect& source, int32_t x, int32_t y) override
    {
        log.push_back("blit");
    }
    void EndFrame(const FrameBuffer* frameBuffer) override
    {
        log.push_back("end frame");
        HeadlessPlatform::EndFrame(frameBuffer);
    }

private:
    Log& log;
};

class LoggingApplication : public LoopApplication
{
public:
    void Idle() override
    {
        log->push_back("idle");
        LoopApplication::Idle();
    }
    Log* log = nullptr;
};

// A room whose update takes `workMilliseconds` of the headless clock.
class WorkingRoom : public kelRoom
{
public:
    WorkingRoom(Log& log, HeadlessPlatform& platform, uint64_t& workMilliseconds)
        : log(log), platform(platform), workMilliseconds(workMilliseconds)
    {
    }
    void Update() override
    {
        // Logged before the clock advances, so the tick is the one the frame started with, however
        // long the work takes.
        log.push_back("room " + std::to_string(TheGame->GetTick()));
        platform.Advance(workMilliseconds);
        kelRoom::Update();
    }
    int32_t HandleEvent(kelEvent& event) override
    {
        log.push_back("room event " + std::to_string(event.type));
        return kelRoom::HandleEvent(event);
    }

private:
    Log& log;
    HeadlessPlatform& platform;
    // A reference to the game's field, so a test can change the work after the room is built and
    // the next update uses the new value.
    uint64_t& workMilliseconds;
};

class TestGame : public kelGame
{
public:
    TestGame(Log& log, HeadlessPlatform& platform) : log(log), platform(platform) {}

    // Counts every call, including those that come before the next tick and run no frame, so a
    // test can tell sleeping from spinning.
    void RunFrame() override
    {
        ++runFrameCalls;
        kelGame::RunFrame();
    }
    // After the base's part, every room number gets the same kind of room. The entry is written
    // first, so it stands before the copy of the black screen in the log.
    void ChangeRoom(int32_t roomNumber) override
    {
        log.push_back("change " + std::to_string(roomNumber));
        kelGame::ChangeRoom(roomNumber);
        room = new WorkingRoom(log, platform, workMilliseconds);
        room->Init();
    }

    uint64_t workMilliseconds = 0;
    int runFrameCalls = 0;

private:
    Log& log;
    HeadlessPlatform& platform;
};

// Steps every frame.
class EveryFrameScript : public kelScript
{
public:
    explicit EveryFrameScript(Log& log) : log(log) {}
    void ChangeState(int32_t newState) override
    {
        kelScript::ChangeState(newState);
        log.push_back("script " + std::to_string(newState));
        // Asks for the next state one tick later, so each frame that runs adds one entry.
        SetTicks(1);
    }

private:
    Log& log;
};

class RecordingHandler : public kelFeature
{
public:
    explicit RecordingHandler(Log& log) : log(log) {}
    int32_t HandleEvent(kelEvent& event) override
    {
        log.push_back("handler event " + std::to_string(event.type));
        // Returns 0, as if it had not dealt with the event. The room still doesn't get a key that
        // went to the handler.
        return 0;
    }

private:
    Log& log;
};

class GameLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProgramFolder = folder.Slashed();
        SetPlatform(&platform);
        application = new LoggingApplication;
        application->log = &log;
        TheApplication = application;
        game = new TestGame(log, platform);
        TheGame = game;
    }
    void TearDown() override
    {
        // The game goes first, while the global pointers, the application and the platform it uses
        // are still in place.
        delete game;
        TheGame = nullptr;
        delete application;
        TheApplication = nullptr;
        SetPlatform(nullptr);
        // A global that a quit test may have set; left at 1 it would make later tests' Quit
        // refuse.
        ValidationInProgress = 0;
    }

    // Moves the clock to the start of the next tick, so that the next RunFrame runs a frame.
    void ReachNextTick() { platform.Advance(application->GetTimer()->MillisecondsToNextTick()); }

    // Builds room `roomNumber` in one frame and empties the log.
    void EnterRoom(int32_t roomNumber)
    {
        game->RequestRoom(roomNumber);
        ReachNextTick();
        game->RunFrame();
        log.clear();
    }

    test_support::TemporaryFolder folder;
    // Declared before the platform, which holds a reference to it, so that it is also destroyed
    // later.
    Log log;
    LoggingPlatform platform{log};
    LoggingApplication* application = nullptr;
    TestGame* game = nullptr;
};

TEST_F(GameLoopTest, FrameRunsItsStepsInOrder)
{
    game->SetScript(new EveryFrameScript(log));
    game->RequestRoom(5);
    game->RunFrame();
    // The room change shows the black screen at once; the new room's base plane makes the
    // first screen update copy; the pacer sleeps for the rest of the 10 ms.
    EXPECT_THAT(log, ElementsAre("change 5", "blit", "script 0", "room 1", "idle", "blit",
                                 "end frame", "sleep 10"));
}

TEST_F(GameLoopTest, PacerSleepsOnlyWhenTwoOfTheTenMillisecondsAreLeft)
{
    struct Case
    {
        uint64_t work;
        std::vector<std::string> sleeps;
    };
    // Out of 10 ms, work of 8 leaves 2 and the pacer sleeps them. Work of 9 leaves 1, which is too
    // short to sleep, and 15 leaves nothing.
    const Case cases[] = {{0, {"sleep 10"}}, {8, {"sleep 2"}}, {9, {}}, {15, {}}};
    EnterRoom(9000);
    for (const Case& c : cases)
    {
        game->workMilliseconds = c.work;
        // Puts the frame at the exact start of a tick, so the whole 10 ms are there before the
        // work. The log is cleared after that to keep only this frame's sleeps.
        ReachNextTick();
        log.clear();
        game->RunFrame();
        Log sleeps;
        for (const std::string& entry : log)
            if (entry.starts_with("sleep"))
                sleeps.push_back(entry);
        EXPECT_EQ(sleeps, c.sleeps) << "frame work of " << c.work << " ms";
    }
}

TEST_F(GameLoopTest, RunsOneFramePerTickWithoutSpinningAndSkipsLateTicks)
{
    EnterRoom(9000);
    const uint32_t firstTick = game->GetTick();
    const int callsBefore = game->runFrameCalls;
    const uint64_t startTime = platform.Milliseconds();
    // Play has no end of its own here. The limit counts from the frames already run, so the one
    // spent in EnterRoom is not among the 60.
    platform.SetFrameLimit(platform.GetFramesRun() + 60);
    game->Play();

    std::vector<uint32_t> ticks;
    // Room event entries also begin with "room ", and std::stoul would throw on the text after it.
    // The tick itself starts at the sixth character.
    for (const std::string& entry : log)
        if (entry.starts_with("room ") && !entry.starts_with("room event"))
            ticks.push_back(static_cast<uint32_t>(std::stoul(entry.substr(5))));
    ASSERT_EQ(ticks.size(), 60u);
    for (size_t i = 0; i < ticks.size(); ++i)
        EXPECT_EQ(ticks[i], firstTick + 1 + i);
    // A frame call, then at most one call that sleeps until the next tick.
    EXPECT_LE(game->runFrameCalls - callsBefore, 2 * 60);
    // Sixty ticks of 1000 / 60 ms make one second, with a tolerance of about one tick.
    EXPECT_NEAR(static_cast<double>(platform.Milliseconds() - startTime), 1000.0, 17.0);
}

TEST_F(GameLoopTest, SlowFrameSkipsTheTicksItOverran)
{
    EnterRoom(9000);
    game->workMilliseconds = 50; // three ticks' worth
    ReachNextTick();
    game->RunFrame();
    const uint32_t slowTick = game->GetTick();
    game->workMilliseconds = 0;
    // EnterRoom and the slow frame are the first two frames. A call may come too early and run
    // none, so this repeats until the third has run.
    while (platform.GetFramesRun() < 3)
        game->RunFrame();
    EXPECT_EQ(game->GetTick(), slowTick + 3);
}

TEST_F(GameLoopTest, SecondRequestBeforeTheFrameReplacesTheFirst)
{
    EnterRoom(9000);
    game->RequestRoom(3);
    game->RequestRoom(7);
    ReachNextTick();
    game->RunFrame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "change 7"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "change 3"), 0);
    EXPECT_EQ(game->GetCurrentRoomNumber(), 7);
    // Room 3 was never entered, so the room before 7 is 9000. The request is used up by the
    // change.
    EXPECT_EQ(game->GetPreviousRoom(), 9000);
    EXPECT_EQ(game->GetRequestedRoom(), kelGame::kNoRoom);
}

// One way of asking to quit: the room, the force argument, the queued answers and whether
// validation is running, followed by the expected return value, number of boxes, quit flag and
// requested room.
struct QuitCase
{
    const char* name;
    int32_t room;
    int32_t force;
    std::vector<int32_t> answers;
    bool validating;
    int32_t result;
    size_t boxes;
    int32_t quitFlag;
    int32_t requestedRoom;
};

// GoogleTest finds this by its name and argument type and uses it to print a parameter; without it
// a failure would show the raw bytes of the struct.
void PrintTo(const QuitCase& c, std::ostream* out)
{
    *out << c.name;
}

class QuitTest : public GameLoopTest, public ::testing::WithParamInterface<QuitCase>
{
};

TEST_P(QuitTest, AsksAndQuitsAsExpected)
{
    const QuitCase& c = GetParam();
    EnterRoom(c.room);
    // Answers are queued before Quit, because the message box takes its answer during the call.
    for (int32_t answer : c.answers)
        platform.QueueAnswer(answer);
    ValidationInProgress = c.validating ? 1 : 0;
    EXPECT_EQ(game->Quit(c.force), c.result);
    // An assertion that stops the test, since the first box is read below.
    ASSERT_EQ(platform.GetBoxes().size(), c.boxes);
    EXPECT_EQ(game->IsQuitting(), c.quitFlag);
    EXPECT_EQ(game->GetRequestedRoom(), c.requestedRoom);
    if (c.boxes == 0)
        return;
    const HeadlessPlatform::BoxRecord& box = platform.GetBoxes()[0];
    EXPECT_EQ(box.text, "Are you sure you want to quit\nVelmora Casino?");
    EXPECT_EQ(box.caption, "Quitting");
    EXPECT_EQ(box.flags, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores. Yes in the lobby only requests room 9004, without setting the quit flag; yes in
// 9004 sets it. Validation refuses even a forced quit.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuitTest,
    ::testing::Values(
        QuitCase{"YesInLobbyGoesToClosingRoom", 9000, 0, {IDYES}, false, 1, 1, 0, 9004},
        QuitCase{"YesInClosingRoomQuits", 9004, 0, {IDYES}, false, 1, 1, 1, -1},
        QuitCase{"NoChangesNothing", 9000, 0, {IDNO}, false, 0, 1, 0, -1},
        QuitCase{"ForcedQuitsWithoutAsking", 3, 1, {}, false, 1, 0, 1, -1},
        QuitCase{"RefusedWhileValidating", 9000, 1, {}, true, 0, 0, 0, -1}),
    [](const auto& info) { return info.param.name; });

TEST_F(GameLoopTest, QuitAfterQuittingDoesNotAskAgain)
{
    EnterRoom(9000);
    game->Quit(1);
    // This call is not forced and no answer is queued, but the game is already quitting, so it
    // returns 1 at once without a box.
    EXPECT_EQ(game->Quit(0), 1);
    EXPECT_TRUE(platform.GetBoxes().empty());
}

TEST_F(GameLoopTest, ForcedQuitEndsThePlayAfterTheCurrentFrame)
{
    EnterRoom(9000);
    struct QuittingScript : kelScript
    {
        // Runs early in the frame, before the room's update. The quit flag must let the rest of
        // that frame run before Play returns.
        void ChangeState(int32_t newState) override { TheGame->Quit(1); }
    };
    game->SetScript(new QuittingScript);
    game->Play();
    EXPECT_EQ(std::count(log.begin(), log.end(), "end frame"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "idle"), 1); // the frame ran to its end
}

TEST_F(GameLoopTest, KeyHandlerTakesEveryKeyEventAndNothingElse)
{
    EnterRoom(9000);
    RecordingHandler handler(log);
    game->SetKeyHandler(&handler);
    for (int32_t type : {kelEvent::kKeyDown, kelEvent::kKeyUp, kelEvent::kCharacter,
                         kelEvent::kButtonDown, kelEvent::kMouseMove})
    {
        kelEvent event;
        event.type = type;
        event.plane = game->GetRoom()->GetBasePlane();
        game->HandleEvent(event);
    }
    // The handler is a local variable, so the game must drop it before the test ends. The key sent
    // afterwards goes to the room again.
    game->SetKeyHandler(nullptr);
    kelEvent key;
    key.type = kelEvent::kKeyDown;
    key.plane = game->GetRoom()->GetBasePlane();
    game->HandleEvent(key);
    EXPECT_THAT(log, ElementsAre("handler event 21", "handler event 22", "handler event 4",
                                 "room event 1", "room event 3", "room event 21"));
}

TEST_F(GameLoopTest, ScriptTimerDueJustBeforeTheTickWrapFiresAfterIt)
{
    // Three ticks before the count wraps; entering the room takes one.
    constexpr uint64_t kTickIndex = 0xFFFFFFFB;
    // Rounds up to the first millisecond of that tick index at 60 ticks a second. The game's tick
    // is one more than the index, so after EnterRoom's frame at index 0xFFFFFFFC it is 0xFFFFFFFD.
    platform.Advance((kTickIndex * 1000 + 59) / 60);
    EnterRoom(9000);
    ASSERT_EQ(game->GetTick(), 0xFFFFFFFDu);
    struct OneTickScript : kelScript
    {
        void ChangeState(int32_t newState) override
        {
            kelScript::ChangeState(newState);
            if (newState == 0)
                SetTicks(1); // due at tick 0xFFFFFFFF
        }
    };
    auto* script = new OneTickScript;
    game->SetScript(script);
    // The script starts at tick 0xFFFFFFFE. 40 ms are 2.4 ticks, so the next frame has tick 0 and
    // tick 0xFFFFFFFF never gets one.
    game->workMilliseconds = 40; // the frame overruns the due tick and the wrap
    ReachNextTick();
    game->RunFrame();
    ASSERT_EQ(script->GetState(), 0);
    game->workMilliseconds = 0;
    game->RunFrame();
    EXPECT_EQ(game->GetTick(), 0u);
    // A plain comparison would find 0 smaller than 0xFFFFFFFF and keep waiting. The timer has to
    // treat the wrapped tick as later than the due one.
    EXPECT_EQ(script->GetState(), 1);
}
} // namespace
