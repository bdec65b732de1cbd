/*
 * Checks a bare dialog on a picture of known size: where its standard buttons stand, how keys
 * become answers, and how added features join it. The Dialog helper sets up the room and the
 * picture and returns a dialog already shown, so a test can press keys or read positions at once.
 * An answer is kept in the dialog as its result, and OK and Cancel also hide it while Help leaves
 * it open.
 */
#include "games/poker/room/ViewGroup.h"

#include "games/poker/room/GroupViewCancelButton.h"
#include "games/poker/room/GroupViewHelpButton.h"
#include "games/poker/room/GroupViewOKButton.h"
#include "tests/games/poker/room/PokerDialogFixture.h"

namespace
{
using namespace poker_dialogs;

constexpr int32_t kDialogView = 4950;
constexpr int32_t kWidth = 200;
constexpr int32_t kHeight = 150;
// The buttons' lower edge lies 38 above the bottom of the picture, at 112 of its 150.
constexpr int32_t kTop = kHeight - kButtonHeight - 38;

class ViewGroupTest : public PokerDialogTest
{
protected:
    // Enters the room afresh and makes a new dialog on each call. The expected places are worked
    // out from the picture's size, so the picture is written and set before the buttons are added.
    ViewGroup& Dialog(int32_t set)
    {
        WritePicture(kDialogView, kWidth, kHeight);
        Enter();
        dialog = new ViewGroup(false);
        dialog->SetPic(kDialogView, 0);
        dialog->PlaceAt(100, 50);
        dialog->AddButtons(set);
        dialog->Show();
        return *dialog;
    }

    // The dialog made last. Another call of Dialog overwrites the pointer, so a test that makes
    // several deletes each one first.
    ViewGroup* dialog = nullptr;
};

TEST_F(ViewGroupTest, EachButtonSetIsLaidOutAlongTheBottom)
{
    struct Case
    {
        int32_t set;
        // Measured from the dialog's left edge, not the screen's: the dialog stands at 100, yet a
        // button is expected at 38. A lone button goes to 70 and a pair to 38 and 103, whichever
        // two they are.
        int32_t okX, cancelX, helpX;
    };
    // -1: the set has no such button.
    const Case cases[] = {
        {ViewGroup::kNoButtons, -1, -1, -1}, {ViewGroup::kOK, 70, -1, -1},
        {ViewGroup::kHelp, -1, -1, 70},      {ViewGroup::kOKCancel, 38, 103, -1},
        {ViewGroup::kOKHelp, 38, -1, 103},
    };
    for (const Case& c : cases)
    {
        ViewGroup& group = Dialog(c.set);
        // In the same order as xs below, so that one index picks a button and its expected place.
        const kelButton* buttons[] = {group.GetOKButton(), group.GetCancelButton(),
                                      group.GetHelpButton()};
        const int32_t xs[] = {c.okX, c.cancelX, c.helpX};
        for (int32_t b = 0; b < 3; ++b)
        {
            // Settles that a button exists just when a place is given for it, so the skip below
            // passes over absent buttons only.
            ASSERT_EQ(buttons[b] != nullptr, xs[b] >= 0) << c.set << " " << b;
            if (!buttons[b])
                continue;
            EXPECT_EQ(buttons[b]->GetRect().left, xs[b]) << c.set << " " << b;
            EXPECT_EQ(buttons[b]->GetRect().top, kTop) << c.set << " " << b;
            EXPECT_TRUE(buttons[b]->IsVisible());
            EXPECT_EQ(buttons[b]->GetPriority(), 10);
        }
        delete dialog;
    }
}

TEST_F(ViewGroupTest, AnswersStayUntilTheOwnerClearsThem)
{
    ViewGroup& group = Dialog(ViewGroup::kOKCancel);
    Type(' ');
    EXPECT_EQ(group.GetResult(), ViewGroup::kResultOK);
    EXPECT_TRUE(group.IsHidden());
    // Hidden, the dialog ignores its hot keys; the answer stays.
    Type(27);
    Type(13);
    EXPECT_EQ(group.GetResult(), ViewGroup::kResultOK);
    // With the old answer cleared, the Cancel below can only come from the new key press.
    group.SetResult(ViewGroup::kNoResult);
    group.Show();
    Type(27);
    EXPECT_EQ(group.GetResult(), ViewGroup::kResultCancel);
    EXPECT_TRUE(group.IsHidden());
}

TEST_F(ViewGroupTest, HelpWithoutATopicOpensNothingButAnswers)
{
    ViewGroup& group = Dialog(ViewGroup::kOKHelp);
    Type('?');
    EXPECT_EQ(group.GetResult(), ViewGroup::kResultHelp);
    EXPECT_TRUE(group.IsShown());
    EXPECT_TRUE(platform.GetHelpOpened().empty());
    EXPECT_TRUE(platform.GetBoxes().empty());
    // The button's topic becomes the dialog's on each press.
    group.GetHelpButton()->SetHelpTopic(3);
    // The topic set on the button reaches the dialog only through the press.
    group.GetHelpButton()->Act(false);
    EXPECT_EQ(group.GetHelpTopic(), 3);
}

TEST_F(ViewGroupTest, AddedFeaturesJoinTheDialogShownOrHidden)
{
    // With no standard buttons, the three features below are the only ones the test adds, each by
    // a different call.
    ViewGroup& group = Dialog(ViewGroup::kNoButtons);
    auto* shown = new kelButton;
    shown->SetView(1003);
    group.AddButton(shown, true);
    kelText* text = group.AddText(2, 5, 6, 70, 20, kelText::kAlignCentre);
    auto* hidden = new kelText;
    // False keeps the text out of sight, but it still gets its plane, its priority and its
    // initialisation.
    group.AddFeature(hidden, false);
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (kelFeature* feature : {static_cast<kelFeature*>(shown), static_cast<kelFeature*>(text),
                                static_cast<kelFeature*>(hidden)})
    {
        EXPECT_EQ(feature->GetPlane(), &group);
        EXPECT_EQ(feature->GetPriority(), 10);
        EXPECT_TRUE(feature->IsInitialised());
    }
    EXPECT_TRUE(shown->IsVisible());
    EXPECT_TRUE(text->IsVisible());
    EXPECT_FALSE(hidden->IsVisible());
}
} // namespace
