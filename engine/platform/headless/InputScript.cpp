// Headless input script, one command a line. Blank lines and lines whose first token starts
// with '#' are skipped. A timed line starts with the script's time in milliseconds at which its
// message joins the queue; the game takes at most one message a frame, in order. The script's
// clock is the headless clock less the time its await lines have held it.
//
//   <ms> move <x> <y> [keys]             mouse move to client coordinates x, y
//   <ms> down left|right <x> <y> [keys]  mouse button pressed at x, y
//   <ms> up left|right <x> <y> [keys]    mouse button released at x, y
//   <ms> keydown <code> [keys]           Windows virtual-key code
//   <ms> keyup <code> [keys]
//   <ms> char <code> [keys]              character, one byte of Windows-1252
//   <ms> syskey <code> [keys]            a key the window takes as the system's (Alt with a key)
//   <ms> close                           the window's close button
//   <ms> await <text>                    holds the script's clock, and every later line, until
//                                        the program's trace (what TAVRIN_TRACE shows) has
//                                        printed the text since the previous await line's text;
//                                        the text is the rest of the line, spaces kept. A copy
//                                        playing on-line uses it to wait for its peers
//   <ms> dump <path>                     writes the screen to a PNG after the frame that takes
//                                        the line
//   answer yes|no|ok|cancel|abort|retry|ignore
//                                        the answer to the next message box; a system box beyond
//                                        the listed answers takes its first button, a box of the
//                                        game's own waits for the input and takes its first
//                                        button once the input has run out
//
// [keys] are any of shift, ctrl and alt: the keys held with the message. Numbers are decimal
// or 0x-prefixed hexadecimal; codes lie in 0 to 255, coordinates in -32768 to 32767. A line
// that does not parse is reported and skipped; the rest of the script still counts.

#include "engine/platform/headless/InputScript.h"

#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/files/WholeFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <optional>
#include <sstream>
#include <utility>

namespace
{
using Kind = PlatformMessage::Kind;

constexpr int64_t kLowestCoordinate = -32768;
constexpr int64_t kHighestCoordinate = 32767;
constexpr int64_t kHighestCode = 255;
constexpr size_t kLargestScriptBytes = 1 << 20;

struct NamedValue
{
    std::string_view name;
    int32_t value;
};

constexpr std::array kAnswers{
    NamedValue{"ok", IDOK},       NamedValue{"cancel", IDCANCEL}, NamedValue{"abort", IDABORT},
    NamedValue{"retry", IDRETRY}, NamedValue{"ignore", IDIGNORE}, NamedValue{"yes", IDYES},
    NamedValue{"no", IDNO},
};

constexpr std::array kKeys{
    NamedValue{"shift", static_cast<int32_t>(PlatformMessage::kShiftHeld)},
    NamedValue{"ctrl", static_cast<int32_t>(PlatformMessage::kCtrlHeld)},
    NamedValue{"alt", static_cast<int32_t>(PlatformMessage::kAltHeld)},
};

std::optional<int64_t> ToNumber(std::string_view word, int64_t lowest, int64_t highest)
{
    int base = 10;
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X'))
    {
        word.remove_prefix(2);
        base = 16;
    }
    int64_t value = 0;
    const auto [end, problem] =
        std::from_chars(word.data(), word.data() + word.size(), value, base);
    if (problem != std::errc() || end != word.data() + word.size() || value < lowest ||
        value > highest)
        return std::nullopt;
    return value;
}

template <size_t N>
std::optional<int32_t> Lookup(const std::array<NamedValue, N>& table, std::string_view name)
{
    for (const NamedValue& entry : table)
        if (entry.name == name)
            return entry.value;
    return std::nullopt;
}

class LineReader
{
public:
    explicit LineReader(std::string_view line)
    {
        std::istringstream words{std::string(line)};
        for (std::string word; words >> word;)
            tokens.push_back(std::move(word));
    }

    bool AtEnd() const { return next == tokens.size(); }
    std::optional<std::string_view> Word()
    {
        if (AtEnd())
            return std::nullopt;
        return tokens[next++];
    }

    std::optional<int64_t> Number(int64_t lowest, int64_t highest)
    {
        const std::optional<std::string_view> word = Word();
        return word ? ToNumber(*word, lowest, highest) : std::nullopt;
    }

    // The held keys that end a message line; nothing when a word is not a key.
    std::optional<uint32_t> KeysHeld()
    {
        uint32_t keys = 0;
        while (const std::optional<std::string_view> word = Word())
        {
            const std::optional<int32_t> key = Lookup(kKeys, *word);
            if (!key)
                return std::nullopt;
            keys |= static_cast<uint32_t>(*key);
        }
        return keys;
    }

private:
    std::vector<std::string> tokens;
    size_t next = 0;
};

bool ReadPoint(LineReader& reader, PlatformMessage& message)
{
    const std::optional<int64_t> x = reader.Number(kLowestCoordinate, kHighestCoordinate);
    const std::optional<int64_t> y = reader.Number(kLowestCoordinate, kHighestCoordinate);
    if (!x || !y)
        return false;
    message.x = static_cast<int32_t>(*x);
    message.y = static_cast<int32_t>(*y);
    return true;
}

std::optional<PlatformMessage> ParseButton(LineReader& reader, Kind left, Kind right)
{
    const std::optional<std::string_view> button = reader.Word();
    if (!button || (*button != "left" && *button != "right"))
        return std::nullopt;
    PlatformMessage message;
    message.kind = *button == "left" ? left : right;
    return ReadPoint(reader, message) ? std::optional(message) : std::nullopt;
}

std::optional<PlatformMessage> ParseMove(LineReader& reader)
{
    PlatformMessage message;
    message.kind = Kind::MouseMove;
    return ReadPoint(reader, message) ? std::optional(message) : std::nullopt;
}

std::optional<PlatformMessage> ParseKey(LineReader& reader, Kind kind)
{
    const std::optional<int64_t> code = reader.Number(0, kHighestCode);
    if (!code)
        return std::nullopt;
    PlatformMessage message;
    message.kind = kind;
    message.code = static_cast<uint32_t>(*code);
    return message;
}

std::optional<PlatformMessage> ParseMessage(LineReader& reader, std::string_view command)
{
    std::optional<PlatformMessage> message;
    if (command == "move")
        message = ParseMove(reader);
    else if (command == "down")
        message = ParseButton(reader, Kind::LeftDown, Kind::RightDown);
    else if (command == "up")
        message = ParseButton(reader, Kind::LeftUp, Kind::RightUp);
    else if (command == "keydown")
        message = ParseKey(reader, Kind::KeyDown);
    else if (command == "keyup")
        message = ParseKey(reader, Kind::KeyUp);
    else if (command == "char")
        message = ParseKey(reader, Kind::Character);
    else if (command == "syskey")
        message = ParseKey(reader, Kind::SystemKeyDown);
    else if (command == "close")
    {
        message.emplace();
        message->kind = Kind::Close;
        return reader.AtEnd() ? message : std::nullopt;
    }
    if (!message)
        return std::nullopt;
    const std::optional<uint32_t> keys = reader.KeysHeld();
    if (!keys)
        return std::nullopt;
    message->keysHeld = *keys;
    return message;
}

// What the line holds after its first `words` words, without the spaces around it.
std::string_view RestAfter(std::string_view line, size_t words)
{
    constexpr std::string_view kSpaces = " \t\r";
    for (size_t word = 0; word < words; ++word)
    {
        line.remove_prefix(std::min(line.find_first_not_of(kSpaces), line.size()));
        line.remove_prefix(std::min(line.find_first_of(kSpaces), line.size()));
    }
    line.remove_prefix(std::min(line.find_first_not_of(kSpaces), line.size()));
    return line.substr(0, line.find_last_not_of(kSpaces) + 1);
}

constexpr std::array kTextSteps{
    std::pair{std::string_view("await"), InputScript::Step::Await},
    std::pair{std::string_view("dump"), InputScript::Step::Dump},
};

// False when the line is not a command.
bool ParseLine(std::string_view line, InputScript& script)
{
    LineReader reader(line);
    const std::optional<std::string_view> first = reader.Word();
    if (!first || first->front() == '#')
        return true;
    if (*first == "answer")
    {
        const std::optional<std::string_view> word = reader.Word();
        const std::optional<int32_t> answer = word ? Lookup(kAnswers, *word) : std::nullopt;
        if (!answer || !reader.AtEnd())
            return false;
        script.answers.push_back(*answer);
        return true;
    }
    const std::optional<int64_t> time = ToNumber(*first, 0, INT64_MAX);
    const std::optional<std::string_view> command = reader.Word();
    if (!time || !command)
        return false;
    for (const auto& [name, step] : kTextSteps)
        if (*command == name)
        {
            const std::string_view text = RestAfter(line, 2);
            if (text.empty())
                return false;
            script.messages.push_back({static_cast<uint64_t>(*time), {}, step, std::string(text)});
            return true;
        }
    const std::optional<PlatformMessage> message = ParseMessage(reader, *command);
    if (!message)
        return false;
    script.messages.push_back(
        {static_cast<uint64_t>(*time), *message, InputScript::Step::Message, {}});
    return true;
}
} // namespace

InputScript ParseInputScript(std::string_view text)
{
    InputScript script;
    size_t lineNumber = 0;
    while (!text.empty())
    {
        ++lineNumber;
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!ParseLine(line, script))
            script.errors.push_back("line " + std::to_string(lineNumber) + " is not a command");
    }
    std::stable_sort(script.messages.begin(), script.messages.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return script;
}

bool LoadInputScript(const std::string& path, InputScript& script, std::string& error)
{
    // A folder would open and read as an empty script, and a FIFO would block the start.
    std::FILE* file = OpenRegularFile(path);
    if (!file)
    {
        error = "cannot read the input script " + path +
                (errno == ENOENT ? "" : ": it is not a readable file");
        return false;
    }
    // One byte more than a script may hold tells a file that is too large.
    std::string text(kLargestScriptBytes + 1, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), file));
    std::fclose(file);
    if (text.size() > kLargestScriptBytes)
    {
        error = "the input script " + path + " is larger than 1 MiB";
        return false;
    }
    script = ParseInputScript(text);
    return true;
}
