#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// The log of what the program gives the service, one line each, for tests and for a second
// program that watches this one: "record KIND TABLE HEX" for each record sent, "userdata KEY
// TEXT" for each write of the player's data (its first line).
class Outbox
{
public:
    Outbox() = default;
    // No path keeps no log.
    explicit Outbox(const std::string& path);
    ~Outbox();
    Outbox(const Outbox&) = delete;
    Outbox& operator=(const Outbox&) = delete;

    void Record(const uint8_t* record, int32_t length);
    void UserData(const char* key, const std::string& text);

private:
    void Log(const std::string& line);

    std::FILE* file = nullptr;
};
