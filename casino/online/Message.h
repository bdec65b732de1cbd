#pragma once

#include "engine/kel/kelObject.h"

#include <cstdint>
#include <span>
#include <vector>

// One record received from the service: who sent it, its kind, and its data, whose length is
// kept so that no handler reads past what arrived.
class Message : public kelObject
{
public:
    Message(int32_t sender, int32_t kind, std::span<const uint8_t> data)
        : sender(sender), kind(kind), data(data.begin(), data.end())
    {
    }

    int32_t GetSender() const { return sender; }
    int32_t GetKind() const { return kind; }
    std::span<const uint8_t> GetData() const { return data; }
    // The data as a text, when it ends inside the record.
    bool HoldsText() const;
    // The state number of a state message, whose data begin with it.
    int32_t GetStateNumber() const;
    // What the core itself reads of the kind is there: a state number, a text, a parameter list.
    bool IsWellFormed() const;

private:
    int32_t sender;
    int32_t kind;
    std::vector<uint8_t> data;
};
