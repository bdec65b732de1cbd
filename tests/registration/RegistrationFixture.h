/*
 * Gives the registration tests a throwaway folder tree, a user interface that needs no screen, and
 * helpers to start a program and to cut text into parts. A test points the environment at paths
 * inside a TemporaryHome, runs the code or a child process, and then reads back what was left
 * there. The tree is deleted with its object, so the object has to outlive any process that uses
 * it.
 */
#pragma once

// What the registration tests share: a private folder standing for the user's home, and a
// screen stand-in that records the message boxes it is asked to show.

#include "registration/CPilvoSheet.h"
#include "registration/PilvoUi.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace registration_test
{
class TemporaryHome
{
public:
    TemporaryHome()
    {
        // mkdtemp overwrites the X's in place, so the pattern is a writable string and root is
        // taken from it only afterwards.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pilvo-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            ADD_FAILURE() << "cannot make a temporary folder";
        root = pattern;
    }
    ~TemporaryHome() { std::filesystem::remove_all(root); }
    // A copy would delete the folder while the other object still uses it.
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    std::string Path(const std::string& relative = "") const
    {
        return relative.empty() ? root.string() : (root / relative).string();
    }
    void Write(const std::string& relative, const std::string& text) const
    {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary) << text;
    }
    // A file that is missing gives empty text rather than an error, so a test can search a file
    // that may never have been made.
    std::string Read(const std::string& relative) const
    {
        std::ifstream in(root / relative, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool Exists(const std::string& relative) const
    {
        return std::filesystem::exists(root / relative);
    }

private:
    std::filesystem::path root;
};

struct ShownMessage
{
    std::string text;
    std::string caption;
    MessageIcon icon;
};

class RecordingUi : public PilvoUi
{
public:
    int RunSheet(CPilvoSheet& sheet) override
    {
        sheet.Start();
        return sheet.Result();
    }
    void ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) override
    {
        messages.push_back({text, caption, icon});
    }
    void OpenStatus() override {}
    void SetStatus(const std::string&) override {}
    void CloseStatus() override {}

    std::vector<ShownMessage> messages;
};

// Starts a program found on the caller's PATH with exactly this environment, its output to the
// file named (or inherited when none); the child's id, or -1.
inline pid_t Spawn(std::vector<std::string> arguments, std::vector<std::string> environment,
                   const std::string& output = "")
{
    // The pointers lead into the strings of the two by-value vectors, which live until the call
    // returns. Both arrays have to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!output.empty())
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const bool started =
        posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return started ? child : -1;
}

// getline gives no part after a closing separator, so one is added by hand: "a,b," gives "a", "b"
// and "", while empty text gives no parts.
inline std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    if (!text.empty() && text.back() == separator)
        parts.push_back("");
    return parts;
}
} // namespace registration_test
