#pragma once

// Opens a checked web address in the user's browser through the desktop's opener, started from
// an argument list, never through a shell.

#include <string>

class BrowserOpener
{
public:
    // What the system's shell-open call would give: above 31 when opened.
    static constexpr int kOpened = 33;
    // No program to open the address with.
    static constexpr int kNoAssociation = 27;
    static constexpr int kFailed = 0;

    static int Open(const std::string& url);
};
