/*
 * Appends each line to the transcript, opening and closing the file every time so that a line is
 * handed over before the call returns.
 */
#include "registration/PilvoTrace.h"

#include <cstdio>
#include <cstdlib>

namespace
{
void Append(std::string_view prefix, std::string_view text)
{
    const char* path = std::getenv("PILVO_TRANSCRIPT");
    std::FILE* file = path && path[0] ? std::fopen(path, "a") : nullptr;
    if (!file)
        return;
    std::fwrite(prefix.data(), 1, prefix.size(), file);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fputc('\n', file);
    std::fclose(file);
}
} // namespace

void PilvoTrace::Line(std::string_view text)
{
    Append("trace ", text);
    // The length is passed along because a string_view need not end in a null.
    if (std::getenv("PILVO_TRACE"))
        std::fprintf(stderr, "pilvo: %.*s\n", static_cast<int>(text.size()), text.data());
}

void PilvoTrace::Shown(std::string_view text)
{
    Append("", text);
}
