/*
 * Runs command lines through the headless option parser and checks the values it stores. An empty
 * result means success and any other text is the error. Arguments that are not the parser's own
 * are gathered into commandLine for the game, but an unknown one with two dashes is refused.
 */
#include "engine/platform/headless/HeadlessOptions.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
std::string Parse(std::vector<const char*> arguments, HeadlessOptions& options)
{
    // The list needs a program name in front, as main receives it, so the tests pass only the real
    // arguments.
    arguments.insert(arguments.begin(), "tavrin");
    return ParseHeadlessOptions(static_cast<int>(arguments.size()), arguments.data(), options);
}

TEST(HeadlessOptions, TakesItsOwnOptionsAndPassesTheRestToTheGame)
{
    HeadlessOptions options;
    ASSERT_EQ(Parse({"-startNetGame", "--headless", "--frames", "30", "--dump", "5:a.png",
                     "--input", "in.txt", "--dump", "30:dir/b:c.png", "--desktop", "800x600x16",
                     "other", "--dump", "1/2:loading.png", "--audio", "played.wav", "--seed", "42"},
                    options),
              "");
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 30u);
    EXPECT_EQ(options.inputPath, "in.txt");
    EXPECT_EQ(options.audioPath, "played.wav");
    EXPECT_EQ(options.seed, 42u);
    ASSERT_EQ(options.dumps.size(), 3u);
    EXPECT_EQ(options.dumps[0].frame, 5u);
    // Without a slash the copy is 0; "1/2:loading.png" below gives frame 1, copy 2.
    EXPECT_EQ(options.dumps[0].copy, 0u);
    EXPECT_EQ(options.dumps[0].path, "a.png");
    EXPECT_EQ(options.dumps[1].frame, 30u);
    // Only the first colon separates frame and path, so a path may hold colons itself.
    EXPECT_EQ(options.dumps[1].path, "dir/b:c.png");
    EXPECT_EQ(options.dumps[2].frame, 1u);
    EXPECT_EQ(options.dumps[2].copy, 2u);
    EXPECT_EQ(options.dumps[2].path, "loading.png");
    EXPECT_EQ(options.desktop.width, 800);
    EXPECT_EQ(options.desktop.height, 600);
    EXPECT_EQ(options.desktop.bitsPerPixel, 16);
    // The game's arguments keep their order and are joined by one space, even when options stood
    // between them.
    EXPECT_EQ(options.commandLine, "-startNetGame other");
}

TEST(HeadlessOptions, RefusesValuesThatDoNotParse)
{
    // Numbers must be used up to their last character and lie in range: "5x" fails on its tail,
    // and the seed 4294967296 is one above the largest accepted. A frame or copy of 0 is refused
    // too.
    const std::vector<std::vector<const char*>> bad = {
        {"--frames"},
        {"--frames", "0"},
        {"--frames", "ten"},
        {"--frames", "5x"},
        {"--frames", "99999999999"},
        {"--seed", "7s"},
        {"--dump", "5"},
        {"--dump", "5:"},
        {"--dump", ":a.png"},
        {"--dump", "0:a.png"},
        {"--dump", "5/0:a.png"},
        {"--dump", "5/:a.png"},
        {"--dump", "5/1"},
        {"--desktop", "800x600"},
        {"--desktop", "0x600x32"},
        {"--desktop", "800x600x33"},
        {"--desktop", "800x600x32x"},
        {"--input", ""},
        {"--audio", ""},
        {"--seed"},
        {"--seed", "-1"},
        {"--seed", "4294967296"},
        {"--seed", "12a"},
        // Unknown options of ours are errors, not game arguments.
        {"--sound", "off"},
        {"--fullscreen"},
    };
    for (const auto& arguments : bad)
    {
        HeadlessOptions options;
        EXPECT_NE(Parse(arguments, options), "") << arguments[0] << " " << arguments.back();
    }
}

TEST(HeadlessOptions, TakesTheSeedAndTheHelpSwitches)
{
    HeadlessOptions options;
    // "-h" is taken by the parser though it has a single dash, while "x-startNetGame" goes to the
    // game whole.
    ASSERT_EQ(Parse({"--seed", "4294967295", "-h", "x-startNetGame"}, options), "");
    EXPECT_EQ(options.seed, 4294967295u);
    EXPECT_TRUE(options.help);
    EXPECT_EQ(options.commandLine, "x-startNetGame");

    HeadlessOptions plain;
    ASSERT_EQ(Parse({"--help", "--seed", "0"}, plain), "");
    EXPECT_TRUE(plain.help);
    EXPECT_EQ(plain.seed, 0u);
    HeadlessOptions none;
    ASSERT_EQ(Parse({}, none), "");
    EXPECT_FALSE(none.seed);
    EXPECT_FALSE(none.help);
}
} // namespace
