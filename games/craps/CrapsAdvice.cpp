/*
 * Chooses the tutorial wording from the point and a snapshot of the bets held, keeping nothing
 * between calls. With the point off, each function gives a fixed text or tests the line bets
 * alone. With it on, the texts are glued together from paragraphs in a fixed order, and the
 * missing-bet test checks the come side, then the line odds, then the caller's own answer.
 */
#include "games/craps/CrapsAdvice.h"

namespace CrapsAdvice
{
namespace
{
constexpr const char* kComeOutBetting =
    "Come Out Roll:  Now is the time to make your Pass Line or Don't Pass Line bets! To set your "
    "bet amount, use the scrolling chip buttons in the lower-right corner of the screen.\n\nOnce "
    "you have set your desired bet amount, click on the area of the craps table corresponding to "
    "the type of bet you want to make. For example, click on the area marked Pass Line to make a "
    "Pass Line bet.";
constexpr const char* kPointBetting =
    "Pass Line Point Established:  Now is the time to take your free odds bet on the Pass Line! "
    "Assuming that the max odds option is enabled, all you need to do is click on your Pass Line "
    "bet.\n\nMid-Game Roll:  Now is the time to make your Come or Don't Come bets! To set your "
    "bet amount, use the scrolling chip buttons in the lower-right corner of the screen.\n\nOnce "
    "you have your desired amount, click on the area of the Craps table corresponding to the "
    "type of bet you want.  For example, click on the area marked Come to make a Come bet.";
// Opens with a blank line because it is appended straight onto kPointBetting.
constexpr const char* kComePointBetting =
    "\n\nCome Point Established:  Now is the time to take your free odds on your Come Bet! "
    "Assuming that the max odds option is enabled, all you need to do is click on your placed "
    "Come bet (which has been moved to the Come Point number).";
constexpr const char* kComeOutStrategy =
    "Come Out Roll: Bet the Pass Line or Don't Pass Line.\n\nReason: Betting the Pass Line or "
    "Don't Pass Line is one of the best bets you can make.\n\nThe house advantage is only 1.4% "
    "and drops down to 0.6% if you take double free odds on your Pass Line or Don't Pass bet.  "
    "As a comparison, center (also known as proposition) bets range from a house advantage of 3% "
    "to 17% -- Yikes!";
// Ends with a blank line because a come paragraph may follow. The two come paragraphs carry none,
// as they are never used together.
constexpr const char* kLineOddsStrategy =
    "Pass Line Point Established: Take free odds on your Pass Line or Don't Pass bet.\n\nReason: "
    "The free odds bets are the best bets a player can make on the craps table.  The house pays "
    "off at true odds and therefore its advantage is 0.0%.  That's right, the house has "
    "absolutely no advantage on free odds bets, hence the name: free odds.  Always take the "
    "maximum multiple of free odds that the casino is offering.\n\n";
constexpr const char* kComeStrategy =
    "Mid-Game Roll: Bet the Come or Don't Come Bar.\n\nReason: Betting the Come or Don't Come "
    "Bar is one of the best bets you can make.  The house pays off at even money for this bet "
    "and therefore its advantage is only 1.4% and drops down to 0.6% if you take double free "
    "odds on your Come or Don't Come bet. As a comparison, center (also known as proposition) "
    "bets range from a house advantage of 3% to 17% -- Yikes!";
constexpr const char* kComeOddsStrategy =
    "Come Point Established: Take free odds on your Come or Don't Come bet.\n\nReason: The free "
    "odds bets are the best bets a player can make on the craps table. The house advantage is "
    "0.0%.  That's right, the house has absolutely no advantage on free odds bets, hence the "
    "name: free odds. Always take the maximum multiple of free odds that the casino is "
    "offering. See the Betting item to learn how to place this bet.";

bool HasComeSide(const Holdings& held)
{
    return held.come || held.comePoint || held.dontCome || held.dontComePoint;
}
} // namespace

std::string BettingText(bool pointOn, const Holdings& held)
{
    if (!pointOn)
        return kComeOutBetting;
    std::string text = kPointBetting;
    // Only a come bet that has its point adds this paragraph; dontComePoint leaves the text
    // unchanged.
    if (held.comePoint)
        text += kComePointBetting;
    return text;
}

// With the point on, a seat holding passLine, passOdds and come gets an empty string unless
// forceOddsAdvice is set: its line bet has odds, its come side is covered and no come point exists
// yet.
std::string StrategyText(bool pointOn, const Holdings& held, bool forceOddsAdvice)
{
    if (!pointOn)
        return kComeOutStrategy;
    std::string text;
    // Each line bet is matched with its own odds, so passOdds does not excuse a dontPass without
    // dontPassOdds. forceOddsAdvice adds the paragraph even for a seat with no line bet.
    if (forceOddsAdvice || (held.passLine && !held.passOdds) ||
        (held.dontPass && !held.dontPassOdds))
        text += kLineOddsStrategy;
    // This test and the next cannot both pass, since a come or don't-come point already counts as
    // a come side.
    if (!HasComeSide(held))
        text += kComeStrategy;
    if (held.comePoint || held.dontComePoint)
        text += kComeOddsStrategy;
    return text;
}

bool IsMissingRecommendedBet(bool pointOn, const Holdings& held, bool comeOddsMissing)
{
    // On the come-out either line bet is enough, and comeOddsMissing is ignored.
    if (!pointOn)
        return !held.passLine && !held.dontPass;
    if (!(held.come || held.comePoint) && !(held.dontCome || held.dontComePoint))
        return true;
    // Odds on either side satisfy this. A seat with neither counts as missing a bet even when it
    // has no line bet to put odds on.
    if (!held.passOdds && !held.dontPassOdds)
        return true;
    return comeOddsMissing;
}
} // namespace CrapsAdvice
