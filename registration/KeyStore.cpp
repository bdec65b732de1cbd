/*
 * Maps registry-like keys onto the sections of one profile file. The object holds only the file's
 * path, and its reads and writes go through the profile functions with that path. Parent keys need
 * no section of their own: KeyExists and Subkeys work the tree out from the section names through
 * ChildOf, so a parent exists as soon as something lies below it.
 */
#include "registration/KeyStore.h"

#include "engine/platform/files/ProfileText.h"
#include "registration/TextRules.h"
#include "registration/UserFolders.h"

#include <algorithm>

namespace
{
constexpr const char* kStoreName = "registry";

// A section name ends at its first ']' and a line at its line break: names holding either would
// read back as other keys.
bool IsStorableName(const std::string& name)
{
    return !name.empty() && name.find_first_of("[]=\r\n") == std::string::npos;
}

// The direct child of `key` that `section` is or lies below, or nothing.
std::optional<std::string> ChildOf(const std::string& key, const std::string& section)
{
    // The backslash in the prefix keeps "Setup2" from passing as a child of "Setup".
    const std::string prefix = key + "\\";
    if (!TextRules::StartsWithText(section, prefix) || section.size() == prefix.size())
        return std::nullopt;
    const std::string rest = section.substr(prefix.size());
    // For the key "SOFTWARE\Valtek RiDavi", the section "SOFTWARE\Valtek RiDavi\Setup\Poker"
    // leaves "Setup\Poker" and gives "Setup". With no further backslash the whole rest is the
    // child.
    return rest.substr(0, rest.find('\\'));
}
} // namespace

KeyStore::KeyStore(std::string path) : path(std::move(path)) {}

KeyStore KeyStore::ForUser()
{
    const std::string folder = UserFolders::ConfigFolder();
    return KeyStore(folder.empty() ? std::string() : UserFolders::FindAnyCase(folder, kStoreName));
}

bool KeyStore::KeyExists(const std::string& key) const
{
    const auto sections = ReadProfileSections(path);
    return sections &&
           std::any_of(sections->begin(), sections->end(),
                       [&](const std::string& section)
                       { return TextRules::SameText(section, key) || ChildOf(key, section); });
}

std::optional<std::string> KeyStore::ReadValue(const std::string& key, const std::string& name,
                                               size_t bufferSize) const
{
    if (path.empty())
        return std::nullopt;
    std::optional<std::string> value = ReadProfileString(path, key, name);
    // The added one is the terminating zero: a buffer of 60 takes at most 59 bytes.
    if (value && value->size() + 1 > bufferSize)
        return std::nullopt;
    return value;
}

bool KeyStore::WriteValue(const std::string& key, const std::string& name, const std::string& value)
{
    if (path.empty() || !IsStorableName(key) || !IsStorableName(name))
        return false;
    if (!WriteProfileString(path, key, name.c_str(), value.c_str()))
        return false;
    // Comes after the write, when the file is sure to exist.
    UserFolders::MakeFilePrivate(path);
    return true;
}

std::vector<std::string> KeyStore::Subkeys(const std::string& key, size_t nameBufferSize) const
{
    std::vector<std::string> names;
    const auto sections = ReadProfileSections(path);
    if (!sections)
        return names;
    for (const std::string& section : *sections)
    {
        const std::optional<std::string> child = ChildOf(key, section);
        // A doubled backslash right after the key gives an empty child name.
        if (!child || child->empty() || child->size() + 1 > nameBufferSize)
            continue;
        // Sections "Setup\Poker" and "Setup\Poker\Scores" both give "Poker"; only the first
        // spelling met is kept.
        const bool known =
            std::any_of(names.begin(), names.end(),
                        [&](const std::string& name) { return TextRules::SameText(name, *child); });
        if (!known)
            names.push_back(*child);
    }
    return names;
}
