// Fonts on arbitrary bytes: the FONT reader, then word wrapping, alignment, truncation and glyph
// drawing with the font must stay inside the glyph table, the glyph picture and the screen.

#include "engine/kel/kelPlane.h"
#include "engine/kel/kelText.h"
#include "engine/platform/ResourceManager.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "tests/engine/kel/SceneApplication.h"
#include "tests/engine/kel/TestResources.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
constexpr int32_t kFont = 77;
constexpr uint16_t kGlyphPicture = 900;

// Built once and never deleted, so its folder, application and plane serve all inputs. Only the
// font file changes between them.
struct Scene
{
    Scene()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tavrin-font-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and the
        // folder name is taken from it afterwards.
        if (!mkdtemp(pattern.data()))
            std::abort();
        folder = pattern;
        ProgramFolder = folder.string() + "/";
        tex::Picture glyphs;
        glyphs.palette[1] = {255, 255, 255};
        std::vector<uint8_t> pixels(64 * 24);
        // Sets every third pixel to colour 1, the white palette entry. As 64 is not a multiple of
        // 3 the pattern shifts by row: columns 0, 3, 6 in the first row, 2, 5, 8 in the second.
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<uint8_t>(i % 3 == 0);
        AddCel(glyphs, 0, PixelCel(64, 24, pixels));
        WriteFile(FontPath(kGlyphPicture, ".TEX"), glyphs.Encode());
        WriteFile(FontPath(kFont, ".FNT"), {});
        SetPlatform(&platform);
        application = new SceneApplication;
        plane = new kelPlane(false);
        // Shifted left of the screen's edge, so that drawing also meets negative coordinates.
        plane->MoveTo(-7, 5);
        plane->Show();
    }

    std::string FontPath(int32_t number, const char* extension) const
    {
        return (folder / "resource" / (std::to_string(number) + extension)).string();
    }

    std::filesystem::path folder;
    HeadlessPlatform platform;
    SceneApplication* application = nullptr;
    kelPlane* plane = nullptr;
};

// Every byte value, words of several lengths, runs of spaces and newlines.
std::string SampleText()
{
    std::string text = "  Lead  \nwords of   several\n\nlengths";
    // Starts at 1 because the text is passed on as a C string, which a zero byte would end. The
    // counter is an int, as an unsigned char could never reach 256.
    for (int c = 1; c < 256; ++c)
        text += static_cast<char>(c);
    return text;
}

Scene* scene = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    scene = new Scene;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string sample = SampleText();

    // The glyphs come from the one picture there is, so that drawing them is exercised.
    std::vector<uint8_t> font(data, data + size);
    // An input of one byte or none is written unchanged, as a font too short for the picture
    // number. Otherwise 900, which is 0x384, is stored low byte first as 0x84, 0x03.
    if (font.size() >= 2)
    {
        font[0] = kGlyphPicture & 0xFF;
        font[1] = kGlyphPicture >> 8;
    }
    WriteFile(scene->FontPath(kFont, ".FNT"), font);
    // Stands between the write and SetFont, so that the font comes from this input's bytes and not
    // from an earlier input's.
    TheApplication->GetResourceManager()->Purge(0);

    auto* text = new kelText;
    text->SetPlane(scene->plane);
    text->Init();
    text->SetFont(kFont);
    // This one byte, which is also part of the font, sets the whole layout. A value of 200 gives
    // width 1, height 36, text offset (1, -2) and position (-1, -3). Widths run from -5 to 91, so
    // zero and negative ones occur.
    const uint8_t shape = size > 2 ? data[2] : 0;
    text->SetWidth(shape % 97 - 5);
    text->SetHeight(shape % 41);
    text->SetAlignment(shape);
    text->SetTextOffset(shape % 7 - 3, shape % 5 - 2);
    text->MoveTo(shape % 13 - 6, shape % 11 - 5);
    text->SetText(sample.c_str());
    text->EnableCaret();
    text->ShowCaret(true);
    text->Show();
    scene->plane->Draw({-20, -20, 660, 500});
    text->GetWrappedWidth();
    text->GetWrappedHeight();
    text->SetTextTruncated(sample.substr(0, 200).c_str());
    scene->plane->Draw({0, 0, 640, 480});
    delete text;
    return 0;
}
