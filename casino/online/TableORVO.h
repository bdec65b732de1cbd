#pragma once

#include "casino/online/ClientORVO.h"

#include <cstdint>
#include <span>

// What every on-line table adapter does with the server's records: the three kinds go to the
// game, nothing is handled once a newer peer was met, and the game closes only after the
// handler is done with the adapter.
class Gambler;

class TableORVO : public ClientORVO
{
public:
    static constexpr uint8_t kStateKind = 80;
    static constexpr uint8_t kPlayMessageKind = 81;
    static constexpr uint8_t kPlayerKind = 82;

    using ClientORVO::ClientORVO;

    void HandleServerMessage(int32_t sender, uint8_t kind, std::span<const uint8_t> data) override;
    // The local player's seat 0-3, or -1.
    int32_t OwnSeat() const;
    // "[Network] Bot=1": the local seat is played by the table's computer logic through the
    // human's own calls, so that unattended copies can play the server's rounds.
    bool IsBotPlaying() const { return botPlays; }

protected:
    virtual void HandleState(std::span<const uint8_t> data) = 0;
    virtual void HandlePlay(std::span<const uint8_t> data) = 0;
    virtual void HandlePlayer(std::span<const uint8_t> data) = 0;
    // A peer of a newer version: the message box, the waiting room, and the game closed once
    // the record in hand is over.
    void CloseOutOfDate(const char* text);

private:
    static bool ReadBotSetting();

    bool closing = false;
    bool botPlays = ReadBotSetting();
};
