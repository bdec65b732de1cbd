/*
 * Turns a chosen item of a bar menu into an action of the game, the current room or the table.
 * ItemChosen looks first at the value of the button that owns the menu and then passes the id to
 * the handler for that button, so an id has meaning only together with its button.
 * GetBarMenuNumber works the other way, picking the menu a button should show from the current
 * room. ChooseGame and the off-line exit ask ConfirmLeaving before they leave the table and
 * request a room, so a No changes nothing.
 */
#include "casino/room/CasinoPopUpMenu.h"

#include "casino/bank/Gambler.h"
#include "casino/dialogs/ControlsDialog.h"
#include "casino/files/GameBlock.h"
#include "casino/online/ORVO.h"
#include "casino/room/CasinoMenu.h"
#include "casino/room/CasinoMenuTable.h"
#include "casino/room/CasinoPopUpButton.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "casino/room/TableHooks.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelPopUpMenuItem.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/Window.h"

#include <string>

namespace
{
// Room numbers as the game reports them; they also index the per-room arrays in GetBarMenuNumber.
constexpr int32_t kPokerRoom = 4;
constexpr int32_t kSlotsRoom = 6;
constexpr int32_t kVideoPokerRoom = 7;
constexpr int32_t kKenoRoom = 2;

// What a Games item sets; a field of -2 is left as it is.
constexpr int32_t kKeep = -2;
// Stakes go to SetTableStakes, and the denomination goes to the slots or video poker setter,
// depending on the room chosen. A stakes value of -1 is passed on like any other; only -2 means no
// change.
struct GameItem
{
    int32_t id;
    int32_t stakes;
    int32_t denomination;
    bool tournament;
};
// Several ids carry the same setting: 11, 16, 21, 26 and 60 all set stakes of 10. The room is not
// listed here, because ChooseGame takes it from the selection in the top menu.
constexpr GameItem kGameItems[] = {
    {10, 5, kKeep, false},   {15, 5, kKeep, false},  {20, 5, kKeep, false},
    {25, 5, kKeep, false},   {59, 5, kKeep, false},  {11, 10, kKeep, false},
    {16, 10, kKeep, false},  {21, 10, kKeep, false}, {26, 10, kKeep, false},
    {60, 10, kKeep, false},  {12, 25, kKeep, false}, {17, 25, kKeep, false},
    {22, 25, kKeep, false},  {27, 25, kKeep, false}, {61, 25, kKeep, false},
    {13, 0, kKeep, false},   {18, 0, kKeep, false},  {23, 0, kKeep, false},
    {28, 0, kKeep, false},   {62, 0, kKeep, false},  {14, -1, kKeep, true},
    {19, -1, kKeep, true},   {24, -1, kKeep, true},  {29, -1, kKeep, true},
    {63, -1, kKeep, true},   {79, kKeep, 0, false},  {71, kKeep, 1, false},
    {80, kKeep, 1, false},   {72, kKeep, 5, false},  {81, kKeep, 5, false},
    {73, kKeep, 25, false},  {82, kKeep, 25, false}, {74, kKeep, 100, false},
    {83, kKeep, 100, false},
};
constexpr GameItem kNoChange{0, kKeep, kKeep, false};

// An id without a row gives kNoChange, so the caller needs no check: stakes and denomination stay
// as they are, and tournament play is off.
const GameItem& GameItemOf(int32_t id)
{
    for (const GameItem& item : kGameItems)
        if (item.id == id)
            return item;
    return kNoChange;
}

// Machines by the id of their item, in the order the machine rooms number them.
constexpr int32_t kVideoPokerMachines[] = {64, 35, 65, 34, 66, 68, 67, 36, 37, 69, 38};
constexpr int32_t kSlotMachines[] = {30, 31, 32, 33, 46, 47, 48, 49, 50, 75, 76, 77};
constexpr int32_t kFirstPokerVariantItem = 51;
constexpr int32_t kFirstPokerStakeItem = 59;
constexpr int32_t kLastPokerStakeItem = 63;
// Places in the poker room's game block: the variant at offset 4, the tutorial character at offset
// 0.
constexpr std::size_t kPokerVariantOffset = 4;
constexpr std::size_t kTutorialCharacterOffset = 0;

// Gives the position of the id in the array, or -1. Callers use that position as a page or machine
// number or as an index into a parallel array, so the order of the arrays matters.
template <std::size_t N> int32_t IndexOf(const int32_t (&ids)[N], int32_t id)
{
    for (std::size_t i = 0; i < N; ++i)
        if (ids[i] == id)
            return static_cast<int32_t>(i);
    return -1;
}

// Options items and the settings page each opens.
constexpr int32_t kPageItems[] = {102, 103, 104, 128};
constexpr int32_t kPreferencesItem = 1003;

// Chat items and the on-line core's commands for them.
constexpr int32_t kChatItems[] = {1005, 1006, 1007, 1008, 1011, 1012, 1013, 1014};
// Parallel to kChatItems and joined by index: item 1008 is fourth and sends 40088, item 1011 is
// fifth and sends 40085. Both arrays must keep the same order and length.
constexpr int32_t kChatCommands[] = {40078, 40079, 40080, 40088, 40085, 40086, 40087, 40089};

// Help: the About items of the games open topics 2 to 9.
constexpr int32_t kAboutCasinoItem = 106;
constexpr int32_t kCreditsItem = 107;
constexpr int32_t kSetupWizardItem = 126;
constexpr int32_t kAboutGameItems[] = {111, 113, 115, 117, 119, 121, 123, 125};
constexpr int32_t kFirstGameTopic = 2;
// Tutorial characters by item 601 to 610.
constexpr int32_t kFirstTutorialItem = 601;
// Indexed by id minus 601, so item 601 stores character 7 and item 604 stores 1.
constexpr int32_t kTutorialCharacters[] = {7, 0, 9, 1, 2, 4, 8, 3, 5, 6};

constexpr int32_t kLoansItem = 423;

int32_t Ask(const std::string& text, const char* caption)
{
    return ShowMessageBox(nullptr, text.c_str(), caption, MB_YESNO | MB_ICONQUESTION);
}

void Tell(const std::string& text, const char* caption)
{
    ShowMessageBox(nullptr, text.c_str(), caption, MB_OK);
}

void NoTargetHere(const char* what)
{
    Tell(std::string(what) + " is not part of this edition of the game.", what);
}

std::string LeaveQuestion(int32_t room)
{
    const std::string game = Game::GameNameOf(room);
    if (room == kKenoRoom || room == kSlotsRoom || room == kVideoPokerRoom)
        return "You have a game of " + game + " in progress.  Are you sure you want to leave?";
    return "You have a game of " + game +
           " in progress.  Leaving now would forfeit any bets currently on the table.  Are you "
           "sure you want to leave?";
}

// Rooms that only seat 0 plays; ChooseGame resets the other seats before entering one.
bool IsSoloGame(int32_t room)
{
    return room == kPokerRoom || room == kSlotsRoom || room == kVideoPokerRoom;
}

void LeaveCurrentTable()
{
    if (CasinoRoom* room = CasinoRoom::Current())
        room->LeaveTable();
}
} // namespace

CasinoPopUpMenu::CasinoPopUpMenu(bool dropListStyle, bool modal)
    : kelPopUpMenu(dropListStyle, modal)
{
}

const MenuDataRecord* CasinoPopUpMenu::GetMenuData(int32_t menuNumber)
{
    return GetMenuRecord(menuNumber);
}

const MenuDataRecord* CasinoPopUpMenu::GetMenuRecord(int32_t menuNumber)
{
    return FindCasinoMenu(menuNumber);
}

// Submenus have to be of this class too, so that their items are looked up in the casino's table
// and reach ItemChosen here. They keep the drop-list style but are not modal.
kelPopUpMenu* CasinoPopUpMenu::NewSubMenu()
{
    return new CasinoPopUpMenu(IsDropListStyle(), false);
}

// The arrays are read only at a game table, where the room number must be 0 to 7; the -1 used
// without a game never reaches them. At the poker table, room 4, the actions, help and exit menus
// are 500, 118 and 156.
int32_t CasinoPopUpMenu::GetBarMenuNumber(int32_t buttonValue)
{
    static constexpr int32_t kActions[8] = {424, 422, 422, 422, 500, 530, 520, 505};
    static constexpr int32_t kHelp[8] = {110, 112, 114, 116, 118, 120, 122, 124};
    static constexpr int32_t kExit[8] = {151, 152, 154, 155, 156, 157, 158, 159};
    Game* game = TheCasinoGame();
    const int32_t room = game ? game->GetCurrentRoomNumber() : -1;
    const bool table = game && game->IsAtGameTable();
    switch (buttonValue)
    {
        case CasinoMenu::kGamesButton:
            return 0;
        case CasinoMenu::kActionsButton:
            return table ? kActions[room] : 422;
        case CasinoMenu::kOptionsButton:
            // Menu 101 is for tables in rooms other than keno, poker, slots and video poker; those
            // four, and every place away from a table, get 100.
            return table && room != kKenoRoom && !IsSoloGame(room) ? 101 : 100;
        case CasinoMenu::kHelpButton:
            return table ? kHelp[room] : 105;
        case CasinoMenu::kExitButton:
            return table ? kExit[room] : -1;
        default:
            return -1;
    }
}

int32_t CasinoPopUpMenu::ButtonValue() const
{
    kelPopUpButton* button = GetButton();
    return button ? button->GetValue() : -1;
}

// Climbs from each menu to the one holding its parent item until there is none above. ChooseGame
// needs this because the chosen item may sit levels below the entry that names the game.
int32_t CasinoPopUpMenu::TopSelection() const
{
    const kelPopUpMenu* top = this;
    while (top->GetParentItem() && top->GetParentItem()->GetOwnerMenu())
        top = top->GetParentItem()->GetOwnerMenu();
    return top->GetHighlightedId();
}

void CasinoPopUpMenu::ItemChosen(int32_t id)
{
    switch (ButtonValue())
    {
        case CasinoMenu::kGamesButton:
            if (id == kFaceMakerItem)
                return NoTargetHere("The Face Maker");
            return ChooseGame(id);
        case CasinoMenu::kActionsButton:
            return DoActionCommand(id);
        case CasinoMenu::kOptionsButton:
            return DoOptionsCommand(id);
        case CasinoMenu::kInternetButton:
            return DoChatCommand(id);
        case CasinoMenu::kHelpButton:
            return DoHelpCommand(id);
        case CasinoMenu::kExitButton:
            return DoExitCommand(id);
        default:
            return;
    }
}

void CasinoPopUpMenu::DoOptionsCommand(int32_t id)
{
    if (id == kPreferencesItem)
    {
        return ControlsDialog::OpenPreferencesDialog();
    }
    const int32_t page = IndexOf(kPageItems, id);
    CasinoRoom* room = CasinoRoom::Current();
    if (page < 0 || !room)
        return;
    const int32_t number = TheGame->GetCurrentRoomNumber();
    // Page 1 belongs to item 103. In the slots and video poker rooms it is not opened, yet the
    // button is still enabled again below.
    if (page != 1 || (number != kSlotsRoom && number != kVideoPokerRoom))
        room->OpenGameDialog(page, 0);
    if (GetButton())
        GetButton()->Enable();
}

void CasinoPopUpMenu::DoChatCommand(int32_t id)
{
    const int32_t index = IndexOf(kChatItems, id);
    if (TheORVOCore && index >= 0)
        TheORVOCore->DoChatMenuCommand(kChatCommands[index]);
}

// True means the caller may go ahead. It is also the answer when there is nothing to ask about:
// on-line, away from a table, or without a room.
bool CasinoPopUpMenu::ConfirmLeaving(bool always)
{
    Game* game = TheCasinoGame();
    CasinoRoom* room = CasinoRoom::Current();
    if (TheORVOCore || !game || !game->IsAtGameTable() || !room)
        return true;
    // The room allowing a change of players stands for no round being under way, so nothing would
    // be interrupted.
    if (!always && room->CanChangePlayers())
        return true;
    return Ask(LeaveQuestion(game->GetCurrentRoomNumber()), "Leaving") == IDYES;
}

// Starts from the bank of seat 0's player and compares whole dollars only.
bool CasinoPopUpMenu::HasTournamentStake()
{
    Game* game = TheCasinoGame();
    if (!game)
        return false;
    const char* name = game->GetPlayerRecord(0)->name;
    Money stake;
    game->LookUpPlayerBank(name, 1, stake);
    CasinoRoom* room = CasinoRoom::Current();
    // While players may change, bets lying on the table count as well: 700 in the bank and 300 on
    // the table reach 1000. During a round only the bank counts.
    if (game->IsAtGameTable() && room && room->CanChangePlayers())
        if (Gambler* gambler = room->FindHumanGambler(name))
        {
            Money onTable;
            room->GetSeatBetTotal(onTable, gambler->GetSeat());
            AddMoney(stake, onTable, stake);
        }
    return stake.dollars >= kTournamentStake;
}

// Three levels of the menu feed the choice: the top selection gives the room, the parent item the
// machine or poker variant, and the id itself the stakes or denomination. Every refusal comes
// before LeaveCurrentTable, so a player who is turned down keeps the table and the settings.
void CasinoPopUpMenu::ChooseGame(int32_t id)
{
    Game* game = TheCasinoGame();
    const int32_t listed = TopSelection();
    if (!game || listed < 0)
        return;
    // Top items count from 1 and rooms from 0, so top item 7 leads to room 6, the slots.
    const int32_t target = listed - 1;
    // Handled before the leave question, since opening the tickets does not leave the table.
    if (id == kKenoTicketsItem)
        return ShowKenoTickets();
    const int32_t parent = GetParentItem() ? GetParentItem()->GetId() : -1;
    if (!ConfirmLeaving(false))
        return;
    const GameItem& item = GameItemOf(id);
    if (item.tournament && !HasTournamentStake())
        return Tell("You need at least $1,000 to play in a tournament.", "Tournament Play");
    if (IsSoloGame(target) && game->CountPlayers(1) > 1 && game->CountHumanPlayers() != 0)
    {
        const std::string question = std::string("Only ") + game->GetPlayerRecord(0)->name +
                                     " can play " + Game::GameNameOf(target) +
                                     ". Other players will be signed out. Do you wish to continue?";
        if (Ask(question, "Too Many Players") != IDYES)
            return;
    }
    LeaveCurrentTable();
    // Seat 0 is spared. The other seats are reset even when the question above was not needed.
    if (IsSoloGame(target))
        for (int32_t seat = 1; seat < Game::kSeats; ++seat)
            game->ResetSeat(seat);
    // The variant comes from the parent item: stake item 61 under parent 53 stores variant 2 and
    // sets stakes of 25 further down. The block is changed first and the record saved after it.
    if (target == kPokerRoom && id >= kFirstPokerStakeItem && id <= kLastPokerStakeItem)
    {
        game->GetGameBlock(kPokerRoom, 0)
            ->SetWord(kPokerVariantOffset, static_cast<uint16_t>(parent - kFirstPokerVariantItem));
        game->SavePlayerRecord(0);
    }
    // The parent item names the machine: item 72 under parent 31 gives machine 1 with denomination
    // 5.
    if (target == kSlotsRoom && item.denomination != kKeep)
    {
        game->SetSlotMachine(IndexOf(kSlotMachines, parent));
        game->SetSlotDenomination(item.denomination);
        game->SetSlotGrandPrize(0);
    }
    if (target == kVideoPokerRoom && item.denomination != kKeep)
    {
        game->SetVideoPokerMachine(IndexOf(kVideoPokerMachines, parent));
        game->SetVideoPokerDenomination(item.denomination);
    }
    // Set on each choice, so picking an ordinary game also ends an earlier tournament setting.
    game->SetTournamentPlay(item.tournament);
    if (item.stakes != kKeep)
        game->SetTableStakes(item.stakes);
    // Requested last, once the machine, stakes and tournament settings are in place for the new
    // room.
    game->RequestRoom(target);
}

void CasinoPopUpMenu::DoActionCommand(int32_t id)
{
    // Hit, Stand, Double Down, Split and Surrender go to the blackjack table as they stand.
    constexpr int32_t kFirstBlackjackItem = 425;
    // Indexed by id minus 425. The first two are swapped: item 425 sends 1 and 426 sends 0, while
    // the other three send their own index.
    constexpr int32_t kBlackjackActions[] = {1, 0, 2, 3, 4};
    if (id >= kFirstBlackjackItem && id < kFirstBlackjackItem + 5)
    {
        // Without a hook the item is dropped; it is not passed on to the room's DoTableAction.
        if (TheTableHooks.blackjackAction)
            TheTableHooks.blackjackAction(kBlackjackActions[id - kFirstBlackjackItem]);
        return;
    }
    if (id == kLoansItem)
    {
        if (CasinoRoom* room = CasinoRoom::Current())
            room->OpenLoansWindow();
        return;
    }
    // Full screen concerns the window and not the table, so it alone is handled below; all
    // remaining ids go to the room.
    if (id != CasinoMenu::kFullScreenItem)
    {
        if (CasinoRoom* room = CasinoRoom::Current())
            room->DoTableAction(id);
        return;
    }
    Window* window = TheApplication ? TheApplication->GetWindow() : nullptr;
    if (!window)
        return;
    // As Alt+Enter does: the choice is kept for the next start.
    window->ChooseFullScreen(!IsItemChecked(id));
    // The mark follows the state the window reports afterwards, not the one asked for, so it stays
    // right if the switch did not take place.
    if (CasinoRoom* room = CasinoRoom::Current(); room && room->GetMenuBar())
        room->GetMenuBar()->CheckItem(id, window->IsFullScreen());
}

void CasinoPopUpMenu::DoHelpCommand(int32_t id)
{
    Game* game = TheCasinoGame();
    // The position in the list gives the topic: item 117 is at index 3 and opens topic 5. An index
    // of -1 lets the later tests decide.
    const int32_t gameTopic = IndexOf(kAboutGameItems, id);
    if (id == kAboutCasinoItem)
        ShowHelpTopic(1);
    else if (gameTopic >= 0)
        ShowHelpTopic(kFirstGameTopic + gameTopic);
    else if (id == kCreditsItem && game)
        game->RequestRoom(Game::kCreditsRoom);
    else if (id == CasinoRoom::kTutorialModeItem)
        ToggleTutorialMode();
    else if (id == CasinoRoom::kHintItem && IsItemEnabled(id))
    {
        // CanSelect accepts every item, so the enabled state is tested before the hint is
        // requested.
        if (CasinoRoom* room = CasinoRoom::Current())
            room->RequestHint();
    }
    else if (id == kSetupWizardItem)
        NoTargetHere("The Setup Wizard");
    else if (id >= kFirstTutorialItem &&
             id < kFirstTutorialItem + static_cast<int32_t>(std::size(kTutorialCharacters)))
        ChooseTutorialCharacter(id);
}

// The flag is kept per room in seat 0's record, which is why a table is required: the room number
// serves as the index. The new value is saved before the room is told to follow it.
void CasinoPopUpMenu::ToggleTutorialMode()
{
    Game* game = TheCasinoGame();
    if (!game || !game->IsAtGameTable())
        return;
    uint8_t& tutorial = game->GetPlayerRecord(0)->tutorial[game->GetCurrentRoomNumber()];
    tutorial = tutorial ? 0 : 1;
    game->SavePlayerRecord(0);
    if (CasinoRoom* room = CasinoRoom::Current())
        room->SyncTutorial();
}

// The ten items act as one group: all are unchecked before the chosen one is checked. The id must
// lie in 601 to 610, as DoHelpCommand ensures, because it indexes the character list. The choice
// goes into the poker room's block whichever room is current.
void CasinoPopUpMenu::ChooseTutorialCharacter(int32_t id)
{
    Game* game = TheCasinoGame();
    if (!game)
        return;
    for (int32_t item = 0; item < static_cast<int32_t>(std::size(kTutorialCharacters)); ++item)
        UncheckItem(kFirstTutorialItem + item);
    CheckItem(id);
    game->GetGameBlock(kPokerRoom, 0)
        ->SetWord(kTutorialCharacterOffset,
                  static_cast<uint16_t>(kTutorialCharacters[id - kFirstTutorialItem]));
    game->SavePlayerRecord(0);
}

// Item 160 quits; any other id steps back one level. Off-line that is from the table to the lobby,
// on-line from a table to the waiting room and from there to the lobby.
void CasinoPopUpMenu::DoExitCommand(int32_t id)
{
    Game* game = TheCasinoGame();
    if (!game)
        return;
    if (id == kExitItem)
    {
        game->ConfirmQuit(0);
        return;
    }
    if (!TheORVOCore)
    {
        if (!ConfirmLeaving(false))
            return;
        LeaveCurrentTable();
        game->RequestRoom(Game::kLobby);
        return;
    }
    if (game->IsCurrentRoom(Game::kOnlineWaitingRoom))
    {
        delete TheORVOCore;
        // A null core is how the rest of the menu code recognises off-line play, so it is cleared
        // before the lobby is requested.
        TheORVOCore = nullptr;
        game->RequestRoom(Game::kLobby);
        return;
    }
    game->RequestRoom(Game::kOnlineWaitingRoom);
}

// Shared by the bar's button and the Games item; without a hook it does nothing.
void CasinoPopUpMenu::ShowKenoTickets()
{
    if (TheTableHooks.openKenoTickets)
        TheTableHooks.openKenoTickets();
}
