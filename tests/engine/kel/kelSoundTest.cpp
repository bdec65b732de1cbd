/*
 * Plays sounds through kelSound, with no sounder or with one that records its calls, and checks
 * which bytes kelSong offers for streaming. A play ends the player's last sound, hands the
 * player's settings to the sounder and lets a waiting script advance once the sound's length has
 * passed. Script timing is checked by comparing the waiter's last entry with the tick of the play.
 */
#include "engine/kel/kelSound.h"

#include "engine/kel/kelRoom.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelSong.h"
#include "tests/engine/kel/FakeSounder.h"
#include "tests/engine/kel/SceneFixture.h"
#include "tests/engine/platform/PackageWriter.h"

#include <vector>

namespace
{
class kelSoundTest : public SceneTest
{
protected:
    void StartWithScript() { waiter = StartWaitingScene(); }

    void UseSounder() { static_cast<SceneApplication*>(TheApplication)->SetSounder(&sounder); }

    // A member and not a local, because the application is given only its address and it has to
    // outlast the test body and TearDown.
    FakeSounder sounder;
    WaitingScript* waiter = nullptr;
};
} // namespace

TEST_F(kelSoundTest, WithoutASounderNothingPlaysAndTheScriptAdvancesAtTheNextFrame)
{
    StartWithScript();
    kelSound sound;
    sound.SetLoopCount(3);
    // Without a sounder the length is 0, yet the number is kept and the loop count of 3 is used
    // up, as in a play that is heard.
    EXPECT_EQ(sound.Play(4000, -1, waiter, -1), 0);
    EXPECT_EQ(sound.GetNumber(), 4000);
    EXPECT_EQ(sound.GetLoopCount(), 0);
    EXPECT_EQ(sound.GetPlayId(), 0);
    const uint32_t played = Tick();
    RunFrames(1);
    EXPECT_EQ(waiter->entered.back(), played + 1);
    // No sound was started, so Stop has nothing to end.
    sound.Stop();
}

TEST_F(kelSoundTest, EachPlayEndsTheLastSoundAndHandsTheSounderThePlayersSettings)
{
    StartWithScript();
    UseSounder();
    sounder.length = 25;
    kelSound sound;
    sound.SetLoopCount(2);
    // The return value is the length the sounder gives. The 99 is not handed on, as the sounder's
    // spare is -1.
    EXPECT_EQ(sound.Play(4001, 99, nullptr, 7), 25);
    EXPECT_EQ(sound.GetLoopCount(), 0) << "the loop count serves one play";
    // A number and position of -1 keep those of the play before, 4001 and 7, while the loop count
    // has gone back to 0.
    EXPECT_EQ(sound.Play(-1, -1, nullptr, -1), 25);
    sound.SetAlways(true);
    EXPECT_EQ(sound.Play(4002, -1, nullptr, -1), 25);

    ResourceManager* manager = TheApplication->GetResourceManager();
    ASSERT_EQ(sounder.plays.size(), 3u);
    // These are references into sounder.plays, so no further Play may follow while they are in
    // use: a growing vector can move its elements.
    const auto& [first, second, third] =
        std::tie(sounder.plays[0], sounder.plays[1], sounder.plays[2]);
    EXPECT_EQ(std::tie(first.number, first.manager, first.loopCount, first.spare, first.position,
                       first.priority),
              std::make_tuple(4001, manager, 2, -1, 7, 0));
    EXPECT_EQ(std::tie(second.number, second.loopCount, second.position),
              std::make_tuple(4001, 0, 7));
    // SetAlways reaches the sounder as priority 1, where the first play had 0.
    EXPECT_EQ(std::tie(third.number, third.priority), std::make_tuple(4002, 1));
    EXPECT_EQ(sounder.ended, (std::vector<int32_t>{first.playId, second.playId}));

    sound.Stop();
    sound.Stop();
    EXPECT_EQ(sounder.ended.back(), third.playId);
    EXPECT_EQ(sounder.ended.size(), 3u) << "a stopped player has nothing left to end";
}

TEST_F(kelSoundTest, TheScriptAdvancesOnceTheSoundHasRun)
{
    StartWithScript();
    UseSounder();
    sounder.length = 20;
    kelSound sound;
    const uint32_t played = Tick();
    sound.Play(4001, -1, waiter, -1);
    // The waiter entered its first state before the play, so a single entry means it has not
    // moved. The twentieth frame is the one at played + 20.
    RunFrames(19);
    EXPECT_EQ(waiter->entered.size(), 1u) << "still waiting";
    RunFrames(1);
    EXPECT_EQ(waiter->entered.back(), played + 20);
}

TEST_F(kelSoundTest, WithSoundEffectsOffOnlyAPlayerThatAlwaysPlaysIsHeard)
{
    StartWithScript();
    UseSounder();
    static_cast<SceneGame*>(TheGame)->soundEffects = 0;
    kelSound effect;
    kelSound voice;
    voice.SetAlways(true);
    effect.Play(4001, -1, nullptr, -1);
    voice.Play(4002, -1, nullptr, -1);
    // The effect does not reach the sounder at all, so the one recorded play comes from the second
    // call.
    ASSERT_EQ(sounder.plays.size(), 1u);
    EXPECT_EQ(sounder.plays[0].number, 4002);
}

TEST_F(kelSoundTest, TheGamesSecondPlayerLoopsItsFirstPlay)
{
    StartWithScript();
    EXPECT_EQ(TheGame->GetEffectsSound()->GetLoopCount(), 0);
    // A loop count serves one play, so this -1 is spent by the player's first one.
    EXPECT_EQ(TheGame->GetLoopingSound()->GetLoopCount(), -1);
}

// A song streams its sound resource from past the 44-byte header, 46 bytes short of its size,
// from a loose file or a package; one too short for that streams nothing.
TEST_F(kelSoundTest, ASongStreamsItsSoundPastTheWaveHeader)
{
    auto counting = [](size_t size)
    {
        tex::Bytes bytes(size);
        // Steps of 7, an odd number, make the bytes repeat only after 256, so data read from a
        // slightly wrong offset does not match.
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<uint8_t>(i * 7);
        return bytes;
    };
    WriteResource(kResourceSound, 3500, counting(100));
    WriteResource(kResourceSound, 3501, counting(45));
    // 3502 exists only in the package, so its stream offset is a place inside that larger file.
    WriteFile((folder.Path() / "VELMORA.PRF").string(),
              prf::Writer(prf::Layout::Current, false).Write({{"WAVE", 3502, counting(300), ""}}));
    StartScene(new kelRoom);

    struct Case
    {
        int32_t number;
        bool found;
        uint32_t size;
    };
    // 54 is 100 - 46 and 254 is 300 - 46. The 45 bytes of 3501 are too few, which gives a file but
    // size 0, while 3503 was not written and has no file.
    for (const Case& c :
         {Case{3500, true, 54}, Case{3501, true, 0}, Case{3502, true, 254}, Case{3503, false, 0}})
    {
        SCOPED_TRACE(c.number);
        const kelSong song(c.number);
        ASSERT_EQ(song.GetStreamFile() != nullptr, c.found);
        EXPECT_EQ(song.GetStreamSize(), c.size);
        if (c.size == 0)
            continue;
        tex::Bytes streamed(c.size);
        ASSERT_EQ(std::fseek(song.GetStreamFile(), song.GetStreamOffset(), SEEK_SET), 0);
        ASSERT_EQ(std::fread(streamed.data(), 1, c.size, song.GetStreamFile()), c.size);
        // Rebuilds the whole resource and cuts out the part that should be streamed: for 54 bytes
        // that is 44 to 97 of 100, which leaves out the last 2.
        const tex::Bytes stored = counting(c.size + 46);
        EXPECT_EQ(streamed, tex::Bytes(stored.begin() + 44, stored.end() - 2));
    }
}
