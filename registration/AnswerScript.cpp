/*
 * Turns the text of an answer file into a list of commands. Load reads the file whole within a
 * size limit and hands it to Parse, which cuts it into lines and gives each to ParseLine. A bad
 * line costs only itself, while a file that cannot be read gives no list at all.
 */
#include "registration/AnswerScript.h"

#include "registration/PilvoTrace.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace
{
struct VerbName
{
    std::string_view name;
    AnswerCommand::Verb verb;
    // How many words follow: 0, 1 (a target) or 2 (a target and the rest of the line).
    int words;
};

// Verbs are matched exactly, in lower case. The count decides how ParseLine treats the rest of the
// line.
constexpr std::array<VerbName, 9> kVerbs = {{
    {"next", AnswerCommand::kNext, 0},
    {"back", AnswerCommand::kBack, 0},
    {"finish", AnswerCommand::kFinish, 0},
    {"later", AnswerCommand::kLater, 0},
    {"ok", AnswerCommand::kOk, 0},
    {"method", AnswerCommand::kMethod, 1},
    {"choose", AnswerCommand::kChoose, 2},
    {"set", AnswerCommand::kSet, 2},
    {"check", AnswerCommand::kCheck, 2},
}};

// Takes the word off the front of the text, together with one space after it. Further spaces stay,
// so "set city  York" with two spaces gives the value " York".
std::string_view NextWord(std::string_view& text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    const size_t end = std::min(text.find(' '), text.size());
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    if (!text.empty())
        text.remove_prefix(1);
    return word;
}

std::optional<AnswerCommand> ParseLine(std::string_view text)
{
    const std::string_view verb = NextWord(text);
    for (const VerbName& entry : kVerbs)
    {
        if (entry.name != verb)
            continue;
        AnswerCommand command;
        command.verb = entry.verb;
        if (entry.words >= 1)
            command.target = NextWord(text);
        // The value may be empty: "set address2" clears that field. Trailing spaces are kept as
        // part of it.
        if (entry.words == 2)
            command.value = text;
        else if (!NextWord(text).empty())
            return std::nullopt;
        // "method" alone is no command, since its target is missing.
        if (entry.words >= 1 && command.target.empty())
            return std::nullopt;
        return command;
    }
    return std::nullopt;
}
} // namespace

std::vector<AnswerCommand> AnswerScript::Parse(std::string_view text)
{
    std::vector<AnswerCommand> commands;
    int number = 0;
    while (!text.empty())
    {
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline, so the step past it is held to what is left of the
        // text.
        text.remove_prefix(std::min(end + 1, text.size()));
        // Blank lines and comments count too, so the number in a trace matches the line in the
        // file.
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Only a '#' in the first column starts a comment; an indented one goes on to ParseLine
        // and is traced as no command.
        if (line.find_first_not_of(' ') == std::string_view::npos || line.front() == '#')
            continue;
        if (std::optional<AnswerCommand> command = ParseLine(line))
        {
            command->line = number;
            commands.push_back(std::move(*command));
        }
        else
            PilvoTrace::Line("Answer file line " + std::to_string(number) + " is no command");
    }
    return commands;
}

std::optional<std::vector<AnswerCommand>> AnswerScript::Load(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return std::nullopt;
    // One byte more than the limit is asked for, so that a file that is too long shows itself:
    // 65536 bytes pass, while a 65537th makes the size check fail.
    std::string text(kSizeLimit + 1, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), file));
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed || text.size() > kSizeLimit)
        return std::nullopt;
    return Parse(text);
}
