#include "games/blackjack/BjAI.h"

#include "games/blackjack/BjTotal.h"

#include <algorithm>

namespace
{
// Codes of the strategy table.
enum Code : uint8_t
{
    H = 1, // hit
    S = 2, // stand
    D = 3, // double down
    P = 4, // split
    R = 5  // surrender
};

constexpr int32_t kAce = 11;
constexpr int32_t kTen = 10;
constexpr int32_t kBlackjack = 21;
constexpr int32_t kMostHands = 4;

// Rows of the strategy table.
constexpr int32_t kStandRow = 0;
constexpr int32_t kLowRow = 1;
constexpr int32_t kFiveThreeRow = 2;
constexpr int32_t kSixTwoRow = 3;
constexpr int32_t kSoftTwelveRow = 13;
constexpr int32_t kSoft18Row = 18;
constexpr int32_t kFirstPairRow = 19; // + the pair's card value
constexpr int32_t kAcesRow = 30;

// Columns: the dealer's up-card 2 to 10, then the ace.
constexpr uint8_t kChart[BjAI::kRows][BjAI::kColumns] = {
    {S, S, S, S, S, S, S, S, S, S}, // 0: hard 17 and above, any 21
    {H, H, H, H, H, H, H, H, H, H}, // 1: hard 7 or less
    {H, H, H, H, H, H, H, H, H, H}, // 2: hard 8 from a 5 and a 3
    {H, H, H, H, H, H, H, H, H, H}, // 3: hard 8 from a 6 and a 2
    {H, H, H, H, H, H, H, H, H, H}, // 4: hard 8
    {H, D, D, D, D, H, H, H, H, H}, // 5: hard 9
    {D, D, D, D, D, D, D, D, H, H}, // 6: hard 10
    {D, D, D, D, D, D, D, D, D, H}, // 7: hard 11
    {H, H, S, S, S, H, H, H, H, H}, // 8: hard 12
    {S, S, S, S, S, H, H, H, H, H}, // 9: hard 13
    {S, S, S, S, S, H, H, H, H, H}, // 10: hard 14
    {S, S, S, S, S, H, H, H, R, H}, // 11: hard 15
    {S, S, S, S, S, H, H, R, R, R}, // 12: hard 16
    {H, H, H, D, D, H, H, H, H, H}, // 13: soft 12 or 13
    {H, H, H, D, D, H, H, H, H, H}, // 14: soft 14
    {H, H, D, D, D, H, H, H, H, H}, // 15: soft 15
    {H, H, D, D, D, H, H, H, H, H}, // 16: soft 16
    {H, D, D, D, D, H, H, H, H, H}, // 17: soft 17
    {S, D, D, D, D, S, S, H, H, H}, // 18: soft 18
    {S, S, S, S, S, S, S, S, S, S}, // 19: soft 19
    {S, S, S, S, S, S, S, S, S, S}, // 20: soft 20
    {P, P, P, P, P, P, H, H, H, H}, // 21: pair of 2s
    {P, P, P, P, P, P, H, H, H, H}, // 22: pair of 3s
    {H, H, H, P, P, H, H, H, H, H}, // 23: pair of 4s
    {D, D, D, D, D, D, D, D, H, H}, // 24: pair of 5s
    {P, P, P, P, P, H, H, H, H, H}, // 25: pair of 6s
    {P, P, P, P, P, P, H, H, H, H}, // 26: pair of 7s
    {P, P, P, P, P, P, P, P, P, P}, // 27: pair of 8s
    {P, P, P, P, P, S, P, P, S, S}, // 28: pair of 9s
    {S, S, S, S, S, S, S, S, S, S}, // 29: pair of ten-value cards
    {P, P, P, P, P, P, P, P, P, P}, // 30: pair of aces
};
} // namespace

void BjAI::SetHands(const Cards& dealer, int32_t dealerCount, const Cards& player,
                    int32_t playerCount, bool isDealerSeat, int32_t splitHands)
{
    dealerCards = dealer;
    playerCards = player;
    dealerCardCount = dealerCount;
    playerCardCount = playerCount;
    dealerSeat = isDealerSeat;
    hands = splitHands;
    handCards =
        static_cast<int32_t>(std::find(player.begin(), player.end(), kNoCard) - player.begin());
}

void BjAI::SetRules(bool resplitAcesOn, int32_t splittingRule, bool doubleAfterSplitOn,
                    bool surrenderOn)
{
    resplitAces = resplitAcesOn;
    splitting = splittingRule;
    doubleAfterSplit = doubleAfterSplitOn;
    surrender = surrenderOn;
}

void BjAI::SetFlags(bool canAfford, bool isHuman, bool doubleRuleAllows)
{
    affordable = canAfford;
    human = isHuman;
    doubleAllowed = doubleRuleAllows;
}

int32_t BjAI::CardValue(uint8_t cardByte)
{
    const int32_t place = cardByte & 0x0F;
    return place == 0 ? kAce : std::min(place + 1, kTen);
}

BjTotal BjAI::Totals() const
{
    BjTotal total;
    for (int32_t i = 0; i < handCards; ++i)
        total.Add(CardValue(playerCards[i]));
    return total;
}

int32_t BjAI::GetSoftTotal() const
{
    return Totals().GetSoft();
}

int32_t BjAI::GetHardTotal() const
{
    return Totals().GetHard();
}

int32_t BjAI::ChartCode(int32_t row, int32_t upCardValue)
{
    const int32_t column = upCardValue - 2;
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return 0;
    return kChart[row][column];
}

// A pair row, or -1 to classify the hand by its total. The split count may never make a fifth
// hand, whatever the rule says.
int32_t BjAI::PairRow()
{
    const int32_t mostHands = std::min(splitting + 1, kMostHands);
    if (handCards != 2 || hands >= mostHands)
        return -1;
    const int32_t value = CardValue(playerCards[0]);
    if (value != CardValue(playerCards[1]))
        return -1;
    if (value == kAce)
    {
        if (affordable && (resplitAces || hands == 1))
        {
            if (!human)
                AdviceState() = 1;
            return kAcesRow;
        }
        return AdviceState() == 1 ? kStandRow : kSoftTwelveRow;
    }
    return affordable ? kFirstPairRow + value : -1;
}

bool BjAI::HasOnly(int32_t a, int32_t b) const
{
    if (handCards != 2)
        return false;
    const int32_t first = CardValue(playerCards[0]);
    const int32_t second = CardValue(playerCards[1]);
    return (first == a && second == b) || (first == b && second == a);
}

int32_t BjAI::TotalRow() const
{
    constexpr int32_t kLowest = 8;
    constexpr int32_t kHardStand = 17;
    constexpr int32_t kRowOffset = 4;
    const BjTotal totals = Totals();
    const int32_t soft = totals.GetSoft();
    const int32_t hard = totals.GetHard();
    if (soft == kBlackjack || hard == kBlackjack)
        return kStandRow;
    if (soft < kBlackjack && soft != hard)
        return soft == 12 ? kSoftTwelveRow : soft;
    const int32_t total = soft > kBlackjack ? hard : soft;
    if (total < kLowest)
        return kLowRow;
    if (HasOnly(5, 3))
        return kFiveThreeRow;
    if (HasOnly(6, 2))
        return kSixTwoRow;
    return total < kHardStand ? total - kRowOffset : kStandRow;
}

int32_t& BjAI::AdviceState()
{
    if (!state)
    {
        noState = 0;
        return noState;
    }
    return *state;
}

int32_t BjAI::ClassifyHand()
{
    const int32_t pair = PairRow();
    if (pair >= 0)
        return pair;
    return AdviceState() == 1 ? kStandRow : TotalRow();
}

int32_t BjAI::DoubleDownOr(int32_t row) const
{
    if (handCards <= 2 && (hands == 1 || doubleAfterSplit) && affordable && doubleAllowed)
        return kDoubleDown;
    return row == kSoft18Row ? kStand : kHit;
}

int32_t BjAI::SurrenderOrHit() const
{
    return handCards <= 2 && hands == 1 && surrender ? kSurrender : kHit;
}

// The state is only borrowed for the call: a later ClassifyHand must not reach a seat's state
// that may be gone.
int32_t BjAI::Decide(int32_t* adviceState)
{
    state = adviceState;
    const int32_t action = ChartAction();
    state = nullptr;
    return action;
}

int32_t BjAI::ChartAction()
{
    if (playerCardCount == 2 && CardValue(playerCards[0]) + CardValue(playerCards[1]) == kBlackjack)
        return kStand;
    const int32_t row = ClassifyHand();
    switch (ChartCode(row, CardValue(dealerCards[1])))
    {
        case S:
            return kStand;
        case D:
            return DoubleDownOr(row);
        case P:
            return kSplit;
        case R:
            return SurrenderOrHit();
        default:
            return kHit;
    }
}
