#pragma once

#include "engine/kel/kelDialogBox.h"

#include <cstdint>

class kelText;

// The round of the tournament in the corner of the table, or "Tie Breaker" past the last one.
class TournStatusDialog : public kelDialogBox
{
public:
    static constexpr int32_t kPicture = 1252;

    TournStatusDialog();
    ~TournStatusDialog() override;

    void Build();
    void ShowRound(int32_t round, int32_t rounds);

    kelText* GetRoundText() const { return roundText; }

private:
    kelText* roundText = nullptr;
    bool tieBreaker = false;
};
