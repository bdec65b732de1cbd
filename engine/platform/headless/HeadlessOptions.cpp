/*
 * Turns the command line into a HeadlessOptions, working from left to right and stopping at the
 * first error, whose text is returned; an empty string means success. What was set before an error
 * stays set. Values are parsed by taking pieces off the front of a string view, and anything left
 * over makes the value bad, except in a dump, where the rest is the path.
 */
#include "engine/platform/headless/HeadlessOptions.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace
{
constexpr uint32_t kLargestDesktopSide = 65535;
constexpr uint32_t kDeepestColour = 32;

// A whole decimal number from `lowest` up, taken from the front of `text`, which moves past it.
std::optional<uint32_t> TakeNumber(std::string_view& text, uint32_t lowest, uint32_t highest)
{
    uint32_t value = 0;
    // A leading blank or sign, or a number too large for 32 bits, is an error, and `text` then
    // stays where it was. Reading stops at the first character that is no digit: "640x480x16"
    // gives 640 and leaves "x480x16".
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (problem != std::errc() || value < lowest || value > highest)
        return std::nullopt;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return value;
}

bool TakeSeparator(std::string_view& text, char separator)
{
    if (text.empty() || text.front() != separator)
        return false;
    text.remove_prefix(1);
    return true;
}

std::optional<uint32_t> ParseFrames(std::string_view text)
{
    const std::optional<uint32_t> frames = TakeNumber(text, 1, UINT32_MAX);
    return frames && text.empty() ? frames : std::nullopt;
}

std::optional<HeadlessOptions::Dump> ParseDump(std::string_view text)
{
    const std::optional<uint32_t> frame = TakeNumber(text, 1, UINT32_MAX);
    if (!frame)
        return std::nullopt;
    // Without a slash the copy stays 0. "12/3:a" gives frame 12, copy 3 and path "a", while
    // "12/0:a" is refused, since a copy that is written out starts at 1.
    std::optional<uint32_t> copy = 0;
    if (TakeSeparator(text, '/'))
        copy = TakeNumber(text, 1, UINT32_MAX);
    if (!copy || !TakeSeparator(text, ':') || text.empty())
        return std::nullopt;
    return HeadlessOptions::Dump{*frame, *copy, std::string(text)};
}

std::optional<DesktopFacts> ParseDesktop(std::string_view text)
{
    const std::optional<uint32_t> width = TakeNumber(text, 1, kLargestDesktopSide);
    if (!width || !TakeSeparator(text, 'x'))
        return std::nullopt;
    const std::optional<uint32_t> height = TakeNumber(text, 1, kLargestDesktopSide);
    if (!height || !TakeSeparator(text, 'x'))
        return std::nullopt;
    const std::optional<uint32_t> depth = TakeNumber(text, 1, kDeepestColour);
    if (!depth || !text.empty())
        return std::nullopt;
    return DesktopFacts{static_cast<int32_t>(*width), static_cast<int32_t>(*height),
                        static_cast<int32_t>(*depth)};
}

bool ApplyValue(std::string_view option, std::string_view value, HeadlessOptions& options)
{
    if (option == "--frames")
    {
        const std::optional<uint32_t> frames = ParseFrames(value);
        options.frames = frames.value_or(0);
        return frames.has_value();
    }
    if (option == "--input" || option == "--audio")
    {
        (option == "--input" ? options.inputPath : options.audioPath) = value;
        return !value.empty();
    }
    if (option == "--dump")
    {
        const std::optional<HeadlessOptions::Dump> dump = ParseDump(value);
        if (dump)
            options.dumps.push_back(*dump);
        return dump.has_value();
    }
    if (option == "--seed")
    {
        const std::optional<uint32_t> seed = TakeNumber(value, 0, UINT32_MAX);
        // Digits followed by anything else, as in "7x", leave no seed; 0 is a seed like any other.
        options.seed = value.empty() ? seed : std::nullopt;
        return options.seed.has_value();
    }
    // Only "--desktop" gets this far: a name added to TakesValue without a branch above would be
    // parsed as a desktop size.
    const std::optional<DesktopFacts> desktop = ParseDesktop(value);
    if (desktop)
        options.desktop = *desktop;
    return desktop.has_value();
}

bool TakesValue(std::string_view option)
{
    return option == "--frames" || option == "--input" || option == "--dump" ||
           option == "--desktop" || option == "--audio" || option == "--seed";
}
} // namespace

std::string ParseHeadlessOptions(int argc, const char* const* argv, HeadlessOptions& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view argument = argv[i];
        if (argument == "--headless" || argument == "--help" || argument == "-h")
        {
            (argument == "--headless" ? options.headless : options.help) = true;
            continue;
        }
        if (!TakesValue(argument) && argument.starts_with("--"))
            return "unknown option " + std::string(argument);
        if (!TakesValue(argument))
        {
            // Arguments are joined by single spaces, and a word with one dash, other than "-h",
            // ends up here too.
            if (!options.commandLine.empty())
                options.commandLine += ' ';
            options.commandLine += argument;
            continue;
        }
        if (i + 1 == argc)
            return std::string(argument) + " needs a value";
        // The next argument is the value whatever it looks like, so "--frames --help" is a bad
        // value and does not ask for help.
        const std::string_view value = argv[++i];
        if (!ApplyValue(argument, value, options))
            return "bad value for " + std::string(argument) + ": " + std::string(value);
    }
    return {};
}
