// The shooter's hand, the tumbling dice and the stickman's rake, on pictures of their own.
#include "games/craps/CrapsHand.h"

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelView.h"
#include "games/craps/CrapsStickMan.h"
#include "games/craps/ThrowingDiceCycle.h"
#include "tests/games/craps/CrapsTableFixture.h"

#include <gtest/gtest.h>

namespace
{
using namespace CrapsRules;
using craps_test::CrapsTableTest;

// Drives the throw from the shooter's hand to the resting dice, frame by frame, on small solid
// pictures made for the test. The fixture gives the table its own round script, sends events
// straight to the hand and steps game and script together. The tests cover the reminder, throwing
// by key and by mouse, automatic rolls with big dice, the rake, and the stickman's random choice
// to speak.
constexpr int32_t kHandX = 300;
constexpr int32_t kHandY = 300;

class CrapsHandTest : public CrapsTableTest
{
protected:
    void WriteTablePictures() override
    {
        // The cel counts matter to the tests: six per die face view lets a value of 4 show as cel
        // 3, and twelve in the sweep make cel 11 its last.
        WriteLoop(Craps::kHandViews[0], 23, kHandX, kHandY);
        WriteLoop(Craps::kHandViews[1], 23, kHandX, kHandY);
        WriteLoop(Craps::kDieViews[0], 3, 0, 0);
        WriteLoop(Craps::kDieViews[1], 3, 0, 0);
        WriteLoop(Craps::kDieFaceViews[0], 6, 0, 0);
        WriteLoop(Craps::kDieFaceViews[1], 6, 0, 0);
        WriteLoop(Craps::kBigDieViews[0], 6, 0, 0);
        WriteLoop(Craps::kBigDieViews[1], 6, 0, 0);
        WriteLoop(CrapsStickMan::kSweepView, 12, 0, 0);
    }

    void WriteLoop(int32_t view, int32_t cels, int16_t x, int16_t y)
    {
        tex::Picture picture;
        for (int32_t cel = 0; cel < cels; ++cel)
            AddCel(picture, 0, SolidCel(40, 40, static_cast<uint8_t>(1 + cel), x, y));
        Write(view, picture);
    }

    void SetUp() override
    {
        CrapsTableTest::SetUp();
        craps->SetUpTable();
        // The table's round script is the fixture's, and the room is left without one, so
        // RunFrames has to update it.
        craps->SetRoundScript(&script);
        room->SetScript(nullptr);
    }

    void TearDown() override
    {
        // The script is a member of this fixture, so the table lets go of it before the base tears
        // down.
        craps->SetRoundScript(nullptr);
        CrapsTableTest::TearDown();
    }

    // The human takes the dice and the throw waits for the hand.
    void HumanShoots()
    {
        craps->SetRoller(0);
        craps->RollDice();
    }

    // By default the event falls five pixels inside the 40 by 40 hand. It bypasses the room's hit
    // test, and the hand's return value is dropped.
    void Send(int32_t type, int32_t x = kHandX + 5, int32_t y = kHandY + 5, uint8_t key = 0)
    {
        kelEvent event;
        event.type = type;
        event.x = x;
        event.y = y;
        event.key = key;
        event.modifiers = kelEvent::kLeftButton;
        craps->GetHand()->HandleEvent(event);
    }

    void RunFrames(int32_t frames)
    {
        for (int32_t frame = 0; frame < frames; ++frame)
        {
            RunOneFrame(*game);
            script.Update();
        }
    }

    size_t Reminders() const
    {
        size_t count = 0;
        for (const auto& box : platform.GetBoxes())
            count += box.text.rfind("Click on the hand", 0) == 0;
        return count;
    }

    kelScript script;
};

TEST_F(CrapsHandTest, TheReminderComesOnceFiveSecondsAfterTheHandShows)
{
    HumanShoots();
    ASSERT_TRUE(craps->GetHand()->IsVisible());
    // At 60 frames a second the wait ends at frame 300: nothing at 290, one box by 310.
    RunFrames(5 * 60 - 10);
    EXPECT_EQ(Reminders(), 0u);
    RunFrames(20);
    EXPECT_EQ(Reminders(), 1u);
    EXPECT_EQ(platform.GetBoxes().back().caption, "Picking Shooter");
    RunFrames(10 * 60);
    EXPECT_EQ(Reminders(), 1u);

    craps->GetHand()->Show();
    Send(kelEvent::kButtonDown);
    // Seven seconds outlast the five-second wait, so a press on the newly shown hand must have
    // kept a second reminder away.
    RunFrames(7 * 60);
    EXPECT_EQ(Reminders(), 1u);
}

TEST_F(CrapsHandTest, RThrowsOnlyWhileTheHandIsOut)
{
    // The hand has not been shown yet, so the key must leave the dice at zero.
    Send(kelEvent::kCharacter, 0, 0, 'r');
    RunFrames(60);
    EXPECT_FALSE(craps->IsRollInProgress());
    EXPECT_EQ(craps->GetDie1(), 0);

    HumanShoots();
    Send(kelEvent::kCharacter, 0, 0, 'R');
    EXPECT_TRUE(craps->GetHand()->IsThrown());
    // A click on the thrown hand is not taken.
    kelEvent press;
    // Built by hand because Send does not pass back what HandleEvent returns.
    press.type = kelEvent::kButtonDown;
    press.x = kHandX + 5;
    press.y = kHandY + 5;
    EXPECT_EQ(craps->GetHand()->HandleEvent(press), 0);
    // The limit of 600 frames turns a throw that never starts into a failed assertion instead of
    // an endless loop.
    for (int32_t frame = 0; frame < 600 && !craps->IsRollInProgress(); ++frame)
        RunFrames(1);
    ASSERT_TRUE(craps->IsRollInProgress());
    // The values are already settled when the roll begins; they are kept to prove that the second
    // R does not change them.
    const int32_t die1 = craps->GetDie1();
    const int32_t die2 = craps->GetDie2();
    EXPECT_GE(die1, 1);
    EXPECT_LE(die2, 6);
    // R again starts the throw over; its release while the dice roll throws nothing new.
    Send(kelEvent::kCharacter, 0, 0, 'R');
    for (int32_t frame = 0; frame < 600 && craps->IsRollInProgress(); ++frame)
        RunFrames(1);
    EXPECT_FALSE(craps->IsRollInProgress());
    EXPECT_EQ(craps->GetDie1(), die1);
    EXPECT_EQ(craps->GetDie2(), die2);
    EXPECT_FALSE(craps->GetHand()->IsVisible());
    EXPECT_EQ(craps->GetDie(0)->GetView(), Craps::kDieFaceViews[0]);
    EXPECT_EQ(craps->GetDie(0)->GetCel(), die1 - 1);
    EXPECT_EQ(craps->GetDie(1)->GetView(), Craps::kDieFaceViews[1]);
    EXPECT_EQ(craps->GetDie(1)->GetCel(), die2 - 1);
    EXPECT_EQ(script.GetScript(), nullptr);
}

TEST_F(CrapsHandTest, ReleasingOutsideTheHandStillThrowsAndShakingFollowsThePointer)
{
    HumanShoots();
    Send(kelEvent::kButtonDown);
    Send(kelEvent::kMouseMove, 45);
    EXPECT_EQ(craps->GetHand()->GetCel(), 16);
    // Both pointer positions lie left of the hand's picture, yet moves after the press still
    // count, and both give cel 16.
    Send(kelEvent::kMouseMove, 200);
    EXPECT_EQ(craps->GetHand()->GetCel(), 16);
    Send(kelEvent::kButtonUp, 600, 10);
    EXPECT_TRUE(craps->GetHand()->IsThrown());
}

TEST_F(CrapsHandTest, BigDiceShowTheRoll)
{
    Craps::Options options;
    options.showBigDice = 1;
    options.autoRoll = 1;
    craps->SetOptions(options);
    craps->SetRoller(0);
    craps->RollDice();
    // With automatic rolling no event is sent: the roll must be under way as soon as RollDice
    // returns, or this loop would end at once.
    for (int32_t frame = 0; frame < 600 && craps->IsRollInProgress(); ++frame)
        RunFrames(1);
    EXPECT_FALSE(craps->GetHand()->IsVisible());
    EXPECT_TRUE(craps->GetBigDie(0)->IsVisible());
    EXPECT_EQ(craps->GetBigDie(0)->GetCel(), craps->GetDie1() - 1);
    EXPECT_EQ(craps->GetBigDie(1)->GetCel(), craps->GetDie2() - 1);
}

TEST_F(CrapsHandTest, TheRakeTakesLosingChipsAtItsCel)
{
    game->GetPlayerRecord(0)->animations = 1;
    Area(83).SetSeatBet(1, MakeMoney(10, 0));
    Roll(3, 4);
    ASSERT_EQ(Area(83).GetResult(), Lose);
    craps->GetStickMan()->PlaySweepAnimation(&script, Craps::kSweepWinningBets);
    bool seenBeforeRake = false;
    for (int32_t frame = 0; frame < 600 && craps->GetStickMan()->GetCel() < 11; ++frame)
    {
        // Sampled before each frame, so it shows that starting the sweep alone leaves the chips in
        // place.
        seenBeforeRake |= Stake(83, 1) == 10;
        RunFrames(1);
    }
    EXPECT_TRUE(seenBeforeRake);
    EXPECT_EQ(Stake(83, 1), 0);
}

TEST_F(CrapsHandTest, AnUninterestedStickmanSpeaksOnlyOnAZeroDraw)
{
    game->GetPlayerRecord(0)->attitude = 0;
    CrapsStickMan& stickMan = *craps->GetStickMan();
    stickMan.SetVoiceEnabled(1);
    stickMan.SetForceSpeech(0);
    TheApplication->GetRandom()->Seed(99);
    // The twin has the same seed and stays in step only if each call draws exactly once from 256
    // values. An extra draw would shift the two sequences apart.
    Random twin;
    twin.Seed(99);
    int32_t spoke = 0;
    for (int32_t draw = 0; draw < 2000; ++draw)
    {
        const int32_t speaks = stickMan.WantsToSpeak();
        EXPECT_EQ(speaks, twin.Next(256) == 0);
        spoke += speaks;
    }
    // About 8 zeros are likely in 2000 draws, so this confirms that the speaking case was really
    // reached.
    EXPECT_GT(spoke, 0);
    stickMan.SetVoiceEnabled(0);
    EXPECT_EQ(stickMan.WantsToSpeak(), 0);
}
} // namespace
