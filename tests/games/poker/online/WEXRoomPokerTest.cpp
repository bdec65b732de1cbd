/*
 * Plays whole hands through the poker room, pressing the real dialog buttons while frames run,
 * first at a local table and then at one run by a fake server. Locally EnterRoom sets the options
 * and brings the room up, Ante starts a hand and PlayHand answers until it ends. On-line fixtures
 * queue records in the fake service and run frames so that the session, the adapter and the table
 * take them in. The table accepts no further record while cards are in flight, so those tests let
 * the cards land before looking at the result. Money is summed to show that none is lost.
 */
#include "games/poker/online/WEXRoomPoker.h"

#include "casino/characters/BoardCharacter.h"
#include "casino/files/GameBlock.h"
#include "casino/online/ORVO.h"
#include "casino/room/CasinoMenu.h"
#include "engine/kel/kelActor.h"
#include "engine/kel/kelList.h"
#include "engine/kel/kelPopUpMenuItem.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelText.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/VIniFile.h"
#include "games/poker/online/PokerCardScriptORVO.h"
#include "games/poker/online/PokerORVO.h"
#include "games/poker/online/WEXAnteButton.h"
#include "games/poker/online/WEXAnteDialog.h"
#include "games/poker/online/WEXBetDialog.h"
#include "games/poker/online/WEXDiscardButton.h"
#include "games/poker/online/WEXDiscardDialog.h"
#include "games/poker/online/WEXMakePlayButton.h"
#include "games/poker/online/WEXMakePlayDialog.h"
#include "games/poker/online/WEXPokerBot.h"
#include "games/poker/online/WEXPokerCard.h"
#include "games/poker/online/WEXPokerCardActor.h"
#include "games/poker/online/WEXPokerDeck.h"
#include "games/poker/online/WEXPokerGame.h"
#include "games/poker/online/WEXPokerOKButton.h"
#include "games/poker/online/WEXPokerPlayer.h"
#include "games/poker/online/WEXPokerStandingsDialog.h"
#include "games/poker/online/WEXPokerStandingsOKButton.h"
#include "games/poker/room/BetCancelButton.h"
#include "games/poker/room/BetDollarButton.h"
#include "games/poker/room/BetOKButton.h"
#include "games/poker/table/ObservationRecord.h"
#include "tests/casino/online/FakeNetwork.h"
#include "tests/games/poker/PokerTableFixture.h"
#include "tests/games/poker/online/PokerWireBytes.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The on-line poker room entered without an adapter: a table of its own.
class WEXRoomPokerTest : public poker_table::PokerTableTest
{
protected:
    WEXRoomPoker& EnterRoom(uint16_t opponents, uint16_t gameLength)
    {
        // The options go in before the room is entered, because the table is seated from them. The
        // count includes the player: 4 gives computers in seats 0 to 2 and the player in seat 5. A
        // length of 0 plays without a hand limit, and 1 stops at 25 hands.
        if (GameBlock* block = game->GetGameBlock(4, 0))
        {
            block->SetWord(0, opponents);
            block->SetWord(2, gameLength);
        }
        auto* entered = new WEXRoomPoker;
        // The game gets the new room through next before the room change is requested. Two frames
        // then bring it up, and callers expect the table to exist on return.
        game->next = entered;
        game->RequestRoom(kRoom);
        RunOneFrame(*game);
        RunOneFrame(*game);
        return *entered;
    }

    void Frames(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            RunOneFrame(*game);
    }

    // Needs the ante dialog to exist already, so it is called only once the question has been
    // asked.
    static void Ante(WEXRoomPoker& room) { room.GetAnteDialog()->GetAnteButton()->DoAction(0); }

    // A dialog that has not been made yet counts as not shown, so the loops can ask before the
    // room has built it.
    static bool Shown(const kelPlane* dialog) { return dialog && !dialog->IsHidden(); }

    // Runs the hand, answering the player's dialogs through their buttons by a seeded policy
    // (call or check mostly, now and then raise or fold, a card or none to draw), until the
    // ante is asked again or the game is over. False when the hand stalls.
    bool PlayHand(WEXRoomPoker& room, uint32_t& seed)
    {
        // A small generator that takes its number from the upper 16 bits of the seed. Seed 1
        // becomes 1103527590, whose upper half is 16838, so next(10) gives 8, a call. The seed is
        // the caller's, so the choices run on from hand to hand and repeat exactly on each run.
        const auto next = [&seed](uint32_t n)
        {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 16) % n;
        };
        for (int32_t frame = 0; frame < 20000; ++frame)
        {
            // A frame runs before the first look, so the ante dialog just answered must be hidden
            // by then; otherwise the hand would count as finished at once.
            RunOneFrame(*game);
            WEXPokerGame* table = room.GetTable();
            // The standings dialog ends the hand as soon as it exists, shown or not, since no ante
            // follows it.
            if (Shown(room.GetAnteDialog()) || (table && table->GetStandingsDialog()))
                return true;
            // One dialog is answered in a frame and the next frame shows what came of it. Of ten
            // draws, 0 folds and 1 or 2 raise; the rest call. A raise that is not on offer falls
            // through to the call.
            if (WEXMakePlayDialog* play = room.GetMakePlayDialog(); Shown(play))
            {
                ++turnsAsked;
                const uint32_t r = next(10);
                if (r == 0)
                    play->GetFoldButton()->DoAction(0);
                else if (r <= 2 && play->GetRaiseButton()->IsEnabled())
                    play->GetRaiseButton()->DoAction(0);
                else
                    play->GetCallButton()->DoAction(0);
            }
            else if (WEXBetDialog* bet = room.GetBetDialog(); Shown(bet))
            {
                // Chips of $25 up to the table's minimum, then OK; a bet it cannot make is
                // cancelled and the question comes back.
                for (int32_t click = 0; click < 40 && bet->GetAmount() < bet->GetMinimum(); ++click)
                    bet->GetChip(2)->DoAction(0);
                // The 40 clicks above reach at most $1,000, so a higher minimum ends in Cancel
                // rather than an endless loop. With a minimum of 0 no chip is clicked, the amount
                // stays 0 and the bet is cancelled too.
                if (bet->GetAmount() > 0 && bet->GetAmount() >= bet->GetMinimum())
                    bet->GetBetOKButton()->DoAction(0);
                else
                    bet->GetBetCancelButton()->DoAction(0);
            }
            else if (WEXDiscardDialog* discard = room.GetDiscardDialog(); Shown(discard))
            {
                // Half the time one card is marked, otherwise the hand stands pat. OK is pressed
                // either way, so the draw goes on.
                if (next(2) == 0)
                    discard->GetCardButton(static_cast<int32_t>(next(5)))->DoAction(0);
                discard->GetOKButtonOfDraw()->DoAction(0);
            }
        }
        return false;
    }

    // Counts each make-play question answered over the whole test, including one asked again after
    // a cancelled bet.
    int32_t turnsAsked = 0;

    static int64_t MoneyAtTable(const WEXPokerGame& table)
    {
        // Empty chairs are left out, so between hands the sum is the number of players times the
        // $5,000 each starts with. During a hand the pot has to be added.
        int64_t total = 0;
        for (int32_t n = 0; n < WEXPokerGame::kSeats; ++n)
            if (table.GetSeat(n)->GetKind() != WEXPokerPlayer::kEmpty)
                total += table.GetSeat(n)->GetMoney();
        return total;
    }
};

TEST_F(WEXRoomPokerTest, ALocalTableAsksForTheAnteAndCountsEachAnswer)
{
    WEXRoomPoker& room = EnterRoom(4, 0);
    WEXPokerGame* table = room.GetTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(WEXPokerGame::Current(), table);
    ASSERT_NE(room.GetAnteDialog(), nullptr);
    EXPECT_FALSE(room.GetAnteDialog()->IsHidden());
    EXPECT_EQ(table->GetSeat(5)->GetKind(), WEXPokerPlayer::kPlayer);
    EXPECT_EQ(table->GetSeat(5)->GetMoney(), 5000);
    EXPECT_EQ(table->GetSeat(2)->GetKind(), WEXPokerPlayer::kComputer);
    EXPECT_EQ(table->GetSeat(3)->GetKind(), WEXPokerPlayer::kEmpty);
    // The players may be changed until the first hand has been played; the same call gives 0
    // further down.
    EXPECT_EQ(room.CanChangePlayers(), 1);
    // The dialog's labels lie on it, so they move with it when it is centred.
    for (const kelButton* button :
         {static_cast<const kelButton*>(room.GetAnteDialog()->GetAnteButton()),
          static_cast<const kelButton*>(room.GetAnteDialog()->GetSitOutButton())})
    {
        // The label pointer is asserted before the two checks that go through it.
        ASSERT_NE(button->GetLabel(), nullptr);
        EXPECT_EQ(button->GetLabel()->GetPlane(), room.GetAnteDialog());
        EXPECT_GT(button->GetLabel()->GetWidth(), 0);
    }

    Ante(room);
    EXPECT_EQ(room.GetAnswer(WEXRoomPoker::kAnte), WEXAnteDialog::kAnswerAnte);
    // A fixed seed makes the hand the same on each run.
    uint32_t seed = 1;
    ASSERT_TRUE(PlayHand(room, seed));
    EXPECT_EQ(table->GetHandsAnswered(), 1);
    EXPECT_EQ(room.CanChangePlayers(), 0);
    // The next hand asks again, and the answer slot is cleared for it.
    EXPECT_FALSE(room.GetAnteDialog()->IsHidden());
    EXPECT_EQ(room.GetAnswer(WEXRoomPoker::kAnte), WEXRoomPoker::kNoAnswer);
}

TEST_F(WEXRoomPokerTest, SeededHandsThroughTheRoomNeverStallAndKeepEveryDollar)
{
    WEXRoomPoker& room = EnterRoom(6, 0);
    WEXPokerGame* table = room.GetTable();
    uint32_t seed = 20261219;
    for (int32_t hand = 0; hand < 40 && !table->GetStandingsDialog(); ++hand)
    {
        ASSERT_FALSE(room.GetAnteDialog()->IsHidden()) << hand;
        Ante(room);
        ASSERT_TRUE(PlayHand(room, seed)) << hand;
        // Six players with $5,000 each make $30,000, whoever has won it. The check stands right
        // after PlayHand, when the pot has been paid out.
        EXPECT_EQ(MoneyAtTable(*table), 6 * 5000) << hand;
    }
    // The player was dealt in and asked to bet.
    EXPECT_GT(table->GetSeat(5)->GetHandsDealt(), 0);
    EXPECT_GT(turnsAsked, 0);
    // Every seat watched the hands: who was dealt in, who showed down or won unopposed.
    for (int32_t n = 0; n < WEXPokerGame::kSeats; ++n)
    {
        const WEXPokerPlayer* seat = table->GetSeat(n);
        if (seat->GetKind() == WEXPokerPlayer::kEmpty)
            continue;
        // Each seat keeps its own record of what it saw at the draw games, by chair and by number
        // of players. Adding up all chairs and sizes from 2 to 8 catches hands played after
        // somebody went broke.
        const ObservationRecord& seen = seat->GetObservations();
        int32_t dealt = 0;
        int32_t shown = 0;
        int32_t won = 0;
        for (int32_t chair = 0; chair < WEXPokerGame::kSeats; ++chair)
            for (int32_t size = 2; size <= 8; ++size)
            {
                dealt += seen.Dealt(ObservationBlock::Draw, chair, size);
                shown += seen.Shown(ObservationBlock::Draw, chair, size);
                won += seen.Won(ObservationBlock::Draw, chair, size);
            }
        // The table starts six-handed, so each seat must have seen the player in chair 5 dealt
        // into a hand of six.
        EXPECT_GT(seen.Dealt(ObservationBlock::Draw, 5, 6), 0) << n;
        EXPECT_GT(dealt, 0) << n;
        // Every hand ends in hands shown or a pot won unopposed, and each seat saw them all.
        EXPECT_GT(shown + won, 0) << n;
    }
}

TEST_F(WEXRoomPokerTest, TheDealGoesRoundFromTheDealersLeftAndLeavesOutABrokeSeat)
{
    struct Case
    {
        int32_t brokeSeat;
        int32_t dealtIn;
    };
    // -1 means that nobody is broke, and all three seats are dealt in. In the second case seat 1
    // has no money and two are left.
    for (const Case& c : {Case{-1, 3}, Case{1, 2}})
    {
        WEXRoomPoker& room = EnterRoom(3, 0);
        WEXPokerGame* table = room.GetTable();
        // The money goes before the ante is answered, so the seat is already broke when the hand
        // starts.
        if (c.brokeSeat >= 0)
            table->GetSeat(c.brokeSeat)->SetMoney(0);
        Ante(room);
        // The cards fly from the dealer to the seats: one is seen on its way.
        bool flew = false;
        // The loop stops at the player's first betting question, which comes after the deal. Any
        // card seen with a motion on the way there is enough.
        for (int32_t frame = 0; frame < 4000 && !Shown(room.GetMakePlayDialog()); ++frame)
        {
            RunOneFrame(*game);
            for (int32_t i = 0; i < WEXPokerDeck::kCards; ++i)
                flew |= table->GetDeck()->CardAt(i)->GetSprite()->GetMotion() != nullptr;
        }
        ASSERT_TRUE(Shown(room.GetMakePlayDialog()));
        EXPECT_TRUE(flew);
        EXPECT_EQ(table->GetHand().dealtIn, c.dealtIn);
        // Five cards for each seat dealt in have left the deck: 15 with three seats, 10 with two.
        EXPECT_EQ(table->GetDeckIndex(), 5 * c.dealtIn);
        // The k-th seat after the dealer holds every dealt-in count-th card from the k-th.
        int32_t seat = table->GetDealer();
        // Cards go out one to a seat in each pass, so with three seats dealt in the seat at k = 1
        // holds deck cards 1, 4, 7, 10 and 13. The walk passes over chairs with status 0, as the
        // deal must, or the later seats would be matched with the wrong cards.
        for (int32_t k = 0; k < c.dealtIn; ++k)
        {
            do
                seat = WEXPokerGame::SeatAfter(seat);
            while (table->GetSeat(seat)->GetStatus() == 0);
            const CardSet held = table->GetSeat(seat)->GetCards();
            ASSERT_EQ(held.Count(), 5) << seat;
            for (int32_t pass = 0; pass < 5; ++pass)
                EXPECT_TRUE(
                    held.Contains(table->GetDeck()->CardAt(pass * c.dealtIn + k)->GetCardByte()))
                    << seat << " " << pass;
        }
        if (c.brokeSeat >= 0)
        {
            EXPECT_EQ(table->GetSeat(c.brokeSeat)->GetStatus(), 0);
            // A seat left out has no hand number, shown by -1.
            EXPECT_EQ(table->GetSeat(c.brokeSeat)->GetSeat(), -1);
            EXPECT_EQ(table->GetSeat(c.brokeSeat)->CountCards(), 0);
        }
        // The room is left after each case so that the next EnterRoom starts with a new table and
        // full purses.
        game->RequestRoom(Game::kCreditsRoom);
        RunOneFrame(*game);
    }
}

// The last card of the deck brings the discards back under it: the next card waits at the
// dealer through the shuffle's pause, and only while the sounds are heard.
TEST_F(WEXRoomPokerTest, ACardAfterTheReshuffleWaitsAtTheDealerThroughThePause)
{
    struct Case
    {
        uint8_t soundEffects;
        int32_t pause;
    };
    // With the sounds on the shuffle holds the card for 90 ticks; with them off there is no pause.
    for (const Case& c : {Case{1, 90}, Case{0, 0}})
    {
        // The setting is changed before the room is entered and the card dealt, so the whole case
        // runs under it.
        game->GetPlayerRecord(0)->soundEffects = c.soundEffects;
        WEXRoomPoker& room = EnterRoom(3, 0);
        WEXPokerGame* table = room.GetTable();
        const auto Seat = [table](int32_t n) -> WEXPokerPlayer& { return *table->GetSeat(n); };
        table->SetDealer(1);
        for (int32_t i = 0; i < 5; ++i)
            Seat(1).GetCardList()->AddToEnd(table->GetDeck()->CardAt(i));
        table->SetCurrentSeat(1);
        // The flags run from the fifth card to the first, so the third, fourth and fifth cards go
        // to the pile. The shuffle needs them to refill the deck.
        table->RecordDiscards({1, 1, 1, 0, 0});
        // Only the last card is left, so dealing it is what sets off the reshuffle.
        table->SetDeckIndex(WEXPokerDeck::kCards - 1);
        table->DealCard(&Seat(0), false, nullptr);
        ASSERT_EQ(Seat(0).CountCards(), 1);
        WEXPokerCardActor* last = Seat(0).CardAt(0)->GetSprite();
        ASSERT_NE(last->GetMotion(), nullptr);
        const WEXPokerGame::Point origin = table->GetFlightOrigin();
        // Stops two ticks short of the pause, with the card still at the dealer. For a pause of 0
        // the limit is -2 and the loop does not run, which works because the count is signed; the
        // card is then checked at its starting point only.
        for (int32_t tick = 0; tick < c.pause - 2; ++tick)
            RunOneFrame(*game);
        EXPECT_EQ(last->GetX(), origin.x) << int(c.soundEffects);
        EXPECT_EQ(last->GetY(), origin.y) << int(c.soundEffects);
        // The card is then given up to 200 ticks to finish its flight, and must end at the seat's
        // first card place.
        for (int32_t tick = 0; tick < 200 && last->GetMotion(); ++tick)
            RunOneFrame(*game);
        EXPECT_EQ(last->GetMotion(), nullptr);
        EXPECT_EQ(last->GetX(), Seat(0).GetCardAnchor().x);
        game->RequestRoom(Game::kCreditsRoom);
        RunOneFrame(*game);
    }
}

TEST_F(WEXRoomPokerTest, AnAllInAnteSkipsBothBettingRoundsButTheDrawAndShowdownStillCome)
{
    WEXRoomPoker& room = EnterRoom(2, 0);
    WEXPokerGame* table = room.GetTable();
    // $100 does not outlast the ante, so the player is all-in before a card is dealt.
    table->GetSeat(5)->SetMoney(100);
    Ante(room);
    bool drew = false;
    // The ante dialog must be hidden as soon as it is answered, or the loop would end before its
    // first frame. If the player loses the last of his money the ante may not come back, and the
    // loop simply runs out its frames.
    for (int32_t frame = 0; frame < 4000 && !Shown(room.GetAnteDialog()); ++frame)
    {
        RunOneFrame(*game);
        if (WEXDiscardDialog* discard = room.GetDiscardDialog(); Shown(discard))
        {
            drew = true;
            discard->GetOKButtonOfDraw()->DoAction(0);
        }
        // Checked after each frame, so a betting question that showed up even briefly would fail
        // here.
        ASSERT_FALSE(Shown(room.GetMakePlayDialog())) << frame;
    }
    EXPECT_TRUE(drew);
    EXPECT_TRUE(table->GetHand().noMoreBetting);
    // The computer's $5,000 and the player's $100, whoever won.
    EXPECT_EQ(MoneyAtTable(*table), 5100);
}

TEST_F(WEXRoomPokerTest, TheBotPlaysTheLocalSeatThroughItsDialogsHandAfterHand)
{
    WEXRoomPoker& room = EnterRoom(4, 0);
    WEXPokerGame* table = room.GetTable();
    room.UseBot();
    // Nothing in this loop presses a button: the bot has to answer the ante, the bets and the draw
    // by itself. It stops at twelve antes answered or at the end of the game.
    for (int32_t frame = 0;
         frame < 60000 && table->GetHandsAnswered() < 12 && !table->GetStandingsDialog(); ++frame)
        RunOneFrame(*game);
    EXPECT_TRUE(table->GetHandsAnswered() >= 12 || table->GetStandingsDialog());
    // The loop may stop in the middle of a hand, just after an ante is counted, so the pot is
    // added to the money at the seats.
    EXPECT_EQ(MoneyAtTable(*table) + table->GetPot().GetPotTotal(), 4 * 5000);
}

TEST(WEXPokerBotTest, TheBotThrowsItsLowestUnpairedCardsAndKeepsPairsAndHighCards)
{
    struct Case
    {
        std::array<uint8_t, 5> cards;
        std::array<bool, 5> thrown;
    };
    // The flags stand in the order of the cards given, not from the fifth to the first as the
    // table's discard record has them. A rank is the low half of the byte plus 2, so 0x15 and 0x25
    // are sevens and 0x3A is a queen.
    const Case cases[] = {
        // A pair of sevens kept, the three low singles thrown.
        {{0x15, 0x25, 0x10, 0x31, 0x42}, {false, false, true, true, true}},
        // Nothing paired: the three lowest go, the king and ace stay.
        {{0x1C, 0x2B, 0x30, 0x43, 0x14}, {false, false, true, true, true}},
        // Two pair and a queen: no single below a jack to throw.
        {{0x13, 0x23, 0x18, 0x28, 0x3A}, {false, false, false, false, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WEXPokerBot::Discards(c.cards), c.thrown);
}

TEST_F(WEXRoomPokerTest, PreparingADialogClearsItsSlotAndOnlyTheFourIdsMakeDialogs)
{
    WEXRoomPoker& room = EnterRoom(2, 0);
    // Slot 7 belongs to no dialog but can still hold an answer. Preparing it only clears the slot.
    room.Answer(7, 3);
    EXPECT_EQ(room.GetAnswer(7), 3);
    room.PrepareDialog(7);
    EXPECT_EQ(room.GetAnswer(7), WEXRoomPoker::kNoAnswer);
    EXPECT_EQ(room.GetMakePlayDialog(), nullptr);
    EXPECT_EQ(room.GetAnswer(20), WEXRoomPoker::kNoAnswer);

    room.PrepareDialog(WEXRoomPoker::kMakePlay);
    WEXMakePlayDialog* first = room.GetMakePlayDialog();
    ASSERT_NE(first, nullptr);
    // Preparing a dialog builds it hidden; showing it is a separate step.
    EXPECT_TRUE(first->IsHidden());
    room.GetTable()->GetPotText()->SetText("$1,250");
    room.PrepareDialog(WEXRoomPoker::kMakePlay);
    // The second call gives the same dialog back, so pointers to it stay good from one question to
    // the next.
    EXPECT_EQ(room.GetMakePlayDialog(), first);
    // The message takes the pot from the table's caption, so it shows the text set just above and
    // not the money in the pot.
    EXPECT_EQ(WEXRoomPoker::BettingMessage(room.GetTable()), "Betting         Pot: $1,250");
}

TEST_F(WEXRoomPokerTest, TheHandLimitEndsTheGameWithTheStandingsAndOKStartsAnother)
{
    WEXRoomPoker& room = EnterRoom(3, 1);
    WEXPokerGame* table = room.GetTable();
    uint32_t seed = 25;
    // A length of 1 allows 25 hands. The loop may end sooner, if one side goes broke, and both
    // ways lead to the standings.
    for (int32_t hand = 0; hand < 25 && !table->GetStandingsDialog(); ++hand)
    {
        ASSERT_FALSE(room.GetAnteDialog()->IsHidden()) << hand;
        Ante(room);
        ASSERT_TRUE(PlayHand(room, seed)) << hand;
        EXPECT_EQ(MoneyAtTable(*table), 3 * 5000) << hand;
    }
    WEXPokerStandingsDialog* standings = table->GetStandingsDialog();
    ASSERT_NE(standings, nullptr);
    EXPECT_FALSE(standings->IsHidden());
    ASSERT_TRUE(table->GetGameOverText().has_value());
    // After OK the table lets go of the dialog, so the pointer is not used again. The new game
    // starts its hand count at 0 and asks for an ante.
    standings->GetOKButton()->DoAction(0);
    Frames(2);
    EXPECT_EQ(table->GetStandingsDialog(), nullptr);
    EXPECT_EQ(table->GetHandsAnswered(), 0);
    EXPECT_FALSE(room.GetAnteDialog()->IsHidden());
}

// The room entered in a session seated at seat 1 of "5-Card Draw $100": the server plays.
class WEXRoomPokerOnlineTest : public WEXRoomPokerTest
{
protected:
    void SetUp() override
    {
        WEXRoomPokerTest::SetUp();
        // The linker is put in before the ORVO is built, so that the session talks to the fake
        // service from the start. The names, own seat, game and bank answers are filled in before
        // anything reads them.
        SetNetworkLinker(&linker);
        service.names = {"Ann", "Bob"};
        service.ownPlayer = 1;
        service.game = gameOption;
        service.bankAnswers = {4};
        service.bankText = "4000";
        core = std::make_unique<ORVO>("DravoCasino", " -startNetGame");
        auto made = std::make_unique<PokerORVO>(core.get());
        // The plain pointer is kept because the next line gives the adapter to the core, which
        // owns it from then on.
        adapter = made.get();
        core->SetGameInterface(std::move(made));
        core->ReadPlayers();
        core->LoadBank();
        // Set last, when the players and the bank have been read: this is what makes a room
        // entered later an on-line one.
        TheORVOCore = core.get();
        // What was sent while connecting is dropped, so the tests count only the records the room
        // sends.
        service.sent.clear();
    }

    void TearDown() override
    {
        // The global is cleared before the core is freed, so nothing can reach a dead session
        // through it. The core then goes while the linker is still in place, and the base fixture
        // comes down last.
        TheORVOCore = nullptr;
        game->next = nullptr;
        core.reset();
        SetNetworkLinker(nullptr);
        WEXRoomPokerTest::TearDown();
    }

    // Queues one record and runs a fixed eight frames, enough for records that change the table at
    // once. Where a test must look at cards still in flight, Send is used instead.
    void Deliver(int32_t kind, std::vector<uint8_t> data)
    {
        service.waiting[8].push_back(test_support::FakeRecord{kind, std::move(data)});
        Frames(8);
    }

    // A member and not a constant, so that a derived fixture can choose another game before SetUp
    // copies it to the service.
    std::string gameOption = "5-Card Draw $100";
    test_support::FakeService service;
    // Holds a reference to the service, which must therefore be declared above it.
    test_support::FakeLinker linker{service};
    std::unique_ptr<ORVO> core;
    // Borrowed from the core and good only until TearDown frees it.
    PokerORVO* adapter = nullptr;
};

TEST_F(WEXRoomPokerOnlineTest, TheServersTableSendsTheSeatRecordAndOpensTheDialogItAsksFor)
{
    WEXRoomPoker& room = EnterRoom(4, 0);
    WEXPokerGame* table = room.GetTable();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->IsReadyForMessages());
    EXPECT_EQ(room.CanChangePlayers(), 0);
    // The own seat record goes out once; no ante is asked before the server asks.
    ASSERT_EQ(service.sent.size(), 1u);
    // The byte at 4 tells the kind of record; its data starts at byte 5.
    EXPECT_EQ(service.sent[0].at(4), PokerORVO::kOwnSeat);
    EXPECT_EQ(room.GetAnteDialog(), nullptr);
    // The on-line player sits in seat 1, not in the local table's 5, and his money is unknown
    // until the server's seat record brings it.
    EXPECT_EQ(table->GetSeat(1)->GetMoney(), WEXPokerPlayer::kUnknownMoney);

    PokerSeatRecord own;
    own.status = PokerSeatRecord::kInHand;
    own.seat = 1;
    own.version = 20;
    own.bank = 4000;
    Deliver(PokerORVO::kPlayer, poker_online_test::Bytes(own));
    EXPECT_EQ(table->GetSeat(1)->GetMoney(), 4000);
    EXPECT_EQ(std::string(table->GetSeat(1)->GetMoneyCaption()->GetText()), "$4,000");

    // The player's cards face up, another seat's face down.
    own.cards = {0x1C, 0x2C, 0x3C, 0x4C, 0x10, 0, 0};
    Deliver(PokerORVO::kPlayer, poker_online_test::Bytes(own));
    PokerSeatRecord other;
    other.status = PokerSeatRecord::kInHand;
    other.seat = 0;
    other.version = 20;
    other.bank = 900;
    // A record has room for seven cards and zeros fill the unused places, so these five bytes make
    // a five-card hand.
    other.cards = {0x11, 0x12, 0x13, 0x14, 0x15, 0, 0};
    Deliver(PokerORVO::kPlayer, poker_online_test::Bytes(other));
    ASSERT_EQ(table->GetSeat(1)->CountCards(), 5);
    ASSERT_EQ(table->GetSeat(0)->CountCards(), 5);
    for (int32_t i = 0; i < 5; ++i)
    {
        EXPECT_TRUE(table->GetSeat(1)->CardAt(i)->GetSprite()->IsFaceUp()) << i;
        EXPECT_FALSE(table->GetSeat(0)->CardAt(i)->GetSprite()->IsFaceUp()) << i;
        EXPECT_TRUE(table->GetSeat(0)->CardAt(i)->GetSprite()->IsVisible()) << i;
    }
    EXPECT_EQ(table->GetSeat(1)->CardAt(0)->GetCardByte(), 0x1C);
    EXPECT_EQ(std::string(table->GetSeat(0)->GetMoneyCaption()->GetText()), "$900");
    EXPECT_EQ(std::string(table->GetTitleText()->GetText()), "5-Card Draw");

    // Only seat 1 is marked, so the question is for the player, with an ante of $20.
    PokerPlayMessage request{.code = PokerPlayMessage::RequestAnte, .first = 20};
    request.seats[1] = 1;
    Deliver(PokerORVO::kPlayMessage, poker_online_test::Bytes(request));
    ASSERT_NE(room.GetAnteDialog(), nullptr);
    EXPECT_FALSE(room.GetAnteDialog()->IsHidden());
    service.sent.clear();
    Ante(room);
    ASSERT_EQ(service.sent.size(), 1u);
    EXPECT_EQ(room.GetAnswer(WEXRoomPoker::kAnte), WEXAnteDialog::kAnswerAnte);
    // Answered, the dialog stays closed until the server asks again.
    Frames(4);
    EXPECT_TRUE(room.GetAnteDialog()->IsHidden());
}

// Seats 0, 1 (the player) and 3 in the hand at the server's draw table, the room up.
class WEXRoomPokerCardsTest : public WEXRoomPokerOnlineTest
{
protected:
    void SetUp() override
    {
        WEXRoomPokerOnlineTest::SetUp();
        // The base set-up has to be complete first, because the room looks for the running session
        // as it is entered.
        room = &EnterRoom(4, 0);
        table = room->GetTable();
        for (uint8_t n : kInHand)
        {
            PokerSeatRecord record;
            record.status = PokerSeatRecord::kInHand;
            record.seat = n;
            record.version = 20;
            record.bank = 4000;
            Deliver(PokerORVO::kPlayer, poker_online_test::Bytes(record));
        }
        // Copies the order of the table's own deck. The records send this same order back, so a
        // test can tell from an index which card must turn up.
        for (int32_t i = 0; i < 52; ++i)
            deck[static_cast<size_t>(i)] = table->GetDeck()->CardAt(i)->GetCardByte();
    }

    // Builds a record that marks all three seats in the hand. The meaning of the two numbers
    // depends on the code: for a deal or added cards they are the dealer and the deck index, for
    // an ante or a bet they are amounts. Tests that need fewer seats overwrite the marks.
    PokerPlayMessage Marked(uint32_t code, int32_t first, int32_t second) const
    {
        PokerPlayMessage message{.code = code, .first = first, .second = second};
        for (uint8_t n : kInHand)
            message.seats[n] = 1;
        message.deck = deck;
        return message;
    }

    // The record goes in and the frames run until the session has taken it.
    void Send(const PokerPlayMessage& message) { Send(poker_online_test::Bytes(message)); }
    void Send(std::vector<uint8_t> bytes)
    {
        service.waiting[8].push_back(
            test_support::FakeRecord{PokerORVO::kPlayMessage, std::move(bytes)});
        // Stops as soon as the queue is empty, so the cards have barely left when it returns. If
        // the record is not taken within 100 frames it gives up without a failure, and the test's
        // own checks must notice.
        for (int32_t frame = 0; frame < 100 && !service.waiting[8].empty(); ++frame)
            RunOneFrame(*game);
        RunOneFrame(*game);
    }

    const PokerCardScriptORVO* Running() const
    {
        // Gives the card script the room is running now, or null when there is none or it is of
        // another type. Null therefore means that no cards are being flown.
        kelScript* script = room->GetScript();
        return dynamic_cast<const PokerCardScriptORVO*>(script ? script->GetScript() : nullptr);
    }

    // False when the cards never all land.
    bool Land()
    {
        // Waits for the table to accept records again, and then also requires that the card script
        // has ended.
        for (int32_t frame = 0; frame < 2000 && !table->IsReadyForMessages(); ++frame)
            RunOneFrame(*game);
        return table->IsReadyForMessages() && Running() == nullptr;
    }

    using Flight = PokerCardScriptORVO::Flight;
    // Keeps only the seat and the card place of each flight, in flying order, so that whole deals
    // can be compared.
    static std::vector<std::pair<int32_t, int32_t>> Pairs(const std::vector<Flight>& flights)
    {
        std::vector<std::pair<int32_t, int32_t>> pairs;
        for (const Flight& f : flights)
            pairs.emplace_back(f.seat, f.slot);
        return pairs;
    }

    void Deal()
    {
        // Seat 3 deals from the top of the deck. A failed ASSERT leaves only this helper and not
        // the test that called it.
        Send(Marked(PokerPlayMessage::RequestDeal, 3, 0));
        ASSERT_TRUE(Land());
    }

    // The gap at seat 2 makes the dealing order show that chairs out of the hand are passed over.
    static constexpr uint8_t kInHand[] = {0, 1, 3};
    WEXRoomPoker* room = nullptr;
    WEXPokerGame* table = nullptr;
    std::array<uint8_t, 52> deck{};
};

TEST_F(WEXRoomPokerCardsTest, TheDealFliesRoundByRoundFromTheDealersLeftAndHoldsTheNextRecord)
{
    Send(Marked(PokerPlayMessage::RequestDeal, 3, 0));
    ASSERT_NE(Running(), nullptr);
    // While the script runs the table turns records away, and the adapter must say the same or the
    // next record would be applied in the middle of the deal.
    EXPECT_FALSE(table->IsReadyForMessages());
    EXPECT_FALSE(adapter->IsReadyForMessages());
    // With the dealer in 3 the round goes 0, 1, 3 and then back to 0 for the second card. Five
    // rounds for three seats make 15 flights, the last to the dealer's fifth place.
    const std::vector<std::pair<int32_t, int32_t>> first = {{0, 0}, {1, 0}, {3, 0}, {0, 1}};
    const auto flights = Pairs(Running()->GetFlights());
    ASSERT_EQ(flights.size(), 15u);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), flights.begin()));
    EXPECT_EQ(flights.back(), std::make_pair(3, 4));
    EXPECT_LT(table->GetSeat(3)->CountCards(), 5);

    // A bet asked for while the cards fly waits for the last of them.
    PokerPlayMessage request = Marked(PokerPlayMessage::RequestBet, 20, 40);
    // Only the player in seat 1 is asked.
    request.seats = {0, 1, 0, 0, 0, 0, 0, 0};
    Send(request);
    EXPECT_FALSE(Shown(room->GetMakePlayDialog()));
    EXPECT_NE(adapter->Mirror().State().header.phase, PokerTableHeader::kBetting);
    ASSERT_TRUE(Land());
    // The held record is taken a little after the last card lands, so a few more frames run before
    // the phase is checked.
    Frames(8);
    EXPECT_EQ(adapter->Mirror().State().header.phase, PokerTableHeader::kBetting);
    EXPECT_TRUE(Shown(room->GetMakePlayDialog()));
    for (uint8_t n : kInHand)
    {
        ASSERT_EQ(table->GetSeat(n)->CountCards(), 5) << int(n);
        for (int32_t i = 0; i < 5; ++i)
        {
            const WEXPokerCardActor* sprite = table->GetSeat(n)->CardAt(i)->GetSprite();
            EXPECT_TRUE(sprite->IsVisible());
            // Only the player's own cards show their faces.
            EXPECT_EQ(sprite->IsFaceUp(), n == 1) << int(n) << " " << i;
            EXPECT_EQ(sprite->GetMotion(), nullptr);
        }
    }
}

TEST_F(WEXRoomPokerCardsTest, ADiscardDrawsToTheSeatItMarkedEvenWithNoSeatToAct)
{
    Deal();
    // A copy, taken before the discard changes the seat, so the thrown and kept cards can still be
    // named afterwards.
    const PokerSeatRecord before = adapter->Mirror().Seat(0);
    // A new round leaves no seat to act before the discard comes in.
    Send(Marked(PokerPlayMessage::ResetRound, 0, 0));
    // Fifteen cards went out in the deal, so the draw starts at deck index 15 and brings deck[15]
    // and deck[16].
    PokerPlayMessage discard = Marked(PokerPlayMessage::Discard, 1, 15);
    discard.seats = {1, 0, 0, 0, 0, 0, 0, 0};
    discard.discards = {before.cards[1], before.cards[3], 0, 0, 0};
    Send(discard);
    ASSERT_NE(Running(), nullptr);
    // The cards at places 1 and 3 go, the three kept ones close up to places 0 to 2, and the new
    // ones fly to 3 and 4.
    EXPECT_EQ(Pairs(Running()->GetFlights()),
              (std::vector<std::pair<int32_t, int32_t>>{{0, 3}, {0, 4}}));
    for (int32_t k : {1, 3})
        EXPECT_FALSE(table->GetDeck()->FindCard(before.cards[k])->GetSprite()->IsVisible());
    ASSERT_TRUE(Land());
    ASSERT_EQ(table->GetSeat(0)->CountCards(), 5);
    std::vector<uint8_t> held;
    for (int32_t i = 0; i < 5; ++i)
        held.push_back(table->GetSeat(0)->CardAt(i)->GetCardByte());
    // The three kept cards and the two drawn ones must all be held; their order in the hand is
    // left open.
    for (uint8_t card : {before.cards[0], before.cards[2], before.cards[4], deck[15], deck[16]})
        EXPECT_NE(std::find(held.begin(), held.end(), card), held.end()) << int(card);

    // Standing pat flies nothing and the table is ready at once.
    discard.discards = {};
    discard.first = 0;
    Send(discard);
    EXPECT_TRUE(Land());
    EXPECT_EQ(table->GetSeat(0)->CountCards(), 5);
}

TEST_F(WEXRoomPokerCardsTest, AnAddedCardAtADrawTableGoesToEverySeatFromTheDealersLeft)
{
    Deal();
    Send(Marked(PokerPlayMessage::RequestAddCards, 0, 20));
    ASSERT_NE(Running(), nullptr);
    // Seat 0 deals, so the card goes to 1, then 3, and to the dealer last. Place 5 is the first
    // one after a five-card hand.
    EXPECT_EQ(Pairs(Running()->GetFlights()),
              (std::vector<std::pair<int32_t, int32_t>>{{1, 5}, {3, 5}, {0, 5}}));
    ASSERT_TRUE(Land());
    EXPECT_EQ(adapter->Mirror().State().header.deckIndex, 20);
    for (uint8_t n : kInHand)
        EXPECT_EQ(adapter->Mirror().Seat(n).cards[5], deck[20]) << int(n);
}

// The shuffle is heard before the deal and each card before it leaves the dealer: the table
// waits out both pauses while the frames run on, and with the sounds off nothing waits.
TEST_F(WEXRoomPokerCardsTest, TheDealPausesAfterTheShuffleAndEachCardWhileTheFramesRunOn)
{
    struct Case
    {
        int32_t netSounds;
        uint32_t shufflePause;
        uint32_t cardPause;
    };
    for (const Case& c : {Case{1, 90, 15}, Case{0, 0, 0}})
    {
        TheApplication->GetSettings()->WriteInt("NetSounds", c.netSounds);
        // Taken before the record is sent, so the frames spent taking it in count towards the
        // delay. The allowance of 12 ticks below covers them.
        const uint32_t dealt = game->GetTick();
        Send(Marked(PokerPlayMessage::RequestDeal, 3, 0));
        ASSERT_NE(Running(), nullptr);
        WEXPokerCardActor* first = table->GetDeck()->FindCard(deck[0])->GetSprite();
        // The frames go on through the pauses: the first card waits at the dealer, then flies.
        uint32_t flew = 0;
        for (int32_t frame = 0; frame < 400 && !flew; ++frame)
        {
            // The card counts as flying once it is visible and off the dealer's spot in either
            // direction. The test comes before the frame, so the tick noted is the one at which
            // the card was seen to have moved.
            if (first->IsVisible() && (first->GetX() != table->GetFlightOrigin().x ||
                                       first->GetY() != table->GetFlightOrigin().y))
                flew = game->GetTick();
            RunOneFrame(*game);
        }
        ASSERT_NE(flew, 0u) << c.netSounds;
        // With the sounds on the first card leaves 90 + 15 = 105 ticks after the record at the
        // earliest and 117 at the latest. With them off it must leave within 12.
        EXPECT_GE(flew - dealt, c.shufflePause + c.cardPause) << c.netSounds;
        EXPECT_LE(flew - dealt, c.shufflePause + c.cardPause + 12) << c.netSounds;
        // The first card is on its way but fourteen more have to follow, so the table must still
        // hold back records.
        EXPECT_FALSE(table->IsReadyForMessages());
        ASSERT_TRUE(Land());
    }
}

// The antes and bets pile up in the pot; the showdown marks the winners the server named and
// their chips slide to them, a split pot shared chip by chip; the next deal takes the markers
// away and the next ante sweeps the pile.
TEST_F(WEXRoomPokerCardsTest, TheShowdownMarksTheWinnersAndTheirChipsSlideToThem)
{
    struct Case
    {
        std::vector<uint8_t> winners;
    };
    // One winner, a split pot, and a showdown in which nobody is marked.
    const Case cases[] = {{{3}}, {{0, 3}}, {{}}};
    for (const Case& c : cases)
    {
        Deal();
        PokerPlayMessage ask = Marked(PokerPlayMessage::RequestAnte, 20, 0);
        Send(ask);
        Send(Marked(PokerPlayMessage::Ante, 20, 0));
        // The next case relies on the ante sweeping the old pile; without that this count would
        // grow from case to case.
        const int32_t antes = table->GetChipCount();
        // Three antes of $20 make $60: a fifty and a ten.
        EXPECT_EQ(antes, 2);
        PokerPlayMessage bet = Marked(PokerPlayMessage::Bet, 40, 0);
        bet.seats = {1, 0, 0, 0, 0, 0, 0, 0};
        // In a bet record the first deck byte carries the kind of bet in place of a card.
        bet.deck = {PokerPlayMessage::kOpen};
        Send(bet);
        // $40 adds a 25, a 10 and a 5.
        EXPECT_EQ(table->GetChipCount(), antes + 3);

        // The showdown goes in as a whole table state. It is copied from the mirror, so only the
        // play code and the winner bytes differ from what the table already has.
        PokerTableState shown = adapter->Mirror().State();
        shown.header.playCode = PokerPlayMessage::RequestShowdown;
        for (uint8_t n : c.winners)
            shown.seats[n].winner = 1;
        // A seat that left the hand is never marked, whatever its byte says.
        shown.seats[5].winner = 1;
        Send(poker_online_test::Bytes(shown));
        for (int32_t n = 0; n < WEXPokerGame::kSeats; ++n)
        {
            const bool won = std::find(c.winners.begin(), c.winners.end(), n) != c.winners.end();
            EXPECT_EQ(table->GetSeat(n)->GetWinnerMarker()->IsVisible(), won) << n;
        }
        // The chips get 600 frames to arrive, so any motion still there is a chip that never
        // settles.
        Frames(600);
        for (int32_t i = 0; i < table->GetChipCount(); ++i)
        {
            kelActor* chip = table->GetChip(i);
            EXPECT_EQ(chip->GetMotion(), nullptr) << i;
            if (c.winners.empty())
                continue;
            const BoardCharacter* to =
                table->GetSeat(c.winners[i % c.winners.size()])->GetCharacter();
            EXPECT_EQ(chip->GetX(), to->GetPlaqueX()) << i;
            EXPECT_EQ(chip->GetY(), to->GetPlaqueY()) << i;
        }
        Deal();
        for (int32_t n = 0; n < WEXPokerGame::kSeats; ++n)
            EXPECT_FALSE(table->GetSeat(n)->GetWinnerMarker()->IsVisible()) << n;
        Send(ask);
        Send(Marked(PokerPlayMessage::Ante, 20, 0));
        // Back to the two chips of the new antes, so the five from before are gone.
        EXPECT_EQ(table->GetChipCount(), antes);
    }
}

// Each game's deal flies as many cards as the seat's record holds and then ends.
class WEXRoomPokerGamesTest : public WEXRoomPokerCardsTest,
                              public testing::WithParamInterface<std::pair<const char*, int32_t>>
{
protected:
    void SetUp() override
    {
        // The game has to be chosen before the base set-up runs, because that copies the option to
        // the service and connects with it.
        gameOption = GetParam().first;
        WEXRoomPokerCardsTest::SetUp();
    }
};

TEST_P(WEXRoomPokerGamesTest, TheDealEndsAfterTheGamesCards)
{
    const int32_t perSeat = GetParam().second;
    Send(Marked(PokerPlayMessage::RequestDeal, 1, 0));
    ASSERT_NE(Running(), nullptr);
    // Only the opening deal flies here: three seats make 15 flights at draw, 9 at stud and 6 at
    // hold'em.
    EXPECT_EQ(Running()->GetFlights().size(), 3u * static_cast<size_t>(perSeat));
    // Seat 1 deals and seat 2 is not in the hand, so the first card goes to seat 3.
    EXPECT_EQ(Running()->GetFlights().front().seat, 3);
    ASSERT_TRUE(Land());
    for (uint8_t n : kInHand)
        EXPECT_EQ(table->GetSeat(n)->CountCards(), perSeat) << int(n);
}

// One game of each family, with the number of cards its first deal gives a seat.
INSTANTIATE_TEST_SUITE_P(Games, WEXRoomPokerGamesTest,
                         testing::Values(std::pair{"5-Card Draw Lowball $25", 5},
                                         std::pair{"7-Card Stud $500", 3},
                                         std::pair{"Texas Hold'em $2,500", 2}));

TEST_F(WEXRoomPokerCardsTest, ACardRecordNamingNoDealerIsDroppedAndTheTableStaysReady)
{
    Deal();
    for (uint32_t code : {PokerPlayMessage::RequestDeal, PokerPlayMessage::RequestAddCards})
        for (int32_t dealer : {8, 255, -1})
        {
            // Chairs run from 0 to 7, so each of these dealers is out of range. Nothing may
            // change: no flight starts, the dealer is still the 3 of the good deal and the hands
            // keep their five cards. A record taken in halfway would leave the table waiting for
            // cards that never fly.
            Send(Marked(code, dealer, 20));
            EXPECT_EQ(Running(), nullptr) << code << " " << dealer;
            EXPECT_TRUE(table->IsReadyForMessages());
            EXPECT_EQ(adapter->Mirror().State().header.dealer, 3);
            EXPECT_EQ(table->GetSeat(0)->CountCards(), 5);
        }
}

// The Actions menu's three play items follow the make-play question at the server's table: on
// while it is asked, named for the turn, pressing its buttons; and each answer slot shows the
// dialog's answer as it goes.
TEST_F(WEXRoomPokerCardsTest, ThePlayMenuAndTheAnswerSlotsFollowTheServersQuestion)
{
    CasinoMenu* menu = room->GetMenuBar();
    ASSERT_NE(menu, nullptr);
    const auto item = [menu](int32_t id) { return menu->FindItem(id); };
    // Checks that all three items are on or off together. Only the first two change their text
    // with the turn, so only those are compared.
    const auto expectMenu = [&](bool enabled, const char* call, const char* raise)
    {
        for (int32_t id : {501, 502, 503})
        {
            ASSERT_NE(item(id), nullptr) << id;
            EXPECT_EQ(item(id)->IsEnabled(), enabled) << id;
        }
        EXPECT_STREQ(item(501)->GetText(), call);
        EXPECT_STREQ(item(502)->GetText(), raise);
    };
    expectMenu(false, "Check/Call", "Open/Raise");
    service.sent.clear();
    // Called straight on the room while the item is off, to show that the action itself does
    // nothing without a question.
    room->DoTableAction(503);
    EXPECT_TRUE(service.sent.empty()) << "nothing asked yet";

    Deal();
    Send(Marked(PokerPlayMessage::ResetRound, 0, 0));
    PokerPlayMessage opened{.code = PokerPlayMessage::Bet, .first = 100};
    opened.seats[0] = 1;
    // Seat 0 opens for $100, so the player has a bet to answer, and the captions narrow to "Call"
    // and "Raise".
    opened.deck[0] = PokerPlayMessage::kOpen;
    Send(opened);
    PokerPlayMessage ask{.code = PokerPlayMessage::RequestBet, .first = 100, .second = 200};
    ask.seats[1] = 1;
    ask.deck[0] = 1;
    Send(ask);
    WEXMakePlayDialog* makePlay = room->GetMakePlayDialog();
    ASSERT_TRUE(Shown(makePlay));
    // The slot reads 0 while the question is open and takes the answer once a button is pressed.
    EXPECT_EQ(room->GetAnswer(WEXRoomPoker::kMakePlay), 0);
    expectMenu(true, "Call", "Raise");

    // Raising from the menu goes the same way as the dialog's button: it records the answer, opens
    // the bet dialog and turns the play items off until the turn is asked again.
    room->DoTableAction(502);
    WEXBetDialog* bet = room->GetBetDialog();
    ASSERT_TRUE(Shown(bet));
    EXPECT_EQ(room->GetAnswer(WEXRoomPoker::kMakePlay), WEXMakePlayDialog::kAnswerRaise);
    EXPECT_EQ(room->GetAnswer(WEXRoomPoker::kBet), 0);
    expectMenu(false, "Check/Call", "Open/Raise");
    bet->GetChip(3)->DoAction(0);
    // A chip of $100 is in the slot as soon as it is clicked, before OK.
    EXPECT_EQ(room->GetAnswer(WEXRoomPoker::kBet), 100);

    // Cancel asks the turn again through the room: a fresh make-play answer and the menu on.
    service.sent.clear();
    bet->GetBetCancelButton()->DoAction(0);
    // Cancelling is settled in the room, so the server hears nothing of the raise that was begun.
    EXPECT_TRUE(service.sent.empty());
    EXPECT_EQ(room->GetAnswer(WEXRoomPoker::kBet), WEXBetDialog::kAnswerCancel);
    ASSERT_TRUE(Shown(makePlay));
    EXPECT_EQ(room->GetAnswer(WEXRoomPoker::kMakePlay), 0);
    expectMenu(true, "Call", "Raise");

    room->DoTableAction(501);
    EXPECT_TRUE(makePlay->IsHidden());
    EXPECT_EQ(room->GetAnswer(WEXRoomPoker::kMakePlay), WEXMakePlayDialog::kAnswerCall);
    ASSERT_EQ(service.sent.size(), 1u);
    PokerPlayMessage call;
    // The message starts after the five bytes that stand before it in the sent record.
    ASSERT_TRUE(call.Read(std::span(service.sent[0]).subspan(5)));
    EXPECT_EQ(call.BetKind(), PokerPlayMessage::kCall);
    expectMenu(false, "Check/Call", "Open/Raise");
}

// A card toggled in the discard dialog is in the room's slots at once, not only after OK.
TEST_F(WEXRoomPokerCardsTest, EachDiscardClickIsInTheRoomsSlotsAsItIsMade)
{
    Deal();
    Send(Marked(PokerPlayMessage::RequestDiscards, 0, 0));
    WEXDiscardDialog* discard = room->GetDiscardDialog();
    ASSERT_TRUE(Shown(discard));
    discard->GetCardButton(4)->DoAction(0);
    // The slot holds the button's number plus one, so button 4 gives 5.
    EXPECT_EQ(room->GetAnswer(WEXRoomPoker::kDiscard), 5);
    // Button 4 shows the first card, which the room keeps as flag 0.
    EXPECT_EQ(room->GetDiscardFlag(0), 1);
    discard->GetCardButton(4)->DoAction(0);
    // The second click takes the mark off again, so the flag follows the present choice and not
    // the number of clicks.
    EXPECT_EQ(room->GetDiscardFlag(0), 0);
}
} // namespace
