/*
 * Checks the card codes, the deck's order, and how a seat's hand sorts, places and takes choices
 * on its cards. The fixture writes plain pictures to disk, starts the application in an empty
 * room, and then builds the deck and one hand for seat 1. Tests deal named cards into that hand
 * and offer mouse or key events straight to a card. What the choices lead to is read back from
 * card positions and from the counters and dialog flag of a stub table.
 */
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelRoom.h"
#include "engine/kel/kelView.h"
#include "games/paigow/PaigowCard.h"
#include "games/paigow/PaigowDeck.h"
#include "games/paigow/PaigowHand.h"
#include "games/paigow/PaigowHandSetting.h"
#include "tests/engine/kel/SceneApplication.h"
#include "tests/engine/kel/TestResources.h"
#include "tests/games/paigow/PaigowTestCards.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
constexpr int32_t kSeat = 1;
constexpr int32_t kCardWidth = 40;
constexpr int32_t kCardHeight = 60;

// The table as far as the cards see it: seat 1's turn to set, seat 4 the banker. A check
// accepts the choice and lays the set hand out, as the table does with a legal split.
class TestTable : public PaigowHandSetting
{
public:
    // The turn stays with seat 1 throughout, so a hand made for another seat always counts as out
    // of turn.
    int32_t GetCurrentSeat() const override { return kSeat; }
    int32_t GetBanker() const override { return 4; }
    PaigowHand* GetHand(int32_t seat) override { return seat == kSeat ? hand : nullptr; }
    bool AcceptsCardsOf(int32_t seat) const override { return seat == kSeat; }
    bool IsSettingHands() const override { return true; }
    bool IsVerifyingLowHand() const override { return verify; }
    void CheckLowHand() override
    {
        ++checks;
        hand->ShowSetHand();
    }
    void OpenLowHandDialog() override { dialogOpen = true; }
    void HideLowHandDialog() override { dialogOpen = false; }
    bool IsLowHandDialogOpen() const override { return dialogOpen; }
    // Confirming closes the dialog and then runs the ordinary check, so one confirmation raises
    // both counters by one, while a check without the dialog raises only the check counter.
    void ContinueLowHandDialog() override
    {
        ++continues;
        dialogOpen = false;
        CheckLowHand();
    }

    // Borrowed from the fixture, which owns the hand. It is null until SetUp has built one.
    PaigowHand* hand = nullptr;
    // False sends the second chosen card straight to the check; true opens the dialog first and
    // leaves the check waiting for a confirmation.
    bool verify = false;
    bool dialogOpen = false;
    int checks = 0;
    int continues = 0;
};

// The deck and a seat's hand on the base plane of a running room, the flat card view drawn
// as plain cels so that the cards take clicks.
class PaigowCardsTest : public test_support::HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        platform.SetDesktop({640, 480, 32});
        tex::Picture cards;
        cards.palette[1] = {255, 255, 255};
        // The loop includes the back's cel, so every cel number a flat card can ask for up to it
        // has a picture of the same size.
        for (int cel = 0; cel <= PaigowCard::kBackCel; ++cel)
            AddCel(cards, 0, SolidCel(kCardWidth, kCardHeight, 1));
        WriteFile((folder.Path() / "resource" / (std::to_string(PaigowCard::kFlatView) + ".TEX"))
                      .string(),
                  cards.Encode());
        tex::Picture markers;
        markers.palette[1] = {255, 255, 255};
        AddCel(markers, 0, SolidCel(20, 10, 1));
        AddCel(markers, 0, SolidCel(20, 10, 1));
        WriteFile((folder.Path() / "resource" / (std::to_string(PaigowHand::kMarkerView) + ".TEX"))
                      .string(),
                  markers.Encode());
        MakeApplication<SceneApplication>();
        game = std::make_unique<SceneGame>();
        TheGame = game.get();
        game->Enter(new kelRoom);
        // The switch is static and outlives a test, so it is set before the hand is built: a
        // hand's place depends on it.
        PaigowCard::UsePerspectiveCards(false);
        deck = std::make_unique<PaigowDeck>();
        hand = std::make_unique<PaigowHand>(kSeat);
        table.hand = hand.get();
    }

    void TearDown() override
    {
        // Released in the reverse of the order SetUp built them: the hand refers to the deck's
        // cards, and both were made while the game's room was running.
        hand.reset();
        deck.reset();
        game.reset();
        PaigowCard::UsePerspectiveCards(false);
        HeadlessTest::TearDown();
    }

    PaigowCard* Card(const std::string& name) { return deck->FindCard(PaigowCodeOf(name)); }

    // Picks the named cards out of the deck instead of dealing from its top, so each test fixes
    // its own hand. The order of the names matters, because cards of equal rank are sorted by when
    // they arrive.
    void Deal(const std::string& names)
    {
        for (PaigowCode code : PaigowCards(names))
            ASSERT_TRUE(hand->AddCard(deck->FindCard(code)));
        // Gives the cards the positions that the clicks and the expected coordinates are measured
        // from.
        hand->Layout();
        hand->ShowFaces();
    }

    // Aims 5 pixels inside the card's corner, read from where the card stands now, so a dropped
    // card is still hit. Neighbours stand 16 pixels apart, which keeps the point within the strip
    // that the next card leaves uncovered. The result is the card's own answer: 1 when it took the
    // event, 0 when it did not.
    int32_t Offer(PaigowCard* card, int32_t type, uint8_t key = 0)
    {
        kelEvent event;
        event.type = type;
        event.key = key;
        event.modifiers = kelEvent::kLeftButton;
        event.x = card->GetX() + 5;
        event.y = card->GetY() + 5;
        return card->HandleEvent(event);
    }

    int32_t Click(const std::string& name) { return Offer(Card(name), kelEvent::kButtonDown); }
    // 13 is the carriage return character. The card named here only receives the key; the chosen
    // pair is what gets confirmed, so the tests can send it to a card that is not chosen.
    int32_t Enter(const std::string& name) { return Offer(Card(name), kelEvent::kCharacter, 13); }

    std::unique_ptr<SceneGame> game;
    std::unique_ptr<PaigowDeck> deck;
    std::unique_ptr<PaigowHand> hand;
    TestTable table;
};

TEST(PaigowCodeTest, CodesHoldTheRankIndexLowAndTheSuitHigh)
{
    // The ace has index 0 and the other ranks their value less one, with the suit in the high four
    // bits: a king of suit 3 is index 12, giving 0x3C. Suit -1 is stored as 5, hence 0x50.
    EXPECT_EQ(PaigowMakeCode(14, 2), 0x20);
    EXPECT_EQ(PaigowMakeCode(14, -1), 0x50);
    EXPECT_EQ(PaigowMakeCode(13, 3), 0x3C);
    EXPECT_EQ(PaigowMakeCode(2, 0), 0x01);
    // Getting both rank and suit back for all 52 pairs also shows that no two of them share a
    // code.
    for (int32_t suit = 0; suit < 4; ++suit)
        for (int32_t rank = 2; rank <= 14; ++rank)
        {
            const PaigowCode code = PaigowMakeCode(rank, suit);
            EXPECT_EQ(PaigowCodeValue(code), rank);
            EXPECT_EQ(PaigowCodeSuit(code), suit);
        }
    EXPECT_EQ(PaigowCodeValue(kPaigowJoker), 14);
    EXPECT_EQ(PaigowCodeSuit(kPaigowJoker), -1);
}

TEST_F(PaigowCardsTest, DeckStartsWithTheJokerAndEndsWithTheAceOfSuitZero)
{
    ASSERT_EQ(deck->Count(), PaigowDeck::kCards);
    EXPECT_EQ(deck->CardAt(0)->GetCode(), kPaigowJoker);
    EXPECT_EQ(deck->CardAt(0)->GetRank(), 14);
    EXPECT_EQ(deck->CardAt(52)->GetCode(), PaigowMakeCode(14, 0));
    EXPECT_EQ(deck->CardAt(51)->GetCode(), PaigowMakeCode(2, 0));
    EXPECT_EQ(deck->GetTopIndex(), 52);
    for (int32_t i = 0; i < deck->Count(); ++i)
        EXPECT_EQ(deck->FindCard(deck->CardAt(i)->GetCode()), deck->CardAt(i));
    // Neither is a card: index 15 lies past the king's 12, and a high digit of 4 lies past suit 3.
    EXPECT_EQ(deck->FindCard(0x0F), nullptr);
    EXPECT_EQ(deck->FindCard(0x45), nullptr);
    // Dealing takes the card at the top index and then steps it down, so the deck is used from its
    // end towards the joker.
    EXPECT_EQ(deck->Deal(), deck->CardAt(52));
    EXPECT_EQ(deck->GetTopIndex(), 51);
}

TEST_F(PaigowCardsTest, CardCelsFollowSuitAndRank)
{
    // A face's cel is 13 times the suit plus the rank index: the ten of suit 3 is 39 + 9 = 48, and
    // the ace of suit 2 is 26.
    EXPECT_EQ(Card("Ac")->FaceCel(), 0);
    EXPECT_EQ(Card("2c")->FaceCel(), 1);
    EXPECT_EQ(Card("Kc")->FaceCel(), 12);
    EXPECT_EQ(Card("Ah")->FaceCel(), 26);
    EXPECT_EQ(Card("Ts")->FaceCel(), 48);
    EXPECT_EQ(Card("Jk")->FaceCel(), PaigowCard::kJokerCel);
    Card("Ts")->ShowBack(0);
    EXPECT_EQ(Card("Ts")->GetCel(), PaigowCard::kBackCel);
    EXPECT_FALSE(Card("Ts")->IsFaceUp());
    // The switch reaches cards that already exist: this one was made while flat cards were in use
    // and takes its new view at the next ShowFace.
    PaigowCard::UsePerspectiveCards(true);
    Card("Ts")->ShowFace(3);
    EXPECT_EQ(Card("Ts")->GetView(), 2002);
    EXPECT_EQ(PaigowCard::SeatView(4), 2006);
    EXPECT_TRUE(Card("Ts")->IsFaceUp());
}

TEST_F(PaigowCardsTest, HandKeepsDescendingRanksWithTheJokerAmongTheAces)
{
    // A new card goes in front of the first one whose rank is not higher, so the nine, dealt last,
    // lands between the king and the seven.
    Deal("7c Ah Kd Jk As 2c 9h");
    std::vector<PaigowCode> order;
    for (int32_t i = 0; i < hand->Count(); ++i)
        order.push_back(hand->CardAt(i)->GetCode());
    // The joker went in front of the ace that led; the second ace in front of the joker.
    EXPECT_EQ(order, PaigowCards("As Jk Ah Kd 9h 7c 2c"));
    EXPECT_EQ(std::vector<PaigowCode>(hand->GetCodes().begin(), hand->GetCodes().end()), order);
    EXPECT_EQ(hand->CardAt(0)->GetHolder(), kSeat);
    // Seven cards fill a hand. An eighth and a null are both refused and leave the count as it
    // was.
    EXPECT_FALSE(hand->AddCard(Card("3d")));
    EXPECT_FALSE(hand->AddCard(nullptr));
    EXPECT_EQ(hand->Count(), 7);
    // Laid out from the seat's place, 16 pixels a card.
    EXPECT_EQ(hand->CardAt(0)->GetX(), 157);
    EXPECT_EQ(hand->CardAt(6)->GetX(), 157 + 6 * 16);
    EXPECT_EQ(hand->CardAt(6)->GetPriority(), 11);
}

TEST_F(PaigowCardsTest, TwoClickedCardsDropAndAreChecked)
{
    Deal("As Kd Qh 9c 7s 4d 2c");
    // Both heights are read before the click, since choosing a card moves it and its marker
    // together.
    const int32_t rowY = Card("As")->GetY();
    const int32_t markerY = Card("Kd")->GetHintMarker()->GetY();
    EXPECT_EQ(Click("Kd"), 1);
    EXPECT_EQ(Card("Kd")->GetY(), rowY + PaigowHand::kChosenDrop);
    EXPECT_EQ(Card("Kd")->GetHintMarker()->GetY(), markerY + PaigowHand::kChosenDrop);
    EXPECT_EQ(hand->GetChosenCode(0), PaigowCodeOf("Kd"));
    EXPECT_EQ(table.checks, 0);
    Click("9c");
    EXPECT_EQ(table.checks, 1);
    // Laid out set: the five in a row, then the king and the nine 15 lower.
    EXPECT_EQ(Card("2c")->GetX(), 157 + 4 * 16);
    // The five unchosen cards close up into places 0 to 4, and the chosen pair takes places 5 and
    // 6, at 237 and 253.
    EXPECT_EQ(Card("Kd")->GetX(), 157 + 5 * 16);
    EXPECT_EQ(Card("9c")->GetX(), 157 + 6 * 16);
    // The drop of a set pair is measured from the hand's own height, so the earlier drop for being
    // chosen is not added to it.
    EXPECT_EQ(Card("Kd")->GetY(), hand->GetY() + PaigowHand::kTwoCardDrop);
    // Another seat's set hand shows face down while hands are being set.
    EXPECT_FALSE(Card("As")->IsFaceUp());
}

TEST_F(PaigowCardsTest, UnchoosingTheFirstLeavesTheSecondAsTheOnlyChoice)
{
    table.verify = true;
    Deal("As Kd Qh 9c 7s 4d 2c");
    Click("Kd");
    Click("9c");
    EXPECT_TRUE(table.dialogOpen);
    EXPECT_EQ(Click("4d"), 1); // a third card is ignored
    EXPECT_FALSE(Card("4d")->IsSelected());
    // With one card left there is no pair to confirm, so the dialog closes. The nine moves into
    // choice 0 and keeps its hand index of 3, while choice 1 becomes empty in both code and index.
    Click("Kd");
    EXPECT_FALSE(table.dialogOpen);
    EXPECT_EQ(hand->GetChosenCode(0), PaigowCodeOf("9c"));
    EXPECT_EQ(hand->GetChosenIndex(0), 3);
    EXPECT_EQ(hand->GetChosenCode(1), kPaigowNoCode);
    EXPECT_EQ(hand->GetChosenIndex(1), -1);
    EXPECT_EQ(hand->CountChosen(), 1);
    EXPECT_EQ(Card("Kd")->GetY(), Card("As")->GetY());
}

TEST_F(PaigowCardsTest, RefusedChoiceGoesBackUp)
{
    // The dialog holds the pair back from the stub's check, which would accept it and lay the hand
    // out. The test can then refuse the choice itself.
    table.verify = true;
    Deal("As Kd Qh 9c 7s 4d 2c");
    const int32_t rowY = Card("As")->GetY();
    Click("As");
    Click("Kd");
    hand->ResetLowChoice();
    EXPECT_EQ(Card("As")->GetY(), rowY);
    EXPECT_EQ(Card("Kd")->GetY(), rowY);
    EXPECT_EQ(hand->CountChosen(), 0);
    EXPECT_FALSE(hand->HasTwoChosen());
}

TEST_F(PaigowCardsTest, OnlyTheSeatWhoseTurnItIsClicksItsCards)
{
    auto other = std::make_unique<PaigowHand>(2);
    // Joining this hand makes seat 2 the card's holder, which is what the turn is compared with.
    other->AddCard(Card("5h"));
    other->Layout();
    EXPECT_EQ(Click("5h"), 0);
    EXPECT_FALSE(Card("5h")->IsSelected());
}

// Enter confirms an unchecked pair of choices the way the mouse does, and once a choice has
// been accepted it does nothing more: the turn never moves on twice.
TEST_F(PaigowCardsTest, EnterConfirmsOnlyAChoiceNotYetChecked)
{
    table.verify = true;
    Deal("As Kd Qh 9c 7s 4d 2c");
    // With no card or just one chosen, the key is still taken, hence the 1, but neither counter
    // moves.
    EXPECT_EQ(Enter("As"), 1);
    EXPECT_EQ(table.continues + table.checks, 0);
    Click("Kd");
    EXPECT_EQ(Enter("As"), 1);
    EXPECT_EQ(table.continues + table.checks, 0);
    Click("9c");
    ASSERT_TRUE(table.dialogOpen);
    EXPECT_EQ(Enter("As"), 1);
    EXPECT_EQ(table.continues, 1);
    EXPECT_EQ(table.checks, 1);
    EXPECT_EQ(Enter("As"), 1);
    EXPECT_EQ(table.checks, 1);

    table.verify = false;
    // The hand is emptied and every card reset so that the same seven can be dealt again, this
    // time with the second click checking at once.
    hand->Empty();
    table.checks = 0;
    for (int32_t i = 0; i < deck->Count(); ++i)
        deck->CardAt(i)->Reset();
    Deal("As Kd Qh 9c 7s 4d 2c");
    Click("Kd");
    Click("9c");
    EXPECT_EQ(table.checks, 1);
    Enter("As");
    EXPECT_EQ(table.checks, 1);
}

TEST_F(PaigowCardsTest, FlatAndPerspectiveCardsPlaceHandsAndMarkersApart)
{
    PaigowHand flat(0);
    EXPECT_EQ(flat.GetX(), 6);
    EXPECT_EQ(flat.GetY(), 85);
    // The first result belongs to the high hand and the second to the low hand, each used as its
    // marker's cel. The low marker stands 80 pixels right of the high one and 15 below it.
    flat.ShowResultMarkers(1, 0);
    EXPECT_EQ(flat.GetHighMarker()->GetX(), 5);
    EXPECT_EQ(flat.GetHighMarker()->GetY(), 120);
    EXPECT_EQ(flat.GetLowMarker()->GetX(), 85);
    EXPECT_EQ(flat.GetLowMarker()->GetY(), 135);
    EXPECT_EQ(flat.GetLowMarker()->GetCel(), 0);
    EXPECT_EQ(flat.GetHighMarker()->GetCel(), 1);
    EXPECT_TRUE(flat.GetHighMarker()->IsVisible());

    PaigowCard::UsePerspectiveCards(true);
    PaigowHand perspective(1);
    EXPECT_EQ(perspective.GetX(), -55);
    EXPECT_EQ(perspective.GetY(), 0);
    perspective.ShowResultMarkers(0, 1);
    EXPECT_EQ(perspective.GetHighMarker()->GetX(), -55 + 8);
    EXPECT_EQ(perspective.GetHighMarker()->GetY(), 35);
    EXPECT_EQ(perspective.GetLowMarker()->GetX(), -55 + 8 + 82);
    EXPECT_EQ(perspective.GetLowMarker()->GetY(), 50);
    perspective.AddCard(Card("2d"));
    perspective.AddCard(Card("3d"));
    // Perspective cards step 17 pixels instead of 16, so after two cards the next one would go at
    // -21.
    EXPECT_EQ(perspective.GetNextX(), -55 + 2 * 17);
}
} // namespace
