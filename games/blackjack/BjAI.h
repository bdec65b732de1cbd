#pragma once

#include "engine/kel/kelObject.h"

#include <array>
#include <cstdint>

// The basic-strategy decision for one seat's current split hand against the dealer's up-card,
// under the table's rules. It sees only card bytes (0 for an ace, else rank - 1, in the low four
// bits; 0xFF after the last card) and numbers, so the table, the advice and a server can all ask.
class BjTotal;

class BjAI : public kelObject
{
public:
    static constexpr int32_t kCardBytes = 21;
    static constexpr uint8_t kNoCard = 0xFF;
    // Actions: the seat's action codes.
    static constexpr int32_t kStand = 0;
    static constexpr int32_t kHit = 1;
    static constexpr int32_t kDoubleDown = 2;
    static constexpr int32_t kSplit = 3;
    static constexpr int32_t kSurrender = 4;
    static constexpr int32_t kRows = 31;
    static constexpr int32_t kColumns = 10;

    using Cards = std::array<uint8_t, kCardBytes>;

    ~BjAI() override = default;

    // The card counts are of the seats' whole card lists, all split hands together.
    void SetHands(const Cards& dealer, int32_t dealerCardCount, const Cards& player,
                  int32_t playerCardCount, bool dealerSeat, int32_t splitHands);
    void SetRules(bool resplitAcesOn, int32_t splittingRule, bool doubleAfterSplitOn,
                  bool surrenderOn);
    void SetFlags(bool canAfford, bool isHuman, bool doubleRuleAllows);

    // The action for the hand. `adviceState` is the seat's: it turns 1 once a computer seat is
    // told to split aces, and from then on that seat stands. Null counts as a state of 0.
    int32_t Decide(int32_t* adviceState);

    // Ace 11, ten to king 10, two to nine their rank.
    static int32_t CardValue(uint8_t cardByte);
    int32_t GetSoftTotal() const;
    int32_t GetHardTotal() const;
    // The strategy table's row of the player's hand; outside Decide it reads an advice state of 0
    // and keeps nothing.
    int32_t ClassifyHand();
    // The table's code (1 hit, 2 stand, 3 double down, 4 split, 5 surrender) of a row against
    // an up-card value of 2 to 11; 0 outside the table.
    static int32_t ChartCode(int32_t row, int32_t upCardValue);

private:
    BjTotal Totals() const;
    int32_t ChartAction();
    int32_t PairRow();
    int32_t TotalRow() const;
    int32_t DoubleDownOr(int32_t row) const;
    int32_t SurrenderOrHit() const;
    bool HasOnly(int32_t a, int32_t b) const;
    // The seat's advice state, or a scratch one when none was given.
    int32_t& AdviceState();

    bool dealerSeat = false;
    Cards playerCards{};
    Cards dealerCards{};
    int32_t playerCardCount = 0;
    int32_t dealerCardCount = 0;
    int32_t hands = 0;
    bool resplitAces = false;
    int32_t splitting = 0;
    bool doubleAfterSplit = false;
    bool surrender = false;
    int32_t handCards = 0;
    bool affordable = false;
    bool human = false;
    int32_t* state = nullptr;
    int32_t noState = 0;
    bool doubleAllowed = false;
};
