/*
 * Fills in a pay glass on a cel whose plate is already drawn. The title goes into the strip above
 * the first row, then each hand category gets a rule, its name and its payouts, with text sizes
 * served by the face_ callback.
 */
#include "tools/art/PayGlassDrawer.h"

#include "games/machines/VPKinds.h"
#include "tools/art/Painter.h"

#include <algorithm>
#include <string>

namespace
{
constexpr int kTitleSize = 11;
constexpr int kRowSize = 9;
constexpr int kNameMargin = 4;
constexpr Rgb kRule{90, 90, 170};
} // namespace

void PayGlassDrawer::Draw(CelImage& cel, const CelItem& item) const
{
    const MachineKind kind = item.payTable;
    Painter painter(cel);
    painter.Text(face_(kTitleSize), VPKinds::Name(kind), 0, 0, cel.Width(), kFirstRowTop, item.ink);
    const GlyphRasterizer& face = face_(kRowSize);
    for (HandCategory category = 0; category < VPKinds::CategoryCount(kind); ++category)
    {
        const int top = kFirstRowTop + category * kRowHeight;
        painter.Fill(0, top, cel.Width(), 1, kRule);
        // A box as wide as the name puts it flush left.
        const std::string name = VPKinds::CategoryName(kind, category);
        // The width stops at 170 - 8 = 162 pixels, so a longer name is cut before it reaches the
        // payouts.
        painter.Text(face, name, kNameMargin, top,
                     std::min(face.TextWidth(name), kFirstColumnLeft - 2 * kNameMargin), kRowHeight,
                     item.ink);
        for (int32_t coins = 1; coins <= VPKinds::kMaxCoins; ++coins)
        {
            // Five coins start at 170 + 4 * 46 = 354, and that column ends at 400.
            const int left = kFirstColumnLeft + (coins - 1) * kColumnWidth;
            painter.Fill(left, top, 1, kRowHeight, kRule);
            painter.Text(face, std::to_string(VPKinds::GetPayout(kind, category, coins, false)),
                         left, top, kColumnWidth, kRowHeight, item.ink);
        }
    }
}
