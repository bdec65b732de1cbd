#pragma once

#include "casino/CasinoDialogTab.h"

#include <array>
#include <cstdint>

class CasinoGameDialog;
class kelCheckBox;
class kelView;

// The rules and display options of the game at whose table the player sits, kept in that
// game's block of working record 0. In tournament play the rules that could favour a player are
// fixed; the display options stay free.
class CasinoSetupTab : public CasinoDialogTab
{
public:
    static constexpr int32_t kMostBoxes = 11;

    explicit CasinoSetupTab(CasinoGameDialog* dialog);
    ~CasinoSetupTab() override;

    void InitPage() override;
    void Load();
    void Store();

    // The box of that rule byte, or null.
    kelCheckBox* GetBox(int32_t index) const;
    int32_t GetBoxCount() const { return count; }
    int32_t GetGame() const { return game; }

    // One rule byte's box and how a tournament treats it.
    struct Rule;

private:
    const Rule* Rules() const;
    bool Locked(const Rule& rule) const;

    CasinoGameDialog* dialog;
    int32_t game = -1;
    std::array<kelCheckBox*, kMostBoxes> boxes{};
    int32_t count = 0;
};
