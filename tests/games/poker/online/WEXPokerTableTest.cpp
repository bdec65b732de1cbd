/*
 * Drives a local poker table directly, with no room and no frames run: seating, deck order, pot
 * chips, titles, records applied to the table, and the end of the game. The fixture builds and
 * initialises a fresh table after the base fixture is up and frees it before that goes down.
 * Record methods such as RecordDiscards and RecordPlay name no seat and act on the current one, so
 * the tests call SetCurrentSeat first. Hands are counted by CountAnteAnswer, which feeds the
 * titles, the hand limit and the standings.
 */
#include "engine/kel/kelList.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "games/poker/online/WEXPokerCard.h"
#include "games/poker/online/WEXPokerDeck.h"
#include "games/poker/online/WEXPokerGame.h"
#include "games/poker/online/WEXPokerPlayer.h"
#include "games/poker/online/WEXPokerStandingsDialog.h"
#include "tests/games/poker/PokerTableFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
// A local table of its own: no adapter, the player in seat 5.
class WEXPokerTableTest : public poker_table::PokerTableTest
{
protected:
    void SetUp() override
    {
        PokerTableTest::SetUp();
        table = std::make_unique<WEXPokerGame>();
        table->Init();
    }
    void TearDown() override
    {
        // The table goes while the base fixture's set-up still stands, the reverse of the order in
        // SetUp.
        table.reset();
        PokerTableTest::TearDown();
    }

    WEXPokerPlayer& Seat(int32_t n) { return *table->GetSeat(n); }

    // The deck's first cards into the seat, as the deal would put them there.
    void GiveCards(int32_t n, int32_t count)
    {
        // Each seat draws from its own stretch of the deck, starting at 5 * n, so seat 5 gets
        // cards 25 to 29. With up to five cards each, no two seats share one.
        for (int32_t i = 0; i < count; ++i)
            Seat(n).GetCardList()->AddToEnd(table->GetDeck()->CardAt(i + 5 * n));
    }

    std::unique_ptr<WEXPokerGame> table;
};

TEST_F(WEXPokerTableTest, ALocalTableSeatsThePlayerAndAsManyComputersAsAsked)
{
    EXPECT_EQ(WEXPokerGame::Current(), table.get());
    EXPECT_EQ(table->GetLocalSeat(), &Seat(5));
    table->SetUpSeats(4);
    // The 4 counts the player too: three computers (1) take seats 0 to 2, the player (2) sits in
    // seat 5, and the other chairs stay empty (0).
    const int32_t kinds[] = {1, 1, 1, 0, 0, 2, 0, 0};
    for (int32_t n = 0; n < WEXPokerGame::kSeats; ++n)
    {
        EXPECT_EQ(Seat(n).GetKind(), kinds[n]) << n;
        EXPECT_EQ(Seat(n).GetStatus(), kinds[n] != 0 ? 1 : 0) << n;
    }
    // The dealer button passes over the open chairs.
    table->SetDealer(2);
    // From 2 the button skips the empty 3 and 4 to reach 5, then skips 6 and 7 and wraps round to
    // 0.
    table->AdvanceDealer();
    EXPECT_EQ(table->GetDealer(), 5);
    table->AdvanceDealer();
    EXPECT_EQ(table->GetDealer(), 0);
    Seat(3).SetSeat(7);
    EXPECT_EQ(table->FindSeatIndex(7), 3);
    // An unknown number gives 0, the same as a match in the first chair, so a 0 alone does not
    // prove that the seat was found.
    EXPECT_EQ(table->FindSeatIndex(42), 0);
}

TEST_F(WEXPokerTableTest, TheDeckHoldsEveryCardOnceEndingWithTheFirstBuilt)
{
    const WEXPokerDeck& deck = *table->GetDeck();
    ASSERT_EQ(deck.Count(), 52);
    std::set<uint8_t> bytes;
    for (int32_t i = 0; i < deck.Count(); ++i)
        bytes.insert(deck.CardAt(i)->GetCardByte());
    EXPECT_EQ(bytes.size(), 52u);
    // The deck is laid in reverse: a card sits at 51, less 13 for each suit above the first, less
    // its rank. For 0x2A that is 51 - 13 - 10 = 28. 0x1F has a rank past the ace, so no card
    // matches.
    EXPECT_EQ(deck.CardAt(51)->GetCardByte(), 0x10);
    EXPECT_EQ(deck.CardAt(0)->GetCardByte(), 0x4C);
    EXPECT_EQ(deck.FindCard(0x2A), deck.CardAt(51 - 13 - 10));
    EXPECT_EQ(deck.FindCard(0x1F), nullptr);
}

// Nine chips: 1,000, 100, 100, 25, 5 and four of 1; smallest first would make hundreds.
TEST_F(WEXPokerTableTest, ThePotsChipsAreTheLargestThatFitEachTime)
{
    table->AddChipsToPot(1234);
    ASSERT_EQ(table->GetChipCount(), 9);
    for (int32_t i = 0; i < 9; ++i)
    {
        // The chips' places are checked only against bounds, 200 to 440 across and 170 or more
        // down, not as exact points.
        EXPECT_TRUE(table->GetChip(i)->IsVisible()) << i;
        EXPECT_GE(table->GetChip(i)->GetX(), 200) << i;
        EXPECT_LE(table->GetChip(i)->GetX(), 440) << i;
        EXPECT_GE(table->GetChip(i)->GetY(), 170) << i;
    }
    // The pile stops at 200 chips, however much is added.
    for (int32_t i = 0; i < 10; ++i)
        table->AddChipsToPot(999999);
    EXPECT_EQ(table->GetChipCount(), WEXPokerGame::kChipSprites);
    // Only the second flag is set, and that alone empties the pile.
    table->ClearTable(false, true, false);
    EXPECT_EQ(table->GetChipCount(), 0);
}

TEST_F(WEXPokerTableTest, ALocalTitleCountsTheHandsOrAsksToTakeItAll)
{
    table->ShowVariantTitle(21);
    EXPECT_EQ(std::string(table->GetTitleText()->GetText()), "Take it all to win.");
    // Length 0 has no hand limit, 1 means 25 hands and 2 means 50. Changing the length keeps the
    // count of answers, so the hand number is still 2 after the switch to 50.
    table->SetGameLength(1);
    table->CountAnteAnswer();
    table->CountAnteAnswer();
    table->ShowVariantTitle(21);
    EXPECT_EQ(std::string(table->GetTitleText()->GetText()), "Hand 2 of 25");
    table->SetGameLength(2);
    table->ShowVariantTitle(5);
    EXPECT_EQ(std::string(table->GetTitleText()->GetText()), "Hand 2 of 50");
}

TEST_F(WEXPokerTableTest, ADiscardRecordThrowsTheMarkedCardsOntoThePile)
{
    GiveCards(5, 5);
    // Both pointers are taken before the discard, because the cards left behind move up and CardAt
    // would then give others.
    const WEXPokerCard* first = Seat(5).CardAt(0);
    const WEXPokerCard* fifth = Seat(5).CardAt(4);
    table->SetCurrentSeat(5);
    // Flag bytes run from the fifth card to the first.
    table->RecordDiscards({1, 0, 0, 0, 1});
    EXPECT_EQ(Seat(5).CountCards(), 3);
    EXPECT_EQ(Seat(5).GetCardsDrawn(), 2);
    ASSERT_EQ(table->GetDiscardPile()->Count(), 2);
    // The pile takes the fifth card before the first, following the order of the flags.
    EXPECT_EQ(table->GetDiscardPile()->At(0), fifth);
    EXPECT_EQ(table->GetDiscardPile()->At(1), first);
    // One card left to shuffle has no partner: the shuffle ends at once.
    table->ShuffleDiscards();
    table->RecordDiscards({0, 0, 0, 0, 0});
    // The count belongs to the latest record and is not a running total, so a record with no flags
    // sets it back to 0.
    EXPECT_EQ(Seat(5).GetCardsDrawn(), 0);
}

TEST_F(WEXPokerTableTest, ADealRecordLaysTheDeckInItsOrderAndAPlayRecordMarksTheSeat)
{
    // Element 0 is the kind of record, element 1 the deck index, and the 52 card bytes start at
    // element 6. The bytes are the present deck backwards, so 0x10 moves from the last place to
    // the first and the new order can be told from the old.
    WEXPokerGame::ActionRecord deal{};
    deal[0] = WEXPokerGame::kDealRecord;
    deal[1] = 11;
    for (int32_t i = 0; i < 52; ++i)
        deal[6 + i] = table->GetDeck()->CardAt(51 - i)->GetCardByte();
    table->ApplyActionRecord(deal);
    EXPECT_EQ(table->GetDeck()->CardAt(0)->GetCardByte(), 0x10);
    EXPECT_EQ(table->GetDeck()->CardAt(51)->GetCardByte(), 0x4C);
    EXPECT_EQ(table->GetDeckIndex(), 11);
    // A deck index past the deck starts the deal at its top.
    deal[1] = 200;
    table->ApplyActionRecord(deal);
    EXPECT_EQ(table->GetDeckIndex(), 0);

    table->SetCurrentSeat(2);
    table->RecordPlay(3, 750);
    EXPECT_EQ(Seat(2).GetPlayKind(), 3);
    EXPECT_EQ(Seat(2).GetPlayAmount(), 750);
}

TEST_F(WEXPokerTableTest, TheGameEndsWhenThePlayerOrEveryoneElseIsBrokeOrTheHandsRunOut)
{
    table->SetUpSeats(3);
    struct Case
    {
        int32_t own;
        int32_t first;
        int32_t second;
        int32_t gameLength;
        int32_t answered;
        const char* text;
    };
    // The rows stand in rising order of answered, as the count can only go up within the test. A
    // broke player loses even when the others are broke as well. At the limit a tie for the most
    // money wins, one dollar less does not, and with length 0 even 99 hands end nothing.
    const Case cases[] = {
        {0, 0, 0, 0, 0, "You are Out of Money -- Game Over"},
        {9000, 0, 0, 0, 0, "You Win!"},
        {5000, 5001, 100, 1, 24, nullptr},
        {5000, 5000, 100, 1, 25, "You Win!"},
        {5000, 5001, 100, 1, 25, "Game Over"},
        {5000, 5001, 100, 0, 99, nullptr},
    };
    for (const Case& c : cases)
    {
        Seat(5).SetMoney(c.own);
        Seat(0).SetMoney(c.first);
        Seat(1).SetMoney(c.second);
        table->SetGameLength(c.gameLength);
        while (table->GetHandsAnswered() < c.answered)
            table->CountAnteAnswer();
        const auto over = table->GetGameOverText();
        EXPECT_EQ(over.has_value(), c.text != nullptr) << c.own << " " << c.first;
        if (over && c.text)
            EXPECT_STREQ(over->text, c.text);
    }
    Seat(5).SetMoney(300);
    Seat(0).SetMoney(300);
    Seat(1).SetMoney(900);
    // Seats are listed richest first. Seats 0 and 5 tie at 300 and the lower number goes first;
    // unused places hold -1.
    const std::array<int16_t, 8> order = {1, 0, 5, -1, -1, -1, -1, -1};
    EXPECT_EQ(table->GetStandings(), order);
}

TEST_F(WEXPokerTableTest, TheStandingsListThePlayersRichestFirstUnderTheHandsAndLimits)
{
    table->SetUpSeats(3);
    table->SetGameLength(1);
    table->SetLimits(1);
    Seat(5).SetMoney(300);
    Seat(0).SetMoney(300);
    Seat(1).SetMoney(900);
    // The dialog is handed to the table before it is set up. The test keeps a plain pointer and
    // does not delete it.
    auto* dialog = new WEXPokerStandingsDialog(0, true);
    table->SetStandingsDialog(dialog);
    dialog->SetUp();
    dialog->ShowWithText("Game Over");
    // Before the first ante the count still reads from 1.
    EXPECT_EQ(std::string(dialog->GetInfo(0)->GetText()), "Hand 1 of 25");
    EXPECT_EQ(std::string(dialog->GetInfo(1)->GetText()), "Minimum bet: $50");
    EXPECT_EQ(std::string(dialog->GetInfo(3)->GetText()), "Maximum bet after draw: $500");
    const auto ends = [](const std::string& text, const std::string& tail)
    {
        // The size test must come first: with a text shorter than the tail the unsigned
        // subtraction would wrap round. Only the tail is compared, so the start of a row is left
        // open.
        return text.size() >= tail.size() &&
               text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    EXPECT_TRUE(ends(dialog->GetRow(0)->GetText(), ": $900")) << dialog->GetRow(0)->GetText();
    EXPECT_TRUE(ends(dialog->GetRow(2)->GetText(), ": $300"));
    // Three seats are taken, so the rows from 3 on must be blank.
    for (int32_t row = 3; row < WEXPokerStandingsDialog::kRows; ++row)
        EXPECT_EQ(std::string(dialog->GetRow(row)->GetText()), "") << row;
    EXPECT_TRUE(dialog->GetRow(0)->IsVisible());
    EXPECT_STREQ(dialog->GetMessage()->GetText(), "Game Over");
}
} // namespace
