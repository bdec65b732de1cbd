/*
 * Checks the chat settings file by running Game::SaveChatSettings and Game::LoadChatSettings
 * against a real file in the program folder. The fixture reads and writes that file's raw bytes
 * itself, so a layout mistake shared by saving and loading still shows. The tests cover refused
 * files, field offsets, a full round trip, bytes that belong to no field, and a save that fails.
 */
#include "casino/files/ChatSettings.h"

#include "casino/room/Game.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/files/WholeFile.h"
#include "tests/support/HeadlessFixture.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<uint8_t>;

// Assembles a little-endian value. The top byte is widened to uint32_t before its shift, so a set
// high bit does not run into the sign of an int; four bytes of FF give -1.
int32_t Read32At(const Bytes& bytes, std::size_t offset)
{
    return static_cast<int32_t>(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                                static_cast<uint32_t>(bytes[offset + 3]) << 24);
}

int16_t Read16At(const Bytes& bytes, std::size_t offset)
{
    return static_cast<int16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

class ChatSettingsTest : public test_support::HeadlessTest
{
protected:
    std::string FilePath() const { return ProgramFolder + ChatSettings::kFileName; }

    Bytes FileBytes() const
    {
        std::ifstream in(FilePath(), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    void WriteFile(const Bytes& bytes) const
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a load opens the file.
        std::ofstream(FilePath(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    // A record whose every field differs from the defaults.
    static ChatSettings Changed()
    {
        ChatSettings settings;
        settings.logOn = 1;
        settings.balloonsOn = 0;
        settings.fade = 1;
        settings.logTimerSeconds = 40;
        settings.balloonSeconds = 2;
        for (int32_t room = 0; room < ChatSettings::kRooms; ++room)
        {
            settings.windowPositions[room] = {100 + room, -200 - room};
            settings.lineCounts[room] = static_cast<int16_t>(room + 1);
        }
        return settings;
    }
};

TEST_F(ChatSettingsTest, MissingDamagedOrShortFileLoadsTheDefaults)
{
    // Size 0 stands for a missing file, since nothing is written after the removal. One byte less
    // or more than kSize is refused like a single byte.
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{1}, ChatSettings::kSize - 1, ChatSettings::kSize + 1})
    {
        std::filesystem::remove(FilePath());
        if (size)
            WriteFile(Bytes(size, 0x7F));
        // Starting from changed values shows that a refused load resets the record instead of
        // leaving it alone.
        ChatSettings settings = Changed();
        Game::LoadChatSettings(settings);
        EXPECT_EQ(settings.logOn, 0) << size;
        EXPECT_EQ(settings.balloonsOn, 1);
        EXPECT_EQ(settings.fade, 0);
        EXPECT_EQ(settings.logTimerSeconds, 30);
        EXPECT_EQ(settings.balloonSeconds, 5);
        for (int32_t room = 0; room < ChatSettings::kRooms; ++room)
        {
            EXPECT_EQ(settings.windowPositions[room].x, -1);
            EXPECT_EQ(settings.windowPositions[room].y, -1);
            EXPECT_EQ(settings.lineCounts[room], 5);
        }
    }
}

TEST_F(ChatSettingsTest, DefaultsAreWrittenAtTheirOffsets)
{
    ASSERT_TRUE(Game::SaveChatSettings(ChatSettings{}));
    const Bytes bytes = FileBytes();
    ASSERT_EQ(bytes.size(), ChatSettings::kSize);
    EXPECT_EQ(Read32At(bytes, 0), 0);
    EXPECT_EQ(Read32At(bytes, 4), 1);
    EXPECT_EQ(Read32At(bytes, 8), 0);
    EXPECT_EQ(Read16At(bytes, 12), 30);
    EXPECT_EQ(Read16At(bytes, 14), 5);
    // Fifteen rooms of two four-byte coordinates fill bytes 16 to 135, and fifteen two-byte line
    // counts fill 136 to 165.
    for (std::size_t offset = 16; offset < 136; offset += 4)
        EXPECT_EQ(Read32At(bytes, offset), -1) << offset;
    for (std::size_t offset = 136; offset < 166; offset += 2)
        EXPECT_EQ(Read16At(bytes, offset), 5) << offset;
}

TEST_F(ChatSettingsTest, SavedRecordLoadsBackFieldForField)
{
    ChatSettings saved = Changed();
    ASSERT_TRUE(Game::SaveChatSettings(saved));
    const Bytes bytes = FileBytes();
    EXPECT_EQ(Read32At(bytes, 16), 100);
    EXPECT_EQ(Read32At(bytes, 20), -200);
    // Room 14 is the last: its y lies at byte 132 and is -200 - 14, and its line count lies at
    // byte 164.
    EXPECT_EQ(Read32At(bytes, 16 + 14 * 8 + 4), -214);
    EXPECT_EQ(Read16At(bytes, 136 + 14 * 2), 15);

    ChatSettings loaded;
    Game::LoadChatSettings(loaded);
    EXPECT_EQ(loaded.logOn, 1);
    EXPECT_EQ(loaded.balloonsOn, 0);
    EXPECT_EQ(loaded.fade, 1);
    EXPECT_EQ(loaded.logTimerSeconds, 40);
    EXPECT_EQ(loaded.balloonSeconds, 2);
    for (int32_t room = 0; room < ChatSettings::kRooms; ++room)
    {
        EXPECT_EQ(loaded.windowPositions[room].x, 100 + room);
        EXPECT_EQ(loaded.windowPositions[room].y, -200 - room);
        EXPECT_EQ(loaded.lineCounts[room], room + 1);
    }
}

TEST_F(ChatSettingsTest, UnusedBytesAreKeptThroughALoadAndSave)
{
    Bytes bytes(ChatSettings::kSize);
    // The step of 7 is odd, so no value recurs within 256 bytes and a moved or cleared byte shows.
    // Fields get strange values too: logOn becomes 0x18110A03 and must not be reduced to 0 or 1.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    WriteFile(bytes);
    ChatSettings settings;
    Game::LoadChatSettings(settings);
    ASSERT_TRUE(Game::SaveChatSettings(settings));
    EXPECT_EQ(FileBytes(), bytes);
}

TEST_F(ChatSettingsTest, FailedSaveIsReportedAndLeavesTheOldFile)
{
    ASSERT_TRUE(Game::SaveChatSettings(Changed()));
    const Bytes before = FileBytes();
    // The temporary file the save writes first cannot be made.
    WholeFileCalls failing = SystemWholeFileCalls();
    failing.open = [](const char*, int, mode_t)
    {
        errno = EACCES;
        return -1;
    };
    // The table is passed by address, so nullptr puts the system calls back before the local goes
    // out of scope. EXPECT, unlike ASSERT, lets that reset run after a failed check.
    SetWholeFileCalls(&failing);
    EXPECT_FALSE(Game::SaveChatSettings(ChatSettings{}));
    SetWholeFileCalls(nullptr);
    EXPECT_EQ(FileBytes(), before);
}
} // namespace
