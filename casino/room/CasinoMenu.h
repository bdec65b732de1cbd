#pragma once

#include "engine/kel/kelView.h"

#include <array>
#include <cstdint>

class CasinoPopUpButton;
class CasinoPopUpMenu;
class Gambler;
class kelPopUpMenuItem;
class kelText;

// The casino's bottom bar: up to seven round buttons, each opening one of the built-in menus of
// the current room or acting at once, and in the machine rooms the player's name and bank.
class CasinoMenu : public kelView
{
public:
    // Button values.
    static constexpr int32_t kKenoTicketsButton = 0;
    static constexpr int32_t kGamesButton = 1;
    static constexpr int32_t kActionsButton = 2;
    static constexpr int32_t kOptionsButton = 3;
    static constexpr int32_t kInternetButton = 4;
    static constexpr int32_t kHelpButton = 5;
    static constexpr int32_t kExitButton = 6;
    static constexpr int32_t kButtons = 7;
    static constexpr int32_t kMostMenus = 5;

    static constexpr int32_t kButtonY = 452;
    static constexpr int32_t kButtonPriority = 1001;
    static constexpr int32_t kFullScreenItem = 504;
    static constexpr int32_t kSetupItem = 103;
    static constexpr int32_t kTutorialCharacterItem = 131;

    // The buttons and menus of the current room; the bar stays hidden until its room shows it.
    CasinoMenu();
    ~CasinoMenu() override;

    void Hide() override;
    // Button n stands at (3 + 29 n, y + 4) whatever x is.
    void MoveTo(int32_t x, int32_t y) override;

    void SetItemText(int32_t buttonValue, int32_t id, const char* text);
    // The first menu in button order that holds the item acts; an item no menu holds is ignored.
    void CheckItem(int32_t id, int32_t on);
    void EnableItem(int32_t id);
    void DisableItem(int32_t id);
    void SetItemHotKey(int32_t id, uint8_t key);
    // Closes the room's menus first; null disables every button.
    void DisableMenus(CasinoPopUpButton* except);
    void EnableMenus();
    void ShowButtons();
    void ShowMachineInfo(Gambler* gambler);
    void CloseAll();
    bool IsAnyMenuOpen() const;

    CasinoPopUpButton* GetButton(int32_t value) const;
    CasinoPopUpMenu* GetMenu(int32_t index) const;
    kelPopUpMenuItem* FindItem(int32_t id) const;
    kelText* GetMachineText(int32_t index) const { return machineTexts[index]; }

protected:
    void ForgetPart(kelFeature* part) override;

private:
    void MakeMachineTexts();
    void MakeButton(int32_t value, int32_t view, int32_t x);
    void AttachMenu(int32_t value, int32_t menuNumber);
    void BuildOfflineBar();
    void BuildOnlineBar();
    void FollowRoomInMenu(int32_t value);
    void SetHotKeys();

    std::array<kelText*, 2> machineTexts{};
    std::array<CasinoPopUpMenu*, kMostMenus> menus{};
    std::array<CasinoPopUpButton*, kButtons> buttons{};
};
