#pragma once

#include "engine/platform/headless/HeadlessPlatform.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

class Game;
class PokerGame;
class RoomPoker;
class SteppedApplication;
class kelPlane;

// The poker room played headless in this process, as fast as the frames can be stepped: the
// game's own speed, sound and animation options are all off, the clock is the headless one, and
// the human's chair checks or calls every bet, draws as the discard hint says and answers every
// other question by the dialog's default (Baseball's pot it matches). Between hands each computer
// chair takes the personality its seating names and every bank is set back, so nobody goes broke
// and the limits stay those of the stakes.
class StrengthTable
{
public:
    static constexpr int32_t kStakes = 10;
    static constexpr int32_t kBank = 5000;
    // A hand that has not ended in this many frames is counted as stalled and the run stops.
    static constexpr int32_t kHandFrameLimit = 250'000;

    struct Hand
    {
        // Dollars won by chair, and the personality there (0 for the always-call chair, -1 empty).
        std::array<int64_t, 8> won{};
        std::array<int32_t, 8> personality{};
        // Money was neither made nor lost at the table.
        bool whole = true;
        bool finished = true;
        // The always-call chair folded: it was not asked, so it played a suggestion instead.
        bool callerFolded = false;
        int64_t frames = 0;
    };

    // programFolder holds the resource package the room's pictures come from.
    StrengthTable(const std::filesystem::path& programFolder, uint32_t seed);
    ~StrengthTable();
    StrengthTable(const StrengthTable&) = delete;
    StrengthTable& operator=(const StrengthTable&) = delete;

    // Sits down at the game; false when the table never waits for a deal.
    bool Enter(int32_t gameId, int32_t computerChairs);
    // Plays hand number `hand` of the run (which picks the seating).
    Hand PlayHand(int64_t hand);
    // The early-round bet, in dollars.
    int32_t BigBlind() const;

private:
    PokerGame& Table() const;
    bool DealShown() const;
    void RunOneFrame();
    void Seat(int64_t hand, Hand& result);
    void AnswerHuman();
    bool AnswerCasino();
    void AnswerHouseRules();
    void Type(uint8_t key);

    std::filesystem::path folder;
    std::filesystem::path previousFolder;
    HeadlessPlatform platform;
    std::unique_ptr<SteppedApplication> application;
    std::unique_ptr<Game> game;
    RoomPoker* room = nullptr;
    int32_t chairs = 7;
};
