#pragma once

#include "engine/kel/kelPlane.h"

#include <cstdint>

class kelText;

// The plane every dialog derives from: an optional one-line message across its top, and
// placement centred above the screen's bottom bar.
class kelDialogBox : public kelPlane
{
public:
    // The first value is not used.
    kelDialogBox(int32_t unused, bool modal);
    ~kelDialogBox() override;

    // The first call makes the line in `font`; every call fits the text to the dialog's width,
    // cutting it at the end.
    void SetMessage(const char* text, int32_t font);
    // Centred in the 640 x 440 area above the bottom bar, then moved by the offsets.
    void Center(int32_t dx, int32_t dy);

    kelText* GetMessage() const { return message; }

private:
    kelText* message = nullptr;
};
