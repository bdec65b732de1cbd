/*
 * Pins the command line that opens a help page, and ties its program name to the package list in
 * the play scripts.
 */
#include "engine/platform/sdl/HelpViewer.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace
{
TEST(HelpViewerTest, ThePathIsOneArgumentThatNoOptionCanBe)
{
    using Arguments = std::vector<std::string>;
    EXPECT_EQ(HelpViewer::Arguments("/opt/game/VELMORA.HLP"),
              (Arguments{"xdg-open", "/opt/game/VELMORA.HLP"}));
    // A relative path gets "./" in front, so a name starting with dashes cannot be taken for an
    // option.
    EXPECT_EQ(HelpViewer::Arguments("VELMORA.HLP"), (Arguments{"xdg-open", "./VELMORA.HLP"}));
    EXPECT_EQ(HelpViewer::Arguments("--help; rm -rf ~"),
              (Arguments{"xdg-open", "./--help; rm -rf ~"}));
}

// F1 starts the opener: the play command installs the Debian package that holds it.
TEST(HelpViewerTest, ThePlayCommandInstallsTheOpener)
{
    ASSERT_EQ(HelpViewer::Arguments("x").front(), "xdg-open");
    // popen runs the command through sh, so bash is named explicitly: the package list is a bash
    // array.
    const std::string command =
        "bash -c 'source \"" TAVRIN_SOURCE_DIR "/scripts/common.sh\" && printf \"%s\\n\" "
        "\"${TAVRIN_PLAY_PACKAGES[@]}\"'";
    std::FILE* list = popen(command.c_str(), "r");
    ASSERT_NE(list, nullptr);
    std::string packages;
    char line[256];
    while (std::fgets(line, sizeof line, list))
        packages += line;
    EXPECT_EQ(pclose(list), 0);
    // The newlines on both sides demand a whole line, which an entry at the very start of the
    // output would not match.
    EXPECT_NE(packages.find("\nxdg-utils\n"), std::string::npos) << packages;
}
} // namespace
