#pragma once

#include "engine/kel/kelObject.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class Message;
class ORVO;

// A state record kept for later while a message is being handled; its first four bytes are its
// state number.
struct FutureState
{
    std::vector<uint8_t> bytes;
    int32_t StateNumber() const;
};

// What the on-line core asks of the current game's adapter, which turns the service's messages
// into actions at its table and sends the local player's actions back.
class GameORVO : public kelObject
{
public:
    explicit GameORVO(ORVO* connection) : connection(connection) {}

    // The adapter's table exists: the core polls and dispatches only then.
    virtual int32_t HasGame() = 0;
    // Game messages may be dispatched; system messages pass at any time.
    virtual int32_t IsReadyForMessages() = 0;
    virtual int16_t Reserved3() { return 0; }
    virtual int32_t IsIdleCheckWanted() = 0;
    // A record to keep a future state in, or null when the adapter keeps none.
    virtual std::unique_ptr<FutureState> NewFutureState() { return nullptr; }
    virtual void DeleteFutureState(FutureState& state) {}
    virtual int16_t GetFutureStateSize() { return 0; }
    virtual void Reserved8(int32_t value) {}
    virtual void Reserved9(int32_t value) {}
    virtual void Reserved10(int32_t first, int32_t second) {}
    virtual int32_t FutureStatesAgree(const FutureState& first, const FutureState& second)
    {
        return 0;
    }
    virtual int16_t Reserved12(int32_t value) { return 0; }
    virtual void Reserved13(int32_t first, int32_t second) {}
    // Non-zero: the adapter took the new message and the core deletes it.
    virtual int16_t PreviewMessage(Message& message) { return 0; }
    // The players have been read; by default the on-line bank is loaded.
    virtual void PlayersRead();
    // Non-zero: only kinds 18, 19, 22 and system messages may be dispatched.
    virtual int32_t IsHoldingMessages() { return 0; }
    virtual int32_t HandleMessage19(int32_t sender, Message& message) { return 0; }
    virtual int32_t PlayerAdded(int32_t player) { return 0; }
    virtual void HandleMessage21(int32_t sender, Message& message) {}
    // Non-zero keeps the seat.
    virtual int32_t PlayerRemoved(int32_t player) = 0;
    virtual void HandleMessage129(int32_t sender, Message& message) {}
    // 10 x game + stakes index; the low byte goes out in every record.
    virtual int16_t GetTableCode() = 0;
    virtual void HandleMessage20(int32_t sender, std::span<const uint8_t> data) {}
    virtual void HandleMessage23(int32_t sender, std::span<const uint8_t> data) {}
    virtual void HandleServerMessage(int32_t sender, uint8_t kind,
                                     std::span<const uint8_t> data) = 0;
    virtual void Shutdown() = 0;
    // The preferences changed the bank in play, or the player's picture: the table is told.
    virtual void SendPartialBank() {}
    virtual void SendChangeGender() {}

protected:
    ORVO* connection;
};

// Set when a peer of a newer version is met; the adapters then stop handling seat and state
// messages. One flag for the whole program, never cleared.
extern int32_t OutOfDateVersion;
