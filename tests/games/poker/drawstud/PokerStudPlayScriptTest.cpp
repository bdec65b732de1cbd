#include "games/poker/drawstud/PokerStudPlayScript.h"

#include "engine/kel/kelList.h"
#include "engine/kel/kelScript.h"
#include "engine/platform/SystemMessageBox.h"
#include "games/poker/drawstud/DealStudScript.h"
#include "games/poker/drawstud/StudHandState.h"
#include "games/poker/drawstud/StudSeatActions.h"
#include "games/poker/drawstud/computer/StudDraws.h"
#include "games/poker/table/Card.h"
#include "games/poker/table/CardSet.h"
#include "games/poker/table/Deck.h"
#include "games/poker/table/HandSwitches.h"
#include "tests/games/poker/PokerTableFixture.h"
#include "tests/games/poker/StudGameIds.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace poker_table
{
namespace
{
using namespace stud_games;
using S = StudHandState;

// Card numbers: suit blocks spades, clubs, diamonds, hearts of 13, the ace first in each.
enum Suit : int32_t
{
    kSpades = 0,
    kClubs = 1,
    kDiamonds = 2,
    kHearts = 3
};
constexpr int32_t kAce = 14;
constexpr int32_t N(int32_t face, Suit suit)
{
    return suit * 13 + (face == kAce ? 0 : face - 1);
}

// Chairs 0 to 7, the human at 5, the dealer at 6; seven-card games sit chair 4 out, so a street
// is dealt to chairs 7, 0, 1, 2, 3, 5 and 6 in that order.
class PokerStudPlayScriptTest : public PokerTableTest
{
protected:
    void Deal(int32_t gameId, int32_t money = 500, int32_t ante = 3, int32_t chairs = 8)
    {
        PlanHuman(0, "Rena", MakeMoney(5000, 0), 1);
        Sit();
        table->SetGame(gameId);
        table->SetBetUnit(1);
        table->SetAnte(ante);
        table->SetBlindOpen(1);
        table->SetSmallBet(2);
        table->SetBigBet(4);
        table->SetMinBet(1);
        table->SetMaxOpeningBet(10);
        table->SetMaxLateBet(20);
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        {
            if (Seat(chair).GetKind() == PokerPlayer::kEmpty)
                Seat(chair).SetKind(PokerPlayer::kComputer);
            if (chair >= chairs)
                Seat(chair).SetKind(PokerPlayer::kEmpty);
            Seat(chair).SetMoney(money);
        }
        table->SetCasinoDealerSeat(5);
        round.SetScript(new DealStudScript);
        for (int32_t step = 0; step < 500 && round.GetScript(); ++step)
            round.Advance();
        ASSERT_EQ(round.GetScript(), nullptr);
        if (chairs == PokerGame::kSeats)
            ASSERT_EQ(table->GetDealer(), 6);
        S::studRedealRounds = 0;
        round.SetScript(new PokerStudPlayScript);
    }

    // The next cards off the deck, in the order given. A wanted card already in a hand trades
    // places, in the deck and in the hand, with a card nobody holds.
    void Stack(std::vector<int32_t> numbers)
    {
        Deck& deck = *table->GetDeck();
        const int32_t first = table->GetDealtCount();
        int32_t spare = deck.Count() - 1;
        for (int32_t number : numbers)
        {
            Card* card = FindCard(number);
            if (deck.IndexOf(card) >= first)
                continue;
            while (std::count(numbers.begin(), numbers.end(),
                              static_cast<Card*>(deck.At(spare))->GetNumber()))
                --spare;
            Trade(deck, card, static_cast<Card*>(deck.At(spare--)));
        }
        for (size_t i = 0; i < numbers.size(); ++i)
            Swap(deck, deck.IndexOf(FindCard(numbers[i])), first + static_cast<int32_t>(i));
    }

    static void Swap(kelList& list, int32_t a, int32_t b)
    {
        kelObject* there = list.At(b);
        list.SetAt(b, list.At(a));
        list.SetAt(a, there);
    }

    void Trade(Deck& deck, Card* held, Card* free)
    {
        Swap(deck, deck.IndexOf(held), deck.IndexOf(free));
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        {
            kelList* list = Seat(chair).GetCardList();
            if (list->Contains(held))
                list->SetAt(list->IndexOf(held), free);
        }
    }

    PokerStudPlayScript* Flow() { return static_cast<PokerStudPlayScript*>(round.GetScript()); }

    // Each step is a timer fired or a flight landed; true once `done` holds.
    template <class Done> bool Step(Done done, int32_t limit = 400)
    {
        for (int32_t step = 0; step < limit && Flow(); ++step)
        {
            if (done())
                return true;
            round.Advance();
        }
        return Flow() && done();
    }

    // The flow has dealt the street's last card and goes on to its opening.
    bool StreetDealt()
    {
        return Step([this] { return Flow()->GetState() == 18; });
    }

    int32_t Extras(int32_t chair) { return Seat(chair).GetExtraCardList()->Count(); }

    using Hand = std::array<int32_t, 7>;

    // Two seats show down these cards, the first given dealt first (so the hole cards are the
    // first two and the last): the first seat's winnings of the six units of antes.
    void ExpectShowdown(int32_t gameId, const Hand& first, const Hand& second, int32_t firstWins)
    {
        Deal(gameId, 500, 3, 2);
        ASSERT_EQ(table->GetPot().GetPotTotal(), 6);
        Seat(0).EmptyCardLists();
        Seat(1).EmptyCardLists();
        for (size_t i = 0; i < first.size(); ++i)
        {
            Seat(0).AddCard(FindCard(first[i]));
            Seat(1).AddCard(FindCard(second[i]));
        }
        S::studAllStreetsDealt = 1;
        Flow()->ChangeState(51);
        ASSERT_TRUE(Step([this] { return Flow()->GetState() >= 54; }));
        EXPECT_EQ(Seat(0).GetMoney(), 497 + firstWins);
        EXPECT_EQ(Seat(1).GetMoney(), 497 + 6 - firstWins);
        round.SetScript(nullptr);
    }

    kelScript round;
};

TEST_F(PokerStudPlayScriptTest, TheWorstCardShowingBlindOpensAndTheFirstRaiseCompletesIt)
{
    Deal(kSevenCardStud);
    Stack({N(13, kHearts), N(12, kHearts), N(2, kClubs), N(11, kHearts), N(2, kDiamonds),
           N(10, kHearts), N(9, kHearts)});
    ASSERT_TRUE(StreetDealt());
    const int64_t antes = table->GetPot().GetPotTotal();
    // Two deuces showing: the one nearer after the dealer opens, for one unit.
    ASSERT_TRUE(Step([&] { return table->GetPot().GetPotTotal() > antes; }));
    EXPECT_EQ(table->GetCurrentSeat(), 1);
    EXPECT_EQ(Seat(1).GetMoney(), 500 - 3 - 1);
    EXPECT_EQ(S::studBlindOpened, 1);
    round.Advance();
    ASSERT_EQ(table->GetCurrentSeat(), 2);
    EXPECT_EQ(StudSeatActions::StudRaiseAmount(), 1);
    // The first fixed raise makes the bet to match the early bet, a second adds a whole one.
    StudSeatActions::StudRaiseCurrentSeat(0, 0);
    EXPECT_EQ(S::studBlindOpened, 0);
    table->SetCurrentSeat(3);
    EXPECT_EQ(table->GetPot().AmountToCall(), 2);
    StudSeatActions::StudRaiseCurrentSeat(0, 0);
    table->SetCurrentSeat(5);
    EXPECT_EQ(table->GetPot().AmountToCall(), 4);
}

// The worst card showing cannot cover the blind open: it goes all-in, which leaves one seat
// able to bet, and the pot's answer ends the betting instead of naming a seat.
TEST_F(PokerStudPlayScriptTest, AnAllInBlindOpenEndsTheBettingAndTheHandPlaysOut)
{
    Deal(kSevenCardStud, 500, 3, 2);
    Seat(0).SetMoney(1);
    const int32_t first = table->GetDealer() == 0 ? 1 : 0;
    Stack(first == 0 ? std::vector<int32_t>{N(2, kClubs), N(kAce, kHearts)}
                     : std::vector<int32_t>{N(kAce, kHearts), N(2, kClubs)});
    ASSERT_TRUE(Step([] { return S::studNoMoreBetting == 1; }));
    EXPECT_EQ(Seat(0).GetStatus(), PokerPlayer::kAllIn);
    EXPECT_EQ(Seat(0).GetMoney(), 0);
    ASSERT_TRUE(Step([this] { return Flow()->GetState() >= 54; }, 2000));
    EXPECT_EQ(S::studCardsDealt, 7);
    // The antes of six units and the blind go to the winner.
    EXPECT_EQ(Seat(0).GetMoney() + Seat(1).GetMoney(), 1 + 497 + 6);
}

// A four showing earns a card face up into the second list, and so does a four dealt there.
TEST_F(PokerStudPlayScriptTest, BaseballFoursChainExtraCardsToTheSameSeat)
{
    Deal(kBaseball);
    Stack({N(4, kHearts), N(4, kClubs), N(13, kDiamonds), N(12, kHearts), N(11, kHearts),
           N(10, kHearts), N(9, kClubs), N(8, kHearts), N(7, kHearts)});
    ASSERT_TRUE(StreetDealt());
    EXPECT_EQ(Extras(7), 2);
    EXPECT_EQ(Seat(7).GetCardList()->Count(), 3);
    for (int32_t chair : {0, 1, 2, 3, 5, 6})
    {
        EXPECT_EQ(Extras(chair), 0) << chair;
        EXPECT_EQ(Seat(chair).GetCardList()->Count(), 3) << chair;
    }
}

struct MatchCase
{
    int32_t means; // the human's units once the ante is paid
    int32_t paid;
    int32_t status;
    int32_t plaqueLine; // the action shown
};

// The pot holds 35 units of antes when the human's three shows.
TEST_F(PokerStudPlayScriptTest, AThreeShowingMatchesThePotOrGoesAllInShort)
{
    for (const MatchCase& c : {MatchCase{30, 30, PokerPlayer::kAllIn, PokerPlayer::kActionAllIn},
                               MatchCase{35, 35, PokerPlayer::kAllIn, PokerPlayer::kActionAllIn},
                               MatchCase{36, 35, PokerPlayer::kIn, PokerPlayer::kActionMatchPot}})
    {
        SCOPED_TRACE(c.means);
        Deal(kBaseball, 500, 5);
        PokerPlayer& human = Seat(PokerGame::kHumanSeat);
        human.SetMoney(c.means);
        Stack({N(13, kHearts), N(12, kHearts), N(11, kHearts), N(10, kHearts), N(9, kClubs),
               N(3, kHearts), N(8, kHearts)});
        const int64_t pot = table->GetPot().GetPotTotal();
        ASSERT_EQ(pot, 35);
        ASSERT_TRUE(StreetDealt());
        EXPECT_EQ(human.GetMoney(), c.means - c.paid);
        EXPECT_EQ(human.GetStatus(), c.status);
        EXPECT_EQ(table->GetPot().GetPotTotal(), pot + c.paid);
        round.SetScript(nullptr);
    }
}

// The human's four showing earns an extra card, and that card is a three showing: the match
// question follows it, and the human matches the 35 units of antes.
TEST_F(PokerStudPlayScriptTest, AThreeDealtAsAFoursExtraCardMustMatchThePot)
{
    Deal(kBaseball, 500, 5);
    PokerPlayer& human = Seat(PokerGame::kHumanSeat);
    Stack({N(13, kHearts), N(12, kHearts), N(11, kHearts), N(10, kHearts), N(9, kClubs),
           N(4, kHearts), N(3, kClubs), N(8, kHearts)});
    const int32_t money = human.GetMoney();
    ASSERT_EQ(table->GetPot().GetPotTotal(), 35);
    ASSERT_TRUE(StreetDealt());
    ASSERT_EQ(Extras(PokerGame::kHumanSeat), 1);
    EXPECT_EQ(static_cast<Card*>(human.GetExtraCardList()->At(0))->GetNumber(), N(3, kClubs));
    EXPECT_EQ(human.GetMoney(), money - 35);
    EXPECT_EQ(human.GetStatus(), PokerPlayer::kIn);
    EXPECT_EQ(table->GetPot().GetPotTotal(), 70);
    EXPECT_EQ(Extras(6), 0);
    EXPECT_EQ(Seat(6).GetCardList()->Count(), 3);
}

// The queen of spades face up throws the hand in: the same pot, fresh antes, two new hole cards.
TEST_F(PokerStudPlayScriptTest, TheQueenOfSpadesShowingRedealsIntoTheSamePot)
{
    for (int32_t gameId : {kTheBitch, kMurder})
    {
        SCOPED_TRACE(gameId);
        Deal(gameId);
        const int64_t antes = table->GetPot().GetPotTotal();
        Stack({N(13, kHearts), N(12, kSpades)});
        ASSERT_TRUE(Step([this] { return Flow()->GetState() == -1 && S::studRedealRounds == 2; }));
        EXPECT_EQ(table->GetPot().GetPotTotal(), 2 * antes);
        std::set<const kelObject*> cards;
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        {
            const kelList* list = Seat(chair).GetCardList();
            EXPECT_EQ(list->Count(), chair == 4 ? 0 : 2) << chair;
            for (int32_t i = 0; i < list->Count(); ++i)
                cards.insert(list->At(i));
            EXPECT_EQ(Seat(chair).GetMoney(), chair == 4 ? 500 : 500 - 6) << chair;
        }
        EXPECT_EQ(cards.size(), 14u);
        round.SetScript(nullptr);
    }
}
struct SplitCase
{
    int32_t secondHole; // the second seat's first hole card
    int32_t firstWins;  // the first seat's winnings in units
};

// High Chicago: the best high hand takes half, the highest spade in the hole the other half;
// with no spade in any hole the high hand takes the whole pot.
TEST_F(PokerStudPlayScriptTest, HighChicagoSplitsByTheHighestSpadeInTheHole)
{
    for (const SplitCase& c : {SplitCase{N(13, kSpades), 3}, SplitCase{N(13, kClubs), 6}})
    {
        SCOPED_TRACE(c.firstWins);
        ExpectShowdown(kHighChicago,
                       {N(kAce, kHearts), N(kAce, kDiamonds), N(kAce, kClubs), N(13, kHearts),
                        N(13, kDiamonds), N(12, kClubs), N(2, kHearts)},
                       {c.secondHole, N(3, kClubs), N(4, kDiamonds), N(7, kHearts), N(8, kClubs),
                        N(11, kDiamonds), N(9, kHearts)},
                       c.firstWins);
    }
}

struct WildCase
{
    const char* what;
    std::array<int32_t, 7> first;  // holds the queen of spades in the hole
    std::array<int32_t, 7> second; // the better hand while the queen is only a queen
    int32_t firstWins;             // in units
};

// The evaluator's high value of seven cards, the queen of spades read as a wild card or not.
HandValue HighOf(const std::array<int32_t, 7>& numbers, bool queenWild)
{
    CardSet set;
    for (int32_t number : numbers)
        set.Add(queenWild && number == N(12, kSpades) ? CardByte(CardByte::Wild)
                                                      : CardByte::FromCardNumber(number));
    return set.Evaluate(HandSwitches::HighHand);
}

// The queen of spades in the hole with two aces: three aces while it is wild.
constexpr std::array<int32_t, 7> kQueenAndTwoAces{
    N(12, kSpades),  N(kAce, kHearts), N(kAce, kDiamonds), N(7, kClubs),
    N(5, kDiamonds), N(2, kHearts),    N(9, kClubs)};

// Murder: the queen of spades in the hole is wild for the high hand, and still a spade for the
// half that the highest spade takes.
TEST_F(PokerStudPlayScriptTest, MurdersQueenOfSpadesInTheHoleIsWildForTheHighHand)
{
    const WildCase cases[] = {
        {"three aces beat kings and eights",
         kQueenAndTwoAces,
         {N(13, kSpades), N(13, kDiamonds), N(8, kHearts), N(8, kDiamonds), N(4, kClubs),
          N(3, kDiamonds), N(2, kClubs)},
         3},
        {"a heart flush beats a straight",
         {N(12, kSpades), N(2, kHearts), N(5, kHearts), N(9, kHearts), N(11, kHearts), N(3, kClubs),
          N(7, kDiamonds)},
         {N(kAce, kSpades), N(4, kDiamonds), N(5, kClubs), N(6, kDiamonds), N(7, kClubs),
          N(8, kDiamonds), N(2, kClubs)},
         3},
        {"the queen is also the highest spade",
         kQueenAndTwoAces,
         {N(11, kSpades), N(13, kDiamonds), N(13, kClubs), N(8, kHearts), N(8, kDiamonds),
          N(3, kDiamonds), N(2, kClubs)},
         6},
    };
    for (const WildCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_LT(HighOf(c.first, false), HighOf(c.second, false));
        ASSERT_GT(HighOf(c.first, true), HighOf(c.second, true));
        ExpectShowdown(kMurder, c.first, c.second, c.firstWins);
    }
}

// Baseball's extra cards can use the deck up mid-street: the message, then the whole hand
// anted again and redealt into the same pot.
TEST_F(PokerStudPlayScriptTest, TheDeckUsedUpRedealsTheHand)
{
    Deal(kBaseball);
    const int64_t antes = table->GetPot().GetPotTotal();
    // The seat sat out takes what is left of the deck.
    table->DealCard(&Seat(4), Deck::kCards - table->GetDealtCount(), 0, nullptr, 0, 0, 0);
    platform.QueueAnswer(IDOK);
    ASSERT_TRUE(Step([this] { return Flow()->GetState() == -1 && S::studRedealRounds == 2; }));
    ASSERT_FALSE(platform.GetBoxes().empty());
    const auto& box = platform.GetBoxes().back();
    EXPECT_EQ(box.caption, "Out of Cards");
    EXPECT_EQ(box.text, "You just reached a nearly \"impossible\" state.  The Baseball deck is out "
                        "of cards!  House Rule is that the entire hand is anted again and "
                        "redealt.");
    EXPECT_EQ(box.flags, 0x20u);
    EXPECT_EQ(table->GetPot().GetPotTotal(), 2 * antes);
    EXPECT_EQ(Seat(4).GetCardList()->Count(), 0);
    EXPECT_EQ(Seat(7).GetCardList()->Count(), 2);
}

struct DeclareCase
{
    const char* what;
    int32_t declare; // both seats'
    std::array<int32_t, 5> first;
    std::array<int32_t, 5> second;
    int32_t firstWins; // of the six units of antes
};

// Pass the Trash with both seats declaring the same side: nobody contends for the other half,
// so that side's winners share the whole pot.
TEST_F(PokerStudPlayScriptTest, PassTheTrashWithEverySeatOnOneSidePaysThatSideTheWholePot)
{
    constexpr std::array<int32_t, 5> kSixLow{N(kAce, kSpades), N(2, kClubs), N(3, kDiamonds),
                                             N(4, kHearts), N(6, kSpades)};
    constexpr std::array<int32_t, 5> kKings{N(13, kClubs), N(13, kDiamonds), N(7, kHearts),
                                            N(8, kSpades), N(9, kClubs)};
    const DeclareCase cases[] = {
        {"all low, the six low wins", PokerPot::DeclareLow, kSixLow, kKings, 6},
        {"all low, equal lows share",
         PokerPot::DeclareLow,
         kSixLow,
         {N(kAce, kDiamonds), N(2, kSpades), N(3, kClubs), N(4, kSpades), N(6, kDiamonds)},
         3},
        {"all high, the kings win", PokerPot::DeclareHigh, kSixLow, kKings, 0},
    };
    for (const DeclareCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        Deal(kPassTheTrash, 500, 3, 2);
        ASSERT_EQ(table->GetPot().GetPotTotal(), 6);
        Seat(0).EmptyCardLists();
        Seat(1).EmptyCardLists();
        for (size_t i = 0; i < c.first.size(); ++i)
        {
            Seat(0).AddCard(FindCard(c.first[i]));
            Seat(1).AddCard(FindCard(c.second[i]));
        }
        S::studDeclare.fill(PokerPot::DeclareNone);
        S::studDeclare[0] = S::studDeclare[1] = c.declare;
        S::studAllStreetsDealt = 1;
        Flow()->ChangeState(51);
        ASSERT_TRUE(Step([this] { return Flow()->GetState() >= 54; }));
        EXPECT_EQ(Seat(0).GetMoney(), 497 + c.firstWins);
        EXPECT_EQ(Seat(1).GetMoney(), 497 + 6 - c.firstWins);
        round.SetScript(nullptr);
    }
}

// Each seat in the hand passes to the next one in the hand, the last round to the first.
TEST_F(PokerStudPlayScriptTest, PassTheTrashPassesToTheNextSeatInTheHand)
{
    Deal(kPassTheTrash);
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        if (chair != 1 && chair != 4 && chair != 6)
            Seat(chair).SetStatus(PokerPlayer::kFolded);
    Seat(4).SetStatus(PokerPlayer::kAllIn);
    Flow()->ChangeState(34);
    const std::array<int32_t, PokerGame::kSeats> targets{-1, 4, -1, -1, 6, -1, 1, -1};
    EXPECT_EQ(S::studPassTarget, targets);
}

// Discards on buttons 2 and 5 and the turning-up order on buttons 6, 0, 1, 3 and 4: the list
// keeps the cards once at positions 2, 3, 5, 6 and 0, the last of them turned up first.
TEST_F(PokerStudPlayScriptTest, ADiscardChoiceOrdersTheKeptCardsForTurningUp)
{
    Deal(kPassTheTrash);
    S::studCardsDealt = 8;
    const kelList& list = *Seat(7).GetCardList();
    std::vector<const kelObject*> before;
    for (int32_t at = 0; at < list.Count(); ++at)
        before.push_back(list.At(at));
    ASSERT_EQ(before.size(), 7u);
    ScriptedDraws::draws = {2, 5, 6, 0, 1, 3, 4};
    StudDraws::UseDraw(&ScriptedDraws::Next);
    Flow()->ChangeState(40);
    round.Advance();
    StudDraws::UseDraw(nullptr);
    ASSERT_EQ(list.Count(), 5);
    const int32_t kept[] = {2, 3, 5, 6, 0};
    for (int32_t at = 0; at < 5; ++at)
        EXPECT_EQ(list.At(at), before[static_cast<size_t>(kept[at])]) << at;
}
} // namespace
} // namespace poker_table
