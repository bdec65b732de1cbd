#include "engine/platform/headless/HeadlessOptions.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
std::string Parse(std::vector<const char*> arguments, HeadlessOptions& options)
{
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
    EXPECT_EQ(options.dumps[0].copy, 0u);
    EXPECT_EQ(options.dumps[0].path, "a.png");
    EXPECT_EQ(options.dumps[1].frame, 30u);
    EXPECT_EQ(options.dumps[1].path, "dir/b:c.png");
    EXPECT_EQ(options.dumps[2].frame, 1u);
    EXPECT_EQ(options.dumps[2].copy, 2u);
    EXPECT_EQ(options.dumps[2].path, "loading.png");
    EXPECT_EQ(options.desktop.width, 800);
    EXPECT_EQ(options.desktop.height, 600);
    EXPECT_EQ(options.desktop.bitsPerPixel, 16);
    EXPECT_EQ(options.commandLine, "-startNetGame other");
}

TEST(HeadlessOptions, RefusesValuesThatDoNotParse)
{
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
    };
    for (const auto& arguments : bad)
    {
        HeadlessOptions options;
        EXPECT_NE(Parse(arguments, options), "") << arguments[0] << " " << arguments.back();
    }
}
} // namespace
