/*
 * Builds the menu bar for the current room and gives the rest of the game one place to change its
 * buttons and items. The constructor chooses between the waiting room's single button, the on-line
 * bar and the off-line bar, then sets the hot keys. Buttons are stored by their value and menus in
 * the order they are attached, so either array may have null entries. Items are reached by id
 * through FindItem, and an id that no menu holds is passed over.
 */
#include "casino/room/CasinoMenu.h"

#include "casino/bank/Gambler.h"
#include "casino/bank/GamblersBank.h"
#include "casino/files/GameBlock.h"
#include "casino/online/ORVO.h"
#include "casino/room/CasinoPopUpButton.h"
#include "casino/room/CasinoPopUpMenu.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/kelPopUpMenuItem.h"
#include "engine/kel/kelText.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/Window.h"

#include <string>
#include <utility>

namespace
{
constexpr int32_t kFirstButtonView = 1038;
constexpr int32_t kInternetView = 1213;
constexpr int32_t kChatView = 1215;
constexpr int32_t kButtonStep = 29;
constexpr int32_t kFirstButtonX = 3;
constexpr int32_t kButtonYBelowBar = 4;

constexpr int32_t kMachineTextFont = 47;
constexpr int32_t kMachineTextWidth = 125;
constexpr int32_t kMachineTextX = 209;
constexpr int32_t kMachineTextY[2] = {449, 462};
constexpr int32_t kMachineTextPriority = 1002;

constexpr int32_t kOnlineOptionsMenu = 1002;
constexpr int32_t kChatMenu = 1004;
constexpr int32_t kWaitingRoomExitMenu = 1000;

struct RoomMenu
{
    int32_t room;
    int32_t menu;
};
// On-line Help and Exit menus by room; any other room takes the poker table's.
constexpr RoomMenu kOnlineHelp[] = {{0, 1015}, {1, 1017}, {3, 1019}, {5, 1021}, {-1, 1023}};
// The entry with room -1 must stay last: MenuOfRoom returns the first match, and -1 matches any
// room. Room 4, for example, falls through to 1033.
constexpr RoomMenu kOnlineExit[] = {{0, 1025}, {1, 1027}, {3, 1029}, {5, 1031}, {-1, 1033}};

template <std::size_t N> int32_t MenuOfRoom(const RoomMenu (&table)[N], int32_t room)
{
    for (const RoomMenu& entry : table)
        if (entry.room == room || entry.room == -1)
            return entry.menu;
    return -1;
}

// The poker tutorial character 0 to 9 and its item.
constexpr int32_t kTutorialCharacterItems[10] = {602, 604, 605, 608, 606, 609, 610, 601, 607, 603};
constexpr std::size_t kTutorialCharacterOffset = 0;

struct HotKey
{
    int32_t room;
    int32_t id;
    uint8_t key;
};
constexpr int32_t kEveryRoom = -1;
// A key is set only if its item is in one of the menus built for this bar; the others have no
// effect.
constexpr HotKey kHotKeys[] = {
    {kEveryRoom, 423, 'l'}, {kEveryRoom, 109, 't'}, {0, 425, 'h'}, {0, 426, 's'}, {0, 427, 'd'},
    {0, 428, 'p'},          {0, 429, 'r'},          {4, 501, 'c'}, {4, 502, 'o'}, {4, 503, 'f'},
    {5, 531, ' '},          {6, 521, 'c'},          {6, 522, 's'}, {6, 523, 'p'}, {6, 524, 'b'},
    {6, 525, 'm'},          {7, 506, '1'},          {7, 507, '2'}, {7, 508, '3'}, {7, 509, '4'},
    {7, 510, '5'},          {7, 511, 'a'},          {7, 512, 'r'}, {7, 513, 'b'}, {7, 514, 'm'},
    {7, 515, 'd'},          {7, 516, 'c'},
};

// The rooms whose Options menu names the game's own setup.
constexpr int32_t kSetupRooms[] = {0, 1, 3, 5};
constexpr int32_t kPaiGowRoom = 3;
constexpr int32_t kPokerRoom = 4;

int32_t CurrentRoomNumber()
{
    return TheGame ? TheGame->GetCurrentRoomNumber() : -1;
}

bool IsMachineRoom(int32_t room)
{
    return room == 6 || room == 7;
}

bool IsSetupRoom(int32_t room)
{
    for (int32_t setupRoom : kSetupRooms)
        if (setupRoom == room)
            return true;
    return false;
}
} // namespace

// The waiting room is tested before the on-line core, so it gets its exit button alone even while
// that core exists. The hot keys come last because they are set on items of menus that must
// already be attached.
CasinoMenu::CasinoMenu()
{
    const int32_t room = CurrentRoomNumber();
    if (IsMachineRoom(room))
        MakeMachineTexts();
    if (room == Game::kOnlineWaitingRoom)
    {
        MakeButton(kExitButton, kFirstButtonView + kExitButton, kFirstButtonX + kButtonStep * 6);
        AttachMenu(kExitButton, kWaitingRoomExitMenu);
    }
    else if (TheORVOCore)
        BuildOnlineBar();
    else
        BuildOfflineBar();
    SetHotKeys();
}

// The menus go before the buttons they were given. Each slot is emptied before its object is
// deleted, so a ForgetPart call made meanwhile finds no pointer to it here.
CasinoMenu::~CasinoMenu()
{
    for (CasinoPopUpMenu*& menu : menus)
        delete std::exchange(menu, nullptr);
    for (CasinoPopUpButton*& button : buttons)
        delete std::exchange(button, nullptr);
    for (kelText*& text : machineTexts)
        delete std::exchange(text, nullptr);
}

// Drops the pointer to a button or text that is going away, so that the destructor does not delete
// it a second time and the loops over the buttons do not touch it.
void CasinoMenu::ForgetPart(kelFeature* part)
{
    for (CasinoPopUpButton*& button : buttons)
        if (button == part)
            button = nullptr;
    for (kelText*& text : machineTexts)
        if (text == part)
            text = nullptr;
    kelView::ForgetPart(part);
}

// Only the machine rooms have these two lines, the gambler's name above the bank. They start empty
// and hidden until ShowMachineInfo fills them; in other rooms the pointers stay null.
void CasinoMenu::MakeMachineTexts()
{
    for (int32_t i = 0; i < 2; ++i)
    {
        auto* text = new kelText;
        text->SetOwner(this);
        text->SetText("");
        text->Init();
        text->SetFont(kMachineTextFont);
        text->SetAlignment(kelText::kAlignLeft | kelText::kAlignTop);
        text->SetWidth(kMachineTextWidth);
        text->MoveTo(kMachineTextX, kMachineTextY[i]);
        text->SetPriority(kMachineTextPriority);
        text->Hide();
        machineTexts[i] = text;
    }
}

// The value is also the index into buttons, so it must be below kButtons and used once per bar; a
// second button of the same value would replace the pointer to the first. The button stays hidden
// until ShowButtons.
void CasinoMenu::MakeButton(int32_t value, int32_t view, int32_t x)
{
    auto* button = new CasinoPopUpButton(value, this);
    button->SetOwner(this);
    button->SetView(view);
    button->InitButton(0, 0);
    button->MoveTo(x, kButtonY);
    button->SetPriority(kButtonPriority);
    button->Hide();
    buttons[value] = button;
}

// The button of this value must have been made already, since its pointer is handed to the menu.
// The menu takes the first free slot; with no record or no free slot the button is left without
// one.
void CasinoMenu::AttachMenu(int32_t value, int32_t menuNumber)
{
    const MenuDataRecord* record = CasinoPopUpMenu::GetMenuRecord(menuNumber);
    if (!record)
        return;
    for (CasinoPopUpMenu*& slot : menus)
    {
        if (slot)
            continue;
        slot = new CasinoPopUpMenu(false, false);
        slot->SetButton(buttons[value]);
        slot->Build(record, false);
        return;
    }
}

void CasinoMenu::BuildOfflineBar()
{
    for (int32_t value = 0; value < kButtons; ++value)
    {
        const int32_t view = value == kInternetButton ? kInternetView : kFirstButtonView + value;
        // Each button stands 29 to the right of the one before: value 0 at 3, value 1 at 32, value
        // 2 at 61.
        MakeButton(value, view, kFirstButtonX + kButtonStep * value);
        // These two buttons have no pop-up menu on the off-line bar.
        if (value == kKenoTicketsButton || value == kInternetButton)
            continue;
        AttachMenu(value, CasinoPopUpMenu::GetBarMenuNumber(value));
        // The menu must be attached first, because the changes made here look up its items.
        FollowRoomInMenu(value);
    }
    if (IsWin32s)
        buttons[kInternetButton]->Disable();
}

void CasinoMenu::BuildOnlineBar()
{
    const int32_t room = CurrentRoomNumber();
    // Only these five buttons exist on-line. The other entries of buttons stay null, which is why
    // the loops over them test each pointer. The Internet button serves as the chat button here,
    // with its own picture and menu.
    const std::pair<int32_t, int32_t> shape[] = {
        {kActionsButton, CasinoPopUpMenu::GetBarMenuNumber(kActionsButton)},
        {kOptionsButton, kOnlineOptionsMenu},
        {kInternetButton, kChatMenu},
        {kHelpButton, MenuOfRoom(kOnlineHelp, room)},
        {kExitButton, MenuOfRoom(kOnlineExit, room)},
    };
    for (const auto& [value, menuNumber] : shape)
    {
        const int32_t view = value == kInternetButton ? kChatView : kFirstButtonView + value;
        MakeButton(value, view, kFirstButtonX + kButtonStep * value);
        AttachMenu(value, menuNumber);
    }
}

// Fits a freshly attached menu to the present state: the full-screen mark, the name in the setup
// item and the poker tutorial's character. Each part acts only for its own button, so the off-line
// bar can call this for one menu after another.
void CasinoMenu::FollowRoomInMenu(int32_t value)
{
    Game* game = TheCasinoGame();
    const int32_t room = CurrentRoomNumber();
    if (value == kActionsButton)
    {
        Window* window = TheApplication ? TheApplication->GetWindow() : nullptr;
        CheckItem(kFullScreenItem, window && window->IsFullScreen());
    }
    // The full-screen mark above applies in any room; what follows needs a game table.
    if (!game || !game->IsAtGameTable())
        return;
    if (value == kOptionsButton && IsSetupRoom(room))
    {
        // Pai Gow has its name written out, while the other setup rooms take theirs from
        // GameNameOf. The item then reads "Pai Gow Setup...".
        const std::string name = room == kPaiGowRoom ? "Pai Gow" : Game::GameNameOf(room);
        SetItemText(kOptionsButton, kSetupItem, (name + " Setup...").c_str());
    }
    if (value != kHelpButton || room != kPokerRoom)
        return;
    if (!game->IsTutorialOn())
        return DisableItem(kTutorialCharacterItem);
    const GameBlock* block = game->GetGameBlock(kPokerRoom, 0);
    // Without a block the character counts as 0, which checks item 602; character 3 checks item
    // 608. The word comes from stored data, so it is tested against the table's size before it is
    // used as an index.
    const uint16_t character = block ? block->GetWord(kTutorialCharacterOffset) : 0;
    if (character < std::size(kTutorialCharacterItems))
        CheckItem(kTutorialCharacterItems[character], 1);
}

void CasinoMenu::SetHotKeys()
{
    const int32_t room = CurrentRoomNumber();
    for (const HotKey& hotKey : kHotKeys)
        if (hotKey.room == kEveryRoom || hotKey.room == room)
            SetItemHotKey(hotKey.id, hotKey.key);
}

void CasinoMenu::Hide()
{
    kelView::Hide();
    for (CasinoPopUpButton* button : buttons)
        if (button)
            button->Hide();
    for (kelText* text : machineTexts)
        if (text)
            text->Hide();
}

// The buttons follow the bar only in height, 4 below its y. Their x depends on their value alone,
// whatever x is passed.
void CasinoMenu::MoveTo(int32_t x, int32_t y)
{
    kelView::MoveTo(x, y);
    for (int32_t value = 0; value < kButtons; ++value)
        if (buttons[value])
            buttons[value]->MoveTo(kFirstButtonX + kButtonStep * value, y + kButtonYBelowBar);
}

CasinoPopUpButton* CasinoMenu::GetButton(int32_t value) const
{
    return value >= 0 && value < kButtons ? buttons[value] : nullptr;
}

CasinoPopUpMenu* CasinoMenu::GetMenu(int32_t index) const
{
    return index >= 0 && index < kMostMenus ? menus[index] : nullptr;
}

// Button order: the menus were made in it.
kelPopUpMenuItem* CasinoMenu::FindItem(int32_t id) const
{
    // The first menu that holds the id wins, so an id used in two menus reaches only the one
    // attached earlier.
    for (CasinoPopUpMenu* menu : menus)
        if (kelPopUpMenuItem* item = menu ? menu->FindItem(id) : nullptr)
            return item;
    return nullptr;
}

// Searches only the menu of the given button, unlike the methods below, which go through all the
// menus by way of FindItem.
void CasinoMenu::SetItemText(int32_t buttonValue, int32_t id, const char* text)
{
    CasinoPopUpButton* button = GetButton(buttonValue);
    kelPopUpMenu* menu = button ? button->GetMenu() : nullptr;
    if (kelPopUpMenuItem* item = menu ? menu->FindItem(id) : nullptr)
        item->SetText(text);
}

void CasinoMenu::CheckItem(int32_t id, int32_t on)
{
    if (kelPopUpMenuItem* item = FindItem(id))
        on ? item->Check() : item->Uncheck();
}

void CasinoMenu::EnableItem(int32_t id)
{
    if (kelPopUpMenuItem* item = FindItem(id))
        item->Enable();
}

void CasinoMenu::DisableItem(int32_t id)
{
    if (kelPopUpMenuItem* item = FindItem(id))
        item->Disable();
}

void CasinoMenu::SetItemHotKey(int32_t id, uint8_t key)
{
    if (kelPopUpMenuItem* item = FindItem(id))
        item->SetHotKey(key);
}

// Open menus are closed first, then the buttons are disabled. A null argument spares none of them.
void CasinoMenu::DisableMenus(CasinoPopUpButton* except)
{
    if (CasinoRoom* room = CasinoRoom::Current())
        room->CloseMenus();
    for (CasinoPopUpButton* button : buttons)
        if (button && button != except)
            button->Disable();
}

void CasinoMenu::EnableMenus()
{
    for (CasinoPopUpButton* button : buttons)
        if (button)
            button->Enable();
    // Everything was enabled above, so the buttons that must stay off are disabled again: the keno
    // tickets in tournament play, and the Internet button under Win32s.
    CasinoRoom* room = CasinoRoom::Current();
    if (room && room->IsTournamentPlay() && buttons[kKenoTicketsButton])
        buttons[kKenoTicketsButton]->Disable();
    if (IsWin32s && buttons[kInternetButton])
        buttons[kInternetButton]->Disable();
}

void CasinoMenu::ShowButtons()
{
    for (CasinoPopUpButton* button : buttons)
        if (button)
            button->Show();
    // With no room or no current gambler, ShowMachineInfo gets null and leaves the two texts as
    // they are.
    CasinoRoom* room = CasinoRoom::Current();
    ShowMachineInfo(room ? room->GetCurrentGambler() : nullptr);
}

void CasinoMenu::ShowMachineInfo(Gambler* gambler)
{
    if (!machineTexts[0] || !machineTexts[1] || !gambler)
        return;
    machineTexts[0]->SetTextTruncated(gambler->GetName());
    // If the gambler has no bank, the second line shows the dollar sign alone.
    std::string bank = "$";
    if (const GamblersBank* held = gambler->GetBank())
        FormatDollarsAndCents(bank, held->GetAmount(), true, true);
    machineTexts[1]->SetText(bank.c_str());
    // The texts follow the bar's visibility, so a new bank amount can be set while the bar is
    // hidden without making them appear.
    for (kelText* text : machineTexts)
        IsVisible() ? text->Show() : text->Hide();
}

void CasinoMenu::CloseAll()
{
    for (CasinoPopUpMenu* menu : menus)
        if (menu)
            menu->CloseAll();
}

// Asks the menus themselves and not the buttons; slots that were never filled are null and count
// as closed.
bool CasinoMenu::IsAnyMenuOpen() const
{
    for (CasinoPopUpMenu* menu : menus)
        if (menu && menu->IsShown())
            return true;
    return false;
}
