/*
 * Exercises the settings reader and writer on real files. The fixture gives each test its own
 * temporary folder; Save puts raw bytes on disk, IniFile works on them, and the test compares
 * either a value read back through Get or the whole file through Load. Get builds a new IniFile
 * for each call, so it does not depend on what an earlier object remembers. The write tests also
 * check what must stay untouched: other keys, comments, line endings, and the old file when a
 * write fails.
 */
#include "engine/platform/IniFile.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
class IniFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp fills in the X's in place, so the pattern has to be a writable string. The
        // settings file itself does not exist until a test saves or writes it.
        std::string pattern = (fs::temp_directory_path() / "tavrin-ini-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        path = (folder / "VELMORA.INI").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    // Binary mode keeps CR and LF as given. The temporary stream closes at the end of the
    // statement, so the text is on disk before an IniFile looks for it.
    void Save(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
    std::string Load() const
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    std::string Get(const char* key, const char* section = "Settings", int32_t size = 64) const
    {
        IniFile settings(path.c_str(), section);
        // The filler makes a missing terminator visible: question marks would show up in the
        // returned text.
        std::string buffer(static_cast<size_t>(size), '?');
        settings.GetString(key, "default", buffer.data(), size);
        return buffer.c_str();
    }

    fs::path folder;
    std::string path;
};

// Room stands in two sections with different values, so a lookup that ignores sections is caught.
// The blank line and comment before [Last] show where a key added to [Settings] must go.
constexpr const char* kSample = "; Velmora settings\n"
                                "[Other]\n"
                                "Room=1\n"
                                "\n"
                                "[Settings]\n"
                                "; the first room\n"
                                "Room=9000\n"
                                "Sound = On \n"
                                "Name=\"  Bob \"\n"
                                "\n"
                                "; the last section\n"
                                "[Last]\n"
                                "X=1\n";

std::string WithCrlf(std::string text)
{
    // After the insertion the line feed sits at at + 1, so a step of 2 passes it; a step of 1
    // would find the same one forever.
    for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2)
        text.insert(at, "\r");
    return text;
}
} // namespace

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefault)
{
    EXPECT_EQ(Get("Room"), "default");
    Save(kSample);
    EXPECT_EQ(Get("Room", "Absent"), "default");
    EXPECT_EQ(Get("Missing"), "default");
    EXPECT_EQ(Get("X"), "default"); // a key of a later section
    EXPECT_EQ(Get("Room"), "9000");
    EXPECT_EQ(Get("Sound"), "On");    // blanks around names and values go
    EXPECT_EQ(Get("Name"), "  Bob "); // quotes keep them
    EXPECT_EQ(Get("Room", "Other"), "1");
}

TEST_F(IniFileTest, NamesMatchInAnyCase)
{
    Save("[SETTINGS]\nROOM=42\n");
    EXPECT_EQ(Get("room", "settings"), "42");
    IniFile settings(path.c_str(), "Settings");
    ASSERT_TRUE(settings.WriteString("Room", "43"));
    // The matching line is replaced whole, taking the spelling of the key from the call, while the
    // section header keeps its own.
    EXPECT_EQ(Load(), "[SETTINGS]\nRoom=43\n");
}

TEST_F(IniFileTest, GetStringCutsToTheBuffer)
{
    Save("[Settings]\nGamma=1.555\n");
    // The size includes the terminator: 5 leaves room for four characters, so 1.555 becomes 1.55.
    // The default is cut the same way, and size 1 gives an empty text.
    EXPECT_EQ(Get("Gamma", "Settings", 5), "1.55");
    EXPECT_EQ(Get("Missing", "Settings", 4), "def");
    EXPECT_EQ(Get("Gamma", "Settings", 1), "");
}

TEST_F(IniFileTest, IntegersConvertLikeTheCRuntime)
{
    struct Case
    {
        const char* text;
        int32_t value;
    };
    // A key that is present never falls back to the default 7, even when empty. Conversion stops
    // at the first character that does not fit, so 0x10 gives 0, and values out of range are held
    // at the int32_t limits.
    constexpr Case kCases[] = {
        {"D", 0}, // a drive letter, not a number: 0 rather than the default
        {"", 0},
        {"  42xyz", 42},
        {"-17", -17},
        {"+5", 5},
        {"0x10", 0},
        {"99999999999", INT32_MAX},
        {"-99999999999", INT32_MIN},
    };
    for (const Case& c : kCases)
    {
        Save(std::string("[Settings]\nCDDrive=") + c.text + "\n");
        IniFile settings(path.c_str(), "Settings");
        EXPECT_EQ(settings.GetInt("CDDrive", 7), c.value) << c.text;
    }
    IniFile settings(path.c_str(), "Settings");
    EXPECT_EQ(settings.GetInt("Room", 9000), 9000);
    EXPECT_EQ(settings.GetInt("Room", INT32_MIN), INT32_MIN);
}

TEST_F(IniFileTest, WritesChangeOnlyTheirKeyAndKeepEverythingElse)
{
    for (const bool crlf : {false, true})
    {
        SCOPED_TRACE(crlf ? "CRLF" : "LF");
        const auto lines = [crlf](const std::string& text) { return crlf ? WithCrlf(text) : text; };
        Save(lines(kSample));
        IniFile settings(path.c_str(), "Settings");
        ASSERT_TRUE(settings.WriteInt("Room", 9001));
        // The new key goes right after the last key of its section, ahead of the blank line and
        // the comment that introduce [Last].
        ASSERT_TRUE(settings.WriteString("LastLogin", "Ann"));
        IniFile fresh(path.c_str(), "Fresh");
        // A section that does not exist yet is added at the end of the file, set off by a blank
        // line.
        ASSERT_TRUE(fresh.WriteString("Key", "Value"));
        EXPECT_EQ(Load(), lines("; Velmora settings\n"
                                "[Other]\n"
                                "Room=1\n"
                                "\n"
                                "[Settings]\n"
                                "; the first room\n"
                                "Room=9001\n"
                                "Sound = On \n"
                                "Name=\"  Bob \"\n"
                                "LastLogin=Ann\n"
                                "\n"
                                "; the last section\n"
                                "[Last]\n"
                                "X=1\n"
                                "\n"
                                "[Fresh]\n"
                                "Key=Value\n"));
        EXPECT_EQ(settings.GetInt("Room", 0), 9001);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
            << "a temporary file was left";
    }
}

TEST_F(IniFileTest, WritesCreateTheFileAndEndAnUnterminatedLastLine)
{
    IniFile settings(path.c_str(), "Settings");
    ASSERT_TRUE(settings.WriteString("Room", "9000"));
    EXPECT_EQ(Load(), "[Settings]\nRoom=9000\n");

    // The last line has no ending. It must get one before the new key is added, or the two would
    // run together as Room=1Sound=Off; the ending used is the file's own CRLF.
    Save("[Settings]\r\nRoom=1");
    ASSERT_TRUE(settings.WriteString("Sound", "Off"));
    EXPECT_EQ(Load(), "[Settings]\r\nRoom=1\r\nSound=Off\r\n");
}

TEST_F(IniFileTest, ValuesReadBackAsWritten)
{
    // These would change if stored bare: outer blanks and quotes would be stripped on reading.
    // Others resemble a comment, a section header or a second assignment.
    constexpr const char* kValues[] = {"Ann", " padded ",        "\"quoted\"", "'single'", "  ",
                                       "a=b", "; not a comment", "[Settings]", "\"open",   ""};
    IniFile settings(path.c_str(), "Settings");
    for (const char* value : kValues)
    {
        ASSERT_TRUE(settings.WriteString("LastLogin", value));
        EXPECT_EQ(Get("LastLogin"), value);
    }
}

TEST_F(IniFileTest, AValueWithALineBreakCannotAddKeys)
{
    IniFile settings(path.c_str(), "Settings");
    // The value is cut at its first line feed or carriage return, and the write still reports
    // success.
    ASSERT_TRUE(settings.WriteString("LastLogin", "Eve\nRoom=1\r\n[Other]"));
    ASSERT_TRUE(settings.WriteString("NetCharacter", "5\rRoom=2"));
    EXPECT_EQ(Get("LastLogin"), "Eve");
    EXPECT_EQ(Get("NetCharacter"), "5");
    EXPECT_EQ(Get("Room"), "default");
    EXPECT_EQ(Load(), "[Settings]\nLastLogin=Eve\nNetCharacter=5\n");
}

TEST_F(IniFileTest, AFailedWriteReturnsFalse)
{
    const std::string nowhere = (folder / "absent" / "VELMORA.INI").string();
    IniFile lost(nowhere.c_str(), "Settings");
    EXPECT_FALSE(lost.WriteString("Room", "1"));
    EXPECT_FALSE(fs::exists(folder / "absent"));

    fs::create_directory(path); // the settings path names a folder
    IniFile folderPath(path.c_str(), "Settings");
    EXPECT_FALSE(folderPath.WriteInt("Room", 1));
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(IniFileTest, AnUnreadableFileIsNotReplaced)
{
    // Permission bits do not stop root, so the write below would succeed there.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    Save(kSample);
    fs::permissions(path, fs::perms::none);
    IniFile settings(path.c_str(), "Settings");
    // A write has to keep the file's other lines, so when they cannot be read it must fail rather
    // than replace them.
    EXPECT_FALSE(settings.WriteString("Room", "1"));
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Load(), kSample);
}

namespace
{
// Neither a FIFO nor a file beyond any settings file is read (the FIFO would block the start):
// both read as defaults and are never replaced by a write.
TEST_F(IniFileTest, OnlyARegularFileOfASensibleSizeIsRead)
{
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    EXPECT_EQ(Get("Room"), "default");
    IniFile fifo(path.c_str(), "Settings");
    EXPECT_FALSE(fifo.WriteString("Room", "1"));
    EXPECT_EQ(fs::status(path).type(), fs::file_type::fifo);
    fs::remove(path);

    // The 18 bytes of settings plus 1,048,576 semicolons pass 1 MiB. Room stands near the start,
    // so getting the default shows that the file is refused whole, not read in part.
    const std::string huge = "[Settings]\nRoom=3\n" + std::string(1'048'576, ';');
    Save(huge);
    EXPECT_EQ(Get("Room"), "default");
    IniFile settings(path.c_str(), "Settings");
    EXPECT_FALSE(settings.WriteString("Room", "1"));
    EXPECT_EQ(fs::file_size(path), huge.size());
    // The same layout with a short tail is read, so the size alone made the difference.
    Save("[Settings]\nRoom=3\n" + std::string(1000, ';'));
    EXPECT_EQ(Get("Room"), "3");
}
} // namespace
