#pragma once

#include "games/poker/online/MakePlayLayout.h"
#include "games/poker/room/ViewGroup.h"

#include <cstdint>

class WEXBetDialog;
class WEXMakePlayButton;
class kelText;
struct PokerDialogRequest;

// The local player's turn to bet: check or call, open or raise (which asks the bet dialog for
// the amount), or fold. The answer is 1, 2 or 3, and 0 while the dialog waits.
class WEXMakePlayDialog : public ViewGroup
{
public:
    static constexpr int32_t kButtonView = 1003;
    static constexpr int32_t kAnswerCall = 1;
    static constexpr int32_t kAnswerRaise = 2;
    static constexpr int32_t kAnswerFold = 3;

    WEXMakePlayDialog() : ViewGroup(false) {}
    ~WEXMakePlayDialog() override;

    void CreateControls();
    // The dialog that takes the amount of an open or a raise; its owner keeps it.
    void SetBetDialog(WEXBetDialog* dialog) { betDialog = dialog; }
    using ViewGroup::Show;
    // In dollars; the bet bounds go on to the bet dialog.
    void Show(const MakePlayLayout::Turn& turn, int32_t betMinimum, int32_t betMaximum);
    // The turn the server's table asks of the local player.
    void ShowTurn(const PokerDialogRequest& request);
    void Answer(int32_t answer);

    WEXMakePlayButton* GetCallButton() const { return callButton; }
    WEXMakePlayButton* GetRaiseButton() const { return raiseButton; }
    WEXMakePlayButton* GetFoldButton() const { return foldButton; }
    kelText* GetAmountCaption() const { return amountCaption; }
    kelText* GetBankrollCaption() const { return bankrollCaption; }
    int32_t GetBetMinimum() const { return betMinimum; }
    int32_t GetBetMaximum() const { return betMaximum; }

protected:
    void ResultChanged(int32_t code) override;

private:
    void AskAmount();

    WEXMakePlayButton* callButton = nullptr;
    WEXMakePlayButton* raiseButton = nullptr;
    WEXMakePlayButton* foldButton = nullptr;
    int32_t betMinimum = 0;
    int32_t betMaximum = 0;
    kelText* bankrollCaption = nullptr;
    kelText* amountCaption = nullptr;
    kelText* bankrollLabel = nullptr;
    kelText* amountLabel = nullptr;
    WEXBetDialog* betDialog = nullptr;
};
