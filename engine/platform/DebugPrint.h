#pragma once

// The program's trace output. Texts are formatted into a 512-byte area (longer ones are cut) and
// go to standard error when the environment variable TAVRIN_TRACE is set, else nowhere.
void DebugPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Tests and tools can take the trace themselves; none restores the default.
using DebugSink = void (*)(const char* text);
void SetDebugSink(DebugSink sink);

// The headless back end watches the trace for what its input script waits for, whatever sink
// takes it. The watcher may be called from any thread; stopping ends it only while the context
// is still the watcher's.
using TraceWatcher = void (*)(void* context, const char* text);
void SetTraceWatcher(TraceWatcher watcher, void* context);
void StopTraceWatcher(void* context);
