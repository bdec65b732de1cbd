/*
 * Runs the characters seated at a table through claiming a player record, loading a portrait and
 * name, idling, speaking and answering the mouse. The fixture writes small pictures, one full
 * character record and short lip syncs; a test then calls Start, creates seats with Make or Leo
 * and advances frames to watch the props. Seats write their kind and name back to the shared
 * player records, which the tests read through Seat. Resources and settings that differ from the
 * fixture's are written before Start. A non-null TheORVOCore puts the table on line, which changes
 * how seats are filled and which clicks reach the room.
 */
#include "casino/characters/BoardCharacter.h"

#include "casino/characters/BoardCharacterChanger.h"
#include "casino/characters/Plaque.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelText.h"
#include "tests/casino/CharacterFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{
using namespace character_test;

constexpr int32_t kBodyLeft = 5100;
constexpr int32_t kBodyRight = 5101;
constexpr int32_t kFace = 5110;
constexpr int32_t kHabitView = 5120;
constexpr int32_t kIdleSync = 6000;
constexpr int32_t kHabitSync = 6001;
// The sync a human face blinks with, in place of a character's own idle sync.
constexpr int32_t kBlinkSync = 1118;
// The ordinary portraits of pictures 0 and 1 at a left-hand seat.
constexpr int32_t kPictureZeroView = 70058;
constexpr int32_t kPictureOneView = 70040;

class BoardCharacterTest : public CharacterTest
{
protected:
    void SetUp() override
    {
        CharacterTest::SetUp();
        // The second argument is the number of cels. The habit sync below shows cel 3, so a habit
        // view needs at least four.
        for (int32_t view : {kBodyLeft, kBodyRight, kHabitView})
            WritePicture(view, 4);
        WritePicture(kFace, 3);
        WritePicture(kPictureZeroView, 3);
        // One cel only, to test a human portrait that has no separate face.
        WritePicture(kPictureOneView, 1);
        CharacterData leo;
        leo.bodyLeft = kBodyLeft;
        leo.faceLeft = kFace;
        // Face offsets are relative to the seat, so at x 200 and y 100 the left face lands at 230,
        // 112.
        leo.offsetXLeft = 30;
        leo.offsetYLeft = 12;
        leo.bodyRight = kBodyRight;
        leo.faceRight = kFace;
        leo.offsetXRight = 20;
        leo.offsetYRight = 8;
        leo.idleSync = kIdleSync;
        leo.idleFaceLeft = kFace;
        leo.idleFaceRight = kFace;
        leo.habitCount = 1;
        leo.habitViewsLeft = {kHabitView};
        leo.habitViewsRight = {kHabitView};
        leo.habitSyncs = {kHabitSync};
        // Longer than the 15 characters a seat keeps, so that the cut can be checked.
        leo.name = "Leonardo Tavish the Third";
        WriteCharacter(3, leo);
        // Cel 1 for 20 ticks, then cel 2 for 20: one idle cycle lasts 40 ticks, the figure the
        // timing tests build on.
        Write(kResourceLipSync, kIdleSync, SyncBytes({{0, {{1, 20}, {2, 20}}}}));
        Write(kResourceLipSync, kHabitSync, SyncBytes({{0, {{3, 30}}}}));
        Write(kResourceLipSync, kBlinkSync, SyncBytes({{0, {{1, 6}}}}));
    }

    void TearDown() override
    {
        // The seats go before the base fixture takes down what they were built on.
        characters.clear();
        // A global, so a value left set would change the portraits of later tests.
        SpecialPortraits = 0;
        CharacterTest::TearDown();
    }

    // Keeps the seat until TearDown or an explicit clear. Each one is allocated separately, so the
    // returned reference stays good when the vector grows. The x position matters: it decides the
    // side and the default character.
    BoardCharacter& Make(int32_t x, int32_t y = 100)
    {
        characters.push_back(std::make_unique<BoardCharacter>(x, y));
        return *characters.back();
    }

    // Seats character 3, the one with a full record, and refreshes the portrait so that the body
    // and face props can be checked at once.
    BoardCharacter& Leo(int32_t x = 200)
    {
        BoardCharacter& leo = Make(x);
        leo.SetCharacter(3, 0);
        leo.RefreshPortrait();
        return leo;
    }

    static std::string PlaqueName(const BoardCharacter& character)
    {
        return character.GetPlaque()->GetFirstLine()->GetText();
    }

    // The ticks, from now, at which the face's idle cycle starts each time, over `frames`.
    std::vector<uint32_t> IdleStarts(BoardCharacter& character, int32_t frames)
    {
        std::vector<uint32_t> starts;
        // A start is a frame with a cycle after one without. Because this begins as false, a call
        // made in the middle of a cycle counts its first frame as a start.
        bool idling = false;
        for (int32_t i = 0; i < frames; ++i)
        {
            RunFrames(1);
            const bool now = character.GetFaceProp()->GetCycle() != nullptr;
            if (now && !idling)
                starts.push_back(Tick());
            idling = now;
        }
        return starts;
    }

    std::vector<std::unique_ptr<BoardCharacter>> characters;
};

TEST_F(BoardCharacterTest, SeatsClaimTheirRecordsByWhoIsWanted)
{
    Start();
    SitHuman(0, "Ann", 3);
    // The seat at x 5 would default to character 4, but a human waiting in the records comes
    // first.
    BoardCharacter& human = Make(5);
    EXPECT_EQ(human.GetKind(), Character::kHuman);
    EXPECT_STREQ(human.GetName(), "Ann");
    EXPECT_EQ(human.GetPicture(), 3);
    EXPECT_EQ(Seat(0).character, &human);
    EXPECT_EQ(PlaqueName(human), "Ann");

    BoardCharacter& computer = Make(138);
    EXPECT_EQ(computer.GetKind(), 1) << "the seat at x 138 has character 1";
    EXPECT_STREQ(computer.GetName(), "Elayne") << "no record: the default name";
    EXPECT_EQ(Seat(1).character, &computer);
    EXPECT_EQ(Seat(1).seatKind, PlayerRecord::kComputer);
    EXPECT_EQ(Seat(1).characterKind, 1);
    EXPECT_STREQ(Seat(1).name, "Elayne");

    // Changing the character later rewrites the claimed record too, so record and seat stay in
    // step.
    computer.SetCharacter(Character::kOpenSeat, 0);
    EXPECT_EQ(Seat(1).seatKind, PlayerRecord::kOpenSeat);
    EXPECT_EQ(Seat(1).characterKind, Character::kOpenSeat);
    computer.SetCharacter(3, 0);
    EXPECT_STREQ(Seat(1).name, "Leonardo Tavish") << "cut to 15 characters";
    EXPECT_EQ(Seat(1).seatKind, PlayerRecord::kComputer);
}

TEST_F(BoardCharacterTest, OnLineEverySeatIsAHumanOnTheFirstOpenRecord)
{
    // With 66 cels the first and last are far apart, so the cel check below can tell which rule
    // was used.
    WritePicture(70068, 66);
    Start();
    SitHuman(0, "Ann", 5);
    ORVO core;
    // Points at a local object, so it has to be reset before the test returns.
    TheORVOCore = &core;
    BoardCharacter& seat = Make(200);
    EXPECT_EQ(seat.GetKind(), Character::kHuman);
    EXPECT_EQ(Seat(0).character, nullptr) << "the signed-in seat is not claimed";
    EXPECT_EQ(Seat(1).character, &seat);
    EXPECT_EQ(Seat(1).seatKind, PlayerRecord::kHuman);
    seat.RefreshPortrait();
    EXPECT_EQ(seat.GetBodyProp()->GetView(), 70068);
    EXPECT_EQ(seat.GetBodyProp()->GetCel(), 0) << "the net character's portrait, not the last cel";
    EXPECT_EQ(seat.GetFaceView(), 0);
    characters.clear();
    TheORVOCore = nullptr;
}

TEST_F(BoardCharacterTest, EachSeatPositionHasItsDefaultCharacter)
{
    Start();
    // Positions match exactly: 5 has character 4, while 6, one pixel away, falls back to 0 as 300
    // does.
    const std::pair<int32_t, int32_t> kCases[] = {{5, 4}, {138, 1}, {531, 6}, {300, 0}, {6, 0}};
    for (const auto& [x, character] : kCases)
    {
        BoardCharacter& seat = Make(x);
        EXPECT_EQ(seat.GetDefaultCharacter(), character) << x;
        EXPECT_EQ(seat.GetKind(), character) << x;
        // Asking for the seat's default resolves to a real character number; the marker itself is
        // not kept as the kind.
        seat.SetCharacter(Character::kSeatDefault, 0);
        EXPECT_EQ(seat.GetKind(), character) << x;
    }
}

TEST_F(BoardCharacterTest, ARecordPlacesThePortraitBySide)
{
    Start();
    BoardCharacter& left = Leo(200);
    EXPECT_EQ(left.GetSeatFlags(), 0);
    EXPECT_EQ(left.GetBodyProp()->GetView(), kBodyLeft);
    EXPECT_EQ(left.GetFaceProp()->GetView(), kFace);
    EXPECT_EQ(left.GetFaceProp()->GetX(), 230);
    EXPECT_EQ(left.GetFaceProp()->GetY(), 112);
    EXPECT_STREQ(left.GetName(), "Leonardo Tavish");
    EXPECT_EQ(PlaqueName(left), "Leonardo Tavish");
    // The plaque hangs from the seat position, 11 to the left and 80 below: 200 - 11 is 189 and
    // 100 + 80 is 180.
    EXPECT_EQ(left.GetPlaque()->GetX(), 189);
    EXPECT_EQ(left.GetPlaque()->GetY(), 180);

    // The right-hand seat uses its own body and offsets: 320 + 20 is 340 and 100 + 8 is 108.
    BoardCharacter& right = Leo(320);
    EXPECT_EQ(right.GetSeatFlags(), BoardCharacter::kRightHandSeat);
    EXPECT_EQ(right.GetBodyProp()->GetView(), kBodyRight);
    EXPECT_EQ(right.GetFaceProp()->GetX(), 340);
    EXPECT_EQ(right.GetFaceProp()->GetY(), 108);
}

TEST_F(BoardCharacterTest, BadKindsAndMissingOrShortRecordsFallBackToCharacterZero)
{
    // The resource number is one above the character number. The 0xFF filler would give nonzero
    // fields if a partial record were used.
    Write(kResourceComputerPlayer, 6, tex::Bytes(100, 0xFF)); // character 5, short
    Start();
    BoardCharacter& seat = Make(200);
    // Values on both sides of the valid range; each ends as character 0 with its default name.
    for (int32_t kind : {10, 55, -3, -101})
    {
        seat.SetCharacter(kind, 0);
        EXPECT_EQ(seat.GetKind(), 0) << kind;
        EXPECT_STREQ(seat.GetName(), "Zoze") << kind;
    }
    // The kind is valid and only its record is short, so the seat takes character 5's default
    // name, not that of character 0, and view and sync read as 0.
    seat.SetCharacter(5, 0);
    EXPECT_STREQ(seat.GetName(), "Rebecca");
    EXPECT_EQ(seat.GetBodyView(), 0);
    EXPECT_EQ(seat.GetIdleSync(), 0);
    seat.RefreshPortrait();
    // With no idle sync to play, the seat must stay quiet however long it waits.
    RunFrames(30);
    EXPECT_FALSE(seat.IsBusy());
}

TEST_F(BoardCharacterTest, APlayAloneTableSeatsOpenSeats)
{
    Start(Game::kKenoRoom);
    BoardCharacter& seat = Make(200);
    EXPECT_EQ(seat.GetKind(), Character::kOpenSeat);
    EXPECT_EQ(PlaqueName(seat), "Open");
    EXPECT_EQ(Seat(0).character, &seat);
    EXPECT_EQ(Seat(0).seatKind, PlayerRecord::kOpenSeat);
    seat.RefreshPortrait();
    EXPECT_FALSE(seat.GetBodyProp()->IsVisible());
    EXPECT_TRUE(seat.GetPlaque()->IsVisible());
    seat.Hide(1);
    EXPECT_TRUE(seat.GetPlaque()->IsVisible()) << "an open seat keeps its plaque";
    // The same Hide call does remove the plaque once a character sits there.
    seat.SetCharacter(3, 0);
    seat.Hide(1);
    EXPECT_FALSE(seat.GetPlaque()->IsVisible());
}

TEST_F(BoardCharacterTest, AHumanPortraitUsesItsLastCelAndBlinks)
{
    Start();
    SitHuman(0, "Ann", 0);
    BoardCharacter& ann = Make(200);
    ann.RefreshPortrait();
    EXPECT_EQ(ann.GetBodyProp()->GetView(), kPictureZeroView);
    // The view has three cels: the body shows the last, 2, and the face is drawn over it starting
    // from cel 0.
    EXPECT_EQ(ann.GetBodyProp()->GetCel(), 2);
    EXPECT_EQ(ann.GetFaceView(), kPictureZeroView);
    EXPECT_EQ(ann.GetFaceProp()->GetCel(), 0);
    ASSERT_NE(ann.GetFaceProp()->GetScript(), nullptr);

    // A blink of six ticks, then a pause of three to five seconds.
    std::vector<uint32_t> blinks = IdleStarts(ann, 700);
    ASSERT_GE(blinks.size(), 2u);
    for (size_t i = 1; i < blinks.size(); ++i)
    {
        // Measured from start to start, so the gap holds the blink's 6 ticks as well as a pause of
        // 180 to 300. The 12 extra ticks above cover the blink and some frame rounding.
        EXPECT_GE(blinks[i] - blinks[i - 1], 180u);
        EXPECT_LE(blinks[i] - blinks[i - 1], 300u + 12u);
    }

    ann.SetPicture(1);
    EXPECT_EQ(ann.GetBodyProp()->GetView(), kPictureOneView);
    EXPECT_EQ(ann.GetFaceView(), 0) << "a single cel has no separate face";
    ann.SetPicture(99);
    EXPECT_EQ(ann.GetPicture(), -1) << "a bad picture byte is none";
    EXPECT_EQ(ann.GetBodyProp()->GetView(), 0);
}

TEST_F(BoardCharacterTest, SpecialPortraitsNeedTheFlagALowPictureAndTheExactName)
{
    Start();
    SitHuman(0, "Orlan Vesk", 0);
    BoardCharacter& seat = Make(200);
    struct Case
    {
        int32_t flag;
        const char* name;
        int32_t picture;
        int32_t view;
    };
    // Flag and exact name are both needed: with the flag off, or the name in lower case, picture 0
    // gives its ordinary view. No picture, -1, still allows a special portrait, but picture 2
    // keeps its own view although the name matches.
    const Case kCases[] = {
        {0, "Orlan Vesk", 0, kPictureZeroView},
        {1, "Orlan Vesk", 0, 1606},
        {1, "Wilda Rook", -1, 1434},
        {1, "orlan vesk", 0, kPictureZeroView},
        {1, "Orlan Vesk", 2, 70267},
    };
    for (const Case& c : kCases)
    {
        SpecialPortraits = c.flag;
        seat.SetName(c.name);
        seat.SetPicture(c.picture);
        EXPECT_EQ(seat.GetBodyView(), c.view) << c.name << " " << c.picture;
    }
}

TEST_F(BoardCharacterTest, IdleLipSyncRunsOnItsTicksThenPausesThreeToFiveSeconds)
{
    // The second argument is the attitude; at 0 no habit breaks into the idle cycle, so the cel
    // order below is fixed.
    Start(0, 0);
    BoardCharacter& leo = Leo();
    std::vector<std::pair<uint32_t, int32_t>> cels;
    for (int32_t i = 0; i < 120; ++i)
    {
        RunFrames(1);
        const int32_t cel = leo.GetFaceProp()->GetCel();
        // Records a cel only when it changes, with its tick, so the difference between neighbours
        // is how long the earlier one was shown.
        if (cels.empty() || cels.back().second != cel)
            cels.push_back({Tick(), cel});
    }
    ASSERT_GE(cels.size(), 3u);
    EXPECT_EQ(cels[0].second, 1);
    EXPECT_EQ(cels[1].second, 2);
    // Cels are sampled once a frame, so a change may be seen a tick off.
    EXPECT_NEAR(static_cast<int32_t>(cels[1].first - cels[0].first), 20, 1);
    EXPECT_EQ(cels[2].second, 0);
    EXPECT_NEAR(static_cast<int32_t>(cels[2].first - cels[1].first), 20, 1);

    const std::vector<uint32_t> starts = IdleStarts(leo, 1500);
    ASSERT_GE(starts.size(), 3u);
    for (size_t i = 1; i < starts.size(); ++i)
    {
        // The 40 ticks are the cycle itself and 180 to 300 the pause after it; the 6 on the upper
        // bound are slack.
        EXPECT_GE(starts[i] - starts[i - 1], 40u + 180u);
        EXPECT_LE(starts[i] - starts[i - 1], 40u + 300u + 6u);
    }
    EXPECT_EQ(leo.GetBodyProp()->GetView(), kBodyLeft) << "attitude 0: never a habit";
}

TEST_F(BoardCharacterTest, DeveloperSettingsChangeTheHabitsAndThePause)
{
    struct Case
    {
        const char* settings;
        int32_t attitude;
        bool habits;
        bool pauses;
    };
    // NoHabits wins over MegaHabits, and MegaHabits does nothing for a character of attitude 0.
    // MegaBlinks removes the pause between idle cycles.
    const Case kCases[] = {
        {"MegaHabits=1\n", 16, true, true},
        {"MegaHabits=1\nNoHabits=1\n", 16, false, true},
        {"MegaHabits=1\n", 0, false, true},
        {"MegaBlinks=1\n", 0, false, false},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.settings);
        // Rewritten before each Start, and Stop ends the round, so that every case runs under its
        // own settings.
        folder.Write("VELMORA.INI", std::string("[Settings]\nGamma=1\n") + c.settings);
        Start(0, c.attitude);
        BoardCharacter& leo = Leo();
        bool habit = false;
        const std::vector<uint32_t> starts = IdleStarts(leo, 700);
        // The 700 frames above are watched for idle starts only, so a habit has to appear in these
        // further frames to count. The loop stops at the first one.
        for (int32_t i = 0; i < 400 && !habit; ++i)
        {
            RunFrames(1);
            habit = leo.GetBodyProp()->GetView() == kHabitView;
        }
        EXPECT_EQ(habit, c.habits);
        ASSERT_GE(starts.size(), 2u);
        // The idle sync lasts 40 ticks and a habit 30, both far below the shortest pause of 180,
        // so this gap tells the two apart.
        EXPECT_EQ(starts[1] - starts[0] >= 180, c.pauses);
        characters.clear();
        Stop();
    }
}

TEST_F(BoardCharacterTest, TheVoiceSoundsFromTheSeatsSide)
{
    // Replaces the silent idle sync from SetUp with one that plays a sound, since the pan is read
    // from the sounder's record of plays.
    Write(kResourceLipSync, kIdleSync, SyncBytes({{0, {{1, 5}}, 2000}}));
    withSounder = true;
    sounder.length = 10;
    Start(0, 0);
    // The positions sit on both sides of each step: 149 and 150 differ, as do 400 and 401, so the
    // middle pan holds from 150 to 400 inclusive.
    const std::pair<int32_t, int32_t> kCases[] = {
        {100, 10922}, {149, 10922}, {150, 32768}, {400, 32768}, {401, 54612}};
    for (const auto& [x, pan] : kCases)
    {
        // Emptied each round so that the last play belongs to the seat just made.
        sounder.plays.clear();
        Leo(x);
        RunFrames(3);
        ASSERT_FALSE(sounder.plays.empty()) << x;
        EXPECT_EQ(sounder.plays.back().position, pan) << x;
        characters.clear();
    }
}

TEST_F(BoardCharacterTest, PortraitButtonAndPlaqueAskTheRoomOffLineOnly)
{
    Start();
    BoardCharacter& leo = Leo(200);
    // Sends one fresh event and returns the handler's result with the claimed flag, since a target
    // can answer through either.
    auto send = [&](kelFeature* target, int32_t type, int32_t buttons, int32_t x, int32_t y)
    {
        kelEvent event;
        event.type = type;
        event.modifiers = buttons;
        event.x = x;
        event.y = y;
        const int32_t result = target->HandleEvent(event);
        return std::make_pair(result, event.claimed);
    };
    kelFeature* button = leo.GetPortraitButton();
    // A left press shows the statistics and its release closes them; a right press shows the bets
    // and its release hides them, then runs the alternate action.
    send(button, kelEvent::kButtonDown, kelEvent::kLeftButton, 250, 150);
    send(button, kelEvent::kButtonUp, kelEvent::kLeftButton, 250, 150);
    send(button, kelEvent::kButtonDown, kelEvent::kRightButton, 250, 150);
    EXPECT_EQ(send(button, kelEvent::kButtonUp, kelEvent::kRightButton, 250, 150).first, 0);
    // Outside the portrait, so it adds no call to the list checked below.
    send(button, kelEvent::kButtonDown, kelEvent::kLeftButton, 50, 50);
    send(button, kelEvent::kButtonDown, kelEvent::kRightButton | kelEvent::kShift, 250, 150);
    send(button, kelEvent::kButtonUp, kelEvent::kRightButton | kelEvent::kShift, 250, 150);
    // The release runs the alternate action, which the room takes as an eject or, with Shift
    // held, a ping (only an on-line room acts on it).
    EXPECT_EQ(room->calls, (std::vector<std::string>{"stats", "close", "bets", "no bets", "eject",
                                                     "bets", "no bets", "ping"}));

    room->calls.clear();
    Plaque* plaque = leo.GetPlaque();
    const int32_t x = plaque->GetX() + 2;
    const int32_t y = plaque->GetY() + 2;
    EXPECT_EQ(send(plaque, kelEvent::kButtonDown, kelEvent::kLeftButton, x, y).second, 1);
    // The release adds nothing: a full click on the plaque reaches the room once.
    send(plaque, kelEvent::kButtonUp, 0, x, y);
    EXPECT_EQ(room->calls, (std::vector<std::string>{"plaque"}));

    ORVO core;
    // The seat was made off line, so the silence that follows shows that the table's state is
    // looked up at each click, not when the seat is built.
    TheORVOCore = &core;
    room->calls.clear();
    EXPECT_EQ(send(plaque, kelEvent::kButtonDown, kelEvent::kLeftButton, x, y).second, 0);
    send(button, kelEvent::kButtonDown, kelEvent::kLeftButton, 250, 150);
    EXPECT_TRUE(room->calls.empty());
    TheORVOCore = nullptr;
}
} // namespace
