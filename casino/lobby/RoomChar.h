#pragma once

#include "casino/lobby/RoomCharButton.h"
#include "casino/room/BoardRoom.h"

#include <cstdint>
#include <vector>

class BoardCharacter;
class CasinoDealer;
class kelText;

// The viewer of every lip-synced line: a seat character and the dealer, chosen by group and line.
// Groups below 1001 are the seat character's, the others the dealer's.
class RoomChar : public BoardRoom
{
public:
    static constexpr int32_t kPicture = 100003;
    static constexpr int32_t kFirstDealerGroup = 1001;
    static constexpr int32_t kCharacters = 10;

    RoomChar();
    ~RoomChar() override;

    static RoomChar* Current;

    void Init() override;

    void Act(RoomCharButton::Action action, int32_t step);
    void PlayLine();

    int32_t GetGroup() const { return group; }
    int32_t GetLine() const { return line; }
    BoardCharacter* GetCharacter() const { return character; }
    CasinoDealer* GetDealer() const { return dealer; }
    const std::vector<RoomCharButton*>& GetButtons() const { return buttons; }

private:
    void MakeButtons();
    void ChangeCharacter(int32_t by);
    void ChangeGroup(int32_t by);
    void NextLine(bool thenCharacter);
    void ShowNumbers();

    BoardCharacter* character = nullptr;
    std::vector<RoomCharButton*> buttons;
    kelText* groupText = nullptr;
    kelText* lineText = nullptr;
    int32_t group = 0;
    int32_t line = 0;
    CasinoDealer* dealer = nullptr;
};
