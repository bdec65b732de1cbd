/*
 * Follows the net plaque through its flip in and flip out and checks when its two text lines are
 * visible. A show or hide cycle is attached to the plaque, frames run until the plaque drops the
 * cycle, and a Listener passed to the cycle records the wake at the end. The same flip is also
 * tried without a picture, where it has to finish and wake its caller all the same.
 */
#include "casino/characters/CasinoHideNetPlaqueCycle.h"
#include "casino/characters/CasinoNetPlaque.h"
#include "casino/characters/CasinoShowNetPlaqueCycle.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelText.h"
#include "tests/casino/CharacterFixture.h"

#include <gtest/gtest.h>

namespace
{
using namespace character_test;

class NetPlaqueTest : public CharacterTest
{
protected:
    void StartPlaque(bool withArt)
    {
        if (withArt)
            WritePicture(CasinoNetPlaque::kView, 5);
        Start();
        plaque = new CasinoNetPlaque;
        plaque->SetView(CasinoNetPlaque::kView);
        plaque->MoveTo(100, 200);
        plaque->SetPriority(124);
        plaque->Init();
        plaque->SetLines("Ann", "joins the table");
    }

    bool LinesShown() const
    {
        return plaque->GetFirstLine()->IsVisible() && plaque->GetSecondLine()->IsVisible();
    }
    // Not the negation of LinesShown: with just one line visible both return false.
    bool LinesHidden() const
    {
        return !plaque->GetFirstLine()->IsVisible() && !plaque->GetSecondLine()->IsVisible();
    }

    // Runs the plaque's flip to its end; the frames it took, and whether the lines stayed hidden
    // while it turned.
    std::pair<int32_t, bool> Flip(Listener& caller)
    {
        bool hiddenWhileTurning = true;
        int32_t frames = 0;
        // The lines are tested before the frame runs, so the frame that ends the flip and shows
        // them does not count as turning. The limit of 200 stops the loop if the cycle does not
        // end.
        while (plaque->GetCycle() && frames < 200)
        {
            hiddenWhileTurning = hiddenWhileTurning && LinesHidden();
            RunFrames(1);
            ++frames;
        }
        caller.Update();
        return {frames, hiddenWhileTurning};
    }

    CasinoNetPlaque* plaque = nullptr;
};

TEST_F(NetPlaqueTest, LinesAppearWhenTheFlipInEndsAndGoWhenTheFlipOutStarts)
{
    StartPlaque(true);
    EXPECT_FALSE(plaque->IsVisible());
    EXPECT_TRUE(LinesHidden());
    // The lines are placed relative to the plaque: priority 124 + 4, first line x 100 + 6, second
    // line y 200 + 29.
    EXPECT_EQ(plaque->GetFirstLine()->GetPriority(), 128);
    EXPECT_EQ(plaque->GetFirstLine()->GetX(), 106);
    EXPECT_EQ(plaque->GetSecondLine()->GetY(), 229);

    Listener shown;
    // Moved after Init, so the lines pass at x 306 and y 129 only if the flip in places them
    // again.
    plaque->MoveTo(300, 100);
    plaque->SetCycle(new CasinoShowNetPlaqueCycle(&shown));
    const auto [inFrames, hiddenIn] = Flip(shown);
    EXPECT_EQ(plaque->GetFirstLine()->GetX(), 306) << "on the plaque where it stands now";
    EXPECT_EQ(plaque->GetSecondLine()->GetY(), 129);
    EXPECT_TRUE(hiddenIn);
    // The picture is written with five cels and the flip ends on cel 0, hence four steps and at
    // least 16 frames.
    EXPECT_GE(inFrames, 4 * 4) << "four steps of the cycle period";
    EXPECT_TRUE(plaque->IsVisible());
    EXPECT_EQ(plaque->GetCel(), 0);
    EXPECT_TRUE(LinesShown());
    EXPECT_EQ(shown.wakes.size(), 1u);

    Listener hidden;
    plaque->SetCycle(new CasinoHideNetPlaqueCycle(&hidden));
    EXPECT_TRUE(LinesHidden()) << "at once";
    EXPECT_TRUE(plaque->IsVisible());
    const auto [outFrames, hiddenOut] = Flip(hidden);
    EXPECT_TRUE(hiddenOut);
    EXPECT_FALSE(plaque->IsVisible());
    EXPECT_EQ(hidden.wakes.size(), 1u);
}

TEST_F(NetPlaqueTest, WithoutItsPictureAFlipEndsAtOnceAndAClickIsNeverClaimed)
{
    StartPlaque(false);
    Listener shown;
    plaque->SetCycle(new CasinoShowNetPlaqueCycle(&shown));
    // One frame more than the period is enough, since there are no cels to step through.
    RunFrames(plaque->GetCyclePeriod() + 1);
    shown.Update();
    EXPECT_EQ(plaque->GetCycle(), nullptr);
    EXPECT_EQ(shown.wakes.size(), 1u);
    EXPECT_TRUE(LinesShown());

    kelEvent click;
    click.type = kelEvent::kButtonDown;
    // The point lies 5 pixels inside the plaque's corner at (100, 200), so a refusal is not just a
    // miss.
    click.x = 105;
    click.y = 205;
    EXPECT_EQ(plaque->HandleEvent(click), 0);
    EXPECT_EQ(click.claimed, 0);
}
} // namespace
