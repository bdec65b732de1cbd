#pragma once

#include "casino/bank/Money.h"
#include "engine/kel/kelDialogBox.h"

#include <array>
#include <cstdint>

class CasinoRoom;
class TournButton;
class kelButtonGroup;
class kelRadioButton;

// The tournament's entry: the stake, and at blackjack the decks.
class TournDialog : public kelDialogBox
{
public:
    static constexpr int32_t kPicture = 1251;
    static constexpr int32_t kStakes = 5;
    static constexpr int32_t kBlackjack = 0;
    static constexpr int32_t kBuyIns[kStakes] = {1000, 5000, 25000, 100000, 500000};

    explicit TournDialog(CasinoRoom* room);
    ~TournDialog() override;

    // Rounds of the game's tournament; 0 for a room without one.
    static int32_t RoundsOf(int32_t roomNumber);

    void Build();
    // Only stakes seat 0's bank covers can be chosen; the first is checked when it can.
    void ShowAll();
    // OK can be pressed only while a stake is checked.
    void UpdateOk();
    void Confirm();
    void Cancel();
    // Rounds, buy-in, level and decks into the room; human seats that cannot pay leave.
    void Apply();

    kelRadioButton* GetStake(int32_t index) const { return stakes[index]; }
    kelRadioButton* GetDeckChoice(int32_t index) const { return decks[index]; }
    TournButton* GetOk() const { return ok; }
    TournButton* GetCancel() const { return cancel; }

private:
    static const char* const* StakeLabels(int32_t family);
    void MakeTitle();
    void MakeStakes();
    void MakeDecks();
    void EmptyPoorSeats(int32_t level);
    void Finish();

    CasinoRoom* room;
    int32_t roomNumber;
    kelButtonGroup* stakeGroup = nullptr;
    std::array<kelRadioButton*, kStakes> stakes{};
    kelButtonGroup* deckGroup = nullptr;
    std::array<kelRadioButton*, 2> decks{};
    TournButton* ok = nullptr;
    TournButton* cancel = nullptr;
};
