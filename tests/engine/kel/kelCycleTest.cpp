/*
 * Runs the cycles that change a prop's cel or visibility, frame by frame, and checks both the
 * sequence and the moment a waiting script is woken. SetUp writes a five-cel picture, enters a
 * room and starts a script on it that serves as the caller. Each test gives a prop a cycle and
 * runs frames. A cycle that finishes leaves the prop without a cycle and cues its caller, which
 * enters its next state and notes the tick.
 */
#include "engine/kel/kelCycleForwardTo.h"
#include "engine/kel/kelEndLoop.h"
#include "engine/kel/kelFlash.h"
#include "engine/kel/kelForward.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelRandomCycle.h"
#include "engine/kel/kelRoom.h"
#include "engine/kel/kelScript.h"
#include "tests/engine/kel/SceneFixture.h"

#include <algorithm>
#include <vector>

namespace
{
// Records the ticks at which it enters each state; it waits for a cue after each.
class WaitingScript : public kelScript
{
public:
    void ChangeState(int32_t newState) override
    {
        // The base changes the state first; the tick noted here is that of the frame in which the
        // script entered it.
        kelScript::ChangeState(newState);
        entered.push_back(TheGame->GetTick());
    }
    std::vector<uint32_t> entered;
};

// Five cels, cel i of a colour of its own (red component i x 40).
tex::Picture FiveCels()
{
    tex::Picture picture;
    for (int cel = 0; cel < 5; ++cel)
    {
        // Palette entry cel + 1 belongs to the cel, so cel 0 has red 40, cel 1 has 80 and cel 4
        // has 200. The pixel checks below read the cel number from the red component.
        picture.palette[static_cast<uint8_t>(cel + 1)] = {static_cast<uint8_t>(40 * (cel + 1)), 0,
                                                          0};
        AddCel(picture, 0, SolidCel(10, 10, static_cast<uint8_t>(cel + 1)));
    }
    return picture;
}

class kelCycleTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        WritePicture(600, FiveCels());
        StartScene(new kelRoom);
        RunFrameAt(100);
        waiter = new WaitingScript;
        Room()->SetScript(waiter);
        // A script enters its first state in the frame after it is set. This frame gets that over
        // with, so entered holds one tick before a test begins, and a further entry means a cue.
        RunFrames(1);
    }

    kelProp* ShownProp(int32_t view)
    {
        auto* prop = new kelProp;
        prop->InitAt(view, 20, 20, 1);
        prop->Show();
        return prop;
    }

    // The cel after each of the next `frames` frames.
    std::vector<int32_t> CelsOver(kelProp* prop, int32_t frames)
    {
        std::vector<int32_t> cels;
        for (int32_t i = 0; i < frames; ++i)
        {
            RunFrames(1);
            cels.push_back(prop->GetCel());
        }
        return cels;
    }

    WaitingScript* waiter = nullptr;
};
} // namespace

TEST_F(kelCycleTest, EndLoopShowsEachCelAtTheCyclePeriodAndWakesTheCallerAtTheLast)
{
    kelProp* prop = ShownProp(600);
    // The prop keeps its default cycle period of 4 ticks here, so the cel changes at start + 4, +
    // 8, + 12 and + 16.
    const uint32_t start = Tick();
    prop->SetCycle(new kelEndLoop(waiter));
    std::vector<int32_t> cels = CelsOver(prop, 17);
    EXPECT_EQ(cels, (std::vector<int32_t>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4}));
    EXPECT_EQ(prop->GetCycle(), nullptr);
    // Cel 4 shows at start + 16; the caller enters its next state one frame later.
    EXPECT_EQ(waiter->entered.back(), start + 17);
    EXPECT_EQ(PixelAt(20, 20), 200u << 16);
}

TEST_F(kelCycleTest, ForwardWrapsToTheFirstCelAndKeepsRunning)
{
    kelProp* prop = ShownProp(600);
    prop->SetCyclePeriod(1);
    prop->SetCycle(new kelForward(waiter));
    EXPECT_EQ(CelsOver(prop, 7), (std::vector<int32_t>{1, 2, 3, 4, 0, 1, 2}));
    EXPECT_NE(prop->GetCycle(), nullptr);
    // The one entry is from SetUp: passing the last cel does not wake the caller, because this
    // cycle has no end.
    EXPECT_EQ(waiter->entered.size(), 1u);
}

TEST_F(kelCycleTest, APropAnimatesOnScreenAtItsCycleSpeed)
{
    kelProp* prop = ShownProp(600);
    prop->SetCyclePeriod(2);
    prop->SetCycle(new kelForward);
    // With a period of 2, two frames reach cel 1 (red 80) and four more reach cel 3 (red 160).
    RunFrames(2);
    EXPECT_EQ(PixelAt(25, 25), 80u << 16);
    RunFrames(4);
    EXPECT_EQ(PixelAt(25, 25), 160u << 16);
}

TEST_F(kelCycleTest, FlashShowsTheClientCountTimesAndEndsHiddenOrVisible)
{
    for (bool stayVisible : {false, true})
    {
        kelProp* prop = ShownProp(600);
        prop->SetCyclePeriod(1);
        // Three flashes take six steps, each hiding or showing the prop, beginning with hiding.
        // The sixth sets the final state, so with stayVisible false the prop is hidden in both the
        // fifth and the sixth frame.
        prop->SetCycle(new kelFlash(3, stayVisible, false));
        std::vector<bool> visible;
        for (int i = 0; i < 6; ++i)
        {
            RunFrames(1);
            visible.push_back(prop->IsVisible());
        }
        EXPECT_EQ(visible, (std::vector<bool>{false, true, false, true, false, stayVisible}));
        EXPECT_EQ(prop->GetCycle(), nullptr);
        delete prop;
    }
}

TEST_F(kelCycleTest, RandomCelsNeverShowTheFirstCel)
{
    kelProp* prop = ShownProp(600);
    prop->SetCyclePeriod(0);
    prop->SetCycle(new kelRandomCycle);
    std::vector<int32_t> cels = CelsOver(prop, 40);
    for (int32_t cel : cels)
        EXPECT_GE(cel, 1);
    // Not all forty cels may equal the first one, or the cycle would be standing still.
    EXPECT_NE(std::count(cels.begin(), cels.end(), cels.front()), 40);
}

// A target the cel cannot reach wakes the caller instead of leaving it waiting for ever.
TEST_F(kelCycleTest, ACycleToAnUnreachableCelEndsAndWakesItsCaller)
{
    struct Case
    {
        int32_t view;
        int32_t startCel;
        int32_t target;
        int32_t finalCel;
    };
    constexpr Case kCases[] = {
        {600, 0, 9, 4}, // past the end of the loop: runs to its end
        {600, 3, 1, 3}, // behind the cel
        {600, 2, 2, 2}, // already there
        {699, 0, 3, 0}, // no picture at all
    };
    for (const Case& c : kCases)
    {
        kelProp* prop = ShownProp(c.view);
        prop->SetCyclePeriod(1);
        prop->SetCel(c.startCel);
        // The waiter serves all four cases, so each compares with the count before its own cycle.
        // One more entry means exactly one cue.
        const size_t woken = waiter->entered.size();
        prop->SetCycle(new kelCycleForwardTo(c.target, waiter));
        // The longest case needs four frames to get from cel 0 to 4 and one more for the cue, so
        // eight are enough for each.
        RunFrames(8);
        EXPECT_EQ(prop->GetCycle(), nullptr) << c.target;
        EXPECT_EQ(prop->GetCel(), c.finalCel);
        EXPECT_EQ(waiter->entered.size(), woken + 1);
        delete prop;
    }
}

TEST_F(kelCycleTest, ACycleWhoseCallerIsGoneWakesNobody)
{
    kelProp* prop = ShownProp(600);
    prop->SetCyclePeriod(1);
    auto* caller = new WaitingScript;
    prop->SetCycle(new kelEndLoop(caller));
    // Deleted while the cycle still has it as its caller. The cycle must let go of it and yet run
    // on to cel 4 and end.
    delete caller;
    RunFrames(6);
    EXPECT_EQ(prop->GetCycle(), nullptr);
    EXPECT_EQ(prop->GetCel(), 4);
}

TEST_F(kelCycleTest, APropsScriptStartsAtTheNextFrame)
{
    kelProp* prop = ShownProp(600);
    auto* script = new WaitingScript;
    prop->SetScript(script);
    // Setting a script enters no state at once. The first state comes with the next frame, and
    // only once, as the single tick shows.
    EXPECT_TRUE(script->entered.empty());
    RunFrames(1);
    EXPECT_EQ(script->entered, (std::vector<uint32_t>{Tick()}));
    EXPECT_EQ(script->GetClient(), prop);
}
