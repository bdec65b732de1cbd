/*
 * Answers questions about the eleven machine kinds from one constant table and works out what a
 * hand wins. The kind number picks the row and the category number the place in that row's pays
 * and names, so the order of the entries gives these numbers their meaning. Lookups by category
 * check both numbers first; lookups by kind alone index the table directly and need a valid kind.
 */
#include "games/machines/VPKinds.h"

#include <array>

namespace
{
// One kind's rules. `pays` and `categoryNames` run in step from the top hand down, and only the
// first `categories` entries of each count.
struct KindRow
{
    const char* name;
    VPKinds::Group group;
    bool joker;
    bool deucesWild;
    int32_t categories;
    std::array<int32_t, VPKinds::kMaxCategories> pays;
    // Credits for the whole five-coin bet, not per coin; 0 means the top hand has no award of its
    // own.
    int32_t topFiveCoins;
    std::array<const char*, VPKinds::kMaxCategories> categoryNames;
};

using G = VPKinds::Group;

constexpr std::array<const char*, VPKinds::kMaxCategories> kJacksNames = {
    "Royal Flush",     "Straight Flush", "Four of a Kind",
    "Full House",      "Flush",          "Straight",
    "Three of a Kind", "Two Pair",       "Pair of Jacks or better"};
constexpr std::array<const char*, VPKinds::kMaxCategories> kTensNames = {
    "Royal Flush",     "Straight Flush", "Four of a Kind",        "Full House", "Flush", "Straight",
    "Three of a Kind", "Two Pair",       "Pair of 10's or better"};
constexpr std::array<const char*, VPKinds::kMaxCategories> kBonusNames = {
    "Royal Flush",
    "Straight Flush",
    "Four Aces",
    "Four Kings, Queens or Jacks",
    "Four 2s-10s",
    "Full House",
    "Flush",
    "Straight",
    "Three of a Kind",
    "Two Pair",
    "Pair of Jacks or better"};
constexpr std::array<const char*, VPKinds::kMaxCategories> kDeucesNames = {
    "Natural Royal Flush", "Four Deuces",    "Wild Royal Flush",
    "Five of a Kind",      "Straight Flush", "Four of a Kind",
    "Full House",          "Flush",          "Straight",
    "Three of a Kind"};
// Both joker kinds share these names, but Joker's Wild lists only ten categories, so the last name
// belongs to Joker Poker alone.
constexpr std::array<const char*, VPKinds::kMaxCategories> kJokerNames = {"Natural Royal Flush",
                                                                          "Five of a Kind",
                                                                          "Joker Royal Flush",
                                                                          "Straight Flush",
                                                                          "Four of a Kind",
                                                                          "Full House",
                                                                          "Flush",
                                                                          "Straight",
                                                                          "Three of a Kind",
                                                                          "Two Pair",
                                                                          "Kings or better"};
constexpr std::array<const char*, VPKinds::kMaxCategories> kDeucesJokerNames = {
    "Four Deuces and the Joker",
    "Natural Royal Flush",
    "Four Deuces",
    "Wild Royal Flush",
    "Five of a Kind",
    "Straight Flush",
    "Four of a Kind",
    "Full House",
    "Flush",
    "Straight",
    "Three of a Kind"};

// A row's position is its machine kind. Moving a row would also part it from its pictures, which
// the machine keeps in a table of the same order.
constexpr std::array<KindRow, VPKinds::kKinds> kKindTable = {{
    {"Easy Money",
     G::JacksOrBetter,
     false,
     false,
     9,
     {250, 50, 25, 9, 6, 4, 3, 2, 1},
     5000,
     kJacksNames},
    {"Jack's Back",
     G::JacksOrBetter,
     false,
     false,
     9,
     {250, 50, 25, 6, 5, 4, 3, 2, 1},
     5000,
     kJacksNames},
    {"Crawdad",
     G::Bonus,
     false,
     false,
     11,
     {375, 75, 80, 40, 25, 8, 6, 4, 2, 2, 1},
     2500,
     kBonusNames},
    {"A-10 Shun",
     G::TensOrBetter,
     false,
     false,
     9,
     {250, 50, 25, 6, 5, 4, 3, 2, 1},
     4000,
     kTensNames},
    {"Hang 10",
     G::TensOrBetter,
     false,
     false,
     9,
     {250, 50, 25, 9, 6, 4, 3, 1, 1},
     4000,
     kTensNames},
    {"Wild Thing",
     G::DeucesWild,
     false,
     true,
     10,
     {500, 100, 25, 16, 13, 4, 3, 2, 2, 1},
     4000,
     kDeucesNames},
    {"Born To Be Wild",
     G::DeucesWild,
     false,
     true,
     10,
     {375, 75, 25, 15, 11, 4, 3, 2, 2, 1},
     4000,
     kDeucesNames},
    {"Wild Country",
     G::DeucesWild,
     false,
     true,
     10,
     {500, 100, 20, 10, 8, 4, 4, 2, 2, 1},
     4000,
     kDeucesNames},
    {"Joker Poker",
     G::Joker,
     true,
     false,
     11,
     {1000, 200, 100, 50, 17, 7, 5, 3, 2, 1, 1},
     0,
     kJokerNames},
    {"Joker's Wild",
     G::Joker,
     true,
     false,
     10,
     {500, 100, 50, 50, 20, 8, 5, 4, 2, 1},
     0,
     kJokerNames},
    {"Wild Party",
     G::DeucesAndJoker,
     true,
     true,
     11,
     {4000, 800, 25, 12, 9, 6, 3, 3, 3, 2, 1},
     0,
     kDeucesJokerNames},
}};

// The kind is tested first, so a bad kind never reaches the table; kNoCategory fails the test for
// 0 and counts as outside the list.
bool InList(MachineKind kind, HandCategory category)
{
    return VPKinds::IsValid(kind) && category >= 0 && category < kKindTable[kind].categories;
}
} // namespace

const char* VPKinds::Name(MachineKind kind)
{
    return kKindTable[kind].name;
}

VPKinds::Group VPKinds::GroupOf(MachineKind kind)
{
    return kKindTable[kind].group;
}

bool VPKinds::HasJoker(MachineKind kind)
{
    return kKindTable[kind].joker;
}

bool VPKinds::DeucesAreWild(MachineKind kind)
{
    return kKindTable[kind].deucesWild;
}

int32_t VPKinds::CategoryCount(MachineKind kind)
{
    return kKindTable[kind].categories;
}

const char* VPKinds::CategoryName(MachineKind kind, HandCategory category)
{
    return InList(kind, category) ? kKindTable[kind].categoryNames[category] : nullptr;
}

int32_t VPKinds::PayPerCoin(MachineKind kind, HandCategory category)
{
    return InList(kind, category) ? kKindTable[kind].pays[category] : 0;
}

int32_t VPKinds::TopHandFiveCoinAward(MachineKind kind)
{
    return kKindTable[kind].topFiveCoins;
}

// On Wild Thing a 2 plays as 20, and on Easy Money it stays 2. The joker's raw rank is already 20,
// so it passes through unchanged.
int32_t VPKinds::PlayRank(MachineKind kind, int32_t rank)
{
    return rank == 2 && IsValid(kind) && DeucesAreWild(kind) ? kWildRank : rank;
}

// Easy Money's top hand pays 250 x 4 = 1000 credits for four coins but 5000 for five, where the
// plain product would be 1250. Joker Poker has no such award, so five coins pay 1000 x 5 = 5000.
int32_t VPKinds::GetPayout(MachineKind kind, HandCategory category, int32_t coins, bool asOneCoin)
{
    if (!InList(kind, category))
        return 0;
    const int32_t multiplier = asOneCoin ? 1 : coins;
    // Tests the multiplier rather than the coins, so a hand paid as one coin does not get the
    // five-coin award even when `coins` is 5.
    if (multiplier == kMaxCoins && category == 0 && TopHandFiveCoinAward(kind) > 0)
        return TopHandFiveCoinAward(kind);
    return PayPerCoin(kind, category) * multiplier;
}
