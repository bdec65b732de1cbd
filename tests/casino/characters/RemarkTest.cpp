/*
 * Drives remarks through BoardCharacter::DoLipSyncComplete and checks what is said, who says it
 * and when the caller is woken. The fixture writes small pictures, character records and lip sync
 * resources with known lengths, so the expected times can be worked out in ticks. A test starts
 * the game, seats characters, asks for a remark with a Listener as caller, then runs frames until
 * the listener has its wake. Characters have to be destroyed before the game is stopped, and a
 * listener has to live until it is woken.
 */
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/SpeechPack.h"
#include "engine/kel/kelProp.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/Random.h"
#include "tests/casino/CharacterFixture.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{
using namespace character_test;

constexpr int32_t kLeo = 3;
constexpr int32_t kZoze = 0;
constexpr int32_t kBody = 5100;
constexpr int32_t kFace = 5110;
constexpr int32_t kGestureView = 5130;
constexpr int32_t kGestureSync = 6002;
// Leo's situations 0 and 100 (with a gesture), Zoze's answer (situation 2) in the card tables'
// pack; situation 341 in the poker pack.
constexpr int32_t kLeoBase = 1000;
// A line resource's number is the character's speech base plus an offset for the situation. Leo's
// base of 1000 gives 1000 + 532 = 1532 for situation 0; Zoze's base is 0, so the answer's offset
// 536 is also its number.
constexpr int32_t kLeoLines = kLeoBase + 532;
constexpr int32_t kZozeAnswer = 536;
constexpr int32_t kGestureLines = kLeoBase;
// Built on speechBases[2], which is 1234 for both characters, so the two share these lines: 1234 +
// 246 = 1480.
constexpr int32_t kSharedLines = 1234 + 246;
constexpr int32_t kLineTicks = 30;

class RemarkTest : public CharacterTest
{
protected:
    void SetUp() override
    {
        CharacterTest::SetUp();
        WritePicture(kBody, 4);
        WritePicture(kFace, 4);
        WritePicture(kGestureView, 5);
        for (int32_t character : {kLeo, kZoze})
        {
            CharacterData data;
            data.bodyLeft = data.bodyRight = kBody;
            data.faceLeft = data.faceRight = kFace;
            data.speechBases[0] = character == kLeo ? kLeoBase : 0;
            data.speechBases[2] = 1234;
            // Both entries name the same picture, so the tests see kGestureView whichever of the
            // two is read.
            data.gestures[0] = data.gestures[1] = kGestureView;
            data.gestures[8] = kGestureSync;
            data.name = character == kLeo ? "Leo" : "Zoze";
            WriteCharacter(character, data);
        }
        // Three equal entries: a situation that has lines counts 3, and whichever line is picked
        // shows mouth cel 1 for 30 ticks.
        const std::vector<SyncEntry> lines(3, SyncEntry{0, {{1, kLineTicks}}, 2000});
        Write(kResourceLipSync, kLeoLines, SyncBytes(lines), "bchars.prf");
        Write(kResourceLipSync, kZozeAnswer, SyncBytes(lines), "bchars.prf");
        Write(kResourceLipSync, kGestureLines, SyncBytes(lines), "bchars.prf");
        Write(kResourceLipSync, kSharedLines, SyncBytes(lines), "pchars.prf");
        // Cel 1 and then cel 2 for 20 ticks each, 40 in all. Unlike the spoken lines it is written
        // without naming a speech pack.
        Write(kResourceLipSync, kGestureSync, SyncBytes({{4, {{1, 20}, {2, 20}}}}));
    }

    void TearDown() override
    {
        // Destroys the characters while the game they belong to is still up; the base class stops
        // it next.
        characters.clear();
        CharacterTest::TearDown();
    }

    // Characters take seats in the order of these calls, the first one Seat(0) and the next
    // Seat(1). The character is set before the refresh, so the portrait loaded is the right one.
    BoardCharacter& Seated(int32_t character, int32_t x = 200)
    {
        characters.push_back(std::make_unique<BoardCharacter>(x, 100));
        BoardCharacter& seat = *characters.back();
        seat.SetCharacter(character, 0);
        seat.RefreshPortrait();
        return seat;
    }

    std::vector<std::unique_ptr<BoardCharacter>> characters;
};

TEST_F(RemarkTest, ASpokenLineMovesTheMouthAndWakesTheCallerWhenItEnds)
{
    Start();
    BoardCharacter& leo = Seated(kLeo);
    RunFrames(2);
    Listener caller;
    // The arguments are the game's situation, a generic situation, the chance of using the generic
    // one, the importance, the caller and the least number of ticks the caller waits. With -1 and
    // 0.0 the generic situation plays no part.
    leo.DoLipSyncComplete(0, -1, 0.0, 1.0, &caller, 0);
    EXPECT_TRUE(leo.IsBusy());
    bool mouthMoved = false;
    const uint32_t start = Tick();
    // The limit of 500 ticks turns a lost wake into a failed assertion instead of an endless loop.
    while (caller.Waiting() && Tick() - start < 500)
    {
        RunFrames(1);
        caller.Update();
        mouthMoved = mouthMoved ||
                     (leo.GetFaceProp()->GetView() == kFace && leo.GetFaceProp()->GetCel() == 1);
    }
    ASSERT_FALSE(caller.Waiting());
    EXPECT_TRUE(mouthMoved);
    EXPECT_GE(caller.wakes[0] - start, static_cast<uint32_t>(kLineTicks));
    // The line lasts 30 ticks, so a wake between 30 and 38 passes; the 8 spare ticks allow for
    // work that falls on a later frame.
    EXPECT_LE(caller.wakes[0] - start, static_cast<uint32_t>(kLineTicks) + 8);
    RunFrames(2);
    EXPECT_FALSE(leo.IsBusy());
    EXPECT_EQ(caller.wakes.size(), 1u);
}

// The sink is a lambda without captures, so the text is collected in a static string that it can
// reach by name. Being static it outlives the test, which is why the test clears it first.
std::string& Traced()
{
    static std::string traced;
    return traced;
}

TEST_F(RemarkTest, TheTraceNamesTheGameAndTheCallerAsAPointer)
{
    Start(Game::kKenoRoom + 1); // pai gow poker
    BoardCharacter& leo = Seated(kLeo);
    Traced().clear();
    SetDebugSink([](const char* text) { Traced() += text; });
    Listener caller;
    leo.DoLipSyncComplete(0, 3, 0.25, 1.0, &caller, 0);
    // Taken out before the assertions, so that later debug output no longer lands in the string.
    SetDebugSink(nullptr);
    char pointer[32];
    // How %p prints a pointer depends on the C library, so the expected text is made with the same
    // format instead of being written out.
    std::snprintf(pointer, sizeof pointer, "%p", static_cast<void*>(&caller));
    EXPECT_NE(Traced().find(std::string("DoLipSyncComplete() called: game = Pai Gow Poker, "
                                        "gameSpecificSituation = 0, genericSituation = 3, "
                                        "chanceGeneric = 0.250000, importance = 1.000000, "
                                        "caller = ") +
                            pointer + "\n"),
              std::string::npos)
        << Traced();
}

TEST_F(RemarkTest, TheCallerWaitsAtLeastTheGivenTicksWhateverIsSaid)
{
    struct Case
    {
        const char* what;
        int32_t situation;
        double importance;
        int32_t speech;
        bool beforeRefresh;
    };
    // Four ways through the request: a line is spoken, the speech option is off, situation 7 has
    // no lines in the fixture, and the portrait has not been loaded yet. The caller's wait has to
    // hold in all of them.
    const Case kCases[] = {
        {"spoken", 0, 1.0, 1, false},
        {"speech off", 0, 1.0, 0, false},
        {"no lines", 7, 1.0, 1, false},
        {"asked before the first refresh", 0, 1.0, 1, true},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.what);
        // The arguments are the game, the attitude and the speech option. The game is started anew
        // for each case and stopped at the end of the pass, after the characters are gone.
        Start(0, 16, c.speech);
        characters.push_back(std::make_unique<BoardCharacter>(200, 100));
        BoardCharacter& leo = *characters.back();
        leo.SetCharacter(kLeo, 0);
        if (!c.beforeRefresh)
            leo.RefreshPortrait();
        for (int32_t wait : {0, 90})
        {
            Listener caller;
            leo.DoLipSyncComplete(c.situation, -1, 0.0, c.importance, &caller, wait);
            const int32_t took = TicksUntilWoken(caller);
            ASSERT_GE(took, 0) << wait;
            EXPECT_GE(took, wait);
            // With wait 0 the limit is max(0, 30) + 8 = 38 ticks, time for a whole line; with wait
            // 90 the wake has to fall between 90 and 98.
            EXPECT_LE(took, std::max(wait, kLineTicks) + 8) << wait;
            RunFrames(3);
        }
        characters.clear();
        Stop();
    }
}

TEST_F(RemarkTest, ImportanceAndAttitudeSetTheChanceOfSpeaking)
{
    struct Case
    {
        int32_t attitude;
        double importance;
        double low;
        double high;
    };
    // Out of 400 remarks: 1 in 256 at importance 0; attitude / 16 at 0.5; always at 1.
    const Case kCases[] = {
        {16, 0.0, 0.0, 0.02}, {8, 0.5, 0.4, 0.6}, {0, 0.5, 0.0, 0.02}, {0, 1.0, 1.0, 1.0}};
    for (const Case& c : kCases)
    {
        // Speech is off for this test, yet a remark that is chosen still makes the character busy,
        // which is what the loop counts.
        Start(0, c.attitude, 0);
        characters.push_back(std::make_unique<BoardCharacter>(200, 100));
        BoardCharacter& leo = *characters.back();
        leo.SetCharacter(kLeo, 0);
        leo.RefreshPortrait();
        int32_t spoken = 0;
        for (int32_t i = 0; i < 400; ++i)
        {
            Listener caller;
            leo.DoLipSyncComplete(1, 0, 1.0, c.importance, &caller, 0);
            spoken += leo.IsBusy();
            // The caller lives for one pass of the loop, so its wake is awaited before it goes out
            // of scope.
            ASSERT_GE(TicksUntilWoken(caller), 0);
            RunFrames(2);
        }
        EXPECT_GE(spoken / 400.0, c.low) << c.attitude << " " << c.importance;
        EXPECT_LE(spoken / 400.0, c.high) << c.attitude << " " << c.importance;
        characters.clear();
        Stop();
    }
}

TEST_F(RemarkTest, ASeatedPartnerSometimesAnswersInstead)
{
    Start();
    BoardCharacter& leo = Seated(kLeo, 200);
    BoardCharacter& zoze = Seated(kZoze, 400);
    // An answer needs a partner in a seat, so both are confirmed to be seated before remarks are
    // counted.
    ASSERT_EQ(Seat(0).character, &leo);
    ASSERT_EQ(Seat(1).character, &zoze);
    int32_t answered = 0;
    for (int32_t i = 0; i < 80; ++i)
    {
        Listener caller;
        leo.DoLipSyncComplete(0, -1, 0.0, 1.0, &caller, 0);
        EXPECT_NE(leo.IsBusy(), zoze.IsBusy()) << "exactly one of them speaks";
        // Counts the remarks that Zoze takes over. One in four of 80 would be 20, well inside the
        // bounds of 5 and 40. The caller is woken whichever of the two speaks.
        answered += zoze.IsBusy();
        ASSERT_GE(TicksUntilWoken(caller), 0);
        RunFrames(2);
    }
    EXPECT_GT(answered, 5);
    EXPECT_LT(answered, 40) << "about one remark in four";

    // Situation 1 is never answered.
    for (int32_t i = 0; i < 20; ++i)
    {
        Listener caller;
        zoze.DoLipSyncComplete(1, -1, 0.0, 1.0, &caller, 0);
        EXPECT_FALSE(leo.IsBusy());
        ASSERT_GE(TicksUntilWoken(caller), 0);
    }
}

TEST_F(RemarkTest, AGestureWithoutSpeechWakesTheCallerWhenItEnds)
{
    // Attitude 0: the hand moves, the mouth does not.
    Start(0, 0);
    BoardCharacter& leo = Seated(kLeo);
    Listener caller;
    leo.DoLipSyncComplete(100, -1, 0.0, 1.0, &caller, 0);
    // The gesture is chosen inside the request itself, before a frame has run.
    EXPECT_EQ(leo.GetGestureView(), kGestureView);
    bool gestured = false;
    bool mouthMoved = false;
    const uint32_t start = Tick();
    while (caller.Waiting() && Tick() - start < 500)
    {
        RunFrames(1);
        caller.Update();
        gestured = gestured || leo.GetBodyProp()->GetView() == kGestureView;
        // The face's rest cel is 0, so another cel at any point during the gesture would mean that
        // a line is playing as well.
        mouthMoved = mouthMoved || leo.GetFaceProp()->GetCel() != 0;
    }
    ASSERT_FALSE(caller.Waiting());
    EXPECT_TRUE(gestured);
    EXPECT_FALSE(mouthMoved);
    EXPECT_GE(caller.wakes[0] - start, 40u) << "the gesture's two pairs of 20 ticks";
    RunFrames(2);
    // Two more frames give the body time to return from the gesture picture to its own.
    EXPECT_EQ(leo.GetBodyProp()->GetView(), kBody);

    Listener none;
    // Asks for the line directly, without the choice of whether to speak, so attitude 0 does not
    // matter; situation 7 simply has nothing to play.
    leo.PlaySituationLine(7, 0, &none);
    EXPECT_EQ(TicksUntilWoken(none), 0) << "no lines: woken at once";
}

TEST_F(RemarkTest, AHumanAskedForARemarkSpeaksAndKeepsBlinking)
{
    // Picture 0, which Ann is given below, has this view offline with either value of the
    // alternate flag.
    WritePicture(70058, 3);
    Write(kResourceLipSync, 1118, SyncBytes({{0, {{1, 6}}}}));
    // The human's line for situation 0 is found at the bare offset 532, with no speech base added.
    // Its 50 ticks are the least time the caller may wait below.
    Write(kResourceLipSync, 532, SyncBytes({{0, {{1, 50}}}}), "bchars.prf");
    Start();
    SitHuman(0, "Ann", 0);
    BoardCharacter& ann = Seated(Character::kHuman);
    RunFrames(2);
    Listener caller;
    ann.DoLipSyncComplete(0, -1, 0.0, 1.0, &caller, 0);
    EXPECT_GE(TicksUntilWoken(caller, 400), 50);
    // Blinks go on: the face's cycle comes back within a pause.
    bool blinked = false;
    // Blinking pauses between blinks, so up to 320 frames are allowed; the loop stops at the first
    // frame with a cycle on the face.
    for (int32_t i = 0; i < 320 && !blinked; ++i)
    {
        RunFrames(1);
        blinked = ann.GetFaceProp()->GetCycle() != nullptr;
    }
    EXPECT_TRUE(blinked);
}

TEST_F(RemarkTest, LinesOfAGroupAllPlayBeforeAnyRepeatsMostly)
{
    Start();
    BoardCharacter& leo = Seated(kLeo);
    SituationCache& cache = leo.GetSituationCache();
    for (int32_t round = 0; round < 20; ++round)
    {
        Listener caller;
        leo.DoLipSyncComplete(0, -1, 0.0, 1.0, &caller, 0);
        ASSERT_GE(TicksUntilWoken(caller), 0);
        // The block's key is the number of the line resource. It is already known after the first
        // remark, so this lookup takes no new block and the count at the end stays 1.
        const int32_t block = cache.FindBlock(kLeoLines);
        int32_t heard = 0;
        for (int32_t line = 0; line < 3; ++line)
            heard += cache.IsHeard(block, line);
        // The line just played is marked even when the group has started afresh, so the count
        // cannot be 0 here.
        EXPECT_GE(heard, 1);
        EXPECT_LE(heard, 3);
    }
    EXPECT_EQ(cache.CountBlocksInUse(), 1);
}

TEST_F(RemarkTest, TheSpeechPackFollowsTheSituationsRange)
{
    Start();
    BoardCharacter& leo = Seated(kLeo);
    // The order of these calls matters, because each count depends on the pack the calls before it
    // left open. Situation 341 has 3 lines while the poker pack is open and 0 once situation 10
    // has switched to the other one.
    EXPECT_EQ(leo.GetSituationLineCount(350), 0);
    EXPECT_STREQ(SpeechPack::CurrentName(), "pchars.prf") << "the first pack: the poker one";
    EXPECT_EQ(leo.GetSituationLineCount(341), 3);
    EXPECT_EQ(leo.GetSituationLineCount(10), 0);
    EXPECT_STREQ(SpeechPack::CurrentName(), "bchars.prf");
    EXPECT_EQ(leo.GetSituationLineCount(0), 3);
    EXPECT_EQ(leo.GetSituationLineCount(341), 0) << "300 on keeps the pack that is open";
    EXPECT_STREQ(SpeechPack::CurrentName(), "bchars.prf");
    characters.push_back(std::make_unique<BoardCharacter>(300, 100));
    // Leo still exists at this point, so the pack is closed by the deletion of any one board
    // character, not by that of the last.
    characters.pop_back();
    EXPECT_EQ(SpeechPack::Current(), nullptr) << "deleting a board character closes it";
}

TEST_F(RemarkTest, StoppingTheLipSyncEndsTheRemarkAndWakesTheCaller)
{
    Start();
    BoardCharacter& leo = Seated(kLeo);
    Listener caller;
    leo.DoLipSyncComplete(0, -1, 0.0, 1.0, &caller, 0);
    RunFrames(3);
    leo.StopLipSync();
    // The line had most of its 30 ticks left, so a wake within 4 shows that the stop caused it.
    EXPECT_LE(TicksUntilWoken(caller), 4);

    Listener cut;
    leo.DoLipSyncComplete(0, -1, 0.0, 1.0, &cut, 60);
    RunFrames(3);
    leo.StopTalking();
    EXPECT_FALSE(leo.IsBusy());
    const int32_t took = TicksUntilWoken(cut);
    EXPECT_GE(took, 55) << "the minimum wait still holds";
    // The three frames before the stop have used up a few of the 60 ticks, so 55 to 60 of them are
    // left to wait.
    EXPECT_LE(took, 60);
}

// Thousands of frames of remarks chosen at random, with the speech option and the sound
// changing, a character without any art, clicks that stop the lip sync and seat changes: every
// caller is woken, none later than its wait or its line allows.
TEST_F(RemarkTest, RandomRemarksNeverLeaveAScriptWaiting)
{
    for (bool withSound : {false, true})
    {
        SCOPED_TRACE(withSound ? "with sound" : "without sound");
        withSounder = withSound;
        // Longer than the 30 ticks of the written line, so with sound a remark can last 45 ticks.
        sounder.length = 45;
        Start();
        Random draws;
        // Fixed seeds, a different one for each pass, keep the test's own choices the same from
        // run to run.
        draws.Seed(withSound ? 17 : 29);
        Seated(kLeo, 5);
        Seated(kZoze, 138);
        Seated(7, 531); // no record and no art at all
        struct Waiting
        {
            std::unique_ptr<Listener> listener;
            uint32_t asked;
            int32_t wait;
        };
        std::vector<Waiting> waiting;
        int32_t spoken = 0;
        constexpr int32_t kSituations[] = {0, 1, 2, 5, 16, 24, 100, 101, 103, 200, 350, 420, -1};
        for (int32_t frame = 0; frame < 6000; ++frame)
        {
            if (draws.Next(10) == 0)
            {
                BoardCharacter& who = *characters[draws.Next(3)];
                const int32_t specific = kSituations[draws.Next(13)];
                // -1 stands for no game situation. The generic one is then fixed at 0, so a
                // request does not go out with both set to -1.
                const int32_t generic = specific == -1 ? 0 : kSituations[draws.Next(13)];
                const int32_t wait = static_cast<int32_t>(draws.Next(120));
                auto listener = std::make_unique<Listener>();
                who.DoLipSyncComplete(specific, generic, draws.Next(100) / 100.0,
                                      draws.Next(101) / 100.0, listener.get(), wait);
                spoken += who.IsBusy();
                waiting.push_back({std::move(listener), Tick(), wait});
            }
            // May cut off a remark whose caller is still in the list; that caller is held to the
            // same limits as the others.
            if (draws.Next(200) == 0)
                characters[draws.Next(3)]->StopLipSync();
            if (draws.Next(500) == 0)
                Seat(0).speech = static_cast<uint8_t>(draws.Next(2));
            if (draws.Next(700) == 0)
            {
                BoardCharacter& who = *characters[draws.Next(3)];
                // The draw covers 0 to 11, while the fixture writes records for 0 and 3 alone, so
                // a seat often changes to a character without one, possibly in the middle of a
                // remark.
                who.SetCharacter(static_cast<int32_t>(draws.Next(12)), 0);
                who.RefreshPortrait();
            }
            RunFrames(1);
            for (auto it = waiting.begin(); it != waiting.end();)
            {
                it->listener->Update();
                // The age has to stay below max(wait, 45) + 60: 105 ticks for a wait of 0, and 179
                // for the longest wait drawn, 119.
                const uint32_t age = Tick() - it->asked;
                if (!it->listener->Waiting())
                {
                    EXPECT_GE(it->listener->wakes[0] - it->asked, static_cast<uint32_t>(it->wait));
                    it = waiting.erase(it);
                    continue;
                }
                // A line lasts 30 ticks or the 45 of its sound, and a partner's answer waits
                // behind the remark it replaces at most once.
                ASSERT_LT(age, static_cast<uint32_t>(std::max(it->wait, 45) + 60))
                    << "a script was left waiting since tick " << it->asked;
                ++it;
            }
        }
        // About 6000 / 10 = 600 requests are made. The floor of 50 shows that the run did include
        // spoken remarks and not just waits.
        EXPECT_GT(spoken, 50);
        characters.clear();
        Stop();
    }
}
} // namespace
