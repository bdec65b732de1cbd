#pragma once

#include "games/poker/room/ViewGroup.h"

#include <array>
#include <cstdint>

class kelText;

// A tournament's five best finishes, name and money, under a title line. OK closes it; the
// second button is Clear, which asks first and then empties the five places.
class HighScoresDialog : public ViewGroup
{
public:
    static constexpr int32_t kPicture = 2345;
    static constexpr int32_t kClearView = 8311;
    static constexpr int32_t kPlaces = 5;

    HighScoresDialog() : ViewGroup(true) {}
    ~HighScoresDialog() override;

    void Build();
    // The places of a game and buy-in (the table model's codes), first place first.
    void Fill(int32_t gameCode, int32_t buyInCode, const char* title);
    void OnOK() override;
    void OnCancel() override;

    kelText* GetTitle() const { return title; }
    kelText* GetName(int32_t place) const { return names[place]; }
    kelText* GetMoney(int32_t place) const { return money[place]; }

private:
    kelText* title = nullptr;
    std::array<kelText*, kPlaces> names{};
    std::array<kelText*, kPlaces> money{};
    int32_t gameCode = 0;
    int32_t buyInCode = 0;
};
