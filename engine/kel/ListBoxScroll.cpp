/*
 * Passes the scroll bar's questions and moves on to the list box.
 */
#include "engine/kel/ListBoxScroll.h"

#include "engine/kel/kelListBox.h"

int32_t ListBoxScroll::GetItemCount()
{
    return listBox->GetCount();
}

int32_t ListBoxScroll::GetVisibleCount()
{
    return listBox->GetVisibleRows();
}

void ListBoxScroll::Scroll(int32_t direction, int32_t amount)
{
    // The target is not limited here: back by 5 from row 2 asks for row -3.
    if (direction == kBack)
        listBox->ScrollTo(listBox->GetTopRow() - amount);
    else if (direction == kForward)
        listBox->ScrollTo(listBox->GetTopRow() + amount);
}

void ListBoxScroll::SetPosition(int32_t newPosition)
{
    listBox->ScrollTo(newPosition);
}
