#pragma once

// A casino table room with the poker dialogs' button pictures, so that the dialogs built on it
// have their real sizes; events go to the room as the window would send them.

#include "engine/kel/kelPlane.h"
#include "engine/kel/kelRoom.h"
#include "engine/platform/headless/RoomInput.h"
#include "tests/casino/TableKitFixture.h"

#include <gtest/gtest.h>

namespace poker_dialogs
{
constexpr int32_t kButtonWidth = 60;
constexpr int32_t kButtonHeight = 20;

class PokerDialogTest : public table_kit::TableKitTest
{
protected:
    void SetUp() override
    {
        TableKitTest::SetUp();
        for (int32_t view : {1003, 8303, 8305, 2147, 3163})
            WritePicture(view, kButtonWidth, kButtonHeight, 8);
    }

    void WritePicture(int32_t view, int16_t width, int16_t height, int32_t cels = 1)
    {
        tex::Picture picture;
        for (int32_t cel = 0; cel < cels; ++cel)
            AddCel(picture, 0, SolidCel(width, height, static_cast<uint8_t>(3 + cel)));
        Write(view, picture);
    }

    void Type(uint8_t key) { TypeAt(*game->GetRoom(), key); }

    // A left click at a point of a plane.
    void ClickAt(kelPlane* plane, int32_t x, int32_t y)
    {
        ::ClickAt(*game->GetRoom(), plane, x, y);
    }
};
} // namespace poker_dialogs
