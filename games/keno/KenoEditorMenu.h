#pragma once

#include "engine/kel/kelDropList.h"

#include <cstdint>

class KenoTicketEditor;

// The editor's two pop-ups under their buttons: the kind of a new ticket (items 406 to 412, a
// choice field) and the play menu (Quick Play, item 404, and the draw intervals), whose items
// act every time they are chosen.
class KenoEditorMenu : public kelDropList
{
public:
    KenoEditorMenu(KenoTicketEditor* editor, bool choiceField);
    int32_t CanSelect(int32_t id) override;
    void ItemChosen(int32_t id) override;

private:
    KenoTicketEditor* editor;
    bool choiceField;
};
