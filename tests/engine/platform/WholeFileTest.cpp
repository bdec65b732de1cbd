/*
 * Checks how a whole file is saved and read back. Most tests run with kRecording installed: each
 * step of a save notes itself in the fixture's Recorder, then goes on to the real system call or,
 * when the test names it, fails. The tests compare that list of calls with the files left in a
 * temporary folder. The list and the hooks hang on one global pointer, set up and cleared by the
 * fixture. One test runs without the recorder and lets two processes save against a reader.
 */
#include "engine/platform/files/WholeFile.h"

#include "tests/support/HeadlessFixture.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Every call the writer makes, in order, with the path or the file it was made on; one kind of
// call can be made to fail.
struct Recorder
{
    std::vector<std::string> calls;
    std::vector<int> openFlags;
    std::string failing;
    // Entries stay after a close, so a file number may appear more than once and the search must
    // run from the back.
    std::vector<std::pair<int, std::string>> openFiles;

    std::string NameOf(int file) const
    {
        // File numbers are used again once closed: the latest open holds.
        for (auto open = openFiles.rbegin(); open != openFiles.rend(); ++open)
            if (open->first == file)
                return open->second;
        return "?";
    }
};
// The lambdas in kRecording capture nothing, so this pointer is their only way to the running
// test's record.
Recorder* recorder = nullptr;

// The whole string must match: "write" fails each write, while "fsync user3.log" would fail the
// sync of that one name and let others through. errno is set as a failing system call would leave
// it.
bool Fails(const std::string& call)
{
    if (recorder->failing != call)
        return false;
    errno = EIO;
    return true;
}

// The entries are positional: open, write, fsync, close, rename. A step made to fail is still
// recorded but never reaches the system, so the disk keeps the state from before it. Open and
// close cannot be made to fail here.
const WholeFileCalls kRecording{
    [](const char* path, int flags, mode_t mode)
    {
        recorder->calls.push_back("open " + fs::path(path).filename().string());
        recorder->openFlags.push_back(flags);
        // The name can only be stored after the real open, which gives the file number that later
        // calls are looked up by.
        const int file = SystemWholeFileCalls().open(path, flags, mode);
        recorder->openFiles.emplace_back(file, fs::path(path).filename().string());
        return file;
    },
    [](int file, const void* bytes, size_t size) -> ssize_t
    {
        recorder->calls.push_back("write " + recorder->NameOf(file));
        return Fails("write") ? -1 : SystemWholeFileCalls().write(file, bytes, size);
    },
    [](int file)
    {
        const std::string name = recorder->NameOf(file);
        recorder->calls.push_back("fsync " + name);
        return Fails("fsync " + name) ? -1 : SystemWholeFileCalls().fsync(file);
    },
    [](int file)
    {
        recorder->calls.push_back("close " + recorder->NameOf(file));
        return SystemWholeFileCalls().close(file);
    },
    [](const char* from, const char* to)
    {
        // Only the target's name is noted; the source is the temporary, whose name changes with
        // each save.
        recorder->calls.push_back("rename " + fs::path(to).filename().string());
        return Fails("rename") ? -1 : SystemWholeFileCalls().rename(from, to);
    },
};

class WholeFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each lambda uses the pointer unchecked, so it is set before the hooks go in and, in
        // TearDown, cleared after they are replaced.
        recorder = &record;
        SetWholeFileCalls(&kRecording);
    }
    void TearDown() override
    {
        SetWholeFileCalls(nullptr);
        recorder = nullptr;
    }

    bool Save(const std::string& text)
    {
        return ReplaceWholeFile(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
    std::vector<std::string> FolderNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            names.push_back(entry.path().filename().string());
        // A directory iterator gives no fixed order, so the names are sorted before a test
        // compares them.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must stay declared before path, whose initializer uses it: members are built in order of
    // declaration.
    test_support::TemporaryFolder folder;
    std::string path = (folder.Path() / "user3.log").string();
    Recorder record;
};

TEST_F(WholeFileTest, TheFileIsSyncedBeforeTheRenameAndTheFolderAfterIt)
{
    ASSERT_TRUE(Save("new"));
    // The temporary's name is not known beforehand, so it is read from the first call: substr(5)
    // drops the five characters of "open ".
    const std::string temporary = record.calls.front().substr(5);
    EXPECT_EQ(fs::path(temporary).extension(), ".tmp");
    const std::string folderName = folder.Path().filename().string();
    // Syncing the data first means the final name never points at content that is not yet on disk;
    // syncing the folder afterwards makes the new name itself last.
    const std::vector<std::string> expected = {
        "open " + temporary, "write " + temporary, "fsync " + temporary,  "close " + temporary,
        "rename user3.log",  "open " + folderName, "fsync " + folderName, "close " + folderName};
    EXPECT_EQ(record.calls, expected);
    EXPECT_EQ(test_support::ReadFile(path), "new");
}

TEST_F(WholeFileTest, AFailedStepIsReportedAndLeavesTheOldFileAndNoTemporary)
{
    folder.Write("user3.log", "old");
    // The folder's name is part of the failure key, so that the sync of the temporary succeeds and
    // only the later one on the folder fails.
    const std::string folderName = folder.Path().filename().string();
    struct Case
    {
        std::string failing;
        const char* left; // what the file holds afterwards
    };
    const Case cases[] = {
        {"write", "old"},
        {"rename", "old"},
        // The new file is in place but its name may not survive a power cut: not saved.
        {"fsync " + folderName, "new"},
    };
    for (const Case& c : cases)
    {
        // Each round starts from "old" again, so its result does not depend on what an earlier
        // round left behind.
        folder.Write("user3.log", "old");
        record.failing = c.failing;
        EXPECT_FALSE(Save("new")) << c.failing;
        EXPECT_EQ(test_support::ReadFile(path), c.left) << c.failing;
        EXPECT_EQ(FolderNames(), std::vector<std::string>{"user3.log"}) << c.failing;
    }
}

TEST_F(WholeFileTest, TheTemporaryIsNewAndOwnAndNeverALink)
{
    // A link planted where a fixed temporary name would be must not be written through.
    const fs::path elsewhere = folder.Path() / "elsewhere";
    folder.Write("elsewhere", "untouched");
    fs::create_symlink(elsewhere, path + ".tmp");
    ASSERT_TRUE(Save("one"));
    ASSERT_TRUE(Save("two"));
    EXPECT_EQ(test_support::ReadFile(elsewhere), "untouched");
    EXPECT_EQ(test_support::ReadFile(path), "two");

    const int created = O_CREAT | O_EXCL | O_NOFOLLOW;
    // All three bits must be set, others may be. O_CREAT with O_EXCL fails if the name already
    // exists, even as a link.
    EXPECT_EQ(record.openFlags[0] & created, created);
    // Each write its own name, in the file's folder.
    EXPECT_NE(record.calls[0], record.calls[8]);
    // One successful save makes eight calls, 0 to 7, so entry 8 is the second save's first open.
    // Searching with rfind from position 0 matches only at the start of the string.
    EXPECT_EQ(record.calls[8].rfind("open user3.log.", 0), 0u) << record.calls[8];
}

TEST_F(WholeFileTest, TheOldModeIsKeptAndALinkAtThePathIsReplacedNotFollowed)
{
    folder.Write("user3.log", "old");
    // The file is now 0444, writable by nobody. Saving can still succeed because a rename needs
    // write permission on the folder, not on the file it replaces.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ASSERT_TRUE(Save("new"));
    struct stat facts;
    ASSERT_EQ(stat(path.c_str(), &facts), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(facts.st_mode & 07777, 0444u);

    const fs::path target = folder.Path() / "target";
    folder.Write("target", "kept");
    const std::string linked = (folder.Path() / "user4.log").string();
    fs::create_symlink(target, linked);
    ASSERT_TRUE(ReplaceWholeFile(linked, reinterpret_cast<const uint8_t*>("x"), 1));
    EXPECT_EQ(test_support::ReadFile(target), "kept");
    EXPECT_FALSE(fs::is_symlink(linked));
    EXPECT_EQ(test_support::ReadFile(linked), "x");
}

TEST_F(WholeFileTest, TwoProcessesSavingAtOnceNeverShowATornFile)
{
    SetWholeFileCalls(nullptr);
    constexpr size_t kSize = 8192;
    constexpr int kSaves = 300;
    const std::string first(kSize, 'a');
    // The file exists in full before the first fork, so the reader never has a missing file to
    // excuse.
    ASSERT_TRUE(Save(first));
    std::vector<pid_t> writers;
    for (char letter : {'a', 'b'})
    {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            const std::string text(kSize, letter);
            bool saved = true;
            // Save stands first so that it runs in each round; the other way round, one failure
            // would skip all later saves.
            for (int i = 0; i < kSaves; ++i)
                saved = Save(text) && saved;
            // Leaves at once, without exit handlers or the rest of the test, so only the parent
            // goes on to read and judge.
            _exit(saved ? 0 : 1);
        }
        writers.push_back(child);
    }
    int torn = 0;
    int reads = 0;
    std::vector<uint8_t> bytes(kSize);
    while (!writers.empty())
    {
        const bool whole = ReadWholeFile(path, bytes.data(), bytes.size());
        // A whole file holds one letter 8192 times. A mix of 5000 'a' and 3192 'b' would count
        // 5000 and add one to torn.
        torn += !whole || std::count(bytes.begin(), bytes.end(), bytes[0]) != kSize;
        ++reads;
        // With WNOHANG, waitpid returns 0 while the child still runs, and that writer stays in the
        // list. Reading thus goes on until both have ended and been reaped.
        std::erase_if(writers,
                      [](pid_t writer)
                      {
                          int status = 0;
                          if (waitpid(writer, &status, WNOHANG) == 0)
                              return false;
                          EXPECT_EQ(status, 0) << "a writer's save failed";
                          return true;
                      });
    }
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"user3.log"});
}

TEST_F(WholeFileTest, OnlyRegularFilesAreRead)
{
    const std::string fifo = (folder.Path() / "vlmkn.hst").string();
    // A plain blocking open of a pipe without a writer would wait for ever, so a reader that did
    // not check the file type would hang here.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    fs::create_directory(folder.Path() / "VELMORA.PRF");
    uint8_t byte = 0;
    EXPECT_FALSE(ReadWholeFile(fifo, &byte, 1));
    EXPECT_EQ(OpenRegularFile(fifo), nullptr);
    EXPECT_EQ(OpenRegularFile((folder.Path() / "VELMORA.PRF").string()), nullptr);
    folder.Write("user3.log", "x");
    std::FILE* file = OpenRegularFile(path);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::fgetc(file), 'x');
    std::fclose(file);
}
} // namespace
