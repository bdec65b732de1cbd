#pragma once

#include "engine/kel/kelPopUpMenu.h"

#include <cstdint>

// The pop-up menu as a choice field: a flat list under its button, framed in black, whose
// chosen entry's text becomes the button's label. Choosing the entry already chosen only closes
// it.
class kelDropList : public kelPopUpMenu
{
public:
    kelDropList(bool dropListStyle, bool modal);

    int32_t CanSelect(int32_t id) override;
    // The run-time entries after it are renumbered from 50000 in their order.
    virtual void RemoveItem(const char* text);
    // An empty list no longer opens.
    virtual void RemoveAllItems();
};
