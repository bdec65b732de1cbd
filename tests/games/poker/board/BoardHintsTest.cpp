/*
 * Checks the hint texts shown to the human at board-card games, first as plain functions of a
 * board and then through the table. The early tests build a board from card numbers and compare
 * the returned Texas lines, Omaha lines, help topic and rank letters with exact wording, so a
 * change of punctuation fails them. The last test seats two players, deals fixed cards and reads
 * back the table's two hint lines after ShowHints, which picks its texts by the table's current
 * game.
 */
#include "games/poker/board/BoardHints.h"

#include "engine/kel/kelText.h"
#include "games/poker/table/CardSet.h"
#include "tests/games/poker/board/BoardDeciderFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace poker_table
{
namespace
{
// Card numbers: the suit block times 13 plus the rank, 0 the ace, 12 the king.
CardSet Cards(std::initializer_list<int32_t> numbers)
{
    // An empty list gives an empty set, which the cases below use as the board before the flop.
    CardSet set;
    for (int32_t number : numbers)
        set.Add(CardByte::FromCardNumber(number));
    return set;
}

TEST(BoardHintsTest, EachBoardClassPicksItsTexasAndOmahaTexts)
{
    struct Case
    {
        const char* name;
        CardSet board;
        // The class alone does not settle the text: both five-card boards with three sevens are
        // class 54, yet only the one with 7, 8 and 9 of diamonds mentions a straight flush.
        int16_t boardClass;
        const char* texas1;
        const char* texas2;
        const char* omaha1;
    };
    const Case kCases[] = {
        {"before the flop", Cards({}), 0, "", "", ""},
        {"three of a kind", Cards({kSpades + 6, kHearts + 6, kDiamonds + 6}), 1,
         "Four of a Kind Possible", "Full House Likely", "Four of a Kind, Full House Possible"},
        {"a royal flush", Cards({kSpades, kSpades + 12, kSpades + 11, kSpades + 10, kSpades + 9}),
         42, "Straight Flush on Board", "All Hands Win",
         "Straight Flush, Flush, Straight Possible"},
        // Three of a kind with three of one suit close together: a straight flush may come. In
        // Omaha the window of the suit's cards counts only with exactly three in it, which the
        // royal flush's queen-high window has.
        {"trips, three suited",
         Cards({kSpades + 6, kHearts + 6, kDiamonds + 6, kDiamonds + 7, kDiamonds + 8}), 54,
         "Straight Flush, Four of a Kind Possible", "Full House Likely, Flush Possible",
         "Straight Flush, Four of a Kind, ... Possible"},
        {"trips, no suit",
         Cards({kSpades + 6, kHearts + 6, kDiamonds + 6, kClubs + 12, kSpades + 1}), 54,
         "Four of a Kind Possible", "Full House Likely", "Four of a Kind, Full House Possible"},
        {"nothing at all",
         Cards({kSpades + 1, kHearts + 6, kDiamonds + 11, kClubs + 2, kSpades + 8}), 70,
         "No Straights or Flushes Possible", "", "No Straights or Flushes Possible"},
    };
    for (const Case& c : kCases)
    {
        // The class is asserted before any text, so a misclassified board stops the test here
        // instead of showing up as several wrong sentences.
        ASSERT_EQ(c.board.ClassifyBoard(), c.boardClass) << c.name;
        const BoardHints::Lines texas = BoardHints::TexasLines(c.board);
        EXPECT_EQ(texas.first, c.texas1) << c.name;
        EXPECT_EQ(texas.second, c.texas2) << c.name;
        // Only the first Omaha line is compared; the second depends on the hi-lo and home flags
        // and has its own test below.
        EXPECT_EQ(BoardHints::OmahaLines(c.board, c.board.Count(), false, false).first, c.omaha1)
            << c.name;
    }
}

TEST(BoardHintsTest, TheSecondOmahaLineTellsTheLowHalfOrTheRule)
{
    struct Case
    {
        const char* name;
        CardSet board;
        bool hiLo;
        // Matters before the flop at hi-lo: the same empty board gives the blind-bet line at the
        // casino and the three-card rule at home.
        bool home;
        const char* second;
    };
    // A low takes three board cards of different ranks, eight or below, with the ace low. Ace, 4
    // and 7 leave room for a 2 and 3 from the hand, hence 7-4-3-2-A. King, 3 and 5 lack one such
    // rank. King, queen, 9 and 2 hold one with a single card to come, so two is the most they can
    // reach.
    const Case kCases[] = {
        {"Omaha before the flop", Cards({}), false, false, "Must Use Exactly 3 Cards From Board"},
        {"Omaha on the flop", Cards({kSpades + 1, kHearts + 6, kDiamonds + 11}), false, false, ""},
        {"casino hi-lo before the flop", Cards({}), true, false,
         "Blind Open and Raise in First Round"},
        {"home hi-lo before the flop", Cards({}), true, true,
         "Must Use Exactly 3 Cards From Board"},
        {"three low ranks", Cards({kSpades, kHearts + 3, kDiamonds + 6}), true, false,
         "Low Hand Possible (Best: 7-4-3-2-A)"},
        {"two low ranks on the flop", Cards({kSpades + 12, kHearts + 2, kDiamonds + 4}), true,
         false, "Low Hand Needs One More Card"},
        {"one on the flop", Cards({kSpades + 12, kHearts + 11, kDiamonds + 4}), true, false,
         "Low Hand Needs Two More Cards"},
        {"one on the turn", Cards({kSpades + 12, kHearts + 11, kDiamonds + 8, kClubs + 1}), true,
         false, "Low Hand Not Possible"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(BoardHints::OmahaLines(c.board, c.board.Count(), c.hiLo, c.home).second, c.second)
            << c.name;
}

TEST(BoardHintsTest, TheTopicSaysTheFlopHasNotComeOrListsTheLines)
{
    EXPECT_EQ(BoardHints::TopicText(true, {}),
              "The flop has not happened yet.  You must bet based on your two held cards only.  "
              "High cards are strong.  A high pair is very strong.");
    // The rule on the second line does not count as board news: with the first line empty, the
    // topic still says the flop is to come.
    EXPECT_EQ(BoardHints::TopicText(false, {"", "Must Use Exactly 3 Cards From Board"}),
              "The flop has not happened yet.  Keep in mind that the hands made in Omaha Hold'em "
              "must consist of two cards from your held cards and three cards from the table.");
    // The empty second line adds nothing to the list, not even a blank row.
    EXPECT_EQ(BoardHints::TopicText(true, {"No Straights or Flushes Possible", ""}),
              "Based on the shared cards, you can estimate what hands the other player(s) might be "
              "holding.  Based on the current shared cards, the following can be said about all "
              "players' hands:\n\nNo Straights or Flushes Possible\n");
}

TEST(BoardHintsTest, LowRanksReadAsOneLetter)
{
    // The ace reads as A both as 1 and as 14, while 0 and 9 fall outside the low ranks and give a
    // question mark.
    const std::string letters = {BoardHints::LowRankLetter(1),  BoardHints::LowRankLetter(2),
                                 BoardHints::LowRankLetter(8),  BoardHints::LowRankLetter(9),
                                 BoardHints::LowRankLetter(14), BoardHints::LowRankLetter(0)};
    EXPECT_EQ(letters, "A28?A?");
}

// A suite of its own, since GoogleTest does not let TEST and TEST_F share one suite name, and only
// these checks need seated players.
class BoardHintsTableTest : public BoardDeciderTest
{
};

TEST_F(BoardHintsTableTest, TheHumansTurnFillsTheTablesHintLines)
{
    SitTwo(0);
    table->SetCurrentSeat(kOther);
    // The pair of kings leaves no trace in the expected lines, which match those for three sevens
    // on the board alone.
    Give(Seat(kOther), {kSpades + 12, kClubs + 12});
    Give(*table->GetBoardSeat(), {kSpades + 6, kHearts + 6, kDiamonds + 6});
    BoardHints::ShowHints(3);
    EXPECT_STREQ(table->GetHintLine(0)->GetText(), "Four of a Kind Possible");
    EXPECT_STREQ(table->GetHintLine(1)->GetText(), "Full House Likely");
    // Omaha Hi-Lo tells the low half on the second line.
    table->SetGame(2);
    Give(Seat(kOther), {kSpades + 12, kClubs + 12, kHearts + 1, kClubs + 2});
    // Ace, 4 and 7 again, so the low text must equal the one expected from OmahaLines above.
    Give(*table->GetBoardSeat(), {kSpades, kHearts + 3, kDiamonds + 6});
    BoardHints::ShowHints(3);
    EXPECT_STREQ(table->GetHintLine(1)->GetText(), "Low Hand Possible (Best: 7-4-3-2-A)");
    // Cincinnati and Criss Cross name the hand and write no lines.
    for (const int32_t game : {20, 21})
    {
        table->SetGame(game);
        // A marker written anew for each game: if ShowHints wrote the first line, even with an
        // empty text, the marker would be gone.
        table->GetHintLine(0)->SetText("kept");
        Give(*table->GetBoardSeat(), {kSpades + 6, kHearts + 6, kDiamonds + 6, kClubs + 6});
        BoardHints::ShowHints(2);
        EXPECT_STREQ(table->GetHintLine(0)->GetText(), "kept") << game;
    }
}
} // namespace
} // namespace poker_table
