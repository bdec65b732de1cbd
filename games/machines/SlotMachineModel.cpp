/*
 * Holds the fixed tables of the slot machine kinds and plays spins against them without touching
 * the screen. SetUp fixes the kind, and Info turns it into the strips, combinations and pays that
 * the other methods read. A spin runs from ChooseStops through SetStops, which sets the line
 * stops, to EvaluateLines, which matches them and adds up the win. Coins must be bet before the
 * valuation, because the coins bet decide the pay row or the lines that count. Credits and bets
 * are coin counts; the denomination matters only when coins are turned into money or back.
 */
#include "games/machines/SlotMachineModel.h"

#include "engine/platform/DebugPrint.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <climits>
#include <span>
#include <utility>

namespace
{

using Strip = std::array<int8_t, SlotMachineModel::kStops>;
using StripSet = std::array<Strip, SlotMachineModel::kReels>;
using Combination = SlotMachineModel::Combination;
constexpr int8_t kAny = SlotMachineModel::kAny;

// The values index kStripSets, so the names must stay in the order of its rows.
enum StripSetName
{
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H
};

// Indexed by strip set, then reel, then stop. How often a symbol stands on a strip sets its odds:
// set A has a single 6 on each reel, so with even draws 6, 6, 6 comes up once in 20 * 20 * 20 =
// 8000 spins.
constexpr std::array<StripSet, 8> kStripSets = {{
    {{{3, 4, 2, 0, 2, 3, 1, 3, 0, 2, 3, 1, 3, 5, 0, 2, 3, 6, 1, 2},
      {1, 2, 0, 6, 4, 0, 3, 1, 1, 2, 5, 4, 3, 1, 4, 0, 2, 2, 1, 4},
      {4, 4, 4, 0, 0, 3, 5, 2, 1, 0, 4, 6, 4, 3, 0, 2, 3, 4, 4, 0}}},
    {{{0, 2, 3, 6, 0, 1, 2, 0, 3, 2, 3, 0, 5, 2, 4, 3, 1, 0, 6, 2},
      {1, 0, 2, 4, 5, 3, 1, 2, 4, 3, 1, 2, 0, 3, 1, 1, 0, 4, 6, 4},
      {0, 4, 0, 4, 3, 2, 1, 5, 1, 0, 3, 2, 4, 0, 1, 3, 4, 4, 0, 6}}},
    {{{3, 2, 3, 0, 6, 3, 2, 3, 3, 4, 1, 0, 2, 5, 2, 3, 1, 2, 0, 4},
      {1, 2, 4, 0, 3, 1, 2, 4, 3, 5, 4, 1, 2, 1, 0, 3, 1, 2, 6, 4},
      {0, 4, 0, 4, 3, 2, 6, 4, 3, 0, 1, 2, 4, 0, 5, 3, 4, 1, 0, 2}}},
    {{{0, 4, 3, 2, 1, 3, 0, 1, 2, 3, 6, 1, 3, 2, 0, 1, 2, 5, 3, 2},
      {1, 2, 4, 3, 0, 4, 2, 1, 1, 1, 0, 4, 1, 2, 3, 5, 3, 0, 1, 6},
      {4, 0, 3, 4, 0, 2, 4, 3, 0, 4, 5, 4, 0, 4, 0, 2, 3, 6, 4, 0}}},
    {{{3, 3, 2, 1, 2, 3, 5, 1, 3, 2, 4, 3, 0, 3, 2, 6, 3, 2, 1, 6},
      {2, 1, 3, 4, 6, 2, 4, 1, 1, 1, 3, 4, 2, 1, 2, 3, 4, 5, 1, 4},
      {0, 4, 3, 0, 5, 4, 0, 4, 2, 0, 4, 4, 6, 3, 4, 0, 4, 2, 4, 3}}},
    {{{3, 2, 3, 1, 5, 2, 4, 3, 0, 1, 2, 3, 2, 6, 2, 3, 1, 3, 4, 5},
      {4, 1, 2, 3, 4, 2, 1, 6, 4, 3, 1, 5, 1, 2, 1, 4, 3, 4, 2, 1},
      {4, 3, 4, 2, 4, 3, 6, 2, 4, 0, 3, 4, 2, 3, 4, 5, 4, 0, 4, 1}}},
    {{{2, 3, 1, 3, 2, 1, 5, 3, 6, 0, 3, 2, 3, 2, 4, 1, 2, 3, 6, 3},
      {1, 4, 3, 2, 1, 3, 1, 4, 2, 6, 4, 1, 2, 4, 5, 1, 2, 4, 1, 3},
      {4, 4, 3, 0, 0, 4, 3, 4, 4, 0, 2, 3, 4, 5, 0, 2, 4, 4, 6, 0}}},
    {{{0, 3, 1, 2, 3, 0, 2, 1, 2, 4, 0, 3, 2, 3, 0, 3, 0, 4, 5, 6},
      {2, 1, 0, 0, 1, 2, 3, 4, 1, 2, 6, 3, 0, 3, 1, 4, 2, 4, 5, 0},
      {1, 0, 5, 0, 3, 2, 0, 1, 2, 0, 3, 6, 3, 2, 4, 4, 2, 4, 0, 4}}},
}};

// The combinations in the order they are tried; the sets share the first five.
constexpr std::array<Combination, 7> kCombinationsAtoD = {{{{1, kAny, kAny}},
                                                           {{1, 1, kAny}},
                                                           {{2, 2, 2}},
                                                           {{3, 3, 3}},
                                                           {{4, 4, 4}},
                                                           {{5, 5, 5}},
                                                           {{6, 6, 6}}}};
// The two mixed combinations ending in 6 push 6, 6, 6 to index 8, so an index means something only
// together with its own table.
constexpr std::array<Combination, 9> kCombinationsE = {{{{1, kAny, kAny}},
                                                        {{1, 1, kAny}},
                                                        {{2, 2, 2}},
                                                        {{3, 3, 3}},
                                                        {{4, 4, 4}},
                                                        {{4, 4, 6}},
                                                        {{5, 5, 5}},
                                                        {{5, 5, 6}},
                                                        {{6, 6, 6}}}};
constexpr std::array<Combination, 8> kCombinationsF = {{{{1, kAny, kAny}},
                                                        {{1, 1, kAny}},
                                                        {{2, 2, 2}},
                                                        {{3, 3, 3}},
                                                        {{4, 4, 4}},
                                                        {{4, 4, 6}},
                                                        {{5, 5, 5}},
                                                        {{6, 6, 6}}}};
// Here 2, 5, 2 follows 6, 6, 6, so the top combination is not the last entry and has to be found
// through the kind's top.
constexpr std::array<Combination, 8> kCombinationsGH = {{{{1, kAny, kAny}},
                                                         {{1, 1, kAny}},
                                                         {{2, 2, 2}},
                                                         {{3, 3, 3}},
                                                         {{4, 4, 4}},
                                                         {{5, 5, 5}},
                                                         {{6, 6, 6}},
                                                         {{2, 5, 2}}}};

// Pays in coins by combination index; one row a coin count, or one row whatever the coins.
using PayRow = std::array<int32_t, 9>;
// The rows are for 1, 2 and 3 coins. With seven combinations the last two entries of a row stay
// zero, and no valid index reaches them.
constexpr std::array<PayRow, 3> kPayA = {{{2, 5, 10, 20, 50, 100, 1000},
                                          {4, 10, 20, 40, 100, 200, 2500},
                                          {6, 15, 30, 60, 150, 300, 5000}}};
constexpr std::array<PayRow, 2> kPayC = {
    {{2, 5, 10, 20, 50, 100, 1000}, {4, 10, 20, 40, 100, 200, 2500}}};
constexpr std::array<PayRow, 3> kPayD = {{{2, 5, 10, 20, 50, 100, 1000},
                                          {4, 10, 20, 40, 100, 200, 2000},
                                          {6, 15, 30, 60, 150, 300, 3000}}};
constexpr std::array<PayRow, 5> kPayE = {{{2, 5, 10, 20, 20, 20, 50, 100, 200},
                                          {4, 10, 20, 40, 40, 40, 100, 200, 500},
                                          {6, 15, 30, 60, 60, 60, 150, 300, 1000},
                                          {8, 20, 40, 80, 80, 80, 200, 400, 2500},
                                          {10, 25, 50, 100, 100, 100, 250, 500, 5000}}};
constexpr std::array<PayRow, 3> kPayF = {{{2, 5, 10, 14, 18, 18, 100, 200},
                                          {4, 10, 20, 28, 36, 36, 250, 500},
                                          {6, 15, 30, 42, 54, 54, 750, 1500}}};
// The single row keeps a line's pay the same for any bet; further coins buy further lines instead.
constexpr std::array<PayRow, 1> kPayH = {{{5, 7, 10, 20, 20, 100, 100, 50}}};
constexpr std::array<PayRow, 1> kPayG = {{{12, 30, 60, 84, 108, 300, 1000, 30}}};

} // namespace

// Stands outside the unnamed namespace because the header declares it for the return type of Info.
struct SlotMachineKindInfo
{
    StripSetName strips;
    int32_t maxCoins;
    int32_t lines;
    std::span<const Combination> combinations;
    // Index in combinations of the entry that raises the flags in GetPayout.
    int32_t top;
    // Either one row for each coin count up to maxCoins, or a single row on the three-line kinds.
    std::span<const PayRow> pays;
};

namespace
{

using KindInfo = SlotMachineKindInfo;

// The position is the kind number. Kinds 11 and 12 are the three-line machines, and GetPayout and
// SlotsLights also tell them by number, so a row put in before them would break those tests.
const std::array<KindInfo, SlotMachineModel::kKinds> kKindInfo = {{
    {A, 3, 1, kCombinationsAtoD, 6, kPayA},
    {B, 3, 1, kCombinationsAtoD, 6, kPayA},
    {C, 2, 1, kCombinationsAtoD, 6, kPayC},
    {D, 3, 1, kCombinationsAtoD, 6, kPayD},
    {A, 3, 1, kCombinationsAtoD, 6, kPayA},
    {B, 3, 1, kCombinationsAtoD, 6, kPayA},
    {F, 3, 1, kCombinationsF, 7, kPayF},
    {E, 5, 1, kCombinationsE, 8, kPayE},
    {D, 3, 1, kCombinationsAtoD, 6, kPayD},
    {F, 3, 1, kCombinationsF, 7, kPayF},
    {E, 5, 1, kCombinationsE, 8, kPayE},
    {H, 3, 3, kCombinationsGH, 6, kPayH},
    {G, 3, 3, kCombinationsGH, 6, kPayG},
}};

int32_t Wrap(int32_t stop)
{
    // A C++ remainder keeps the sign of the dividend, so stop -1 first gives -1; adding 20 makes
    // it 19, and the second remainder brings sums of 20 and more back into 0 to 19.
    return ((stop % SlotMachineModel::kStops) + SlotMachineModel::kStops) %
           SlotMachineModel::kStops;
}

} // namespace

// Looks the row up by the current kind on each call, so strips, combinations and pays always
// change together.
const SlotMachineKindInfo& SlotMachineModel::Info() const
{
    return kKindInfo[std::clamp(kind, 0, kKinds - 1)];
}

// Starts the pull counters and result flags afresh but leaves credits, coins bet, win and line
// stops as they were.
void SlotMachineModel::SetUp(int32_t machineKind, bool grandPrize, int32_t denominationCode)
{
    kind = std::clamp(machineKind, 0, kKinds - 1);
    denomination = denominationCode;
    grandPrizeMachine = grandPrize;
    timesPulled = 0;
    timesAllowed = 0;
    topCombinationHit = false;
    jackpotWon = false;
    if (kind == kProgressiveKind)
    {
        if (RandomRange(1, 100) <= 5)
        {
            kind = kBrokenKind;
            DebugPrint("Playing broken fruit!!!!!!!!!\n");
            // Allows 30 to 59 pulls; IsDueForMaintenance turns true on the first pull beyond that
            // number.
            timesAllowed = 30 + static_cast<int32_t>(RandomBelow(30));
        }
        // Applies whether or not the machine turned broken, and overrides what the caller asked
        // for.
        grandPrizeMachine = false;
    }
    // Read last, because Info follows the kind and the kind may just have changed.
    maxCoins = Info().maxCoins;
}

int32_t SlotMachineModel::GetTopCombination() const
{
    return Info().top;
}

int32_t SlotMachineModel::GetCombinationCount() const
{
    return static_cast<int32_t>(Info().combinations.size());
}

// An index out of range gets the nearest entry. The reference points into a static table, so it
// outlives a change of kind.
const SlotMachineModel::Combination& SlotMachineModel::GetCombination(int32_t index) const
{
    const auto& combinations = Info().combinations;
    return combinations[std::clamp(index, 0, static_cast<int32_t>(combinations.size()) - 1)];
}

int32_t SlotMachineModel::SymbolAt(int32_t reel, int32_t stop) const
{
    return kStripSets[Info().strips][std::clamp(reel, 0, kReels - 1)][Wrap(stop)];
}

void SlotMachineModel::ChooseStops(DrawBelow draw)
{
    Stops draws;
    for (int32_t& stop : draws)
        stop = static_cast<int32_t>(draw(kStops));
    // A three-line machine takes six draws and the last three replace the first, so a scripted
    // draw function has to supply all six.
    if (Info().lines > 1)
    {
        for (int32_t& stop : draws)
            stop = static_cast<int32_t>(draw(kStops));
    }
    SetStops(draws);
}

void SlotMachineModel::SetStops(const Stops& draws)
{
    const auto [r1, r2, r3] = draws;
    if (Info().lines == 1)
    {
        // The other two lines keep their old stops, which does no harm because ValuesLine rejects
        // them on a one-line machine.
        lineStops[0] = {Wrap(r1), Wrap(r2), Wrap(r3)};
        return;
    }
    lineStops[0] = {Wrap(r1 - 1), Wrap(r2 - 1), Wrap(r3 - 1)};
    lineStops[1] = {Wrap(r1), Wrap(r2 - 1), Wrap(r3 - 2)};
    lineStops[2] = {Wrap(r1 - 2), Wrap(r2 - 1), Wrap(r3)};
    DebugPrint("Reel1    Reel2    Reel3\n");
    DebugPrint(" %d        %d       %d\n", r1, r2, r3);
    DebugPrint(" %d        %d       %d\n", lineStops[0][0], lineStops[0][1], lineStops[0][2]);
    DebugPrint(" %d        %d       %d\n", Wrap(r1 - 2), Wrap(r2 - 2), Wrap(r3 - 2));
    DebugPrint("WinLine1: %d %d %d, WinLine2: %d %d %d, WinLine3: %d %d %d\n", lineStops[0][0],
               lineStops[0][1], lineStops[0][2], lineStops[1][0], lineStops[1][1], lineStops[1][2],
               lineStops[2][0], lineStops[2][1], lineStops[2][2]);
}

bool SlotMachineModel::ValuesLine(int32_t line) const
{
    if (line == 0)
        return true;
    return Info().lines > 1 && coinsBet > line;
}

bool SlotMachineModel::Matches(int32_t line, const Combination& combination) const
{
    for (int32_t reel = 0; reel < kReels; ++reel)
    {
        const int8_t wanted = combination.symbols[reel];
        // The first reel is compared even with kAny, and since no strip holds -1, a combination
        // cannot begin with a wildcard.
        if ((reel == 0 || wanted != kAny) && SymbolAt(reel, lineStops[line][reel]) != wanted)
            return false;
    }
    return true;
}

// A line pays its best match only, and the lines are added up. On kind 0 with 2 coins, symbols 1,
// 1, 4 match index 0 for 4 coins and index 1 for 10, so the line pays 10 and keeps index 1. A line
// without a match keeps -1.
void SlotMachineModel::EvaluateLines()
{
    win = 0;
    // GetPayout only ever raises these two flags, so they must be cleared before the first line is
    // valued.
    topCombinationHit = false;
    jackpotWon = false;
    lineCombination.fill(-1);
    for (int32_t line = 0; line < kLines; ++line)
    {
        if (!ValuesLine(line))
            continue;
        int32_t best = 0;
        for (int32_t index = 0; index < GetCombinationCount(); ++index)
        {
            if (!Matches(line, GetCombination(index)))
                continue;
            const int32_t pay = GetPayout(index);
            // Of two matches that pay alike, the later one is the line's combination.
            if (pay >= best)
            {
                best = pay;
                lineCombination[line] = index;
            }
        }
        win += best;
    }
}

// Reading the top combination's pay raises the flags even when no spin has hit it, and they stay
// up until EvaluateLines or SetUp clears them. An index out of range pays 0 and leaves them alone.
int32_t SlotMachineModel::GetPayout(int32_t index)
{
    const KindInfo& info = Info();
    if (index < 0 || index >= GetCombinationCount())
        return 0;
    // Row 0 is for one coin. With no coins bet the clamp picks that row too, instead of row -1.
    const int32_t row = info.pays.size() == 1
                            ? 0
                            : std::clamp(coinsBet, 1, static_cast<int32_t>(info.pays.size())) - 1;
    if (index == info.top)
    {
        topCombinationHit = true;
        // The progressive machine gives its jackpot for any bet, the kinds below it only for the
        // maximum bet, and the broken machine never.
        if (kind == kProgressiveKind || (kind < kProgressiveKind && coinsBet == maxCoins))
            jackpotWon = true;
    }
    return info.pays[row][index];
}

// The product is formed in 64 bits and capped, so a huge jackpot cannot overflow. Whole-dollar
// machines drop the rest: 1003 dollars are 200 coins of 5 dollars.
int32_t SlotMachineModel::JackpotCoins(int32_t dollars) const
{
    if (denomination == 0)
        return static_cast<int32_t>(std::min<int64_t>(int64_t{dollars} * 4, INT32_MAX));
    return denomination > 0 ? dollars / denomination : 0;
}

// Seven quarters become 1 dollar and 75 cents. The cents are 75 at most, so they fit the int8_t.
Money SlotMachineModel::CoinsToMoney(int32_t coins) const
{
    if (denomination == 0)
        return MakeMoney(coins / 4, static_cast<int8_t>(coins % 4 * 25));
    const int64_t dollars = int64_t{coins} * denomination;
    return MakeMoney(static_cast<int32_t>(std::clamp<int64_t>(dollars, INT32_MIN, INT32_MAX)), 0);
}

// Rounds down to whole coins: 1 dollar 80 is 7 quarters, with 5 cents left out. Machines of a
// dollar or more ignore the cents altogether.
int32_t SlotMachineModel::MoneyToCoins(const Money& amount) const
{
    if (denomination == 0)
    {
        const int64_t coins = int64_t{amount.dollars} * 4 + amount.cents / 25;
        return static_cast<int32_t>(std::clamp<int64_t>(coins, INT32_MIN, INT32_MAX));
    }
    return denomination > 0 ? amount.dollars / denomination : 0;
}

// Quarters are rounded down, so 7 of them count as 1 dollar.
int64_t SlotMachineModel::DollarValue(int32_t coins) const
{
    return denomination == 0 ? coins / 4 : int64_t{coins} * denomination;
}

// Below the maximum bet the caller must make sure there is a credit, as none is checked here. At
// the maximum, BetMax gives the extra coin back: bet 3 and credits 10 become 4 and 9, then wanted
// is -1 and they return to 3 and 10.
void SlotMachineModel::BetOne()
{
    ++coinsBet;
    --credits;
    if (coinsBet >= maxCoins)
        BetMax();
}

void SlotMachineModel::BetMax()
{
    const int32_t wanted = maxCoins - coinsBet;
    if (credits >= wanted)
    {
        credits -= wanted;
        coinsBet = maxCoins;
        return;
    }
    // Too few credits still bet what there is: with a maximum of 3, bet 1 and credits 1 end as bet
    // 2 and credits 0.
    coinsBet += credits;
    credits = 0;
}

// A negative count takes credits away, stopping at 0; the sum is made in 64 bits so that it can be
// capped.
void SlotMachineModel::AddCredits(int32_t coins)
{
    credits = static_cast<int32_t>(std::clamp<int64_t>(int64_t{credits} + coins, 0, INT32_MAX));
}

// Reads and clears in one step, so a second call answers 0. The coins bet are left for
// TakeCoinsBet.
int32_t SlotMachineModel::TakeCredits()
{
    return std::exchange(credits, 0);
}

int32_t SlotMachineModel::TakeCoinsBet()
{
    return std::exchange(coinsBet, 0);
}
