#pragma once

// A copy of the whole program folder in a temporary folder, so that the program finds itself
// there, and the copy's program run as a child process with that folder as its working folder.

#include "engine/platform/StartupChecks.h"
#include "engine/platform/StartupFacts.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/PngReader.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace test_support
{
struct Outcome
{
    int exitCode = -1;
    std::string errors;
};

// How often `part` stands in a program's trace.
inline int32_t CountOf(const std::string& text, const std::string& part)
{
    int32_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class ProgramCopy
{
public:
    // A variable of the environment set to a value, or removed with none.
    using Variable = std::pair<std::string, std::optional<std::string>>;

    // Without `withData` the copy lacks the data package. With it, the copy has the package the
    // build made, or an empty one where the build made none.
    //
    // The copy lives beside the program folder, in the build tree, so that the program and its
    // libraries can be hard links rather than copies: a sanitizer build's program is a hundred
    // megabytes, and the on-line tests run eight copies at once, several tests side by side.
    // Everything else is copied, so that a test may change any file of the copy.
    explicit ProgramCopy(bool withData = false)
        : folder(std::filesystem::path(TAVRIN_PROGRAM_DIR).parent_path() / "program-copies")
    {
        namespace fs = std::filesystem;
        const fs::path from = TAVRIN_PROGRAM_DIR;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from))
        {
            const fs::path name = fs::relative(entry.path(), from);
            const fs::path to = folder.Path() / name;
            if (entry.is_directory())
                fs::create_directories(to);
            else if (name == kInstanceLockFileName || (!withData && name == kDataDiscPackageName))
                continue;
            else if ((entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none)
                LinkOrCopy(entry.path(), to);
            else
                fs::copy_file(entry.path(), to);
        }
        if (withData && !fs::exists(folder.Path() / kDataDiscPackageName))
            folder.Write(kDataDiscPackageName, EmptyPackage());
    }
    ~ProgramCopy()
    {
        if (child > 0)
            Wait(std::chrono::seconds(0));
    }
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    const TemporaryFolder& Folder() const { return folder; }

    // Later runs start the program through this command (its first word a full path), which
    // ends by starting the program with its arguments.
    void RunThrough(std::vector<std::string> command) { launcher = std::move(command); }

    // Starts the program; standard error goes to a file of the folder.
    bool Start(std::vector<std::string> arguments, const std::vector<Variable>& changes = {})
    {
        std::string program = (folder.Path() / "tavrin").string();
        arguments.insert(arguments.begin(), program);
        if (!launcher.empty())
        {
            arguments.insert(arguments.begin(), launcher.begin(), launcher.end());
            program = launcher.front();
        }
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<std::string> variables = Environment(changes);
        std::vector<char*> envp;
        for (std::string& variable : variables)
            envp.push_back(variable.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, folder.Path().c_str());
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, ErrorPath().c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int spawned =
            posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
        {
            child = 0;
            ADD_FAILURE() << "cannot start " << program;
        }
        return spawned == 0;
    }

    // Waits for the program to end; one that is still running after `limit` is killed. Long
    // seeded runs take over a minute under the sanitizers on a busy machine: the limit only
    // catches a program that hangs.
    Outcome Wait(std::chrono::steady_clock::duration limit = std::chrono::minutes(5))
    {
        Outcome outcome;
        if (child <= 0)
            return outcome;
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (waitpid(child, &status, WNOHANG) == 0)
        {
            if (std::chrono::steady_clock::now() > deadline)
            {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                ADD_FAILURE() << "the program did not end";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        child = 0;
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        outcome.errors = ReadFile(ErrorPath());
        return outcome;
    }

    // Stops the program where it is, as one that hangs, its sockets open.
    void Freeze()
    {
        if (child > 0)
            kill(child, SIGSTOP);
    }

    // Ends a program the test is done with.
    void Kill()
    {
        if (child <= 0)
            return;
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        child = 0;
    }

    // Runs the program to its end; it is killed after a minute.
    Outcome Run(std::vector<std::string> arguments, const std::vector<Variable>& changes = {})
    {
        return Start(std::move(arguments), changes) ? Wait() : Outcome{};
    }

    // A picture the program wrote into its folder.
    std::optional<PngImage> ReadPicture(const std::string& name) const
    {
        const std::string png = ReadFile(folder.Path() / name);
        std::string error;
        auto image = PngReader(std::vector<uint8_t>(png.begin(), png.end())).Read(error);
        EXPECT_TRUE(image) << name << ": " << error;
        return image;
    }

private:
    // A program file the copy only runs or loads, linked where the file system allows.
    static void LinkOrCopy(const std::filesystem::path& from, const std::filesystem::path& to)
    {
        std::error_code linkError;
        std::filesystem::create_hard_link(from, to, linkError);
        if (linkError)
            std::filesystem::copy_file(from, to);
    }

    std::string ErrorPath() const { return (folder.Path() / "stderr.txt").string(); }

    static std::vector<std::string> Environment(const std::vector<Variable>& changes)
    {
        std::vector<std::string> variables;
        for (char** variable = environ; *variable; ++variable)
        {
            bool changed = false;
            for (const Variable& change : changes)
                changed = changed || std::string_view(*variable).starts_with(change.first + "=");
            if (!changed)
                variables.emplace_back(*variable);
        }
        for (const auto& [name, value] : changes)
            if (value)
                variables.push_back(name + "=" + *value);
        return variables;
    }

    TemporaryFolder folder;
    std::vector<std::string> launcher;
    pid_t child = 0;
};
} // namespace test_support
