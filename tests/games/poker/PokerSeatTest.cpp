/*
 * Tests a poker seat on its own: how it chooses bets, play level and antes, how its money moves,
 * and which texts, plaques and card markers it shows. Random decisions are fed from a scripted
 * queue of draws, so each case fixes both the outcome and, where the queue is checked, how many
 * draws were used. Tests that need the table call Sit first, then set up a seat and read its state
 * back. The text and rank helpers are static and are tested without seating anyone.
 */
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "tests/games/poker/PokerTableFixture.h"

#include <string>

namespace poker_table
{
namespace
{
// Character 4 plays personality 1: at betting level 1 the bet sizes come 2, 28, 40, 20 and 10
// times in a hundred.
constexpr int32_t kPersonality1Character = 4;

class PokerSeatTest : public PokerTableTest
{
protected:
    // Call after Sit. The raise level is set to 1 because the percentages given above for this
    // personality hold at that level.
    PokerPlayer& Personality1Seat()
    {
        PokerPlayer& seat = Seat(1);
        seat.SetPersonalityCharacter(kPersonality1Character, false);
        seat.ChoosePersonality(0);
        seat.SetRaiseLevel(1);
        return seat;
    }
};

TEST_F(PokerSeatTest, ChooseBetAmountFollowsTheBetSizeTable)
{
    Sit();
    PokerPlayer& seat = Personality1Seat();
    // The first draw picks a size by the running totals 2, 30, 70, 90 and 100: 1 falls in the
    // first, 2 and 29 in the second, 30 in the third, 70 and 89 in the fourth, 95 in the last. The
    // expected bets then move in steps of the minimum: {2, 3} gives (3 + 1) * 10 = 40, and {70, 5}
    // gives 40 + (5 + 1) * 10 = 100.
    struct Case
    {
        std::initializer_list<uint32_t> draws;
        int32_t bet;
    };
    // Minimum 10, maximum 100: p = 40.
    for (const Case& c : {Case{{1}, 10}, Case{{2, 3}, 40}, Case{{29, 0}, 10}, Case{{30, 1, 2}, 50},
                          Case{{70, 5}, 100}, Case{{89, 0}, 50}, Case{{95}, 100}})
    {
        Script(c.draws);
        EXPECT_EQ(seat.ChooseBetAmount(10, 100), c.bet) << *c.draws.begin();
        // An empty queue shows that the seat used every scripted draw, not just that the bet came
        // out right.
        EXPECT_TRUE(ScriptedDraws::draws.empty());
    }
    seat.SetRaiseLevel(4);
    Script({});
    EXPECT_EQ(seat.ChooseBetAmount(10, 100), 100);
    // A minimum below one unit bets in units of one.
    seat.SetRaiseLevel(1);
    Script({2, 3});
    EXPECT_EQ(seat.ChooseBetAmount(0, 10), 4);
}

TEST_F(PokerSeatTest, PlayLevelInATournamentFollowsTheGapInLateBets)
{
    Sit();
    table->SetMaxLateBet(10);
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        Seat(chair).SetMoney(100);
    Seat(7).SetMoney(300);
    // Out of a tournament the mode is 0 and nothing is drawn.
    Script({0, 0, 0});
    // Starts from a mode other than 0, so that the 0 expected below must come from the update.
    Seat(7).SetPlayLevelMode(3);
    Seat(7).UpdatePlayLevel();
    EXPECT_EQ(Seat(7).GetPlayLevelMode(), 0);
    EXPECT_EQ(ScriptedDraws::draws.size(), 3u);
    game->SetTournamentPlay(1);
    room->SetTournamentRounds(10);
    room->roundsPlayed = 4; // d = 6 / 2 + 1 = 4; gaps of 200 are 20 units, 5 once divided
    struct Case
    {
        int32_t chair;
        std::initializer_list<uint32_t> draws;
        int32_t mode;
    };
    // Chair 7 leads the others by 200 and ends in mode 1 or 0; chair 0 trails chair 7 by 200 and
    // can reach 2 or 3. The lists differ in length because the early draws decide how many more
    // are taken: for chair 0, {2, 2} is followed by one draw, {4, 6, 1, 1} by another one, and {4,
    // 6, 2, 2} by none.
    for (const Case& c :
         {Case{7, {2, 2}, 1}, Case{7, {3, 2}, 0}, Case{0, {2, 2, 1}, 3}, Case{0, {2, 2, 0}, 2},
          Case{0, {4, 6, 1, 1, 1}, 2}, Case{0, {4, 6, 1, 1, 0}, 0}, Case{0, {4, 6, 2, 2}, 0}})
    {
        Script(c.draws);
        Seat(c.chair).UpdatePlayLevel();
        EXPECT_EQ(Seat(c.chair).GetPlayLevelMode(), c.mode) << c.chair << " " << *c.draws.begin();
        EXPECT_TRUE(ScriptedDraws::draws.empty());
    }
    // Without a late-round bet the gap counts no units.
    table->SetMaxLateBet(0);
    Script({0, 0, 0, 0, 0});
    Seat(0).UpdatePlayLevel();
    EXPECT_EQ(Seat(0).GetPlayLevelMode(), 0);
    game->SetTournamentPlay(0);
}

TEST_F(PokerSeatTest, MoneyMovesThroughTheBankInWholeDollars)
{
    Sit();
    PokerPlayer& seat = Seat(2);
    seat.GetBank()->SetAmount(MakeMoney(500, 25));
    EXPECT_EQ(seat.SubtractMoney(120), 380);
    EXPECT_EQ(seat.AddMoney(20), 400);
    EXPECT_EQ(seat.GetBank()->GetCents(), 25);
    seat.SetMoney(90);
    EXPECT_EQ(seat.GetBank()->GetAmount().dollars, 90);
    EXPECT_EQ(seat.GetBank()->GetAmount().cents, 25);
    // Only the subtraction and the addition count towards the result: -120 + 20 = -100. The drop
    // from 400 to 90 through SetMoney is left out.
    EXPECT_EQ(seat.GetLastResult().dollars, -100);
}

TEST_F(PokerSeatTest, AnteDecisionByKindAndMoney)
{
    Sit();
    table->SetBetUnit(5);
    struct Case
    {
        int32_t kind;
        int32_t money;
        int32_t result;
    };
    // The bet unit is the threshold and exactly 5 is enough, while a computer seat with 4 sits
    // out. An empty seat stays out even with 100.
    for (const Case& c : {Case{PokerPlayer::kEmpty, 100, 0}, Case{PokerPlayer::kComputer, 5, 1},
                          Case{PokerPlayer::kComputer, 4, 0}, Case{PokerPlayer::kHumanSeat, 5, 1}})
    {
        PokerPlayer& seat = Seat(3);
        seat.SetKind(c.kind);
        seat.SetMoney(c.money);
        EXPECT_EQ(seat.DecideAnte(nullptr), c.result);
        EXPECT_EQ(seat.GetStatus(), c.result ? PokerPlayer::kIn : PokerPlayer::kOut);
    }
}

TEST_F(PokerSeatTest, ActionPlaqueLines)
{
    struct Case
    {
        int32_t code;
        int32_t amount;
        const char* line1;
        const char* line2;
    };
    // The amount appears only for actions that name a sum, so Call with 5 leaves the second line
    // empty. 999 and 1000 sit on either side of the first thousands separator. Code 1023, one past
    // the last game name tested, gives the same text as Open.
    for (const Case& c : {Case{2, 999, "Raise", "$999"},
                          Case{2, 1000, "Raise", "$1,000"},
                          Case{2, 1000000, "Raise", "$1,000,000"},
                          Case{6, 1000000, "Blind Open", "$1,000,000"},
                          Case{7, 2005, "Blind Raise", "$2,005"},
                          Case{1, 50, "Open", "$50"},
                          Case{1023, 0, "Open", "$0"},
                          Case{3, 5, "Call", ""},
                          Case{4, 5, "Fold", ""},
                          Case{5, 0, "Check", ""},
                          Case{9, 0, "All-In", ""},
                          Case{10, 0, "Match Pot", ""},
                          Case{99, 0, "Thinking...", ""},
                          Case{100, 0, "Stand Pat", ""},
                          Case{103, 0, "Draw 3", ""},
                          Case{200, 0, "I'm In", ""},
                          Case{201, 0, "Sit Out", ""},
                          Case{1007, 0, "Texas", "Hold'em"},
                          Case{1009, 0, "Omaha", "Hi-Lo"},
                          Case{1014, 0, "5 Card Draw", "Jacks..."},
                          Case{1017, 0, "High", "Chicago"},
                          Case{1022, 0, "Pass The", "Trash"}})
    {
        std::string line1;
        std::string line2;
        PokerPlayer::ActionLines(c.code, c.amount, line1, line2);
        EXPECT_EQ(line1, c.line1) << c.code;
        EXPECT_EQ(line2, c.line2) << c.code;
    }
}

TEST_F(PokerSeatTest, LowHandTextsAndRankLetters)
{
    // The low digit of the first byte is the top card and the four hex digits after it are the
    // rest, with 1 read as an ace: 0x18 and 0x6431 give 8-6-4-3-A. In 0x25 the high digit is 2
    // instead of 1, which makes it a pair, so no ranks are listed.
    EXPECT_EQ(PokerPlayer::LowHandText(HandValue(0x18, 0x6431)), "8-6-4-3-A");
    EXPECT_EQ(PokerPlayer::LowHandText(HandValue(0x1D, 0xCA98)), "K-Q-T-9-8");
    EXPECT_EQ(PokerPlayer::LowHandText(HandValue(0x25, 0x5321)), "Pair");
    // The position in the string is the rank, so the ace appears twice, at 1 and at 14.
    const std::string letters = "xA23456789TJQKA";
    for (int32_t rank = 0; rank <= 14; ++rank)
        EXPECT_EQ(PokerPlayer::RankLetter(rank), letters[rank]);
    EXPECT_EQ(PokerPlayer::RankLetter(15), '?');
    EXPECT_EQ(PokerPlayer::RankLetter(-1), '?');
}

TEST_F(PokerSeatTest, PlaquesShowAndAStateActionHidesTheHandName)
{
    Sit();
    PokerPlayer& seat = Seat(6);
    seat.ShowHandName(HandValue::FullHouse);
    EXPECT_STREQ(seat.GetHandPlaqueText()->GetText(), "Full House");
    EXPECT_TRUE(seat.GetHandPlaque()->IsVisible());
    seat.ShowLowHandName(HandValue(0x18, 0x6431));
    EXPECT_STREQ(seat.GetLowPlaqueText()->GetText(), "8-6-4-3-A");
    seat.ShowAction(2, 1500);
    EXPECT_TRUE(seat.GetHandPlaque()->IsVisible());
    EXPECT_STREQ(seat.GetActionText(1)->GetText(), "$1,500");
    seat.ShowAction(PokerPlayer::kActionSitOut, 0);
    EXPECT_FALSE(seat.GetHandPlaque()->IsVisible());
    EXPECT_FALSE(seat.GetLowPlaque()->IsVisible());
    EXPECT_STREQ(seat.GetActionText(0)->GetText(), "Sit Out");
    // Hides the text while the plaque itself stays visible.
    seat.HideActionPlaque();
    EXPECT_FALSE(seat.GetActionText(0)->IsVisible());
    EXPECT_TRUE(seat.GetActionPlaque()->IsVisible());
    // Left-side chairs lay their plaques to the left.
    EXPECT_EQ(seat.GetHandPlaque()->GetX(), seat.GetSeatX() + 105);
    EXPECT_EQ(Seat(3).GetHandPlaque()->GetX(), Seat(3).GetSeatX() - 97);
    EXPECT_EQ(Seat(3).GetHandPlaque()->GetView(), PokerPlayer::kLeftPlaqueView);
    seat.ShowHiLoWinnerMarker();
    EXPECT_TRUE(seat.GetSplitMarker()->IsVisible());
    table->GatherCards(1);
    EXPECT_FALSE(seat.GetSplitMarker()->IsVisible());
}

TEST_F(PokerSeatTest, WinningCardMarkersByModeStopAtTheSeventh)
{
    Sit();
    PokerPlayer& seat = Seat(0);
    Give(seat, {0, 1, 2, 3, 4, 5, 6, 7});
    seat.ArrangeCards();
    CardSet five;
    for (int32_t n : {0, 1, 2, 3, 4})
        five.Add(CardByte::FromCardNumber(n));
    seat.MarkWinningCards(five, 0);
    // List order: card 4 is index 3 (newest first), so markers 0-3 go to cards 7..4 as found.
    int32_t shown = 0;
    for (int32_t i = 0; i < PokerPlayer::kCardMarkers; ++i)
        shown += seat.GetCardMarker(i)->IsVisible() ? 1 : 0;
    EXPECT_EQ(shown, 5);
    EXPECT_EQ(seat.GetCardMarker(4)->GetView(), PokerPlayer::kHoleCardMarkerView);
    EXPECT_EQ(seat.GetCardMarker(0)->GetCel(), 2);
    // Index 3 holds card 4, the first match when the list is walked from the newest card, so it
    // gets marker 0. The older matches, cards 3 to 0, follow at indexes 4 to 7.
    const Card* first = seat.CardAt(3);
    EXPECT_EQ(seat.GetCardMarker(0)->GetX(), first->GetSprite()->GetX() + 4);
    EXPECT_EQ(seat.GetCardMarker(0)->GetY(), first->GetSprite()->GetY() + 35);
    // Clears the markers of the first call, since the loop below expects markers 0 to 3 to be
    // hidden.
    seat.HideLabels();
    // Mode 3 starts at marker 4: of eight cards only three can be marked.
    CardSet eight = seat.GetCards();
    seat.MarkWinningCards(eight, 3);
    for (int32_t i = 0; i < PokerPlayer::kCardMarkers; ++i)
        EXPECT_EQ(seat.GetCardMarker(i)->IsVisible(), i >= 4) << i;
    // Markers 4, 5 and 6 go to list indexes 0, 1 and 2; the other five matching cards get none.
    EXPECT_EQ(seat.GetCardMarker(6)->GetX(), seat.CardAt(2)->GetSprite()->GetX() + 5);
    seat.MarkWinningCards(five, 2);
    EXPECT_EQ(seat.GetCardMarker(2)->GetCel(), 1);
    seat.EmptyCardLists();
}
} // namespace
} // namespace poker_table
