/*
 * Passes chosen items to the editor. The play menu accepts any enabled item, even the one chosen
 * last, while the kind menu leaves that to kelDropList.
 */
#include "games/keno/KenoEditorMenu.h"

#include "engine/kel/kelPopUpMenuItem.h"
#include "games/keno/KenoTicketEditor.h"

KenoEditorMenu::KenoEditorMenu(KenoTicketEditor* owner, bool isChoiceField)
    : kelDropList(true, false), editor(owner), choiceField(isChoiceField)
{
}

int32_t KenoEditorMenu::CanSelect(int32_t id)
{
    if (choiceField)
        return kelDropList::CanSelect(id);
    const kelPopUpMenuItem* item = FindItem(id);
    return item && item->IsEnabled();
}

void KenoEditorMenu::ItemChosen(int32_t id)
{
    editor->MenuItemChosen(id);
}
