#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// Where the network library keeps the token the game server gave each user name, one file per
// server and user in a folder of the player's configuration that only the player may enter
// (tavrin under $XDG_CONFIG_HOME, or under ~/.config). A token is the only proof of a name: the
// folder is made 0700, or its mode repaired, and each file is 0600.
class TokenStore
{
public:
    static constexpr size_t kTokenSize = 32;
    using Token = std::array<uint8_t, kTokenSize>;

    // The player's own folder; empty when neither XDG_CONFIG_HOME nor HOME is set.
    static std::string DefaultFolder();

    // `folder` is the configuration folder the store's own folder goes in.
    explicit TokenStore(std::string folder) : folder(std::move(folder)) {}

    std::optional<Token> Load(const std::string& server, const std::string& user) const;
    // False when the folder or the file cannot be written.
    bool Save(const std::string& server, const std::string& user, const Token& token) const;
    // Whether the store has a folder to keep tokens in at all.
    bool HasFolder() const { return !folder.empty(); }
    // The file of the server's token for the user.
    std::string PathOf(const std::string& server, const std::string& user) const;

private:
    std::string Folder() const;
    bool MakeFolder() const;

    std::string folder;
};
