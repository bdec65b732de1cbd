#pragma once

#include "games/poker/room/ViewGroup.h"

#include <array>
#include <cstdint>

class PokerDealersChoiceButton;

// The human dealer's pick of the next Dealer's Choice hand from fifteen games. It opens on the
// game picked last time, and OK deals the pick.
class PokerDealersChoiceDialog : public ViewGroup
{
public:
    static constexpr int32_t kPicture = 3806;
    static constexpr int32_t kChoices = 15;
    // The choices' rows: the first's top left corner in the dialog, the rows' spacing and the
    // width a click hits.
    static constexpr int32_t kChoiceX = 13;
    static constexpr int32_t kFirstChoiceY = 34;
    static constexpr int32_t kChoiceStep = 16;
    static constexpr int32_t kHitWidth = 150;
    // The variant each button deals; Pass the Trash is not offered.
    static constexpr std::array<int32_t, kChoices> kVariants = {7,  8,  9,  20, 21, 15, 10, 11,
                                                                17, 19, 18, 16, 12, 13, 14};

    PokerDealersChoiceDialog() : ViewGroup(true) {}
    ~PokerDealersChoiceDialog() override;

    void Build();
    // Presses the button of the last pick and shows the dialog.
    void Show();
    void OnOK() override;
    // A choice button's click.
    void Select(int32_t index);

    int32_t GetSelection() const { return selection; }
    PokerDealersChoiceButton* GetChoice(int32_t index) const { return choices[index]; }
    // The pick of the last OK, kept for the whole program.
    static int32_t GetLastChoice() { return lastChoice; }
    static void ForgetLastChoice() { lastChoice = 0; }

private:
    std::array<PokerDealersChoiceButton*, kChoices> choices{};
    int16_t selection = 0;
    static inline int16_t lastChoice = 0;
};
