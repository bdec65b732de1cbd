#include "games/blackjack/BjRules.h"

#include "casino/files/GameBlock.h"

#include <algorithm>
#include <array>

namespace
{
// The values each rule byte may hold; the listed count is how many of the eight slots count.
struct ByteValues
{
    uint8_t count;
    std::array<uint8_t, 8> values;
};

constexpr ByteValues kFlag = {2, {0, 1}};

constexpr ByteValues kListedValues[BjRules::kRuleBytes] = {
    {5, {0, 1, 2, 3, 4}},                  // preset
    {4, {1, 2, 4, 6}},                     // decks
    {8, {10, 20, 30, 40, 50, 60, 70, 80}}, // shuffle point
    kFlag,                                 // insurance
    kFlag,                                 // surrender
    kFlag,                                 // dealer hits soft 17
    {3, {0, 1, 3}},                        // splitting
    kFlag,                                 // double after split
    kFlag,                                 // resplit aces
    {5, {0, 1, 2, 3, 4}},                  // double-down rule
    kFlag,                                 // dealer voice
    kFlag,                                 // show hand totals
    kFlag,                                 // show bet amounts
    kFlag,                                 // card count
    kFlag,                                 // continue button
    kFlag,                                 // perspective cards
};

bool IsListed(int32_t offset, uint8_t value)
{
    const ByteValues& listed = kListedValues[offset];
    const auto end = listed.values.begin() + listed.count;
    return std::find(listed.values.begin(), end, value) != end;
}

uint8_t StartingByte(int32_t offset)
{
    GameBlock fresh;
    fresh.InitRules(GameBlock::kBlackjack);
    return fresh.GetByte(static_cast<std::size_t>(offset));
}
} // namespace

uint8_t BjRules::CheckedByte(const GameBlock& block, int32_t offset)
{
    if (offset < 0 || offset >= kRuleBytes)
        return 0;
    const uint8_t value = block.GetByte(static_cast<std::size_t>(offset));
    return IsListed(offset, value) ? value : StartingByte(offset);
}

void BjRules::ReadBlock(const GameBlock& block)
{
    preset = CheckedByte(block, kPresetByte);
    decks = CheckedByte(block, kDecksByte);
    shufflePoint = CheckedByte(block, kShuffleByte);
    insurance = CheckedByte(block, kInsuranceByte);
    surrender = CheckedByte(block, kSurrenderByte);
    hitsSoft17 = CheckedByte(block, kHitsSoft17Byte);
    splitting = CheckedByte(block, kSplittingByte);
    doubleAfterSplit = CheckedByte(block, kDoubleAfterSplitByte);
    resplitAces = CheckedByte(block, kResplitAcesByte);
    doubleRule = CheckedByte(block, kDoubleRuleByte);
    perspective = CheckedByte(block, kPerspectiveByte);
    ReadDisplayOptions(block);
}

void BjRules::ReadDisplayOptions(const GameBlock& block)
{
    dealerVoice = CheckedByte(block, kDealerVoiceByte);
    showTotals = CheckedByte(block, kShowTotalsByte);
    showBetAmounts = CheckedByte(block, kShowBetAmountsByte);
    cardCount = CheckedByte(block, kCardCountByte);
    continueButton = CheckedByte(block, kContinueButtonByte);
}

// The house rules of on-line and tournament tables, which differ only in the shoe and surrender.
void BjRules::SetHouseRules(int32_t houseDecks, double houseShufflePoint, int32_t houseSurrender)
{
    decks = houseDecks;
    shufflePoint = houseShufflePoint;
    insurance = 1;
    surrender = houseSurrender;
    hitsSoft17 = 0;
    splitting = kSplitThrice;
    doubleAfterSplit = 1;
    resplitAces = 1;
    doubleRule = kDoubleAnything;
}

void BjRules::SetOnLine()
{
    SetHouseRules(6, 50.0, 1);
    perspective = 1;
    dealerVoice = 0;
    showTotals = 1;
    showBetAmounts = 1;
    cardCount = 0;
}

// A tournament plays one or two decks; any other count from the entry dialog is taken as one.
void BjRules::SetTournament(int32_t tournamentDecks)
{
    SetHouseRules(tournamentDecks == 2 ? 2 : 1, 80.0, 0);
}
