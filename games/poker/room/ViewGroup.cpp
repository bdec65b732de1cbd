/*
 * Gives the poker dialogs their standard buttons, their closing result and helpers that attach
 * further controls. AddButtons turns a set number into at most two buttons through kSets and lays
 * each one out with PlaceStandardButton, which reads the dialog's width and height at that moment.
 * OnOK and OnCancel store a result code and hide the dialog, while OnHelp stores one without
 * hiding it. The standard buttons are owned here and deleted with the dialog.
 */
#include "games/poker/room/ViewGroup.h"

#include "engine/kel/kelFeature.h"
#include "engine/kel/kelText.h"
#include "engine/platform/Window.h"
#include "games/poker/room/GroupViewCancelButton.h"
#include "games/poker/room/GroupViewHelpButton.h"
#include "games/poker/room/GroupViewOKButton.h"

#include <utility>

namespace
{
constexpr int32_t kPriority = 10;
// Two buttons stand either side of the centre line.
constexpr int32_t kLeftGap = 2;
constexpr int32_t kRightGap = 3;

constexpr int32_t kOKView = 1003;
constexpr int32_t kOKFont = 35;
constexpr int32_t kOKPressedFont = 36;
constexpr int32_t kCancelView = 8303;
constexpr int32_t kHelpView = 8305;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kSpace = ' ';
constexpr uint8_t kEscape = 27;
constexpr uint8_t kQuestionMark = '?';

struct SetMembers
{
    bool ok, cancel, help;
};
// Indexed by ButtonSet, so the rows must keep the enum's order: row 3 is kOKCancel, with OK and
// Cancel but no Help.
constexpr SetMembers kSets[] = {
    {false, false, false}, {true, false, false}, {false, false, true},
    {true, true, false},   {true, false, true},
};
} // namespace

ViewGroup::ViewGroup(bool modal) : kelDialogBox(0, modal) {}

ViewGroup::~ViewGroup()
{
    // Each pointer is already null when its button's destructor runs, so the getters cannot hand
    // out a button that is being destroyed.
    delete std::exchange(okButton, nullptr);
    delete std::exchange(cancelButton, nullptr);
    delete std::exchange(helpButton, nullptr);
}

void ViewGroup::OnOK()
{
    result = kResultOK;
    Hide();
}

void ViewGroup::OnCancel()
{
    result = kResultCancel;
    Hide();
}

void ViewGroup::OnHelp()
{
    // Topic 0 opens no help, but the result is still set.
    if (helpTopic != 0)
        ShowHelpTopic(helpTopic);
    result = kResultHelp;
}

void ViewGroup::AddButtons(int32_t set)
{
    // A number outside the enum adds no buttons and never reaches the table.
    if (set < kNoButtons || set > kOKHelp)
        return;
    const SetMembers& members = kSets[set];
    // Each bool adds 0 or 1, so kOKHelp counts 2.
    const int32_t count = members.ok + members.cancel + members.help;
    int32_t index = 0;
    if (members.ok)
    {
        okButton = new GroupViewOKButton(this);
        okButton->SetPlane(this);
        okButton->SetLabelFonts(kOKFont, kOKPressedFont, -1);
        okButton->SetLabel("OK");
        okButton->SetView(kOKView);
        okButton->SetLookCels(4, 5, 6, 7);
        okButton->SetHotKey(kEnter);
        okButton->SetHotKey2(kSpace);
        PlaceStandardButton(okButton, index++, count);
    }
    if (members.cancel)
    {
        cancelButton = new GroupViewCancelButton(this);
        cancelButton->SetPlane(this);
        cancelButton->SetView(kCancelView);
        cancelButton->SetHotKey(kEscape);
        PlaceStandardButton(cancelButton, index++, count);
    }
    if (members.help)
    {
        helpButton = new GroupViewHelpButton(this);
        helpButton->SetPlane(this);
        helpButton->SetView(kHelpView);
        helpButton->SetHotKey(kQuestionMark);
        PlaceStandardButton(helpButton, index++, count);
    }
}

void ViewGroup::PlaceStandardButton(kelButton* button, int32_t index, int32_t count)
{
    button->InitButton(0, 0);
    button->Hide();
    button->Enable();
    button->SetPriority(kPriority);
    button->Show();
    const int32_t width = GetWidth();
    const int32_t w = button->GetWidth();
    // A lone button is centred: in a dialog 400 wide, a button 80 wide starts at 160. Of two, the
    // left one starts at 200 - 80 - 2 = 118 and the right one at 203, which leaves 5 between them.
    int32_t x = width / 2 - w / 2;
    if (count == 2)
        x = index == 0 ? width / 2 - w - kLeftGap : width / 2 + kRightGap;
    button->MoveTo(x, GetHeight() - button->GetHeight() - kBottomMargin);
}

void ViewGroup::AddFeature(kelFeature* feature, bool shown)
{
    feature->SetPlane(this);
    feature->SetPriority(kPriority);
    feature->Init();
    if (shown)
        feature->Show();
    else
        feature->Hide();
}

void ViewGroup::AddButton(kelButton* button, bool shown)
{
    button->SetPlane(this);
    button->SetPriority(kPriority);
    button->InitButton(0, 0);
    if (shown)
        button->Show();
    else
        button->Hide();
}

kelText* ViewGroup::AddText(int32_t font, int32_t x, int32_t y, int32_t width, int32_t height,
                            int32_t alignment)
{
    auto* text = new kelText;
    text->SetFont(font);
    text->SetWidth(width);
    text->SetHeight(height);
    text->SetAlignment(alignment);
    text->MoveTo(x, y);
    AddFeature(text, true);
    return text;
}

void ViewGroup::AddPictureButton(kelButton* button, int32_t view, int32_t x, int32_t y)
{
    // The view and the looks are set before AddButton initialises the button, and the move comes
    // last.
    button->SetPlane(this);
    button->SetView(view);
    button->SetLookCels(0, 1, 1, 0);
    button->Enable();
    AddButton(button, true);
    button->MoveTo(x, y);
}

void ViewGroup::AddAnswerButton(kelButton* button, int32_t view, int32_t x, int32_t y)
{
    button->SetPlane(this);
    button->SetView(view);
    button->SetHotKey(kSpace);
    button->SetHotKey2(kEnter);
    button->SetLookCels(0, 2, 2, 0);
    button->Enable();
    AddButton(button, true);
    button->MoveTo(x, y);
}
