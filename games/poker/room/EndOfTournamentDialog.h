#pragma once

#include "games/poker/room/ViewGroup.h"

#include <cstdint>

class EndOfTournamentOKButton;
class kelScript;
class kelText;

// The winner of the game at the table: the name, the buy-in the OK pays on top of the money
// won, and that money too when it took first place among the high scores.
class EndOfTournamentDialog : public ViewGroup
{
public:
    static constexpr int32_t kPicture = 2148;
    static constexpr int32_t kHighScorePicture = 2149;
    static constexpr int32_t kButtonView = 2147;

    EndOfTournamentDialog() : ViewGroup(true) {}
    ~EndOfTournamentDialog() override;

    void Build();
    // 1: with the high-score line; anything else without it.
    void SetLayout(int16_t withHighScore);
    void SetWinnerName(const char* text);
    void SetSecondAmountText(const char* text);
    void SetAmountText(const char* text);
    // Fills the lines as a hand flow does for the winner, then shows the dialog.
    void Announce(const char* name, int32_t buyIn, int32_t money, int32_t place, kelScript* script);
    void Show(kelScript* script);
    // The OK: the winner is paid once and the waiting script goes on.
    void Close();

    EndOfTournamentOKButton* GetOKButton() const { return okButton; }
    kelText* GetLine(int32_t line) const;
    kelScript* GetScriptToWake() const { return scriptToWake; }

private:
    kelScript* scriptToWake = nullptr;
    EndOfTournamentOKButton* okButton = nullptr;
    kelText* lines[3] = {};
};
