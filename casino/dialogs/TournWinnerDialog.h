#pragma once

#include "engine/kel/kelDialogBox.h"

#include <cstdint>

class CasinoRoom;
class kelText;

// The tournament's winner and the prize, until a click or Escape.
class TournWinnerDialog : public kelDialogBox
{
public:
    static constexpr int32_t kPicture = 1255;
    static constexpr int32_t kFanfare = 101019;

    explicit TournWinnerDialog(CasinoRoom* room);
    ~TournWinnerDialog() override;

    int32_t HandleEvent(kelEvent& event) override;

    void Build(int32_t roomNumber);
    // Returns once the player has dismissed it.
    void Run(const char* name, int32_t dollars);
    void Dismiss();

    kelText* GetNameText() const { return nameText; }
    kelText* GetPrizeText() const { return prizeText; }

private:
    CasinoRoom* room;
    kelText* nameText = nullptr;
    kelText* prizeText = nullptr;
    int32_t done = 0;
};
