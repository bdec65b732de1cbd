/*
 * Lays out and draws a string with a bitmap font. SetFont reads the font's metrics and takes hold
 * of its glyph picture; NextLine then finds one wrapped line at a time, and measuring and drawing
 * both go through it by way of ForEachLine, so they agree on the breaks. Draw aligns the block and
 * each line, and hands every character to DrawGlyph, which clips it and moves it from the plane to
 * the screen.
 */
#include "engine/kel/kelText.h"

#include "engine/kel/kelHost.h"
#include "engine/kel/kelPlane.h"
#include "engine/platform/FrameBuffer.h"
#include "engine/platform/ResourceManager.h"
#include "engine/platform/TSprite.h"
#include "engine/platform/VApplication.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr int32_t kTruncatableLength = 254;
constexpr uint8_t kOpaqueAlpha = 255;

ResourceManager* Resources()
{
    return TheApplication ? TheApplication->GetResourceManager() : nullptr;
}

// Where a line (or the block of lines) starts across `space` free pixels; of several flags the
// last tested wins.
int32_t Aligned(int32_t flags, int32_t near, int32_t far, int32_t centred, int32_t space)
{
    int32_t at = 0;
    if (flags & near)
        at = 0;
    if (flags & far)
        at = space;
    if (flags & centred)
        at = space / 2;
    return at;
}

uint8_t CharAt(const std::string& text, int32_t index)
{
    // The cast keeps characters above 127 from turning negative where char is signed.
    return static_cast<uint8_t>(text[static_cast<size_t>(index)]);
}
} // namespace

kelText::kelText()
{
    kelFeature::SetSize(boxWidth, boxHeight);
    // The font number starts at -1, so this call gets past the equality test in SetFont and loads
    // the default font.
    SetFont(kDefaultFont);
}

kelText::~kelText()
{
    ReleaseGlyphPicture();
}

void kelText::ReleaseGlyphPicture()
{
    // Without an application there is no manager to give the picture back to, and the pointer is
    // just dropped.
    if (glyphPicture && Resources())
        Resources()->Release(glyphPicture);
    glyphPicture = nullptr;
}

void kelText::Init()
{
    kelFeature::Init();
    Invalidate();
}

void kelText::SetFont(int32_t newFont)
{
    if (newFont == fontNumber)
        return;
    ResourceManager* manager = Resources();
    Resource* resource = manager ? manager->Get(kResourceFont, newFont) : nullptr;
    if (!resource || !resource->GetData())
    {
        if (resource)
            manager->Release(resource);
        // The fallback's number is the one remembered, so asking for the missing font again looks
        // it up again.
        newFont = kDefaultFont;
        resource = manager ? manager->Get(kResourceFont, newFont) : nullptr;
    }
    fontNumber = newFont;
    if (resource && resource->GetData())
        font.Read(static_cast<const uint8_t*>(resource->GetData()), resource->GetSize());
    else
        font.Clear();
    if (resource)
        manager->Release(resource);
    // The font has to be read by now, since it names its own glyph picture.
    ReleaseGlyphPicture();
    if (manager)
        glyphPicture = static_cast<TSprite*>(manager->Get(kResourceTex, font.glyphPicture));
    // Applied after the font is read, so that the setting wins over the font's own height.
    if (lineHeightSetting != -1)
        font.lineHeight = static_cast<int16_t>(lineHeightSetting);
    Invalidate();
}

void kelText::SetText(const char* newText)
{
    // No text and an empty text differ: Draw returns at once without a text, but still paints the
    // background for an empty one.
    if (text && newText && *text == newText)
        return;
    if (newText)
        text = newText;
    else
        text.reset();
    Invalidate();
}

const char* kelText::GetText()
{
    return text ? text->c_str() : "";
}

void kelText::SetTextTruncated(const char* newText)
{
    SetText(newText);
    if (!text || Length() > kTruncatableLength)
        return;
    // The width must end up below the box's: a line exactly as wide as the box still loses a
    // character. The test for empty text ends the loop in a box of width 0.
    while (!text->empty() && GetTextWidth() >= boxWidth)
    {
        // Shortened in a copy, because SetText ignores a text equal to the one it holds and would
        // then not repaint.
        std::string shorter = *text;
        shorter.pop_back();
        SetText(shorter.c_str());
    }
}

void kelText::SetWidth(int32_t width)
{
    // Invalidated before and after the change, so that both the old and the new area repaint.
    Invalidate();
    boxWidth = width;
    kelFeature::SetWidth(width);
    Invalidate();
}

void kelText::SetHeight(int32_t height)
{
    Invalidate();
    boxHeight = height;
    kelFeature::SetHeight(height);
    Invalidate();
}

void kelText::SetColor(uint8_t red, uint8_t green, uint8_t blue)
{
    SetFillColor(red, green, blue);
    colour[0] = blue;
    colour[1] = green;
    colour[2] = red;
    Invalidate();
}

void kelText::SetColorPacked(uint32_t packed)
{
    // Red is in bits 16 to 23, green in 8 to 15 and blue in the lowest: 0x102030 gives 16, 32 and
    // 48.
    SetColor((packed >> 16) & 0xFF, (packed >> 8) & 0xFF, packed & 0xFF);
}

void kelText::SetAlignment(int32_t flags)
{
    alignment = flags;
    Invalidate();
}

void kelText::SetTextOffset(int32_t dx, int32_t dy)
{
    offsetX = dx;
    offsetY = dy;
    Invalidate();
}

void kelText::SetAlpha(uint8_t newAlpha)
{
    kelRect::SetAlpha(newAlpha);
    glyphAlpha = newAlpha;
    if (initialised && !hidden)
        Invalidate();
}

void kelText::DisableCaret()
{
    caretEnabled = false;
    caretShown = false;
}

void kelText::ShowCaret(bool shown)
{
    if (!caretEnabled)
        return;
    caretShown = shown;
    Invalidate();
}

// The width of the whole text on one unwrapped line, a newline counting as a space.
int32_t kelText::GetTextWidth() const
{
    int32_t width = 0;
    for (int32_t i = 0; i < Length(); ++i)
    {
        const uint8_t c = CharAt(*text, i);
        width += font.Advance(c == '\n' ? ' ' : c);
    }
    return width;
}

// Scans until a newline, the box's width or the end. On overflow the last space is preferred, then
// the place after the last '/', then the overflowing character itself. With a box of 50 and 10 for
// each character, "abc defg" overflows at 'e': the first line is "abc", 30 wide, and next is 3,
// the space. The call from there skips it and starts at 4.
void kelText::NextLine(int32_t start, int32_t& lineStart, int32_t& next, int32_t& width) const
{
    const int32_t length = Length();
    int32_t at = start;
    // Leading spaces of the first line are kept; a break swallows the spaces after it.
    if (at > 0 && at < length && CharAt(*text, at) == ' ')
        while (at < length && CharAt(*text, at) == ' ')
            ++at;
    lineStart = at;
    next = at + 1;
    width = 0;
    if (at >= length)
        return;
    int32_t breakAt = -1;
    int32_t widthAtBreak = 0;
    // A line with no space to break at (a long path) breaks after its last separator instead.
    int32_t afterSeparator = -1;
    int32_t widthToSeparator = 0;
    for (; at < length; ++at)
    {
        const uint8_t c = CharAt(*text, at);
        const int32_t reached = width + font.Advance(c);
        // A space at the very start of the line is no break: breaking there would give an
        // empty line that starts over at the same place.
        if (c == ' ' && at > lineStart)
        {
            // Recorded before the overflow test, so a space that itself no longer fits still ends
            // the line. The width leaves that space out.
            breakAt = at;
            widthAtBreak = width;
        }
        if (c == '\n')
        {
            // The newline is passed over, so two in a row give an empty line between them, while
            // one at the very end starts no further line.
            next = at + 1;
            return;
        }
        if (reached > boxWidth)
        {
            if (breakAt >= 0)
            {
                next = breakAt;
                width = widthAtBreak;
                return;
            }
            if (afterSeparator >= 0)
            {
                next = afterSeparator;
                width = widthToSeparator;
                return;
            }
            // A line keeps at least one character, even one wider than the box.
            if (at > lineStart)
            {
                next = at;
                return;
            }
        }
        width = reached;
        // Reached only when the '/' itself fits, so the separator stays on the line it ends.
        if (c == '/')
        {
            afterSeparator = at + 1;
            widthToSeparator = width;
        }
    }
    next = length;
}

int32_t kelText::CountLines() const
{
    int32_t lines = 0;
    ForEachLine([&lines](int32_t, int32_t, int32_t) { ++lines; });
    return lines;
}

int32_t kelText::GetWrappedWidth() const
{
    int32_t widest = 0;
    ForEachLine([&widest](int32_t, int32_t, int32_t width) { widest = std::max(widest, width); });
    return widest - font.extraColumns;
}

int32_t kelText::GetWrappedHeight() const
{
    // An empty text still counts as one line, as it does in Draw.
    return std::max(1, CountLines()) * font.lineHeight;
}

int32_t kelText::AlignedX(int32_t lineWidth) const
{
    // A line of 100 in a box of 128 leaves 28 free: it starts at 0, 28 or 14. A line wider than
    // the box gives a negative start when right-aligned or centred.
    return Aligned(alignment, kAlignLeft, kAlignRight, kAlignCentre, boxWidth - lineWidth) +
           offsetX;
}

int32_t kelText::AlignedY(int32_t textHeight) const
{
    return Aligned(alignment, kAlignTop, kAlignBottom, kAlignMiddle, boxHeight - textHeight) +
           offsetY;
}

void kelText::DrawGlyph(uint8_t c, int32_t x, int32_t y, const Rect& area)
{
    if (!font.Draws(c))
        return;
    Rect source = font.Source(c);
    // The destination has the glyph's size with its left-top at (x, y); both rects are then
    // clipped together, so a glyph cut by the area is not scaled.
    Rect destination = source.Offset(x - source.left, y - source.top);
    ClipRectPair(destination, area, source, source);
    if (destination.IsEmpty())
        return;
    FrameBuffer* screen = kelScreen();
    if (!screen)
        return;
    // The draw alpha is shared by all drawing, so it is put back to opaque right after the glyph.
    CurrentDrawAlpha = glyphAlpha;
    glyphPicture->DrawCel(0, 0, *screen, destination.Offset(plane->GetLeft(), plane->GetTop()),
                          source);
    CurrentDrawAlpha = kOpaqueAlpha;
}

void kelText::Draw(const Rect& clip)
{
    if (!text || !initialised || !glyphPicture || !plane)
        return;
    kelRect::Draw(clip);
    const Rect area = Intersection(clip, rect);
    if (area.IsEmpty())
        return;
    // Three lines of height 10 in a box of 64, aligned to the middle, start at (64 - 30) / 2 = 17.
    int32_t y = AlignedY(std::max(1, CountLines()) * font.lineHeight);
    // Where the caret goes: after the last character of the last line.
    int32_t caretX = AlignedX(0);
    int32_t caretY = y;
    ForEachLine(
        [&](int32_t lineStart, int32_t next, int32_t width)
        {
            int32_t x = AlignedX(width);
            for (int32_t i = lineStart; i < next && i < Length(); ++i)
            {
                const uint8_t c = CharAt(*text, i);
                DrawGlyph(c, rect.left + x, rect.top + y, area);
                x += font.Advance(c);
            }
            caretX = x;
            caretY = y;
            y += font.lineHeight;
        });
    if (caretEnabled && caretShown)
        DrawGlyph(kelFontData::kCaret, rect.left + caretX, rect.top + caretY, area);
}
