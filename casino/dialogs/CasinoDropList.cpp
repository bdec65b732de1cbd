/*
 * Finds menus by number in a table that the list only views, so the table must outlive the list.
 */
#include "casino/dialogs/CasinoDropList.h"

#include "engine/kel/MenuDataRecord.h"

CasinoDropList::CasinoDropList(std::span<const MenuDataRecord> menus)
    : kelDropList(true, true), menus(menus)
{
}

CasinoDropList::~CasinoDropList()
{
    // Release clears this callback first, so a keeper that deletes the list is not called back.
    if (onDeleted)
        onDeleted();
}

const MenuDataRecord* CasinoDropList::GetMenuData(int32_t menuNumber)
{
    for (const MenuDataRecord& record : menus)
        if (record.menuNumber == menuNumber)
            return &record;
    return nullptr;
}

void CasinoDropList::BuildFor(kelPopUpButton* button, int32_t menuNumber)
{
    SetButton(button);
    Build(GetMenuData(menuNumber), false);
}
