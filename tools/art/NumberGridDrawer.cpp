/*
 * Divides a cel into equal cells and paints a light box with a centred number in each, over
 * whatever the cel already holds. TextSize works from the item's size alone and Draw from the
 * cel's. Both divide by the grid's rows and columns, so neither may be zero.
 */
#include "tools/art/NumberGridDrawer.h"

#include "tools/art/Painter.h"

#include <algorithm>
#include <string>

namespace
{
constexpr int kBoxMargin = 2;
constexpr int kSmallestText = 7;
constexpr Rgb kBoxFace{245, 245, 230};
} // namespace

int NumberGridDrawer::TextSize(const CelItem& item)
{
    // Half the box, so that two digits fit its width with room around them.
    const int box = std::min(item.width / item.gridColumns, item.height / item.gridRows);
    return std::max(kSmallestText, box / 2);
}

void NumberGridDrawer::Draw(CelImage& cel, const CelItem& item, const GlyphRasterizer& face)
{
    Painter painter(cel);
    // Whole-pixel division leaves any remainder unpainted at the right: 325 pixels over 10 columns
    // gives boxes of 32 and 5 spare.
    const int boxWidth = cel.Width() / item.gridColumns;
    const int boxHeight = cel.Height() / item.gridRows;
    for (int row = 0; row < item.gridRows; ++row)
    {
        for (int column = 0; column < item.gridColumns; ++column)
        {
            const int x = column * boxWidth + kBoxMargin;
            const int y = row * boxHeight + kBoxMargin;
            const int w = boxWidth - 2 * kBoxMargin;
            const int h = boxHeight - 2 * kBoxMargin;
            painter.Fill(x, y, w, h, kBoxFace);
            painter.Text(face, std::to_string(row * item.gridColumns + column + 1), x, y, w, h,
                         item.ink);
        }
    }
}
