#pragma once

#include "engine/kel/kelDialogBox.h"

#include <cstdint>

class kelCheckBox;
class PaigowDonePlaying;

// The pai gow table's one dialog: "Low Hand Choice" after the human picked two cards, or the
// round-over box before the next round; either can be switched off with "Don't ask me again".
class PaigowDoneDialog : public kelDialogBox
{
public:
    static constexpr int32_t kLowHandChoice = 0;
    static constexpr int32_t kRoundOver = 1;
    static constexpr int32_t kPicture = 1045;

    PaigowDoneDialog() : kelDialogBox(0, true) {}
    ~PaigowDoneDialog() override;

    void Build(int32_t kind);
    void ShowAll();

    int32_t GetKind() const { return kind; }
    // The title line as built, before it is fitted to the box.
    const char* GetTitle() const { return title; }
    int32_t IsDontAskChecked() const;
    PaigowDonePlaying* GetButton() const { return button; }
    kelCheckBox* GetCheckBox() const { return checkBox; }

private:
    PaigowDonePlaying* button = nullptr;
    kelCheckBox* checkBox = nullptr;
    int32_t kind = kLowHandChoice;
    const char* title = "";
};
