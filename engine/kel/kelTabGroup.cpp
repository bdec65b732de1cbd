/*
 * Gives tabs their common label fonts and swaps rows of tabs by their y. AddTab makes the tab
 * point back to the group, which is how the tab finds its fonts and asks for its row to come
 * forward.
 */
#include "engine/kel/kelTabGroup.h"

#include "engine/kel/kelTab.h"

#include <algorithm>

kelTabGroup::~kelTabGroup()
{
    for (int32_t i = 0; i < ButtonCount(); ++i)
        if (auto* tab = dynamic_cast<kelTab*>(ButtonAt(i)))
            tab->SetTabGroup(nullptr);
}

void kelTabGroup::AddTab(kelTab* tab)
{
    AddButton(tab);
    tab->SetTabGroup(this);
}

void kelTabGroup::SetTabFonts(int32_t newUncheckedNormal, int32_t newUncheckedPressed,
                              int32_t newCheckedNormal, int32_t newCheckedPressed)
{
    uncheckedNormal = newUncheckedNormal;
    uncheckedPressed = newUncheckedPressed;
    checkedNormal = newCheckedNormal;
    checkedPressed = newCheckedPressed;
}

void kelTabGroup::BringRowToFront(kelTab* tab)
{
    if (ButtonCount() == 0)
        return;
    int32_t greatest = ButtonAt(0)->GetY();
    for (int32_t i = 1; i < ButtonCount(); ++i)
        greatest = std::max(greatest, ButtonAt(i)->GetY());
    // Compared as a 16-bit value: rows lie on the screen, well inside its range.
    const int32_t front = static_cast<int16_t>(greatest);
    // Read before the loop, which moves this tab too. With rows at 10 and 30 and the tab in row
    // 10, the tabs at 10 go to 30 and those at 30 to 10.
    const int32_t row = tab->GetY();
    for (int32_t i = 0; i < ButtonCount(); ++i)
    {
        kelRadioButton* other = ButtonAt(i);
        if (row != front && other->GetY() == row)
            other->MoveTo(other->GetX(), front);
        else if (row != front && other->GetY() == front)
            other->MoveTo(other->GetX(), row);
        // This replaces the selected tab's raised priority as well, so kelTab::Check sets that
        // after this call.
        other->SetPriority(other->GetY());
    }
}
