#include "games/blackjack/BjAI.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
// Card bytes by blackjack value: 11 an ace, 10 a ten; the suit is left 0.
BjAI::Cards Bytes(const std::vector<int>& values)
{
    BjAI::Cards bytes;
    bytes.fill(BjAI::kNoCard);
    int place = 0;
    for (int value : values)
        bytes[place++] = static_cast<uint8_t>(value == 11 ? 0 : value - 1);
    return bytes;
}

// The dealer's hole card first, then the up-card.
BjAI::Cards Dealer(int upCard)
{
    return Bytes({10, upCard});
}

// A seat asking with every rule and flag on, as a computer unless told otherwise.
struct Ask
{
    std::vector<int> cards;
    int upCard;
    int hands = 1;
    int playerCardCount = -1; // the card list, by default the cards given
    bool resplitAces = true;
    int splitting = 3;
    bool doubleAfterSplit = true;
    bool surrender = true;
    bool affordable = true;
    bool human = false;
    bool doubleAllowed = true;
};

// The table's three calls, as it makes them before each decision.
void Prepare(BjAI& ai, const Ask& ask)
{
    const int listed =
        ask.playerCardCount >= 0 ? ask.playerCardCount : static_cast<int>(ask.cards.size());
    ai.SetHands(Dealer(ask.upCard), 2, Bytes(ask.cards), listed, false, ask.hands);
    ai.SetRules(ask.resplitAces, ask.splitting, ask.doubleAfterSplit, ask.surrender);
    ai.SetFlags(ask.affordable, ask.human, ask.doubleAllowed);
}

int Decide(const Ask& ask, int* state)
{
    BjAI ai;
    Prepare(ai, ask);
    return ai.Decide(state);
}

int Decide(const Ask& ask)
{
    int state = 0;
    return Decide(ask, &state);
}

int Row(const Ask& ask)
{
    BjAI ai;
    Prepare(ai, ask);
    return ai.ClassifyHand();
}

int ActionOf(char code)
{
    switch (code)
    {
        case 'S':
            return BjAI::kStand;
        case 'D':
            return BjAI::kDoubleDown;
        case 'P':
            return BjAI::kSplit;
        case 'R':
            return BjAI::kSurrender;
        default:
            return BjAI::kHit;
    }
}
} // namespace

// Every cell of the basic-strategy chart, asked with a hand of its row against each up-card,
// with every rule on so that each code is played as it stands.
TEST(BjAI, EveryChartCellGivesItsActionThroughDecide)
{
    // Up-cards 2 to 10, then the ace.
    constexpr const char* kChart[BjAI::kRows] = {
        "SSSSSSSSSS", // 0: hard 17 and above; 21
        "HHHHHHHHHH", // 1: hard 7 or less
        "HHHHHHHHHH", // 2: hard 8 from 5 and 3
        "HHHHHHHHHH", // 3: hard 8 from 6 and 2
        "HHHHHHHHHH", // 4: hard 8
        "HDDDDHHHHH", // 5: hard 9
        "DDDDDDDDHH", // 6: hard 10
        "DDDDDDDDDH", // 7: hard 11
        "HHSSSHHHHH", // 8: hard 12
        "SSSSSHHHHH", // 9: hard 13
        "SSSSSHHHHH", // 10: hard 14
        "SSSSSHHHRH", // 11: hard 15
        "SSSSSHHRRR", // 12: hard 16
        "HHHDDHHHHH", // 13: soft 12 or 13
        "HHHDDHHHHH", // 14: soft 14
        "HHDDDHHHHH", // 15: soft 15
        "HHDDDHHHHH", // 16: soft 16
        "HDDDDHHHHH", // 17: soft 17
        "SDDDDSSHHH", // 18: soft 18
        "SSSSSSSSSS", // 19: soft 19
        "SSSSSSSSSS", // 20: soft 20
        "PPPPPPHHHH", // 21: pair of 2s
        "PPPPPPHHHH", // 22: pair of 3s
        "HHHPPHHHHH", // 23: pair of 4s
        "DDDDDDDDHH", // 24: pair of 5s
        "PPPPPHHHHH", // 25: pair of 6s
        "PPPPPPHHHH", // 26: pair of 7s
        "PPPPPPPPPP", // 27: pair of 8s
        "PPPPPSPPSS", // 28: pair of 9s
        "SSSSSSSSSS", // 29: pair of ten-value cards
        "PPPPPPPPPP", // 30: pair of aces
    };
    const std::vector<int> kHandOfRow[BjAI::kRows] = {
        {10, 7}, {5, 2},  {5, 3},  {6, 2},  {2, 2, 4}, {5, 4},   {6, 4},   {7, 4},
        {10, 2}, {10, 3}, {10, 4}, {10, 5}, {10, 6},   {11, 2},  {11, 3},  {11, 4},
        {11, 5}, {11, 6}, {11, 7}, {11, 8}, {11, 9},   {2, 2},   {3, 3},   {4, 4},
        {5, 5},  {6, 6},  {7, 7},  {8, 8},  {9, 9},    {10, 10}, {11, 11},
    };
    for (int row = 0; row < BjAI::kRows; ++row)
        for (int up = 2; up <= 11; ++up)
        {
            const Ask ask{kHandOfRow[row], up};
            ASSERT_EQ(Row(ask), row);
            EXPECT_EQ(Decide(ask), ActionOf(kChart[row][up - 2])) << "row " << row << " up " << up;
        }
}

TEST(BjAI, HandsFallIntoTheirRows)
{
    const struct
    {
        Ask ask;
        int row;
    } cases[] = {
        {{{11, 10}, 5}, 0},                                   // a natural
        {{{7, 7, 7}, 5}, 0},                                  // 21 in three cards
        {{{11, 6, 9}, 5}, 12},                                // soft 26 counts as hard 16
        {{{11, 11}, 5, 1, -1, true, 0}, 13},                  // aces that may not be split: soft 12
        {{{4, 4}, 5, 1, -1, true, 0}, 4},                     // 4 and 4 unsplit is plain hard 8
        {{{8, 8}, 5, 2, -1, true, 1}, 12},                    // one split used up
        {{{8, 8}, 5, 4, -1, true, 3}, 12},                    // never a fifth hand
        {{{8, 8}, 5, 4, -1, true, 7}, 12},                    // whatever the rule byte says
        {{{8, 8}, 5, 1, -1, true, 3, true, true, false}, 12}, // cannot afford the split
        {{{10, 10}, 5}, 29},
        {{{10, 2, 5}, 5}, 0}, // hard 17 from three cards
        {{{3, 3, 2}, 5}, 4},  // hard 8 of three cards
    };
    for (const auto& c : cases)
        EXPECT_EQ(Row(c.ask), c.row);
}

// The chart's codes that cannot be played as they stand fall back.
TEST(BjAI, DoubleAndSurrenderFallBackWhenTheyCannotBePlayed)
{
    const struct
    {
        Ask ask;
        int action;
    } cases[] = {
        {{{7, 4}, 10, 1, -1, true, 3, true, true, true, false, false}, BjAI::kHit}, // rule
        {{{7, 4}, 10, 1, -1, true, 3, true, true, false}, BjAI::kHit},              // bank
        {{{7, 4}, 10, 2, 3, true, 3, false}, BjAI::kHit},                           // no DAS
        {{{7, 4}, 10, 2, 3, true, 3, true}, BjAI::kDoubleDown},                     // DAS
        {{{2, 5, 4}, 10}, BjAI::kHit},                                              // 3 cards
        {{{11, 7}, 3, 1, -1, true, 3, true, true, true, false, false}, BjAI::kStand},
        {{{11, 2, 5}, 3}, BjAI::kStand}, // soft 18 in three cards stands
        {{{11, 7}, 3}, BjAI::kDoubleDown},
        {{{10, 6}, 10, 1, -1, true, 3, true, false}, BjAI::kHit}, // surrender off
        {{{10, 6}, 10, 2, 3}, BjAI::kHit},                        // after a split
        {{{10, 3, 3}, 10}, BjAI::kHit},                           // three cards
        {{{10, 6}, 9}, BjAI::kSurrender},
        {{{10, 5}, 11}, BjAI::kHit},
        {{{11, 10}, 10, 1, 2}, BjAI::kStand}, // natural
        {{{11, 10}, 10, 2, 3}, BjAI::kStand}, // 21 after a split
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decide(c.ask), c.action);
}

TEST(BjAI, TwoAcesUnaffordableOrNotResplittablePlayAsSoft12)
{
    const int expected[] = {BjAI::kHit, BjAI::kHit, BjAI::kHit, BjAI::kHit, BjAI::kHit,
                            BjAI::kHit, BjAI::kHit, BjAI::kHit, BjAI::kHit, BjAI::kHit};
    for (int up = 2; up <= 11; ++up)
    {
        Ask broke{{11, 11}, up};
        broke.affordable = false;
        EXPECT_EQ(Decide(broke), expected[up - 2]) << up;
        Ask noResplit{{11, 11}, up, 2, 3};
        noResplit.resplitAces = false;
        noResplit.human = true;
        EXPECT_EQ(Row(noResplit), 13);
    }
}

// Once told to split aces, a computer seat stands on every split hand; a human is never held to
// it.
TEST(BjAI, AComputerThatSplitAcesStandsOnEverySplitHand)
{
    int state = 0;
    EXPECT_EQ(Decide({{11, 11}, 6}, &state), BjAI::kSplit);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(Decide({{11, 5}, 6, 2, 3}, &state), BjAI::kStand);
    EXPECT_EQ(Decide({{11, 2}, 6, 2, 3}, &state), BjAI::kStand);
    // Another ace with resplitting off: still stand rather than soft 12.
    Ask noResplit{{11, 11}, 6, 2, 4};
    noResplit.resplitAces = false;
    EXPECT_EQ(Decide(noResplit, &state), BjAI::kStand);

    int humanState = 0;
    Ask human{{11, 11}, 6};
    human.human = true;
    EXPECT_EQ(Decide(human, &humanState), BjAI::kSplit);
    EXPECT_EQ(humanState, 0);
    EXPECT_EQ(Decide({{11, 11}, 6}, nullptr), BjAI::kSplit);
}

TEST(BjAI, CardBytesValueAcesElevenAndFacesTen)
{
    const struct
    {
        uint8_t byte;
        int value;
    } cases[] = {{0x00, 11}, {0x31, 2}, {0x08, 9}, {0x29, 10}, {0x1C, 10}, {0xFF, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(BjAI::CardValue(c.byte), c.value);
}
