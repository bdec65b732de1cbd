#pragma once

#include <string>
#include <string_view>

// Text from clients as the server's log shows it: printable bytes as they are, a backslash and
// every other byte as \xNN, so that no name can begin a line of its own or hide what it is.
std::string LogText(std::string_view text);
// Whether every byte is a printable character, as a user name must be.
bool IsPrintableText(std::string_view text);
