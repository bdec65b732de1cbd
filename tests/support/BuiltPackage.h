#pragma once

// The program folder's built VELMORA.PRF read directly, for tests that measure what the placeholder
// art gives a text: a font's advances and a picture's size, as the engine reads them.

#include "engine/kel/kelFontData.h"
#include "engine/platform/PRF.h"
#include "engine/platform/TSprite.h"
#include "engine/platform/UniHandle.h"

#include <cstdint>
#include <memory>
#include <string>

namespace test_support
{
class BuiltPackage
{
public:
    BuiltPackage()
    {
        package.Open((std::string(TAVRIN_PROGRAM_DIR) + "/VELMORA.PRF").c_str(), "rb");
    }

    bool IsOpen() const { return package.IsOpen(); }

    // An all-zero font when the package has none of that number.
    kelFontData Font(int32_t number)
    {
        kelFontData font;
        UniHandle* block = Load("FONT", number);
        if (block)
        {
            font.Read(static_cast<const uint8_t*>(block->Lock()), block->GetSize());
            block->Unlock();
            delete block;
        }
        return font;
    }

    // The width and height of cel 0 of loop 0 of the picture; 0 when there is none.
    int32_t PictureWidth(int32_t number) { return CelSize(number, &TSprite::GetCelWidth); }
    int32_t PictureHeight(int32_t number) { return CelSize(number, &TSprite::GetCelHeight); }

    // The one-line width of a text: the sum of its characters' advances, as the engine's texts
    // measure it.
    static int32_t WidthOf(const kelFontData& font, const std::string& text)
    {
        int32_t width = 0;
        for (const char c : text)
            width += font.Advance(static_cast<uint8_t>(c));
        return width;
    }

private:
    template <typename Measure> int32_t CelSize(int32_t number, Measure measure)
    {
        UniHandle* block = Load("TEX ", number);
        if (!block)
            return 0;
        const TSprite picture(number, block);
        return (picture.*measure)(0, 0);
    }

    UniHandle* Load(const char* tag, int32_t number)
    {
        UniHandle* block = nullptr;
        uint32_t size = 0;
        package.Load(tag, static_cast<uint32_t>(number), &block, &size);
        return block;
    }

    PRF package;
};
} // namespace test_support
