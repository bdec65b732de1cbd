#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The keno history: the number of the game about to be drawn in a cycle of 1000, and the 20
// numbers of each game's draw. The file is 20,024 bytes: the game number, an unused draw slot,
// then the draws of games 1 to 1000.
class KenoHistory
{
public:
    static constexpr std::size_t kSize = 20024;
    static constexpr int32_t kGames = 1000;
    static constexpr std::size_t kDrawSize = 20;
    static constexpr uint8_t kHighestNumber = 80;
    static constexpr const char* kFileName = "vlmkn.hst";

    using Draw = std::array<uint8_t, kDrawSize>;

    // Game 1, every draw empty.
    KenoHistory() { Reset(); }
    void Reset();

    // False, leaving the history as it was, unless `size` is exactly the file's and the game
    // number lies in 1 to 1000.
    bool Read(const uint8_t* bytes, std::size_t size);
    void Write(uint8_t* bytes) const; // kSize bytes
    // The file in the folder of the settings file.
    static std::string Path();
    bool Load();
    // False when the file could not be replaced.
    bool Save() const;

    int32_t GetGameNumber() const { return gameNumber; }
    // The game just drawn: the one before the current, 1000 before game 1.
    int32_t GetPreviousGame() const { return gameNumber == 1 ? kGames : gameNumber - 1; }
    // To the next game; after 1000 comes 1.
    void Advance() { gameNumber = gameNumber == kGames ? 1 : gameNumber + 1; }

    // The draw of game 1 to 1000; any other game has an empty draw.
    const Draw& GetDraw(int32_t game) const;
    void SetDraw(int32_t game, const Draw& draw);
    // 20 different numbers from 1 to 80 from the application's generator.
    static Draw DrawNumbers();
    // 20 different numbers from 1 to 80.
    static bool IsDraw(const Draw& draw);
    // Gives every game whose stored draw is no draw (an empty history, a damaged file) a new
    // one from the application's generator, so that no ticket is ever settled against zeros.
    // The number of draws made.
    int32_t DrawMissingGames();

private:
    int32_t gameNumber = 1;
    // Slot 0 is the file's unused slot.
    std::array<Draw, kGames + 1> draws{};
};
