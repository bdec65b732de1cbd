#pragma once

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

    // A scenario file selects the scripted service.
    std::string scenario;
    // Where every record sent and every user-data write is logged, one line each.
    std::string outbox;
    // The game server to play through instead, once that mode exists.
    std::string server;
};
