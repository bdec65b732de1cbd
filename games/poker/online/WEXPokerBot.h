#pragma once

#include "engine/platform/Random.h"

#include <array>
#include <cstdint>

class WEXRoomPoker;

// The test tooling's player ("[Network] Bot=1"): it answers the local seat's poker dialogs
// through their buttons, as a person would click them, by a seeded policy: it antes, checks
// or calls, at times raises or folds, and draws to what it holds.
class WEXPokerBot
{
public:
    // Frames between a dialog's opening and the bot's click.
    static constexpr int32_t kThinkFrames = 20;

    // The setting is read once, when the room is built.
    static bool Wanted();

    WEXPokerBot();
    // Once a frame from the room.
    void Update(WEXRoomPoker& room);

    // Card positions 0-4 that hold no pair or better, the highest ranks kept, at most three.
    static std::array<bool, 5> Discards(const std::array<uint8_t, 5>& cards);

private:
    void Answer(WEXRoomPoker& room);

    Random random;
    int32_t waited = 0;
};
