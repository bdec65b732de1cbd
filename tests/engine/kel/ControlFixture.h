#pragma once

#include "tests/engine/kel/WidgetFixture.h"

#include <cstdint>

// The widget scene with pictures of chosen sizes besides the control picture.
class ControlTest : public WidgetTest
{
protected:
    void WritePictures() override = 0;

    // One cel of one colour (0xRRGGBB).
    void SolidPicture(int32_t view, int16_t width, int16_t height, uint32_t colour)
    {
        tex::Picture picture;
        picture.palette[1] = {static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
                              static_cast<uint8_t>(colour)};
        AddCel(picture, 0, SolidCel(width, height, 1));
        WritePicture(view, picture);
    }
};
