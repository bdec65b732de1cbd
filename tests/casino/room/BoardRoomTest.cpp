/*
 * Checks how a board room shows whose turn it is. The room either places its own marker beside a
 * seat or hands the active character's plaque a marker of its own. Characters made here enter the
 * game's seat records in the order of their creation and leave them when deleted, which is why
 * their lifetime is managed with care.
 */
#include "casino/room/BoardRoom.h"

#include "casino/characters/BoardCharacter.h"
#include "casino/characters/BoardCharacterChanger.h"
#include "casino/characters/Plaque.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelView.h"
#include "tests/casino/CharacterFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace character_test;

class BoardRoomTest : public CharacterTest
{
protected:
    // Deleting a character clears its seat record, so the characters go before the base fixture
    // takes down what they refer to.
    void TearDown() override
    {
        characters.clear();
        CharacterTest::TearDown();
    }

    BoardCharacter& Make(int32_t x, int32_t y = 100)
    {
        characters.push_back(std::make_unique<BoardCharacter>(x, y));
        characters.back()->RefreshPortrait();
        return *characters.back();
    }

    std::vector<std::unique_ptr<BoardCharacter>> characters;
};

TEST_F(BoardRoomTest, OnlyGameTablesHaveATurnMarker)
{
    // Rooms 0 and 7 stand for the game tables; 8 and 9000 lie beyond them and get no marker.
    const std::pair<int32_t, bool> kCases[] = {{0, true}, {7, true}, {8, false}, {9000, false}};
    for (const auto& [number, marker] : kCases)
    {
        Start(number);
        EXPECT_EQ(room->GetTurnMarker() != nullptr, marker) << number;
        Stop();
    }
}

TEST_F(BoardRoomTest, TheTurnMarkerStandsBesideTheSeat)
{
    Start(0);
    BoardCharacter& left = Make(100, 50);
    BoardCharacter& right = Make(400, 60);
    kelView* marker = room->GetTurnMarker();
    room->MoveTurnMarker(&left);
    // The offset depends on the side of the room: the marker stands 2 to the right of the left
    // seat's x but 84 to the right of the other's. Both are 70 below the seat's y.
    EXPECT_EQ(marker->GetX(), 102);
    EXPECT_EQ(marker->GetY(), 120);
    EXPECT_TRUE(marker->IsVisible());
    room->MoveTurnMarker(&right);
    EXPECT_EQ(marker->GetX(), 484);
    EXPECT_EQ(marker->GetY(), 130);
    room->MoveTurnMarker(nullptr);
    EXPECT_FALSE(marker->IsVisible());
    EXPECT_EQ(marker->GetPriority(), BoardRoom::kTurnMarkerPriority);
}

TEST_F(BoardRoomTest, TheActiveCharactersPlaqueCarriesTheMarker)
{
    Start(0);
    BoardCharacter& first = Make(100);
    BoardCharacter& second = Make(400);
    room->SetActiveCharacter(&first);
    ASSERT_TRUE(first.GetPlaque()->HasTurnMarker());
    kelProp* marker = first.GetPlaque()->GetTurnMarker();
    EXPECT_EQ(marker->GetX(), first.GetPlaque()->GetX() - 35);
    EXPECT_EQ(marker->GetY(), first.GetPlaque()->GetY() - 55);
    EXPECT_EQ(room->IsHighlighted(), 1);
    room->SetActiveCharacter(&first);
    EXPECT_EQ(first.GetPlaque()->GetTurnMarker(), marker) << "the same one again changes nothing";

    room->SetActiveCharacter(&second);
    EXPECT_FALSE(first.GetPlaque()->HasTurnMarker());
    EXPECT_TRUE(second.GetPlaque()->HasTurnMarker());

    // The third character made takes record 2, after the two already seated.
    characters.push_back(std::make_unique<BoardCharacter>(250, 100));
    ASSERT_EQ(Seat(2).character, characters.back().get());
    characters.pop_back();
    EXPECT_EQ(Seat(2).character, nullptr) << "a deleted character leaves its record";
    room->SetActiveCharacter(&first);

    // SetActiveSeat looks the character up by its index in this array. A seat that holds none ends
    // the highlight and takes the marker off the plaque that had it.
    BoardCharacter* seats[Game::kSeats] = {&first, nullptr, &second};
    room->SetActiveSeat(seats, 0);
    EXPECT_TRUE(first.GetPlaque()->HasTurnMarker());
    EXPECT_FALSE(second.GetPlaque()->HasTurnMarker());
    room->SetActiveSeat(seats, 5);
    EXPECT_EQ(room->IsHighlighted(), 0);
    EXPECT_FALSE(first.GetPlaque()->HasTurnMarker());
}

} // namespace
