/*
 * Builds a menu or drop list from a data record and runs it: hit tests, highlighting, choice by
 * mouse or hot key, and closing. Menus form a tree through the items' sub-menus and each
 * sub-menu's parentItem, and searches climb or descend along these links. Events are first turned
 * into screen coordinates, since the menus of one chain have different origins. Build must come
 * before Open, which does nothing without items. Open takes the room's capture, so that a press or
 * release outside still arrives here and can close the chain.
 */
#include "engine/kel/kelPopUpMenu.h"

#include "engine/kel/DelayScript.h"
#include "engine/kel/MenuDataRecord.h"
#include "engine/kel/kelColor.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelHost.h"
#include "engine/kel/kelPopUpButton.h"
#include "engine/kel/kelPopUpMenuItem.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelRect.h"
#include "engine/kel/kelRoom.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr int32_t kTopMenuPriority = 10000;
// A sub-menu's frame stands this far above its parent item.
constexpr int32_t kSubMenuPriorityStep = 50;
// Items stand this far above the frame, clear of the bevel.
constexpr int32_t kItemPriorityStep = 8;
constexpr int32_t kMenuInset = 3;
constexpr int32_t kDropListInset = 1;
constexpr int32_t kLastScreenColumn = 639;
constexpr int32_t kLastScreenRow = 479;

// Each piece lies over the ones before it: light edges at the top and left, dark ones at the
// bottom and right, the face inside.
struct BevelPiece
{
    int32_t x, y, widthChange, heightChange;
    kelColor colour;
};
constexpr kelColor kDark{80, 80, 80};
constexpr kelColor kWhite{255, 255, 255};
// In a menu 100 wide, piece 0 covers columns 1 to 99 and piece 1 columns 1 to 98, which leaves
// column 99 as a dark right edge. The last piece starts at 3 and is 6 narrower, so the face fits
// the items placed at kMenuInset.
constexpr BevelPiece kBevel[kelPopUpMenu::kBevelPieces] = {
    {1, 1, -1, -1, kDark},  {1, 1, -2, -2, kWhite}, {2, 2, -3, -3, kDark},
    {2, 2, -4, -4, kWhite}, {3, 3, -5, -5, kDark},  {3, 3, -6, -6, kelColorFace},
};

void Paint(kelRect& rect, const kelColor& fill, const kelColor& frame)
{
    rect.SetFillColor(fill.red, fill.green, fill.blue);
    rect.SetFrameColor(frame.red, frame.green, frame.blue);
}

kelPopUpMenuItem* ItemIn(const kelList& list, int32_t index)
{
    return static_cast<kelPopUpMenuItem*>(list.At(index));
}

void ClearCapture()
{
    if (kelRoom* room = kelCurrentRoom())
        room->SetCapturePlane(nullptr);
}
} // namespace

kelPopUpMenu::kelPopUpMenu(bool isDropListStyle, bool modal)
    : kelPlane(modal), frame(new kelRect), dropListStyle(isDropListStyle)
{
    SetTitleHeight(-1);
    frame->SetPlane(this);
    frame->Init();
    frame->SetPriority(1);
    Paint(*frame, kelColorFace, kelColorFace);
}

kelPopUpMenu::~kelPopUpMenu()
{
    if (parentItem)
        parentItem->ForgetSubMenu();
    // Build gives a sub-menu the button of its parent menu, while that button points at the menu
    // passed to SetButton. The comparison keeps a dying sub-menu from cutting the link to that
    // other menu.
    if (ownerButton && ownerButton->GetMenu() == this)
        ownerButton->SetMenu(nullptr);
    // Items, bevel and frame go here, before the base destructor deletes whatever is still in the
    // cast.
    while (kelPopUpMenuItem* item = ItemIn(items, 0))
    {
        items.Remove(item);
        delete item;
    }
    for (kelRect*& piece : bevel)
        delete std::exchange(piece, nullptr);
    delete std::exchange(frame, nullptr);
}

void kelPopUpMenu::SetButton(kelPopUpButton* button)
{
    ownerButton = button;
    if (button)
        button->SetMenu(this);
}

void kelPopUpMenu::ForgetButton(kelPopUpButton* button)
{
    if (ownerButton == button)
        ownerButton = nullptr;
    // Sub-menus hold their own copy of the button pointer, so each one has to drop it too.
    for (int32_t i = 0; kelPopUpMenuItem* item = ItemIn(items, i); ++i)
        if (kelPopUpMenu* sub = item->GetSubMenu())
            sub->ForgetButton(button);
}

kelPopUpMenu* kelPopUpMenu::NewSubMenu()
{
    // A sub-menu takes over the style but is not modal, so opening it leaves the room's modal
    // plane as it was.
    return new kelPopUpMenu(dropListStyle, false);
}

int32_t kelPopUpMenu::Inset() const
{
    return dropListStyle ? kDropListInset : kMenuInset;
}

void kelPopUpMenu::Build(const MenuDataRecord* record, bool isSubMenu)
{
    if (!record)
        return;
    menuNumber = record->menuNumber;
    itemWidth = record->itemWidth;
    itemHeight = record->itemHeight;
    itemCount = 0;
    if (isSubMenu && parentItem)
        ownerButton = parentItem->GetOwnerMenu()->GetButton();

    // The height is needed before any item exists, because placing the menu clamps it to the
    // screen by its size. With items 20 high, three items and a separator give 3 x 20 + 6 = 66,
    // and the border of an ordinary menu makes it 72.
    int32_t entries = 0;
    int32_t height = 0;
    while (entries < MenuDataRecord::kEntryCount &&
           record->entries[entries].id != MenuDataRecord::kEndOfEntries)
        height += record->entries[entries++].id == MenuDataRecord::kSeparator ? itemHeight / 3
                                                                              : itemHeight;
    const int32_t border = 2 * Inset();
    SetSize(itemWidth + border, height + border);
    frame->SetSize(GetWidth(), GetHeight());

    // A top menu's frame gets 10000, its bevel 10001 to 10006 and its first item 10009; a sub-menu
    // of that item then starts at 10059, above its parent item.
    frame->SetPriority(parentItem ? parentItem->GetPriority() + kSubMenuPriorityStep
                                  : kTopMenuPriority);
    for (int32_t i = 0; kelPopUpMenuItem* item = ItemIn(items, i); ++i)
        item->SetPriority(frame->GetPriority() + 1 + i);

    // One coordinate that differs from the default is enough for the record's place to be used.
    // Otherwise a sub-menu opens at the right edge of its parent item, level with its top, a drop
    // list goes under its button, and other menus stay where they are.
    if (record->x != MenuDataRecord::kDefaultPlace || record->y != MenuDataRecord::kDefaultPlace)
        PlaceAt(record->x, record->y);
    else if (isSubMenu && parentItem)
    {
        kelPlane* parentPlane = parentItem->GetOwnerMenu();
        PlaceAt(parentPlane->GetLeft() + parentItem->GetX() + parentItem->GetWidth(),
                parentPlane->GetTop() + parentItem->GetY());
    }
    else if (dropListStyle && ownerButton)
        PlaceUnderButton();
    if (!dropListStyle)
        MakeBevel();

    int32_t y = Inset();
    for (int32_t i = 0; i < entries; ++i)
    {
        const MenuDataRecord::Entry& entry = record->entries[i];
        auto* item = new kelPopUpMenuItem(entry.id, this);
        if (entry.id == MenuDataRecord::kSeparator)
        {
            item->SetWidth(itemWidth);
            // The same integer division as in the height sum above, so the items fill the frame
            // exactly.
            item->SetHeight(itemHeight / 3);
            item->MakeSeparator();
        }
        else
        {
            if (record->font > 0)
                item->SetFont(record->font);
            item->SetText(entry.text);
            item->SetWidth(itemWidth);
            item->SetHeight(itemHeight);
        }
        item->Init();
        item->MoveTo(Inset(), y);
        y += item->GetHeight();
        items.AddToEnd(item);
        // Count () already includes this item, so the first one stands 9 above the frame and later
        // ones higher.
        item->SetPriority(frame->GetPriority() + kItemPriorityStep + items.Count());
        ++itemCount;
        if (entry.checked)
            item->Check();
        if (entry.subMenu != MenuDataRecord::kNoSubMenu)
            item->AttachSubMenu(GetMenuData(entry.subMenu));
    }
}

void kelPopUpMenu::PlaceUnderButton()
{
    // Callers check ownerButton first. For a plane at (100, 50) with a button at (10, 20) that is
    // 18 high, the list goes to (110, 88).
    kelPlane* buttonPlane = ownerButton->GetPlane();
    const int32_t left = buttonPlane ? buttonPlane->GetLeft() : 0;
    const int32_t top = buttonPlane ? buttonPlane->GetTop() : 0;
    PlaceAt(left + ownerButton->GetX(), top + ownerButton->GetY() + ownerButton->GetHeight());
}

void kelPopUpMenu::MakeBevel()
{
    for (int32_t i = 0; i < kBevelPieces; ++i)
    {
        // Pieces from an earlier Build are kept and only placed anew by PlaceParts.
        if (bevel[i])
            continue;
        bevel[i] = new kelRect;
        bevel[i]->SetPlane(this);
        bevel[i]->Init();
        Paint(*bevel[i], kBevel[i].colour, kBevel[i].colour);
    }
    PlaceParts();
}

// The bevel follows the plane's size, also after a second Build.
void kelPopUpMenu::PlaceParts()
{
    frame->MoveTo(0, 0);
    for (int32_t i = 0; i < kBevelPieces; ++i)
    {
        if (!bevel[i])
            continue;
        bevel[i]->MoveTo(kBevel[i].x, kBevel[i].y);
        bevel[i]->SetSize(GetWidth() + kBevel[i].widthChange, GetHeight() + kBevel[i].heightChange);
        // Rising priorities make each piece cover the one before it, which is what forms the
        // edges.
        bevel[i]->SetPriority(frame->GetPriority() + 1 + i);
    }
}

void kelPopUpMenu::StackItems()
{
    int32_t y = Inset();
    for (int32_t i = 0; kelPopUpMenuItem* item = ItemIn(items, i); ++i)
    {
        item->MoveTo(Inset(), y);
        y += item->GetHeight();
    }
}

void kelPopUpMenu::PlaceAt(int32_t x, int32_t y)
{
    // A menu 120 wide asked for at x 600 ends up at 639 - 120 = 519.
    x = std::max(x, 0);
    if (x + GetWidth() > kLastScreenColumn)
        x = kLastScreenColumn - GetWidth();
    y = std::max(y, 0);
    if (y + GetHeight() > kLastScreenRow)
        y = kLastScreenRow - GetHeight();
    MoveTo(x, y);
    PlaceParts();
    StackItems();
}

void kelPopUpMenu::ShowParts(bool shown)
{
    auto apply = [shown](kelFeature* part)
    {
        // Drop lists have no bevel, so their pieces are null.
        if (!part)
            return;
        if (shown)
            part->Show();
        else
            part->Hide();
    };
    apply(frame);
    for (kelRect* piece : bevel)
        apply(piece);
    for (int32_t i = 0; kelPopUpMenuItem* item = ItemIn(items, i); ++i)
        apply(item);
}

void kelPopUpMenu::Open()
{
    if (itemCount == 0 || items.Count() == 0 || IsShown())
        return;
    kelPlane::Show();
    // The button or its plane may have moved since Build, so the place is worked out again on each
    // opening.
    if (dropListStyle && ownerButton)
        PlaceUnderButton();
    if (kelRoom* room = kelCurrentRoom())
        room->SetCapturePlane(this);
    ShowParts(true);
}

// Hiding the items closes their open sub-menus.
void kelPopUpMenu::Close()
{
    kelPlane::Hide();
    ShowParts(false);
}

void kelPopUpMenu::CloseAll()
{
    // Climbs from this menu through its parents, so the whole chain closes from whichever menu the
    // call starts. It stops at the first hidden menu and does nothing if this one is hidden.
    for (kelPopUpMenu* menu = this; menu && menu->IsShown();)
    {
        menu->kelPlane::Hide();
        ClearCapture();
        menu->frame->Hide();
        menu->Close();
        // Read after Close, so Close must not delete the menu.
        kelPopUpMenuItem* parent = menu->parentItem;
        menu = parent ? parent->GetOwnerMenu() : nullptr;
    }
}

// The closed sub-menu held the capture; the menu that stays open takes it back.
void kelPopUpMenu::CloseSubMenusExcept(const kelPopUpMenuItem* keep)
{
    bool closed = false;
    for (int32_t i = 0; kelPopUpMenuItem* item = ItemIn(items, i); ++i)
    {
        // A null keep matches no item, so every open sub-menu is closed.
        if (item != keep && item->HasOpenSubMenu())
        {
            item->GetSubMenu()->Close();
            closed = true;
        }
    }
    // A menu that is itself hidden must not take the capture.
    if (closed && IsShown())
        if (kelRoom* room = kelCurrentRoom())
            room->SetCapturePlane(this);
}

void kelPopUpMenu::SetLabelFromSelection()
{
    if (!dropListStyle || !ownerButton)
        return;
    if (kelPopUpMenuItem* item = FindItem(selection))
        ownerButton->SetLabel(item->GetText());
}

void kelPopUpMenu::SelectItem(kelPopUpMenuItem* item)
{
    // A refused choice still closes the menus. An item with a negative id leaves the selection
    // alone: with 5 selected, choosing such an item passes 5 to ItemChosen.
    if (CanSelect(item->GetId()))
    {
        if (item->GetId() >= 0)
        {
            selection = item->GetId();
            SetLabelFromSelection();
        }
        ItemChosen(selection);
    }
    CloseAll();
}

void kelPopUpMenu::SetSelection(int32_t id)
{
    // Negative ids cannot be selected. Unlike SelectItem, this does not call ItemChosen or close
    // anything.
    if (id < 0)
        return;
    selection = id;
    SetLabelFromSelection();
}

template <class Matches> kelPopUpMenuItem* kelPopUpMenu::FindFirst(Matches matches) const
{
    // Depth first: an item is tested before its sub-menu, and that sub-menu before the next item.
    // Of several matches the first in this order wins, and closed sub-menus are searched too.
    for (int32_t i = 0; kelPopUpMenuItem* item = ItemIn(items, i); ++i)
    {
        if (matches(item))
            return item;
        if (kelPopUpMenu* sub = item->GetSubMenu())
            if (kelPopUpMenuItem* found = sub->FindFirst(matches))
                return found;
    }
    return nullptr;
}

kelPopUpMenuItem* kelPopUpMenu::FindItem(int32_t id) const
{
    return FindFirst([id](const kelPopUpMenuItem* item) { return item->GetId() == id; });
}

kelPopUpMenuItem* kelPopUpMenu::FindHotKey(uint8_t key) const
{
    return FindFirst([key](const kelPopUpMenuItem* item) { return item->GetHotKey() == key; });
}

void kelPopUpMenu::ApplyToItem(int32_t id, void (kelPopUpMenuItem::*action)())
{
    // An id that is in neither this menu nor its sub-menus is ignored.
    if (kelPopUpMenuItem* item = FindItem(id))
        (item->*action)();
}

void kelPopUpMenu::CheckItem(int32_t id)
{
    ApplyToItem(id, &kelPopUpMenuItem::Check);
}

void kelPopUpMenu::UncheckItem(int32_t id)
{
    ApplyToItem(id, &kelPopUpMenuItem::Uncheck);
}

bool kelPopUpMenu::IsItemChecked(int32_t id) const
{
    const kelPopUpMenuItem* item = FindItem(id);
    // An unknown id counts as unchecked.
    return item && item->IsChecked();
}

void kelPopUpMenu::EnableItem(int32_t id)
{
    ApplyToItem(id, &kelPopUpMenuItem::Enable);
}

void kelPopUpMenu::DisableItem(int32_t id)
{
    ApplyToItem(id, &kelPopUpMenuItem::Disable);
}

bool kelPopUpMenu::IsItemEnabled(int32_t id) const
{
    const kelPopUpMenuItem* item = FindItem(id);
    return item && item->IsEnabled();
}

int32_t kelPopUpMenu::GetHighlightedId() const
{
    // Looks at this menu's own items only; a lit item in a sub-menu is not reported.
    for (int32_t i = 0; kelPopUpMenuItem* item = ItemIn(items, i); ++i)
        if (item->IsHighlighted())
            return item->GetId();
    return -1;
}

kelPopUpMenuItem* kelPopUpMenu::GetItem(int32_t index) const
{
    return ItemIn(items, index);
}

void kelPopUpMenu::DeleteItem(kelPopUpMenuItem* item)
{
    // The item is hidden while still whole, since hiding closes its open sub-menu. The remaining
    // items keep their places until StackItems next runs, and itemCount keeps its value, so it
    // takes Open's test of items.Count () to catch a menu emptied this way.
    item->Hide();
    items.Remove(item);
    delete item;
}

// Only lit items have anything to undo (a pending delay belongs to a lit item), and every closed
// menu sees every mouse move, so the others are left alone rather than repainted.
void kelPopUpMenu::UnhighlightAll(bool deep)
{
    for (int32_t i = 0; kelPopUpMenuItem* item = ItemIn(items, i); ++i)
    {
        // Goes down before this menu's own item is unlit, while its sub-menu is still open and can
        // be reached.
        if (deep && item->HasOpenSubMenu())
            item->GetSubMenu()->UnhighlightAll(true);
        if (item->IsHighlighted())
            item->Unhighlight();
    }
}

int32_t kelPopUpMenu::ContainsPoint(int32_t x, int32_t y, kelPlane* from)
{
    // Converts from the other plane's coordinates to this one's: x 70 on a plane at left 100 is 20
    // on a menu at left 150.
    const int32_t localX = x + from->GetLeft() - GetLeft();
    const int32_t localY = y + from->GetTop() - GetTop();
    if (frame->ContainsPoint(localX, localY))
        return 1;
    for (kelRect* piece : bevel)
        if (piece && piece->ContainsPoint(localX, localY))
            return 1;
    for (int32_t i = 0; kelPopUpMenuItem* item = ItemIn(items, i); ++i)
        if (item->ContainsPoint(localX, localY))
            return 1;
    return 0;
}

kelPopUpMenu* kelPopUpMenu::Root()
{
    kelPopUpMenu* menu = this;
    while (menu->parentItem)
        menu = menu->parentItem->GetOwnerMenu();
    return menu;
}

bool kelPopUpMenu::FrameContains(int32_t screenX, int32_t screenY) const
{
    return IsShown() && frame->ContainsPoint(screenX - GetLeft(), screenY - GetTop());
}

kelPopUpMenu* kelPopUpMenu::MenuAt(int32_t screenX, int32_t screenY)
{
    // Tries this menu, then its parents, and returns the innermost hit. Open sub-menus below this
    // one are not tried; ItemAt covers those.
    for (kelPopUpMenu* menu = this; menu;)
    {
        if (menu->FrameContains(screenX, screenY))
            return menu;
        kelPopUpMenuItem* parent = menu->parentItem;
        menu = parent ? parent->GetOwnerMenu() : nullptr;
    }
    return nullptr;
}

// Open sub-menus lie above their menu, so they are searched first.
kelPopUpMenuItem* kelPopUpMenu::ItemAt(int32_t screenX, int32_t screenY)
{
    for (int32_t i = 0; kelPopUpMenuItem* item = ItemIn(items, i); ++i)
        if (item->HasOpenSubMenu())
            if (kelPopUpMenuItem* found = item->GetSubMenu()->ItemAt(screenX, screenY))
                return found;
    if (!IsShown())
        return nullptr;
    for (int32_t i = 0; kelPopUpMenuItem* item = ItemIn(items, i); ++i)
        if (item->ContainsPoint(screenX - GetLeft(), screenY - GetTop()))
            return item;
    return nullptr;
}

int32_t kelPopUpMenu::HandleEvent(kelEvent& event)
{
    // Replaces the base handling altogether, so a menu is not raised or dragged by a press and its
    // cast is not offered events. An event claimed elsewhere is left alone.
    if (event.claimed)
        return event.claimed;
    const int32_t screenX = event.x + GetLeft();
    const int32_t screenY = event.y + GetTop();
    switch (event.type)
    {
        case kelEvent::kButtonDown:
            Press(event, screenX, screenY);
            break;
        case kelEvent::kButtonUp:
            Release(event, screenX, screenY);
            break;
        case kelEvent::kMouseMove:
            Track(event, screenX, screenY);
            break;
        case kelEvent::kCharacter:
            TypeKey(event);
            break;
        default:
            break;
    }
    return event.claimed;
}

// A press outside closes the menus and goes on to what lies beneath.
void kelPopUpMenu::Press(kelEvent& event, int32_t screenX, int32_t screenY)
{
    kelPopUpMenu* root = Root();
    if (!MenuAt(screenX, screenY))
    {
        if (root->IsShown())
            root->CloseAll();
        return;
    }
    // Kept on the root, because the release may reach a different menu of the chain than the press
    // did.
    root->pressed = true;
    event.claimed = 1;
}

// The choice comes last: it may close or delete the menus.
void kelPopUpMenu::Release(kelEvent& event, int32_t screenX, int32_t screenY)
{
    kelPopUpMenu* root = Root();
    const bool wasPressed = std::exchange(root->pressed, false);
    kelPopUpMenu* menu = MenuAt(screenX, screenY);
    // A press inside followed by a release outside cancels the menus. A release outside without
    // such a press, as after the click that opened the menu, leaves them open.
    if (!menu)
    {
        if (wasPressed)
            root->CloseAll();
        return;
    }
    event.claimed = 1;
    // Without a press inside first, the release is claimed but chooses nothing. The same goes for
    // separators, disabled items and items with a sub-menu, and the menus stay open.
    kelPopUpMenuItem* item = wasPressed ? menu->ItemAt(screenX, screenY) : nullptr;
    if (item && !item->IsSeparator() && !item->GetSubMenu() && item->IsEnabled())
        item->Choose();
}

void kelPopUpMenu::Track(kelEvent& event, int32_t screenX, int32_t screenY)
{
    kelPopUpMenu* menu = MenuAt(screenX, screenY);
    if (!menu)
    {
        // While a sub-menu is open its parent item stays lit, even with the mouse outside the
        // menus.
        for (int32_t i = 0; kelPopUpMenuItem* item = ItemIn(items, i); ++i)
            if (item->HasOpenSubMenu())
                return;
        UnhighlightAll(false);
        return;
    }
    event.claimed = 1;
    kelPopUpMenuItem* item = menu->ItemAt(screenX, screenY);
    if (!item || item->IsSeparator())
    {
        menu->UnhighlightAll(false);
        return;
    }
    // Returning here keeps further moves over the same item from starting its delay again.
    if (item->IsHighlighted())
        return;
    // The item may lie in a sub-menu of the menu that was hit, so its own menu is the one cleared,
    // along with any sub-menus open below it.
    item->GetOwnerMenu()->UnhighlightAll(true);
    item->Highlight();
    // A disabled item is lit as well but gets no delay script.
    if (item->IsEnabled())
        if (kelProp* delay = item->GetDelayProp())
            delay->SetScript(new DelayScript(item));
}

// Hot keys work whether the menu is open or not.
void kelPopUpMenu::TypeKey(kelEvent& event)
{
    const uint8_t key = kelPopUpMenuItem::HotKeyOf(event.key);
    // Searching for 0 would match the first item whose hot key is 0.
    if (key == 0)
        return;
    // The search starts at the root, so a key finds its item in whichever menu of the tree it
    // lies.
    kelPopUpMenuItem* item = Root()->FindHotKey(key);
    if (item && item->IsEnabled())
    {
        // Claimed before the choice, which may close or delete the menus.
        event.claimed = 1;
        item->Choose();
    }
}
