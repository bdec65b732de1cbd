#pragma once

#include "engine/kel/kelDialogBox.h"

#include <cstdint>
#include <string>

class CasinoRoom;
class CreditCardButton;
class kelProp;
class kelScript;
class kelText;

// "Credit Extended!": the card of the player's new credit level, with the name typed onto it.
class CreditCardDialog : public kelDialogBox
{
public:
    static constexpr int32_t kPicture = 1090;
    static constexpr int32_t kCardView = 1089;
    static constexpr int32_t kKenoRoom = 2;

    CreditCardDialog(CasinoRoom* room, const char* name);
    ~CreditCardDialog() override;

    void Build();
    // Outside keno the card is typed on while frames run; at keno the whole name stands on the
    // card at once and the dialog waits in a loop of its own for OK.
    void Run();
    void Finish();

    // The typing script's steps. False when there is nothing to type.
    bool StartTyping();
    // True while letters are left after this one.
    bool TypeNextLetter();
    void PlayTypingClick(kelScript* script);
    void ShowButton();

    const std::string& GetPlayerName() const { return name; }
    const std::string& GetTyped() const { return typed; }
    CreditCardButton* GetButton() const { return button; }
    kelProp* GetCard() const { return card; }
    kelText* GetNumberText() const { return numberText; }
    kelText* GetNameText() const { return nameText; }
    bool IsDone() const { return done != 0; }

private:
    int32_t CreditLevelOfPlayer() const;
    void EnterHallOfFame();

    CasinoRoom* room;
    CreditCardButton* button = nullptr;
    kelProp* card = nullptr;
    kelText* numberText = nullptr;
    kelText* nameText = nullptr;
    std::string name;
    std::string typed;
    size_t lettersLeft = 0;
    int32_t done = 0;
};
