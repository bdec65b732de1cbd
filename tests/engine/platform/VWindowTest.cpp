/*
 * Checks how the window gathers changed rectangles and what it copies to the screen. Added
 * rectangles go into a list of records and also into one union; UpdateScreen copies the union and
 * empties both. The tests read the records from the window and the copies from the headless
 * platform's blit log.
 */
#include "engine/platform/VWindow.h"

#include "engine/kel/kelRECT.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
class DirtyRectTest : public test_support::HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        MakeApplication();
        // Blits logged while the application was being made would upset the counts below, so this
        // comes last.
        platform.ClearBlits();
    }

    std::vector<Rect> Records() const
    {
        std::vector<Rect> records;
        const kelList& list = TheApplication->GetWindow()->GetDirtyList();
        for (int32_t i = 0; i < list.Count(); ++i)
            records.push_back(static_cast<kelRECT*>(list.At(i))->rect);
        return records;
    }

    void Add(const std::vector<Rect>& rects)
    {
        for (const Rect& rect : rects)
            GameWindow().AddDirtyRect(rect);
    }
};

TEST_F(DirtyRectTest, OverlappingRectanglesMergeAndTouchingOnesStayApart)
{
    struct Case
    {
        const char* name;
        std::vector<Rect> added;
        std::vector<Rect> records;
    };
    // In the chain, the third rectangle joins the first as 0 to 12. The fourth, 11 to 31,
    // stretches that to 0 to 31, which now overlaps 30 to 40 and ends as 0 to 40.
    const Case cases[] = {
        {"overlap", {{0, 0, 10, 10}, {5, 5, 20, 20}}, {{0, 0, 20, 20}}},
        {"touching", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 10, 10}, {10, 0, 20, 10}}},
        // The merged box overlaps the third record, so the scan starts over and takes it too.
        {"chain",
         {{0, 0, 10, 10}, {30, 0, 40, 10}, {8, 0, 12, 10}, {11, 0, 31, 10}},
         {{0, 0, 40, 10}}},
        {"empty and inverted", {{5, 5, 5, 10}, {10, 10, 0, 0}}, {}},
    };
    for (const Case& c : cases)
    {
        // Without this, records from the case before would merge with the new ones.
        GameWindow().ClearDirty();
        Add(c.added);
        EXPECT_EQ(Records(), c.records) << c.name;
    }
}

TEST_F(DirtyRectTest, EleventhRectangleRedrawsTheViewButCopiesOnlyTheUnion)
{
    std::vector<Rect> rects;
    // The rectangles lie 10 pixels apart, so none merge and the eleventh really is an eleventh
    // record. It ends at 10 x 20 + 10 = 210, the right edge of the union.
    for (int32_t i = 0; i < 11; ++i)
        rects.push_back({i * 20, 100, i * 20 + 10, 110});
    Add(rects);
    EXPECT_EQ(Records(), (std::vector<Rect>{{0, 0, 640, 480}}));
    EXPECT_EQ(GameWindow().GetDirtyUnion(), (Rect{0, 100, 210, 110}));

    GameWindow().UpdateScreen();
    ASSERT_EQ(platform.GetBlits().size(), 1u);
    EXPECT_EQ(platform.GetBlits()[0].source, (Rect{0, 100, 210, 110}));
    EXPECT_TRUE(Records().empty());
    EXPECT_TRUE(GameWindow().GetDirtyUnion().IsEmpty());
}

TEST_F(DirtyRectTest, HiddenWindowCollectsNothing)
{
    GameWindow().Hide();
    GameWindow().AddDirtyRect({0, 0, 10, 10});
    EXPECT_TRUE(Records().empty());
    EXPECT_TRUE(GameWindow().GetDirtyUnion().IsEmpty());
}

TEST_F(DirtyRectTest, UpdateCopiesOnlyWhatChanged)
{
    GameWindow().UpdateScreen();
    EXPECT_TRUE(platform.GetBlits().empty());

    Add({{0, 0, 10, 10}});
    // Clearing drops the union as well as the records, so the next update has nothing to copy.
    GameWindow().ClearDirty();
    GameWindow().UpdateScreen();
    EXPECT_TRUE(platform.GetBlits().empty());

    Add({{600, 470, 700, 500}});
    // The repaint copies the whole view at once, and the update after it still copies the pending
    // union, which gives two blits.
    GameWindow().RepaintScreen();
    GameWindow().UpdateScreen();
    ASSERT_EQ(platform.GetBlits().size(), 2u);
    EXPECT_EQ(platform.GetBlits()[0].source, (Rect{0, 0, 640, 480})); // the repaint keeps the union
    EXPECT_EQ(platform.GetBlits()[1].source, (Rect{600, 470, 640, 480})); // clipped to the view
}
} // namespace
