/*
 * Compares the rule fields, titles and dialog texts that each game id gives the table with a list
 * of expected rows, then follows Dealer's Choice as it picks variants and moves the chooser and
 * the button. SetGame() takes a game id and SetVariant() a row of rules; for ids 0 to 22 the two
 * numbers agree, while 23 keeps the current variant until ChooseDealersChoiceGame() picks one.
 * Some rows leave a field untouched, so the order of selections within a test is part of what it
 * checks.
 */
#include "engine/kel/kelText.h"
#include "tests/games/poker/PokerTableFixture.h"

#include <string>

namespace poker_table
{
namespace
{
// Expected state after SetGame(id). `title` is the text of the variant title and `dealName` that
// of the deal message; they differ for ids -1, 14 and 21.
struct GameCase
{
    int32_t id;
    const char* title;
    const char* dealName;
    int32_t kind;
    int32_t family;
    int32_t hiLo;
    int32_t home;
    int32_t wild;
    int32_t split;
    int32_t jacks;
};

// Rows 7 to 13 repeat the rules of 0 to 6 with `home` set to 1. In row -1 the kind, family and
// home fields are themselves -1, and its title is not checked.
constexpr GameCase kGames[] = {
    {-1, "", "5 Card Draw", -1, -1, 0, -1, 0, 0, 0},
    {0, "Texas Hold'em", "Texas Hold'em", 3, 2, 0, 0, 0, 0, 0},
    {1, "Omaha Hold'em", "Omaha Hold'em", 4, 2, 0, 0, 0, 0, 0},
    {2, "Omaha Hold'em Hi-Lo", "Omaha Hold'em Hi-Lo", 4, 2, 2, 0, 0, 0, 0},
    {3, "7 Card Stud", "7 Card Stud", 1, 1, 0, 0, 0, 0, 0},
    {4, "7 Card Stud Hi-Lo", "7 Card Stud Hi-Lo", 1, 1, 2, 0, 0, 0, 0},
    {5, "5 Card Draw", "5 Card Draw", 0, 0, 0, 0, 0, 0, 0},
    {6, "5 Card Draw Lowball", "5 Card Draw Lowball", 0, 0, 1, 0, 0, 0, 0},
    {7, "Texas Hold'em", "Texas Hold'em", 3, 2, 0, 1, 0, 0, 0},
    {8, "Omaha Hold'em", "Omaha Hold'em", 4, 2, 0, 1, 0, 0, 0},
    {9, "Omaha Hold'em Hi-Lo", "Omaha Hold'em Hi-Lo", 4, 2, 2, 1, 0, 0, 0},
    {10, "7 Card Stud", "7 Card Stud", 1, 1, 0, 1, 0, 0, 0},
    {11, "7 Card Stud Hi-Lo", "7 Card Stud Hi-Lo", 1, 1, 2, 1, 0, 0, 0},
    {12, "5 Card Draw", "5 Card Draw", 0, 0, 0, 1, 0, 0, 0},
    {13, "5 Card Draw Lowball", "5 Card Draw Lowball", 0, 0, 1, 1, 0, 0, 0},
    {14, "5 Card Draw Jacks or Better", "5 Card Draw Jacks...", 0, 0, 0, 1, 0, 0, 1},
    {15, "5 Card Stud", "5 Card Stud", 2, 1, 0, 1, 0, 0, 0},
    {16, "Baseball", "Baseball", 1, 1, 0, 1, 1, 0, 0},
    {17, "High Chicago", "High Chicago", 1, 1, 0, 1, 0, 4, 0},
    {18, "Murder", "Murder", 1, 1, 0, 1, 2, 3, 0},
    {19, "The Bitch", "The Bitch", 1, 1, 0, 1, 0, 2, 0},
    {20, "Cincinnati", "Cincinnati", 5, 2, 0, 1, 0, 1, 0},
    {21, "   Criss Cross", "Criss Cross", 6, 2, 2, 1, 0, 0, 0},
    {22, "Pass the Trash", "Pass the Trash", 7, 1, 2, 1, 0, 0, 0},
};

TEST_F(PokerTableTest, EveryGameIdSetsItsRuleFieldsTitleAndDealDialogTexts)
{
    Sit();
    for (const GameCase& c : kGames)
    {
        // Fields the id does not set come from a game unlike it.
        table->SetGame(c.id == 16 ? 21 : 16);
        // Game 16 leaves wild rule 1 behind, so a row that expects 0 passes only if its own id
        // clears the field. Row 16 starts from 21 instead, which has wild rule 0 and another kind.
        table->SetGame(c.id);
        SCOPED_TRACE(c.id);
        EXPECT_EQ(table->GetGameId(), c.id);
        EXPECT_EQ(table->GetKind(), c.kind);
        EXPECT_EQ(table->GetFamily(), c.family);
        EXPECT_EQ(table->GetHiLoMode(), c.hiLo);
        EXPECT_EQ(table->GetHomeGame(), c.home);
        // Game -1 holds -1 as its home field and must still answer 0 here, so the expected value
        // tests for exactly 1.
        EXPECT_EQ(table->IsHomeGame(), c.home == 1 ? 1 : 0);
        EXPECT_EQ(table->GetWildRule(), c.wild);
        EXPECT_EQ(table->GetSplitRule(), c.split);
        EXPECT_EQ(table->GetJacksToOpen(), c.jacks);
        EXPECT_EQ(table->GetDealMessage(), c.dealName);
        EXPECT_EQ(table->GetGameLine(), c.id >= 7 ? "Friday Night" : "");
        if (c.id >= 0)
        {
            EXPECT_EQ(table->GetVariant(), c.id);
            table->ShowVariantTitle();
            EXPECT_STREQ(table->GetVariantTitle()->GetText(), c.title);
        }
    }
    // The loop ended with id 22, which is the variant that game 23 finds and keeps.
    table->SetGame(23);
    EXPECT_EQ(table->GetDealMessage(), "Dealer's Choice");
    EXPECT_EQ(table->GetGameLine(), "Friday Night");
    EXPECT_EQ(table->GetVariant(), 22); // no variant set
    // No row exists for 40: the number is stored as given, the kind stays at game 22's 7, and the
    // title becomes empty.
    table->SetVariant(40);
    EXPECT_EQ(table->GetVariant(), 40);
    EXPECT_EQ(table->GetKind(), 7);
    table->ShowVariantTitle();
    EXPECT_STREQ(table->GetVariantTitle()->GetText(), "");
}

TEST_F(PokerTableTest, RowsWithoutADeclareOrShowingRuleKeepThePreviousOne)
{
    Sit();
    table->SetVariant(16); // Baseball: showing rule 1
    table->SetVariant(0);
    EXPECT_EQ(table->GetShowingCardRule(), 1);
    // Variant 3 has a showing rule of its own, 0, and so clears what variant 0 left in place.
    table->SetVariant(3);
    EXPECT_EQ(table->GetShowingCardRule(), 0);
    // Variant 21 sets 2 and variant 5 leaves it; variant 2 sets 1 and game -1 leaves that.
    // Checking after each pair tells a kept value from a written one.
    table->SetVariant(21); // declare 2
    table->SetVariant(5);
    EXPECT_EQ(table->GetDeclareMode(), 2);
    table->SetVariant(2);
    EXPECT_EQ(table->GetDeclareMode(), 1);
    table->SetGame(-1);
    EXPECT_EQ(table->GetDeclareMode(), 1);
}

TEST_F(PokerTableTest, DealersChoicePicksOfEveryCharacter)
{
    // One row for each character from 0 to 10, one column for each pick from 1 to 3.
    constexpr int32_t kPicks[11][3] = {{12, 12, 12}, {21, 13, 11}, {11, 10, 12}, {10, 15, 11},
                                       {20, 21, 18}, {14, 16, 21}, {7, 9, 8},    {12, 14, 13},
                                       {18, 21, 13}, {16, 17, 19}, {20, 19, 8}};
    for (int32_t character = 0; character <= 10; ++character)
        for (int32_t pick = 1; pick <= 3; ++pick)
        {
            const int32_t variant = PokerGame::DealersChoicePick(character, pick);
            EXPECT_EQ(variant, kPicks[character][pick - 1]) << character << " " << pick;
            EXPECT_NE(variant, 22); // computers never pick Pass the Trash
        }
    // A character outside the list gets 12, which is also the first pick of character 0.
    EXPECT_EQ(PokerGame::DealersChoicePick(100, 1), 12);
}

TEST_F(PokerTableTest, DealersChoiceMovesTheChooserAndTheButton)
{
    Sit();
    table->SetGame(23);
    // The human's chair is emptied so that the chooser has to step over it.
    Seat(PokerGame::kHumanSeat).SetKind(PokerPlayer::kEmpty);
    const int32_t first = table->GetFirstChooser();
    EXPECT_EQ(table->GetChooser(), -1);
    ASSERT_EQ(table->ChooseDealersChoiceGame(), 1);
    // The chooser moves on by one chair before the game is picked: from 7 it wraps to 0, and from
    // 4 it skips the empty chair 5 and lands on 6.
    int32_t expected = (first + 1) % 8;
    if (expected == PokerGame::kHumanSeat)
        expected = 6;
    EXPECT_EQ(table->GetChooser(), expected);
    EXPECT_EQ(table->GetDealer(), expected);
    // Every pick in the characters' lists is 7 or higher, so a lower variant would mean that none
    // was made.
    EXPECT_GE(table->GetVariant(), 7);
    ASSERT_EQ(table->ChooseDealersChoiceGame(), 1);
    // The second call continues from the last chooser under the same rule, so chair 4 is followed
    // by 6 and chair 7 by 0.
    EXPECT_EQ(table->GetChooser(), expected + 1 == 5 ? 6 : (expected + 1) % 8);
}

TEST_F(PokerTableTest, DealersChoiceWithOneSeatThatCanPayPlaysHomeHoldem)
{
    Sit();
    table->SetGame(23);
    // Baseball is set beforehand so that finding variant 7 afterwards proves that the call chose
    // it.
    table->SetVariant(16);
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        Seat(chair).SetKind(chair == 3 ? PokerPlayer::kComputer : PokerPlayer::kEmpty);
    EXPECT_EQ(table->ChooseDealersChoiceGame(), 1);
    EXPECT_EQ(table->GetVariant(), 7);
    EXPECT_EQ(table->IsHomeGame(), 1);
}
} // namespace
} // namespace poker_table
