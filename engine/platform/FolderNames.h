#pragma once

#include <string>
#include <unordered_map>
#include <vector>

// Finds files whatever the case of their names, since packages and loose files keep the names they
// were made with ("VELMORA.PRF", "1256.tex", "Resource/"). Each folder is listed once, when it is
// first asked about, and the listing is kept.
class FolderNames
{
public:
    // The path of `relative` (components separated by '/') inside `base`, each component matched
    // ignoring case, an exact match preferred; empty when a component is not there.
    std::string Find(const std::string& base, const std::string& relative);

private:
    // Lower-case name to the names as stored, in sorted order.
    using Listing = std::unordered_map<std::string, std::vector<std::string>>;
    const Listing& ListingOf(const std::string& folder);
    std::string FindFrom(const std::string& path, const std::vector<std::string>& components,
                         std::size_t next);

    std::unordered_map<std::string, Listing> listings;
};
