#pragma once

#include "casino/CasinoDialogTab.h"
#include "casino/PlayerStatistics.h"

#include <array>
#include <cstdint>

class CasinoGameDialog;
class HOFButton;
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

private:
    void MakeTexts();
    void MakeList();

    CasinoGameDialog* dialog;
    kelText* overall = nullptr;
    kelText* footnote = nullptr;
    std::array<kelText*, PlayerStatistics::kLines> lines{};
    PlayerListBox* players = nullptr;
    HOFButton* winners = nullptr;
    int32_t game = 0;
};
