/*
 * Pins the byte layout of a player record, then the rules for the files that carry it.
 * HandWrittenFile builds a record with Put and PutText at literal offsets, so the reading test
 * compares Read with a layout stated apart from Write, and the write-back test then checks Write
 * against the same bytes. The PlayerRecordTest cases work on buffers in memory alone. The
 * PlayerFileTest cases go through real files in a temporary folder, which their fixture sets up
 * before each test and lets go of afterwards.
 */
#include "casino/files/PlayerRecord.h"

#include "casino/files/PlayerFile.h"
#include "engine/platform/StartupFacts.h"
#include "tests/casino/PlayerTestSupport.h"
#include "tests/support/HeadlessFixture.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <vector>

namespace
{
using Bytes = std::vector<uint8_t>;

// Stores the low bytes of the value, lowest first, whatever the byte order of the machine: 100 at
// width 4 becomes 64 00 00 00 in hex. The offset and width must stay inside the buffer, since
// nothing checks them, and the width may be 8 at most, as a longer shift of a 64-bit value is
// undefined.
void Put(Bytes& bytes, std::size_t offset, uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Copies the letters without an ending zero. The text ends only because the buffer was filled with
// zeros before, so it must be shorter than its field.
void PutText(Bytes& bytes, std::size_t offset, const char* text)
{
    std::memcpy(bytes.data() + offset, text, std::strlen(text));
}

// A player file as another program wrote it, field by field at the offsets of the format.
Bytes HandWrittenFile()
{
    Bytes bytes(PlayerRecord::kSize, 0);
    Put(bytes, 0, 0, 1); // human
    Put(bytes, 1, 3, 1); // seat
    PutText(bytes, 2, "Ann");
    PutText(bytes, 18, "user7.log");
    // Must not survive a read: the reading test expects a null character here and the write-back
    // test expects four zero bytes.
    Put(bytes, 32, 0xDEADBEEF, 4); // a link from the run that wrote it
    Put(bytes, 36, 100, 4);
    Put(bytes, 40, 12, 1);
    Put(bytes, 44, 1'234'567, 4);
    Put(bytes, 48, 89, 1);
    PutText(bytes, 52, "7777  1234  5678  9012");
    Put(bytes, 76, 1, 1);
    Put(bytes, 77, 5, 1);
    Put(bytes, 80, 4321, 4);
    // One byte for each switch: lowest first, the value lands as 00 01 00 01 at offsets 84 to 87.
    Put(bytes, 84, 0x01000100, 4); // animations off, audio on, effects off, speech on
    Put(bytes, 88, 7, 1);
    // The bit pattern of a double: exponent field 0x3FF stands for 2 to the power 0, and the
    // leading 4 of the fraction adds 4/16.
    Put(bytes, 96, 0x3FF4000000000000, 8); // 1.25
    Put(bytes, 104, 9, 1);
    Put(bytes, 105 + 2, 1, 1); // tutorial at keno only
    Put(bytes, 113 + 5, 1, 1); // practice at roulette
    Put(bytes, 121, 0, 1);
    Put(bytes, 122, 5, 1);
    // Slots begin at 124 and take 36 bytes each, so slot 1 starts at 160 and the hundredth ends
    // just before 3724.
    const std::size_t ticket = 124 + 36; // slot 1
    Put(bytes, ticket + 0, 2, 1);
    Put(bytes, ticket + 1, 5, 1);
    Put(bytes, ticket + 2, 3, 1);
    Put(bytes, ticket + 3, 1, 1);
    // The picks begin at ticket + 5, a byte each. Three are set, so picks[3] keeps the zero fill,
    // which the reading test checks.
    Put(bytes, ticket + 5, 3, 1);
    Put(bytes, ticket + 6, 17, 1);
    Put(bytes, ticket + 7, 80, 1);
    Put(bytes, ticket + 28, 999, 4);
    Put(bytes, ticket + 32, static_cast<uint32_t>(-5), 4);
    Put(bytes, 124 + 99 * 36, 0xFF, 1);                    // the last slot's empty kind
    // Game blocks begin at 4096 and take 256 bytes each. Block 4 starts at 5120, so its word at 4
    // lies at 5124.
    Put(bytes, 4096 + 4 * 256 + 4, 3, 2);                  // poker variation
    Put(bytes, 4096 + 16, static_cast<uint32_t>(-250), 4); // blackjack net -250.50
    // Dollars and cents each carry the sign; cents of 50 beside -250 dollars would mean another
    // amount.
    Put(bytes, 4096 + 20, static_cast<uint8_t>(-50), 1);
    return bytes;
}

TEST(PlayerRecordTest, ReadsEveryFieldAtItsOffset)
{
    const Bytes file = HandWrittenFile();
    PlayerRecord record;
    ASSERT_TRUE(record.Read(file.data(), file.size()));
    EXPECT_TRUE(record.IsHuman());
    EXPECT_EQ(record.seatNumber, 3);
    EXPECT_STREQ(record.name, "Ann");
    EXPECT_STREQ(record.fileName, "user7.log");
    EXPECT_EQ(record.character, nullptr);
    EXPECT_EQ(record.characterKind, 100);
    EXPECT_EQ(record.picture, 12);
    EXPECT_EQ(record.bank.dollars, 1'234'567);
    EXPECT_EQ(record.bank.cents, 89);
    EXPECT_STREQ(record.cardNumber, "7777  1234  5678  9012");
    EXPECT_EQ(record.loanOutstanding, 1);
    EXPECT_EQ(record.creditLevel, 5);
    EXPECT_EQ(record.unpaidKenoWinnings, 4321);
    EXPECT_EQ(record.animations, 0);
    EXPECT_EQ(record.backgroundAudio, 1);
    EXPECT_EQ(record.soundEffects, 0);
    EXPECT_EQ(record.speech, 1);
    EXPECT_EQ(record.speedDelay, 7);
    EXPECT_DOUBLE_EQ(record.gamma, 1.25);
    EXPECT_EQ(record.attitude, 9);
    EXPECT_EQ(record.tutorial, (std::array<uint8_t, 8>{0, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(record.practice, (std::array<uint8_t, 8>{0, 0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(record.computersJoin, 0);
    EXPECT_EQ(record.kenoMinutes, 5);
    const KenoTicket& ticket = record.tickets[1];
    EXPECT_EQ(ticket.kind, 2);
    EXPECT_EQ(ticket.bet, 5);
    EXPECT_EQ(ticket.games, 3);
    EXPECT_EQ(ticket.sevenDollarTable, 1);
    EXPECT_EQ(ticket.picks[0], 3);
    EXPECT_EQ(ticket.picks[2], 80);
    EXPECT_EQ(ticket.picks[3], 0);
    EXPECT_EQ(ticket.firstGame, 999);
    EXPECT_EQ(ticket.net, -5);
    EXPECT_EQ(record.tickets[99].kind, KenoTicket::kEmptyKind);
    EXPECT_EQ(record.games[4].GetWord(4), 3);
    const Money net = record.games[0].GetMoney(16);
    EXPECT_EQ(net.dollars, -250);
    EXPECT_EQ(net.cents, -50);
}

TEST(PlayerRecordTest, WritesBackTheSameBytesWithoutTheLink)
{
    Bytes expected = HandWrittenFile();
    PlayerRecord record;
    ASSERT_TRUE(record.Read(expected.data(), expected.size()));
    // Filled with 0xAA rather than zero, so that a byte Write fails to set, even in a gap between
    // fields, shows up as a difference.
    Bytes written(PlayerRecord::kSize, 0xAA);
    record.Write(written.data());
    // The link only means something within the run that wrote it, so it is the one field expected
    // to differ from the input.
    Put(expected, 32, 0, 4);
    EXPECT_EQ(written, expected);
}

TEST(PlayerRecordTest, NewRecordHasItsInitialBytes)
{
    PlayerRecord record;
    record.Init(5);
    record.InitGameBlocks();
    Bytes bytes(PlayerRecord::kSize);
    record.Write(bytes.data());
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[1], 5);
    EXPECT_EQ(bytes[36], 101);
    EXPECT_EQ(bytes[40], 255);
    // Looks at the two low bytes only: 5000 is 0x1388, stored as 0x88 and then 0x13.
    EXPECT_EQ(bytes[44] | bytes[45] << 8, 5000);
    EXPECT_EQ(Bytes(bytes.begin() + 84, bytes.begin() + 89), (Bytes{1, 1, 1, 1, 3}));
    EXPECT_EQ(Bytes(bytes.begin() + 96, bytes.begin() + 104),
              (Bytes{0, 0, 0, 0, 0, 0, 0xF0, 0x3F})); // 1.0
    EXPECT_EQ(bytes[104], 4);
    EXPECT_EQ(bytes[105], 1);
    EXPECT_EQ(bytes[113], 0);
    EXPECT_EQ(bytes[121], 1);
    EXPECT_EQ(bytes[122], 2);
    // Every ticket slot: kind 255, bet 1, games 1, first game 0, net -1000.
    for (std::size_t slot = 124; slot < 124 + 3600; slot += 36)
    {
        // Asserts instead of expecting, so that a wrong layout stops at the first bad slot and
        // does not report a hundred times.
        ASSERT_EQ(Bytes(bytes.begin() + slot, bytes.begin() + slot + 3), (Bytes{255, 1, 1}));
        // -1000 is 0xFFFFFC18 as a 32-bit value, hence 18 FC FF FF with the lowest byte first.
        ASSERT_EQ(Bytes(bytes.begin() + slot + 28, bytes.begin() + slot + 36),
                  (Bytes{0, 0, 0, 0, 0x18, 0xFC, 0xFF, 0xFF}));
    }
    const auto rules = [&](int game, int count)
    { return Bytes(bytes.begin() + 4096 + 256 * game, bytes.begin() + 4096 + 256 * game + count); };
    EXPECT_EQ(rules(0, 17), (Bytes{0, 4, 80, 1, 1, 0, 3, 1, 0, 4, 1, 1, 1, 0, 1, 1, 0}));
    EXPECT_EQ(rules(1, 9), (Bytes{2, 1, 1, 1, 1, 0, 1, 1, 0}));
    EXPECT_EQ(rules(3, 8), (Bytes{1, 1, 1, 1, 1, 0, 1, 0}));
    EXPECT_EQ(rules(4, 6), (Bytes{8, 0, 0, 0, 0, 0}));
    EXPECT_EQ(rules(5, 4), (Bytes{1, 1, 1, 0}));
    // This block is compared over its full 256 bytes, because it has to start out with nothing
    // set.
    EXPECT_EQ(rules(2, 256), Bytes(256, 0));
}

TEST(PlayerRecordTest, DamagedBytesReadSoftly)
{
    Bytes file = HandWrittenFile();
    PlayerRecord record;
    // The size must match exactly: one byte fewer and one byte more are both refused.
    EXPECT_FALSE(record.Read(file.data(), file.size() - 1));
    Bytes longer = file;
    longer.push_back(0);
    EXPECT_FALSE(record.Read(longer.data(), longer.size()));
    EXPECT_EQ(record.name[0], '\0') << "a refused read leaves the record as it was";

    // A name filling its field still ends; a brightness that is no number is the default.
    std::memset(file.data() + 2, 'A', 16);
    // This pattern is a NaN. It compares false with any limit, so a plain test for too small or
    // too large would let it through.
    Put(file, 96, 0x7FF8000000000000, 8);
    ASSERT_TRUE(record.Read(file.data(), file.size()));
    // The field is the 16 bytes from 2 to 17, all filled with letters. The last one gives way to
    // the ending zero, which leaves 15.
    EXPECT_EQ(std::strlen(record.name), 15u);
    EXPECT_DOUBLE_EQ(record.gamma, 1.0);

    // The settings' sensible range holds for a record's brightness too.
    for (const auto& [stored, read] : {std::pair{0.0, 1.0}, {-1.5, 1.0}, {4.5, 1.0}, {0.25, 0.25}})
    {
        // A value out of range becomes the default and is not moved to the nearest limit: 4.5
        // reads as 1.0, while 0.25 is kept.
        uint64_t bits = 0;
        // Copies the bits as they are; a cast would convert the number and turn 4.5 into 4.
        std::memcpy(&bits, &stored, sizeof bits);
        Put(file, 96, bits, 8);
        ASSERT_TRUE(record.Read(file.data(), file.size()));
        EXPECT_DOUBLE_EQ(record.gamma, read) << stored;
    }
}

class PlayerFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProgramFolder = folder.Slashed();
        working = std::make_unique<test_support::WorkingFolder>(folder.Path());
    }
    void TearDown() override
    {
        // Released while the temporary folder still exists, since the folder is a member that ends
        // only after TearDown.
        working.reset();
        // A global that the next test in this process would otherwise inherit, pointing to a
        // folder that is gone.
        ProgramFolder.clear();
    }

    // Goes round PlayerFile::Write, so that a test can place files of a wrong size. The stream is
    // a temporary and closes at the end of the statement, so the file is complete on return.
    void WriteRaw(const std::string& name, const Bytes& bytes)
    {
        std::ofstream(folder.Path() / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    test_support::TemporaryFolder folder;
    std::unique_ptr<test_support::WorkingFolder> working;
};

TEST_F(PlayerFileTest, OnlyPlayerFileNamesAreOpened)
{
    EXPECT_EQ(PlayerFile::NameOf(0), "user0.log");
    EXPECT_EQ(PlayerFile::NameOf(99), "user99.log");
    EXPECT_EQ(PlayerFile::NameOf(100), "");
    EXPECT_EQ(PlayerFile::NameOf(-1), "");
    for (const char* name : {"user0.log", "user42.log", "user99.log"})
        EXPECT_GE(PlayerFile::NumberOf(name), 0) << name;
    // Near misses: a number past 99, a leading zero that would give user7.log a second name, a
    // missing number, path parts before and after, a longer ending and capitals.
    for (const char* name : {"user100.log", "user07.log", "user-1.log", "user.log", "../user1.log",
                             "user1.log/x", "user1.logx", "USER1.LOG", ""})
        EXPECT_EQ(PlayerFile::NumberOf(name), -1) << name;
    EXPECT_FALSE(PlayerFile::Write(test_support::HumanPlayer("Ann"), "../user1.log"));
    // The name leads out of the folder, so the place to look for a stray file is the parent.
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "user1.log"));
}

TEST_F(PlayerFileTest, RoundTripReplacesTheFileWhole)
{
    PlayerRecord record = test_support::HumanPlayer("Ann");
    record.bank = {77, 5};
    record.tickets[3].firstGame = 12;
    record.games[5].SetMoney(4, {-3, -25});
    ASSERT_TRUE(PlayerFile::Write(record, "user4.log"));
    EXPECT_EQ(std::filesystem::file_size(folder.Path() / "user4.log"), PlayerRecord::kSize);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "user4.log.tmp"));

    PlayerRecord read;
    ASSERT_TRUE(PlayerFile::Read(read, "user4.log"));
    // Comparing the written bytes covers each stored field at once, including those this test does
    // not set.
    Bytes before(PlayerRecord::kSize), after(PlayerRecord::kSize);
    record.Write(before.data());
    read.Write(after.data());
    EXPECT_EQ(before, after);
}

TEST_F(PlayerFileTest, FailedWriteIsReportedAndLeavesNoTemporaryFile)
{
    // A folder already holds the name, so no file can take it, whatever rights the user has.
    std::filesystem::create_directory(folder.Path() / "user2.log");
    EXPECT_FALSE(PlayerFile::Write(test_support::HumanPlayer("Ann"), "user2.log"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "user2.log.tmp"));
}

TEST_F(PlayerFileTest, FindSkipsShortLongAndOtherFiles)
{
    Bytes ann(PlayerRecord::kSize);
    test_support::HumanPlayer("Ann").Write(ann.data());
    WriteRaw("user0.log", Bytes(ann.begin(), ann.end() - 1)); // cut short
    Bytes longer = ann;
    longer.push_back(1);
    WriteRaw("user1.log", longer);
    ASSERT_TRUE(PlayerFile::Write(test_support::HumanPlayer("Annie"), "user2.log"));
    ASSERT_TRUE(PlayerFile::Write(test_support::HumanPlayer("Ann"), "user5.log"));
    ASSERT_TRUE(PlayerFile::Write(test_support::HumanPlayer("Ann"), "user6.log"));

    PlayerRecord found;
    // The first two files hold Ann but have the wrong size, and Annie only begins with the name.
    // Of the two files that match, the lower number wins.
    EXPECT_EQ(PlayerFile::Find("Ann", found), "user5.log");
    EXPECT_STREQ(found.name, "Ann");
    EXPECT_EQ(PlayerFile::Find("ann", found), "") << "names match case and all";
}
} // namespace
