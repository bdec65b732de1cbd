/*
 * Turns one manifest cel into pixels in layers: plate, label, optional pay glass and number grid,
 * then a last pass that cuts the shape and applies the blend. A label's box and size are found by
 * trial, wrapping and measuring the text at falling sizes. DrawLabel and LabelFits both start from
 * LabelBoxOf, so the check measures the layout that is drawn. Faces are loaded on demand and kept
 * in faces_, which measuring and drawing share.
 */
#include "tools/art/PictureDrawer.h"

#include "tools/art/NumberGridDrawer.h"
#include "tools/art/Painter.h"
#include "tools/art/PayGlassDrawer.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace
{

constexpr char kLabelFace[] = "DejaVuSans-Bold.ttf";
// The face of a label that the plain face cannot fit even at the smallest size.
constexpr char kCondensedLabelFace[] = "DejaVuSansCondensed-Bold.ttf";
// Also caps a size the manifest asks for: FittedLabelSize clamps to it, so a labelSize of 30
// starts at 24.
constexpr int kLargestFittedLabel = 24;
constexpr int kSmallestLabel = 7;
constexpr int kLabelMargin = 3;
// A small cel keeps an eighth of its width as its label's margin.
constexpr int kSmallCelMarginShare = 8;
// The engine writes a dialog's message at (10, 4), 20 pixels high: the strip sits behind it.
constexpr int kDialogStripTop = 2;
constexpr int kDialogStripHeight = 24;

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

// Card faces: white with a grey edge; the rank and a small mark stand in the top-left corner,
// which stays in sight where the next card of a hand covers the rest.
constexpr Rgb kCardEdge{96, 96, 96};
constexpr Rgb kCardRed{204, 0, 0};
constexpr int kCardMargin = 2;
constexpr int kCardCornerWidth = 16;
constexpr int kCardRankHeight = 18;
constexpr int kCardCornerMark = 12;
// Clubs, diamonds, hearts, spades.
constexpr char32_t kSuitMarks[] = {U'\u2663', U'\u2666', U'\u2665', U'\u2660'};

Rgb Mix(Rgb a, Rgb b, int percentOfB)
{
    // Adding 50 rounds to the nearest level: 221 mixed 60 percent towards 255 gives 24190 / 100 =
    // 241. The percentage must stay within 0 to 100 for the result to fit a byte.
    const auto channel = [percentOfB](int x, int y)
    { return static_cast<std::uint8_t>((x * (100 - percentOfB) + y * percentOfB + 50) / 100); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

// The shades of a raised plate, worked out from its face colour.
struct Shades
{
    explicit Shades(Rgb face)
        : face(face), light(Mix(face, kWhite, 60)), dark(Mix(face, kBlack, 45)),
          pressed(Mix(face, kBlack, 15)), over(Mix(face, kWhite, 40)), muted(Mix(face, kWhite, 25))
    {
    }
    Rgb face, light, dark, pressed, over, muted;
};

// A control's plate in one of its looks, inside a box. The pressed look is sunken, the mouse-over
// look lit, the disabled one flat.
void ControlPlate(Painter& painter, const CelItem& item, int x, int y, int width, int height)
{
    const Shades shades(item.face);
    switch (item.look)
    {
        case Look::Normal:
        case Look::Over:
            painter.Fill(x, y, width, height, item.look == Look::Over ? shades.over : shades.face);
            painter.Bevel(x, y, width, height, kWhite, kBlack);
            painter.Bevel(x + 1, y + 1, width - 2, height - 2, shades.light, shades.dark);
            break;
        case Look::Pressed:
            // The same two nested bevels as the raised look, with light and dark swapped.
            painter.Fill(x, y, width, height, shades.pressed);
            painter.Bevel(x, y, width, height, kBlack, kWhite);
            painter.Bevel(x + 1, y + 1, width - 2, height - 2, shades.dark, shades.light);
            break;
        case Look::Disabled:
            painter.Fill(x, y, width, height, shades.muted);
            painter.Bevel(x, y, width, height, shades.light, shades.dark);
            break;
    }
}

Rgb InkOf(const CelItem& item)
{
    // The inner mix repeats Shades::muted, so disabled ink fades towards the plate it stands on.
    // Black ink on a 221 grey face: the plate becomes 230 and the ink 138.
    return item.look == Look::Disabled ? Mix(item.ink, Mix(item.face, kWhite, 25), 60) : item.ink;
}

// A control's contents move with its sunken plate.
int PressShift(const CelItem& item)
{
    return item.look == Look::Pressed ? 1 : 0;
}

void ApplyShapeAndBlend(CelImage& cel, const CelItem& item)
{
    for (int y = 0; y < cel.Height(); ++y)
    {
        for (int x = 0; x < cel.Width(); ++x)
        {
            ImagePixel& pixel = cel.At(x, y);
            if (!item.shape.Contains(x, y, cel.Width(), cel.Height()))
            {
                // Clears whatever was drawn here, so labels, pay glasses and grids are cut to the
                // shape along with the plate.
                pixel = {};
                continue;
            }
            // Ground that a mark left bare must stay bare; giving it a blend kind would make it
            // take part in the picture.
            if (pixel.kind == PixelKind::Transparent)
            {
                continue;
            }
            switch (item.blend)
            {
                case Blend::Opaque:
                    break;
                case Blend::Translucent:
                    // A pixel that is already translucent keeps its share of coverage: alpha 128
                    // under an item alpha of 128 becomes 64. Other pixels count as 255. The old
                    // kind is read here, so it must be changed only afterwards.
                    pixel.alpha = static_cast<std::uint8_t>(
                        (pixel.kind == PixelKind::Translucent ? pixel.alpha : 255) * item.alpha /
                        255);
                    pixel.kind = PixelKind::Translucent;
                    break;
                case Blend::Additive:
                    pixel.kind = PixelKind::Additive;
                    break;
                case Blend::Multiply:
                    pixel.kind = PixelKind::Multiply;
                    break;
                case Blend::Screen:
                    pixel.kind = PixelKind::Screen;
                    break;
            }
        }
    }
}

// A label of a given size too wide for its cel breaks at its spaces, as many words a line as
// fit; a word wider than the cel keeps a line of its own.
std::vector<std::string> WrappedLines(const GlyphRasterizer& face, const std::string& text,
                                      int width)
{
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word;
    while (words >> word)
    {
        if (!lines.empty() && face.TextWidth(lines.back() + " " + word) <= width)
        {
            lines.back() += " " + word;
        }
        else
        {
            lines.push_back(word);
        }
    }
    // Text that fits on one line comes back untouched, with its own spacing. Text without words
    // also comes back as one line, so callers get at least one.
    if (lines.empty() || face.TextWidth(text) <= width)
    {
        return {text};
    }
    return lines;
}

} // namespace

CelImage PictureDrawer::Draw(const CelItem& item)
{
    CelImage cel(item.width, item.height, item.offsetX, item.offsetY);
    DrawPlate(cel, item);
    DrawLabel(cel, item);
    // Kind 0 is a valid machine, hence the test against zero and not for nonzero.
    if (item.payTable >= 0)
    {
        // The explicit reference return type is needed: a deduced one would be a value, not the
        // cached face.
        PayGlassDrawer([this](int size) -> const GlyphRasterizer& { return LabelFace(size); })
            .Draw(cel, item);
    }
    if (item.gridRows > 0)
    {
        NumberGridDrawer::Draw(cel, item, LabelFace(NumberGridDrawer::TextSize(item)));
    }
    // Must come last, since it clips and re-marks the pixels of all the layers before it.
    ApplyShapeAndBlend(cel, item);
    return cel;
}

void PictureDrawer::DrawPlate(CelImage& cel, const CelItem& item)
{
    Painter painter(cel);
    const int w = item.width;
    const int h = item.height;
    const Shades shades(item.face);
    switch (item.style)
    {
        case CelStyle::Panel:
            painter.Fill(0, 0, w, h, item.face);
            painter.Bevel(0, 0, w, h, shades.light, shades.dark);
            break;
        case CelStyle::Dialog:
            painter.Fill(0, 0, w, h, item.face);
            painter.Bevel(0, 0, w, h, shades.light, kBlack);
            painter.Bevel(1, 1, w - 2, h - 2, kWhite, shades.dark);
            // Starts inside the two one-pixel bevels and shrinks with a low dialog: 20 pixels high
            // leaves a strip of 16.
            painter.Fill(kDialogStripTop, kDialogStripTop, w - 2 * kDialogStripTop,
                         std::min(kDialogStripHeight, h - 2 * kDialogStripTop), item.strip);
            break;
        case CelStyle::Button:
        case CelStyle::Thumb:
            if (item.isDefault)
            {
                // The extra frame takes one pixel from each side, so the plate inside is two
                // pixels smaller both ways.
                painter.Bevel(0, 0, w, h, kBlack, kBlack);
                ControlPlate(painter, item, 1, 1, w - 2, h - 2);
            }
            else
            {
                ControlPlate(painter, item, 0, 0, w, h);
            }
            break;
        case CelStyle::Scroll:
        {
            ControlPlate(painter, item, 0, 0, w, h);
            const int shift = PressShift(item);
            // Taking off twice the rounded quarter keeps the margins equal: a width of 17 splits
            // into 4 + 9 + 4.
            painter.Triangle(item.direction, w / 4 + shift, h / 4 + shift, w - 2 * (w / 4),
                             h - 2 * (h / 4), InkOf(item));
            break;
        }
        case CelStyle::Pointer:
            painter.Triangle(item.direction, 0, 0, w, h, InkOf(item));
            break;
        case CelStyle::Tick:
            painter.Tick(0, 0, w, h, InkOf(item));
            break;
        case CelStyle::Card:
            DrawCard(cel, item);
            break;
    }
}

void PictureDrawer::DrawCard(CelImage& cel, const CelItem& item)
{
    Painter painter(cel);
    painter.Fill(0, 0, item.width, item.height, kWhite);
    painter.Bevel(0, 0, item.width, item.height, kCardEdge, kCardEdge);
    const bool red = item.suit == Suit::Diamonds || item.suit == Suit::Hearts;
    const Rgb ink = red ? kCardRed : kBlack;
    // Indexed by the enum's value, so kSuitMarks must keep the order of Suit.
    const char32_t mark = kSuitMarks[static_cast<int>(item.suit)];
    const int rankSize =
        FittedLabelSize(item.label, kCardCornerWidth, kCardRankHeight, kLargestFittedLabel, false);
    painter.Text(LabelFace(rankSize), item.label, kCardMargin, kCardMargin, kCardCornerWidth,
                 kCardRankHeight, ink);
    painter.Symbol(LabelFace(kCardCornerMark), mark, kCardMargin, kCardMargin + kCardRankHeight,
                   kCardCornerWidth, kCardCornerMark, ink);
    // Half the shorter side, but not under 7 pixels: a 70 by 96 card gets a mark of size 35.
    const int large = std::max(kSmallestLabel, std::min(item.width, item.height) / 2);
    painter.Symbol(LabelFace(large), mark, 0, 0, item.width, item.height, ink);
}

bool PictureDrawer::Fits(const std::string& label, int width, int height, int size, bool condensed)
{
    const GlyphRasterizer& face = LabelFace(size, condensed);
    const std::vector<std::string> lines = WrappedLines(face, label, width);
    const bool narrow =
        std::all_of(lines.begin(), lines.end(),
                    [&](const std::string& line) { return face.TextWidth(line) <= width; });
    return narrow && face.LineHeight() * static_cast<int>(lines.size()) <= height;
}

// As large as the height allows (and no larger than `largest`), then smaller until every line of
// the wrapped label fits the width and all of them the height.
int PictureDrawer::FittedLabelSize(const std::string& label, int width, int height, int largest,
                                   bool condensed)
{
    // A height of 20 starts the search at 14; a height of 10 would give 4 and is raised to 7.
    int size = std::clamp(std::min(largest, height - 2 * kLabelMargin), kSmallestLabel,
                          kLargestFittedLabel);
    // Stops at the smallest size without testing it, so the result may still not fit; LabelBoxOf
    // and LabelFits call Fits again to find out.
    while (size > kSmallestLabel && !Fits(label, width, height, size, condensed))
    {
        --size;
    }
    return size;
}

// Where a cel's label stands: below a dialog's title strip or a strip's notch, inside the
// margins.
PictureDrawer::LabelBox PictureDrawer::LabelBoxOf(const CelItem& item)
{
    // A 16-pixel cel gets a margin of 2; from 24 pixels on it is the full 3.
    const int margin = std::min(kLabelMargin, item.width / kSmallCelMarginShare);
    LabelBox box{0, item.height, item.width - 2 * margin, margin, 0};
    if (item.style == CelStyle::Dialog)
    {
        box.top = kDialogStripTop + kDialogStripHeight;
        // A dialog lower than 26 pixels has no room under its strip and gets a height of zero.
        box.height = std::max(0, item.height - box.top);
    }
    else if (item.shape.kind == ClickShape::Kind::Notch)
    {
        // An L-shaped strip writes below its notch, where it is widest.
        box.top = std::min(item.shape.top, item.height);
        // The top was held to the cel's height above, so this cannot go negative when the notch is
        // deeper than the cel.
        box.height = item.height - box.top;
    }
    const int largest = item.labelSize != 0 ? item.labelSize : kLargestFittedLabel;
    box.size = FittedLabelSize(item.label, box.width, box.height, largest, false);
    // True only when the plain face fails even at the smallest size. The condensed search then
    // starts again from the largest, so it may settle on a bigger size than 7.
    if (!Fits(item.label, box.width, box.height, box.size, false))
    {
        box.condensed = true;
        box.size = FittedLabelSize(item.label, box.width, box.height, largest, true);
    }
    return box;
}

bool PictureDrawer::LabelFits(const CelItem& item)
{
    // A card's label is its rank, which DrawCard sizes and draws itself, so it is not measured
    // here.
    if (item.label.empty() || item.style == CelStyle::Card)
    {
        return true;
    }
    const LabelBox box = LabelBoxOf(item);
    return Fits(item.label, box.width, box.height, box.size, box.condensed);
}

void PictureDrawer::DrawLabel(CelImage& cel, const CelItem& item)
{
    if (item.label.empty() || item.style == CelStyle::Card)
    {
        return;
    }
    const LabelBox box = LabelBoxOf(item);
    const int shift = PressShift(item);
    const GlyphRasterizer& face = LabelFace(box.size, box.condensed);
    const std::vector<std::string> lines = WrappedLines(face, item.label, box.width);
    const int lineHeight = face.LineHeight();
    // Centres the block of lines: two lines of 14 in a height of 40 start 6 pixels down. A block
    // too tall gives a negative offset and runs over equally above and below.
    int lineTop = box.top + (box.height - lineHeight * static_cast<int>(lines.size())) / 2;
    for (const std::string& line : lines)
    {
        // Each line gets a box of its own, and the press shift moves it right and down with the
        // sunken plate.
        Painter(cel).Text(face, line, box.left + shift, lineTop + shift, box.width, lineHeight,
                          InkOf(item));
        lineTop += lineHeight;
    }
}

const GlyphRasterizer& PictureDrawer::LabelFace(int pixelSize, bool condensed)
{
    // The first request for a size and face inserts an empty pointer, filled below. Entries are
    // not removed, and each rasterizer sits behind its own pointer, so references handed out
    // earlier stay valid while more sizes are loaded.
    auto& face = faces_[{pixelSize, condensed}];
    if (!face)
    {
        face = std::make_unique<GlyphRasterizer>(
            fontFolder_ + "/" + (condensed ? kCondensedLabelFace : kLabelFace), pixelSize);
    }
    return *face;
}
