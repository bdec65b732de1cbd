/*
 * Builds the settings dialog and moves its data between the pages, the private records and the
 * room. The constructor copies the seats' records from the current game, Build makes the tabs and
 * buttons hidden parts of the dialog, and ShowPage brings them up, so Build has to run before
 * ShowPage, Refresh or Apply. Apply stores the pages and then passes the records to the current
 * room; Finish reloads the banks and closes. TheGameDialog follows the dialog from construction
 * until it is finished or destroyed.
 */
#include "casino/dialogs/CasinoGameDialog.h"

#include "casino/bank/Gambler.h"
#include "casino/bank/GamblersBank.h"
#include "casino/dialogs/CasinoControlsTab.h"
#include "casino/dialogs/CasinoPlayersTab.h"
#include "casino/dialogs/CasinoSetupTab.h"
#include "casino/dialogs/CasinoStatsTab.h"
#include "casino/dialogs/DialogParts.h"
#include "casino/dialogs/GameDialogHelpText.h"
#include "casino/dialogs/GameDlgButton.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/kelTabGroup.h"
#include "engine/kel/kelText.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/VIniFile.h"

#include <cstring>
#include <string>
#include <utility>

CasinoGameDialog* TheGameDialog = nullptr;

namespace
{
constexpr int32_t kTitleHeight = 25;
constexpr int32_t kTabFont = 37;
constexpr int32_t kTabY = 39;
constexpr int32_t kButtonY = 311;
constexpr int32_t kButtonX[3] = {247, 315, 383};
constexpr const char* kButtonLabels[3] = {"OK", "Cancel", "Apply"};
constexpr int32_t kButtonPriority = 5;

// In the order the tabs join the group: Players, Controls, Setup, Stats.
struct TabPlace
{
    // The page number is also the index into `tabs`, and differs from the joining order: Players
    // joins first but is kept at index 2.
    int32_t page;
    const char* label;
    int32_t x;
};
constexpr TabPlace kTabs[CasinoGameDialog::kPages] = {
    {2, "Players", 80}, {0, "Controls", 17}, {1, "Setup", 143}, {3, "Stats", 206}};
// The Setup page has nothing to set at these games.
constexpr int32_t kNoSetupRooms[] = {6, 7, 4, 2};
} // namespace

CasinoGameDialog::CasinoGameDialog() : kelDialogBox(0, true)
{
    // Without a current game the copies keep their value-initialised contents.
    if (Game* game = TheCasinoGame())
        for (int32_t seat = 0; seat < Game::kSeats; ++seat)
            records[seat] = *game->GetPlayerRecord(seat);
    TheGameDialog = this;
}

CasinoGameDialog::~CasinoGameDialog()
{
    // Finish may have cleared the pointer already, and another dialog may have set it since, so it
    // is reset only while it still names this one.
    if (TheGameDialog == this)
        TheGameDialog = nullptr;
    for (CasinoDialogTab*& tab : tabs)
        delete std::exchange(tab, nullptr);
    // These four point at the same objects as `tabs`, so they are set to null and not deleted a
    // second time.
    controls = nullptr;
    players = nullptr;
    stats = nullptr;
    setup = nullptr;
    for (GameDlgButton*& button : buttons)
        delete std::exchange(button, nullptr);
    delete std::exchange(tabGroup, nullptr);
    delete std::exchange(helpLine, nullptr);
    // The record copies end with this dialog, so the room's edited record is reset to null.
    if (CasinoRoom* room = CasinoRoom::Current())
        room->SetEditedRecord(nullptr);
}

void CasinoGameDialog::Build()
{
    SetTitleHeight(kTitleHeight);
    tabGroup = new kelTabGroup;
    tabGroup->SetPlane(this);
    tabGroup->Init();
    tabGroup->SetTabFonts(kTabFont, kTabFont, kTabFont, kTabFont);
    MakeButtons();
    MakeTabs();
    helpLine = new GameDialogHelpText(this);
    helpLine->SetPlane(this);
    helpLine->SetAlignment(kelText::kAlignLeft | kelText::kAlignTop);
    helpLine->SetWidth(180);
    helpLine->SetHeight(100);
    helpLine->SetFont(kTabFont);
    helpLine->SetPriority(1000);
    helpLine->MoveTo(245, 200);
    helpLine->Init();
    helpLine->SetLineHeight(12);
    // This has to follow MakeTabs, which fills `tabs`. Away from a game table the Setup page stays
    // enabled whatever the room number.
    Game* game = TheCasinoGame();
    if (game && game->IsAtGameTable())
        for (int32_t room : kNoSetupRooms)
            if (game->GetCurrentRoomNumber() == room)
                tabs[kSetupPage]->Disable();
}

void CasinoGameDialog::MakeButtons()
{
    for (int32_t index = 0; index < 3; ++index)
    {
        buttons[index] = new GameDlgButton(this, index);
        if (index == GameDlgButton::kOk)
            DialogParts::MarkAsDefault(buttons[index]);
        DialogParts::PlaceButton(buttons[index], this, kButtonLabels[index], kButtonX[index],
                                 kButtonY, kButtonPriority,
                                 index == GameDlgButton::kOk ? DialogParts::kEnter : 0);
        // The buttons stay hidden until ShowPage shows them with the tab group.
        buttons[index]->Hide();
    }
}

CasinoDialogTab* CasinoGameDialog::MakeTab(int32_t page)
{
    if (page == kControlsPage)
        return controls = new CasinoControlsTab(this);
    if (page == kStatsPage)
        return stats = new CasinoStatsTab(this);
    if (page == kSetupPage)
        return setup = new CasinoSetupTab(this);
    return players = new CasinoPlayersTab(this);
}

void CasinoGameDialog::MakeTabs()
{
    for (const TabPlace& place : kTabs)
    {
        CasinoDialogTab* tab = MakeTab(place.page);
        tab->SetPlane(this);
        tab->SetLabel(place.label);
        tab->SetView(CasinoDialogTab::kView);
        tabGroup->AddTab(tab);
        tab->Init();
        // SetPlace comes after the tab has joined its group and been initialised, because it
        // restyles the tab by its checked state.
        tab->SetPlace(place.x, kTabY);
        tabs[place.page] = tab;
    }
}

void CasinoGameDialog::ShowPage(int32_t page)
{
    if (IsHidden())
        Show();
    tabGroup->Show();
    tabGroup->SelectValue(page);
    for (GameDlgButton* button : buttons)
        button->Show();
    helpLine->Show();
    setup->CloseLists();
    players->CloseLists();
    stats->CloseList();
}

int32_t CasinoGameDialog::HasPlayerNamed(const char* name) const
{
    // The comparison stops at kNameSize, so a name that fills its field without a terminating zero
    // is still compared within bounds. Case counts, and a null name matches nothing.
    for (const PlayerRecord& record : records)
        if (name && std::strncmp(record.name, name, PlayerRecord::kNameSize) == 0)
            return 1;
    return 0;
}

void CasinoGameDialog::Refresh()
{
    controls->LoadControls();
    setup->Load();
    players->Refill();
    stats->FillPlayerList();
}

void CasinoGameDialog::Apply()
{
    // The pages are stored first, because the room is handed the records as they stand at the end.
    controls->StoreControls();
    setup->Store();
    if (VIniFile* settings = TheApplication ? TheApplication->GetSettings() : nullptr)
        settings->WriteString(
            "LastLogin",
            std::string(records[0].name, strnlen(records[0].name, PlayerRecord::kNameSize))
                .c_str());
    if (CasinoRoom* room = CasinoRoom::Current())
        room->ApplyOptions(records.data());
}

void CasinoGameDialog::ReloadBanks()
{
    CasinoRoom* room = CasinoRoom::Current();
    Game* game = TheCasinoGame();
    // Once the line-up is fixed the banks are left as they are.
    if (!room || !game || room->IsLineUpFixed())
        return;
    for (int32_t seat = 0; seat < Game::kSeats; ++seat)
    {
        // This reads the game's own records, not the dialog's copies, so changes that were never
        // applied have no effect here. A seat without a character is skipped.
        BoardCharacter* character = game->GetPlayerRecord(seat)->character;
        Gambler* gambler = character ? room->GetGamblerOfCharacter(character) : nullptr;
        if (gambler && gambler->GetBank())
            gambler->GetBank()->LoadStartingAmount();
    }
}

void CasinoGameDialog::Finish()
{
    if (CasinoRoom* room = CasinoRoom::Current(); room && room->IsTournamentPlay())
        room->UpdateTournamentLeader();
    ReloadBanks();
    for (GameDlgButton* button : buttons)
        button->SetLook(0);
    Hide();
    Close();
    // Clearing the pointer at closing, not just at destruction, means that code testing it sees no
    // open dialog even while the object still exists.
    if (TheGameDialog == this)
        TheGameDialog = nullptr;
}
