/*
 * Drives script state machines with frames at chosen ticks and checks which state is entered when.
 * RecordingScript logs each entry with its tick and sets its timer from a list of delays. A script
 * set on the room is run by the room's frames, and a sub-script set on another script runs in
 * place of it. A script that ends cues its caller, which moves on in the next frame.
 */
#include "engine/kel/kelScript.h"

#include "engine/kel/kelRoom.h"
#include "tests/engine/kel/SceneFixture.h"

#include <vector>

namespace
{
struct Entry
{
    int32_t state;
    uint32_t tick;
    bool operator==(const Entry&) const = default;
};

// Records every state it enters; state s waits `delays[s]` ticks when given, else for a cue.
class RecordingScript : public kelScript
{
public:
    explicit RecordingScript(kelScript* caller = nullptr, std::vector<int32_t> delays = {})
        : kelScript(caller), delays(std::move(delays))
    {
    }
    // The delay counts from the tick of entry, so 60 ticks set at 1000 run out at 1060. A state
    // past the end of the list sets no timer.
    void ChangeState(int32_t newState) override
    {
        kelScript::ChangeState(newState);
        entries.push_back({newState, TheGame->GetTick()});
        if (newState < static_cast<int32_t>(delays.size()))
            SetTicks(delays[static_cast<size_t>(newState)]);
    }
    std::vector<Entry> entries;
    std::vector<int32_t> delays;
};

class kelScriptTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        StartScene(new kelRoom);
    }

    RecordingScript* StartRoomScript(std::vector<int32_t> delays)
    {
        auto* script = new RecordingScript(nullptr, std::move(delays));
        // The room owns the script from here on, and SetScript(nullptr) deletes it. State 0 is
        // entered in the next frame, not by this call.
        Room()->SetScript(script);
        return script;
    }
};
} // namespace

TEST_F(kelScriptTest, ATimerOfSixtyTicksSetAtTick1000FiresAt1060)
{
    RunFrameAt(999);
    RecordingScript* script = StartRoomScript({60});
    RunFrameAt(1000);
    RunFrameAt(1059);
    RunFrameAt(1060);
    EXPECT_EQ(script->entries, (std::vector<Entry>{{0, 1000}, {1, 1060}}));
}

TEST_F(kelScriptTest, AFrameThatSkipsTicksChangesOneStateOnly)
{
    RunFrameAt(10);
    RecordingScript* script = StartRoomScript({1, 1, 1});
    // Skipped ticks are not made up for: state 1, due at 12, is entered at 50, and its own delay
    // of 1 then runs from 50 to 51.
    RunFrameAt(11);
    RunFrameAt(50);
    RunFrameAt(51);
    EXPECT_EQ(script->entries, (std::vector<Entry>{{0, 11}, {1, 50}, {2, 51}}));
}

TEST_F(kelScriptTest, SetNextStateThenAdvanceEntersThatStateAtOnce)
{
    RecordingScript* script = StartRoomScript({});
    RunFrames(1);
    // Replaces state 1, where Advance would go from state 0. No frame runs in between, so the
    // entry carries the current tick.
    script->SetNextState(5);
    script->Advance();
    EXPECT_EQ(script->GetState(), 5);
    EXPECT_EQ(script->entries.back().tick, Tick());
}

TEST_F(kelScriptTest, ASubScriptRunsFirstAndItsEndWakesTheOuterScript)
{
    RecordingScript* outer = StartRoomScript({2, 2});
    RunFrames(1);
    auto* inner = new RecordingScript(outer, {1, 1, 1, 1, 1, 1});
    outer->SetScript(inner);
    EXPECT_EQ(inner->GetClient(), outer);
    // Five frames with delays of 1 take the inner script through states 0 to 4.
    RunFrames(5);
    // The outer timer (due two ticks after state 0) waits while the sub-script runs.
    EXPECT_EQ(outer->entries.size(), 1u);
    EXPECT_EQ(inner->entries.size(), 5u);
    // Clearing the sub-script deletes it, and its end cues the outer script, which enters state 1
    // in the following frame.
    outer->SetScript(nullptr);
    const uint32_t ended = Tick();
    RunFrames(1);
    EXPECT_EQ(outer->entries.back(), (Entry{1, ended + 1}));
}

TEST_F(kelScriptTest, OnlyOneStateChangesPerFrameInAChain)
{
    // With delays of 0 no timer holds a state back, only the limit of one change per frame. Three
    // frames give the inner script three states, and the outer one does not even reach state 0.
    RecordingScript* outer = StartRoomScript({0, 0});
    outer->SetScript(new RecordingScript(nullptr, {0, 0, 0}));
    auto* inner = static_cast<RecordingScript*>(outer->GetScript());
    RunFrames(3);
    EXPECT_EQ(inner->entries.size(), 3u);
    EXPECT_TRUE(outer->entries.empty());
}

TEST_F(kelScriptTest, ACalleeThatOutlivesItsCallerWakesNobody)
{
    RecordingScript* caller = StartRoomScript({});
    // The callee is set on no client, so the test keeps ownership and has to delete it.
    auto* callee = new RecordingScript(caller);
    RunFrames(1);
    EXPECT_EQ(callee->GetCaller(), caller);
    Room()->SetScript(nullptr);
    EXPECT_EQ(callee->GetCaller(), nullptr);
    delete callee;

    // Two children of one caller: either ending wakes it.
    RecordingScript* parent = StartRoomScript({});
    RunFrames(1);
    auto* first = new RecordingScript(parent);
    auto* second = new RecordingScript(parent);
    // The child made last goes first. The parent has entered state 0 by now, so this cue makes two
    // entries and deleting first makes three.
    delete second;
    RunFrames(1);
    EXPECT_EQ(parent->entries.size(), 2u);
    delete first;
    RunFrames(1);
    EXPECT_EQ(parent->entries.size(), 3u);

    // A caller deleted before both its children leaves neither pointing at it.
    first = new RecordingScript(parent);
    second = new RecordingScript(parent);
    Room()->SetScript(nullptr);
    EXPECT_EQ(first->GetCaller(), nullptr);
    EXPECT_EQ(second->GetCaller(), nullptr);
    delete first;
    delete second;
}

TEST_F(kelScriptTest, NothingChangesStateAfterQuit)
{
    RecordingScript* script = StartRoomScript({1, 1, 1});
    RunFrames(2);
    ASSERT_EQ(script->entries.size(), 2u);
    // From here three ways to a new state are tried: a direct Advance, an update of the room, and
    // a later frame in which the timer is due.
    TheGame->Quit(1);
    script->Advance();
    Room()->Update();
    RunFrameAt(Tick() + 5);
    EXPECT_EQ(script->entries.size(), 2u);
}
