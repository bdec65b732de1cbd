/*
 * Checks one seat on its own: its caption texts, the order and placing of its cards, its markers,
 * and the view of it that the draw deciders read. The caption helpers are static and need no
 * fixture; the other tests build a seat with MakeSeat, fill it with Deal and read the result back.
 * A card byte has the suit in its high half, 1 to 4 from clubs to spades, and the rank in its low
 * half, 0 for a deuce up to C for an ace.
 */
#include "games/poker/online/WEXPokerPlayer.h"

#include "engine/kel/kelList.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "games/poker/online/WEXPokerCard.h"
#include "games/poker/online/WEXPokerCardActor.h"
#include "tests/games/poker/PokerTableFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
class WEXPokerPlayerTest : public poker_table::PokerTableTest
{
protected:
    // The sprites go before the pictures they show.
    void TearDown() override
    {
        // Seats are locals of the test bodies, so they are gone by now and no card list still
        // points at the cards freed here.
        cards.clear();
        PokerTableTest::TearDown();
    }

    std::unique_ptr<WEXPokerPlayer> MakeSeat(int32_t tableSeat)
    {
        auto seat = std::make_unique<WEXPokerPlayer>(tableSeat);
        seat->SetTablePosition(tableSeat);
        seat->SetUp(Gambler::kHuman);
        return seat;
    }

    // The cards stay the test's, as the deck's stay the deck's.
    void Deal(WEXPokerPlayer& seat, std::initializer_list<uint8_t> bytes)
    {
        for (uint8_t byte : bytes)
        {
            // The reference holds only until the next emplace_back, which may move the pointers.
            // The cards themselves stay where they are, so the raw pointer given to the seat stays
            // good.
            auto& card = cards.emplace_back(std::make_unique<WEXPokerCard>());
            card->SetCardByte(byte);
            card->MakeSprite();
            seat.GetCardList()->AddToEnd(card.get());
        }
    }

    static std::vector<uint8_t> Order(const WEXPokerPlayer& seat)
    {
        std::vector<uint8_t> bytes;
        for (int32_t i = 0; i < seat.CountCards(); ++i)
            bytes.push_back(seat.CardAt(i)->GetCardByte());
        return bytes;
    }

    std::vector<std::unique_ptr<WEXPokerCard>> cards;
};

TEST(WEXPokerPlayerTextTest, ActionCaptionsMarkTheLinesAnAmountFollows)
{
    struct Case
    {
        int32_t code;
        int32_t amount;
        const char* line1;
        const char* line2;
    };
    // An amount of 0 gives no "$0": the second line is empty or, for 1013, a text of its own. The
    // 3 in "Draw 3" can only come from the code 103, as the amount there is 0.
    const Case cases[] = {{2, 1500, "Raise :", "$1,500"},
                          {8, 25, "Open :", "$25"},
                          {2, 1000000, "Raise :", "$1,000,000"},
                          {5, 0, "Check", ""},
                          {6, 125, "Blind Open :", "$125"},
                          {7, 250, "Blind Raise :", "$250"},
                          {103, 0, "Draw 3", ""},
                          {1013, 0, "5 Card Draw", "Lowball"},
                          {1, 50, "Open :", "$50"}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(WEXPokerPlayer::ActionLine(c.code, c.amount, 0), c.line1) << c.code;
        EXPECT_EQ(WEXPokerPlayer::ActionLine(c.code, c.amount, 1), c.line2) << c.code;
    }
}

TEST(WEXPokerPlayerTextTest, ALowHandReadsItsAceLast)
{
    // Rank 14 is the ace and the ranks go in highest first. The text moves the ace to the end, so
    // 14, 9, 7, 4, 2 reads 9-7-4-2-A, while a paired hand gives just its name.
    HandValue aceHigh;
    aceHigh.Set(HandValue::HighCard, 14, 9, 7, 4, 2);
    EXPECT_EQ(WEXPokerPlayer::LowHandText(aceHigh), "9-7-4-2-A");
    HandValue wheel;
    wheel.Set(HandValue::HighCard, 14, 5, 4, 3, 2);
    EXPECT_EQ(WEXPokerPlayer::LowHandText(wheel), "5-4-3-2-A");
    HandValue pair;
    pair.Set(HandValue::Pair, 14, 14, 9, 4, 2);
    EXPECT_EQ(WEXPokerPlayer::LowHandText(pair), "Pair");
}

TEST_F(WEXPokerPlayerTest, TheMoneyCaptionShowsAllInOnlyWithCardsAndUnknownMoneyAsQuestionMarks)
{
    auto seat = MakeSeat(5);
    seat->ShowSeat();
    EXPECT_EQ(std::string(seat->GetMoneyCaption()->GetText()), "$5,000");
    seat->SetMoney(0);
    seat->UpdateMoneyCaption(1);
    EXPECT_EQ(std::string(seat->GetMoneyCaption()->GetText()), "$0");
    Deal(*seat, {0x10});
    // The same $0 now reads as all-in because the seat holds a card and the argument is 1; either
    // one alone leaves the plain amount.
    seat->UpdateMoneyCaption(1);
    EXPECT_EQ(std::string(seat->GetMoneyCaption()->GetText()), "$0 (All-In)");
    seat->UpdateMoneyCaption(0);
    EXPECT_EQ(std::string(seat->GetMoneyCaption()->GetText()), "$0");
    // Unknown money is a marker value, not a sum, so it must be caught before the amount is
    // formatted.
    seat->SetMoney(WEXPokerPlayer::kUnknownMoney);
    seat->UpdateMoneyCaption(1);
    EXPECT_EQ(std::string(seat->GetMoneyCaption()->GetText()), "???");
    EXPECT_EQ(seat->GetMoneyCaption()->GetFont(), 2);
    seat->SetKind(WEXPokerPlayer::kEmpty);
    seat->UpdateMoneyCaption(1);
    EXPECT_EQ(std::string(seat->GetMoneyCaption()->GetText()), "");
}

TEST_F(WEXPokerPlayerTest, SortingPutsAcesLastEitherWayAndBreaksTiesBySuit)
{
    auto seat = MakeSeat(0);
    // Nine of hearts, deuce of spades, ace of clubs, deuce of diamonds.
    Deal(*seat, {0x37, 0x40, 0x1C, 0x20});
    // Ascending, the two deuces go diamonds before spades. Descending turns both rank and suit
    // round, spades before diamonds, yet the ace still comes last.
    seat->SortCards(false);
    EXPECT_EQ(Order(*seat), (std::vector<uint8_t>{0x20, 0x40, 0x37, 0x1C}));
    seat->SortCards(true);
    EXPECT_EQ(Order(*seat), (std::vector<uint8_t>{0x37, 0x40, 0x20, 0x1C}));
}

TEST_F(WEXPokerPlayerTest, StudCardsHideTheHoleCardsUntilShownWithTheirMarkers)
{
    auto seat = MakeSeat(0);
    Deal(*seat, {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16});
    // With seven cards the hole cards are the first two and the last, so only indexes 2 to 5 are
    // face up.
    seat->ArrangeStudCards(false, true);
    for (int32_t i = 0; i < 7; ++i)
        EXPECT_EQ(seat->CardAt(i)->GetSprite()->IsFaceUp(), i >= 2 && i <= 5) << i;
    seat->ArrangeStudCards(true, false);
    const WEXPokerPlayer::Point anchor = seat->GetCardAnchor();
    // Cards lie 13 pixels apart and a marker sits 5 further in, so the three stand at 5, 18 and 83
    // from the anchor.
    const int32_t holes[] = {0, 1, 6};
    for (int32_t m = 0; m < 3; ++m)
    {
        kelView* marker = seat->GetHoleMarker(m);
        EXPECT_TRUE(marker->IsVisible());
        EXPECT_EQ(marker->GetX(), anchor.x + 13 * holes[m] + 5);
        EXPECT_EQ(marker->GetY(), anchor.y + 35);
    }
    for (int32_t i = 0; i < 7; ++i)
        EXPECT_TRUE(seat->CardAt(i)->GetSprite()->IsFaceUp()) << i;
}

TEST_F(WEXPokerPlayerTest, MarkersStandAtTheirOwnAnchorsOnEitherSide)
{
    for (int32_t tableSeat : {0, 4})
    {
        auto seat = MakeSeat(tableSeat);
        EXPECT_EQ(seat->FacesLeft(), tableSeat == 4);
        // The pot-won marker lies 20 to the right of the hi-lo marker at a seat facing left, and
        // 20 to the left at the other.
        const int32_t step = tableSeat == 4 ? 20 : -20;
        EXPECT_EQ(seat->GetPotWonAnchor().x - seat->GetHiLoAnchor().x, step);
        EXPECT_EQ(seat->GetHiLoMarker()->GetX(), seat->GetHiLoAnchor().x);
        EXPECT_EQ(seat->GetPotWonMarker()->GetX(), seat->GetPotWonAnchor().x);
        seat->ShowHiLoWinnerMarker(0);
        EXPECT_EQ(seat->GetHiLoMarker()->GetView(), 31020);
        seat->ShowHiLoWinnerMarker(1);
        EXPECT_EQ(seat->GetHiLoMarker()->GetView(), 31019);
    }
}

TEST_F(WEXPokerPlayerTest, TheDrawDecidersSeeTheSeatsOwnCards)
{
    auto seat = MakeSeat(2);
    Deal(*seat, {0x1C, 0x2C});
    // The reference is taken before SetSeat, so the later hand index of 3 shows that the view
    // reads the live seat. The chair stays the table position given at construction, apart from
    // the hand index.
    const PokerSeatMind& mind = *seat;
    EXPECT_TRUE(mind.GetCards().Contains(0x1C));
    EXPECT_TRUE(mind.GetCards().Contains(0x2C));
    EXPECT_EQ(mind.GetChair(), 2);
    seat->SetSeat(3);
    EXPECT_EQ(mind.GetHandIndex(), 3);
}
} // namespace
