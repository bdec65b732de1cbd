/*
 * Checks the rules behind two dialogs without creating any window. MakePlayLayout::For turns the
 * facts of a turn into picture, labels, button height and amounts, and DiscardMarks keeps track of
 * which cards a player has clicked to throw away.
 */
#include "games/poker/online/DiscardMarks.h"
#include "games/poker/online/MakePlayLayout.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
TEST(MakePlayLayoutTest, ButtonsByTurn)
{
    using Turn = MakePlayLayout::Turn;
    struct Case
    {
        const char* name;
        Turn turn;
        int32_t picture;
        const char* call;
        const char* raise;
        bool raiseEnabled;
        int32_t toCall;
    };
    // The turn values are positional: the bankroll comes first, the amount asked second and the
    // minimum bet last. With 120 in hand and 100 to call only 20 remain, less than the minimum of
    // 50, so the raise button is disabled. With 80 in hand and 100 asked, the amount to call is
    // cut to 80.
    const Case cases[] = {
        {"nothing to call",
         {1000, 0, false, true, 0, false, false, 50},
         100015,
         "Check",
         "Open...",
         true,
         0},
        {"nothing to call, opening barred",
         {1000, 0, false, true, 0, false, true, 50},
         100015,
         "Check",
         "Open...",
         false,
         0},
        {"nothing to call, too poor to open",
         {40, 0, false, true, -1, false, false, 50},
         100015,
         "Check",
         "Open...",
         false,
         0},
        {"a bet to call with room to raise",
         {1000, 100, true, false, -1, false, false, 50},
         100014,
         "Call",
         "Raise...",
         true,
         100},
        {"a bet to call, no raise left",
         {1000, 100, false, false, 0, false, false, 50},
         100014,
         "Call",
         "Raise...",
         false,
         100},
        {"a raise that would leave less than the minimum",
         {120, 100, true, false, -1, false, false, 50},
         100014,
         "Call",
         "Raise...",
         false,
         100},
        {"more to call than the bankroll",
         {80, 100, false, false, 0, false, false, 50},
         100014,
         "Call",
         "Raise...",
         false,
         80},
        {"opened earlier",
         {1000, 0, false, true, 0, true, false, 50},
         100015,
         "Check",
         "Raise...",
         true,
         0},
    };
    for (const Case& c : cases)
    {
        const MakePlayLayout layout = MakePlayLayout::For(c.turn);
        EXPECT_EQ(layout.picture, c.picture) << c.name;
        // The button height goes with the picture: 74 for the one without a call and 101 for the
        // one with a call.
        EXPECT_EQ(layout.buttonsY, c.picture == 100015 ? 74 : 101) << c.name;
        EXPECT_STREQ(layout.callLabel, c.call) << c.name;
        EXPECT_STREQ(layout.raiseLabel, c.raise) << c.name;
        EXPECT_EQ(layout.raiseEnabled, c.raiseEnabled) << c.name;
        EXPECT_EQ(layout.toCall, c.toCall) << c.name;
        EXPECT_EQ(layout.amountShown, c.toCall > 0) << c.name;
    }
}

TEST(DiscardMarksTest, AtMostThreeAndNeverPastTheMaximum)
{
    DiscardMarks marks;
    marks.Reset(5);
    for (int32_t button : {0, 1, 2})
        EXPECT_TRUE(marks.Toggle(button));
    // Three marks are the limit even with a maximum of 5, so a fourth is refused until one is
    // taken back. Clicking a marked button again removes its mark and makes room for button 4.
    EXPECT_FALSE(marks.Toggle(3));
    EXPECT_FALSE(marks.IsMarked(3));
    EXPECT_EQ(marks.Count(), 3);
    EXPECT_TRUE(marks.Toggle(1));
    EXPECT_FALSE(marks.IsMarked(1));
    EXPECT_TRUE(marks.Toggle(4));
    EXPECT_EQ(marks.ByCard(), (std::array<bool, 5>{true, false, true, false, true}));

    // Reset clears the old marks as well as setting the new maximum, so nothing carries over from
    // the previous draw.
    marks.Reset(2);
    EXPECT_EQ(marks.Count(), 0);
    EXPECT_TRUE(marks.Toggle(0));
    EXPECT_TRUE(marks.Toggle(1));
    // Past the maximum the click counts but the card stays held.
    EXPECT_TRUE(marks.Toggle(2));
    EXPECT_FALSE(marks.IsMarked(2));
    EXPECT_EQ(marks.Count(), 2);
    // Buttons 0 and 1 stand rightmost, over the last two cards.
    EXPECT_EQ(marks.ByCard(), (std::array<bool, 5>{false, false, false, true, true}));
    // The buttons run from 0 to 4, so 5 names no card and the click is refused.
    EXPECT_FALSE(marks.Toggle(5));
}
} // namespace
