// The character room on the placeholder resources: the group, line and character buttons, who
// speaks which group, and lines without sound or timing that never hold the room up.
#include "casino/lobby/RoomChar.h"

#include "casino/characters/BoardCharacter.h"
#include "casino/characters/CasinoDealer.h"
#include "engine/kel/kelProp.h"
#include "tests/casino/LobbyFixture.h"

#include <gtest/gtest.h>

namespace
{
using Action = RoomCharButton::Action;

class RoomCharTest : public lobby_test::LobbyTest
{
protected:
    // Signs in and enters the character room. The request needs frames to take effect, and the
    // result is null if the room did not come up, so callers assert it before use.
    RoomChar* Enter()
    {
        Start();
        game->RequestRoom(Game::kCharacterRoom);
        Frames(2);
        return RoomChar::Current;
    }
};

TEST_F(RoomCharTest, GroupButtonsNeverGoBelowZeroAndRestartTheLine)
{
    RoomChar* room = Enter();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetButtons().size(), 14u);
    EXPECT_EQ(game->GetPlayerRecord(0)->backgroundAudio, 0) << "the music is off in here";
    // Group steps are relative. From 50, a step of -100 would give -50 and is held at 0, and the
    // line chosen in between is dropped.
    room->Act(Action::Group, 50);
    room->Act(Action::LineUp, 1);
    room->Act(Action::Group, -100);
    EXPECT_EQ(room->GetGroup(), 0);
    EXPECT_EQ(room->GetLine(), 0);
}

TEST_F(RoomCharTest, CharactersWrapBothWays)
{
    RoomChar* room = Enter();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetCharacter()->GetKind(), 100) << "the signed-in player first";
    room->Act(Action::CharacterUp, 1);
    EXPECT_EQ(room->GetCharacter()->GetKind(), 0);
    // Down from 0 wraps to 9 and not back to the player's kind 100, which is only where the room
    // starts.
    room->Act(Action::CharacterDown, -1);
    EXPECT_EQ(room->GetCharacter()->GetKind(), 9);
    room->Act(Action::CharacterUp, 1);
    EXPECT_EQ(room->GetCharacter()->GetKind(), 0);
}

TEST_F(RoomCharTest, TheLastLineOfAGroupMovesOnToTheNextGroup)
{
    RoomChar* room = Enter();
    ASSERT_NE(room, nullptr);
    room->Act(Action::CharacterUp, 1);
    room->Act(Action::Group, 12);
    // Asked of the character, since the count depends on the resources. It may be zero; then the
    // loop does not run and the line stays 0.
    const int32_t lines = room->GetCharacter()->GetSituationLineCount(12);
    for (int32_t line = 1; line < lines; ++line)
        room->Act(Action::LineUp, 1);
    EXPECT_EQ(room->GetLine(), std::max(0, lines - 1));
    // One step past the last line carries over into the next group, at its first line.
    room->Act(Action::LineUp, 1);
    EXPECT_EQ(room->GetGroup(), 13);
    EXPECT_EQ(room->GetLine(), 0);
}

TEST_F(RoomCharTest, TheDealerSpeaksFromGroup1001AndMissingLinesNeverStall)
{
    RoomChar* room = Enter();
    ASSERT_NE(room, nullptr);
    room->Act(Action::CharacterUp, 1);
    room->Act(Action::Group, 1000);
    room->Act(Action::Play, 0);
    EXPECT_EQ(room->GetDealer()->GetMouthProp()->GetCycle(), nullptr) << "1000: the seat's";
    room->Act(Action::Group, 1);
    // The step from 1000 to 1001 is enough to set the dealer's mouth going; no Play is sent in
    // between.
    EXPECT_EQ(room->GetGroup(), 1001);
    EXPECT_NE(room->GetDealer()->GetMouthProp()->GetCycle(), nullptr) << "1001: the dealer's";

    // Lines that have no sound or timing are stepped through like any other.
    room->Act(Action::Group, 10000 - 1001);
    // Adding 8999 to 1001 has brought the group to 10000. Each step gets three frames, time in
    // which a line waiting for a sound that never ends would hold the room up.
    for (int32_t step = 0; step < 50; ++step)
    {
        room->Act(Action::LineUpOrCharacter, 1);
        Frames(3);
    }
    EXPECT_NE(RoomChar::Current, nullptr);
    EXPECT_GE(room->GetGroup(), 10000);
}
} // namespace
