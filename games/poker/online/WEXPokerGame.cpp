/*
 * Keeps the table's variant and betting limits, judges how a game of its own ends and who leads
 * it, and tears down the objects the table holds. Money drives the limits: AdjustLimits turns the
 * seats' average into limitLevel, and SetLimits then derives the bet amounts from that level, so a
 * new level has no effect on them until SetLimits runs. The end-of-game functions are static and
 * work only from the Purses passed in, so they can be called without changing the table.
 */
#include "games/poker/online/WEXPokerGame.h"

#include "engine/kel/kelActor.h"
#include "engine/kel/kelList.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "engine/platform/FormatMoney.h"
#include "games/poker/online/WEXPokerDeck.h"
#include "games/poker/online/WEXPokerPlayer.h"
#include "games/poker/online/WEXPokerStandingsDialog.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <utility>

namespace
{
// One row per playable variant number. A home game repeats the row of the number seven below it,
// with only homeGame set.
struct VariantRules
{
    int32_t number;
    int32_t kind;
    int32_t family;
    int32_t hiLoMode;
    int32_t homeGame;
};

// Texas Hold'em, 7 Card Stud, 5 Card Draw and its lowball, then their home games.
constexpr VariantRules kVariants[] = {{0, 3, 2, 0, 0},  {3, 1, 1, 0, 0}, {5, 0, 0, 0, 0},
                                      {6, 0, 0, 1, 0},  {7, 3, 2, 0, 1}, {10, 1, 1, 0, 1},
                                      {12, 0, 0, 0, 1}, {13, 0, 0, 1, 1}};

struct LevelLimits
{
    int32_t ante;
    int32_t minimum;
    int32_t maxBeforeDraw;
    int32_t maxAfterDraw;
};

// Levels 1 to 4.
constexpr LevelLimits kLevels[] = {
    {100, 50, 250, 500}, {200, 100, 500, 1000}, {300, 200, 1000, 2000}, {500, 500, 2500, 5000}};

// The highest average money of levels 1 to 3; more is level 4.
constexpr int32_t kLevelCeilings[] = {6000, 8000, 10000};

constexpr int32_t kShortGameHands = 25;
constexpr int32_t kLongGameHands = 50;
constexpr int32_t kCloseMarginPerSeat = 300;

// Must stay in descending order and end with the smallest chip, because ChipFor takes the first
// that fits and falls back on the last.
constexpr WEXPokerGame::Chip kChips[] = {{1000000, 42}, {500000, 39}, {100000, 36}, {50000, 33},
                                         {25000, 30},   {10000, 27},  {5000, 24},   {1000, 21},
                                         {500, 18},     {100, 15},    {50, 12},     {25, 9},
                                         {10, 6},       {5, 3},       {1, 0}};
} // namespace

WEXPokerGame* WEXPokerGame::current = nullptr;

WEXPokerGame::WEXPokerGame()
{
    SetVariant(variant);
}

// The discard pile and the seats' card lists are emptied before the deck is deleted. Each pointer
// is nulled before its object's destructor runs, so nothing reached from there finds a
// half-destroyed part through the table.
WEXPokerGame::~WEXPokerGame()
{
    if (discardPile)
        discardPile->RemoveAll();
    for (WEXPokerPlayer*& seat : seats)
    {
        if (seat)
            seat->EmptyCardLists();
        delete std::exchange(seat, nullptr);
    }
    delete std::exchange(deck, nullptr);
    delete std::exchange(standingsDialog, nullptr);
    delete std::exchange(discardPile, nullptr);
    const auto drop = [](auto*& part) { delete std::exchange(part, nullptr); };
    drop(messageText);
    drop(potText);
    drop(titlePlaque);
    drop(titleText);
    for (kelText*& hint : hintTexts)
        drop(hint);
    for (kelView*& view : views)
        drop(view);
    for (kelActor*& chip : chips)
        drop(chip);
    pot.FreeSeatArrays();
    // Only the table in play clears the pointer; if another has taken its place, that one stays
    // current.
    if (current == this)
        current = nullptr;
}

// Copies the matching row into the fields. An unknown number is still stored in variantSet, but
// the rules of the previous variant remain. The variant field itself is not touched.
void WEXPokerGame::SetVariant(int32_t number)
{
    variantSet = number;
    for (const VariantRules& rules : kVariants)
    {
        if (rules.number != number)
            continue;
        kind = rules.kind;
        family = rules.family;
        hiLoMode = rules.hiLoMode;
        homeGame = rules.homeGame;
        wildRule = splitRule = jacksToOpen = 0;
        if (family == 1)
            showingRule = 0;
    }
}

// The stakes are only stored; the amounts come from limitLevel, which must be set first. Level 2
// gives a blind of 250, bets of 500 and 1000, and an ante of 200.
void WEXPokerGame::SetLimits(int32_t newStakes)
{
    stakes = newStakes;
    betUnit = 1;
    blindOpen = 125 * limitLevel;
    betBeforeDraw = 250 * limitLevel;
    betAfterDraw = 500 * limitLevel;
    // A level outside the table takes the first row, which keeps the index in range.
    const bool known = limitLevel >= 1 && limitLevel <= static_cast<int32_t>(std::size(kLevels));
    const LevelLimits& limits = kLevels[known ? limitLevel - 1 : 0];
    ante = limits.ante;
    minimumBet = limits.minimum;
    maxBetBeforeDraw = limits.maxBeforeDraw;
    maxBetAfterDraw = limits.maxAfterDraw;
}

int32_t WEXPokerGame::LevelForAverage(int32_t average)
{
    // Each ceiling passed adds a level, so an average of exactly 6000 stays at level 1, 6001 gives
    // level 2 and 10001 gives level 4.
    int32_t level = 1;
    for (int32_t ceiling : kLevelCeilings)
        if (average > ceiling)
            ++level;
    return level;
}

bool WEXPokerGame::AdjustLimits(std::span<const int32_t> moneyOfSeatsThatCanPlay)
{
    const int32_t old = limitLevel;
    // With nobody left who can play there is no average to go by: the table drops to level 1.
    limitLevel = 1;
    if (!moneyOfSeatsThatCanPlay.empty())
    {
        // Summed in 64 bits, since several large purses could overflow 32. Purses of 5000, 9000
        // and 10000 average 8000, which is level 2.
        const int64_t total = std::accumulate(moneyOfSeatsThatCanPlay.begin(),
                                              moneyOfSeatsThatCanPlay.end(), int64_t{0});
        const auto count = static_cast<int64_t>(moneyOfSeatsThatCanPlay.size());
        limitLevel = LevelForAverage(static_cast<int32_t>(total / count));
    }
    SetLimits(stakes);
    // A drop in level takes effect too, but returns false.
    return limitLevel > old;
}

std::string WEXPokerGame::LimitsText() const
{
    char minimum[32];
    char before[32];
    char after[32];
    return std::string("Minimum bet: ") + FormatMoney(minimumBet, minimum) +
           "\nMaximum bet before draw: " + FormatMoney(maxBetBeforeDraw, before) +
           "\nMaximum bet after draw: " + FormatMoney(maxBetAfterDraw, after);
}

// An amount of 75 gives the 50 chip, whose first cel is 12.
WEXPokerGame::Chip WEXPokerGame::ChipFor(int32_t amount)
{
    for (const Chip& chip : kChips)
        if (chip.value <= amount)
            return chip;
    return std::end(kChips)[-1];
}

int32_t WEXPokerGame::HandLimit(int32_t gameLength)
{
    if (gameLength == 0)
        return 0;
    return gameLength == 1 ? kShortGameHands : kLongGameHands;
}

std::optional<WEXPokerGame::GameOver> WEXPokerGame::CheckGameOver(const Purses& seats,
                                                                  int32_t gameLength,
                                                                  int32_t handsAnswered,
                                                                  bool online)
{
    if (online)
        return std::nullopt;
    const int32_t own = seats[kLocalSeat].money;
    // Tested before the others' money, so a broke player loses even when nobody else has any left.
    if (own <= 0)
        return GameOver{"You are Out of Money -- Game Over", false};
    bool othersHaveMoney = false;
    bool someoneRicher = false;
    for (int32_t n = 0; n < kSeats; ++n)
    {
        if (n == kLocalSeat || !seats[n].occupied)
            continue;
        othersHaveMoney |= seats[n].money > 0;
        someoneRicher |= seats[n].money > own;
    }
    if (!othersHaveMoney)
        return GameOver{"You Win!", true};
    // Only a strictly richer seat denies the win at the hand limit; a tie for first place counts
    // as won.
    if (gameLength != 0 && handsAnswered == HandLimit(gameLength))
        return someoneRicher ? GameOver{"Game Over", false} : GameOver{"You Win!", true};
    return std::nullopt;
}

std::array<int16_t, WEXPokerGame::kSeats> WEXPokerGame::Standings(const Purses& seats)
{
    std::array<int16_t, kSeats> order{};
    for (int32_t n = 0; n < kSeats; ++n)
        order[n] = static_cast<int16_t>(seats[n].occupied ? n : -1);
    std::stable_sort(order.begin(), order.end(),
                     [&seats](int16_t a, int16_t b)
                     {
                         // Empty seats sort last and compare equal to each other. This test must
                         // come first, as -1 cannot index seats.
                         if (a < 0 || b < 0)
                             return b < 0 && a >= 0;
                         return seats[a].money > seats[b].money;
                     });
    return order;
}

int32_t WEXPokerGame::Leader(const Purses& seats, bool& close)
{
    int32_t leader = -1;
    int32_t inPlay = 0;
    for (int32_t n = 0; n < kSeats; ++n)
    {
        if (!seats[n].occupied)
            continue;
        ++inPlay;
        if (leader < 0 || seats[n].money > seats[leader].money)
            leader = n;
    }
    close = false;
    if (leader < 0)
        return leader;
    const int64_t richest = seats[leader].money;
    const int64_t threshold = int64_t{kCloseMarginPerSeat} * inPlay;
    // The inequality keeps the leader from counting as its own rival, and also leaves out a seat
    // with exactly the same money. With three seats in play and a leader at 5000, the margin is
    // 900: 4101 is close, 4100 is not.
    for (const Purse& seat : seats)
        close |= seat.occupied && seat.money != richest && seat.money > richest - threshold;
    return leader;
}
