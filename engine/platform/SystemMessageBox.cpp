#include "engine/platform/SystemMessageBox.h"

#include <cstdio>

namespace
{
MessageBoxHandler handler = nullptr;
}

void SetMessageBoxHandler(MessageBoxHandler newHandler)
{
    handler = newHandler;
}

int32_t FirstButtonAnswer(uint32_t flags)
{
    switch (flags & MB_TYPEMASK)
    {
        case MB_ABORTRETRYIGNORE:
            return IDABORT;
        case MB_YESNOCANCEL:
        case MB_YESNO:
            return IDYES;
        case MB_RETRYCANCEL:
            return IDRETRY;
        default:
            return IDOK;
    }
}

int32_t SystemMessageBox(const char* text, const char* caption, uint32_t flags)
{
    if (handler)
        return handler(text, caption, flags);
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
    return FirstButtonAnswer(flags);
}

// The outside libraries loaded by the game show their boxes through this one, found by name in
// the program, as a library on the original platform calls the system's.
extern "C" __attribute__((visibility("default"))) int32_t
TavrinSystemMessageBox(const char* text, const char* caption, uint32_t flags)
{
    return SystemMessageBox(text, caption, flags);
}
