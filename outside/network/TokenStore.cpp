/*
 * Stores and reads back 32-byte tokens as 64 hex digits, in files whose names are built from the
 * server and the user. Load and Save both begin with MakeFolder, so the folder's owner and mode
 * are settled before a file in it is opened, and both take the path from PathOf. Save goes through
 * a second file beside the final one; Load gives no token for a file it cannot decode.
 */
#include "outside/network/TokenStore.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr const char* kOwnFolder = "/tavrin";
constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;
constexpr char kHex[] = "0123456789abcdef";

// Names and addresses may hold any byte; in a file name each is two hex digits.
std::string Hex(std::string_view text)
{
    std::string hex;
    for (const char c : text)
    {
        // Where char is signed, a byte above 0x7f would be negative and index before kHex. A dot,
        // 0x2e, becomes "2e".
        const auto byte = static_cast<unsigned char>(c);
        hex.push_back(kHex[byte >> 4]);
        hex.push_back(kHex[byte & 0xf]);
    }
    return hex;
}

// Takes only the lower-case digits Hex writes: 'c' gives 12, 'C' gives -1.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The folder exists as a folder of ours, with no rights for anyone else.
bool MakePrivateFolder(const std::string& path)
{
    if (mkdir(path.c_str(), kFolderMode) != 0 && errno != EEXIST)
        return false;
    struct stat status
    {
    };
    // mkdir also reports EEXIST for a file or a link, so the kind is checked here; lstat looks at
    // a link itself, which then fails as no folder.
    if (lstat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid())
        return false;
    return (status.st_mode & 0777) == kFolderMode || chmod(path.c_str(), kFolderMode) == 0;
}
} // namespace

std::string TokenStore::DefaultFolder()
{
    // A relative XDG_CONFIG_HOME is passed over in favour of HOME.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        return config;
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.config" : std::string();
}

std::string TokenStore::Folder() const
{
    return folder + kOwnFolder;
}

bool TokenStore::MakeFolder() const
{
    // The configuration folder itself may be missing on a fresh account.
    return !folder.empty() && (mkdir(folder.c_str(), kFolderMode) == 0 || errno == EEXIST) &&
           MakePrivateFolder(Folder());
}

std::string TokenStore::PathOf(const std::string& server, const std::string& user) const
{
    // Hex digits contain neither slash nor hyphen, so different pairs cannot share a name: "a" and
    // "b" give token-61-62.
    return Folder() + "/token-" + Hex(server) + "-" + Hex(user);
}

std::optional<TokenStore::Token> TokenStore::Load(const std::string& server,
                                                  const std::string& user) const
{
    if (!MakeFolder())
        return std::nullopt;
    const std::string path = PathOf(server, user);
    const int file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    fchmod(file, kFileMode);
    char text[kTokenSize * 2];
    const ssize_t got = read(file, text, sizeof text);
    close(file);
    if (got != static_cast<ssize_t>(sizeof text))
        return std::nullopt;
    Token token{};
    for (size_t i = 0; i < kTokenSize; ++i)
    {
        const int high = HexDigit(text[2 * i]);
        const int low = HexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // The first digit is the high half: "4f" gives 4 * 16 + 15 = 79.
        token[i] = static_cast<uint8_t>(high << 4 | low);
    }
    return token;
}

// Written whole to a file of its own and renamed over the old one, so that a crash leaves either
// token, never half of one.
bool TokenStore::Save(const std::string& server, const std::string& user, const Token& token) const
{
    if (!MakeFolder())
        return false;
    const std::string path = PathOf(server, user);
    const std::string temporary = path + ".new";
    // A leftover from an interrupted save would make O_EXCL fail.
    unlink(temporary.c_str());
    const int file =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    if (file < 0)
        return false;
    const std::string text = Hex({reinterpret_cast<const char*>(token.data()), token.size()});
    // Synced before the rename, so that the final name does not come to stand for data still
    // unwritten.
    const bool written =
        write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
        fsync(file) == 0;
    close(file);
    if (!written || rename(temporary.c_str(), path.c_str()) != 0)
    {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}
