#pragma once

#include "engine/kel/kelButton.h"
#include "engine/kel/kelPlane.h"
#include "engine/kel/kelRoom.h"
#include "tests/engine/kel/SceneFixture.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

// A room with what the widgets draw: a control picture of eight cels, each a solid colour inside
// a transparent margin, and one font under every number the widget tests ask for.
class WidgetTest : public SceneTest
{
protected:
    static constexpr int32_t kControlView = 600;
    static constexpr int16_t kCelWidth = 40;
    static constexpr int16_t kCelHeight = 20;
    // The transparent margins of every control cel; the label fills what lies inside them.
    static constexpr int16_t kMarginLeft = 2;
    static constexpr int16_t kMarginTop = 1;
    static constexpr int16_t kMarginRight = 3;
    static constexpr int16_t kMarginBottom = 2;
    static constexpr int32_t kGlyphPicture = 800;
    // Letters are 6 x 8 white blocks; lines are 10 high.
    static constexpr int16_t kGlyphWidth = 6;
    static constexpr int16_t kLineHeight = 10;
    // A font whose letters are twice as wide.
    static constexpr int32_t kWideFont = 7;

    void SetUp() override
    {
        SceneTest::SetUp();
        tex::Picture control;
        for (int cel = 0; cel < 8; ++cel)
        {
            control.palette[cel + 1] = Rgb(CelColour(cel));
            AddCel(control, 0, MarginCel(static_cast<uint8_t>(cel + 1)));
        }
        WritePicture(kControlView, control);
        WritePicture(kGlyphPicture, GlyphSheet());
        for (int32_t font : {2, 5, 32, 35, 36, 47})
            WriteFont(font, Font(kGlyphWidth));
        WriteFont(kWideFont, Font(2 * kGlyphWidth));
        WritePictures();
        StartScene(new kelRoom);
    }

    // A test's own pictures, written before the scene starts, since the scene reads them.
    virtual void WritePictures() {}

    // Cel i: red rising with i, so every look shows apart.
    static uint32_t CelColour(int32_t cel) { return (0x20 * (cel + 1)) << 16 | 0x40; }

    kelPlane* Base() const { return Room()->GetBasePlane(); }

    // Screen coordinates; the base plane's are the same.
    void Click(int32_t x, int32_t y)
    {
        Send(PlatformMessage::Kind::LeftDown, x, y);
        Send(PlatformMessage::Kind::LeftUp, x, y);
    }
    void Type(uint8_t character) { Send(PlatformMessage::Kind::Character, 0, 0, character); }

    // Shows `button` on `plane` with the control picture at (x, y).
    template <class Button> Button* Place(Button* button, int32_t x, int32_t y, kelPlane* plane)
    {
        button->SetPlane(plane);
        button->SetView(kControlView);
        button->InitButton(0, 0);
        button->MoveTo(x, y);
        button->SetPriority(10);
        button->Show();
        return button;
    }

private:
    static std::array<uint8_t, 3> Rgb(uint32_t colour)
    {
        return {static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
                static_cast<uint8_t>(colour)};
    }

    static tex::Cel MarginCel(uint8_t index)
    {
        std::vector<uint8_t> pixels(static_cast<size_t>(kCelWidth) * kCelHeight, 0);
        for (int y = kMarginTop; y < kCelHeight - kMarginBottom; ++y)
            for (int x = kMarginLeft; x < kCelWidth - kMarginRight; ++x)
                pixels[static_cast<size_t>(y * kCelWidth + x)] = index;
        return PixelCel(kCelWidth, kCelHeight, pixels);
    }

    // White letter blocks in the first 12 columns, blank columns after them for the space.
    static tex::Picture GlyphSheet()
    {
        tex::Picture glyphs;
        glyphs.palette[1] = {0xFF, 0xFF, 0xFF};
        std::vector<uint8_t> pixels(16 * 8, 0);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 2 * kGlyphWidth; ++x)
                pixels[static_cast<size_t>(y * 16 + x)] = 1;
        AddCel(glyphs, 0, PixelCel(16, 8, pixels));
        return glyphs;
    }

    static FontWriter Font(uint16_t letterWidth)
    {
        FontWriter font;
        font.picture = kGlyphPicture;
        font.lineHeight = kLineHeight;
        for (int c = '!'; c <= '~'; ++c)
            font.SetGlyph(static_cast<uint8_t>(c), 0, 0, 7, static_cast<uint16_t>(letterWidth - 1));
        font.SetGlyph(' ', 0, 12, 7, 14);
        return font;
    }
};
