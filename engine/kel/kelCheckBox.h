#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

// A button with a checked state: four looks while unchecked and four while checked, and a
// one-line label beside the box that answers clicks as the box does. Only a mouse release on
// it toggles it; its hot keys act without toggling.
class kelCheckBox : public kelButton
{
public:
    explicit kelCheckBox(int32_t checked);

    // Toggles after a release that completes a click, once DoAction has seen the old state.
    int32_t HandleEvent(kelEvent& event) override;
    // On the label, or on the box.
    int32_t ContainsPoint(int32_t x, int32_t y) override;
    // The label stands the label gap to the right of the box.
    void MoveTo(int32_t x, int32_t y) override;
    void InitButton(int32_t width, int32_t height) override;
    // The label is fitted to its one line of text.
    void SetLabel(const char* text) override;
    void SetLabelFonts(int32_t normal, int32_t pressed, int32_t disabled) override;
    // The label stays where it is.
    void SetView(int32_t newView) override { kelView::SetView(newView); }
    // The look's cel comes from the set of the current state.
    void UpdateLook() override;
    virtual void Check();
    virtual void Uncheck();

    // Unchecked normal, pressed, disabled, over, then the same while checked.
    void SetCheckLookCels(int32_t uncheckedNormal, int32_t uncheckedPressed,
                          int32_t uncheckedDisabled, int32_t uncheckedOver, int32_t checkedNormal,
                          int32_t checkedPressed, int32_t checkedDisabled, int32_t checkedOver);
    void SetLabelGap(int32_t dx) { labelGap = dx; }
    bool IsChecked() const { return checked != 0; }

private:
    void FitLabelToText();

    int32_t checked;
    int32_t uncheckedCels[4] = {0, 1, 2, 3};
    int32_t checkedCels[4] = {4, 5, 6, 7};
    int32_t labelGap = 0;
};
