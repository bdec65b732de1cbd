/*
 * Tests the text scripts that drive a headless run, first as parsed data and then as played back.
 * Parsing yields timed messages, sorted by time, a separate list of answers for message boxes, and
 * an error for each bad line. HeadlessPlatform then hands out a message once its clock has reached
 * the message's time. Await lines stop the script's own clock until the trace contains their text,
 * and dump lines write the screen at the end of a frame. Most platform tests move the clock by
 * hand, so they do not depend on real time.
 */
#include "engine/platform/headless/InputScript.h"

#include "engine/platform/DebugPrint.h"
#include "engine/platform/FrameBuffer.h"
#include "engine/platform/SystemMessageBox.h"
#include "tests/support/HeadlessFixture.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

namespace
{
using Kind = PlatformMessage::Kind;

TEST(InputScript, ReadsEveryCommand)
{
    // The text also covers a comment, an empty line, a line ending in \r\n and numbers in
    // hexadecimal.
    const InputScript script = ParseInputScript("# a comment\n"
                                                "\n"
                                                "10 move 5 -7\r\n"
                                                "20 down left 100 200 shift\n"
                                                "30 up right 0x10 3 ctrl alt\n"
                                                "40 keydown 0x21\n"
                                                "50 keyup 27 shift\n"
                                                "60 char 1 ctrl\n"
                                                "70 close\n"
                                                "answer yes\n"
                                                "answer cancel\n");
    EXPECT_TRUE(script.errors.empty());
    struct Expected
    {
        uint64_t time;
        Kind kind;
        int32_t x, y;
        uint32_t code, keys;
    };
    // In the last column Shift is 1, Ctrl 2 and Alt 4. "30 up right 0x10 3 ctrl alt" thus becomes
    // x 16, y 3 and keys 2 | 4.
    const Expected expected[] = {
        {10, Kind::MouseMove, 5, -7, 0, 0},   {20, Kind::LeftDown, 100, 200, 0, 1},
        {30, Kind::RightUp, 16, 3, 0, 2 | 4}, {40, Kind::KeyDown, 0, 0, 0x21, 0},
        {50, Kind::KeyUp, 0, 0, 27, 1},       {60, Kind::Character, 0, 0, 1, 2},
        {70, Kind::Close, 0, 0, 0, 0},
    };
    // Nine commands give seven messages, because the two answers carry no time and go to their own
    // list. The size is asserted first as the loop indexes by it.
    ASSERT_EQ(script.messages.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
    {
        const InputScript::TimedMessage& got = script.messages[i];
        EXPECT_EQ(got.time, expected[i].time);
        EXPECT_EQ(got.message.kind, expected[i].kind) << "line of time " << expected[i].time;
        EXPECT_EQ(got.message.x, expected[i].x);
        EXPECT_EQ(got.message.y, expected[i].y);
        EXPECT_EQ(got.message.code, expected[i].code);
        EXPECT_EQ(got.message.keysHeld, expected[i].keys);
    }
    EXPECT_EQ(script.answers, (std::vector<int32_t>{IDYES, IDCANCEL}));
}

TEST(InputScript, ReadsAwaitAndDumpLinesWithTheirWholeText)
{
    const InputScript script = ParseInputScript("5 syskey 0x39 alt\n"
                                                "10 await  ORVO: adding player 1 \r\n"
                                                "20 dump /tmp/a b.png\n");
    EXPECT_TRUE(script.errors.empty());
    ASSERT_EQ(script.messages.size(), 3u);
    EXPECT_EQ(script.messages[0].message.kind, Kind::SystemKeyDown);
    EXPECT_EQ(script.messages[0].message.code, 0x39u);
    // Await and dump lines sit in the same timed list as window messages, told apart by step.
    // Blanks around the text are cut, those inside it stay.
    EXPECT_EQ(script.messages[1].step, InputScript::Step::Await);
    EXPECT_EQ(script.messages[1].text, "ORVO: adding player 1") << "inner spaces kept";
    EXPECT_EQ(script.messages[2].step, InputScript::Step::Dump);
    EXPECT_EQ(script.messages[2].text, "/tmp/a b.png");
}

TEST(InputScript, SkipsAndReportsLinesThatDoNotParse)
{
    const char* bad[] = {
        "100 move 5",        "100 move 5 6 7",
        "100 keydown 256",   "100 char -1",
        "x close",           "-5 close",
        "100 close now",     "100 down middle 1 2",
        "100 move 1 2 meta", "100 move 40000 0",
        "100 jump",          "answer maybe",
        "answer yes no",     "100",
        "100 keydown 0x",    "99999999999999999999 close",
        "100 await",         "100 dump  \t",
        "100 syskey",        "await seated",
    };
    for (const char* line : bad)
    {
        // The bad line comes first and a good one second, so the test shows both the reported line
        // number and that parsing goes on.
        const InputScript script = ParseInputScript(std::string(line) + "\n50 close\n");
        EXPECT_EQ(script.errors, std::vector<std::string>{"line 1 is not a command"}) << line;
        EXPECT_EQ(script.messages.size(), 1u) << line; // the good line still counts
        // This matters for "answer yes no": its valid first word must not leave an answer behind.
        EXPECT_TRUE(script.answers.empty()) << line;
    }
}

TEST(InputScript, OrdersMessagesByTimeKeepingTiesInOrder)
{
    // Sorted by time this gives 1 and 2 at 10, then 3 and 4 at 30. The sort must be stable, or
    // lines of equal time could change places. The last line has no newline and still counts.
    const InputScript script = ParseInputScript("30 char 3\n10 char 1\n30 char 4\n10 char 2");
    std::vector<uint32_t> codes;
    for (const InputScript::TimedMessage& timed : script.messages)
        codes.push_back(timed.message.code);
    EXPECT_EQ(codes, (std::vector<uint32_t>{1, 2, 3, 4}));
}

TEST(InputScript, RefusesMissingAndOversizedFiles)
{
    test_support::TemporaryFolder folder;
    InputScript script;
    std::string error;
    EXPECT_FALSE(LoadInputScript((folder.Path() / "none.txt").string(), script, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);

    // One byte more than 1 MiB. As text it would be a single comment line without errors, so only
    // its size can be the ground for refusal.
    folder.Write("huge.txt", std::string((1 << 20) + 1, '#'));
    EXPECT_FALSE(LoadInputScript((folder.Path() / "huge.txt").string(), script, error));

    // A folder is no script (it used to read as an empty one).
    EXPECT_FALSE(LoadInputScript(folder.Path().string(), script, error));
    EXPECT_NE(error.find("not a readable file"), std::string::npos) << error;

    folder.Write("ok.txt", "5 close\nanswer no\n");
    ASSERT_TRUE(LoadInputScript((folder.Path() / "ok.txt").string(), script, error));
    EXPECT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.answers, std::vector<int32_t>{IDNO});
}

TEST(HeadlessPlatform, HandsOutMessagesWhenTheirTimeHasComeAndAnswersInOrder)
{
    HeadlessPlatform platform;
    // The later line is written first; the platform must still give out the one at 10 before the
    // one at 20.
    platform.AddInput(ParseInputScript("20 char 2\n10 char 1\nanswer no\n"));
    PlatformMessage message;
    EXPECT_FALSE(platform.PollMessage(message));
    // At 15 the message for 10 is due and the one for 20 is not, hence one success and then
    // nothing.
    platform.Advance(15);
    ASSERT_TRUE(platform.PollMessage(message));
    EXPECT_EQ(message.code, 1u);
    EXPECT_FALSE(platform.PollMessage(message));
    // Sleeping moves the headless clock as Advance does: 15 + 5 reaches 20.
    platform.Sleep(5);
    ASSERT_TRUE(platform.PollMessage(message));
    EXPECT_EQ(message.code, 2u);

    EXPECT_EQ(platform.ShowMessageBox("text", "caption", MB_YESNO), IDNO);
    // An empty queue answers with the first button.
    EXPECT_EQ(platform.ShowMessageBox("text", "caption", MB_YESNO), IDYES);
    // The first button depends on the kind of box: Yes above, Retry here.
    EXPECT_EQ(platform.ShowMessageBox("text", "caption", MB_RETRYCANCEL), IDRETRY);
}
} // namespace

namespace
{
// Returns 0 when nothing is due, so scripts used with it must send codes other than 0.
uint32_t NextCode(HeadlessPlatform& platform)
{
    PlatformMessage message;
    return platform.PollMessage(message) ? message.code : 0;
}

// A copy on-line cannot know when its peers come: an await line holds the script until the trace
// has said its text, each text after the one before, and the lines after it keep their distance.
TEST(HeadlessPlatform, AnAwaitLineHoldsTheScriptUntilTheTraceSaysItsText)
{
    HeadlessPlatform platform;
    platform.AddInput(ParseInputScript("10 await seat 1 taken\n"
                                       "20 char 1\n"
                                       "30 await ready\n"
                                       "30 char 2\n"));
    DebugPrint("ready\n"); // before the first text: it counts for nothing
    // The clock passes every line's time, yet the script stands at 10, held by its first await.
    platform.Advance(1000);
    EXPECT_EQ(NextCode(platform), 0u);
    // The awaited text may lie anywhere within what is printed.
    DebugPrint("ORVO: seat 1 taken by B\n");
    EXPECT_EQ(NextCode(platform), 0u) << "released at 1000, the char comes 10 ms later";
    EXPECT_EQ(platform.ScriptMilliseconds(), 10u);
    // Now the clock is at 1010 and the script at 20, the time of the first char.
    platform.Advance(10);
    EXPECT_EQ(NextCode(platform), 1u);
    // Said before its line is due, the second text still counts.
    DebugPrint("table ready\n");
    // The script is at 29, one short of the second await. At 30 that line finds its text already
    // said and lets the char of the same time through.
    platform.Advance(9);
    EXPECT_EQ(NextCode(platform), 0u);
    platform.Advance(1);
    EXPECT_EQ(NextCode(platform), 2u);
    EXPECT_EQ(platform.ScriptMilliseconds(), 30u);
}

TEST(HeadlessPlatform, ADumpLineWritesTheScreenAfterTheFrameThatTakesIt)
{
    test_support::TemporaryFolder folder;
    const std::string path = (folder.Path() / "shot.png").string();
    HeadlessPlatform platform;
    platform.AddInput(ParseInputScript("10 dump " + path + "\n"));
    FrameBuffer frame(4, 4, 4);
    PlatformMessage message;
    platform.EndFrame(&frame);
    EXPECT_FALSE(std::filesystem::exists(path));
    platform.Advance(10);
    // The poll takes the dump line but returns false, as there is no message for the game. The
    // file is only written by the EndFrame that follows.
    EXPECT_FALSE(platform.PollMessage(message));
    platform.EndFrame(&frame);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(platform.Dumps().Failed());
}

// With no script and no end the run is played live: the clock keeps real time and a sleep
// takes it, where the headless clock would jump.
TEST(HeadlessPlatform, TheRealClockKeepsTimeAndSleepsForReal)
{
    HeadlessPlatform platform;
    // The real clock must carry on from these 500 ms instead of starting at zero.
    platform.Advance(500);
    platform.UseRealClock();
    const auto before = std::chrono::steady_clock::now();
    EXPECT_GE(platform.Milliseconds(), 500u);
    platform.Sleep(30);
    const auto slept = std::chrono::steady_clock::now() - before;
    EXPECT_GE(slept, std::chrono::milliseconds(30));
    // 500 + 30. Only lower bounds are checked, since a real sleep may last longer than asked.
    EXPECT_GE(platform.Milliseconds(), 530u);
}
} // namespace
