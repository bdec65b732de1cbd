#pragma once

#include <cstdint>

class GameBlock;

// The table rules and display options of blackjack, as read from the 16 rule bytes at the head of
// the player's blackjack block. Those bytes come from a file, so each is taken only when it holds
// one of its own values; anything else reads as the value a new player starts with.
struct BjRules
{
    // Rule byte offsets.
    enum Byte : int32_t
    {
        kPresetByte,
        kDecksByte,
        kShuffleByte,
        kInsuranceByte,
        kSurrenderByte,
        kHitsSoft17Byte,
        kSplittingByte,
        kDoubleAfterSplitByte,
        kResplitAcesByte,
        kDoubleRuleByte,
        kDealerVoiceByte,
        kShowTotalsByte,
        kShowBetAmountsByte,
        kCardCountByte,
        kContinueButtonByte,
        kPerspectiveByte,
        kRuleBytes
    };

    // "Splitting".
    static constexpr int32_t kSplitNever = 0;
    static constexpr int32_t kSplitOnce = 1;
    static constexpr int32_t kSplitThrice = 3;
    // "Double Down": "11 only", "10 & 11", "9, 10 & 11", "Hard Hands Only", "Anything".
    static constexpr int32_t kDoubleAnything = 4;

    // The byte as stored when it is one of its listed values, else its starting value.
    static uint8_t CheckedByte(const GameBlock& block, int32_t offset);

    // Every field from the block's bytes.
    void ReadBlock(const GameBlock& block);
    // The display options (bytes 10 to 14), which apply at once in any phase of a round.
    void ReadDisplayOptions(const GameBlock& block);
    // The rules every on-line table plays by, whatever the player's block says.
    void SetOnLine();
    // A tournament's house rules with its deck count; the display options stay the block's.
    void SetTournament(int32_t tournamentDecks);

    void SetHouseRules(int32_t houseDecks, double houseShufflePoint, int32_t houseSurrender);

    int32_t preset = 0;
    int32_t decks = 4;
    // Percent of the shoe dealt before a reshuffle.
    double shufflePoint = 80.0;
    int32_t insurance = 1;
    int32_t surrender = 1;
    int32_t hitsSoft17 = 0;
    int32_t splitting = kSplitThrice;
    int32_t doubleAfterSplit = 1;
    int32_t resplitAces = 0;
    int32_t doubleRule = kDoubleAnything;
    int32_t dealerVoice = 1;
    int32_t showTotals = 1;
    int32_t showBetAmounts = 1;
    int32_t cardCount = 0;
    int32_t continueButton = 1;
    int32_t perspective = 1;
};
