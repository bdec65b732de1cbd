/*
 * Maps rolls, points and table situations to group numbers through constant tables and switches,
 * keeping no state between calls. The winners' call is a search: a table pairs tests on the roll
 * with groups, and a random start varies which of several true tests is reported. The come-out and
 * point lookups give -1 for a total outside 2 to 12, while DiceOutGroup and BanterGroup end in a
 * default and so give a group for whatever they are passed.
 */
#include "games/craps/CrapsCalls.h"

#include <array>
#include <span>

namespace CrapsCalls
{
namespace
{

// A test may stand in a table twice with different groups: IsSingleComePointWin gives 2025 or
// 3450, depending on which of its entries the search meets first.
struct WinnersCall
{
    bool (CrapsRollTests::*test)() const;
    int32_t group;
};

// Tried first: the calls that name the point or a come point.
constexpr std::array<WinnersCall, 8> kFirstCalls = {{
    {&CrapsRollTests::IsSingleComePointWin, 2025},
    {&CrapsRollTests::IsSingleDontComePointWin, 3375},
    {&CrapsRollTests::IsMultipleComePointWin, 2025},
    {&CrapsRollTests::IsMultipleDontComePointWin, 3375},
    {&CrapsRollTests::IsMultipleComePointWin, 3475},
    {&CrapsRollTests::IsSingleComePointWin, 3450},
    {&CrapsRollTests::IsPassLineWin, 2250},
    {&CrapsRollTests::IsDontPassWin, 3350},
}};

// Reached only when no test of the first table holds, so a pass line win keeps a field win on the
// same roll from being called.
constexpr std::array<WinnersCall, 20> kSecondCalls = {{
    {&CrapsRollTests::IsComeWin, 2025},       {&CrapsRollTests::IsDontComeWin, 3375},
    {&CrapsRollTests::IsFieldWin, 2050},      {&CrapsRollTests::IsHardwayRoll, 2125},
    {&CrapsRollTests::IsAnyCrapsWin, 3100},   {&CrapsRollTests::IsTwoWin, 3150},
    {&CrapsRollTests::IsThreeWin, 3200},      {&CrapsRollTests::IsTwelveWin, 3175},
    {&CrapsRollTests::IsAnySevenWin, 3225},   {&CrapsRollTests::IsHornWin, 3525},
    {&CrapsRollTests::IsBigSixWin, 2075},     {&CrapsRollTests::IsBigEightWin, 2100},
    {&CrapsRollTests::IsElevenWin, 3125},     {&CrapsRollTests::IsPlaceBetWin, 2150},
    {&CrapsRollTests::IsBuyBetWin, 3300},     {&CrapsRollTests::IsPlaceToLoseWin, 3275},
    {&CrapsRollTests::IsLayWin, 3325},        {&CrapsRollTests::IsSevenOutDontSideWin, 3250},
    {&CrapsRollTests::IsComeOutTwoWin, 3400}, {&CrapsRollTests::IsComeOutThreeWin, 3425},
}};

// Starts after a random entry and goes round, so that the entry drawn is tried last.
int32_t SearchFrom(std::span<const WinnersCall> calls, const CrapsRollTests& tests, DrawBelow draw)
{
    const auto size = static_cast<uint32_t>(calls.size());
    const uint32_t start = draw(size);
    // Running to size inclusive tries each entry once: with 8 entries and a start of 6 the order
    // is 7, 0, 1 and so on to 6.
    for (uint32_t step = 1; step <= size; ++step)
    {
        const WinnersCall& call = calls[(start + step) % size];
        if ((tests.*call.test)())
            return call.group;
    }
    return -1;
}

} // namespace

int32_t ChooseWinnersCall(const CrapsRollTests& tests, DrawBelow draw)
{
    const int32_t group = SearchFrom(kFirstCalls, tests, draw);
    return group >= 0 ? group : SearchFrom(kSecondCalls, tests, draw);
}

int32_t ComeOutRollGroup(int32_t total)
{
    // The two leading -1 entries let the total itself be the index, so a total of 7 reads 2175.
    constexpr std::array<int32_t, 13> kGroups = {-1,   -1,   2375, 2425, 2550, 2650, 2725,
                                                 2175, 2825, 2925, 3000, 2200, 2475};
    return total >= 2 && total <= 12 ? kGroups[total] : -1;
}

int32_t PointRollGroup(int32_t total, bool hard, bool comeBet)
{
    // Only 4, 6, 8 and 10 look at hard, and only 2, 3 and 12 look at comeBet, which folds all
    // three into 2500.
    switch (total)
    {
        case 2:
            return comeBet ? 2500 : 2350;
        case 3:
            return comeBet ? 2500 : 2400;
        case 4:
            return hard ? 2600 : 2525;
        case 5:
            return 2625;
        case 6:
            return hard ? 2775 : 2700;
        case 7:
            return 2300;
        case 8:
            return hard ? 2875 : 2800;
        case 9:
            return 2900;
        case 10:
            return hard ? 3050 : 2975;
        case 11:
            return 3075;
        case 12:
            return comeBet ? 2500 : 2450;
        default:
            return -1;
    }
}

int32_t DiceOutGroup(int32_t point)
{
    switch (point)
    {
        case 4:
            return 2575;
        case 5:
            return 2675;
        case 6:
            return 2750;
        case 8:
            return 2850;
        case 9:
            return 2950;
        case 10:
            return 3025;
        default:
            return 2325;
    }
}

int32_t BanterGroup(const BanterSituation& situation)
{
    constexpr int32_t kHotShooter = 2225;
    constexpr int32_t kPlain = 2000;
    // The order ranks the situations: a streak of 3 with the point on still gives 2225, while a
    // streak of 2 with the point on gives 2000 whatever the other fields say.
    if (situation.shooterStreak >= 3)
        return kHotShooter;
    if (situation.pointOn)
        return kPlain;
    if (situation.sameShooter && situation.activePlayers > 1 && situation.lastWasWin)
        return 3550;
    if (situation.newShooterNotRolled)
        return 2275;
    return kPlain;
}

} // namespace CrapsCalls
