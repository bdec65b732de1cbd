/*
 * Runs the poker adapter inside a complete session on a fake network. Records put in the server's
 * slot are picked up while frames run, pass through the ORVO session to the adapter and update its
 * table mirror, which says which dialog is wanted. Answers from the adapter or from dialog buttons
 * end up in the fake service's sent list, where the tests decode them. The session, the game and
 * the message box handler are set up afresh for each test.
 */
#include "games/poker/online/PokerORVO.h"

#include "casino/online/NetworkLibrary.h"
#include "casino/online/ORVO.h"
#include "engine/kel/kelGame.h"
#include "engine/platform/SystemMessageBox.h"
#include "games/poker/online/WEXAnteButton.h"
#include "games/poker/online/WEXAnteDialog.h"
#include "games/poker/online/WEXBetDialog.h"
#include "games/poker/online/WEXMakePlayButton.h"
#include "games/poker/online/WEXMakePlayDialog.h"
#include "games/poker/room/BetCancelButton.h"
#include "games/poker/room/BetDollarButton.h"
#include "games/poker/room/BetOKButton.h"
#include "tests/casino/online/FakeNetwork.h"
#include "tests/games/poker/online/PokerWireBytes.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using poker_online_test::Bytes;
using test_support::FakeLinker;
using test_support::FakeRecord;
using test_support::FakeService;
using Play = PokerPlayMessage;

constexpr int32_t kServerSlot = 8;

std::vector<std::string> boxes;
// Stands in for the system message box: it keeps the text and answers OK at once, so a test never
// waits for a user.
int32_t RecordBox(const char* text, const char*, uint32_t)
{
    boxes.emplace_back(text);
    return IDOK;
}

// A session seated at seat 1 of "7-Card Stud $500" with a bank of 4000, its poker table up.
class PokerORVOTest : public test_support::HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        MakeApplication();
        gamePointer = std::make_unique<kelGame>();
        TheGame = gamePointer.get();
        // The fake linker has to be installed before the session is created and reads its players
        // and bank through it.
        SetNetworkLinker(&linker);
        SetMessageBoxHandler(RecordBox);
        boxes.clear();
        OutOfDateVersion = 0;
        service.names = {"Ann", "Bob"};
        service.ownPlayer = 1;
        service.game = "7-Card Stud $500";
        service.bankAnswers = {4};
        service.bankText = "4000";
        core = std::make_unique<ORVO>("DravoCasino", " -startNetGame");
        auto made = std::make_unique<PokerORVO>(core.get());
        // The session takes ownership of the adapter on the next line. The plain pointer kept here
        // is usable only as long as the session holds on to it.
        adapter = made.get();
        core->SetGameInterface(std::move(made));
        core->ReadPlayers();
        core->LoadBank();
        adapter->InitTable();
        // Whatever the setup sent is dropped, so a test's own records count from 0.
        service.sent.clear();
    }

    void TearDown() override
    {
        // The session goes first, while the game and the fake linker it worked with still exist.
        core.reset();
        gamePointer.reset();
        OutOfDateVersion = 0;
        SetMessageBoxHandler(nullptr);
        SetNetworkLinker(nullptr);
        HeadlessTest::TearDown();
    }

    // Queues one record from the server and runs eight frames, so the session has taken it in and
    // the adapter has acted on it before the test looks at the result.
    void Deliver(int32_t kind, std::vector<uint8_t> data)
    {
        service.waiting[kServerSlot].push_back(FakeRecord{kind, std::move(data)});
        for (int frame = 0; frame < 8; ++frame)
            RunOneFrame(*gamePointer);
    }

    // The kind and data of the n-th record sent, past the length and table code.
    const std::vector<uint8_t>& Sent(size_t n) { return service.sent.at(n); }

    FakeService service;
    // The linker is built on the service, so the service must stay declared above it.
    FakeLinker linker{service};
    std::unique_ptr<kelGame> gamePointer;
    std::unique_ptr<ORVO> core;
    PokerORVO* adapter = nullptr;
};

TEST_F(PokerORVOTest, TheTableIsNamedByItsGameOptionAndTheOwnSeatIsSent)
{
    EXPECT_EQ(PokerORVO::Current(), adapter);
    // The option "7-Card Stud $500" gives 3 for the game and 2 for the stake.
    EXPECT_EQ(adapter->GetTableCode(), 32);
    adapter->SendSeatRecord();
    ASSERT_EQ(service.sent.size(), 1u);
    const std::vector<uint8_t>& record = Sent(0);
    // Five bytes precede the 80-byte seat record, with the table code at 3 and the kind at 4. The
    // data therefore starts at 5.
    ASSERT_EQ(record.size(), 5u + 80u);
    EXPECT_EQ(record[3], 32);
    EXPECT_EQ(record[4], PokerORVO::kOwnSeat);
    PokerSeatRecord own;
    ASSERT_TRUE(own.Read(std::span(record).subspan(5)));
    EXPECT_EQ(own.version, 20);
    EXPECT_EQ(own.seat, 1);
    EXPECT_EQ(own.bank, 4000);
    EXPECT_EQ(own.partialBank, 0);
}

TEST_F(PokerORVOTest, ABetMarkingNoSeatIsAnsweredWithASeatMissingNotice)
{
    // No entry of seats is set, so the bet cannot be tied to a player. The reply is the bare
    // five-byte head with no data.
    Play bet{.code = Play::Bet, .first = 100};
    Deliver(PokerORVO::kPlayMessage, Bytes(bet));
    ASSERT_EQ(service.sent.size(), 1u);
    EXPECT_EQ(Sent(0)[4], PokerORVO::kSeatMissing);
    EXPECT_EQ(Sent(0).size(), 5u);
}

TEST_F(PokerORVOTest, TheAnswersGoOutAsPlaysAndARemovedPlayerIsReported)
{
    Play request{.code = Play::RequestAnte, .first = 100};
    // Marking seat 1 addresses the request to this session's own player, which is why the mirror
    // asks for the ante dialog.
    request.seats[1] = 1;
    Deliver(PokerORVO::kPlayMessage, Bytes(request));
    EXPECT_EQ(adapter->Mirror().DialogWanted().dialog, PokerDialogRequest::Dialog::Ante);
    adapter->SendAnte(false);
    adapter->PlayerRemoved(5);
    ASSERT_EQ(service.sent.size(), 2u);
    EXPECT_EQ(Sent(0)[4], PokerORVO::kPlay);
    Play ante;
    ASSERT_TRUE(ante.Read(std::span(Sent(0)).subspan(5)));
    EXPECT_EQ(ante.code, Play::Ante);
    // Declining goes out as an ordinary ante play with 0 in its first value; agreeing sends 1.
    EXPECT_EQ(ante.first, 0);
    EXPECT_EQ(Sent(1)[4], PokerORVO::kPlayerRemoved);
    EXPECT_EQ(Sent(1).size(), 85u);
    // The report carries a whole seat record, and the removed seat stands at byte 4 of it, after
    // the five bytes of the head.
    EXPECT_EQ(Sent(1)[5 + 4], 5);
}

TEST_F(PokerORVOTest, ASeatOfANewerProgramClosesTheGameAndReturnsToTheWaitingRoom)
{
    PokerSeatRecord newer;
    newer.status = PokerSeatRecord::kInHand;
    newer.seat = 3;
    // The session's own records carry version 20, so 30 marks the other program as newer.
    newer.version = 30;
    Deliver(PokerORVO::kPlayer, Bytes(newer));
    EXPECT_EQ(OutOfDateVersion, 1);
    // The session has let go of the adapter by now, so the fixture's pointer must not be used from
    // here on.
    EXPECT_EQ(core->GetAdapter(), nullptr);
    EXPECT_EQ(PokerORVO::Current(), nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("out-of-date version number"), std::string::npos);
    // The eight frames may already have carried out the room change, so either a pending request
    // or the current room is accepted.
    EXPECT_TRUE(gamePointer->GetRequestedRoom() == ORVO::kWaitingRoom ||
                gamePointer->GetCurrentRoomNumber() == ORVO::kWaitingRoom);
}

TEST_F(PokerORVOTest, TheOwnAnteSavesTheBank)
{
    PokerSeatRecord own;
    own.status = PokerSeatRecord::kInHand;
    own.seat = 1;
    own.version = 20;
    own.bank = 4000;
    // The seat record comes first so that the mirror knows the own seat and its 4000. The ante of
    // 100 then leaves 3900, which must reach the session's bank.
    Deliver(PokerORVO::kPlayer, Bytes(own));
    Play ante{.code = Play::Ante, .first = 100};
    ante.seats[1] = 1;
    Deliver(PokerORVO::kPlayMessage, Bytes(ante));
    EXPECT_EQ(core->GetBank(), 3900);
}
TEST_F(PokerORVOTest, TheAnteDialogsButtonsSendTheAnswer)
{
    Play request{.code = Play::RequestAnte, .first = 100};
    request.seats[1] = 1;
    Deliver(PokerORVO::kPlayMessage, Bytes(request));
    WEXAnteDialog dialog;
    dialog.CreateControls();
    struct Case
    {
        bool sitOut;
        int32_t answer;
        int32_t sent;
    };
    for (const Case& c :
         {Case{true, WEXAnteDialog::kAnswerSitOut, 0}, Case{false, WEXAnteDialog::kAnswerAnte, 1}})
    {
        service.sent.clear();
        // An answer hides the dialog and leaves its result behind, so the prompt is shown again
        // for each case.
        dialog.ShowPrompt();
        if (c.sitOut)
            dialog.GetSitOutButton()->DoAction(0);
        else
            dialog.GetAnteButton()->DoAction(0);
        EXPECT_EQ(dialog.GetResult(), c.answer);
        EXPECT_TRUE(dialog.IsHidden());
        ASSERT_EQ(service.sent.size(), 1u);
        Play ante;
        ASSERT_TRUE(ante.Read(std::span(Sent(0)).subspan(5)));
        EXPECT_EQ(ante.code, Play::Ante);
        EXPECT_EQ(ante.first, c.sent);
    }
    EXPECT_EQ(adapter->Mirror().DialogWanted().dialog, PokerDialogRequest::Dialog::Hide);
}
TEST_F(PokerORVOTest, TheMakePlayAndBetDialogsSendTheOwnBet)
{
    // Both seats must be in the hand before the round is reset. Seat 0 then opens for 100, which
    // gives the own seat something to call and to raise.
    for (uint8_t seat : {0, 1})
    {
        PokerSeatRecord record;
        record.status = PokerSeatRecord::kInHand;
        record.seat = seat;
        record.version = 20;
        record.bank = 4000;
        Deliver(PokerORVO::kPlayer, Bytes(record));
    }
    Play reset{.code = Play::ResetRound};
    Deliver(PokerORVO::kPlayMessage, Bytes(reset));
    Play opened{.code = Play::Bet, .first = 100};
    opened.seats[0] = 1;
    opened.deck[0] = Play::kOpen;
    Deliver(PokerORVO::kPlayMessage, Bytes(opened));
    Play request{.code = Play::RequestBet, .first = 100, .second = 200};
    request.seats[1] = 1;
    request.deck[0] = 1;
    Deliver(PokerORVO::kPlayMessage, Bytes(request));

    WEXBetDialog bet;
    bet.CreateControls();
    WEXMakePlayDialog makePlay;
    makePlay.CreateControls();
    // Each dialog needs to know the other, because Raise leads to the bet dialog and Cancel leads
    // back.
    makePlay.SetBetDialog(&bet);
    bet.SetMakePlayDialog(&makePlay);
    makePlay.ShowTurn(adapter->Mirror().DialogWanted());
    EXPECT_STREQ(makePlay.GetAmountCaption()->GetText(), "$100");

    service.sent.clear();
    makePlay.GetRaiseButton()->DoAction(0);
    // Pressing Raise only changes dialogs. The money left is 4000 less the 100 to call, so $3,900
    // is what a raise can draw on.
    EXPECT_TRUE(service.sent.empty());
    EXPECT_TRUE(bet.IsShown());
    EXPECT_STREQ(bet.GetMoneyLeftText()->GetText(), "$3,900");
    bet.GetBetCancelButton()->DoAction(0);
    EXPECT_TRUE(makePlay.IsShown());
    EXPECT_EQ(makePlay.GetBetMinimum(), 100);

    makePlay.GetRaiseButton()->DoAction(0);
    bet.GetChip(3)->DoAction(0);
    bet.GetBetOKButton()->DoAction(0);
    ASSERT_EQ(service.sent.size(), 1u);
    Play raise;
    ASSERT_TRUE(raise.Read(std::span(Sent(0)).subspan(5)));
    EXPECT_EQ(raise.code, Play::Bet);
    EXPECT_EQ(raise.BetKind(), Play::kRaise);
    // One press of chip 3 gives a raise of 100, held in the second value. The first value is the
    // full payment: 100 to call plus 100 to raise.
    EXPECT_EQ(raise.first, 200);
    EXPECT_EQ(raise.second, 100);
}
} // namespace
