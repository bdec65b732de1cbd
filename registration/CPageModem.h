#pragma once

// The dialling prefix some phone systems need for an outside line.

#include "registration/CPilvoPage.h"

class CPageModem : public CPilvoPage
{
public:
    static constexpr int kDialog = 140;
    static constexpr size_t kPrefixLimit = 9;

    explicit CPageModem(CPilvoSheet& sheet);

    const std::string& Prefix() const { return prefix; }
    // What the user typed, as the edit takes it: at most nine characters, then digits only.
    void SetPrefix(const std::string& typed);
    // Where the caret goes: where the first refused character was, else the end.
    size_t Caret() const { return caret; }

private:
    void OnPrefixChange(const std::string& text);

    std::string prefix;
    size_t caret = 0;
};
