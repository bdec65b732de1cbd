#pragma once

#include "engine/kel/kelButtonGroup.h"
#include "engine/kel/kelText.h"

#include <cstdint>

class kelTab;

// The group of a dialog's tabs: their label fonts, and the rows of tabs that stand behind one
// another, the front row lowest on the screen.
class kelTabGroup : public kelButtonGroup
{
public:
    kelTabGroup() = default;
    // The tabs stay, and forget the group.
    ~kelTabGroup() override;

    void AddTab(kelTab* tab);
    void SetTabFonts(int32_t uncheckedNormal, int32_t uncheckedPressed, int32_t checkedNormal,
                     int32_t checkedPressed);
    // The tab's row and the front row trade places; lower rows draw over higher ones.
    void BringRowToFront(kelTab* tab);

    int32_t GetUncheckedFont() const { return uncheckedNormal; }
    int32_t GetUncheckedPressedFont() const { return uncheckedPressed; }
    int32_t GetCheckedFont() const { return checkedNormal; }
    int32_t GetCheckedPressedFont() const { return checkedPressed; }

private:
    int32_t uncheckedNormal = kelText::kDefaultFont;
    int32_t uncheckedPressed = kelText::kDefaultFont;
    int32_t checkedNormal = kelText::kDefaultFont;
    int32_t checkedPressed = kelText::kDefaultFont;
};
