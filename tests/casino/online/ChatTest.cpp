/*
 * Exercises the on-line chat at a table from its three sides: keys and mouse, menu commands, and
 * messages from the network. Open builds the application, the game, the ORVO core, room 4, the
 * four balloons and finally the chat, in that order, and the tests then read back lines, balloons,
 * menu marks, the stored settings and the records handed to the fake service. Spoken lines go to
 * the log and to the speaker's balloon, and the settings decide which of the two is seen. In a
 * sent record, byte 4 tells the kind of message and the data starts at byte 5.
 */
#include "casino/characters/BoardCharacter.h"
#include "casino/files/ChatSettings.h"
#include "casino/online/ChatBalloon.h"
#include "casino/online/ChatBalloonScript.h"
#include "casino/online/ChatEditText.h"
#include "casino/online/ChatLine.h"
#include "casino/online/ChatLog.h"
#include "casino/online/NetworkLibrary.h"
#include "casino/online/ORVO.h"
#include "casino/room/CasinoMenu.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelPopUpMenuItem.h"
#include "engine/kel/kelRoom.h"
#include "engine/kel/kelSound.h"
#include "engine/kel/kelView.h"
#include "engine/platform/PlatformMessage.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/Window.h"
#include "games/RegisterGames.h"
#include "tests/casino/online/FakeNetwork.h"
#include "tests/casino/online/RecordingAdapter.h"
#include "tests/support/HeadlessFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using test_support::FakeLinker;
using test_support::FakeService;
using test_support::RecordingAdapter;

// Answers with OK at once, so that no test waits for a person.
int32_t QuietBox(const char*, const char*, uint32_t)
{
    return IDOK;
}

// An on-line table room (room 4, which keeps the casino's bar) with the chat open where a table
// asks for it, on the placeholder art: the background strip and lines are 300 pixels wide.
class ChatTest : public test_support::HeadlessTest
{
protected:
    // The tests play from seat 1, which is Bob's in the list of names below.
    static constexpr int32_t kOwn = 1;

    void SetUp() override
    {
        HeadlessTest::SetUp();
        RegisterGames();
        // The test runs in a folder of its own, so the program's copy of this file has to be
        // brought there.
        fs::copy_file(fs::path(TAVRIN_PROGRAM_DIR) / "VELMORA.PRF", folder.Path() / "VELMORA.PRF",
                      fs::copy_options::overwrite_existing);
        SetMessageBoxHandler(QuietBox);
        SetNetworkLinker(&linker);
        // The place in the list is the player number: Cy is player 3, and the empty name leaves
        // seat 2 free.
        service.names = {"Ann", "Bob", "", "Cy"};
        service.ownPlayer = kOwn;
    }

    void TearDown() override
    {
        // The core goes before the game it works with, and both before the linker is withdrawn.
        // The linker is a member of this fixture, so the global pointer to it must not outlive the
        // test.
        core.reset();
        game.reset();
        SetNetworkLinker(nullptr);
        SetMessageBoxHandler(nullptr);
        HeadlessTest::TearDown();
    }

    // Builds a table with the chat open, seen from the given seat. A test that calls it twice has
    // to drop core, game and application in between. The reference returned is good only until the
    // core is reset.
    ChatLog& Open(int32_t own = kOwn)
    {
        service.ownPlayer = own;
        MakeApplication<test_support::ResourceLoopApplication>();
        game = std::make_unique<Game>();
        // Set before the core and the room are made, as code outside the fixture reaches the game
        // through this global.
        TheGame = game.get();
        core = std::make_unique<ORVO>("DravoCasino", " -startNetGame");
        core->SetGameInterface(std::make_unique<RecordingAdapter>(core.get()));
        // Comes before any line is added, because the lines are labelled with the names read here.
        core->ReadPlayers();
        game->RequestRoom(4);
        // The room is entered during a frame, and the balloons and the chat need it to be there.
        RunOneFrame(*game);
        for (int32_t seat = 0; seat < 4; ++seat)
            core->MakeChatBalloon(seat, 100 * seat, 50, seat);
        // Position and number of lines are only the room's wish; settings stored for this room can
        // take their place.
        core->OpenChat(100, 200, 5);
        return *core->GetChatLog();
    }

    // The index counts all lines, including those out of sight. The visible ones are the last:
    // with five showing they are 20 to 24, from top to bottom.
    std::string LineText(int32_t index) { return Chat().GetLine(index)->GetText()->GetText(); }
    std::string EditText() { return Chat().GetEditText()->GetText(); }
    ChatLog& Chat() { return *core->GetChatLog(); }

    // Sends a key through the game as a character event on the room's base plane, so it takes the
    // same way as one from the keyboard. Return opens the chat line when it is closed and sends it
    // when it is open.
    void Type(uint8_t key)
    {
        kelEvent event;
        event.type = kelEvent::kCharacter;
        event.key = key;
        event.plane = game->GetRoom()->GetBasePlane();
        game->HandleEvent(event);
    }

    void Mouse(int32_t type, int32_t x, int32_t y)
    {
        kelEvent event;
        event.type = type;
        event.x = x;
        event.y = y;
        event.plane = game->GetRoom()->GetBasePlane();
        game->HandleEvent(event);
    }

    // Counts a second as 60 frames, so the tests do not depend on real time.
    void Seconds(int32_t seconds)
    {
        for (int32_t frame = 0; frame < seconds * 60; ++frame)
            RunOneFrame(*game);
    }

    ChatSettings StoredSettings()
    {
        std::ifstream file(folder.Path() / ChatSettings::kFileName, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        ChatSettings settings;
        // A value no setting has. If the file is missing or cannot be read it remains, and the
        // result cannot be mistaken for the defaults.
        settings.balloonSeconds = -1;
        settings.Read(bytes.data(), bytes.size());
        return settings;
    }

    bool Checked(int32_t item)
    {
        const kelPopUpMenuItem* found = CasinoRoom::Current()->GetMenuBar()->FindItem(item);
        // An item that is not in the menu counts as unchecked, so a check for false does not prove
        // that the item exists.
        return found && found->IsChecked();
    }

    // Comes before the linker, which holds a reference to it; members are built in this order and
    // destroyed in reverse.
    FakeService service;
    FakeLinker linker{service};
    std::unique_ptr<Game> game;
    std::unique_ptr<ORVO> core;
};

TEST_F(ChatTest, WithoutASettingsFileTheBalloonsShowAndTheWindowStandsWhereTheRoomAsks)
{
    ChatLog& chat = Open();
    EXPECT_FALSE(chat.IsLogShown());
    EXPECT_EQ(chat.GetVisibleCount(), 5);
    EXPECT_EQ(chat.GetBackground()->GetX(), 100);
    EXPECT_EQ(chat.GetBackground()->GetY(), 200);
    // The file is there although no choice was made yet, so opening the chat has already stored
    // the settings in use.
    const ChatSettings stored = StoredSettings();
    EXPECT_EQ(stored.logOn, 0);
    EXPECT_EQ(stored.balloonsOn, 1);
    EXPECT_EQ(stored.balloonSeconds, 5);
    EXPECT_EQ(stored.logTimerSeconds, 20) << "30 is no time the window offers";
    // The places are stored by room number, hence index 4.
    EXPECT_EQ(stored.windowPositions[4].x, 100);
    EXPECT_TRUE(Checked(1006));
    EXPECT_TRUE(Checked(1012));
    EXPECT_FALSE(Checked(1014));
}

TEST_F(ChatTest, AStoredPlaceOffTheScreenGivesWayToTheRoomsAndAGoodOneWins)
{
    // The screen is 640 pixels wide, so 700 lies outside and 30 inside.
    for (const auto& [storedX, expectedX] : {std::pair{700, 100}, std::pair{30, 30}})
    {
        ChatSettings settings;
        settings.windowPositions[4] = {storedX, 40};
        settings.lineCounts[4] = 7;
        ASSERT_TRUE(Game::SaveChatSettings(settings));
        ChatLog& chat = Open();
        EXPECT_EQ(chat.GetBackground()->GetX(), expectedX) << storedX;
        // A refused place takes its line count with it: the room's 5 applies and not the stored 7.
        EXPECT_EQ(chat.GetVisibleCount(), storedX == 700 ? 5 : 7) << storedX;
        // Torn down in the same order as at the end of a test, with the application last, so that
        // the second round starts from nothing but the settings file.
        core.reset();
        game.reset();
        application.reset();
    }
}

TEST_F(ChatTest, LinesFillTheVisibleSlotsThenScrollAndAreCutToTheWindow)
{
    ChatLog& chat = Open();
    chat.AddLine(0, "one");
    EXPECT_EQ(LineText(20), "Ann: one") << "the top visible line of five";
    // Sender -1 stands for nobody, so the text appears without a name in front.
    for (const char* text : {"two", "three", "four", "five"})
        chat.AddLine(-1, text);
    EXPECT_EQ(LineText(24), "five");
    // All five slots are taken, so each line moves up by one. The oldest goes to 19, which is out
    // of sight but still kept.
    chat.AddLine(3, "six");
    EXPECT_EQ(LineText(19), "Ann: one") << "scrolled out of sight";
    EXPECT_EQ(LineText(20), "two");
    EXPECT_EQ(LineText(24), "Cy: six");

    // Far wider than the window. The text has to stay below the width of the strip less 20, which
    // is 280 pixels on the placeholder art.
    const std::string wide(200, 'W');
    chat.AddLine(-1, wide.c_str());
    const std::string cut = LineText(24);
    EXPECT_FALSE(cut.empty());
    EXPECT_LT(cut.size(), wide.size());
    EXPECT_LT(chat.GetLine(24)->GetText()->GetTextWidth(), chat.GetBackground()->GetWidth() - 20);
    // Puts back one letter to show that the cut is tight: the longest beginning that fits was
    // kept, not just some shorter one.
    chat.GetLine(24)->GetText()->SetText((cut + "W").c_str());
    EXPECT_GE(chat.GetLine(24)->GetText()->GetTextWidth(), chat.GetBackground()->GetWidth() - 20)
        << "one more character would not fit";
}

// The service's own chat: cut at 200 characters in its buffer, and from nobody the player numbers
// cannot name.
TEST_F(ChatTest, TheServicesChatLinesAreBoundedAndNeedATable)
{
    ChatLog& chat = Open();
    std::string line(250, 'a');
    // The callback writes its ending zero into the buffer it is given, at index 200 here. It
    // therefore needs text that may be changed, and not a literal.
    ChatMessReceivedCallback(line.data(), 9);
    EXPECT_EQ(line[200], '\0');
    EXPECT_EQ(LineText(20).substr(0, 3), "aaa") << "no name for player 9";
    std::string greeting = "hi";
    ChatMessReceivedCallback(greeting.data(), 0);
    EXPECT_EQ(LineText(21), "Ann: hi");
    // Takes the adapter away while the log stays open, so the next line would have gone to slot
    // 22.
    core->SetGameInterface(nullptr);
    std::string late = "late";
    ChatMessReceivedCallback(late.data(), 0);
    EXPECT_EQ(LineText(22), "") << "without a game's adapter the line is dropped";
}

TEST_F(ChatTest, TheChatLineTypesSendsAndCancels)
{
    ChatLog& chat = Open();
    // Turns the log on. Only then is the line typed in the window with a prompt; with the log off
    // it is typed into the own balloon.
    core->DoChatMenuCommand(40078);
    Type('\r');
    ASSERT_TRUE(chat.IsLineOpen());
    EXPECT_EQ(EditText(), "Chat: ");
    Type('\b');
    EXPECT_EQ(EditText(), "Chat: ") << "the prompt is no part of the message";
    // More keys than either limit allows, the count of characters or the width of the window.
    // Whichever is met first, later keys are ignored.
    for (int32_t key = 0; key < 300; ++key)
        Type('m');
    const std::string full = EditText();
    EXPECT_LE(full.size(), ChatLog::kLongestTyping);
    // The prompt alone is 6 characters, so something was typed.
    EXPECT_GT(full.size(), 6u);
    EXPECT_LT(chat.GetEditText()->GetTextWidth(), chat.GetBackground()->GetWidth() - 20);
    Type(27);
    EXPECT_FALSE(chat.IsLineOpen());
    EXPECT_TRUE(service.sent.empty()) << "Escape sends nothing";

    Type('\r');
    for (const char key : std::string("hi all"))
        Type(static_cast<uint8_t>(key));
    Type('\r');
    EXPECT_FALSE(chat.IsLineOpen());
    ASSERT_EQ(service.sent.size(), 1u);
    const std::vector<uint8_t>& record = service.sent[0];
    EXPECT_EQ(record[4], 128);
    // The length 7 takes in the ending zero, which is sent along with the six letters.
    EXPECT_EQ(std::string(record.begin() + 5, record.end()), std::string("hi all", 7));
    // The own message appears at once under the own name. It stands in the first slot, so the line
    // given up with Escape left nothing behind.
    EXPECT_EQ(LineText(20), "Bob: hi all");

    // A message longer than a record may carry goes out cut.
    Type('\r');
    // Set directly, because the limit on typing would never let a text this long come about by
    // keys.
    chat.GetEditText()->SetText(("Chat: " + std::string(300, 'x')).c_str());
    Type('\r');
    ASSERT_EQ(service.sent.size(), 2u);
    // Five bytes before the data, the longest message, and one for the ending zero.
    EXPECT_EQ(service.sent[1].size(), 5u + ChatLog::kLongestMessage + 1);
}

TEST_F(ChatTest, WithTheLogOffTheLineTypesIntoTheOwnBalloon)
{
    ChatLog& chat = Open();
    ChatBalloon& own = *core->GetChatBalloon(kOwn);
    Type('\r');
    ASSERT_TRUE(chat.IsLineOpen());
    EXPECT_TRUE(own.IsVisible());
    EXPECT_EQ(EditText(), "");
    // The editing text is laid over the balloon's own text, so that typing appears to happen in
    // the balloon.
    EXPECT_EQ(chat.GetEditText()->GetRect().left, own.GetText()->GetRect().left);
    // A click on a balloon while the line is open leaves it.
    kelEvent click;
    click.type = kelEvent::kButtonDown;
    click.x = own.GetRect().left + own.GetWidth() / 2;
    click.y = own.GetRect().top + own.GetHeight() / 2;
    // A return of 0 means the click was not taken, so the balloon stays while it is being typed
    // into.
    EXPECT_EQ(own.HandleEvent(click), 0);
    for (const char key : std::string("yo"))
        Type(static_cast<uint8_t>(key));
    Type('\r');
    ASSERT_EQ(service.sent.size(), 1u);
    EXPECT_EQ(std::string(service.sent[0].begin() + 5, service.sent[0].end()),
              std::string("yo", 3));
    // The sent line shows in the balloon again, which a click now hides.
    EXPECT_TRUE(own.IsVisible());
    EXPECT_STREQ(own.GetText()->GetText(), "yo");
    EXPECT_EQ(own.HandleEvent(click), 1);
    EXPECT_FALSE(own.IsVisible());
}

TEST_F(ChatTest, BalloonsStayTheirSecondsAndFade)
{
    ChatLog& chat = Open();
    // Sets two seconds for the balloons; the command after it switches fading on.
    core->DoChatMenuCommand(40087);
    core->DoChatMenuCommand(40089);
    ChatBalloon& ann = *core->GetChatBalloon(0);
    auto& script = *static_cast<ChatBalloonScript*>(ann.GetScript());
    chat.AddLine(0, "hello");
    EXPECT_TRUE(ann.IsVisible());
    EXPECT_STREQ(ann.GetText()->GetText(), "hello");
    std::vector<int32_t> alphas = {script.GetAlpha()};
    for (int32_t second = 0; second < 2; ++second)
    {
        Seconds(1);
        alphas.push_back(script.GetAlpha());
    }
    // The drop from 200 to 50 is spread over the two seconds chosen, 75 for each. At 50 the
    // balloon is still visible and goes only during the next second.
    EXPECT_EQ(alphas, (std::vector<int32_t>{200, 125, 50}));
    EXPECT_TRUE(ann.IsVisible());
    Seconds(1);
    EXPECT_FALSE(ann.IsVisible()) << "hidden 3 seconds after the line";
}

TEST_F(ChatTest, MenuCommandsSetTheChoicesMarksAndFile)
{
    // One command and the full state expected after it: the stored settings and the menu item that
    // has to be marked.
    struct Case
    {
        int32_t command;
        int32_t logOn;
        int32_t balloonsOn;
        int16_t seconds;
        int32_t fade;
        int32_t checked;
    };
    // The rows build on each other. 40085 changes only the seconds to 10 and keeps the log off
    // from the row before, so moving a row changes what the later ones must expect.
    const Case cases[] = {
        {40078, 1, 1, 5, 0, 1005},  {40080, 1, 0, 5, 0, 1007}, {40079, 0, 1, 5, 0, 1006},
        {40085, 0, 1, 10, 0, 1011}, {40086, 0, 1, 5, 0, 1012}, {40087, 0, 1, 2, 0, 1013},
        {40089, 0, 1, 2, 1, 1014},
    };
    ChatLog& chat = Open();
    for (const Case& c : cases)
    {
        core->DoChatMenuCommand(c.command);
        const ChatSettings stored = StoredSettings();
        EXPECT_EQ(stored.logOn, c.logOn) << c.command;
        EXPECT_EQ(stored.balloonsOn, c.balloonsOn) << c.command;
        EXPECT_EQ(stored.balloonSeconds, c.seconds) << c.command;
        EXPECT_EQ(stored.fade, c.fade) << c.command;
        EXPECT_TRUE(Checked(c.checked)) << c.command;
        EXPECT_EQ(chat.IsLogShown(), c.logOn != 0) << c.command;
    }
    // Marks within a group exclude each other: choosing balloons only took the mark from log only,
    // and later times took it from ten seconds.
    EXPECT_FALSE(Checked(1007));
    EXPECT_FALSE(Checked(1011));
    // The fade command is a switch, so the second call turns it off again.
    core->DoChatMenuCommand(40089);
    EXPECT_FALSE(Checked(1014));
    // Log only hides every balloon.
    chat.AddLine(0, "hello");
    // The line just added has brought up Ann's balloon, so this shows that a visible balloon is
    // taken down too.
    core->DoChatMenuCommand(40080);
    EXPECT_FALSE(core->GetChatBalloon(0)->IsVisible());
}

TEST_F(ChatTest, EmotesShowAsLinesAndPlayOnTheSendersSeat)
{
    ChatLog& chat = Open();
    // The literals are split after \x01 because a hex escape takes in all the hex digits that
    // follow, so the number would become part of it.
    for (const auto& [sender, text] : {std::pair{0, "SOUND\x01"
                                                    "203"},
                                       std::pair{3, "SOUND\x01"
                                                    "212"}})
    {
        const std::string data(text);
        // Kind 134 carries an emote. The size is one more than the text, so that the ending zero
        // is part of the data.
        Message message(sender, 134,
                        {reinterpret_cast<const uint8_t*>(data.c_str()), data.size() + 1});
        core->HandleSystemMessage(message);
    }
    EXPECT_EQ(LineText(20), "Ann: <Quack!>");
    EXPECT_EQ(LineText(21), "") << "212 is no emote";
    EXPECT_EQ(chat.GetSeatSound(0)->GetNumber(), 203);
    // No sound was set for Cy's seat: an unknown number is neither shown nor played.
    EXPECT_EQ(chat.GetSeatSound(3)->GetNumber(), -1);

    // Alt+9 at the keyboard: sent, shown as the own line, not played on another seat.
    PlatformMessage key;
    key.kind = PlatformMessage::Kind::SystemKeyDown;
    key.code = '9';
    // Given to the window and not to the game, because a key pressed with Alt arrives as a system
    // key and is handled there.
    GameWindow().HandleMessage(key);
    ASSERT_EQ(service.sent.size(), 1u);
    EXPECT_EQ(service.sent[0][4], 134);
    // Follows directly on Ann's line, since the unknown emote took up no slot.
    EXPECT_EQ(LineText(21), "Bob: <Awwwww!>");
    EXPECT_STREQ(core->GetChatBalloon(kOwn)->GetText()->GetText(), "<Awwwww!>");
}

TEST_F(ChatTest, TheStripDragsTheWindowAndTheBottomEdgeSizesIt)
{
    ChatLog& chat = Open();
    core->DoChatMenuCommand(40078);
    kelView& strip = *chat.GetBackground();
    // The strip is at 100, 200, so it is held at a point 10 to the right and 3 down. Moving to
    // 900, 103 asks for 890, 100; x is held back to 640 less the width, and y becomes 100.
    Mouse(kelEvent::kButtonDown, 110, 203);
    Mouse(kelEvent::kMouseMove, 900, 103);
    EXPECT_EQ(strip.GetX(), 640 - strip.GetWidth()) << "kept on the screen";
    EXPECT_EQ(strip.GetY(), 100);
    Mouse(kelEvent::kButtonUp, 900, 103);
    // The place stored is the one held on the screen, not the one the mouse asked for.
    EXPECT_EQ(StoredSettings().windowPositions[4].x, 640 - strip.GetWidth());

    kelView& edit = *chat.GetEditBackground();
    // Two pixels above the bottom of the typing area, inside the strip that takes hold of the
    // edge.
    const int32_t edge = edit.GetY() + edit.GetHeight() - 2;
    const int32_t x = strip.GetX() + 20;
    // Pointing is enough to change the cursor; no button is down yet.
    Mouse(kelEvent::kMouseMove, x, edge);
    EXPECT_EQ(platform.GetCursor(), CursorShape::UpDown);
    Mouse(kelEvent::kButtonDown, x, edge);
    // Two line heights further down add two lines to the five.
    Mouse(kelEvent::kMouseMove, x, edge + 2 * chat.GetLineHeight());
    EXPECT_EQ(chat.GetVisibleCount(), 7);
    Mouse(kelEvent::kMouseMove, x, 0);
    EXPECT_EQ(chat.GetVisibleCount(), 1) << "never fewer than one line";
    Mouse(kelEvent::kButtonUp, x, 0);
    Mouse(kelEvent::kMouseMove, 5, 5);
    EXPECT_EQ(platform.GetCursor(), CursorShape::Arrow);
    EXPECT_EQ(StoredSettings().lineCounts[4], 1);
}

// A click on a player's plaque at the table: with Shift a ping, else an eject that only the
// captain (the lowest seat taken, Ann's) may ask for.
TEST_F(ChatTest, TheCaptainEjectsAndAnyonePingsFromAPlayersPlaque)
{
    for (const int32_t own : {0, 1})
    {
        Open(own);
        auto* cy = new BoardCharacter(300, 100);
        cy->SetCharacter(100, 1);
        // Nothing else given to this character points to player 3, so the number sent below is
        // found through the name.
        cy->SetName("Cy");
        // True asks for a ping, which goes out as kind 136 from either seat; false asks for an
        // eject, kind 135.
        CasinoRoom::Current()->EjectPlayer(cy, true);
        ASSERT_EQ(service.sent.size(), 1u);
        EXPECT_EQ(service.sent[0][4], 136);
        CasinoRoom::Current()->EjectPlayer(cy, false);
        if (own == 0)
        {
            ASSERT_EQ(service.sent.size(), 2u);
            EXPECT_EQ(service.sent[1][4], 135);
            // The number of the player to eject and a count, each after its label and parted by
            // bytes of 1. That makes 19 characters, and the 20 takes in the ending zero.
            EXPECT_EQ(std::string(service.sent[1].begin() + 5, service.sent[1].end()),
                      std::string("PLAYERNUM\x01"
                                  "3\x01"
                                  "COUNT\x01"
                                  "1",
                                  20));
        }
        else
        {
            EXPECT_EQ(service.sent.size(), 1u) << "only the captain ejects";
            EXPECT_EQ(platform.GetBoxes().back().text,
                      "Only the game captain can initiate player ejection.");
        }
        // Made by this test and not handed to the room, so it is deleted here, while the game
        // still exists.
        delete cy;
        core.reset();
        game.reset();
        application.reset();
        // The service lives through both rounds, so the first round's records would upset the
        // counts of the second.
        service.sent.clear();
    }
}

TEST_F(ChatTest, TheWindowKeepsOnTheScreenAndTheDumpShowsItWithABalloon)
{
    ChatLog& chat = Open();
    core->DoChatMenuCommand(40078);
    chat.Layout(1000, 50);
    EXPECT_EQ(chat.GetBackground()->GetX(), 640 - chat.GetBackground()->GetWidth());
    chat.SetVisibleCount(30);
    // Asking for more lines than exist gives all of them, and the window still has to end within
    // the 480 pixels of the screen.
    EXPECT_EQ(chat.GetVisibleCount(), ChatLog::kLines);
    EXPECT_LE(chat.GetEditBackground()->GetY() + chat.GetEditBackground()->GetHeight(), 480);
    chat.SetVisibleCount(5);
    chat.Layout(100, 200);
    chat.AddLine(-1, "Welcome to the table");
    chat.AddLine(0, "Good luck, all");
    chat.AddLine(3, "You too");
    // Kept beside the test programs, to be looked at.
    const fs::path picture = fs::path(TAVRIN_PROGRAM_DIR).parent_path() / "tests" / "chat.png";
    // A picture left by an earlier run would satisfy the last check even if none was written now.
    fs::remove(picture);
    // Asked for by frame number, so it has to be in place before that frame runs. Two frames
    // follow, which carries the count past it.
    platform.AddDump(platform.GetFramesRun() + 1, picture.string());
    RunOneFrame(*game);
    RunOneFrame(*game);
    EXPECT_TRUE(fs::exists(picture));
}
} // namespace
