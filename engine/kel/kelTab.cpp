#include "engine/kel/kelTab.h"

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelList.h"
#include "engine/kel/kelTabGroup.h"
#include "engine/kel/kelText.h"

namespace
{
// A tab in front draws over the other tabs, whose priorities are their rows' y.
constexpr int32_t kSelectedTabPriority = 100;
} // namespace

kelTab::kelTab(int32_t value, int32_t, int32_t, int32_t checked) : kelRadioButton(value, checked)
{
    SetLabelAlignment(kelText::kAlignCentre | kelText::kAlignMiddle);
}

kelTab::~kelTab()
{
    delete page;
}

// Pressed and under the mouse a tab looks as it does at rest; only disabled has a cel of its own.
void kelTab::Init()
{
    InitButton(0, 0);
    if (kelText* label = GetLabel())
    {
        label->SetWidth(GetWidth());
        label->SetHeight(GetHeight());
    }
    SetCheckLookCels(0, 0, 1, 0, 4, 4, 5, 4);
}

// The press both presses and releases the tab, so it is selected at once.
int32_t kelTab::HandleEvent(kelEvent& event)
{
    const bool pressedOnTab = IsEnabled() && IsVisible() && !event.claimed &&
                              event.type == kelEvent::kButtonDown && ContainsEvent(event);
    kelRadioButton::HandleEvent(event);
    if (!pressedOnTab)
        return event.claimed;
    event.type = kelEvent::kButtonUp;
    event.claimed = 0;
    return kelRadioButton::HandleEvent(event);
}

void kelTab::UpdateLook()
{
    kelCheckBox::UpdateLook();
    const bool underPointer = GetLook() == kLookPressed || GetLook() == kLookOver;
    if (IsChecked() && underPointer)
        if (kelText* label = GetLabel())
            label->SetFont(NormalLabelFont());
}

void kelTab::Check()
{
    kelCheckBox::Check();
    if (tabGroup)
        SetLabelFonts(tabGroup->GetCheckedFont(), tabGroup->GetCheckedPressedFont(), -1);
    Show();
    ForEachPageMember(&kelFeature::Show);
    if (tabGroup)
        tabGroup->BringRowToFront(this);
    SetPriority(kSelectedTabPriority);
}

void kelTab::Uncheck()
{
    kelCheckBox::Uncheck();
    if (tabGroup)
        SetLabelFonts(tabGroup->GetUncheckedFont(), tabGroup->GetUncheckedPressedFont(), -1);
    Show();
    ForEachPageMember(&kelFeature::Hide);
}

void kelTab::AddToPage(kelFeature* feature)
{
    if (kelList::AddOnce(page, feature))
        feature->SetPlane(plane);
}

void kelTab::ForEachPageMember(void (kelFeature::*operation)())
{
    for (int32_t i = 0; page && i < page->Count(); ++i)
        (static_cast<kelFeature*>(page->At(i))->*operation)();
}
