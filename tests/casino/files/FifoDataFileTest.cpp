// A FIFO, or anything else that is not a regular file, under the name of a data file: every
// reader passes it by at once instead of waiting for a writer that never comes.
#include "casino/files/HallOfFame.h"
#include "casino/files/KenoHistory.h"
#include "casino/files/PlayerFile.h"
#include "casino/signin/LoginDialog.h"
#include "casino/signin/LoginListBox.h"
#include "engine/platform/PRF.h"
#include "tests/casino/LobbyFixture.h"

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
class FifoDataFileTest : public lobby_test::LobbyTest
{
protected:
    void MakeFifo(const std::string& name)
    {
        ASSERT_EQ(mkfifo((folder.Path() / name).c_str(), 0600), 0) << name;
    }

    // The work runs in a child process: a reader that blocks on the FIFO is stopped by the
    // alarm and reported, where in the test's own process it would hang the suite.
    static void ExpectFinishes(const std::function<void()>& work)
    {
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            alarm(20);
            work();
            _exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_FALSE(WIFSIGNALED(status)) << "blocked on the FIFO: signal " << WTERMSIG(status);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a check failed";
    }
};

TEST_F(FifoDataFileTest, EveryReaderPassesAFifoByAtOnce)
{
    const struct
    {
        const char* name;
        std::function<bool()> readsNothing;
    } cases[] = {
        {"user3.log",
         []
         {
             PlayerRecord record;
             return !PlayerFile::Read(record, "user3.log");
         }},
        {HallOfFame::kFileName, [] { return HallOfFame::ReadNames()[0].empty(); }},
        {KenoHistory::kFileName,
         []
         {
             KenoHistory history;
             return !history.Load();
         }},
        {"fifo.prf",
         []
         {
             PRF package;
             package.Open("fifo.prf", "rb");
             return !package.IsOpen();
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        MakeFifo(c.name);
        ExpectFinishes([&c] { EXPECT_TRUE(c.readsNothing()); });
    }
}

// Signing in lists the players on file, and a new player's file is never made over the FIFO.
TEST_F(FifoDataFileTest, SignInSkipsAFifoNamedLikeAPlayerFile)
{
    PlayerFile::Write(test_support::HumanPlayer("Ann", "user0.log"), "user0.log");
    MakeFifo("user1.log");
    MakeFifo(HallOfFame::kFileName);
    ExpectFinishes(
        [this]
        {
            Start(nullptr);
            auto* dialog = new LoginDialog(1);
            dialog->Build(nullptr);
            dialog->ShowAll();
            EXPECT_EQ(dialog->GetPlayerList()->GetCount(), 1);
            dialog->DoButton(LoginDialog::kNew);
            Type("Bea");
            dialog->DoButton(LoginDialog::kNew);
            EXPECT_EQ(dialog->GetNewFileName(), "user2.log");
            dialog->Close();
        });
    struct stat facts;
    ASSERT_EQ(lstat((folder.Path() / "user1.log").c_str(), &facts), 0);
    EXPECT_TRUE(S_ISFIFO(facts.st_mode));
}
} // namespace
