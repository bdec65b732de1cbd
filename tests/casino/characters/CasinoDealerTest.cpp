/*
 * Checks when a casino dealer speaks a line, which line of a group is picked and how the waiting
 * caller is woken. SayLine takes a group number, chooses one of its lines and marks it heard in
 * the line cache; if nothing is played, the caller is woken after the given wait instead.
 * StartDealer sets the sync base before Init and Show, and a test that restarts the game deletes
 * its dealer before Stop.
 */
#include "casino/characters/CasinoDealer.h"

#include "engine/kel/kelEvent.h"
#include "tests/casino/CharacterFixture.h"

#include <gtest/gtest.h>
#include <set>

namespace
{
using namespace character_test;

// A group's lip sync resource is this base plus the group number, so group 4 is read from 51004.
constexpr int32_t kSyncBase = 51000;
constexpr int32_t kThreeLines = 4;
constexpr int32_t kEightLines = 8;
constexpr int32_t kLineTicks = 25;

class CasinoDealerTest : public CharacterTest
{
protected:
    void SetUp() override
    {
        CharacterTest::SetUp();
        // Three entries are three lines to choose from, each showing one cel for 25 ticks.
        Write(kResourceLipSync, kSyncBase + kThreeLines,
              SyncBytes(std::vector<SyncEntry>(3, {0, {{1, kLineTicks}}})));
        Write(kResourceLipSync, kSyncBase + kEightLines,
              SyncBytes(std::vector<SyncEntry>(8, {0, {{1, kLineTicks}}})));
    }

    void TearDown() override
    {
        // Tests that delete the dealer themselves set the pointer to null, which makes this delete
        // do nothing; otherwise it would free the dealer twice.
        delete dealer;
        CharacterTest::TearDown();
    }

    void StartDealer(int32_t attitude)
    {
        Start(0, attitude);
        dealer = new CasinoDealer;
        dealer->SetSyncBase(kSyncBase);
        dealer->Init();
        dealer->Show();
    }

    // The mouth has a cycle only while a line is playing.
    bool Talking() const { return dealer->GetMouthProp()->GetCycle() != nullptr; }

    CasinoDealer* dealer = nullptr;
};

TEST_F(CasinoDealerTest, WhetherTheDealerSpeaks)
{
    struct Case
    {
        int32_t forced;
        int32_t voice;
        int32_t attitude;
        bool speaks;
    };
    // Voice off silences even forced speech. With voice on, forcing makes a dealer of attitude 0
    // speak, and without forcing the attitude decides.
    const Case kCases[] = {
        {1, 1, 0, true}, {1, 0, 16, false}, {0, 1, 0, false}, {0, 1, 16, true}, {0, 0, 16, false},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << c.forced << c.voice << c.attitude);
        StartDealer(c.attitude);
        dealer->SetForceSpeech(c.forced);
        dealer->SetVoiceEnabled(c.voice);
        // Repeated because a result left to chance could pass once.
        for (int32_t round = 0; round < 5; ++round)
        {
            Listener caller;
            dealer->SayLine(kThreeLines, &caller, 10);
            EXPECT_EQ(Talking(), c.speaks);
            const int32_t took = TicksUntilWoken(caller);
            if (c.speaks)
                EXPECT_GE(took, kLineTicks);
            else
                EXPECT_EQ(took, 10) << "woken after the wait";
        }
        delete dealer;
        dealer = nullptr;
        Stop();
    }
}

TEST_F(CasinoDealerTest, LinesAreMarkedHeardByGroupOnlyWhenPlayed)
{
    StartDealer(16);
    SituationCache& cache = dealer->GetLineCache();
    Listener caller;
    dealer->SayLine(kThreeLines, &caller, 0);
    ASSERT_GE(TicksUntilWoken(caller), 0);
    EXPECT_EQ(cache.GetKey(0), kThreeLines) << "keyed by the group, not the SYNC number";
    int32_t heard = 0;
    for (int32_t line = 0; line < 3; ++line)
        heard += cache.IsHeard(0, line);
    EXPECT_EQ(heard, 1);

    dealer->SetForceSpeech(0);
    Seat(0).attitude = 0;
    const int32_t unplayed = cache.IsHeard(0, 0) ? 1 : 0;
    Listener silent;
    EXPECT_EQ(dealer->PlaySync(kThreeLines, unplayed, &silent, 5), 0);
    EXPECT_FALSE(cache.IsHeard(0, unplayed)) << "a line not played stays unheard";
    EXPECT_EQ(TicksUntilWoken(silent), 5);

    Listener missing;
    // The group has no resource, yet the caller is still woken, after its 7 ticks; otherwise it
    // would wait forever.
    EXPECT_EQ(dealer->SayLine(99, &missing, 7), 0);
    EXPECT_EQ(TicksUntilWoken(missing), 7);
}

TEST_F(CasinoDealerTest, ALessTalkativeDealerMostlyKeepsToTheFirstFiveLines)
{
    StartDealer(4);
    dealer->SetForceSpeech(1);
    // About 200 x 1/4 x 3/8, or 19, late lines are expected, so the bounds below leave wide room
    // for chance.
    int32_t late = 0;
    for (int32_t round = 0; round < 200; ++round)
    {
        // Forgets the lines heard so far, so every round chooses afresh and at most one late line
        // is counted.
        dealer->GetLineCache().Clear();
        Listener caller;
        dealer->SayLine(kEightLines, &caller, 0);
        const int32_t block = dealer->GetLineCache().FindBlock(kEightLines);
        for (int32_t line = 5; line < 8; ++line)
            late += dealer->GetLineCache().IsHeard(block, line);
        // Cutting the line short must wake the caller as well, which the next check relies on.
        dealer->StopTalking();
        ASSERT_GE(TicksUntilWoken(caller), 0);
    }
    // A quarter of the calls choose among all eight, and three in eight of those pick a late one.
    EXPECT_GT(late, 5);
    EXPECT_LT(late, 40);
}

TEST_F(CasinoDealerTest, AClickSilencesTheDealerAndPassesOn)
{
    Write(kResourceLipSync, kSyncBase + 1, SyncBytes({{0, {{1, kLineTicks}}, 2000}}));
    for (bool withSound : {false, true})
    {
        SCOPED_TRACE(withSound ? "with sound" : "without sound");
        withSounder = withSound;
        // Long enough that the sound is still playing when the click comes after three frames.
        sounder.length = 200;
        StartDealer(16);
        Listener caller;
        dealer->SayLine(withSound ? 1 : kThreeLines, &caller, 0);
        RunFrames(3);
        ASSERT_TRUE(Talking());
        kelEvent down;
        down.type = kelEvent::kButtonDown;
        EXPECT_EQ(dealer->HandleEvent(down), 0);
        EXPECT_TRUE(Talking()) << "a press alone does not stop it";
        kelEvent up;
        up.type = kelEvent::kButtonUp;
        // The release is placed with no regard to the dealer's position. A result of 0 and an
        // unclaimed event let the same click go on to whatever lies under it.
        up.x = 600;
        up.y = 400;
        EXPECT_EQ(dealer->HandleEvent(up), 0);
        EXPECT_EQ(up.claimed, 0);
        EXPECT_FALSE(Talking());
        EXPECT_LE(TicksUntilWoken(caller), 1);
        if (withSound)
        {
            EXPECT_FALSE(sounder.ended.empty()) << "its sound ends too";
        }
        delete dealer;
        dealer = nullptr;
        Stop();
    }
}
} // namespace
