#include "tools/art/CrapsFelt.h"

#include "games/craps/CrapsBetArea.h"
#include "games/craps/CrapsRules.h"

#include <array>
#include <string>

namespace
{

// A box around the chip base points of its areas, in table coordinates (the views stand at
// (0, -17), so 17 below the screen's); notchWidth and notchHeight cut the top-left corner off the
// pass line's L. The chips stand kStackAbove over their base points, and the box is drawn that
// much higher, so that a chip lands inside the box it was put on.
struct Box
{
    int x, y, width, height;
    int notchWidth = 0;
    int notchHeight = 0;
};

// The number block's six columns (4, 5, 6, 8, 9, 10) and its bands, top to bottom: lay, don't
// come point, place to lose, buy, come point, place.
constexpr int kColumnLeft = 80;
constexpr int kColumnWidth = 55;
constexpr std::array<int, 7> kBandTops = {93, 117, 134, 147, 161, 189, 205};
constexpr int kLayBand = 0;
constexpr int kDontComeBand = 1;
constexpr int kPlaceToLoseBand = 2;
constexpr int kBuyBand = 3;
constexpr int kComeBand = 4;
constexpr int kPlaceBand = 5;

constexpr Box NumberBox(int column, int band)
{
    return {kColumnLeft + column * kColumnWidth, kBandTops[band], kColumnWidth,
            kBandTops[band + 1] - kBandTops[band]};
}

// The seven circles of each one-roll bet beside the proposition box, top to bottom.
constexpr std::array<int, 7> kElevenCircleTops = {208, 232, 257, 281, 306, 330, 354};
constexpr std::array<int, 7> kCrapsCircleTops = {215, 237, 260, 281, 303, 325, 346};
constexpr Box ElevenCircle(int row)
{
    return {157, kElevenCircleTops[row], 24, 22};
}
constexpr Box CrapsCircle(int row)
{
    return {131, kCrapsCircleTops[row], 24, 21};
}

// By cel: each lies around the chip base points of the areas that use it.
constexpr std::array<Box, CrapsFelt::kCelCount> kBoxes = {{
    {234, 137, 295, 238, 256, 194}, // pass line, along the right and the bottom
    {213, 291, 174, 40},            // lower don't-pass bar
    {450, 124, 37, 87},             // upper don't-pass bar
    {215, 206, 212, 39},            // come
    {413, 103, 37, 83},             // don't come
    {404, 281, 62, 44},             // big 6
    {427, 238, 61, 43},             // big 8
    {0, 257, 65, 37},               // hard 4
    {0, 212, 65, 45},               // hard 6
    {65, 212, 65, 45},              // hard 8
    {65, 257, 65, 37},              // hard 10
    {0, 320, 45, 36},               // 2
    {0, 356, 45, 27},               // 3
    {85, 356, 45, 27},              // 11
    ElevenCircle(0),
    ElevenCircle(1),
    ElevenCircle(2),
    ElevenCircle(3),
    ElevenCircle(4),
    ElevenCircle(5),
    ElevenCircle(6),
    {85, 320, 45, 36}, // 12
    {0, 294, 130, 26}, // any seven
    {0, 383, 130, 24}, // any craps
    CrapsCircle(0),
    CrapsCircle(1),
    CrapsCircle(2),
    CrapsCircle(3),
    CrapsCircle(4),
    CrapsCircle(5),
    CrapsCircle(6),
    {45, 320, 40, 63}, // horn
    NumberBox(0, kComeBand),
    NumberBox(1, kComeBand),
    NumberBox(2, kComeBand),
    NumberBox(3, kComeBand),
    NumberBox(4, kComeBand),
    NumberBox(5, kComeBand),
    NumberBox(0, kDontComeBand),
    NumberBox(1, kDontComeBand),
    NumberBox(2, kDontComeBand),
    NumberBox(3, kDontComeBand),
    NumberBox(4, kDontComeBand),
    NumberBox(5, kDontComeBand),
    NumberBox(0, kPlaceBand),
    NumberBox(1, kPlaceBand),
    NumberBox(2, kPlaceBand),
    NumberBox(3, kPlaceBand),
    NumberBox(4, kPlaceBand),
    NumberBox(5, kPlaceBand),
    NumberBox(0, kPlaceToLoseBand),
    NumberBox(1, kPlaceToLoseBand),
    NumberBox(2, kPlaceToLoseBand),
    NumberBox(3, kPlaceToLoseBand),
    NumberBox(4, kPlaceToLoseBand),
    NumberBox(5, kPlaceToLoseBand),
    NumberBox(0, kBuyBand),
    NumberBox(1, kBuyBand),
    NumberBox(2, kBuyBand),
    NumberBox(3, kBuyBand),
    NumberBox(4, kBuyBand),
    NumberBox(5, kBuyBand),
    NumberBox(0, kLayBand),
    NumberBox(1, kLayBand),
    NumberBox(2, kLayBand),
    NumberBox(3, kLayBand),
    NumberBox(4, kLayBand),
    NumberBox(5, kLayBand),
    {228, 253, 160, 36}, // field
}};

constexpr Rgb kBoxFace{0, 122, 58};
constexpr Rgb kBoxInk{255, 255, 255};
constexpr Rgb kLit{255, 255, 120};
constexpr int kLitAlpha = 96;
constexpr int kSmallText = 8;
constexpr int kFieldTotals[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// The single kinds by name; the families of six add their number to theirs.
std::string KindName(int kind, int rows)
{
    using namespace CrapsRules;
    constexpr std::array<const char*, Horn + 1> kNames = {
        "Pass Line", "Odds",   "Don't Pass Bar", "Odds",      "Come",    "Don't Come", "Big 6",
        "Big 8",     "Hard 4", "Hard 6",         "Hard 8",    "Hard 10", "2",          "3",
        "11",        "12",     "Any Seven",      "Any Craps", "Horn"};
    // The one-seat circles carry the letters of the bets they stand for.
    if (rows == 1)
        return kind == Eleven ? "E" : "C";
    if (kind <= Horn)
        return kNames[kind];
    const std::string number = std::to_string(FamilyNumber(kind));
    if (IsInFamily(kind, kComePoints))
        return "Come " + number;
    if (IsInFamily(kind, kDontComePoints))
        return "DC " + number;
    if (IsInFamily(kind, kPlaces))
        return "Place " + number;
    if (IsInFamily(kind, kPlacesToLose))
        return "Lose " + number;
    if (IsInFamily(kind, kBuys))
        return "Buy " + number;
    if (IsInFamily(kind, kLays))
        return "Lay " + number;
    return "Field";
}

// The totals a field bet wins on, as the rules decide them.
std::string FieldNumbers()
{
    std::string numbers;
    for (const int total : kFieldTotals)
    {
        const CrapsRules::Roll roll{(total + 1) / 2, total / 2, 0, false};
        if (CrapsRules::Decide(CrapsRules::Field, roll) == CrapsRules::Win)
            numbers += " " + std::to_string(total);
    }
    return numbers;
}

CelItem BoxCel(int cel)
{
    const Box& box = kBoxes[cel];
    CelItem item;
    item.width = box.width;
    item.height = box.height;
    item.offsetX = box.x;
    item.offsetY = box.y - CrapsBetArea::kStackAbove;
    if (box.notchWidth != 0)
    {
        item.shape.kind = ClickShape::Kind::Notch;
        item.shape.left = box.notchWidth;
        item.shape.top = box.notchHeight;
    }
    return item;
}

} // namespace

std::string CrapsFelt::Label(int cel)
{
    std::string label;
    for (int area = 0; area < CrapsRules::kAreaCount; ++area)
    {
        const CrapsRules::AreaLayout& layout = CrapsRules::GetAreaLayout(area);
        if (layout.cel != cel)
            continue;
        // A flat bet and its odds share the box: the odds ride on it once the flat bet stands.
        if (!label.empty())
            return label + (CrapsRules::IsOddsKind(layout.kind) ? " + Odds" : "");
        label = KindName(layout.kind, layout.rows);
        if (layout.kind == CrapsRules::Field)
            label += FieldNumbers();
    }
    return label;
}

std::vector<CelItem> CrapsFelt::Spots()
{
    std::vector<CelItem> cels;
    for (int cel = 0; cel < kCelCount; ++cel)
    {
        CelItem item = BoxCel(cel);
        item.face = kBoxFace;
        item.ink = kBoxInk;
        item.label = Label(cel);
        if (item.height < 30 || item.width < 30)
            item.labelSize = kSmallText;
        if (kBoxes[cel].width < 30 && kBoxes[cel].height < 30)
            item.shape.kind = ClickShape::Kind::Ellipse;
        cels.push_back(std::move(item));
    }
    return cels;
}

std::vector<CelItem> CrapsFelt::Highlights()
{
    std::vector<CelItem> cels = Spots();
    for (CelItem& item : cels)
    {
        item.face = kLit;
        item.label.clear();
        item.blend = Blend::Translucent;
        item.alpha = kLitAlpha;
    }
    return cels;
}
