#pragma once

#include "engine/kel/kelText.h"

#include <cstdint>

class kelEvent;
class kelListBox;

// One row of a list box; a press selects it.
class kelListText : public kelText
{
public:
    int32_t HandleEvent(kelEvent& event) override;

    // The normal font at once; -1 for the selected one means the normal one.
    void SetFonts(int32_t normal, int32_t selected);
    // The selected look is a dark bar behind the selected font.
    void SetSelected(bool on);

    void SetListBox(kelListBox* list) { listBox = list; }
    void SetIndex(int32_t row) { index = row; }
    int32_t GetIndex() const { return index; }
    bool IsSelected() const { return selected; }
    bool IsPressed() const { return pressed; }

private:
    int32_t normalFont = 0;
    int32_t selectedFont = 0;
    kelListBox* listBox = nullptr;
    bool pressed = false;
    bool selected = false;
    int32_t index = 0;
};
