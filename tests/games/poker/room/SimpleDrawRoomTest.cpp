#include "engine/kel/kelList.h"
#include "engine/platform/Random.h"
#include "games/poker/room/RoomPokerScript.h"
#include "games/poker/table/Card.h"
#include "games/poker/table/Deck.h"
#include "tests/games/poker/room/PokerRoomFixture.h"

#include <cstdlib>
#include <set>

namespace
{
using namespace poker_room;

class SimpleDrawRoomTest : public PokerRoomTest
{
protected:
    // The restless player: calls, raises by a few chips or cancels, folds, and marks any cards
    // for the draw, all at random, by clicks and keys.
    void AnswerSimpleDrawAtRandom()
    {
        if (MakePlayDialog* play = room->GetMakePlayDialog(); play->IsShown())
        {
            constexpr int32_t kPlays[] = {MakePlayDialog::kCallCheck, MakePlayDialog::kCallCheck,
                                          MakePlayDialog::kRaiseOpen, MakePlayDialog::kFold};
            constexpr uint8_t kKeys[] = {0, 'C', 'R', 'F'};
            const int32_t answer = kPlays[policy.Next(4)];
            if (policy.Next(2) == 0)
                Click(play, play->GetButton(answer)->GetRect());
            else
                Type(kKeys[answer]);
        }
        else if (room->GetBetDialog()->IsShown())
        {
            for (uint32_t chip = policy.Next(3); chip > 0; --chip)
                Type(static_cast<uint8_t>('1' + policy.Next(3)));
            Type(policy.Next(4) == 0 ? 27 : 13);
        }
        else if (room->GetDiscardDialog()->IsShown())
        {
            DiscardDialog* discard = room->GetDiscardDialog();
            for (uint32_t mark = policy.Next(7); mark > 0; --mark)
            {
                const auto button = static_cast<int32_t>(1 + policy.Next(5));
                if (policy.Next(2) == 0)
                    Click(discard, discard->GetCardButton(button)->GetRect());
                else
                    Type(static_cast<uint8_t>('0' + button));
            }
            Type(13);
        }
    }

    void Click(kelPlane* dialog, const Rect& rect) { ClickAt(dialog, rect.left + 5, rect.top + 5); }

    // While the human is asked, no card lies in two live hands and no hand holds more than five
    // (a folded hand keeps its cards, which the draw may deal again once the deck is spent).
    void ExpectCardsInOnePlace()
    {
        if (!room->GetMakePlayDialog()->IsShown() && !room->GetDiscardDialog()->IsShown())
            return;
        std::set<const Card*> held;
        size_t count = 0;
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        {
            const PokerPlayer* seat = Table().GetSeat(chair);
            if (seat->GetStatus() != PokerPlayer::kIn && seat->GetStatus() != PokerPlayer::kAllIn)
                continue;
            ASSERT_LE(seat->CountCards(), 5) << "chair " << chair;
            for (int32_t at = 0; at < seat->CountCards(); ++at)
                held.insert(seat->CardAt(at));
            count += static_cast<size_t>(seat->CountCards());
        }
        ASSERT_EQ(held.size(), count);
    }

    // Hands of the simple draw through the room; the bank of a seat that ran low is topped up
    // between hands, so every seat keeps playing.
    void PlayHands(int32_t hands)
    {
        EnterRoom(PokerGame::kSimpleDraw);
        answerHuman = [this]
        {
            ExpectCardsInOnePlace();
            AnswerSimpleDrawAtRandom();
        };
        for (int32_t hand = 0; hand < hands && !HasFatalFailure(); ++hand)
        {
            for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
                if (PokerPlayer* seat = Table().GetSeat(chair); seat->GetMoney() < 20)
                    seat->SetMoney(2000);
            const int64_t before = TableMoney();
            const int32_t dealer = Table().GetDealer();
            ASSERT_TRUE(PlayHand()) << "hand " << hand;
            ASSERT_EQ(TableMoney(), before) << "hand " << hand;
            EXPECT_NE(Table().GetDealer(), dealer) << "hand " << hand;
            EXPECT_EQ(room->GetScript()->GetState(), RoomPokerScript::kPlayHand - 1);
            for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
                EXPECT_EQ(Table().GetSeat(chair)->GetStatus(), PokerPlayer::kIn);
        }
    }

    Random policy;
};

// Every hand ends at the next deal with the money at the table whole, whatever the human does.
TEST_F(SimpleDrawRoomTest, RandomPlayerHandsKeepTheMoneyAndEnd)
{
    policy.Seed(77);
    PlayHands(150);
}

// With only the human at the table, no ante is taken and no round is bet: the human still draws
// through the dialog, sees the new hand named, and keeps the money.
TEST_F(SimpleDrawRoomTest, ALoneSeatDrawsAndKeepsItsMoney)
{
    EnterRoom(PokerGame::kSimpleDraw);
    PokerPlayer* human = nullptr;
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
    {
        PokerPlayer* seat = Table().GetSeat(chair);
        if (seat->GetKind() == PokerPlayer::kHumanSeat)
            human = seat;
        else
            seat->SetKind(PokerPlayer::kEmpty);
    }
    ASSERT_NE(human, nullptr);
    int32_t discardShown = 0;
    answerHuman = [&]
    {
        ASSERT_FALSE(room->GetMakePlayDialog()->IsShown());
        if (room->GetDiscardDialog()->IsShown())
        {
            ++discardShown;
            Type('1');
            Type('2');
            Type(13);
        }
    };
    const int32_t money = human->GetMoney();
    ASSERT_TRUE(PlayHand());
    EXPECT_EQ(discardShown, 1);
    EXPECT_EQ(human->GetMoney(), money);
    EXPECT_EQ(human->CountCards(), 5);
    EXPECT_TRUE(human->GetHandPlaque()->IsVisible());
}

class SimpleDrawRoomWithoutArtTest : public SimpleDrawRoomTest
{
protected:
    bool WithArt() const override { return false; }
};

TEST_F(SimpleDrawRoomWithoutArtTest, HandsStillEnd)
{
    policy.Seed(78);
    PlayHands(30);
}

// The long form, run by hand: --gtest_also_run_disabled_tests.
TEST_F(SimpleDrawRoomTest, DISABLED_TenThousandHands)
{
    policy.Seed(2026);
    PlayHands(10000);
}
} // namespace
