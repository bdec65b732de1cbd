#pragma once

#include "engine/kel/kelText.h"

#include <cstdint>

class kelEvent;
class kelPopUpMenu;
class kelProp;
class kelView;
struct MenuDataRecord;

// One line of a pop-up menu: a text, a separator, or an entry that opens a sub-menu. The menu
// handles the events for its items; the item's colour, font and pictures show its state.
class kelPopUpMenuItem : public kelText
{
public:
    static constexpr int32_t kSeparatorId = -2;

    kelPopUpMenuItem(int32_t id, kelPopUpMenu* owner);
    ~kelPopUpMenuItem() override;

    int32_t HandleEvent(kelEvent& event) override { return 0; }
    void SetPriority(int32_t newPriority) override;
    // Back to the normal look, and an open sub-menu is closed.
    void Hide() override;
    void Show() override;
    void MoveTo(int32_t x, int32_t y) override;
    virtual void Unhighlight();
    virtual void Choose();

    // Lights the item and the path of items that leads to its menu.
    void Highlight();
    void Check();
    void Uncheck();
    void Enable();
    void Disable();
    void AttachSubMenu(const MenuDataRecord* record);
    void MakeSeparator();
    // Kept upper case.
    void SetHotKey(uint8_t key);
    // Letters upper-cased, everything else as it is: how hot keys are kept and compared.
    static uint8_t HotKeyOf(uint8_t character);
    // The delay's end: the other items' sub-menus close, this one's opens while it is lit.
    void OpenSubMenu();
    // Its sub-menu is being deleted by the room.
    void ForgetSubMenu() { subMenu = nullptr; }

    int32_t GetId() const { return id; }
    void SetId(int32_t newId) { id = newId; }
    bool IsSeparator() const { return id == kSeparatorId; }
    bool IsEnabled() const { return enabled; }
    bool IsChecked() const { return checkMark != nullptr; }
    bool IsHighlighted() const { return highlighted; }
    uint8_t GetHotKey() const { return hotKey; }
    kelPopUpMenu* GetOwnerMenu() const { return ownerMenu; }
    kelPopUpMenu* GetSubMenu() const { return subMenu; }
    bool HasOpenSubMenu() const;
    kelView* GetArrow() const { return arrow; }
    kelView* GetCheckMark() const { return checkMark; }
    kelProp* GetDelayProp() const { return delayProp; }

protected:
    void ForgetPart(kelFeature* part) override;

private:
    // The normal, disabled and highlighted fonts.
    void ShowLook(int32_t font, int32_t arrowView, int32_t checkCel);
    void PlaceLines();

    kelPopUpMenu* ownerMenu;
    kelPopUpMenu* subMenu = nullptr;
    kelView* arrow = nullptr;
    kelView* checkMark = nullptr;
    kelProp* delayProp = nullptr;
    kelRect* lines[2] = {nullptr, nullptr};
    int32_t normalFont = 37;
    int32_t disabledFont = 48;
    int32_t highlightedFont = 50;
    int32_t id;
    bool enabled = true;
    bool highlighted = false;
    uint8_t hotKey = 0;
};
