/*
 * Reduces a typed dialling prefix to its digits and works out where the caret belongs.
 */
#include "registration/CPageModem.h"

CPageModem::CPageModem(CPilvoSheet& sheet) : CPilvoPage(sheet, kDialog, "Outside Line ") {}

void CPageModem::SetPrefix(const std::string& typed)
{
    OnPrefixChange(typed.substr(0, kPrefixLimit));
}

// The text is cut to nine characters before this: "1-800-5551234" arrives as "1-800-555" and gives
// "1800555" with the caret at 1.
void CPageModem::OnPrefixChange(const std::string& text)
{
    prefix.clear();
    caret = std::string::npos;
    for (const char c : text)
    {
        if (c >= '0' && c <= '9')
            prefix += c;
        else if (caret == std::string::npos)
            caret = prefix.size();
    }
    if (caret == std::string::npos)
        caret = prefix.size();
}
