#pragma once

#include "casino/dialogs/CasinoDialogTab.h"

#include <array>
#include <cstdint>

class CasinoGameDialog;
class GameBlock;
class SetupTabCheckBox;
class SetupTabDropButton;
class SetupTabDropList;
class kelCheckBox;
class kelSlider;
class kelText;

// The rules and display options of the game at whose table the player sits, kept in that
// game's block of working record 0. In tournament play the rules that could favour a player are
// fixed; the display options stay free.
class CasinoSetupTab : public CasinoDialogTab
{
public:
    static constexpr int32_t kMostBoxes = 11;
    static constexpr int32_t kMostLists = 6;
    static constexpr int32_t kShuffleRange = 172;

    explicit CasinoSetupTab(CasinoGameDialog* dialog);
    ~CasinoSetupTab() override;

    void InitPage() override;
    void Load();
    void Store();

    // The box of that rule byte, or null.
    kelCheckBox* GetBox(int32_t index) const;
    int32_t GetBoxCount() const { return count; }
    int32_t GetGame() const { return game; }

    SetupTabDropButton* GetListButton(int32_t index) const;
    SetupTabDropList* GetList(int32_t index) const;
    int32_t GetListCount() const { return listCount; }
    kelSlider* GetShuffle() const { return shuffle; }

    // A list's choice, a box turned by a click: at blackjack they keep the "Rules" list's
    // preset in step.
    void ListChosen(int32_t index, int32_t id);
    void BoxTurned(int32_t index);
    // Every open list of the page but that one closes.
    void CloseLists(int32_t except = -1);

    // The shuffle point in percent a slider position gives, and a position that gives it back.
    static int32_t ShuffleByte(int32_t value);
    static int32_t ShuffleValue(int32_t byte);

    // One rule byte's box and how a tournament treats it; one rule's list.
    struct Rule;
    struct Choice;

private:
    const Rule* Rules() const;
    const Choice* Choices() const;
    bool Locked(const Rule& rule) const;
    void MakeBoxes();
    void MakeLists();
    void MakeShuffle();
    void LoadLists(const GameBlock& block);
    void StoreLists(GameBlock& block) const;
    bool ShowValue(int32_t list, int32_t value);
    void ApplyPreset(int32_t preset);

    CasinoGameDialog* dialog;
    int32_t game = -1;
    std::array<SetupTabCheckBox*, kMostBoxes> boxes{};
    int32_t count = 0;
    std::array<SetupTabDropList*, kMostLists> lists{};
    std::array<SetupTabDropButton*, kMostLists> listButtons{};
    int32_t listCount = 0;
    kelSlider* shuffle = nullptr;
    std::array<kelText*, 3> shuffleTexts{};
};
