#include "engine/platform/DebugPrint.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace
{
constexpr int kTraceSize = 512;
DebugSink debugSink = nullptr;

void DefaultSink(const char* text)
{
    static const bool enabled = std::getenv("TAVRIN_TRACE") != nullptr;
    if (enabled)
        std::fputs(text, stderr);
}
} // namespace

void SetDebugSink(DebugSink sink)
{
    debugSink = sink;
}

void DebugPrint(const char* format, ...)
{
    char text[kTraceSize];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    (debugSink ? debugSink : DefaultSink)(text);
}
