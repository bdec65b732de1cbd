#include "engine/platform/IniFile.h"

#include "engine/platform/DebugPrint.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace
{
std::string_view Trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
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

// The key of a "key=value" line, or nothing for comments and other lines.
std::optional<std::string_view> KeyOf(std::string_view line)
{
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';')
        return std::nullopt;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return Trim(line.substr(0, equals));
}

std::string_view ValueOf(std::string_view line)
{
    std::string_view value = Trim(line.substr(line.find('=') + 1));
    // A value in matching quotes reads without them.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

std::vector<std::string> ReadLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream file(path, std::ios::binary);
    for (std::string line; std::getline(file, line);)
        lines.push_back(std::move(line));
    return lines;
}

// The index of the key's line in the section, with the section's extent.
struct Location
{
    std::optional<size_t> section; // index of the "[section]" line
    std::optional<size_t> key;     // index of the key's line
    size_t end = 0;                // one past the section's last non-blank line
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
            inside = !where.section && SameName(*name, section);
            if (inside)
            {
                where.section = i;
                where.end = i + 1;
            }
            continue;
        }
        if (!inside)
            continue;
        if (!Trim(lines[i]).empty())
            where.end = i + 1;
        if (const auto name = KeyOf(lines[i]); name && !where.key && SameName(*name, key))
            where.key = i;
    }
    return where;
}

bool WriteAtomically(const std::string& path, const std::vector<std::string>& lines)
{
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    bool written = true;
    for (const std::string& line : lines)
        written = written && std::fputs(line.c_str(), file) >= 0 && std::fputc('\n', file) != EOF;
    written = written && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    written = std::fclose(file) == 0 && written;
    if (written && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    std::remove(temporary.c_str());
    return false;
}
} // namespace

void IniFile::GetString(const char* key, const char* defaultText, char* buffer, int32_t bufferSize)
{
    if (bufferSize <= 0)
        return;
    const std::vector<std::string> lines = ReadLines(GetPath());
    const Location where = Find(lines, GetSection(), key);
    const std::string_view value =
        where.key ? ValueOf(lines[*where.key]) : std::string_view(defaultText ? defaultText : "");
    const size_t length = std::min(value.size(), static_cast<size_t>(bufferSize - 1));
    std::memcpy(buffer, value.data(), length);
    buffer[length] = '\0';
}

bool IniFile::WriteString(const char* key, const char* value)
{
    std::vector<std::string> lines = ReadLines(GetPath());
    // Keep the file's own line ends.
    const bool crlf = !lines.empty() && !lines.front().empty() && lines.front().back() == '\r';
    const std::string eol = crlf ? "\r" : "";
    const Location where = Find(lines, GetSection(), key);
    // A value is one line: a name with a line break in it must not write further keys.
    const std::string_view text(value, std::strcspn(value, "\r\n"));
    std::string line = std::string(key) + "=" + std::string(text) + eol;
    if (where.key)
        lines[*where.key] = std::move(line);
    else if (where.section)
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(where.end), std::move(line));
    else
    {
        if (!lines.empty() && !Trim(lines.back()).empty())
            lines.push_back(eol);
        lines.push_back("[" + GetSection() + "]" + eol);
        lines.push_back(std::move(line));
    }
    if (WriteAtomically(GetPath(), lines))
        return true;
    DebugPrint("Could not write setting %s to %s\n", key, GetPath().c_str());
    return false;
}
