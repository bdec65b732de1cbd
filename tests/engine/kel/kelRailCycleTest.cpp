/*
 * Plays lip-sync entries on a prop's face through a rail cycle and checks, frame by frame, the cel
 * shown, the sound started and the script woken at the end. SetUp writes the syncs and starts a
 * waiting scene, Speaker makes the face and its cycle, entries are queued, and CelsUntilTheEnd
 * runs frames until the face has no cycle left. Expand turns the expected runs into the same list
 * of one cel per frame. Debug output goes to a shared trace, which SetUp empties before it
 * installs the sink.
 */
#include "engine/kel/kelRailCycle.h"

#include "engine/kel/kelProp.h"
#include "engine/kel/kelRoom.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelSound.h"
#include "engine/platform/DebugPrint.h"
#include "tests/engine/kel/FakeSounder.h"
#include "tests/engine/kel/SceneFixture.h"
#include "tests/engine/platform/ResourceFixture.h"

#include <climits>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int32_t kFace = 600;
// Eight is the most that CelColour can tell apart in one byte: cel 7 gives 30 x 8 = 240, while a
// cel 8 would give 270 and wrap in the palette's red.
constexpr int32_t kCels = 8;
constexpr uint16_t kNone = 0xFFFF;
// Entries of kSpeech, by index.
constexpr int32_t kSpeech = 700;
constexpr int32_t kTwoPairs = 0;   // (5, 10) (6, 10), rest 0, silent
constexpr int32_t kRestInside = 1; // (3, 4) (rest, 3) (4, 2), rest 2, silent
constexpr int32_t kBadSound = 2;   // (1, 3), rest kept, sound 500
constexpr int32_t kNoPairs = 3;    // rest 7, sound 2000
constexpr int32_t kLongSound = 4;  // (5, 10), rest 1, sound 2000
constexpr int32_t kCutShort = 701; // entry 0 (3, 2), rest 0; entry 1 ends early
constexpr int32_t kOneEntry = 702; // (6, 5), rest 3
constexpr int32_t kEmpty = 703;
constexpr int32_t kMissing = 799;
// Marks a case for QueueRandomSync. It cannot be -1, because one case queues -1 as an index that
// has to be refused.
constexpr int32_t kRandom = INT32_MIN;

tex::Bytes Words(std::initializer_list<uint16_t> words)
{
    tex::Bytes bytes;
    for (uint16_t word : words)
        tex::Put16(bytes, word);
    return bytes;
}

// Cel i is a solid square of red 30 x (i + 1).
uint32_t CelColour(int32_t cel)
{
    return static_cast<uint32_t>(30 * (cel + 1)) << 16;
}

// Cel i is filled with its own palette entry, i + 1, so a pixel read from the screen tells which
// cel was drawn.
tex::Picture Face()
{
    tex::Picture picture;
    for (int32_t cel = 0; cel < kCels; ++cel)
    {
        picture.palette[static_cast<uint8_t>(cel + 1)] = {
            static_cast<uint8_t>(CelColour(cel) >> 16), 0, 0};
        AddCel(picture, 0, SolidCel(10, 10, static_cast<uint8_t>(cel + 1)));
    }
    return picture;
}

using fixture::Trace;

// (cel, ticks) runs from the tick the entries are queued at.
using Runs = std::vector<std::pair<int32_t, int32_t>>;

class kelRailCycleTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        Trace().clear();
        SetDebugSink(fixture::CaptureTrace);
        WritePicture(kFace, Face());
        // The first word counts the entries. An entry is a sound number, a rest cel, a pair count
        // and that many pairs of cel and ticks. kNone stands for no sound, for a rest cel kept
        // from before or, inside a pair, for the rest cel. So 500, kNone, 1, 1, 3 is sound 500,
        // rest kept and one pair that shows cel 1 for 3 ticks.
        WriteResource(kResourceLipSync, kSpeech,
                      Words({5,                                       // entries
                             kNone, 0,     2, 5, 10, 6,     10,       // two pairs
                             kNone, 2,     3, 3, 4,  kNone, 3,  4, 2, // rest cel inside
                             500,   kNone, 1, 1, 3,                   // bad sound
                             2000,  7,     0,                         // no pairs
                             2000,  1,     1, 5, 10}));               // long sound
        // Entry 1 announces five pairs but has words for two, so reading all five would run past
        // the end of the resource.
        WriteResource(kResourceLipSync, kCutShort,
                      Words({2, kNone, 0, 1, 3, 2, kNone, 0, 5, 1, 1, 2, 2}));
        WriteResource(kResourceLipSync, kOneEntry, Words({1, kNone, 3, 1, 6, 5}));
        WriteResource(kResourceLipSync, kEmpty, {});
        waiter = StartWaitingScene();
    }

    void TearDown() override
    {
        // The sink goes before the fixture is torn down, so nothing printed during the teardown
        // reaches the trace.
        SetDebugSink(nullptr);
        SceneTest::TearDown();
    }

    // A shown face at (20, 20) speaking through a new rail cycle that wakes the waiter.
    kelRailCycle* Speaker()
    {
        // A second call points face at a new prop in the same place, so CelsUntilTheEnd follows
        // the latest speaker.
        face = ShownProp(kFace);
        auto* cycle = new kelRailCycle(waiter);
        face->SetCycle(cycle);
        return cycle;
    }

    // The face's cel at the queuing tick and after each frame until the cycle has gone, each
    // checked on the screen.
    std::vector<int32_t> CelsUntilTheEnd()
    {
        // The first value is read before a frame has run, so n ticks of speech give n + 1 values,
        // the last from the frame in which the cycle went.
        std::vector<int32_t> cels{face->GetCel()};
        // The limit turns a cycle that does not end into a failed comparison instead of a hang.
        while (face->GetCycle() && cels.size() < 1000)
        {
            RunFrames(1);
            cels.push_back(face->GetCel());
            EXPECT_EQ(PixelAt(25, 25), CelColour(cels.back())) << "frame " << cels.size();
        }
        return cels;
    }

    // Writes a cel once for each of its ticks and then the closing cel: (5, 10) (6, 10) with last
    // 0 gives ten fives, ten sixes and one 0, 21 values in all.
    static std::vector<int32_t> Expand(const Runs& runs, int32_t last)
    {
        std::vector<int32_t> cels;
        for (const auto& [cel, ticks] : runs)
            cels.insert(cels.end(), static_cast<size_t>(ticks), cel);
        cels.push_back(last);
        return cels;
    }

    // A test that skips this call has no sounder, so its entries last only as long as their pairs.
    void UseSounder() { static_cast<SceneApplication*>(TheApplication)->SetSounder(&sounder); }

    WaitingScript* waiter = nullptr;
    kelProp* face = nullptr;
    FakeSounder sounder;
};

struct PlaybackCase
{
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> queued; // SYNC number, entry index
    Runs shown;
    int32_t last; // the cel shown in the frame the cycle ends
    // Text the trace must contain. The number after "Loading sync" is the sync number plus the
    // entry index: entry 1 of sync 700 gives 701, and entry 1 of sync 701 gives 702.
    const char* traced;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const PlaybackCase& c, std::ostream* os)
{
    *os << c.name;
}

Runs Repeated(const Runs& runs, int32_t times)
{
    Runs all;
    for (int32_t i = 0; i < times; ++i)
        all.insert(all.end(), runs.begin(), runs.end());
    return all;
}

// kBadSound keeps the rest cel of the entry before it, so after (1, 3) the face settles on 2. An
// entry without pairs leaves cel 0 up for one tick and then shows its rest cel, 7. Of eleven
// entries queued at once ten are played, 10 x 20 = 200 ticks. The random case draws from a sync
// with a single entry, so its outcome is fixed.
const PlaybackCase kPlaybackCases[] = {
    {"PairsThenTheRestCel", {{kSpeech, kTwoPairs}}, {{5, 10}, {6, 10}}, 0, "Loading sync 700\n"},
    {"ASecondEntryFollowsInTheFrameTheFirstEnds",
     {{kSpeech, kTwoPairs}, {kSpeech, kRestInside}},
     {{5, 10}, {6, 10}, {3, 4}, {2, 3}, {4, 2}},
     2,
     "Loading sync 701\n"},
    {"AKeptRestCelAndARefusedSound",
     {{kSpeech, kRestInside}, {kSpeech, kBadSound}},
     {{3, 4}, {2, 3}, {4, 2}, {1, 3}},
     2,
     "Bad Sound 500***\n"},
    {"AnEntryWithoutPairsShowsCelZeroForATick", {{kSpeech, kNoPairs}}, {{0, 1}}, 7, ""},
    {"AMissingOrEmptySyncQueuesNothing", {{kMissing, 0}, {kEmpty, 0}}, {{0, 1}}, 0, ""},
    {"AnIndexOutsideTheEntriesQueuesNothing", {{kSpeech, 5}, {kSpeech, -1}}, {{0, 1}}, 0, ""},
    {"AnEntryCutShortQueuesNothing",
     {{kCutShort, 1}, {kCutShort, 0}},
     {{3, 2}},
     0,
     "Loading sync 702\n"},
    {"TheQueueHoldsTen", std::vector<std::pair<int32_t, int32_t>>(11, {kSpeech, kTwoPairs}),
     Repeated({{5, 10}, {6, 10}}, 10), 0, "Sync queue full: entry dropped.\n"},
    {"ARandomEntry", {{kOneEntry, kRandom}}, {{6, 5}}, 3, ""},
};

class kelRailCyclePlayback : public kelRailCycleTest,
                             public ::testing::WithParamInterface<PlaybackCase>
{
};
} // namespace

TEST_P(kelRailCyclePlayback, ShowsEachCelForItsTicksAndWakesTheCallerAtTheEnd)
{
    const PlaybackCase& c = GetParam();
    kelRailCycle* cycle = Speaker();
    for (const auto& [number, index] : c.queued)
        index == kRandom ? cycle->QueueRandomSync(number) : cycle->QueueSync(number, index);
    const uint32_t start = Tick();
    EXPECT_EQ(CelsUntilTheEnd(), Expand(c.shown, c.last));
    EXPECT_NE(Trace().find(c.traced), std::string::npos) << Trace();
    // The end of the cycle cues the waiter, whose state changes in the following frame, so one
    // more frame has to run before its last entry can match the clock.
    RunFrames(1);
    EXPECT_EQ(waiter->entered.back(), Tick()) << "woken by the frame the cycle ended in";
    EXPECT_GT(Tick(), start);
}

INSTANTIATE_TEST_SUITE_P(Entries, kelRailCyclePlayback, ::testing::ValuesIn(kPlaybackCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(kelRailCycleTest, ARefusedSoundIsReportedOnceALoad)
{
    for (int32_t i = 0; i < 2; ++i)
    {
        Speaker()->QueueSync(kSpeech, kBadSound);
        CelsUntilTheEnd();
    }
    // Searching from the front and from the back gives the same place only when the text is not
    // repeated.
    EXPECT_EQ(Trace().find("Bad Sound"), Trace().rfind("Bad Sound")) << Trace();
}

TEST_F(kelRailCycleTest, TheRestCelShowsWhileTheSoundPlaysOnAndTheCycleEndsWithIt)
{
    UseSounder();
    // The pairs cover 10 ticks of a 30-tick sound, so rest cel 1 fills the other 20 before the
    // cycle goes.
    sounder.length = 30;
    kelRailCycle* cycle = Speaker();
    cycle->QueueSync(kSpeech, kLongSound);
    ASSERT_EQ(sounder.plays.size(), 1u);
    EXPECT_EQ(sounder.plays[0].number, 2000);
    EXPECT_EQ(TheGame->GetEffectsSound()->GetPlayId(), sounder.plays[0].playId)
        << "spoken through the game's first player";
    EXPECT_EQ(CelsUntilTheEnd(), Expand({{5, 10}, {1, 20}}, 1));
}

TEST_F(kelRailCycleTest, StopEndsTheSoundOfItsOwnPlayerShowsTheRestCelAndWakesTheCaller)
{
    UseSounder();
    sounder.length = 30;
    kelSound voice;
    kelRailCycle* cycle = Speaker();
    // Comes before the first QueueSync, because queuing on an idle cycle starts the entry's sound
    // at once, through whichever player is set by then.
    cycle->SetSound(&voice);
    cycle->QueueSync(kSpeech, kLongSound);
    cycle->QueueSync(kSpeech, kTwoPairs);
    RunFrames(3);
    EXPECT_EQ(cycle->IsBusy(), 1);
    const int32_t voiceId = voice.GetPlayId();
    ASSERT_NE(voiceId, 0);
    cycle->Stop();
    EXPECT_EQ(sounder.ended, (std::vector<int32_t>{voiceId}));
    EXPECT_EQ(TheGame->GetEffectsSound()->GetPlayId(), 0);
    EXPECT_EQ(face->GetCycle(), nullptr);
    // Cel 1 is the rest cel of the entry being spoken. The entry queued behind it, whose rest cel
    // is 0, is dropped without being shown.
    EXPECT_EQ(face->GetCel(), 1);
    RunFrames(1);
    EXPECT_EQ(waiter->entered.back(), Tick());
}

TEST_F(kelRailCycleTest, TheEntryCountIsTheFirstWordOfTheSync)
{
    EXPECT_EQ(GetSyncEntryCount(kSpeech), 5);
    // The count is taken as written and not checked against the data: this sync says 2 although
    // its second entry is incomplete.
    EXPECT_EQ(GetSyncEntryCount(kCutShort, TheApplication->GetResourceManager()), 2);
    EXPECT_EQ(GetSyncEntryCount(kEmpty), 0);
    EXPECT_EQ(GetSyncEntryCount(kMissing), 0);
}
