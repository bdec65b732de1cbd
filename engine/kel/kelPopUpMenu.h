#pragma once

#include "engine/kel/kelList.h"
#include "engine/kel/kelPlane.h"

#include <cstdint>

class kelEvent;
class kelPopUpButton;
class kelPopUpMenuItem;
class kelRect;
struct MenuDataRecord;

// A plane holding a vertical list of items built from a menu record, with separators, check
// marks, disabled items, hot keys and sub-menus that open after a short rest on their item. While
// open it captures the mouse; the chosen item's id goes to ItemChosen. In drop-list style it is a
// flat list that opens under its button and writes the chosen text into the button's label.
class kelPopUpMenu : public kelPlane
{
public:
    static constexpr int32_t kBevelPieces = 6;

    kelPopUpMenu(bool dropListStyle, bool modal);
    ~kelPopUpMenu() override;

    int32_t HandleEvent(kelEvent& event) override;
    // Null in the base; derived menus search their table.
    virtual const MenuDataRecord* GetMenuData(int32_t menuNumber) { return nullptr; }
    virtual int32_t CanSelect(int32_t id) { return 1; }
    // Chooses the item when allowed; the menu closes either way.
    virtual void SelectItem(kelPopUpMenuItem* item);
    virtual void ItemChosen(int32_t id) {}
    virtual void Open();
    virtual void Close();
    // (x, y) in `from`'s coordinates.
    virtual int32_t ContainsPoint(int32_t x, int32_t y, kelPlane* from);
    virtual kelPopUpMenu* NewSubMenu();

    void SetButton(kelPopUpButton* button);
    // The button is going; this menu and its sub-menus forget it.
    void ForgetButton(kelPopUpButton* button);
    void Build(const MenuDataRecord* record, bool isSubMenu);
    // Closes this menu and the menus above it in the chain.
    void CloseAll();
    void SetSelection(int32_t id);
    int32_t GetSelection() const { return selection; }
    // Depth first, into sub-menus before the next item.
    kelPopUpMenuItem* FindItem(int32_t id) const;
    void CheckItem(int32_t id);
    void UncheckItem(int32_t id);
    bool IsItemChecked(int32_t id) const;
    void EnableItem(int32_t id);
    void DisableItem(int32_t id);
    bool IsItemEnabled(int32_t id) const;
    int32_t GetHighlightedId() const;
    kelPopUpMenuItem* GetItem(int32_t index) const;
    int32_t GetItemCount() const { return itemCount; }
    // Kept on the screen; the parts are re-placed inside.
    void PlaceAt(int32_t x, int32_t y);
    // With `deep`, also the items of the open sub-menus below.
    void UnhighlightAll(bool deep);
    void CloseSubMenusExcept(const kelPopUpMenuItem* keep);

    void SetParentItem(kelPopUpMenuItem* item) { parentItem = item; }
    void ForgetParentItem() { parentItem = nullptr; }
    kelPopUpMenuItem* GetParentItem() const { return parentItem; }
    kelPopUpButton* GetButton() const { return ownerButton; }
    bool IsDropListStyle() const { return dropListStyle; }
    bool IsPressed() const { return pressed; }
    int32_t GetMenuNumber() const { return menuNumber; }
    kelRect* GetFrame() const { return frame; }
    kelRect* GetBevel(int32_t piece) const { return bevel[piece]; }

protected:
    kelList& Items() { return items; }
    void SetItemCount(int32_t count) { itemCount = count; }
    void DeleteItem(kelPopUpMenuItem* item);
    void SetLabelFromSelection();

private:
    kelPopUpMenu* Root();
    // The menu of this chain under the screen point, shown, innermost first; null when none.
    kelPopUpMenu* MenuAt(int32_t screenX, int32_t screenY);
    bool FrameContains(int32_t screenX, int32_t screenY) const;
    kelPopUpMenuItem* ItemAt(int32_t screenX, int32_t screenY);
    // Depth first, as FindItem.
    template <class Matches> kelPopUpMenuItem* FindFirst(Matches matches) const;
    kelPopUpMenuItem* FindHotKey(uint8_t key) const;
    void ApplyToItem(int32_t id, void (kelPopUpMenuItem::*action)());
    void Press(kelEvent& event, int32_t screenX, int32_t screenY);
    void Release(kelEvent& event, int32_t screenX, int32_t screenY);
    void Track(kelEvent& event, int32_t screenX, int32_t screenY);
    void TypeKey(kelEvent& event);
    int32_t Inset() const;
    void PlaceUnderButton();
    void MakeBevel();
    void PlaceParts();
    void StackItems();
    void ShowParts(bool shown);

    kelRect* frame;
    kelPopUpButton* ownerButton = nullptr;
    kelPopUpMenuItem* parentItem = nullptr;
    kelList items;
    kelRect* bevel[kBevelPieces] = {};
    bool pressed = false;
    int32_t menuNumber = 0;
    bool dropListStyle;
    int32_t itemCount = 0;
    int32_t selection = -1;
    int32_t itemWidth = 0;
    int32_t itemHeight = 0;
};
