/*
 * Drives the session core ORVO through whole frames against a scripted network service. A test
 * fills the service's fields, calls Connect, queues records per slot with Deliver and runs Poll;
 * it then looks at what the recording adapter handled, what the service was given to send and
 * which boxes were shown. Names and the own seat have to be set before Connect, because the
 * players are read there. The last test needs none of this and checks the name and value text that
 * several of those records carry.
 */
#include "casino/online/ORVO.h"

#include "casino/online/ClientORVO.h"
#include "casino/online/NetworkLibrary.h"
#include "engine/kel/kelGame.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/SystemMessageBox.h"
#include "tests/casino/online/FakeNetwork.h"
#include "tests/casino/online/FakeSessionTest.h"
#include "tests/casino/online/RecordingAdapter.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using test_support::FakeRecord;
using test_support::RecordingAdapter;

std::vector<uint8_t> Bytes(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Adds the closing zero that Bytes leaves off, so a test picks between the two to send a complete
// text or one cut short.
std::vector<uint8_t> Text(const std::string& text)
{
    std::vector<uint8_t> bytes = Bytes(text);
    bytes.push_back(0);
    return bytes;
}

// An eject of the player at `seat`, with one other player counted.
std::vector<uint8_t> Eject(int32_t seat)
{
    // The literals are split after each \x01 because a hex escape takes in every hex digit that
    // follows, and the C of COUNT is one. Seat 3 gives PLAYERNUM, 1, "3", 1, COUNT, 1, "1" and the
    // closing zero, 20 bytes in all.
    return Text("PLAYERNUM\x01" + std::to_string(seat) + "\x01" + "COUNT\x01" + "1");
}

// Four bytes, lowest first: State(4) is 4, 0, 0, 0. Only numbers from 0 to 255 survive, since the
// upper three bytes are fixed at zero.
std::vector<uint8_t> State(int32_t number)
{
    return {static_cast<uint8_t>(number), 0, 0, 0};
}

class OnlineCoreTest : public test_support::FakeSessionTest
{
protected:
    void SetUp() override
    {
        FakeSessionTest::SetUp();
        // Seat 2 counts as unoccupied, so the tests have players at seats 0, 1 and 3 unless they
        // change the list.
        service.names = {"Ann", "Bob", "", "Cy"};
    }

    void TearDown() override
    {
        // The core goes before the base fixture takes down the surroundings it was built in.
        core.reset();
        FakeSessionTest::TearDown();
    }

    ORVO& Connect()
    {
        // The old core must be gone before the next is built. Plain assignment would construct the
        // new one first, and two cores would be alive at once around the single TheORVOCore.
        core.reset();
        core = std::make_unique<ORVO>("DravoCasino", " -startNetGame");
        auto made = std::make_unique<RecordingAdapter>(core.get());
        // The pointer is taken before the move, as the core owns the adapter from then on. It
        // dangles once the core is replaced or lets its adapter go.
        adapter = made.get();
        core->SetGameInterface(std::move(made));
        // Seats are filled from the service at this moment; changing service.names afterwards does
        // not by itself alter what the core has read.
        core->ReadPlayers();
        return *core;
    }

    // Frames until the core has polled once more.
    void Poll()
    {
        // Seven ticks lie between polls, so eight frames are enough to include one.
        for (int frame = 0; frame < 8; ++frame)
            RunOneFrame(Game());
    }

    // The record only waits in the service's slot; the core sees nothing of it until a later Poll.
    // The slot stands for the sender, which decides how the core treats the record.
    void Deliver(int32_t slot, int32_t kind, std::vector<uint8_t> data = {})
    {
        service.waiting[slot].push_back(FakeRecord{kind, std::move(data)});
    }

    // The room asked for, whether or not a frame has applied the request yet.
    bool WentTo(int32_t room)
    {
        return Game().GetRequestedRoom() == room || Game().GetCurrentRoomNumber() == room;
    }

    std::unique_ptr<ORVO> core;
    RecordingAdapter* adapter = nullptr;
};

// Each row changes one condition of a working setup. The two buffer entries and
// GetGatheringPlaceHwnd may be absent and the session is still active; without SendTCPMessage or
// TellMeGameAttempted it is not. Some refusals are silent, others show exactly one box, and a null
// box in the table means none.
TEST_F(OnlineCoreTest, BindingNeedsEveryRequiredEntryAndAnInitialisedLibrary)
{
    struct Case
    {
        const char* missing;
        int32_t validation;
        int32_t initialize;
        bool validationPresent;
        LibraryLoad load;
        int32_t own;
        bool active;
        const char* box;
    };
    const Case cases[] = {
        {"", 0, 1, true, LibraryLoad::Loaded, 0, true, nullptr},
        {"SetGameServerBufferData", 0, 1, true, LibraryLoad::Loaded, 0, true, nullptr},
        {"GetGameServerBufferData", 0, 1, true, LibraryLoad::Loaded, 0, true, nullptr},
        {"GetGatheringPlaceHwnd", 0, 1, true, LibraryLoad::Loaded, 0, true, nullptr},
        {"SendTCPMessage", 0, 1, true, LibraryLoad::Loaded, 0, false, nullptr},
        {"TellMeGameAttempted", 0, 1, true, LibraryLoad::Loaded, 0, false, nullptr},
        {"", 0, 2, true, LibraryLoad::Loaded, 0, false, nullptr},
        {"", -1, 1, true, LibraryLoad::Loaded, 0, false, nullptr},
        {"", 0, 1, false, LibraryLoad::Loaded, 0, false,
         "Internet features can't be found.  Re-run Setup."},
        {"", 0, 1, true, LibraryLoad::NotFound, 0, false, "ValtekNW.DLL could not be found."},
        {"", 0, 1, true, LibraryLoad::Failed, 0, false, "Unknown error loading ValtekNW.DLL."},
        // A seat number the tables cannot hold.
        {"", 0, 1, true, LibraryLoad::Loaded, 8, false, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.missing);
        service.missing = {c.missing};
        service.validation = c.validation;
        service.initialize = c.initialize;
        service.validationPresent = c.validationPresent;
        service.networkLoad = c.load;
        service.ownPlayer = c.own;
        boxes.clear();
        // The session lives for one row only, so its destructor undoes the binding before the next
        // row changes the service.
        ORVO session("DravoCasino", " -startNetGame");
        EXPECT_EQ(session.IsActive() != 0, c.active);
        // A refused binding must leave no entry point behind: SendTCPMessage is set exactly when
        // the session is active.
        EXPECT_EQ(Network().SendTCPMessage != nullptr, c.active);
        EXPECT_EQ(boxes, c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
        // The flag has to be down again on every path out of the constructor, including those that
        // fail.
        EXPECT_EQ(ValidationInProgress, 0);
    }
    EXPECT_EQ(TheORVOCore, nullptr);
}

// The tail is given once with a leading blank and once without, and both must give the same
// command line.
TEST_F(OnlineCoreTest, TheCommandTailFollowsTheProgramPathWithOneBlank)
{
    ProgramPath = "/games/tavrin";
    {
        ORVO session("DravoCasino", " -startNetGame");
    }
    EXPECT_EQ(service.pathAndTail, "/games/tavrin -startNetGame");
    {
        ORVO session("DravoCasino", "-startNetGame");
    }
    EXPECT_EQ(service.pathAndTail, "/games/tavrin -startNetGame");
    // ProgramPath is a global, so it is emptied again for the tests that follow.
    ProgramPath.clear();
}

TEST_F(OnlineCoreTest, PlayersAndNamesAreReadWithinTheirBuffers)
{
    // An 80 character name comes back with 63 characters, which together with the terminator makes
    // 64.
    service.names[5] = std::string(80, 'n');
    service.ownPlayer = 3;
    service.wasRunning = 1;
    ORVO& session = Connect();
    // Seats 0, 1, 3 and the added 5 make four.
    EXPECT_EQ(session.GetPlayerCount(), 4);
    EXPECT_EQ(session.GetOwnPlayerNumber(), 3);
    EXPECT_STREQ(session.GetPlayerName(1), "Bob");
    EXPECT_EQ(std::string(session.GetPlayerName(5)).size(), 63u);
    EXPECT_TRUE(session.IsNew(3));
    EXPECT_FALSE(session.IsOccupied(2));
    EXPECT_EQ(session.GetGameOption("game").size(), 255u);
}

TEST_F(OnlineCoreTest, APollTakesOneRecordForEachWaitingAnswerScanningFromPlayerZero)
{
    // Three slots hold one record each, and a single poll has to bring in all of them.
    ORVO& session = Connect();
    // Nothing is dispatched while the table is busy: everything received stays queued.
    adapter->ready = 0;
    Deliver(3, 22);
    Deliver(1, 22);
    Deliver(kServerSlot, 81, {1, 2});
    Poll();
    ASSERT_EQ(session.GetQueuedCount(), 3u);
    EXPECT_EQ(session.GetReceivedCount(), 3u);
    // Nothing is polled again before seven ticks have passed.
    Deliver(0, 22);
    // One frame is too soon for another poll, so the record from slot 0 stays with the service and
    // the queue remains at three.
    RunOneFrame(Game());
    EXPECT_EQ(session.GetQueuedCount(), 3u);
}

TEST_F(OnlineCoreTest, GameRecordsAreTrustedOnlyFromTheServersSlot)
{
    ORVO& session = Connect();
    // The same four bytes are sent twice and only the slot differs: from player 1 they never reach
    // the adapter, from the server's slot they do.
    Deliver(1, 81, {1, 2, 3, 4});
    Poll();
    EXPECT_TRUE(adapter->handled.empty());
    Deliver(kServerSlot, 81, {1, 2, 3, 4});
    Poll();
    EXPECT_EQ(adapter->handled, std::vector<int32_t>{81});
    // A player's own notice that it leaves removes that player alone, and its later records
    // are dropped.
    Deliver(1, 22);
    Poll();
    EXPECT_FALSE(session.IsOccupied(1));
    EXPECT_TRUE(session.HasLeft(1));
    EXPECT_TRUE(session.IsOccupied(0));
    // A leave notice acts on the seat it came from. The server's slot is no player's seat, so
    // nobody is removed.
    Deliver(kServerSlot, 22);
    Poll();
    EXPECT_TRUE(session.IsOccupied(0));
    EXPECT_TRUE(session.IsOccupied(3));
}

TEST_F(OnlineCoreTest, BadRecordsAreConsumedAndAStuckLibraryCannotHoldTheFrame)
{
    ORVO& session = Connect();
    adapter->ready = 0;
    // Three bad records and a good one: 5000 stands beside two bytes of data, a kind 16 has two
    // bytes where State builds four, and a kind 128 text lacks its closing zero. Only one record
    // may end up in the queue, and only one box is shown.
    service.waiting[2].push_back(FakeRecord{81, {1, 2}, 5000});
    service.waiting[4].push_back(FakeRecord{16, {1, 2}});
    service.waiting[5].push_back(FakeRecord{128, Bytes("no end")});
    Deliver(6, 22);
    Poll();
    EXPECT_EQ(boxes, std::vector<std::string>{"Incorrect size of incoming message."});
    EXPECT_EQ(session.GetQueuedCount(), 1u);
    // A rejected record must still be taken out of its slot, or the following poll would meet it
    // again.
    for (const auto& slot : service.waiting)
        EXPECT_TRUE(slot.empty());
    // The service now claims a thousand records. One Poll may use up at most 32 of them, leaving
    // 968 or more, so that the frame comes to an end.
    service.phantomRecords = 1000;
    Poll();
    EXPECT_GE(service.phantomRecords, 1000 - 32);
}

TEST_F(OnlineCoreTest, SystemMessagesPassWhileTheTableIsBusyAndLeavingOvertakesHeldPlays)
{
    ORVO& session = Connect();
    // With the adapter not ready, the play of kind 81 has to stay queued while the ping of kind
    // 136 behind it is still answered.
    adapter->ready = 0;
    Deliver(kServerSlot, 81, {1});
    Deliver(0, 136,
            Text("PLAYERNUM\x01"
                 "0"));
    Poll();
    Poll();
    // The ping was answered; the play waits.
    ASSERT_EQ(service.sent.size(), 1u);
    // In a sent record byte 4 is the kind and byte 3 the adapter's table code, 53 for the
    // recording adapter. The payload begins at byte 5.
    EXPECT_EQ(service.sent[0][4], 137);
    EXPECT_EQ(service.sent[0][3], 53);
    EXPECT_EQ(session.GetQueuedCount(), 1u);
    adapter->ready = 1;
    // Ready but holding is a separate condition from not ready: the play stays back, yet the leave
    // notice that came after it takes effect.
    adapter->holding = 1;
    Deliver(3, 22);
    Poll();
    EXPECT_FALSE(session.IsOccupied(3));
    EXPECT_TRUE(adapter->handled.empty());
    // Once the hold ends the play is handled after all, which shows that it was kept and not
    // dropped when the notice overtook it.
    adapter->holding = 0;
    Poll();
    EXPECT_EQ(adapter->handled, std::vector<int32_t>{81});
}

TEST_F(OnlineCoreTest, MessagesDuringProcessingWaitAndStateMessagesNeverLeaveItSet)
{
    ORVO& session = Connect();
    // DispatchGameMessage takes the owning pointer by reference, so each message needs a named
    // variable. If a state left the processing mark set, later plays would be queued as if a
    // handler were still running.
    std::unique_ptr<Message> state = std::make_unique<Message>(kServerSlot, 16, State(4));
    session.DispatchGameMessage(state);
    EXPECT_EQ(session.IsProcessing(), 0);
    // A play arriving while another is handled goes to the back of the queue.
    adapter->reentry = std::make_unique<Message>(kServerSlot, 82, std::vector<uint8_t>{9});
    std::unique_ptr<Message> play =
        std::make_unique<Message>(kServerSlot, 81, std::vector<uint8_t>{1});
    session.DispatchGameMessage(play);
    EXPECT_EQ(adapter->handled, std::vector<int32_t>{81});
    EXPECT_EQ(session.GetQueuedCount(), 1u);
    EXPECT_EQ(session.IsProcessing(), 0);
    // A state arriving then has nowhere to go with an adapter that keeps none: dropped quietly.
    adapter->reentry = std::make_unique<Message>(kServerSlot, 16, State(7));
    play = std::make_unique<Message>(kServerSlot, 81, std::vector<uint8_t>{1});
    session.DispatchGameMessage(play);
    EXPECT_EQ(session.GetFutureStateCount(), 0u);
    EXPECT_TRUE(boxes.empty());
    Poll();
    // The two 81s come from the direct dispatches above; 82 follows from the queue once frames
    // run.
    EXPECT_EQ(adapter->handled, (std::vector<int32_t>{81, 81, 82}));
}

TEST_F(OnlineCoreTest, APlayerWhoLostTheConnectionWaitsWhileAStateIsQueued)
{
    ORVO& session = Connect();
    adapter->ready = 1;
    adapter->holding = 1;
    // The status marks player 1 as lost, but the held state of kind 16 was queued while that
    // player still had a seat. Removal therefore waits until the state has left the queue.
    service.playerStatus[1] = -1;
    Deliver(kServerSlot, 16, State(2));
    Poll();
    EXPECT_TRUE(session.IsOccupied(1));
    adapter->holding = 0;
    Poll();
    Poll();
    EXPECT_FALSE(session.IsOccupied(1));
    EXPECT_TRUE(session.IsOccupied(0));
}

TEST_F(OnlineCoreTest, ALostConnectionReturnsToTheWaitingRoom)
{
    Connect();
    service.connectStatus = -1;
    // The loop stops at the first request, so the wanted room can be read before a further frame
    // applies it.
    for (int frame = 0; frame < 8 && Game().GetRequestedRoom() == kelGame::kNoRoom; ++frame)
        RunOneFrame(Game());
    EXPECT_EQ(Game().GetRequestedRoom(), ORVO::kWaitingRoom);
    service.connectStatus = 2;
    // The -1 is no seat number, and the 6 behind it must still be taken.
    service.newPlayers = {-1, 6};
    service.names[6] = "Dee";
    Poll();
    EXPECT_TRUE(core->IsOccupied(6));
    // The lost connection and the newcomer together account for a single box.
    EXPECT_EQ(boxes.size(), 1u);
}

// Each row scripts the service's answers, the text of the account and the reply to a box. A 0
// means no answer yet and is asked again. An amount of zero or below becomes 5000 and is saved.
// After -1 the player is asked: OK creates 5000, cancel leads to the waiting room with nothing
// saved, as -2 does without a choice.
TEST_F(OnlineCoreTest, TheBankIsReadOnceTheServiceAnswersAndNeverOverwrittenOnAFailure)
{
    struct Case
    {
        std::deque<int32_t> answers;
        std::string text;
        int32_t box;
        int32_t bank;
        std::vector<std::string> saved;
        bool waitingRoom;
    };
    const Case cases[] = {
        {{4}, "1234", IDOK, 1234, {}, false},
        {{1}, "0", IDOK, 5000, {"5000"}, false},
        {{3}, "-20", IDOK, 5000, {"5000"}, false},
        {{4}, "5000", IDOK, 5000, {"5000"}, false},
        {{0, 0, 2}, "77", IDOK, 77, {}, false},
        {{-1}, "", IDOK, 5000, {"5000"}, false},
        {{-1}, "", IDCANCEL, 0, {}, true},
        {{-2}, "", IDOK, 0, {}, true},
        {{0}, "", IDOK, 0, {}, true},
        // Longer than its buffer, and beyond the bank's limit.
        {{30}, "99999999999999999999999999999", IDOK, 2000000000, {}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        ORVO& session = Connect();
        service.bankAnswers = c.answers;
        service.bankText = c.text;
        service.savedBanks.clear();
        boxAnswer = c.box;
        // Clears the request a former row may have left, which would otherwise pass for this row's
        // return to the waiting room.
        Game().RequestRoom(kelGame::kNoRoom);
        session.LoadBank();
        EXPECT_EQ(session.GetBank(), c.bank);
        EXPECT_EQ(session.GetReserveBank(), 0);
        EXPECT_EQ(service.savedBanks, c.saved);
        EXPECT_EQ(Game().GetRequestedRoom() == ORVO::kWaitingRoom, c.waitingRoom);
    }
    // Waiting for an answer is bounded, even in the row where the service is scripted with nothing
    // but 0.
    EXPECT_LE(service.userDataCalls, 200);
}

TEST_F(OnlineCoreTest, SavingKeepsTheReserveInTheAccount)
{
    ORVO& session = Connect();
    service.bankAnswers = {3};
    service.bankText = "700";
    session.LoadBank();
    session.SetReserveBank(300);
    service.savedBanks.clear();
    // The second value is the bank the caller believes is current. It is 700, so the save goes
    // ahead and the account gets 650 plus the reserve of 300, which is 950.
    session.SaveBank(650, 700);
    EXPECT_EQ(service.savedBanks, std::vector<std::string>{"950"});
    // The bank is 650 by now, so an expected 700 is refused and nothing changes. Passing -1 below
    // skips this comparison.
    session.SaveBank(100, 700);
    EXPECT_EQ(boxes,
              std::vector<std::string>{"Inconsistent bank value detected.  Bank not saved."});
    EXPECT_EQ(session.GetBank(), 650);
    session.SaveBank(100, -1);
    EXPECT_EQ(session.GetBank(), 100);
}

TEST_F(OnlineCoreTest, OnlyTheCaptainEjectsAndOnlyAnEjectNamingThisSeatIsObeyed)
{
    service.ownPlayer = 3;
    ORVO& session = Connect();
    session.EjectOrPingPlayer("Bob", false);
    EXPECT_EQ(boxes,
              std::vector<std::string>{"Only the game captain can initiate player ejection."});
    // From a player who is not the captain, and with a number that is nobody's.
    Deliver(1, 135, Eject(3));
    // Seat 0 is the captain's, so the sender is right here, but 9 lies outside the seats 0 to 7.
    Deliver(0, 135, Eject(9));
    Poll();
    Poll();
    EXPECT_EQ(session.GetAdapter(), adapter);
    Deliver(0, 135, Eject(3));
    Poll();
    // The core has dropped its adapter, so the fixture's own pointer must not be used from here
    // on.
    EXPECT_EQ(session.GetAdapter(), nullptr);
    EXPECT_EQ(boxes.back(), "You have been removed from the game by Ann.");
    EXPECT_TRUE(WentTo(ORVO::kWaitingRoom));
}

TEST_F(OnlineCoreTest, AnEjectPumpedWhileTheAdapterHandlesARecordEndsItOnceItReturns)
{
    service.ownPlayer = 3;
    ORVO& session = Connect();
    // The recording adapter runs this once, in the middle of handling 81, and then writes to its
    // own list of handled kinds. The core therefore has to keep it alive until the outer call
    // returns, although the eject has already been obeyed in the nested frames.
    adapter->whileHandling = [this]
    {
        Deliver(0, 135, Eject(3));
        Poll();
    };
    Deliver(kServerSlot, 81, {1});
    Poll();
    // The handler went on with its adapter shut down but not yet deleted.
    EXPECT_EQ(session.GetAdapter(), nullptr);
    EXPECT_EQ(boxes.back(), "You have been removed from the game by Ann.");
}

TEST_F(OnlineCoreTest, TheCaptainEjectsWithTheCountOfThoseStillThere)
{
    service.names = {"Ann", "Bob", "Cy", "Dee"};
    ORVO& session = Connect();
    boxAnswer = IDYES;
    session.EjectOrPingPlayer("Cy", false);
    ASSERT_EQ(service.sent.size(), 1u);
    // This refers into service.sent, so it is read before the later calls that could add to that
    // list.
    const std::vector<uint8_t>& record = service.sent[0];
    EXPECT_EQ(record[4], 135);
    // The first 2 is Cy's seat, the second the count sent with four seated. The zero is appended
    // on its own because a string built from a literal stops at the first zero.
    const std::string expected = std::string("PLAYERNUM\x01"
                                             "2\x01"
                                             "COUNT\x01"
                                             "2") +
                                 '\0';
    EXPECT_EQ(std::string(record.begin() + 5, record.end()), expected);
    // Neither the captain's own name nor an unknown one may send anything, so the number of sent
    // records stays at one.
    session.EjectOrPingPlayer("Ann", false);
    session.EjectOrPingPlayer("Nobody", true);
    EXPECT_EQ(service.sent.size(), 1u);
}

TEST_F(OnlineCoreTest, RemoteLogsAreSentOnlyWhenThePlayerAllowsThem)
{
    ORVO& session = Connect();
    Deliver(1, 132,
            Text("PLAYERNUM\x01"
                 "0"));
    Poll();
    EXPECT_EQ(session.GetRemoteLogTarget(), -1);
    // Written between two requests in the same session, so the setting has to be looked up when a
    // request arrives. The target then is the asking seat, 1, and not the 0 in the text.
    folder.Write("VELMORA.INI", "[Settings]\nGamma=1\n[Network]\nRemoteLog=1\n");
    Deliver(1, 132,
            Text("PLAYERNUM\x01"
                 "0"));
    Poll();
    EXPECT_EQ(session.GetRemoteLogTarget(), 1);
}

TEST(ParameterTextTest, PairsAreReadByTheBeginningOfTheirNames)
{
    ParameterText text;
    // A text without pairs is still one byte long, its closing zero.
    EXPECT_EQ(std::vector<uint8_t>(text.Bytes().begin(), text.Bytes().end()),
              std::vector<uint8_t>{0});
    text.AddInt("PLAYERNUM", 3);
    text.AddInt("COUNT", 1);
    const std::span<const uint8_t> bytes = text.Bytes();
    EXPECT_EQ(ParameterText::FindInt(bytes, "PLAYERNUM", 0, 8), 3);
    EXPECT_EQ(ParameterText::FindInt(bytes, "COUNT", -1, 8), 1);
    EXPECT_EQ(ParameterText::FindInt(bytes, "SOUND", 0, 100), std::nullopt);

    // SOUND also matches the beginning of SOUNDS, and the first match wins: the result is 7, not
    // 9. A name that begins like another is thus found by the order of the pairs.
    const std::vector<uint8_t> longer = Text("SOUNDS\x01"
                                             "7\x01"
                                             "SOUND\x01"
                                             "9");
    EXPECT_EQ(ParameterText::FindInt(longer, "SOUND", 0, 100), 7);
    // The last two arguments bound the value. A 9 against 0 and 8 gives no result instead of being
    // clamped, and a number too large for 32 bits, as below, is refused in the same way.
    EXPECT_EQ(ParameterText::FindInt(Text("PLAYERNUM\x01"
                                          "9"),
                                     "PLAYERNUM", 0, 8),
              std::nullopt);
    EXPECT_EQ(ParameterText::FindInt(Text("COUNT\x01"
                                          "99999999999"),
                                     "COUNT", -1, 8),
              std::nullopt);
    EXPECT_EQ(ParameterText::Find(Text("STRING\x01" + std::string(200, 'v')), "STRING")->size(),
              127u);
    // A text cut short, without a terminator or a value.
    EXPECT_EQ(ParameterText::Find(Bytes("VERSION"), "VERSION"), std::nullopt);
    // A value may run to the end of the bytes without a closing zero, whereas a name with nothing
    // behind it gives no result.
    EXPECT_EQ(ParameterText::Find(Bytes("VERSION\x01"
                                        "1.2"),
                                  "VERSION"),
              "1.2");
}

} // namespace
