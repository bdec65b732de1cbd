#pragma once

#include "engine/kel/kelDialogBox.h"

#include <array>
#include <cstdint>

class Gambler;
class kelText;
class kelView;

// The small panel beside a seat: its bank, its money on the table, its last result and its
// session net.
class GamblerStatsDialog : public kelDialogBox
{
public:
    static constexpr int32_t kPicture = 1057;
    static constexpr int32_t kCreditView = 1053;
    static constexpr int32_t kRows = 4;

    GamblerStatsDialog();
    ~GamblerStatsDialog() override;

    void Build();
    void ShowFor(Gambler* gambler);
    // Where the panel stands for a seat of the current game.
    static void PlaceOf(int32_t roomNumber, int32_t seat, int32_t seatX, int32_t seatY, int32_t& x,
                        int32_t& y);

    kelText* GetLabel(int32_t row) const { return labels[row]; }
    kelText* GetValue(int32_t row) const { return values[row]; }
    kelText* GetTitle() const { return title; }
    kelView* GetCreditView() const { return credit; }

private:
    std::array<kelText*, kRows> labels{};
    std::array<kelText*, kRows> values{};
    kelText* title = nullptr;
    kelView* credit = nullptr;
};
