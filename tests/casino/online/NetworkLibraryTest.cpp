// The game's core with our own builds of the service's libraries, loaded from the program folder
// as the game loads them, playing a scenario.
#include "casino/online/NetworkLibrary.h"

#include "casino/online/ORVO.h"
#include "casino/online/RoomORVO.h"
#include "engine/kel/kelGame.h"
#include "engine/platform/SystemMessageBox.h"
#include "outside/network/Scenario.h"
#include "tests/casino/online/RecordingAdapter.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/TinyGameServer.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
using test_support::RecordingAdapter;

// Cleared before and after each test, so neither the developer's shell nor an earlier test can
// choose the scenario or server.
constexpr const char* kVariables[] = {"TAVRIN_NET_SCENARIO", "TAVRIN_NET_OUTBOX",
                                      "TAVRIN_NET_SERVER", "TAVRIN_NET_USER", "TAVRIN_NET_TABLE"};

// Outside the fixture because the handler is a plain function that cannot reach the fixture's
// members. SetUp empties it for each test.
std::vector<std::string> boxes;
int32_t RecordBox(const char* text, const char*, uint32_t)
{
    boxes.emplace_back(text);
    return IDOK;
}

// Pairs of player number and text, in the order heard. The text is copied into a string at once,
// so the library's buffer need not last.
std::vector<std::pair<int32_t, std::string>> chatLines;
void RecordChat(char* text, int32_t player)
{
    chatLines.emplace_back(player, text);
}

// Gives each test a fresh game and settings file but no libraries. A test installs those it needs,
// writes its scenario and only then connects, because the libraries are looked for when the core
// is made.
class NetworkLibraryTest : public test_support::HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        for (const char* variable : kVariables)
            unsetenv(variable);
        MakeApplication();
        game = std::make_unique<kelGame>();
        TheGame = game.get();
        // No linker object is set, since these tests need the real library files to be loaded.
        SetNetworkLinker(nullptr);
        SetMessageBoxHandler(RecordBox);
        boxes.clear();
        chatLines.clear();
        folder.Write("VELMORA.INI", "[Settings]\nGamma=1\n[Network]\nScenario=scenario.txt\n"
                                    "Outbox=outbox.txt\n");
    }

    // The core goes first, while the game still stands, in the reverse of the order they were
    // made.
    void TearDown() override
    {
        core.reset();
        game.reset();
        for (const char* variable : kVariables)
            unsetenv(variable);
        SetMessageBoxHandler(nullptr);
        HeadlessTest::TearDown();
    }

    // The copy throws if the file is already in the folder, so install each library once per test.
    void InstallLibrary(const char* file)
    {
        std::filesystem::copy_file(std::filesystem::path(TAVRIN_PROGRAM_DIR) / file,
                                   folder.Path() / file);
    }

    void InstallLibraries()
    {
        InstallLibrary(kValidationLibraryFile);
        InstallLibrary(kNetworkLibraryFile);
    }

    // Makes the core and gives it a recording adapter. The core takes ownership of the adapter, so
    // the plain pointer kept here is good only until the core is reset. When called again with a
    // core still standing, the new one is built before the old one is destroyed, so reset the core
    // first.
    ORVO& Connect()
    {
        core = std::make_unique<ORVO>("DravoCasino", " -startNetGame");
        auto made = std::make_unique<RecordingAdapter>(core.get());
        adapter = made.get();
        adapter->loadsBank = true;
        core->SetGameInterface(std::move(made));
        return *core;
    }

    // Runs a fixed number of frames and waits for nothing, so anything that needs more than eight
    // frames takes another call.
    void Poll()
    {
        for (int frame = 0; frame < 8; ++frame)
            RunOneFrame(*game);
    }

    // Reads the file afresh on each call. If nothing has been written yet the file cannot be
    // opened and the list is empty.
    std::vector<std::string> Outbox() const
    {
        std::ifstream file(folder.Path() / "outbox.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    // Declared before the core so that, even without TearDown, the core is destroyed first.
    std::unique_ptr<kelGame> game;
    std::unique_ptr<ORVO> core;
    RecordingAdapter* adapter = nullptr;
};

TEST_F(NetworkLibraryTest, AScenarioIsPlayedThroughTheCore)
{
    InstallLibraries();
    // A record line gives slot, kind and data in hex. An after line holds its delivery until the
    // program sends a record of that kind whose data starts with that number: "after 66 7" waits
    // for kind 66 with 07 00 00 00 in front. The two "notyet" answers come before the bank's text,
    // and GetBank must still arrive at 1234.
    folder.Write("scenario.txt", "# a seated player at a blackjack table\n"
                                 "seat 1\n"
                                 "name 0 Ann\n"
                                 "name 1 Bob\n"
                                 "option game Blackjack $100\n"
                                 "userdata notyet 2\n"
                                 "userdata text 1234\n"
                                 "chat -1 Welcome\n"
                                 "record 8 80 01000000\n"
                                 "record 8 82 0200\n"
                                 "record 0 81 07000000\n"
                                 "after 66 7 record 8 81 07000000aabb\n"
                                 "after 66 7 chat 0 done\n"
                                 "after 66 2 chat 0 ante\n"
                                 "after 66 7 chat 0 again\n");
    ORVO& session = Connect();
    ASSERT_TRUE(session.IsActive());
    // Has to come after Connect, which fills the table, and before the first Poll, or the welcome
    // line would have no callback to go to.
    Network().TellMeChatMessReceived(1, RecordChat, 0, 0);
    session.ReadPlayers();
    EXPECT_EQ(session.GetOwnPlayerNumber(), 1);
    EXPECT_EQ(session.GetPlayerCount(), 2);
    EXPECT_STREQ(session.GetPlayerName(0), "Ann");
    EXPECT_EQ(session.GetGameOption("game"), "Blackjack $100");
    EXPECT_EQ(session.GetBank(), 1234);

    Poll();
    Poll();
    Poll();
    // The record of a server kind from a player's slot was dropped.
    EXPECT_EQ(adapter->handled, (std::vector<int32_t>{80, 82}));
    EXPECT_EQ(chatLines, (std::vector<std::pair<int32_t, std::string>>{{-1, "Welcome"}}));

    // Four bytes holding 7, lowest byte first, to match the trigger, then one byte of payload. The
    // outbox shows the same five bytes as 0700000003.
    const std::vector<uint8_t> play = {7, 0, 0, 0, 3};
    session.SendToServer(66, play);
    Poll();
    EXPECT_EQ(adapter->handled, (std::vector<int32_t>{80, 82, 81}));
    EXPECT_EQ(chatLines.back(), (std::pair<int32_t, std::string>{0, "done"}));

    // The first number is the one written, as the outbox line shows. The key there is the
    // program's name in lower case with "bank" added.
    session.SaveBank(1500, 1234);
    EXPECT_EQ(Outbox(), (std::vector<std::string>{"record 66 53 0700000003",
                                                  "userdata dravocasinobank 1500"}));

    // The first play released only the first run of its trigger: the second run, held behind
    // the ante's line, waits for the next play.
    const std::vector<uint8_t> ante = {2, 0, 0, 0};
    for (const auto& [sent, heard] : {std::pair{ante, "ante"}, std::pair{play, "again"}})
    {
        session.SendToServer(66, sent);
        Poll();
        EXPECT_EQ(chatLines.back().second, heard);
    }
}

TEST_F(NetworkLibraryTest, TheEnvironmentOverridesTheSettingsFile)
{
    InstallLibraries();
    folder.Write("scenario.txt", "seat 2\nname 2 Ann\n");
    folder.Write("other.txt", "seat 5\nname 5 Cy\n");
    struct Case
    {
        const char* scenario;
        int32_t own;
        int32_t connection;
    };
    // Held in a named string because the case table keeps a pointer to its text.
    const std::string other = (folder.Path() / "other.txt").string();
    // The row with no variable has to come first: once a later row sets the variable it stays set
    // until TearDown, and the settings file would no longer decide.
    const Case cases[] = {
        {nullptr, 2, 2},
        {other.c_str(), 5, 2},
        // No scenario: a service that is not connected.
        {"", 0, 0},
        {"missing.txt", 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.scenario ? c.scenario : "(settings)");
        if (c.scenario)
            setenv("TAVRIN_NET_SCENARIO", c.scenario, 1);
        ORVO& session = Connect();
        ASSERT_TRUE(session.IsActive());
        session.ReadPlayers();
        EXPECT_EQ(session.GetOwnPlayerNumber(), c.own);
        EXPECT_EQ(session.CheckGameConnection(), c.connection);
        // Ends this session before the next Connect, so that the next core loads anew and picks up
        // the changed variable.
        core.reset();
    }
}

TEST_F(NetworkLibraryTest, WithAServerSetTheCoreSitsAtItsTableAndKeepsTheBankThere)
{
    InstallLibraries();
    test_support::TinyGameServer server;
    server.SetData("dravocasinobank", "1234");
    // Replaces the fixture's settings, so neither scenario nor outbox is named. It must be written
    // before Connect, and the port is known only once the server runs.
    folder.Write("VELMORA.INI", "[Settings]\nGamma=1\n[Network]\nServer=:" +
                                    std::to_string(server.Port()) + "\nUser=Ann\n");
    ORVO& session = Connect();
    ASSERT_TRUE(session.IsActive());
    EXPECT_EQ(session.CheckGameConnection(), 1) << "waiting for a table";
    session.TellMeGameAttempted(1, IsCasinoGameName, 0, 0);
    int32_t connection = 1;
    // Waits up to 400 times 5 milliseconds, about two seconds. The loop ends on any status other
    // than 1, so a lost connection stops it early and the check below reports it.
    for (int32_t pass = 0; pass < 400 && connection == 1; ++pass)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        connection = session.CheckGameConnection();
    }
    ASSERT_EQ(connection, 2) << "seated";
    EXPECT_EQ(session.GetGameOption("game"), "Blackjack $100") << "the default table";

    session.ReadPlayers();
    EXPECT_STREQ(session.GetPlayerName(session.GetOwnPlayerNumber()), "Ann");
    EXPECT_EQ(session.GetBank(), 1234) << "read from the server without a retry";
    session.SaveBank(1200, 1234);
    const std::vector<uint8_t> play = {16, 0, 0, 0, 66, 2, 0, 0, 0};
    // Skips the five bytes of head and passes only the data, 2 0 0 0. The head is added on the
    // way: the server's copy has the kind, 66, at byte 4.
    session.SendToServer(66, std::span(play).subspan(5));
    for (int32_t pass = 0; pass < 400 && server.Records().empty(); ++pass)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Called for the work the library does during the call; the answer is not used.
        Network().CheckForAnyTCPMessage();
    }
    // Checked after the wait, because the bank was saved before the record was sent and the wait
    // watches for the record alone.
    EXPECT_EQ(server.Data()["dravocasinobank"], "1200");
    ASSERT_EQ(server.Records().size(), 1u);
    EXPECT_EQ(server.Records()[0][4], 66);
}

// Goes through the two loads in turn. With no file the validation library is missed first; with
// that one installed the network library is missed. Each failed core shows exactly one box, and
// the entries must stay null.
TEST_F(NetworkLibraryTest, AMissingLibraryLeavesTheCoreUnbound)
{
    ORVO unvalidated("DravoCasino", " -startNetGame");
    EXPECT_FALSE(unvalidated.IsActive());
    InstallLibrary(kValidationLibraryFile);
    ORVO unbound("DravoCasino", " -startNetGame");
    EXPECT_FALSE(unbound.IsActive());
    EXPECT_EQ(Network().SendTCPMessage, nullptr);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Internet features can't be found.  Re-run Setup.",
                                               "ValtekNW.DLL could not be found."}));
}

TEST(ScenarioTest, BadLinesAreSkippedAndReported)
{
    // Too long for a name. The line is refused as a whole, not cut, so seat 2 stays empty.
    const std::string longName(64, 'n');
    const std::string text = "seat 9\n"
                             "seat 3\n"
                             "name 2\n"
                             "name 2 " +
                             longName +
                             "\n"
                             "name 4 Dee\r\n"
                             "record 9 1 00\n"
                             "record 8 256 00\n"
                             "record 8 1 0\n"
                             "record 8 1 zz\n"
                             "record 8 81 -\n"
                             "after 66 x record 8 1 00\n"
                             "after 66 * chat 3 hi\n"
                             "chat -2 hi\n"
                             "userdata notyet 0\n"
                             "userdata text\n"
                             "userdata none\n"
                             "connect\n"
                             "connect 0 1\n"
                             "player 8 -1\n"
                             "bogus\n";
    std::string report;
    const Scenario scenario = Scenario::Parse(text, &report);
    // Six of the twenty lines are good: seat 3, name 4, the record with "-", the chat after "*",
    // one userdata line and "connect 0 1". Anyone adding a line to the text has to adjust this
    // count if the line is bad.
    EXPECT_EQ(scenario.badLines, 14);
    // Lines are counted from 1 and quoted as written.
    EXPECT_EQ(report.substr(0, report.find('\n')), "line 1: seat 9");
    EXPECT_EQ(scenario.ownSeat, 3);
    // The line ends in a carriage return as well, which must not become part of the name.
    EXPECT_EQ(scenario.names[4], "Dee");
    EXPECT_TRUE(scenario.names[2].empty());
    ASSERT_EQ(scenario.deliveries.size(), 2u);
    // A "-" stands for a record with no data, whereas an odd number of hex digits or a letter
    // outside hex is refused.
    EXPECT_TRUE(scenario.deliveries[0].data.empty());
    EXPECT_TRUE(scenario.deliveries[1].chat);
    // The "*" leaves the number unset, so the delivery is not tied to one; an "x" in the same
    // place is a bad line.
    EXPECT_FALSE(scenario.deliveries[1].afterSubKind);
    EXPECT_EQ(scenario.userData.size(), 1u);
    EXPECT_EQ(scenario.connectStatuses, (std::vector<int32_t>{0, 1}));
}

} // namespace
