// Every label the manifest gives a picture (lobby tiles, map regions, machine names, buttons,
// signs) at the size the art tool draws it: each must fit its cel whole, for a cut label reads
// as something else ("Exit Dravo Casin").
#include "tools/art/Manifest.h"
#include "tools/art/PictureDrawer.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
TEST(ManifestLabelFitTest, EveryLabelFitsItsCelWhole)
{
    const Manifest manifest = Manifest::Load(TAVRIN_ART_MANIFEST);
    PictureDrawer drawer(TAVRIN_ART_FONT_DIR);
    int labels = 0;
    for (const PackageItem& package : manifest.Packages())
        for (const ResourceItem& resource : package.resources)
            if (const auto* picture = std::get_if<PictureItem>(&resource))
                for (const auto& loop : picture->loops)
                    for (const CelItem& cel : loop)
                    {
                        labels += cel.label.empty() ? 0 : 1;
                        EXPECT_TRUE(drawer.LabelFits(cel))
                            << "\"" << cel.label << "\" of picture " << picture->number << " ("
                            << cel.width << " x " << cel.height << ")";
                    }
    EXPECT_GT(labels, 0);
}
} // namespace
