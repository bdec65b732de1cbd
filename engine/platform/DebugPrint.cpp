/*
 * Formats each trace text once, then gives it to the sink and after that to the watcher, if one is
 * set.
 */
#include "engine/platform/DebugPrint.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace
{
constexpr int kTraceSize = 512;
DebugSink debugSink = nullptr;
std::mutex watcherLock;
TraceWatcher traceWatcher = nullptr;
void* watcherContext = nullptr;

void DefaultSink(const char* text)
{
    // The environment is read once, at the first text that comes here.
    static const bool enabled = std::getenv("TAVRIN_TRACE") != nullptr;
    if (enabled)
        std::fputs(text, stderr);
}
} // namespace

void SetDebugSink(DebugSink sink)
{
    debugSink = sink;
}

void SetTraceWatcher(TraceWatcher watcher, void* context)
{
    std::lock_guard lock(watcherLock);
    traceWatcher = watcher;
    watcherContext = context;
}

void StopTraceWatcher(void* context)
{
    std::lock_guard lock(watcherLock);
    // An owner that stops late must not remove a watcher set since with another context.
    if (watcherContext != context)
        return;
    traceWatcher = nullptr;
    watcherContext = nullptr;
}

void DebugPrint(const char* format, ...)
{
    char text[kTraceSize];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    (debugSink ? debugSink : DefaultSink)(text);
    // Held during the call, so no call is still running once StopTraceWatcher returns. The watcher
    // must therefore not call DebugPrint itself.
    std::lock_guard lock(watcherLock);
    if (traceWatcher)
        traceWatcher(watcherContext, text);
}
