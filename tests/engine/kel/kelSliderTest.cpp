/*
 * Drags, clicks and sets a slider and checks its thumb, its value and what it reports. MakeSlider
 * puts the thumb on a track from x 100 to 200, so values run from 0 to 100. A drag reports its
 * moves through ValueChanged but leaves the value alone until the release, while a press on the
 * gauge sets the value at once and carries on as a drag.
 */
#include "engine/kel/kelSlider.h"

#include "engine/kel/kelSliderGauge.h"
#include "tests/engine/kel/ControlFixture.h"

#include <utility>
#include <vector>

namespace
{
using Kind = PlatformMessage::Kind;

// Records what it is told.
class RecordingSlider : public kelSlider
{
public:
    RecordingSlider() : kelSlider(true, 0) {}
    // Keeps the reports in order, so a test can check how many came as well as what they said.
    void ValueChanged(int32_t offset, int32_t coordinate) override
    {
        changes.emplace_back(offset, coordinate);
    }
    std::vector<std::pair<int32_t, int32_t>> changes;
};

class kelSliderTest : public ControlTest
{
protected:
    static constexpr int32_t kThumbView = 610;
    static constexpr int32_t kGaugeView = 611;
    static constexpr uint32_t kThumbColour = 0x30C030;
    static constexpr uint32_t kGaugeColour = 0x2020A0;
    // The thumb is 20 x 10, its track 100 to 200 along y 100; the gauge covers 90 to 229.
    static constexpr int32_t kY = 105;

    void WritePictures() override
    {
        SolidPicture(kThumbView, 20, 10, kThumbColour);
        SolidPicture(kGaugeView, 140, 10, kGaugeColour);
    }

    RecordingSlider* MakeSlider(bool withGauge = true)
    {
        auto* slider = new RecordingSlider;
        slider->SetPlane(Base());
        slider->Init();
        slider->SetView(kThumbView);
        slider->MoveTo(100, 100);
        slider->SetPriority(20);
        slider->SetTrack(100, 200);
        if (withGauge)
            slider->SetGauge(kGaugeView, 90, 100, 10);
        slider->Show();
        return slider;
    }
};
} // namespace

TEST_F(kelSliderTest, ADragStopsAtTheTrackEndsAndTheReleaseSettlesTheValue)
{
    RecordingSlider* slider = MakeSlider();
    // The press is 5 pixels into the thumb, and the drag keeps that offset: pointer 150 puts the
    // thumb at 145, reported as (45, 145). Pointer 400 would give 395 and is held at 200. The
    // pointer's y has no effect.
    Send(Kind::LeftDown, 105, kY);
    EXPECT_TRUE(slider->IsDragging());
    Send(Kind::MouseMove, 400, kY);
    EXPECT_EQ(slider->GetX(), 200);
    EXPECT_EQ(slider->GetY(), 100);
    Send(Kind::MouseMove, 150, kY);
    EXPECT_EQ(slider->GetX(), 145);
    Send(Kind::MouseMove, 20, 300);
    EXPECT_EQ(slider->GetX(), 100);
    Send(Kind::MouseMove, 500, kY);
    const std::vector<std::pair<int32_t, int32_t>> reported{
        {100, 200}, {45, 145}, {0, 100}, {100, 200}};
    EXPECT_EQ(slider->changes, reported);
    EXPECT_EQ(slider->GetValue(), 0) << "the value waits for the release";

    Send(Kind::LeftUp, 500, kY);
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_EQ(slider->GetValue(), 100);
    EXPECT_EQ(slider->changes.size(), 4u) << "the release reports nothing";
    Repaint();
    // The thumb now covers 200 to 219, so this is its last column.
    EXPECT_EQ(PixelAt(219, kY), kThumbColour);
    EXPECT_EQ(PixelAt(150, kY), kGaugeColour);
}

TEST_F(kelSliderTest, SetValueIsLimitedToTheTrackAndPlacedAtTheNextShow)
{
    RecordingSlider* slider = MakeSlider();
    slider->SetValue(-5);
    EXPECT_EQ(slider->GetValue(), 0);
    // The upper limit is the track's length, 200 - 100. SetValue leaves the thumb where it is, and
    // Show then places it, at 100 + 30 for the value 30.
    slider->SetValue(150);
    EXPECT_EQ(slider->GetValue(), 100);
    EXPECT_EQ(slider->GetX(), 100);
    slider->SetValue(30);
    slider->Show();
    EXPECT_EQ(slider->GetX(), 130);
    // The slider hides its gauge along with itself, so nothing is left to see at x 140.
    slider->Hide();
    EXPECT_FALSE(slider->GetGauge()->IsVisible());
    Repaint();
    EXPECT_EQ(PixelAt(140, kY), kBlack);
}

TEST_F(kelSliderTest, APressOnTheTrackJumpsThereAndGoesOnDragging)
{
    RecordingSlider* slider = MakeSlider();
    // The thumb is centred on the pointer: 160 less half its width of 20 is 150, hence the value
    // 50. The report carries the pointer itself, 160, and its distance from the track's start, 60,
    // so it differs from the value.
    Send(Kind::LeftDown, 160, kY);
    EXPECT_EQ(slider->GetValue(), 50);
    EXPECT_EQ(slider->GetX(), 150);
    const std::vector<std::pair<int32_t, int32_t>> jump{{60, 160}};
    EXPECT_EQ(slider->changes, jump);
    EXPECT_TRUE(slider->IsDragging());
    // The grab is where the pointer is on the moved thumb.
    Send(Kind::MouseMove, 175, kY);
    // The offset is 160 - 150 = 10 here, so pointer 175 gives 165.
    EXPECT_EQ(slider->GetX(), 165);
    Send(Kind::LeftUp, 175, kY);
    EXPECT_EQ(slider->GetValue(), 65);
    Repaint();
    EXPECT_EQ(PixelAt(165, kY), kThumbColour);
    EXPECT_EQ(PixelAt(164, kY), kGaugeColour);

    // A press at the track's start cannot go below 0.
    Send(Kind::RightDown, 92, kY);
    // 92 less 10 is 82, which is held to the track's start, but the report is not limited and says
    // -8. On the gauge the right button works too, unlike on the thumb.
    EXPECT_EQ(slider->GetValue(), 0);
    EXPECT_EQ(slider->changes.back(), std::make_pair(-8, 92));
}

TEST_F(kelSliderTest, ADisabledSliderAndARightButtonPressDoNothing)
{
    RecordingSlider* slider = MakeSlider(false);
    // Lies under the slider's thumb and shows by its tracking whether a press got through.
    auto* beneath = Place(new kelButton, 100, 95, Base());
    Send(Kind::RightDown, 105, kY);
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_FALSE(beneath->IsTracking()) << "the right-button press is taken";
    Send(Kind::RightUp, 105, kY);

    RecordingSlider* disabled = MakeSlider();
    disabled->MoveTo(100, 200);
    disabled->Disable();
    Send(Kind::LeftDown, 105, 205);
    Send(Kind::MouseMove, 150, 205);
    EXPECT_FALSE(disabled->IsDragging());
    EXPECT_EQ(disabled->GetX(), 100);
    // Aimed at the row MakeSlider gives the gauge, where a press on an enabled slider would set
    // the value.
    Send(Kind::LeftDown, 160, kY);
    EXPECT_EQ(disabled->GetValue(), 0);
    EXPECT_TRUE(disabled->changes.empty());
}
