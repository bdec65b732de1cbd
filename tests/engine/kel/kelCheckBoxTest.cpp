/*
 * Drives check boxes, radio buttons and button groups with simulated clicks and keys, then
 * compares their checked state, cel and actions. Box and Group place the widgets on the base
 * plane. A completed click runs the widget's action and then changes its checked state, and a
 * radio button's group unchecks the others. The recording widgets keep the state that each action
 * found, so a test sees the order of action and change as well as the end result.
 */
#include "engine/kel/kelCheckBox.h"

#include "engine/kel/kelButtonGroup.h"
#include "engine/kel/kelRadioButton.h"
#include "engine/kel/kelText.h"
#include "tests/engine/kel/WidgetFixture.h"

#include <vector>

namespace
{
using Kind = PlatformMessage::Kind;

// Notes the checked state each action saw.
template <class Base> class Recording : public Base
{
public:
    using Base::Base;
    // Doesn't call the base's DoAction, so the checking seen in these tests happens outside it.
    // The this-> is needed because Base is a template parameter, and an inherited member is not
    // found through it otherwise.
    void DoAction(int32_t) override { seen.push_back(this->IsChecked()); }
    std::vector<bool> seen;
};
using RecordingBox = Recording<kelCheckBox>;
using RecordingRadio = Recording<kelRadioButton>;

class kelCheckBoxTest : public WidgetTest
{
protected:
    // A box at (100, 100) with the label "Sound" 50 pixels right of it.
    RecordingBox* Box(bool checked = false)
    {
        auto* box = new RecordingBox(checked);
        box->SetLabel("Sound");
        box->SetLabelGap(50);
        return Place(box, 100, 100, Base());
    }

    // Three radio buttons in a group, values 10, 20, 30 at y 100, 130, 160; the first checked.
    kelButtonGroup* Group(std::vector<RecordingRadio*>& radios)
    {
        auto* group = new kelButtonGroup;
        group->SetPlane(Base());
        group->Init();
        group->Show();
        for (int32_t i = 0; i < 3; ++i)
        {
            auto* radio = new RecordingRadio(10 * (i + 1), i == 0);
            group->AddButton(radio);
            radios.push_back(Place(radio, 100, 100 + 30 * i, Base()));
        }
        return group;
    }
};
} // namespace

TEST_F(kelCheckBoxTest, AClickOnTheBoxOrItsLabelToggles)
{
    RecordingBox* box = Box();
    kelText* label = box->GetLabel();
    // The left edge is the box's 100 plus the gap of 50. The click at (160, 105) below therefore
    // hits the label, and the one at (120, 110) the box itself.
    EXPECT_EQ(label->GetRect(), (Rect{150, 100, 180, 110})) << "one line of text, beside the box";
    EXPECT_EQ(box->GetCel(), 0);
    Click(160, 105);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(box->GetCel(), 7) << "checked, under the mouse";
    Click(120, 110);
    EXPECT_FALSE(box->IsChecked());
    // The action comes before the toggle.
    EXPECT_EQ(box->seen, (std::vector<bool>{false, true}));

    Send(Kind::RightDown, 120, 110);
    Send(Kind::RightUp, 120, 110);
    EXPECT_TRUE(box->IsChecked()) << "the right button toggles too";
    // The fifth cel is for a checked box with the mouse elsewhere. It is the only 6 in this list,
    // so seeing 6 after the mouse leaves proves which entry was used.
    box->SetCheckLookCels(0, 1, 2, 3, 6, 5, 4, 7);
    Send(Kind::MouseMove, 300, 300);
    EXPECT_EQ(box->GetCel(), 6);
}

TEST_F(kelCheckBoxTest, OnlyACompletedClickToggles)
{
    RecordingBox* box = Box(true);
    box->SetHotKey('s');
    Type('s');
    EXPECT_TRUE(box->IsChecked()) << "a hot key acts without toggling";
    EXPECT_EQ(box->seen, (std::vector<bool>{true}));
    Send(Kind::LeftDown, 120, 110);
    Send(Kind::LeftUp, 300, 300);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(box->seen.size(), 1u) << "a release elsewhere neither acts nor toggles";
    box->Disable();
    // A disabled box ignores even a complete click. It shows cel 6 although the mouse is over it,
    // where an enabled checked box shows 7.
    Click(120, 110);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(box->GetCel(), 6);
}

TEST_F(kelCheckBoxTest, AClickChecksARadioButtonAndUnchecksTheOthers)
{
    std::vector<RecordingRadio*> radios;
    kelButtonGroup* group = Group(radios);
    EXPECT_EQ(group->GetSelectedValue(), 10);
    // Lands on the third button, whose top is at y 160. Its action still sees false, because a
    // radio button also acts before it becomes checked.
    Click(120, 170);
    EXPECT_FALSE(radios[0]->IsChecked());
    EXPECT_FALSE(radios[1]->IsChecked());
    EXPECT_TRUE(radios[2]->IsChecked());
    EXPECT_EQ(radios[2]->seen, (std::vector<bool>{false}));
    EXPECT_EQ(group->GetSelectedValue(), 30);

    // The checked one stays checked, and acts.
    Click(120, 170);
    EXPECT_TRUE(radios[2]->IsChecked());
    EXPECT_EQ(radios[2]->seen.size(), 2u);
    EXPECT_FALSE(radios[0]->IsChecked());
    EXPECT_EQ(radios[2]->GetCel(), 7);
    EXPECT_EQ(radios[0]->GetCel(), 0);
}

TEST_F(kelCheckBoxTest, AGroupSelectsByValue)
{
    std::vector<RecordingRadio*> radios;
    kelButtonGroup* group = Group(radios);
    // No button has the value 99, so the selection is cleared instead of staying at 10.
    group->SelectValue(99);
    for (RecordingRadio* radio : radios)
        EXPECT_FALSE(radio->IsChecked());
    EXPECT_EQ(group->GetSelectedValue(), kelButtonGroup::kNoValue);

    auto* twin = new RecordingRadio(20, 0);
    group->AddButton(twin);
    // Adding a button that is already in the group changes nothing: three buttons and the twin
    // make 4, not 5.
    group->AddButton(twin);
    EXPECT_EQ(group->ButtonCount(), 4);
    group->SelectValue(20);
    EXPECT_TRUE(radios[1]->IsChecked());
    EXPECT_TRUE(twin->IsChecked());
    // Selecting by value checks the button first and acts afterwards, the reverse of a click, so
    // the one recorded action sees true.
    EXPECT_EQ(twin->seen, (std::vector<bool>{true}));
    EXPECT_EQ(group->GetSelectedValue(), 20);

    EXPECT_EQ(kelButtonGroup().GetSelectedValue(), kelButtonGroup::kNoValue);
    // The twin was never placed on a plane, so no cast deletes it and the test has to.
    delete twin;
}

TEST_F(kelCheckBoxTest, HidingAGroupHidesItsButtonsAndShowingShowsThemAll)
{
    std::vector<RecordingRadio*> radios;
    kelButtonGroup* group = Group(radios);
    group->Hide();
    for (RecordingRadio* radio : radios)
        EXPECT_FALSE(radio->IsVisible());
    Click(120, 110);
    EXPECT_TRUE(radios[0]->seen.empty());
    group->Show();
    for (RecordingRadio* radio : radios)
        EXPECT_TRUE(radio->IsVisible());
}

// Either may go first: the buttons belong to the plane's cast, the list to the group.
TEST_F(kelCheckBoxTest, AGroupAndItsButtonsForgetEachOtherWhenDeleted)
{
    std::vector<RecordingRadio*> radios;
    kelButtonGroup* group = Group(radios);
    // The buttons after a deleted one move down, so radios[2] is now at index 1.
    delete radios[1];
    EXPECT_EQ(group->ButtonCount(), 2);
    EXPECT_EQ(group->ButtonAt(1), radios[2]);
    delete group;
    EXPECT_EQ(radios[0]->GetGroup(), nullptr);
    Click(120, 160);
    EXPECT_TRUE(radios[2]->IsChecked());
    EXPECT_TRUE(radios[0]->IsChecked()) << "without a group nothing else is unchecked";
}
