#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The library's own settings: the [Network] section of the settings file in its folder, each key
// replaced by its environment variable when that is set, so that two copies of the game on one
// machine can play different parts.
class NetworkSettings
{
public:
    // `folder` ends with '/'. A relative path from the file is taken from that folder; one from
    // the environment as it stands.
    static NetworkSettings Read(const std::string& folder);
    // The settings of the folder the library holding this code was loaded from.
    static NetworkSettings ReadBesideLibrary();

    // A scenario file selects the scripted service.
    std::string scenario;
    // Where every record sent and every user-data write is logged, one line each.
    std::string outbox;
    // The game server to play through instead, as host:port; either part may be left out.
    std::string server;
    // Who this program plays as at the server, and the table (the game option) it asks for.
    std::string user;
    std::string table;

    static constexpr const char* kDefaultHost = "127.0.0.1";
    static constexpr uint16_t kDefaultPort = 24700;
    static constexpr const char* kDefaultTable = "Blackjack $100";
    // The server's host and port from `server`; no port when the text names none that is valid.
    std::string ServerHost() const;
    std::optional<uint16_t> ServerPort() const;
};
