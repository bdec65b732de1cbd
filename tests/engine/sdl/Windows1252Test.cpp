/*
 * Checks that UTF-8 text turns into Windows-1252 bytes and that characters outside the set and
 * malformed sequences are dropped while the text around them stays.
 */
#include "engine/platform/sdl/Windows1252.h"

#include <gtest/gtest.h>

namespace
{
TEST(Windows1252Test, EachCharacterBecomesItsByteOrNothing)
{
    struct Case
    {
        const char* name;
        std::string utf8;
        std::string bytes;
    };
    // C3 A9 encodes U+00E9 and becomes the byte E9, while E2 82 AC, U+20AC, becomes 80. C1 A1
    // would decode to 61, an "a", but in two bytes where one is enough, so nothing may come out.
    const Case cases[] = {
        {"ASCII", "Ace 21!", "Ace 21!"},
        {"Latin-1 letters", "\xC3\xA9\xC3\xBF\xC2\xA0", "\xE9\xFF\xA0"},
        {"the block the set fills with its own", "\xE2\x82\xAC\xE2\x80\x94\xC5\xB8",
         "\x80\x97\x9F"},
        {"control characters of that block are not its bytes", "\xC2\x80\xC2\x9F", ""},
        {"characters the set lacks",
         "a\xE6\x97\xA5"
         "b\xF0\x9F\x82\xA1",
         "ab"},
        {"a sequence cut short", "a\xC3", "a"},
        {"a stray continuation byte",
         "\x80"
         "a",
         "a"},
        {"a lead byte without its continuation", "\xE2(a", "(a"},
        {"an overlong form", "\xC1\xA1", ""},
        {"a surrogate", "\xED\xA0\x80", ""},
        {"beyond the last character", "\xF4\x90\x80\x80", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Windows1252FromUtf8(c.utf8), c.bytes) << c.name;
}
} // namespace
