/*
 * Refuses the entry already chosen in drop-list style and keeps run-time ids free of gaps when an
 * entry goes. Both removals walk the entries by index until GetItem gives null.
 */
#include "engine/kel/kelDropList.h"

#include "engine/kel/MenuDataRecord.h"
#include "engine/kel/kelColor.h"
#include "engine/kel/kelPopUpMenuItem.h"
#include "engine/kel/kelRect.h"

#include <cstring>

kelDropList::kelDropList(bool dropListStyle, bool modal) : kelPopUpMenu(dropListStyle, modal)
{
    GetFrame()->SetFillColor(kelColorFace.red, kelColorFace.green, kelColorFace.blue);
    GetFrame()->SetFrameColor(0, 0, 0);
}

int32_t kelDropList::CanSelect(int32_t id)
{
    const kelPopUpMenuItem* item = FindItem(id);
    return item && item->IsEnabled() && !(IsDropListStyle() && id == GetSelection());
}

void kelDropList::RemoveItem(const char* text)
{
    for (int32_t i = 0; kelPopUpMenuItem* item = GetItem(i); ++i)
    {
        if (std::strcmp(item->GetText(), text) == 0)
        {
            DeleteItem(item);
            break;
        }
    }
    // The count is brought up to date before the ids close up: of 50000, 50001 and 50002, removing
    // the middle one leaves 50000 and 50001. Lower ids keep their values.
    SetItemCount(Items().Count());
    int32_t next = MenuDataRecord::kFirstRunTimeId;
    for (int32_t i = 0; kelPopUpMenuItem* item = GetItem(i); ++i)
        if (item->GetId() >= MenuDataRecord::kFirstRunTimeId)
            item->SetId(next++);
}

void kelDropList::RemoveAllItems()
{
    while (kelPopUpMenuItem* item = GetItem(0))
        DeleteItem(item);
}
