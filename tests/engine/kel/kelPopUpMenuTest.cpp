/*
 * Builds pop-up menus and drop lists from data records and drives them with mouse, keys and
 * frames. A menu asks GetMenuData for the record of a sub-menu and NewSubMenu for its object, so
 * one Build sets up the whole chain. While a menu is open it holds the room's capture plane, and
 * the capture passes to a sub-menu when that opens. A choice ends in ItemChosen, which the
 * recording classes log. Item positions follow from the records: a margin, then the item heights
 * in order, with separators 6 high.
 */
#include "engine/kel/kelPopUpMenu.h"

#include "engine/kel/MenuDataRecord.h"
#include "engine/kel/kelDropList.h"
#include "engine/kel/kelPopUpButton.h"
#include "engine/kel/kelPopUpMenuItem.h"
#include "engine/kel/kelRect.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "tests/engine/kel/ControlFixture.h"

#include <string>
#include <vector>

namespace
{
using Kind = PlatformMessage::Kind;

// Menu 1 at (100, 50): items at y 53, 73, a separator at 93, 99 (opening menu 2) and 119.
// Menu 2 opens at (203, 99), its items at y 102 and 122.
const MenuDataRecord kMenus[] = {
    {1,
     100,
     20,
     0,
     0,
     100,
     50,
     {{10, "Open"}, {11, "Save", -1, 1}, {-2}, {12, "More", 2}, {13, "Quit"}}},
    {2, 80, 20, 0, 0, -1, -1, {{20, "Deep"}, {21, "Er"}}},
    {},
};

// Sub-menus are given the same log by reference, so choices from the whole chain land in one
// vector in the order made. That vector belongs to the fixture and has to outlive the menus.
class RecordingMenu : public kelPopUpMenu
{
public:
    RecordingMenu(std::vector<int32_t>& log, bool dropList = false)
        : kelPopUpMenu(dropList, false), chosen(log)
    {
    }
    const MenuDataRecord* GetMenuData(int32_t number) override
    {
        // The empty record at the end of the table stops the search, which depends on its
        // menuNumber defaulting to -1. An unknown number gives null.
        for (const MenuDataRecord* record = kMenus; record->menuNumber != -1; ++record)
            if (record->menuNumber == number)
                return record;
        return nullptr;
    }
    void ItemChosen(int32_t id) override { chosen.push_back(id); }
    kelPopUpMenu* NewSubMenu() override { return new RecordingMenu(chosen, IsDropListStyle()); }
    std::vector<int32_t>& chosen;
};

class RecordingDropList : public kelDropList
{
public:
    RecordingDropList() : kelDropList(true, true) {}
    void ItemChosen(int32_t id) override { chosen.push_back(id); }
    std::vector<int32_t> chosen;
};

class CountingButton : public kelButton
{
public:
    void DoAction(int32_t) override { ++actions; }
    int32_t actions = 0;
};

class kelPopUpMenuTest : public ControlTest
{
protected:
    static constexpr uint32_t kFace = 0xDDDDDD;
    static constexpr uint32_t kHighlight = 0x330066;
    static constexpr int32_t kItemX = 150;

    void WritePictures() override
    {
        for (int32_t arrow : {1055, 1082, 1084})
            SolidPicture(arrow, 5, 9, 0x000000 + static_cast<uint32_t>(arrow));
        tex::Picture check;
        check.palette[1] = {0x11, 0x22, 0x33};
        // The tests expect cels 2 and 3 of the check mark, so the picture needs four.
        for (int cel = 0; cel < 4; ++cel)
            AddCel(check, 0, SolidCel(9, 9, 1));
        WritePicture(1248, check);
    }

    RecordingMenu* MakeMenu()
    {
        auto* menu = new RecordingMenu(chosen);
        menu->Build(&kMenus[0], false);
        return menu;
    }

    // Sends a press and a release at one point with no mouse move of its own.
    void Choose(int32_t x, int32_t y)
    {
        Send(Kind::LeftDown, x, y);
        Send(Kind::LeftUp, x, y);
    }

    std::vector<int32_t> chosen;
};
} // namespace

TEST_F(kelPopUpMenuTest, BuildSizesAndPlacesTheMenu)
{
    const MenuDataRecord eight{
        5,
        109,
        20,
        0,
        0,
        600,
        400,
        {{1, "a"}, {2, "b"}, {-2}, {3, "c"}, {4, "d"}, {5, "e"}, {6, "f"}, {7, "g"}, {8, "h"}}};
    kelPopUpMenu menu(false, false);
    menu.Build(&eight, false);
    // The menu adds 3 pixels on each side: 109 + 6 = 115 wide, and 8 x 20 + 6 + 6 = 172 high with
    // the separator.
    EXPECT_EQ(menu.GetWidth(), 115);
    EXPECT_EQ(menu.GetHeight(), 172);
    // The menu does not fit at 600, 400 and is pulled back until its edges end at 524 + 115 = 639
    // and 307 + 172 = 479.
    EXPECT_EQ(menu.GetLeft(), 524);
    EXPECT_EQ(menu.GetTop(), 307);
    EXPECT_EQ(menu.GetItemCount(), 9);
    EXPECT_EQ(menu.GetFrame()->GetPriority(), 10000);
    EXPECT_EQ(menu.GetBevel(5)->GetPriority(), 10006);
    EXPECT_EQ(menu.GetItem(0)->GetPriority(), 10009);
    EXPECT_EQ(menu.GetItem(3)->GetY(), 3 + 20 + 20 + 6);

    kelDropList list(true, false);
    list.Build(&eight, false);
    // The drop list has a border of 1 where the menu has 3, so both sizes are 4 less.
    EXPECT_EQ(list.GetHeight(), 168);
    EXPECT_EQ(list.GetWidth(), 111);
    EXPECT_EQ(list.GetItem(0)->GetX(), 1);
}

TEST_F(kelPopUpMenuTest, AClickOnAnItemChoosesItAndClosesTheMenu)
{
    RecordingMenu* menu = MakeMenu();
    auto* button = Place(new kelPopUpButton(7), 20, 20, Base());
    button->SetCaption("File", 2);
    menu->SetButton(button);
    EXPECT_EQ(button->GetCaption()->GetX(), 24);
    EXPECT_EQ(button->GetCaption()->GetY(), 6);
    Click(30, 30);
    ASSERT_TRUE(menu->IsShown());
    // The open menu takes the capture so that it also receives clicks outside its own area.
    EXPECT_EQ(Room()->GetCapturePlane(), menu);
    Repaint();
    // Sampled well to the right of the item's short text, so it reads the background.
    EXPECT_EQ(PixelAt(kItemX + 40, 60), kFace);
    EXPECT_EQ(PixelAt(101, 51), 0xFFFFFF) << "the bevel's light edge";

    Send(Kind::MouseMove, kItemX, 80);
    EXPECT_EQ(menu->GetHighlightedId(), 11);
    Repaint();
    EXPECT_EQ(PixelAt(kItemX + 40, 80), kHighlight);
    // The record marks item 11 as checked, and while lit it shows cel 3.
    EXPECT_EQ(menu->GetItem(1)->GetCheckMark()->GetCel(), 3);

    Choose(kItemX, 125);
    EXPECT_EQ(chosen, std::vector<int32_t>{13});
    EXPECT_EQ(menu->GetSelection(), 13);
    EXPECT_FALSE(menu->IsShown());
    EXPECT_EQ(Room()->GetCapturePlane(), nullptr);
    Repaint();
    EXPECT_EQ(PixelAt(kItemX + 40, 60), kBlack);
    button->Hide();
    EXPECT_FALSE(button->GetCaption()->IsVisible());
}

TEST_F(kelPopUpMenuTest, SomeReleasesChooseNothing)
{
    RecordingMenu* menu = MakeMenu();
    menu->DisableItem(10);
    menu->Open();
    // A separator, a disabled item and an item with a sub-menu leave the menu open.
    for (int32_t y : {95, 60, 105})
    {
        Choose(kItemX, y);
        EXPECT_TRUE(menu->IsShown()) << y;
    }
    // A press inside that is released outside closes without choosing.
    Send(Kind::LeftDown, kItemX, 125);
    Send(Kind::MouseMove, 400, 300);
    Send(Kind::LeftUp, 400, 300);
    EXPECT_FALSE(menu->IsShown());
    EXPECT_TRUE(chosen.empty());
}

TEST_F(kelPopUpMenuTest, AClickOutsideClosesTheMenuAndReachesWhatIsBeneath)
{
    RecordingMenu* menu = MakeMenu();
    auto* beneath = Place(new CountingButton, 300, 300, Base());
    menu->Open();
    Click(310, 310);
    EXPECT_FALSE(menu->IsShown());
    // The one click does both: it closes the menu and still presses the button.
    EXPECT_EQ(beneath->actions, 1);
}

TEST_F(kelPopUpMenuTest, HotKeysChooseWhileTheMenuIsClosed)
{
    RecordingMenu* menu = MakeMenu();
    // GetItem counts separators, so index 4 is item 13 and index 3 is item 12. FindItem goes by id
    // and also reaches item 21 in the sub-menu.
    menu->GetItem(4)->SetHotKey('q');
    menu->FindItem(21)->SetHotKey('E');
    menu->GetItem(3)->SetHotKey('m');
    Type('m');
    EXPECT_TRUE(chosen.empty()) << "an item with a sub-menu is not chosen";
    // Case is ignored both ways: 'Q' matches 'q' and 'e' matches 'E'.
    Type('Q');
    Type('e');
    EXPECT_EQ(chosen, (std::vector<int32_t>{13, 21}));
    menu->DisableItem(13);
    // The item keeps its hot key while disabled, but the key no longer chooses it.
    Type('q');
    EXPECT_EQ(chosen.size(), 2u);
}

TEST_F(kelPopUpMenuTest, ASubMenuOpensAfterARestOnItsItem)
{
    RecordingMenu* menu = MakeMenu();
    kelPopUpMenu* sub = menu->FindItem(12)->GetSubMenu();
    ASSERT_NE(sub, nullptr);
    // The sub-menu overlaps its parent by 3, as the parent ends at 100 + 106 = 206, and its top is
    // level with item 12.
    EXPECT_EQ(sub->GetLeft(), 203);
    EXPECT_EQ(sub->GetTop(), 99);
    EXPECT_EQ(sub->GetFrame()->GetPriority(), menu->FindItem(12)->GetPriority() + 50);
    menu->Open();

    // Leaving the item before the half second is up keeps the sub-menu shut.
    Send(Kind::MouseMove, kItemX, 105);
    RunFrames(20);
    Send(Kind::MouseMove, kItemX, 125);
    RunFrames(20);
    EXPECT_FALSE(sub->IsShown());

    Send(Kind::MouseMove, kItemX, 105);
    // The earlier 20 frames must not count: together with these 25 they would exceed the 35 after
    // which the sub-menu is open.
    RunFrames(25);
    EXPECT_FALSE(sub->IsShown());
    RunFrames(10);
    ASSERT_TRUE(sub->IsShown());
    EXPECT_EQ(Room()->GetCapturePlane(), sub);

    // In the sub-menu the path to it stays lit; choosing there closes the whole chain.
    Send(Kind::MouseMove, 230, 125);
    EXPECT_EQ(sub->GetHighlightedId(), 21);
    EXPECT_EQ(menu->GetHighlightedId(), 12);
    Choose(230, 125);
    EXPECT_EQ(chosen, std::vector<int32_t>{21});
    EXPECT_FALSE(sub->IsShown());
    EXPECT_FALSE(menu->IsShown());
}

TEST_F(kelPopUpMenuTest, ItemsAreCheckedAndEnabledByIdAlsoInSubMenus)
{
    RecordingMenu* menu = MakeMenu();
    EXPECT_TRUE(menu->IsItemChecked(11));
    menu->UncheckItem(11);
    EXPECT_FALSE(menu->IsItemChecked(11));
    // Item 20 belongs to menu 2, yet the call goes to menu 1, which passes it down by id.
    menu->CheckItem(20);
    EXPECT_TRUE(menu->IsItemChecked(20));
    menu->DisableItem(20);
    EXPECT_FALSE(menu->IsItemEnabled(20));
    // The check survives the disabling and is shown with cel 2.
    EXPECT_EQ(menu->FindItem(20)->GetCheckMark()->GetCel(), 2);
    menu->DisableItem(12);
    EXPECT_EQ(menu->FindItem(12)->GetArrow()->GetView(), 1082);
    menu->EnableItem(12);
    EXPECT_EQ(menu->FindItem(12)->GetArrow()->GetView(), 1055);
    EXPECT_EQ(menu->FindItem(99), nullptr);
}

TEST_F(kelPopUpMenuTest, ADropListWritesTheChoiceIntoItsButton)
{
    const MenuDataRecord entries{
        9, 60, 15, 0,
        0, -1, -1, {{50000, "one"}, {50001, "two"}, {50002, "three"}, {50003, "four"}}};
    auto* list = new RecordingDropList;
    auto* button = Place(new kelPopUpButton(1), 100, 100, Base());
    list->SetButton(button);
    list->Build(&entries, false);
    list->SetSelection(50002);
    // Setting the selection from code updates the label as a choice by mouse does.
    EXPECT_STREQ(button->GetLabelText(), "three");
    Click(110, 110);
    ASSERT_TRUE(list->IsShown());
    EXPECT_EQ(list->GetLeft(), 100);
    // The list opens directly below its button, and its first entry starts one border pixel lower,
    // at 121.
    EXPECT_EQ(list->GetTop(), 120);

    // The entry already chosen only closes the list.
    Choose(110, 121 + 2 * 15 + 5);
    EXPECT_FALSE(list->IsShown());
    EXPECT_TRUE(list->chosen.empty());
    Click(110, 110);
    // Entry 1 starts at 121 + 15 = 136, and 5 more pixels put the click inside it.
    Choose(110, 121 + 15 + 5);
    EXPECT_EQ(list->chosen, std::vector<int32_t>{50001});
    EXPECT_STREQ(button->GetLabelText(), "two");

    list->RemoveItem("two");
    EXPECT_EQ(list->GetItemCount(), 3);
    std::vector<std::string> texts;
    for (int32_t i = 0; kelPopUpMenuItem* item = list->GetItem(i); ++i)
    {
        // The ids close up after a removal: "three" goes from 50002 to 50001. An id kept from
        // before may then name another entry.
        EXPECT_EQ(item->GetId(), 50000 + i);
        texts.emplace_back(item->GetText());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"one", "three", "four"}));
    list->RemoveAllItems();
    Click(110, 110);
    // With no entries left, a click on the button opens nothing.
    EXPECT_FALSE(list->IsShown());
}
