#pragma once

// What the tests of seats, player files and keno share: human players and their files.

#include "casino/files/PlayerFile.h"
#include "casino/files/PlayerRecord.h"

#include <cstring>
#include <gtest/gtest.h>

namespace test_support
{
// A signed-in human whose own file is `fileName`.
inline PlayerRecord HumanPlayer(const char* name, const char* fileName = "")
{
    PlayerRecord record;
    record.InitGameBlocks();
    record.seatKind = PlayerRecord::kHuman;
    record.characterKind = PlayerRecord::kHumanCharacter;
    std::strncpy(record.name, name, sizeof record.name - 1);
    std::strncpy(record.fileName, fileName, sizeof record.fileName - 1);
    return record;
}

inline PlayerRecord ReadPlayerFile(const char* fileName)
{
    PlayerRecord record;
    EXPECT_TRUE(PlayerFile::Read(record, fileName)) << fileName;
    return record;
}
} // namespace test_support
