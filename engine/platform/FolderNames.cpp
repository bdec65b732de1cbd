/*
 * Finds the real path of a name whose letter case may differ from that on disk. Find splits the
 * name into components, and FindFrom matches them folder by folder, going back to try another
 * folder when one leads nowhere. Listings are kept after the first reading, so a file added later
 * to a folder already read is not found.
 */
#include "engine/platform/FolderNames.h"

#include <algorithm>
#include <cctype>
#include <dirent.h>

namespace
{
std::string LowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
} // namespace

const FolderNames::Listing& FolderNames::ListingOf(const std::string& folder)
{
    auto found = listings.find(folder);
    if (found != listings.end())
        return found->second;
    // Stored before the folder is opened, so one that cannot be opened is remembered as empty and
    // not tried again.
    Listing& listing = listings[folder];
    DIR* directory = opendir(folder.empty() ? "." : folder.c_str());
    if (!directory)
        return listing;
    while (const dirent* entry = readdir(directory))
        listing[LowerCase(entry->d_name)].push_back(entry->d_name);
    closedir(directory);
    // Of names that differ only in case the same one wins whatever order the folder lists them in.
    for (auto& [lower, names] : listing)
        std::sort(names.begin(), names.end());
    return listing;
}

std::string FolderNames::Find(const std::string& base, const std::string& relative)
{
    std::vector<std::string> components;
    for (std::size_t start = 0; start <= relative.size();)
    {
        // Without a further slash the end is the size of the text, and the next start lies past
        // it, which ends the loop.
        std::size_t end = std::min(relative.find('/', start), relative.size());
        const std::string component = relative.substr(start, end - start);
        if (!component.empty() && component != ".")
            components.push_back(component);
        start = end + 1;
    }
    return FindFrom(base, components, 0);
}

// Folders whose names differ only in case are each tried, the exact name first.
std::string FolderNames::FindFrom(const std::string& path,
                                  const std::vector<std::string>& components, std::size_t next)
{
    // With no components at all the base comes back without a check that it exists.
    if (next == components.size())
        return path;
    const Listing& listing = ListingOf(path);
    auto match = listing.find(LowerCase(components[next]));
    if (match == listing.end())
        return {};
    // A copy, so that moving the exact name to the front leaves the kept listing sorted.
    std::vector<std::string> names = match->second;
    std::stable_partition(names.begin(), names.end(),
                          [&](const std::string& name) { return name == components[next]; });
    const std::string separator = path.empty() || path.back() == '/' ? "" : "/";
    for (const std::string& name : names)
    {
        // For data/x.txt with folders DATA and Data, where only Data holds the file, DATA is tried
        // first and gives an empty path, then Data succeeds.
        std::string found = FindFrom(path + separator + name, components, next + 1);
        if (!found.empty())
            return found;
    }
    return {};
}
