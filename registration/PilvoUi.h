#pragma once

// What the wizard needs of a screen, or of whatever stands in for one: running the sheet until
// it ends, message boxes (each has only an OK button) and the modeless transmission status.

#include <string>

class CPilvoSheet;

enum class MessageIcon
{
    None,
    Information,
    Exclamation,
    Stop,
};

class PilvoUi
{
public:
    virtual ~PilvoUi() = default;

    // Runs the sheet from its active page until it ends; gives the sheet's result.
    virtual int RunSheet(CPilvoSheet& sheet) = 0;
    virtual void ShowMessage(const std::string& text, const std::string& caption,
                             MessageIcon icon) = 0;
    virtual void OpenStatus() = 0;
    virtual void SetStatus(const std::string& text) = 0;
    virtual void CloseStatus() = 0;
};
