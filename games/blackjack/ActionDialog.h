#pragma once

#include "engine/kel/kelDialogBox.h"

#include <array>
#include <cstdint>

class ActionButton;
class BjPlayer;
class kelEvent;

// The human's choice of Stand, Hit, Double, Split or Surrender, one button per action in action
// order; "h" points out the advised one.
class ActionDialog : public kelDialogBox
{
public:
    static constexpr int32_t kPicture = 5014;
    static constexpr int32_t kButtons = 5;
    static constexpr int32_t kOnlineOpenSound = 4041;

    ActionDialog() : kelDialogBox(0, false) {}
    ~ActionDialog() override;

    // The buttons are made on the first call; later ones keep them.
    void Build();
    // Shown with the buttons of the actions `player`'s current hand allows enabled.
    void Open(BjPlayer& player);
    // Hidden, with every button hidden and disabled.
    void Close();
    int32_t HandleEvent(kelEvent& event) override;

    ActionButton* GetButton(int32_t action) const;
    void ShowHighlight(int32_t action);

private:
    std::array<ActionButton*, kButtons> buttons{};
};
