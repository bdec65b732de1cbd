/*
 * Checks that the modem library loads only from a folder that holds it, and that placeholders in a
 * status text are filled in place within a fixed buffer.
 */
#include "registration/ModemLink.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace
{
TEST(ModemLinkTest, LoadsOnlyFromTheFolderItIsGiven)
{
    EXPECT_FALSE(ModemLink("/nonexistent").IsLoaded());
    EXPECT_FALSE(ModemLink("").IsLoaded());
    EXPECT_TRUE(ModemLink(TAVRIN_PROGRAM_DIR).IsLoaded());
}

TEST(ModemLinkTest, PlaceholdersAreFilledWithinTheStatusBuffer)
{
    ModemLink modem(TAVRIN_PROGRAM_DIR);
    ASSERT_TRUE(modem.IsLoaded());
    char line[modem_api::kStatusBufferSize] = "Looking for a modem on COM$P at $B baud.";
    modem.fillPlaceholders(line);
    EXPECT_STREQ(line, "Looking for a modem on COM1 at 2400 baud.");

    // "$B" grows by two characters: a full buffer is cut, never overrun.
    char full[modem_api::kStatusBufferSize + 8];
    std::memset(full, '#', sizeof full);
    std::memcpy(full, "$B", 2);
    // The "$B" and the x's make kStatusBufferSize - 1 characters, so the terminator takes the
    // buffer's last byte and the '#' right behind it would show a write past the end.
    std::memset(full + 2, 'x', modem_api::kStatusBufferSize - 3);
    full[modem_api::kStatusBufferSize - 1] = '\0';
    modem.fillPlaceholders(full);
    EXPECT_EQ(std::strlen(full), modem_api::kStatusBufferSize - 1);
    EXPECT_EQ(std::string(full, 4), "2400");
    EXPECT_EQ(full[modem_api::kStatusBufferSize], '#');
}
} // namespace
