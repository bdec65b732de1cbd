#include "engine/platform/sdl/HelpViewer.h"

#include <gtest/gtest.h>

namespace
{
TEST(HelpViewerTest, ThePathIsOneArgumentThatNoOptionCanBe)
{
    using Arguments = std::vector<std::string>;
    EXPECT_EQ(HelpViewer::Arguments("/opt/game/VELMORA.HLP"),
              (Arguments{"xdg-open", "/opt/game/VELMORA.HLP"}));
    EXPECT_EQ(HelpViewer::Arguments("VELMORA.HLP"), (Arguments{"xdg-open", "./VELMORA.HLP"}));
    EXPECT_EQ(HelpViewer::Arguments("--help; rm -rf ~"),
              (Arguments{"xdg-open", "./--help; rm -rf ~"}));
}
} // namespace
