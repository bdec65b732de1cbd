/*
 * Keeps the look and the parts of one menu line in step with its state. The check mark, arrow and
 * separator lines are separate features owned by the item and made on demand. `enabled` and
 * `highlighted` decide the font and pictures, and lighting an item also lights the parent items up
 * to the top menu. When the delay on the prop ends, OpenSubMenu closes the other items' sub-menus
 * and opens this one's.
 */
#include "engine/kel/kelPopUpMenuItem.h"

#include "engine/kel/DelayScript.h"
#include "engine/kel/kelColor.h"
#include "engine/kel/kelPopUpMenu.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelView.h"

#include <utility>

namespace
{
constexpr int32_t kArrowView = 1055;
constexpr int32_t kArrowHighlightedView = 1084;
constexpr int32_t kArrowDisabledView = 1082;
constexpr int32_t kCheckView = 1248;
constexpr int32_t kCheckCel = 0;
constexpr int32_t kCheckDisabledCel = 2;
constexpr int32_t kCheckHighlightedCel = 3;
constexpr kelColor kHighlightColour{51, 0, 102};
constexpr int32_t kTextOffsetX = 10;
constexpr int32_t kCheckOffsetX = 1;
constexpr int32_t kCheckOffsetY = 5;
// The arrow's left edge stands this far in from the item's right edge.
constexpr int32_t kArrowInset = 8;

void Colour(kelText& text, const kelColor& colour)
{
    text.SetColor(colour.red, colour.green, colour.blue);
}

// Hidden first, so that its place is repainted.
template <class Part> void Delete(Part*& part)
{
    if (part)
        part->Hide();
    delete std::exchange(part, nullptr);
}
} // namespace

kelPopUpMenuItem::kelPopUpMenuItem(int32_t itemId, kelPopUpMenu* owner)
    : ownerMenu(owner), delayProp(new kelProp), id(itemId)
{
    SetPlane(owner);
    SetFont(normalFont);
    // The prop only runs the delay; the base plane's update list runs its script.
    delayProp->SetOwner(this);
    delayProp->Init();
    delayProp->Show();
    SetTextOffset(kTextOffsetX, 0);
    SetAlignment(kAlignLeft | kAlignMiddle);
    Colour(*this, kelColorFace);
}

kelPopUpMenuItem::~kelPopUpMenuItem()
{
    if (subMenu)
    {
        // Forgotten first, so that the closing stops at the sub-menu.
        subMenu->ForgetParentItem();
        subMenu->CloseAll();
        delete std::exchange(subMenu, nullptr);
    }
    Delete(arrow);
    Delete(checkMark);
    if (delayProp)
        delayProp->SetScript(nullptr);
    delete std::exchange(delayProp, nullptr);
    delete std::exchange(lines[0], nullptr);
    delete std::exchange(lines[1], nullptr);
}

// Clears the pointer to a part without deleting it, for a part that goes away by other means; the
// destructor then has nothing left to delete there.
void kelPopUpMenuItem::ForgetPart(kelFeature* part)
{
    if (part == arrow)
        arrow = nullptr;
    if (part == checkMark)
        checkMark = nullptr;
    if (part == delayProp)
        delayProp = nullptr;
    for (kelRect*& line : lines)
        if (part == line)
            line = nullptr;
}

bool kelPopUpMenuItem::HasOpenSubMenu() const
{
    return subMenu && subMenu->IsShown();
}

void kelPopUpMenuItem::ShowLook(int32_t font, int32_t arrowView, int32_t checkCel)
{
    SetFont(font);
    if (arrow)
        arrow->SetView(arrowView);
    if (checkMark)
        checkMark->SetCel(checkCel);
}

void kelPopUpMenuItem::Highlight()
{
    if (IsSeparator())
        return;
    Colour(*this, kHighlightColour);
    highlighted = true;
    if (enabled)
        ShowLook(highlightedFont, kArrowHighlightedView, kCheckHighlightedCel);
    if (kelPopUpMenuItem* parent = ownerMenu->GetParentItem())
    {
        // Not deep: a deep pass would go down the open sub-menu and put out the item just lit. The
        // parent then lights itself and does the same one level up, until a menu has no parent
        // item.
        parent->GetOwnerMenu()->UnhighlightAll(false);
        parent->Highlight();
    }
}

void kelPopUpMenuItem::Unhighlight()
{
    Colour(*this, kelColorFace);
    highlighted = false;
    if (enabled)
        ShowLook(normalFont, kArrowView, kCheckCel);
    // Drops a running delay, so that no sub-menu opens for an item that is no longer lit.
    if (delayProp)
        delayProp->SetScript(nullptr);
}

void kelPopUpMenuItem::Enable()
{
    // Without this return, enabling an enabled item would replace its highlighted look with the
    // normal one.
    if (enabled)
        return;
    enabled = true;
    ShowLook(normalFont, kArrowView, kCheckCel);
}

void kelPopUpMenuItem::Disable()
{
    if (!enabled)
        return;
    enabled = false;
    ShowLook(disabledFont, kArrowDisabledView, kCheckDisabledCel);
}

// A separator, a disabled item or an entry with a sub-menu does nothing here; for the others the
// menu's SelectItem decides.
void kelPopUpMenuItem::Choose()
{
    if (ownerMenu && !subMenu && !IsSeparator() && enabled)
        ownerMenu->SelectItem(this);
}

// The mark's existence is the checked state that IsChecked reads. On a hidden item it is made but
// not shown, and Show brings it up later.
void kelPopUpMenuItem::Check()
{
    if (!checkMark)
    {
        checkMark = new kelView;
        checkMark->SetOwner(this);
        checkMark->SetPlane(plane);
        checkMark->InitAt(kCheckView, GetX() + kCheckOffsetX, GetY() + kCheckOffsetY, priority + 1);
        checkMark->SetCel(enabled ? kCheckCel : kCheckDisabledCel);
    }
    if (IsVisible())
        checkMark->Show();
}

void kelPopUpMenuItem::Uncheck()
{
    Delete(checkMark);
}

void kelPopUpMenuItem::AttachSubMenu(const MenuDataRecord* record)
{
    if (!subMenu)
    {
        subMenu = ownerMenu->NewSubMenu();
        subMenu->SetParentItem(this);
    }
    subMenu->Build(record, true);
    if (!arrow)
    {
        arrow = new kelView;
        arrow->SetOwner(this);
        arrow->SetPlane(plane);
        arrow->InitAt(kArrowView, 0, 0, priority + 1);
    }
    // Placed after InitAt because centring needs the arrow's height: for an item at (100, 40)
    // sized 120 by 20, an arrow 10 high goes to x 100 + 120 - 8 = 212 and y 40 + 5 = 45.
    arrow->MoveTo(GetX() + GetWidth() - kArrowInset,
                  GetY() + (GetHeight() - arrow->GetHeight()) / 2);
    arrow->Hide();
}

// Makes only the lines; whether the item counts as a separator depends on its id, which is not set
// here. A second call resizes the existing lines to the present width.
void kelPopUpMenuItem::MakeSeparator()
{
    constexpr kelColor kWhite{255, 255, 255};
    for (int32_t i = 0; i < 2; ++i)
    {
        if (!lines[i])
        {
            lines[i] = new kelRect;
            lines[i]->SetOwner(this);
            lines[i]->SetPlane(plane);
            lines[i]->Init();
        }
        const kelColor& colour = i == 0 ? kWhite : kelColorShadow;
        lines[i]->SetFillColor(colour.red, colour.green, colour.blue);
        lines[i]->SetSize(GetWidth() - 2, 1);
        lines[i]->SetPriority(priority + 1 + i);
    }
    PlaceLines();
}

// An item at y 50 with height 10 gets its lines at y 54 and 55. The shift of 1 in x goes with the
// width less 2, leaving a pixel free at each end.
void kelPopUpMenuItem::PlaceLines()
{
    for (int32_t i = 0; i < 2; ++i)
        if (lines[i])
            lines[i]->MoveTo(GetX() + 1, GetY() - 1 + i + GetHeight() / 2);
}

uint8_t kelPopUpMenuItem::HotKeyOf(uint8_t character)
{
    return character >= 'a' && character <= 'z' ? static_cast<uint8_t>(character - 'a' + 'A')
                                                : character;
}

void kelPopUpMenuItem::SetHotKey(uint8_t key)
{
    hotKey = HotKeyOf(key);
}

void kelPopUpMenuItem::MoveTo(int32_t x, int32_t y)
{
    kelText::MoveTo(x, y);
    PlaceLines();
}

void kelPopUpMenuItem::SetPriority(int32_t newPriority)
{
    kelText::SetPriority(newPriority);
    for (int32_t i = 0; i < 2; ++i)
        if (lines[i])
            lines[i]->SetPriority(newPriority + 1 + i);
}

void kelPopUpMenuItem::Show()
{
    kelText::Show();
    for (kelFeature* part :
         {static_cast<kelFeature*>(checkMark), static_cast<kelFeature*>(arrow),
          static_cast<kelFeature*>(lines[0]), static_cast<kelFeature*>(lines[1])})
        if (part)
            part->Show();
}

void kelPopUpMenuItem::Hide()
{
    kelText::Hide();
    if (highlighted)
    {
        Colour(*this, kelColorFace);
        highlighted = false;
        // A disabled item that was lit keeps its disabled font, since only the highlighted font is
        // swapped back.
        if (GetFont() == highlightedFont)
            SetFont(normalFont);
        if (arrow && arrow->GetView() == kArrowHighlightedView)
            arrow->SetView(kArrowView);
    }
    if (checkMark)
        checkMark->Hide();
    if (subMenu)
        subMenu->CloseAll();
    for (kelFeature* part : {static_cast<kelFeature*>(arrow), static_cast<kelFeature*>(lines[0]),
                             static_cast<kelFeature*>(lines[1])})
        if (part)
            part->Hide();
}

// Only the last step may end the script: its removal deletes the script that called this.
void kelPopUpMenuItem::OpenSubMenu()
{
    ownerMenu->CloseSubMenusExcept(this);
    // The item may have lost its light during the delay, for instance through Hide, which does not
    // stop the script.
    if (subMenu && highlighted)
        subMenu->Open();
    if (delayProp)
        delayProp->SetScript(nullptr);
}
