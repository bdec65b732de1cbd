#pragma once

#include "casino/files/PlayerRecord.h"
#include "engine/kel/kelDialogBox.h"

#include <array>
#include <cstdint>
#include <string>

class BankEditBox;
class BankRadioButton;
class CreditCard;
class LoginButton;
class LoginListBox;
class LoginListText;
class LoginNameEditBox;
class LoginPictureScroll;
class kelButtonGroup;
class kelText;
class kelView;

// Chooses who plays: the list of player files, the chosen player's card and bank, and the form
// that creates a new player. In sign-in mode the chosen player becomes seat 0.
class LoginDialog : public kelDialogBox
{
public:
    static constexpr int32_t kNew = 0;
    static constexpr int32_t kReset = 1;
    static constexpr int32_t kDelete = 2;
    static constexpr int32_t kOK = 3;
    static constexpr int32_t kQuit = 4;
    static constexpr int32_t kButtons = 5;
    static constexpr int32_t kNameLength = 14;
    static constexpr const char* kLastLoginKey = "LastLogin";

    explicit LoginDialog(int32_t signInMode);
    ~LoginDialog() override;

    // The one dialog open, which its controls reach.
    static LoginDialog* Current;

    void Build(PlayerRecord* target);
    void ShowAll();
    void FillPlayerList();
    // Change-player mode: whether the person may not take the seat being changed.
    bool IsPlayerUnavailable(const char* name, int32_t bankDollars) const;
    // During tournament play the players, their banks and their files stay as they are.
    void LockForTournament();
    void SelectPlayer(int32_t row);
    void PrepareNewPlayer();
    void OnNew();
    bool CreateNewPlayer();
    bool CreatePlayerFile();
    void DeleteSelectedPlayer();
    void DoButton(int32_t index);
    // The name box changed under the player's fingers.
    void NameTyped(bool wasKnown);
    bool IsNameKnown(const char* name) const;
    // The bank box was pressed: the typed amount is wanted.
    void EditBank();
    void EditName();
    // The chooser moved: the working record and the chosen row take the picture.
    void PictureChosen(int32_t picture);
    // The player chosen next gets credit level 7.
    void SetSpecialCard() { specialCard = true; }

    LoginButton* GetButton(int32_t index) const;
    LoginListBox* GetPlayerList() const { return playerList; }
    LoginNameEditBox* GetNameBox() const { return nameBox; }
    BankEditBox* GetBankBox() const { return bankBox; }
    kelButtonGroup* GetBankrollChoice() const { return bankrollChoice; }
    kelText* GetBankText() const { return bankText; }
    kelText* GetCardNumberText() const { return cardNumberText; }
    CreditCard* GetCard() const { return card; }
    LoginPictureScroll* GetPictureChooser() const { return pictureChooser; }
    const PlayerRecord& GetWorkingRecord() const { return working; }
    bool IsAccepted() const { return accepted; }
    const std::string& GetNewFileName() const { return newFileName; }

    // A starting bankroll typed as digits, read in 64 bits and kept below the most a bank holds.
    static int32_t ParseBankroll(const char* digits);
    // An unclaimed press with Shift, Ctrl and Alt held: the dialog's hidden switches.
    static bool IsHiddenClick(const kelEvent& event);

private:
    void MakeButtons();
    void MakeList();
    void MakeTexts();
    void MakeBankroll();
    void MakePictureChooser();
    void NewCardNumber();
    LoginListText* AddRow(const PlayerRecord& record);
    LoginListText* SelectedRow() const;
    bool IsSeatedHuman(const char* name) const;
    // Humans seated under exactly that name: the settings dialog's working seats while it is
    // open, else the game's.
    int32_t SeatedHumans(const char* name) const;
    void CopySameSeats();
    void End(bool accept);
    void Finish();
    static void Tell(const char* text, const char* caption);

    int32_t signInMode;
    std::array<LoginButton*, kButtons> buttons{};
    LoginPictureScroll* pictureChooser = nullptr;
    LoginListBox* playerList = nullptr;
    CreditCard* card = nullptr;
    kelText* bankText = nullptr;
    kelView* bankBacking = nullptr;
    BankEditBox* bankBox = nullptr;
    kelButtonGroup* bankrollChoice = nullptr;
    std::array<BankRadioButton*, 2> bankrollButtons{};
    kelText* bankrollLabel = nullptr;
    kelText* dollarSign = nullptr;
    kelText* cardNumberText = nullptr;
    LoginNameEditBox* nameBox = nullptr;
    kelView* portraitFrame = nullptr;
    PlayerRecord working;
    PlayerRecord* target = nullptr;
    bool accepted = false;
    std::string newFileName;
    std::string cardNumber;
    bool specialCard = false;
};
