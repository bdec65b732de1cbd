#pragma once

#include "casino/files/PlayerRecord.h"
#include "engine/kel/kelDialogBox.h"

#include <array>
#include <cstdint>

class CasinoControlsTab;
class CasinoDialogTab;
class CasinoPlayersTab;
class CasinoSetupTab;
class CasinoStatsTab;
class GameDlgButton;
class kelTabGroup;
class kelText;

// The casino's settings dialog. It works on a private copy of the eight seats' records: OK and
// Apply hand the copy to the current room, Cancel drops what was changed since.
class CasinoGameDialog : public kelDialogBox
{
public:
    static constexpr int32_t kPicture = 1002;
    static constexpr int32_t kPages = 4;
    static constexpr int32_t kControlsPage = 0;
    static constexpr int32_t kSetupPage = 1;
    static constexpr int32_t kPlayersPage = 2;
    static constexpr int32_t kStatsPage = 3;

    CasinoGameDialog();
    ~CasinoGameDialog() override;

    void Build();
    void ShowPage(int32_t page);
    PlayerRecord& GetRecordCopy(int32_t seat) { return records[seat]; }
    PlayerRecord* GetRecordCopies() { return records.data(); }
    int32_t HasPlayerNamed(const char* name) const;
    void Refresh();
    // OK and Apply: the pages into the copy, the copy to the room.
    void Apply();
    // OK and Cancel: the seats' banks are reloaded and the dialog closes.
    void Finish();

    CasinoDialogTab* GetTab(int32_t page) const { return tabs[page]; }
    CasinoControlsTab* GetControls() const { return controls; }
    CasinoStatsTab* GetStats() const { return stats; }
    CasinoSetupTab* GetSetup() const { return setup; }
    CasinoPlayersTab* GetPlayers() const { return players; }
    GameDlgButton* GetButton(int32_t index) const { return buttons[index]; }
    kelText* GetHelpLine() const { return helpLine; }
    kelTabGroup* GetTabGroup() const { return tabGroup; }

private:
    void MakeButtons();
    CasinoDialogTab* MakeTab(int32_t page);
    void MakeTabs();
    void ReloadBanks();

    kelTabGroup* tabGroup = nullptr;
    std::array<GameDlgButton*, 3> buttons{};
    kelText* helpLine = nullptr;
    CasinoControlsTab* controls = nullptr;
    CasinoStatsTab* stats = nullptr;
    CasinoSetupTab* setup = nullptr;
    CasinoPlayersTab* players = nullptr;
    std::array<CasinoDialogTab*, kPages> tabs{};
    std::array<PlayerRecord, 8> records{};
};

// The open game settings dialog, or null: the hall of fame picks its tune by it and no credit
// card is shown over it.
extern CasinoGameDialog* TheGameDialog;
