#pragma once

#include "casino/bank/Money.h"

#include <array>
#include <cstdint>
#include <string>

struct PlayerRecord;

// A player's money statistics as the statistics page shows them: overall, and for one game.
class PlayerStatistics
{
public:
    static constexpr int32_t kLines = 11;
    static constexpr int32_t kNoGame = -1;

    using Lines = std::array<std::string, kLines>;

    // Over the eight games: the total, the game-play nets and the tournament winnings.
    static void Sum(const PlayerRecord& record, Money& total, Money& play, Money& tournament);
    static Lines Format(const PlayerRecord& record, int32_t game);
    // The games with a game-play net and tournament winnings apart.
    static bool HasTournaments(int32_t game);
};
