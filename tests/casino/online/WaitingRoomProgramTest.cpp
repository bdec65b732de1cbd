#include "tests/support/ProgramCopy.h"
#include "tests/support/SignedInPlayer.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace
{
using test_support::CountOf;
using test_support::ProgramCopy;

std::string Scenario(const std::string& name)
{
    std::ifstream file(std::filesystem::path(TAVRIN_SOURCE_DIR) / "tests/casino/online/scenarios" /
                       name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

struct OnlineRun
{
    test_support::Outcome outcome;
    std::string outbox;
};

// The program started on-line, with a signed-in player on file and the service playing a
// scenario; it runs 600 frames, or as many as asked, and dumps the waiting room at frame 2.
OnlineRun StartOnline(ProgramCopy& copy, const char* scenario, const std::string& answers = "",
                      const std::string& moreSettings = "", const std::string& lateDump = "",
                      const char* frames = "600")
{
    copy.Folder().Write("user0.log", test_support::SignedInPlayerFile());
    copy.Folder().Write("VELMORA.INI",
                        "[Network]\nScenario=scenario.txt\nOutbox=outbox.txt\n" + moreSettings);
    if (scenario)
        copy.Folder().Write("scenario.txt", Scenario(scenario));
    copy.Folder().Write("input.txt", answers);
    OnlineRun run;
    std::vector<std::string> arguments = {"--headless", "-startNetGame", "--input",
                                          "input.txt",  "--frames",      frames,
                                          "--dump",     "2:waiting.png"};
    if (!lateDump.empty())
        arguments.insert(arguments.end(), {"--dump", "400:" + lateDump});
    run.outcome = copy.Run(arguments, {{"TAVRIN_TRACE", "1"}});
    std::ifstream outbox(copy.Folder().Path() / "outbox.txt");
    std::stringstream text;
    text << outbox.rdbuf();
    run.outbox = text.str();
    return run;
}

TEST(WaitingRoomProgramTest, WithoutTheLibrariesThePlayerIsToldAndReachesTheLobby)
{
    ProgramCopy copy(true);
    std::filesystem::remove(copy.Folder().Path() / "VNWValid.so");
    const OnlineRun run = StartOnline(copy, "seated-at-blackjack.txt");
    EXPECT_EQ(run.outcome.exitCode, 0);
    EXPECT_EQ(CountOf(run.outcome.errors,
                      "Message box [Velmora Casino] Internet features can't be found.  Re-run "
                      "Setup."),
              1);
    EXPECT_EQ(CountOf(run.outcome.errors, "Network Game"), 0);
    EXPECT_TRUE(copy.ReadPicture("waiting.png"));
}

TEST(WaitingRoomProgramTest, SeatedAtBlackjackTheTableOpensAndSendsItsSeatRecord)
{
    ProgramCopy copy(true);
    const OnlineRun run = StartOnline(copy, "seated-at-blackjack.txt");
    EXPECT_EQ(run.outcome.exitCode, 0);
    EXPECT_EQ(CountOf(run.outcome.errors, "can't be played on-line yet"), 0);
    EXPECT_EQ(CountOf(run.outcome.errors, "Internet features"), 0);
    EXPECT_EQ(CountOf(run.outcome.errors, "bank account could not be read"), 0)
        << "the bank was read after two answers of not yet";
    EXPECT_EQ(CountOf(run.outbox, "5000"), 0) << "an existing account is never overwritten";
    // Seat 1 at table code 53 with the version byte 1, the seat byte 1 and the $1234 bank.
    EXPECT_EQ(CountOf(run.outbox, "record 64 53 000100"), 1) << run.outbox;
    EXPECT_EQ(CountOf(run.outbox, "d2040000"), 1) << run.outbox;
    const auto picture = copy.ReadPicture("waiting.png");
    ASSERT_TRUE(picture);
}

TEST(WaitingRoomProgramTest, ClosedBettingAtBlackjackAnswersABetOfNothing)
{
    ProgramCopy copy(true);
    const OnlineRun run = StartOnline(copy, "blackjack-closed-betting.txt");
    EXPECT_EQ(run.outcome.exitCode, 0);
    EXPECT_EQ(CountOf(run.outbox, "record 66 53 0200000000000000"), 1) << run.outbox;
}

TEST(WaitingRoomProgramTest, TheBotBetsTheTableMinimumAndDeclinesInsuranceUnasked)
{
    ProgramCopy copy(true);
    const OnlineRun run = StartOnline(copy, "blackjack-bot.txt", "", "Bot=1\n");
    EXPECT_EQ(run.outcome.exitCode, 0);
    // Sub-kind 2 with $25, then sub-kind 5 with 0, at table code 50.
    EXPECT_EQ(CountOf(run.outbox, "record 66 50 0200000019000000"), 1) << run.outbox;
    EXPECT_EQ(CountOf(run.outbox, "record 66 50 0500000000000000"), 1) << run.outbox;
    EXPECT_EQ(CountOf(run.outcome.errors, "Insurance?"), 0);
}

TEST(WaitingRoomProgramTest, ANewerPeerAtBlackjackClosesTheGameOnceAndTheProgramGoesOn)
{
    ProgramCopy copy(true);
    const OnlineRun run = StartOnline(copy, "blackjack-newer-peer.txt");
    EXPECT_EQ(run.outcome.exitCode, 0);
    EXPECT_EQ(CountOf(run.outcome.errors,
                      "Message box [Network Game] Your copy of Dravo Internet Casino has an "
                      "out-of-date version number.  Please update or reinstall."),
              1);
}

TEST(WaitingRoomProgramTest, SeatedAtCrapsOrRouletteThePlayerBetsAndKeepsTheServersBank)
{
    struct Case
    {
        const char* scenario;
        const char* seatRecord;
        const char* bet;
        const char* result;
        const char* table;
    };
    const Case cases[] = {
        {"seated-at-craps.txt", "record 64 61 ", "4900", "5100", "CRAPS"},
        {"seated-at-roulette.txt", "record 64 72 ", "4500", "8500", "ROULETTE"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.scenario);
        ProgramCopy copy(true);
        const OnlineRun run = StartOnline(copy, c.scenario);
        EXPECT_EQ(run.outcome.exitCode, 0);
        EXPECT_EQ(CountOf(run.outcome.errors, "can't be played on-line yet"), 0);
        // The seat record goes out with the table's code.
        EXPECT_EQ(CountOf(run.outbox, c.seatRecord), 1) << run.outbox;
        EXPECT_EQ(CountOf(run.outbox, std::string("bank ") + c.bet), 1) << "the confirmed bet";
        EXPECT_EQ(CountOf(run.outbox, std::string("bank ") + c.result), 1) << "the result";
        EXPECT_EQ(CountOf(run.outcome.errors, "Illegal Bank"), 0);
        // Once the result is shown the table takes the server's messages again.
        EXPECT_EQ(CountOf(run.outcome.errors, std::string(c.table) + ": NOT ready for messages"),
                  1 + (c.table[0] == 'R'));
        EXPECT_EQ(CountOf(run.outcome.errors, std::string(c.table) + ": ready for messages"), 2);
    }
}

TEST(WaitingRoomProgramTest, SeatedAtPokerTheOnLineTableOpensAndSendsItsSeatRecord)
{
    ProgramCopy copy(true);
    const OnlineRun run = StartOnline(copy, "seated-at-poker.txt");
    EXPECT_EQ(run.outcome.exitCode, 0);
    EXPECT_EQ(CountOf(run.outcome.errors, "can't be played on-line yet"), 0);
    EXPECT_EQ(CountOf(run.outbox, "record 64 "), 1) << run.outbox;
    EXPECT_EQ(CountOf(run.outcome.errors, "POKER: ready for messages"), 1);
}

TEST(WaitingRoomProgramTest, WithTheBotThePokerAnteIsAnsweredThroughTheDialog)
{
    for (const auto& [network, antes] : {std::pair{"", 0}, std::pair{"Bot=1\n", 1}})
    {
        ProgramCopy copy(true);
        const OnlineRun run = StartOnline(copy, "poker-ante-asked.txt", "", network);
        EXPECT_EQ(run.outcome.exitCode, 0);
        EXPECT_EQ(CountOf(run.outbox, "record 66 "), antes) << network << run.outbox;
    }
}

TEST(WaitingRoomProgramTest, ThePokerServersBetRequestOpensTheMakePlayDialogOverTheCards)
{
    ProgramCopy copy(true);
    const OnlineRun run = StartOnline(copy, "poker-bet-asked.txt", "", "", "makeplay.png");
    EXPECT_EQ(run.outcome.exitCode, 0);
    EXPECT_EQ(CountOf(run.outcome.errors, "DoPLAY(): PP_REQUESTBET"), 1);
    EXPECT_TRUE(copy.ReadPicture("makeplay.png"));
}

TEST(WaitingRoomProgramTest, ABotAtCrapsOrRouletteBetsAndSaysItIsDone)
{
    struct Case
    {
        const char* scenario;
        // The bet as the player's click sends it (at roulette the done is one of these too),
        // and the done that follows.
        const char* bet;
        int32_t bets;
        const char* done;
    };
    const Case cases[] = {
        {"seated-at-craps.txt", "record 66 61 0200000000000000", 1,
         "record 66 61 02000000ff000000"},
        {"seated-at-roulette.txt", "record 66 72 02000000", 2, "record 66 72 02000000ff000000"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.scenario);
        ProgramCopy copy(true);
        const OnlineRun run = StartOnline(copy, c.scenario, "", "Bot=1\n");
        EXPECT_EQ(run.outcome.exitCode, 0);
        EXPECT_GE(CountOf(run.outbox, c.bet), c.bets) << run.outbox;
        EXPECT_EQ(CountOf(run.outbox, c.done), 1) << run.outbox;
        // The done comes after the bets.
        EXPECT_LT(run.outbox.find(c.bet), run.outbox.find(c.done)) << run.outbox;
    }
}

TEST(WaitingRoomProgramTest, ABotAtPaiGowBetsSetsTheHouseWayAndKeepsTheServersBank)
{
    ProgramCopy copy(true);
    const OnlineRun run = StartOnline(copy, "seated-at-pai-gow.txt", "", "Bot=1\n");
    EXPECT_EQ(run.outcome.exitCode, 0);
    EXPECT_EQ(CountOf(run.outcome.errors, "can't be played on-line yet"), 0);
    // Seat 1 at table code 81.
    EXPECT_EQ(CountOf(run.outbox, "record 64 81 000100"), 1) << run.outbox;
    // The minimum bet of the $100 table, once in each of the two rounds asked for.
    EXPECT_EQ(CountOf(run.outbox, "record 66 81 0200000064000000"), 2) << run.outbox;
    EXPECT_EQ(CountOf(run.outbox, "bank 4900"), 1) << "the confirmed bet";
    // The house way of the king, queen, jack, ten and nine of one suit with an ace and a two:
    // the straight flush stays behind, the ace and the two in front.
    EXPECT_EQ(CountOf(run.outbox, "record 66 81 0500000020000000"), 1) << run.outbox;
    EXPECT_EQ(CountOf(run.outbox, "bank 5100"), 1) << "the showdown";
    EXPECT_EQ(CountOf(run.outcome.errors, "Illegal"), 0);
    // Held for the deal and the round's end, and taking the server's messages after each.
    EXPECT_EQ(CountOf(run.outcome.errors, "PAIGOW: NOT ready for messages"), 2);
    EXPECT_GE(CountOf(run.outcome.errors, "PAIGOW: ready for messages"), 3);
}

TEST(WaitingRoomProgramTest, ThePokerDealHoldsTheBetRequestUntilTheLastCardLands)
{
    ProgramCopy copy(true);
    const OnlineRun run = StartOnline(copy, "poker-deal.txt", "", "", "dealt.png");
    EXPECT_EQ(run.outcome.exitCode, 0);
    const std::string& trace = run.outcome.errors;
    EXPECT_EQ(CountOf(trace, "POKER: NOT ready for messages"), 1);
    EXPECT_EQ(CountOf(trace, "POKER: ready for messages"), 2);
    const size_t landed = trace.rfind("POKER: ready for messages");
    const size_t asked = trace.find("DoPLAY(): PP_REQUESTBET");
    ASSERT_NE(asked, std::string::npos);
    EXPECT_GT(asked, landed);
    EXPECT_TRUE(copy.ReadPicture("dealt.png"));
}

// The hand's antes and bets pile up in the pot and the showdown shows both hands with the
// winner marked; the player's bank is saved as the hand left it.
TEST(WaitingRoomProgramTest, ThePokerShowdownShowsTheHandsAndMarksTheWinner)
{
    ProgramCopy copy(true);
    const OnlineRun run = StartOnline(copy, "poker-showdown.txt", "", "", "showdown.png");
    EXPECT_EQ(run.outcome.exitCode, 0);
    EXPECT_EQ(CountOf(run.outcome.errors, "DoPLAY(): PP_REQUESTSHOWDOWN"), 1);
    EXPECT_EQ(CountOf(run.outcome.errors, "Inconsistent bank value"), 0);
    EXPECT_GE(CountOf(run.outbox, "4940"), 1);
    EXPECT_TRUE(copy.ReadPicture("showdown.png"));
}

// A press and release of the left button at x, y, at the script's time `at`.
std::string Click(int32_t at, int32_t x, int32_t y)
{
    const std::string place = std::to_string(x) + " " + std::to_string(y) + "\n";
    return std::to_string(at) + " down left " + place + std::to_string(at + 50) + " up left " +
           place;
}

// With the bot off, the player plays a whole hand by clicks, each dialog pictured as the server
// asks for it: the ante, a call of Ann's open (Call, Raise and Fold), standing pat at the
// discards, an open after the draw (Check, Open and Fold) through the bet dialog, where the first
// chip below the minimum brings the bet up to it, and the showdown Ann wins.
TEST(WaitingRoomProgramTest, APlayerPlaysAPokerHandByClicksThroughEveryDialog)
{
    ProgramCopy copy(true);
    const std::string script =
        "0 await DoPLAY(): PP_REQUESTANTE\n500 dump ante.png\n" + Click(600, 318, 217) +
        "700 await DoPLAY(): PP_REQUESTBET\n" + "1200 dump call.png\n" + Click(1300, 247, 262) +
        "1400 await DoPLAY(): PP_REQUESTDISCARDS\n1900 dump discard.png\n" + Click(2000, 319, 280) +
        "2100 await DoPLAY(): PP_REQUESTBET\n" + "2600 dump check.png\n" + Click(2700, 319, 235) +
        "3100 dump bet.png\n" + Click(3200, 250, 188) + "3700 dump chip.png\n" +
        Click(3800, 266, 282) + "3900 await DoPLAY(): PP_REQUESTSHOWDOWN\n4400 dump showdown.png\n";
    const OnlineRun run = StartOnline(copy, "poker-hand-by-clicks.txt", script, "", "", "1200");
    EXPECT_EQ(run.outcome.exitCode, 0);
    // The answers in the order played, at table code 11: the ante; the call of $20 (kind 2);
    // no discards; the open of $40 (kind 1), the table's minimum after the draw.
    const std::string zeros(76, '0');
    const std::string plays[] = {
        "record 66 11 0200000001000000",
        "record 66 11 0500000014000000" + zeros + "02",
        "record 66 11 "
        "07000000000000000000000000000000000000000000000000000000000000000000000000000000",
        "record 66 11 0500000028000000" + zeros + "01",
    };
    size_t at = 0;
    for (const std::string& play : plays)
    {
        at = run.outbox.find(play, at);
        ASSERT_NE(at, std::string::npos) << play << "\n" << run.outbox;
    }
    EXPECT_EQ(CountOf(run.outbox, "record 66 "), 4) << run.outbox;
    // The stakes of $80 lost: the last bank saved.
    EXPECT_EQ(run.outbox.substr(run.outbox.rfind("userdata dravocasinobank ")),
              "userdata dravocasinobank 4920\n");
    EXPECT_EQ(CountOf(run.outcome.errors, "DoPLAY(): PP_REQUESTSHOWDOWN"), 1);
    EXPECT_EQ(CountOf(run.outcome.errors, "Inconsistent bank value"), 0);
    EXPECT_EQ(CountOf(run.outcome.errors, "POKER: dropped a record"), 0);
    for (const char* dump : {"ante.png", "call.png", "discard.png", "check.png", "bet.png",
                             "chip.png", "showdown.png"})
        EXPECT_TRUE(copy.ReadPicture(dump)) << dump;
}

TEST(WaitingRoomProgramTest, ANewAccountIsOfferedAndDecliningItKeepsThePlayerWaiting)
{
    // Declined, the waiting room seats the player again and asks again; the next box takes OK.
    for (const auto& [answers, questions] :
         {std::pair{"answer ok\n", 1}, std::pair{"answer cancel\n", 2}})
    {
        ProgramCopy copy(true);
        const OnlineRun run = StartOnline(copy, "seated-without-account.txt", answers);
        EXPECT_EQ(CountOf(run.outcome.errors, "Message box [Create Bank Account?]"), questions)
            << answers;
        EXPECT_EQ(CountOf(run.outbox, "5000"), 1) << answers;
        EXPECT_EQ(
            CountOf(run.outcome.errors,
                    "Message box [Network Game] This casino has no game of the kind this table "
                    "plays."),
            1)
            << answers;
    }
}

TEST(WaitingRoomProgramTest, AnUnknownGameOrALostConnectionLeavesTheNetwork)
{
    for (const char* scenario : {"unknown-game.txt", "connection-lost.txt"})
    {
        ProgramCopy copy(true);
        const OnlineRun run = StartOnline(copy, scenario);
        EXPECT_EQ(run.outcome.exitCode, 0) << scenario;
        EXPECT_EQ(
            CountOf(
                run.outcome.errors,
                "Message box [Network Game] This casino has no game of the kind this table plays."),
            std::string(scenario) == "unknown-game.txt" ? 1 : 0)
            << scenario;
    }
}
} // namespace
