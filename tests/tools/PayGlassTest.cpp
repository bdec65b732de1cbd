// The video poker pay glasses of the manifest against the machines' pay tables and the
// highlight views that light their rows and coin columns: every machine kind has its glass, a
// row for each of its paying hands, and each highlight lies on the row or column it lights.
#include "games/machines/VPKinds.h"
#include "tools/art/Manifest.h"
#include "tools/art/PayGlassDrawer.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace
{
constexpr int kHighlightsPerRow = 1 + VPKinds::kMaxCoins; // the row, then a cell a coin

std::map<int32_t, const PictureItem*> Pictures(const Manifest& manifest)
{
    std::map<int32_t, const PictureItem*> pictures;
    for (const PackageItem& package : manifest.Packages())
        for (const ResourceItem& resource : package.resources)
            if (const auto* picture = std::get_if<PictureItem>(&resource))
                pictures[picture->number] = picture;
    return pictures;
}

// The highlight views of 9, 10 and 11 rows: the coin columns, then each row and its cells.
const PictureItem* HighlightOfRows(const std::map<int32_t, const PictureItem*>& pictures,
                                   int32_t rows)
{
    for (const int32_t number : {80026, 80027, 80028})
    {
        const auto& cels = pictures.at(number)->loops.at(0);
        if (static_cast<int32_t>(cels.size()) == VPKinds::kMaxCoins + rows * kHighlightsPerRow)
            return pictures.at(number);
    }
    return nullptr;
}

TEST(PayGlassTest, EveryMachineKindShowsItsPaysWhereItsHighlightsLight)
{
    const Manifest manifest = Manifest::Load(TAVRIN_ART_MANIFEST);
    const auto pictures = Pictures(manifest);
    std::map<int32_t, const CelItem*> glasses;
    for (const auto& [number, picture] : pictures)
        for (const auto& loop : picture->loops)
            for (const CelItem& cel : loop)
                if (cel.payTable >= 0)
                    glasses[cel.payTable] = &cel;
    ASSERT_EQ(glasses.size(), static_cast<std::size_t>(VPKinds::kKinds));

    for (const auto& [kind, glass] : glasses)
    {
        SCOPED_TRACE(VPKinds::Name(kind));
        const int32_t rows = VPKinds::CategoryCount(kind);
        EXPECT_EQ(glass->height, PayGlassDrawer::kFirstRowTop + rows * PayGlassDrawer::kRowHeight);
        const PictureItem* highlight = HighlightOfRows(pictures, rows);
        ASSERT_NE(highlight, nullptr) << rows << " rows";
        const std::vector<CelItem>& cels = highlight->loops.at(0);
        for (int32_t coins = 0; coins < VPKinds::kMaxCoins; ++coins)
            EXPECT_EQ(cels[coins].offsetX, glass->offsetX + PayGlassDrawer::kFirstColumnLeft +
                                               coins * PayGlassDrawer::kColumnWidth);
        for (int32_t row = 0; row < rows; ++row)
        {
            const int32_t top =
                glass->offsetY + PayGlassDrawer::kFirstRowTop + row * PayGlassDrawer::kRowHeight;
            const std::size_t first = VPKinds::kMaxCoins + row * kHighlightsPerRow;
            EXPECT_EQ(cels[first].offsetX, glass->offsetX) << "row " << row;
            for (int32_t cell = 0; cell < kHighlightsPerRow; ++cell)
            {
                EXPECT_EQ(cels[first + cell].offsetY, top) << "row " << row << " cel " << cell;
                EXPECT_EQ(cels[first + cell].height, PayGlassDrawer::kRowHeight);
            }
        }
    }
}
} // namespace
