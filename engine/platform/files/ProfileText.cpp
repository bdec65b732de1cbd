#include "engine/platform/files/ProfileText.h"

#include "engine/platform/files/WholeFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace
{
// Far beyond any settings file the programs write; a larger one is not read, since every read
// opens the file anew and a huge one would cost each of them.
constexpr size_t kLargestFile = 1'048'576;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y)
                      {
                          return std::tolower(static_cast<unsigned char>(x)) ==
                                 std::tolower(static_cast<unsigned char>(y));
                      });
}

bool IsQuote(char c)
{
    return c == '"' || c == '\'';
}

bool InMatchingQuotes(std::string_view text)
{
    return text.size() >= 2 && IsQuote(text.front()) && text.back() == text.front();
}

// The section named by a "[name]" line, or nothing for any other line.
std::optional<std::string_view> SectionOf(std::string_view line)
{
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[')
        return std::nullopt;
    const size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

bool IsComment(std::string_view line)
{
    const std::string_view trimmed = Trim(line);
    return !trimmed.empty() && trimmed.front() == ';';
}

// The key of a "key=value" line, or nothing for comments and other lines.
std::optional<std::string_view> KeyOf(std::string_view line)
{
    const size_t equals = line.find('=');
    if (IsComment(line) || equals == std::string_view::npos)
        return std::nullopt;
    return Trim(line.substr(0, equals));
}

std::string_view ValueOf(std::string_view line)
{
    const std::string_view value = Trim(line.substr(line.find('=') + 1));
    // A value in matching quotes reads without them.
    return InMatchingQuotes(value) ? value.substr(1, value.size() - 2) : value;
}

// A value is stored on one line: a name with a line break in it must not write further keys.
// Blanks at either end and enclosing quotes would be lost on reading, so such a value is stored
// in quotes and reads back exactly as written.
std::string StoredValue(const char* value)
{
    const std::string_view text(value, std::strcspn(value, "\r\n"));
    const bool quote =
        !text.empty() && (IsBlank(text.front()) || IsBlank(text.back()) || InMatchingQuotes(text));
    return quote ? "\"" + std::string(text) + "\"" : std::string(text);
}

// The file's lines, each without its '\n' (a '\r' before it stays, so lines are written back as
// they were read), and whether the file uses CRLF line ends.
struct IniText
{
    std::vector<std::string> lines;
    bool crlf = false;
};

// Nothing when the file exists but cannot be read, is not a regular file or is larger than any
// settings file: a write must then fail rather than replace the file with the one key. A missing
// file reads as empty.
std::optional<IniText> ReadText(const std::string& path)
{
    std::FILE* file = OpenRegularFile(path);
    if (!file)
        return errno == ENOENT ? std::optional<IniText>(IniText{}) : std::nullopt;
    std::string content;
    char chunk[4096];
    for (size_t got; content.size() <= kLargestFile &&
                     (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
        content.append(chunk, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed || content.size() > kLargestFile)
        return std::nullopt;

    IniText text;
    for (size_t start = 0; start < content.size();)
    {
        const size_t end = std::min(content.find('\n', start), content.size());
        text.lines.emplace_back(content, start, end - start);
        start = end + 1;
    }
    text.crlf =
        !text.lines.empty() && !text.lines.front().empty() && text.lines.front().back() == '\r';
    // The last line gets a line end when written back; it takes the file's own kind.
    if (text.crlf && !content.empty() && content.back() != '\n')
        text.lines.back() += '\r';
    return text;
}

// Where a key is in a section: the key's line, or where a new key of the section goes.
struct Location
{
    std::optional<size_t> section; // index of the "[section]" line
    std::optional<size_t> key;     // index of the key's line
    // One past the section's last line that is neither blank nor a comment: blank lines and the
    // comments before the next section stay together with that section.
    size_t end = 0;
};

Location Find(const std::vector<std::string>& lines, std::string_view section, std::string_view key)
{
    Location where;
    bool inside = false;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        if (const auto name = SectionOf(lines[i]))
        {
            if (inside)
                break;
            inside = SameName(*name, section);
            if (inside)
            {
                where.section = i;
                where.end = i + 1;
            }
            continue;
        }
        if (!inside || Trim(lines[i]).empty() || IsComment(lines[i]))
            continue;
        where.end = i + 1;
        if (const auto name = KeyOf(lines[i]); name && !where.key && SameName(*name, key))
            where.key = i;
    }
    return where;
}

void Store(IniText& text, std::string_view section, const char* key, const char* value)
{
    const std::string eol = text.crlf ? "\r" : "";
    std::string line = std::string(key) + "=" + StoredValue(value) + eol;
    std::vector<std::string>& lines = text.lines;
    const Location where = Find(lines, section, key);
    if (where.key)
        lines[*where.key] = std::move(line);
    else if (where.section)
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(where.end), std::move(line));
    else
    {
        if (!lines.empty() && !Trim(lines.back()).empty())
            lines.push_back(eol);
        lines.push_back("[" + std::string(section) + "]" + eol);
        lines.push_back(std::move(line));
    }
}

// Writes a temporary file beside the settings file and renames it over the old one, so that a
// failure part-way leaves the old file whole.
bool WriteAtomically(const std::string& path, const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text.append(line).push_back('\n');
    return ReplaceWholeFile(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}
} // namespace

std::optional<std::string> ReadProfileString(const std::string& path, std::string_view section,
                                             std::string_view key)
{
    const std::optional<IniText> text = ReadText(path);
    const Location where = text ? Find(text->lines, section, key) : Location{};
    if (!where.key)
        return std::nullopt;
    return std::string(ValueOf(text->lines[*where.key]));
}

std::optional<std::vector<std::string>> ReadProfileSections(const std::string& path)
{
    const std::optional<IniText> text = ReadText(path);
    if (!text)
        return std::nullopt;
    std::vector<std::string> names;
    for (const std::string& line : text->lines)
        if (const auto name = SectionOf(line))
            names.emplace_back(*name);
    return names;
}

bool WriteProfileString(const std::string& path, std::string_view section, const char* key,
                        const char* value)
{
    std::optional<IniText> text = ReadText(path);
    if (!text)
        return false;
    Store(*text, section, key, value);
    return WriteAtomically(path, text->lines);
}
