#pragma once

#include <cstdint>

class Random;

// How many dollars a computer character bets: the count bet grown by its betting style, jittered
// and capped, and in a tournament played to the standings. Every sum is done in 64 bits, so no
// bank the limits allow can wrap a formula.
struct BjComputerBet
{
    static constexpr int32_t kStyles = 8;
    // Style 4 may bet a share of its cap, style 5 bets the count bet unlimited.
    static constexpr int32_t kShareStyle = 4;
    static constexpr int32_t kAllInStyle = 5;

    // All in whole dollars.
    int64_t minimum = 0;
    int64_t maximum = 0;
    int64_t bank = 0;
    int32_t trueCount = 0;
    bool online = false;
    bool tournament = false;
    int64_t leaderBank = 0;
    int64_t leaderMargin = 0;
    int32_t totalRounds = 0;
    int32_t roundsPlayed = 0;

    // The bet the true count asks for, at most the bank.
    int64_t CountBet() const;
    // `shoe` draws the tournament rules' numbers; the styles draw from the application's
    // generator. 0 means no bet.
    int64_t Choose(int32_t style, Random& shoe) const;

private:
    int64_t TournamentBet(int32_t style, Random& shoe) const;
    int64_t StandingsBet(bool final, int64_t cap, int32_t style, Random& shoe) const;
    int64_t NormalBet(int32_t style, int64_t cap) const;
    int32_t Aggressiveness() const;
};
