#pragma once

#include "engine/kel/kelFontData.h"
#include "engine/kel/kelRect.h"

#include <cstdint>
#include <optional>
#include <string>

class TSprite;

// A string in a box, drawn with a bitmap font: word-wrapped, aligned, optionally over a filled
// background, translucent, and with a blinking caret for edit fields.
class kelText : public kelRect
{
public:
    // Alignment flags; of several horizontal or several vertical ones the last in these orders
    // wins.
    static constexpr int32_t kAlignLeft = 1;
    static constexpr int32_t kAlignRight = 2;
    static constexpr int32_t kAlignCentre = 32;
    static constexpr int32_t kAlignTop = 4;
    static constexpr int32_t kAlignBottom = 8;
    static constexpr int32_t kAlignMiddle = 16;
    // The font every missing font falls back to.
    static constexpr int32_t kDefaultFont = 2;

    kelText();
    ~kelText() override;

    void Init() override;
    void Draw(const Rect& clip) override;
    // Null removes the text; an equal text changes nothing.
    virtual void SetText(const char* newText);
    // Empty without a text.
    virtual const char* GetText();

    // Drops characters from the end until the line is narrower than the box.
    void SetTextTruncated(const char* newText);
    void SetFont(int32_t font);
    void SetWidth(int32_t width);
    void SetHeight(int32_t height);
    // Also the box's background (black meaning none).
    void SetColor(uint8_t red, uint8_t green, uint8_t blue);
    void SetColorPacked(uint32_t colour);
    void SetAlignment(int32_t flags);
    void SetTextOffset(int32_t dx, int32_t dy);
    // Takes effect at the next SetFont; -1 is the font's own.
    void SetLineHeight(int32_t height) { lineHeightSetting = height; }
    void SetAlpha(uint8_t newAlpha);
    void EnableCaret() { caretEnabled = true; }
    void DisableCaret();
    bool IsCaretShown() const { return caretShown; }
    // The caret's blink; a caret that is not enabled stays hidden.
    void ShowCaret(bool shown);

    int32_t GetLineHeight() const { return font.lineHeight; }
    int32_t GetTextWidth() const;
    // One step of word wrapping from `start`: where the line starts, where the next may start,
    // and the line's width.
    void NextLine(int32_t start, int32_t& lineStart, int32_t& next, int32_t& width) const;
    int32_t GetWrappedWidth() const;
    int32_t GetWrappedHeight() const;
    int32_t GetFont() const { return fontNumber; }

private:
    int32_t Length() const { return text ? static_cast<int32_t>(text->size()) : 0; }
    int32_t CountLines() const;
    // Calls visit (line start, next start, width) for each wrapped line, first to last.
    template <class Visit> void ForEachLine(Visit visit) const
    {
        int32_t lineStart = 0;
        int32_t next = 0;
        int32_t width = 0;
        for (int32_t start = 0;; start = next)
        {
            NextLine(start, lineStart, next, width);
            if (lineStart >= Length())
                return;
            visit(lineStart, next, width);
        }
    }
    int32_t AlignedX(int32_t lineWidth) const;
    int32_t AlignedY(int32_t textHeight) const;
    // Draws one glyph with its left-top at (x, y) of the plane, inside `area`.
    void DrawGlyph(uint8_t c, int32_t x, int32_t y, const Rect& area);
    void ReleaseGlyphPicture();

    uint8_t colour[3] = {0, 0, 0};
    int32_t boxWidth = 128;
    int32_t boxHeight = 64;
    std::optional<std::string> text;
    kelFontData font;
    int32_t alignment = kAlignLeft | kAlignTop;
    int32_t fontNumber = -1;
    int32_t lineHeightSetting = -1;
    TSprite* glyphPicture = nullptr;
    uint8_t glyphAlpha = 255;
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    bool caretEnabled = false;
    bool caretShown = false;
};
