#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Opens the help text in the desktop's own viewer. The viewer is started from an argument
// list, so the file's path never passes through a shell, and it runs on its own: the game
// goes on meanwhile and only collects it once it has ended.
class HelpViewer
{
public:
    HelpViewer() = default;
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;
    ~HelpViewer() { CollectEnded(); }

    // False when the viewer cannot be started.
    bool Open(const std::string& path);

    // The arguments the viewer is started with. A relative path gets "./" in front, so that a
    // name starting with '-' cannot pass for an option.
    static std::vector<std::string> Arguments(const std::string& path);

private:
    void CollectEnded();

    std::vector<pid_t> running;
};
