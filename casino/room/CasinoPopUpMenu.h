#pragma once

#include "engine/kel/kelPopUpMenu.h"

#include <cstdint>

struct MenuDataRecord;

// A menu of the casino's bar, built from the table built into the program. The chosen item is
// dispatched by the bar button that owns the menu and then by the item.
class CasinoPopUpMenu : public kelPopUpMenu
{
public:
    static constexpr int32_t kFaceMakerItem = 95;
    static constexpr int32_t kKenoTicketsItem = 87;
    static constexpr int32_t kExitItem = 160;
    static constexpr int32_t kTournamentStake = 1000;

    CasinoPopUpMenu(bool dropListStyle, bool modal);

    const MenuDataRecord* GetMenuData(int32_t menuNumber) override;
    int32_t CanSelect(int32_t) override { return 1; }
    void ItemChosen(int32_t id) override;
    kelPopUpMenu* NewSubMenu() override;

    static const MenuDataRecord* GetMenuRecord(int32_t menuNumber);
    // The menu of a bar button in the current room; -1 for none.
    static int32_t GetBarMenuNumber(int32_t buttonValue);

    void ChooseGame(int32_t id);
    void DoActionCommand(int32_t id);
    void DoHelpCommand(int32_t id);
    void DoExitCommand(int32_t id);
    // Seat 0's bank and what that player has on the table reach the tournament stake.
    static bool HasTournamentStake();
    // The leave question, asked off-line at a game table while a round is under way, or
    // whenever at a table with `always`; false when the player answers No.
    static bool ConfirmLeaving(bool always);
    static void ShowKenoTickets();

private:
    int32_t ButtonValue() const;
    // The item selected in the top menu of this chain.
    int32_t TopSelection() const;
    void DoOptionsCommand(int32_t id);
    void DoChatCommand(int32_t id);
    void ChooseTutorialCharacter(int32_t id);
    void ToggleTutorialMode();
};
