#pragma once

#include <cstdint>

class kelButton;
class kelCheckBox;
class kelPlane;
class kelText;

// The parts the casino dialogs build alike: push buttons on the button view, the OK button that
// Enter presses, texts in a box, and the radio buttons and check boxes with their label beside
// the box.
class DialogParts
{
public:
    static constexpr int32_t kButtonView = 1003;
    static constexpr int32_t kRadioView = 1063;
    static constexpr int32_t kCheckView = 1001;
    static constexpr uint8_t kEnter = 13;
    static constexpr uint8_t kEscape = 27;

    // Labelled in fonts 35, 36 and 51; shown.
    static void PlaceButton(kelButton* button, kelPlane* plane, const char* label, int32_t x,
                            int32_t y, int32_t priority, uint8_t hotKey);
    // The button view's four looks of the default button, which tell the player that Enter
    // presses it.
    static void MarkAsDefault(kelButton* button);
    // "OK", marked as the default and pressed by Enter, at priority 1; shown.
    static void PlaceOkButton(kelButton* button, kelPlane* plane, int32_t x, int32_t y);
    // Labelled in fonts 37 and 48, 20 pixels right of the box; shown.
    static void PlaceChoice(kelCheckBox* box, int32_t view, kelPlane* plane, const char* label,
                            int32_t x, int32_t y);
    static kelText* MakeText(kelPlane* plane, int32_t font, int32_t x, int32_t y, int32_t width,
                             int32_t height, int32_t priority, int32_t alignment);
};
