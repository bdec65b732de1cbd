#pragma once

// A player file of "Ann" as the game writes it (user0.log: a human with a $5,000 bank, every
// option on, brightness 1), for the program tests that play past the sign-in: with a player on
// file the lobby signs the last player in without waiting for the player.

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace test_support
{
inline std::string SignedInPlayerFile()
{
    // The bytes of the record's head that are not zero; the rest of its 6144 bytes are.
    constexpr std::pair<uint16_t, uint8_t> kHead[] = {
        {2, 65},  {3, 110},  {4, 110},   {18, 117}, {19, 115}, {20, 101}, {21, 114}, {22, 48},
        {23, 46}, {24, 108}, {25, 111},  {26, 103}, {36, 100}, {44, 136}, {45, 19},  {52, 55},
        {53, 55}, {54, 55},  {55, 55},   {56, 32},  {57, 32},  {58, 48},  {59, 48},  {60, 48},
        {61, 48}, {62, 32},  {63, 32},   {64, 48},  {65, 48},  {66, 48},  {67, 48},  {68, 32},
        {69, 32}, {70, 48},  {71, 48},   {72, 48},  {73, 48},  {84, 1},   {85, 1},   {86, 1},
        {87, 1},  {88, 3},   {102, 240}, {103, 63}, {104, 4},  {105, 1},  {106, 1},  {107, 1},
        {108, 1}, {109, 1},  {110, 1},   {111, 1},  {112, 1},  {121, 1},  {122, 2},  {124, 255},
        {125, 1}, {126, 1}};
    std::string bytes(6144, '\0');
    for (const auto& [offset, value] : kHead)
        bytes[offset] = static_cast<char>(value);
    return bytes;
}

// The same player whose file last chose `game` at the poker table (the 16-bit word at byte 4 of
// the poker block, which starts at byte 5120): the table opens at that game.
inline std::string SignedInPlayerFile(int16_t pokerGame)
{
    constexpr std::size_t kPokerGameWord = 5124;
    std::string bytes = SignedInPlayerFile();
    const auto word = static_cast<uint16_t>(pokerGame);
    bytes[kPokerGameWord] = static_cast<char>(word & 0xFF);
    bytes[kPokerGameWord + 1] = static_cast<char>(word >> 8);
    return bytes;
}

// Settings that open the program at the poker table with that player signed in.
inline std::string StartAtPokerTableSettings()
{
    return "[Settings]\nRoom=4\nLastLogin=Ann\n";
}
} // namespace test_support
