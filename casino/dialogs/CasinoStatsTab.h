#pragma once

#include "casino/dialogs/CasinoDialogTab.h"
#include "casino/files/PlayerStatistics.h"

#include <array>
#include <cstdint>

class CasinoGameDialog;
class GamesDropList;
class HOFButton;
class kelPopUpButton;
class PlayerListBox;
class kelText;
class kelView;

// The statistics page: every player with a file, and the chosen player's money statistics
// overall and at the current game, read from the player's file.
class CasinoStatsTab : public CasinoDialogTab
{
public:
    static constexpr int32_t kMostPlayers = 100;

    explicit CasinoStatsTab(CasinoGameDialog* dialog);
    ~CasinoStatsTab() override;

    void InitPage() override;
    void FillPlayerList();
    void ShowSelected();

    PlayerListBox* GetPlayerList() const { return players; }
    kelText* GetLine(int32_t line) const { return lines[line]; }
    HOFButton* GetWinners() const { return winners; }
    kelPopUpButton* GetGameButton() const { return gameButton; }
    GamesDropList* GetGameList() const { return gameList; }
    // The game the figures are shown for, or none.
    int32_t GetChosenGame() const;
    void CloseList();

private:
    void MakeTexts();
    void MakeList();
    void MakeGameChooser();

    CasinoGameDialog* dialog;
    kelText* overall = nullptr;
    kelText* footnote = nullptr;
    std::array<kelText*, PlayerStatistics::kLines> lines{};
    PlayerListBox* players = nullptr;
    HOFButton* winners = nullptr;
    kelPopUpButton* gameButton = nullptr;
    GamesDropList* gameList = nullptr;
};
