/*
 * Settings are put together from three layers: an environment variable wins over a key in the file
 * beside the library, and defaults fill an empty user or table at the end. ReadBesideLibrary finds
 * the folder and hands it to Read, which parses the file once into a map and then walks one table
 * of keys. The host and port are not checked there; ServerHost and ServerPort take the server text
 * apart when they are called.
 */
#include "outside/network/NetworkSettings.h"

#include <cctype>
#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <map>
#include <string_view>

namespace
{

constexpr const char* kSettingsFile = "VELMORA.INI";
constexpr std::string_view kSection = "network";

std::string Lower(std::string_view text)
{
    std::string lower(text);
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char can hold for bytes above 127.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string_view Stripped(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    // A first character was found, so a last one exists too and the subtraction cannot wrap. For "
    // a b " the positions are 1 and 3, giving the 3 characters "a b".
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The keys of the [Network] section, by their lower-case names; the first of a key counts.
std::map<std::string, std::string> ReadSection(const std::string& path)
{
    // A file that cannot be opened makes the first getline fail, so the map stays empty and the
    // other layers decide.
    std::map<std::string, std::string> keys;
    std::ifstream file(path);
    bool inSection = false;
    for (std::string raw; std::getline(file, raw);)
    {
        const std::string_view line = Stripped(raw);
        // Each header switches reading on or off, so a section that appears twice is read both
        // times. "[ Network ] x" also matches, since only the text between the brackets is
        // compared.
        if (line.size() >= 2 && line.front() == '[' && line.find(']') != std::string_view::npos)
            inSection = Lower(Stripped(line.substr(1, line.find(']') - 1))) == kSection;
        else if (inSection && !line.empty() && line.front() != ';' &&
                 line.find('=') != std::string_view::npos)
            keys.emplace(Lower(Stripped(line.substr(0, line.find('=')))),
                         Stripped(line.substr(line.find('=') + 1)));
    }
    return keys;
}

struct Key
{
    const char* name;
    const char* variable;
    std::string NetworkSettings::*field;
    bool isPath;
};

// Names must be lower case here, because ReadSection stores its keys that way.
constexpr Key kKeys[] = {
    {"scenario", "TAVRIN_NET_SCENARIO", &NetworkSettings::scenario, true},
    {"outbox", "TAVRIN_NET_OUTBOX", &NetworkSettings::outbox, true},
    {"server", "TAVRIN_NET_SERVER", &NetworkSettings::server, false},
    {"user", "TAVRIN_NET_USER", &NetworkSettings::user, false},
    {"table", "TAVRIN_NET_TABLE", &NetworkSettings::table, false},
};

// Without a name of its own the player is known by the login's.
std::string DefaultUser()
{
    const char* login = std::getenv("USER");
    return login && *login ? login : "Player";
}

// The folder the library holding this code was loaded from, with its trailing '/'. Each of the
// service's libraries has its own copy of this code, so each finds its own file.
std::string LibraryFolder()
{
    Dl_info info{};
    // The function's own address tells dladdr which loaded object to name.
    if (!dladdr(reinterpret_cast<void*>(&LibraryFolder), &info) || !info.dli_fname)
        return "./";
    const std::string path = info.dli_fname;
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

} // namespace

NetworkSettings NetworkSettings::ReadBesideLibrary()
{
    return Read(LibraryFolder());
}

NetworkSettings NetworkSettings::Read(const std::string& folder)
{
    NetworkSettings settings;
    const std::map<std::string, std::string> keys = ReadSection(folder + kSettingsFile);
    for (const Key& key : kKeys)
    {
        std::string& value = settings.*key.field;
        // A variable set to an empty text still counts as set: it hides the file's key.
        if (const char* overridden = std::getenv(key.variable))
            value = overridden;
        else if (const auto found = keys.find(key.name); found != keys.end())
            value = key.isPath && !found->second.empty() && found->second.front() != '/'
                        ? folder + found->second
                        : found->second;
    }
    if (settings.user.empty())
        settings.user = DefaultUser();
    if (settings.table.empty())
        settings.table = kDefaultTable;
    return settings;
}

std::string NetworkSettings::ServerHost() const
{
    // Without a colon rfind gives npos and the whole text is the host; ":24800" leaves it empty
    // and the default is used.
    const std::string host = server.substr(0, server.rfind(':'));
    return host.empty() ? kDefaultHost : host;
}

std::optional<uint16_t> NetworkSettings::ServerPort() const
{
    const size_t colon = server.rfind(':');
    if (colon == std::string::npos)
        return kDefaultPort;
    const std::string digits = server.substr(colon + 1);
    // Five digits at most keep stoul from throwing on overflow; "99999" still passes here and
    // fails the range test below. A bare "host:" gives no port rather than the default.
    if (digits.empty() || digits.size() > 5 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const unsigned long port = std::stoul(digits);
    if (port == 0 || port > 65535)
        return std::nullopt;
    return static_cast<uint16_t>(port);
}
