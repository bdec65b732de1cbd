#pragma once

#include <string>

// The craps tutorial's two topics for the human whose turn it is, from the point and the bets
// the human holds.
namespace CrapsAdvice
{
struct Holdings
{
    bool passLine = false;
    bool passOdds = false;
    bool dontPass = false;
    bool dontPassOdds = false;
    bool come = false;
    bool comePoint = false;
    bool dontCome = false;
    bool dontComePoint = false;
};

inline constexpr const char* kBettingTitle = "Betting";
inline constexpr const char* kStrategyTitle = "Strategy";

std::string BettingText(bool pointOn, const Holdings& held);
// Empty when no advice applies.
std::string StrategyText(bool pointOn, const Holdings& held, bool forceOddsAdvice);
// Some recommended bet is missing; `comeOddsMissing` is the answer of the come and don't-come
// point odds tests.
bool IsMissingRecommendedBet(bool pointOn, const Holdings& held, bool comeOddsMissing);
} // namespace CrapsAdvice
