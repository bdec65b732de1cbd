#pragma once

#include "engine/kel/kelFeature.h"

#include <cstdint>

class CasinoPlayersTab;
class ClearPlayerButton;
class PlayerDropList;
class kelPopUpButton;
class kelText;
class kelView;
struct PlayerRecord;

// One seat on the players page: its player's portrait, name, bank and card, the list that puts a
// computer character or a person into the seat, and the button that empties it.
class CasinoPlayerBox : public kelFeature
{
public:
    static constexpr int32_t kRealPerson = 321;
    static constexpr int32_t kFirstCharacterItem = 301;
    static constexpr int32_t kCharacterItems = 10;
    static constexpr int32_t kPortraitView = 70279;
    static constexpr int32_t kSignInPicture = 1062;

    CasinoPlayerBox(CasinoPlayersTab* page, int32_t index, int32_t x, int32_t y);
    ~CasinoPlayerBox() override;

    void SetRecord(PlayerRecord* record);
    void Show() override;
    void Hide() override;
    void ItemChosen(int32_t id);
    void ChooseCharacter(int32_t character, const char* name);
    void Clear();
    void CloseList();

    // The computer character an item of the list stands for, or -1; and the portrait's cel of
    // a computer character.
    static int32_t CharacterOfItem(int32_t id);
    static int32_t PortraitCelOf(int32_t character);

    PlayerRecord* GetRecord() const { return record; }
    kelPopUpButton* GetDropButton() const { return dropButton; }
    PlayerDropList* GetDropList() const { return dropList; }
    ClearPlayerButton* GetClearButton() const { return clearButton; }
    kelView* GetPortrait() const { return portrait; }
    kelView* GetCredit() const { return credit; }
    kelText* GetNameText() const { return nameText; }
    kelText* GetBankText() const { return bankText; }

private:
    void MakeParts();
    void Fill();
    void ApplyAvailability();
    bool IsOtherSeatHolding(int32_t character) const;

    CasinoPlayersTab* page;
    int32_t index;
    int32_t x;
    int32_t y;
    PlayerDropList* dropList = nullptr;
    kelPopUpButton* dropButton = nullptr;
    ClearPlayerButton* clearButton = nullptr;
    kelView* portrait = nullptr;
    kelView* credit = nullptr;
    kelText* nameText = nullptr;
    kelText* bankText = nullptr;
    PlayerRecord* record = nullptr;
};
