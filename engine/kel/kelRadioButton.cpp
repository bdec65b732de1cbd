/*
 * Lets the check box handle the event, then compares the state before and after to keep the group
 * to one choice.
 */
#include "engine/kel/kelRadioButton.h"

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelList.h"

kelRadioButton::~kelRadioButton()
{
    if (group)
        group->Remove(this);
}

int32_t kelRadioButton::HandleEvent(kelEvent& event)
{
    if (!IsEnabled() || !IsVisible() || event.claimed)
        return kelCheckBox::HandleEvent(event);
    const bool wasChecked = IsChecked();
    kelCheckBox::HandleEvent(event);
    // A click that cleared the checked button is undone, so clicking it again leaves the choice as
    // it was.
    if (wasChecked && !IsChecked())
        Check();
    else if (!wasChecked && IsChecked())
        UncheckOthers();
    return event.claimed;
}

void kelRadioButton::UncheckOthers()
{
    for (int32_t i = 0; group && i < group->Count(); ++i)
    {
        auto* other = static_cast<kelRadioButton*>(group->At(i));
        if (other != this && other->IsChecked())
            other->Uncheck();
    }
}
