#pragma once

#include <cstdint>

// A video poker machine kind, 0 to 10: it fixes the deck, the wild cards and the pays.
using MachineKind = int32_t;
// An index into the kind's list of paying hands, 0 the top hand; -1 pays nothing.
using HandCategory = int32_t;

// The eleven machine kinds: their names, decks, wild cards and pay tables.
class VPKinds
{
public:
    static constexpr int32_t kKinds = 11;
    static constexpr int32_t kMaxCoins = 5;
    static constexpr int32_t kMaxCategories = 11;
    static constexpr HandCategory kNoCategory = -1;
    static constexpr int32_t kJokerRank = 20;
    static constexpr int32_t kJokerSuit = -1;
    // A wild card's play rank: the joker, and a deuce on the deuces machines.
    static constexpr int32_t kWildRank = 20;

    // The group decides how five cards are ranked into the kind's categories.
    enum class Group
    {
        JacksOrBetter,
        Bonus,
        TensOrBetter,
        DeucesWild,
        Joker,
        DeucesAndJoker,
    };

    static bool IsValid(MachineKind kind) { return kind >= 0 && kind < kKinds; }
    // The kind must be valid for the rest.
    static const char* Name(MachineKind kind);
    static Group GroupOf(MachineKind kind);
    static bool HasJoker(MachineKind kind);
    static bool DeucesAreWild(MachineKind kind);
    static int32_t DeckSize(MachineKind kind) { return HasJoker(kind) ? 53 : 52; }
    static int32_t CategoryCount(MachineKind kind);
    // Null outside the kind's list.
    static const char* CategoryName(MachineKind kind, HandCategory category);
    // 0 outside the kind's list.
    static int32_t PayPerCoin(MachineKind kind, HandCategory category);
    // What the top hand pays with five coins bet on kinds 0 to 7; 0 on the kinds that pay
    // five times the per-coin value.
    static int32_t TopHandFiveCoinAward(MachineKind kind);

    // The rank the rules play a card as: a deuce on a deuces machine is wild.
    static int32_t PlayRank(MachineKind kind, int32_t rank);

    // The credits a hand of the category wins with that many coins bet. The opening hand the
    // machine shows before the first bet is paid as one coin (`asOneCoin`), so that its
    // result text reads like a one-coin win.
    static int32_t GetPayout(MachineKind kind, HandCategory category, int32_t coins,
                             bool asOneCoin);
};
