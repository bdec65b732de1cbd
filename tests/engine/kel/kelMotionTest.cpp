/*
 * Runs straight and spiral motions frame by frame and checks the path, the ticks taken and the
 * wake-up of the script that waits. The fixture starts a room whose CountingScript is handed to
 * each motion as its caller. That script has already changed state once when a test begins, so a
 * count of 2 means the motion woke it once and 1 means it did not. The wake-up is checked one
 * frame after the motion has ended.
 */
#include "engine/kel/kelActor.h"
#include "engine/kel/kelMoveTo.h"
#include "engine/kel/kelOrbitalMotion.h"
#include "engine/kel/kelRoom.h"
#include "engine/kel/kelScript.h"
#include "tests/engine/kel/SceneFixture.h"

#include <cmath>
#include <utility>
#include <vector>

namespace
{
// The base class handles the new state first, then the call is counted.
class CountingScript : public kelScript
{
public:
    void ChangeState(int32_t newState) override
    {
        kelScript::ChangeState(newState);
        ++changes;
    }
    int changes = 0;
};

using Position = std::pair<int32_t, int32_t>;

class kelMotionTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        tex::Picture marker;
        marker.palette[1] = {0, 0xFF, 0};
        AddCel(marker, 0, SolidCel(4, 4, 1));
        WritePicture(700, marker);
        StartScene(new kelRoom);
        caller = new CountingScript;
        Room()->SetScript(caller);
        // One frame is run here so that the script's first state change lies behind every test.
        RunFrames(1);
    }

    kelActor* ShownActor(int32_t x, int32_t y)
    {
        auto* actor = new kelActor;
        actor->InitAt(700, x, y, 1);
        actor->Show();
        return actor;
    }

    // The actor's position after each frame, until its motion has ended (at most `frames`).
    std::vector<Position> Track(kelActor* actor, int32_t frames)
    {
        std::vector<Position> positions;
        for (int32_t i = 0; i < frames && actor->GetMotion(); ++i)
        {
            const Position before{actor->GetX(), actor->GetY()};
            RunFrames(1);
            if (Position{actor->GetX(), actor->GetY()} != before)
                positions.push_back({actor->GetX(), actor->GetY()});
        }
        return positions;
    }

    CountingScript* caller = nullptr;
};
} // namespace

TEST_F(kelMotionTest, AStraightMoveTakesEqualStepsAndLandsExactly)
{
    kelActor* actor = ShownActor(10, 40);
    const uint32_t start = Tick();
    actor->SetMotion(new kelMoveTo(caller, 110, 40));
    const std::vector<Position> steps = Track(actor, 40);
    // The distance of 100 is split into four steps of 25, and at four ticks a step the move takes
    // 16.
    EXPECT_EQ(steps, (std::vector<Position>{{35, 40}, {60, 40}, {85, 40}, {110, 40}}));
    EXPECT_EQ(Tick(), start + 16);
    EXPECT_EQ(actor->GetMotion(), nullptr);
    RunFrames(1);
    EXPECT_EQ(caller->changes, 2);
    EXPECT_EQ(PixelAt(110, 40), 0x00FF00u);
    EXPECT_EQ(PixelAt(10, 40), kBlack);
}

TEST_F(kelMotionTest, OddDistancesEndOnTheTargetToo)
{
    kelActor* actor = ShownActor(3, 7);
    actor->SetStepSize(-7);
    actor->SetMotion(new kelMoveTo(caller, 40, -29));
    const std::vector<Position> steps = Track(actor, 60);
    ASSERT_FALSE(steps.empty());
    // Neither 37 across nor 36 up divides by the 5 steps, so rounding must be made up by the end.
    EXPECT_EQ(steps.back(), (Position{40, -29}));
    EXPECT_EQ(steps.size(), 5u);
}

TEST_F(kelMotionTest, WithoutAStepPeriodTheActorJumpsInOneStep)
{
    kelActor* actor = ShownActor(10, 40);
    actor->SetStepPeriod(0);
    actor->SetMotion(new kelMoveTo(caller, 300, 200));
    EXPECT_EQ(Track(actor, 5), (std::vector<Position>{{300, 200}}));
}

TEST_F(kelMotionTest, AMoveToTheActorsOwnPlaceEndsAtItsFirstStep)
{
    kelActor* actor = ShownActor(10, 40);
    const uint32_t start = Tick();
    actor->SetMotion(new kelMoveTo(caller, 10, 40));
    // The returned track is not needed: the actor does not move, and the call only runs frames
    // until the motion ends, after one step of 4 ticks.
    Track(actor, 10);
    EXPECT_EQ(actor->GetMotion(), nullptr);
    EXPECT_EQ(Tick(), start + 4);
}

TEST_F(kelMotionTest, DeletingAMovingActorWakesNobody)
{
    kelActor* actor = ShownActor(10, 40);
    actor->SetMotion(new kelMoveTo(caller, 200, 40));
    // Five frames take the actor past its first step, so it is deleted in mid-move.
    RunFrames(5);
    delete actor;
    RunFrames(3);
    EXPECT_EQ(caller->changes, 1);
}

TEST_F(kelMotionTest, AnOrbitalMotionFollowsItsRadiusIntoTheCentre)
{
    kelActor* actor = ShownActor(600, 450);
    auto* spiral = new kelOrbitalMotion(caller, 320, 240);
    spiral->SetTurns(1.5f);
    spiral->SetProgressStep(0.05f);
    actor->SetMotion(spiral);
    int32_t steps = 0;
    // t is built by repeated addition, as a float, so its rounding may put the end at step 19 or
    // 20; the limit of 30 stops the loop if the motion does not end.
    for (float t = 0.05f; actor->GetMotion() && steps < 30; t += 0.05f)
    {
        RunFrames(4);
        ++steps;
        if (!actor->GetMotion())
            break;
        // The radius starts from 200 although the actor stands 350 away from the centre. At t =
        // 0.5 it is 0.75 x 200 = 150, with the angle at 0.75 of a turn. The factor 6.28 matters,
        // since a more exact circle could shift a truncated coordinate.
        const float radius = (1.0f - t * t) * 200.0f;
        const float angle = 1.5f * t * 6.28f;
        EXPECT_EQ(actor->GetX(), static_cast<int32_t>(320 + std::cos(angle) * radius)) << t;
        EXPECT_EQ(actor->GetY(), static_cast<int32_t>(240 + std::sin(angle) * radius)) << t;
        // Truncation takes less than 1 off each coordinate, so the distance is off by less than
        // 1.42.
        EXPECT_NEAR(std::hypot(actor->GetX() - 320, actor->GetY() - 240), radius, 1.5) << t;
    }
    EXPECT_EQ(actor->GetMotion(), nullptr);
    EXPECT_EQ(actor->GetX(), 320);
    EXPECT_EQ(actor->GetY(), 240);
    EXPECT_GE(steps, 19);
    EXPECT_LE(steps, 20);
    RunFrames(1);
    EXPECT_EQ(caller->changes, 2);
}

TEST_F(kelMotionTest, ASpiralWhoseStepOvershootsItsEndStillEnds)
{
    kelActor* actor = ShownActor(0, 0);
    auto* spiral = new kelOrbitalMotion(caller, 320, 240);
    spiral->SetProgressStep(0.3f);
    actor->SetMotion(spiral);
    // Progress runs 0.3, 0.6, 0.9, 1.2, so the fourth step of 4 frames passes 1 without meeting
    // it.
    RunFrames(4 * 4);
    EXPECT_EQ(actor->GetMotion(), nullptr);
    EXPECT_EQ(actor->GetX(), 320);
    RunFrames(1);
    EXPECT_EQ(caller->changes, 2);
}
