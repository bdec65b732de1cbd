#pragma once

#include "games/poker/room/BetDialog.h"

#include <cstdint>

class WEXMakePlayDialog;
class kelText;

// The on-line table's bet amount: the off-line dialog's chips and arithmetic on the on-line
// picture, with its own labels. OK answers 30001 and sends the bet while the table is on-line;
// Cancel answers 30002.
class WEXBetDialog : public BetDialog
{
public:
    static constexpr int32_t kPicture = 100017;
    static constexpr int32_t kChipView = 100019;
    static constexpr int32_t kButtonView = 1003;
    static constexpr int32_t kAnswerOK = 30001;
    static constexpr int32_t kAnswerCancel = 30002;

    WEXBetDialog() : BetDialog(false) {}
    ~WEXBetDialog() override;

    using BetDialog::Show;

    void CreateControls();
    void SetBetMode();
    void SetRaiseMode();
    // A maximum of 0 or less sets none; the starting amount is cut to the bankroll.
    void Show(int32_t bankroll, int32_t minimum, int32_t maximum, int32_t start);

    void OnOK() override;
    void OnCancel() override;

    kelText* GetAmountLabel() const { return amountLabel; }
    // Cancel goes back to this dialog while the table is on-line.
    void SetMakePlayDialog(WEXMakePlayDialog* dialog) { makePlayDialog = dialog; }

protected:
    void ResultChanged(int32_t code) override;

private:
    void PlaceButtons();
    void PlaceTexts();

    kelText* amountLabel = nullptr;
    kelText* bankrollLabel = nullptr;
    WEXMakePlayDialog* makePlayDialog = nullptr;
};
