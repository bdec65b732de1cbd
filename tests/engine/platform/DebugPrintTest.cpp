/*
 * Collects what DebugPrint hands to its sink and checks the length limit and the treatment of
 * percent signs in arguments.
 */
#include "engine/platform/DebugPrint.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
std::string traced;

class DebugPrintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        traced.clear();
        SetDebugSink([](const char* text) { traced += text; });
    }
    void TearDown() override { SetDebugSink(nullptr); }
};
} // namespace

TEST_F(DebugPrintTest, CutsLongTextsAt511Characters)
{
    const std::string name(600, 'x');
    DebugPrint("<%s>", name.c_str());
    // The opening bracket uses one of the 511 characters, leaving 510; the closing one is lost.
    EXPECT_EQ(traced, "<" + std::string(510, 'x'));
}

TEST_F(DebugPrintTest, DataTextsAreNeverFormats)
{
    const char* name = "100%s %n %d%%";
    DebugPrint("Could not open %s\n", name);
    EXPECT_EQ(traced, "Could not open 100%s %n %d%%\n");
}
