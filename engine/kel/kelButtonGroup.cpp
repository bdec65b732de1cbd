/*
 * Holds radio buttons in a list, and answers or selects by value by walking it in order. AddButton
 * hands each button the list itself, so the buttons refer to something the group deletes. A
 * selection checks the matching buttons and unchecks the rest in one pass.
 */
#include "engine/kel/kelButtonGroup.h"

#include "engine/kel/kelList.h"
#include "engine/kel/kelRadioButton.h"

kelButtonGroup::~kelButtonGroup()
{
    // Must come before the delete, since the buttons would otherwise be left holding a deleted
    // list.
    for (int32_t i = 0; i < ButtonCount(); ++i)
        ButtonAt(i)->SetGroup(nullptr);
    delete buttons;
}

int32_t kelButtonGroup::ButtonCount() const
{
    return buttons ? buttons->Count() : 0;
}

kelRadioButton* kelButtonGroup::ButtonAt(int32_t index) const
{
    return buttons ? static_cast<kelRadioButton*>(buttons->At(index)) : nullptr;
}

void kelButtonGroup::AddButton(kelRadioButton* button)
{
    if (!kelList::AddOnce(buttons, button))
        return;
    button->SetGroup(buttons);
    button->SetPlane(plane);
}

int32_t kelButtonGroup::GetSelectedValue() const
{
    for (int32_t i = 0; i < ButtonCount(); ++i)
        if (ButtonAt(i)->IsChecked())
            return ButtonAt(i)->GetValue();
    return kNoValue;
}

void kelButtonGroup::SelectValue(int32_t value)
{
    for (int32_t i = 0; i < ButtonCount(); ++i)
    {
        kelRadioButton* button = ButtonAt(i);
        if (button->GetValue() == value)
        {
            // Checked before its action runs, so the action already sees the new state.
            button->Check();
            button->DoAction(0);
        }
        else
            button->Uncheck();
    }
}

void kelButtonGroup::Show()
{
    kelView::Show();
    for (int32_t i = 0; i < ButtonCount(); ++i)
        ButtonAt(i)->Show();
}

void kelButtonGroup::Hide()
{
    for (int32_t i = 0; i < ButtonCount(); ++i)
        ButtonAt(i)->Hide();
    kelView::Hide();
}
