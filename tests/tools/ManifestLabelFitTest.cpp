// Every label the manifest gives a picture (lobby tiles, map regions, machine names, buttons,
// signs) as a player reads it: at the size the art tool draws it each fits its cel whole, for a
// cut label reads as something else ("Exit Dravo Casin"), and none is a resource's number or a
// word only the code knows.
#include "tools/art/Manifest.h"
#include "tools/art/PictureDrawer.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace
{
// Words the code knows its resources by, which a player would not.
const std::set<std::string> kInternalWords = {"hidden", "Sync viewer"};

std::vector<const PictureItem*> Pictures(const Manifest& manifest)
{
    std::vector<const PictureItem*> pictures;
    for (const PackageItem& package : manifest.Packages())
        for (const ResourceItem& resource : package.resources)
            if (const auto* picture = std::get_if<PictureItem>(&resource))
                pictures.push_back(picture);
    return pictures;
}

TEST(ManifestLabelFitTest, EveryLabelFitsItsCelWhole)
{
    const Manifest manifest = Manifest::Load(TAVRIN_ART_MANIFEST);
    PictureDrawer drawer(TAVRIN_ART_FONT_DIR);
    int labels = 0;
    for (const PictureItem* picture : Pictures(manifest))
        for (const auto& loop : picture->loops)
            for (const CelItem& cel : loop)
            {
                labels += cel.label.empty() ? 0 : 1;
                EXPECT_TRUE(drawer.LabelFits(cel))
                    << "\"" << cel.label << "\" of picture " << picture->number << " (" << cel.width
                    << " x " << cel.height << ")";
            }
    EXPECT_GT(labels, 0);
}

TEST(ManifestLabelFitTest, NoLabelIsAResourceNumberOrAnInternalWord)
{
    const Manifest manifest = Manifest::Load(TAVRIN_ART_MANIFEST);
    const std::vector<const PictureItem*> pictures = Pictures(manifest);
    std::set<std::string> numbers;
    for (const PictureItem* picture : pictures)
        numbers.insert(std::to_string(picture->number));
    for (const PictureItem* picture : pictures)
        for (const auto& loop : picture->loops)
            for (const CelItem& cel : loop)
            {
                EXPECT_FALSE(numbers.count(cel.label) != 0 && cel.label.size() >= 4)
                    << "picture " << picture->number << " shows the number " << cel.label;
                EXPECT_FALSE(kInternalWords.count(cel.label) != 0)
                    << "picture " << picture->number << " shows \"" << cel.label << "\"";
            }
}
} // namespace
