// The lobby walked by the mouse on the placeholder shapes: every door, table and machine of
// every area, the loan office, the hidden spot, the map's regions and the tooltips.
#include "casino/bank/BetTag.h"
#include "casino/files/GameBlock.h"
#include "casino/lobby/HotSpot.h"
#include "casino/dialogs/LoansButton.h"
#include "casino/dialogs/LoansDialog.h"
#include "casino/lobby/LobbyArea.h"
#include "casino/lobby/Map.h"
#include "casino/lobby/MapOnmeView.h"
#include "casino/lobby/Navigator.h"
#include "casino/lobby/Room0.h"
#include "engine/kel/kelText.h"
#include "engine/platform/SystemMessageBox.h"
#include "tests/casino/LobbyFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
// Adds to the shared lobby fixture a click on a spot by its index. Start must have run first,
// because the click needs a lobby with its navigator.
class LobbyWalkTest : public lobby_test::LobbyTest
{
protected:
    // Shows the area and clicks the middle of the spot's placeholder shape.
    void ClickSpot(int32_t area, size_t index)
    {
        Navigator* navigator = Lobby()->GetNavigator();
        navigator->GoToArea(area, 1);
        // Taken after GoToArea, which puts the new area's spots in place of the old ones. The
        // index is not checked and must be below that area's count.
        const Rect& rect = navigator->GetHotSpots()[index]->GetRect();
        Click((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }
};
using LobbyTest = LobbyWalkTest;

// The middle of a feature's shape on the screen.
void CentreOf(kelFeature* feature, int32_t& x, int32_t& y)
{
    const Rect& rect = feature->GetRect();
    x = (rect.left + rect.right) / 2;
    y = (rect.top + rect.bottom) / 2;
}

// Put into the stakes and the machine numbers before each click, so that a value left by the spot
// before cannot pass for one this click has set.
constexpr int32_t kSentinel = -5;

// Stakes 0 are the high-stakes tables, shown as $100.
int32_t Shown(int32_t stakes)
{
    // Other stakes are shown as they stand, so a $5 table gives 5.
    return stakes == 0 ? Game::kHighStakesShown : stakes;
}

TEST_F(LobbyTest, EveryAreaHasItsSpotsAndOpensOnTheEntrance)
{
    Start();
    ASSERT_NE(Lobby(), nullptr);
    EXPECT_EQ(Navigator::CurrentArea, LobbyArea::kEntrance);
    // Area number and the count of its spots. The indexes used by the tests below rely on these
    // lists keeping their order.
    const std::pair<int32_t, size_t> kCounts[] = {{1203, 8},  {1201, 44}, {1202, 16}, {1204, 11},
                                                  {1205, 14}, {1206, 15}, {1207, 20}, {1229, 4}};
    for (const auto& [area, count] : kCounts)
    {
        Lobby()->GetNavigator()->GoToArea(area, 1);
        EXPECT_EQ(Lobby()->GetNavigator()->GetHotSpots().size(), count) << area;
    }
    // The loop has left the lobby in 1229, so an unknown number has to lead somewhere and not
    // merely change nothing.
    Lobby()->GetNavigator()->GoToArea(999, 0);
    EXPECT_EQ(Navigator::CurrentArea, LobbyArea::kEntrance) << "an unknown area is the entrance";
}

// Each spot is clicked on its placeholder shape and checked against its table row.
TEST_F(LobbyTest, EverySpotOfEveryAreaDoesWhatItsTableSays)
{
    Start();
    for (const LobbyArea& area : LobbyArea::All())
        for (size_t index = 0; index < area.spots.size(); ++index)
        {
            const HotSpotRecord& spot = area.spots[index];
            SCOPED_TRACE(std::to_string(area.area) + " #" + std::to_string(index));
            // A spot of the kGame kind leaves the lobby for a game's room, so the lobby has to be
            // entered again before the next spot. The request is only carried out as frames run.
            if (!Lobby())
            {
                game->RequestRoom(Game::kLobby);
                Frames(2);
            }
            ASSERT_NE(Lobby(), nullptr);
            // Fetched afresh for each spot, since it belongs to the lobby, which may have been
            // replaced since the last round.
            Navigator* navigator = Lobby()->GetNavigator();
            // Entering the area anew also sets the hidden clicks back to zero, which is why the
            // hidden spot below can expect exactly 1.
            navigator->GoToArea(area.area, 1);
            game->SetTableStakes(kSentinel);
            game->SetSlotMachine(kSentinel);
            game->SetVideoPokerMachine(kSentinel);
            int32_t x = 0;
            int32_t y = 0;
            CentreOf(navigator->GetHotSpots()[index], x, y);
            Click(x, y);

            switch (spot.kind)
            {
                case HotSpotRecord::kDoor:
                    // For a door, column a is the area behind it.
                    EXPECT_EQ(Navigator::CurrentArea, spot.a);
                    break;
                case HotSpotRecord::kLoanOffice:
                {
                    ASSERT_NE(Lobby(), nullptr) << "the loan office stays in the lobby";
                    LoansDialog* office = Lobby()->GetLoansWindow();
                    ASSERT_NE(office, nullptr);
                    // The window has to be closed again, or it would still be open when the next
                    // spot is clicked. It is gone only after a frame has run.
                    office->GetButton(LoansButton::kClose)->DoAction(0);
                    Frames(1);
                    EXPECT_EQ(Lobby()->GetLoansWindow(), nullptr);
                }
                    break;
                case HotSpotRecord::kHiddenSpot:
                    EXPECT_EQ(navigator->GetHiddenClicks(), 1);
                    break;
                case HotSpotRecord::kGrandPrizeDisplay:
                    // A click on the display has no effect: same area, still in the lobby.
                    EXPECT_EQ(Navigator::CurrentArea, area.area);
                    EXPECT_NE(Lobby(), nullptr);
                    break;
                case HotSpotRecord::kGame:
                    // For a game, column a is the room number and decides what the other columns
                    // mean. Room 6 uses b, c and d for machine, denomination and grand prize; room
                    // 7 uses b and c for machine and denomination.
                    EXPECT_EQ(game->GetCurrentRoomNumber(), spot.a);
                    if (spot.a == 6)
                    {
                        EXPECT_EQ(game->GetSlotMachine(), spot.b);
                        EXPECT_EQ(game->GetSlotDenomination(), spot.c);
                        EXPECT_EQ(game->GetSlotGrandPrize(), spot.d);
                    }
                    else if (spot.a == 7)
                    {
                        EXPECT_EQ(game->GetVideoPokerMachine(), spot.b);
                        EXPECT_EQ(game->GetVideoPokerDenomination(), spot.c);
                    }
                    else if (spot.a == 4)
                    {
                        // Poker's column b is a variation, kept in the player's own record at word
                        // 4 of block 4, so the stakes move on to column c.
                        EXPECT_EQ(game->GetPlayerRecord(0)->games[4].GetWord(4), spot.b);
                        EXPECT_EQ(game->GetTableStakes(), Shown(spot.c));
                    }
                    else if (spot.a != 2)
                    {
                        // The remaining tables have their stakes in column b. Room 2 is left out,
                        // so for it only the room number is checked.
                        EXPECT_EQ(game->GetTableStakes(), Shown(spot.b));
                    }
                    break;
                default:
                    // Makes a kind added to the table without a case here fail, where it would
                    // otherwise pass unchecked.
                    ADD_FAILURE() << "unknown kind";
            }
        }
}

TEST_F(LobbyTest, TheQuarterSafariMachineAndTheReturnToTheSameArea)
{
    Start();
    ClickSpot(1201, 32);
    EXPECT_EQ(game->GetCurrentRoomNumber(), 6);
    EXPECT_EQ(game->GetSlotMachine(), 2);
    EXPECT_EQ(game->GetSlotDenomination(), 0);
    EXPECT_EQ(game->GetSlotGrandPrize(), 0);
    // CurrentArea belongs to the class and not to one navigator, so it outlives the lobby that the
    // slot machine's room replaced.
    game->RequestRoom(Game::kLobby);
    Frames(2);
    ASSERT_NE(Lobby(), nullptr);
    EXPECT_EQ(Navigator::CurrentArea, 1201) << "the lobby opens where it was left";
}

TEST_F(LobbyTest, PokerWithTwoHumansAsksAndNoLeavesBothSeated)
{
    Start();
    *game->GetPlayerRecord(1) = test_support::HumanPlayer("Bob");
    // Queued before the click, because the box opens and takes its answer while the click is being
    // handled.
    platform.QueueAnswer(IDNO);
    ClickSpot(1229, 0);
    ASSERT_FALSE(platform.GetBoxes().empty());
    EXPECT_EQ(platform.GetBoxes().back().caption, "Too Many Players");
    EXPECT_EQ(platform.GetBoxes().back().text,
              "Only Ann can play Poker. Other players will be signed out. Do you wish to "
              "continue?");
    // No has to change nothing: Ann and Bob are both still seated and the room has not changed.
    EXPECT_EQ(game->CountPlayers(1), 2);
    EXPECT_NE(Lobby(), nullptr);

    // The same click again, now with the other answer, shows that the refusal left the spot
    // working.
    platform.QueueAnswer(IDYES);
    ClickSpot(1229, 0);
    EXPECT_EQ(game->GetCurrentRoomNumber(), 4);
    EXPECT_EQ(game->CountPlayers(1), 1) << "the others are signed out";
}

TEST_F(LobbyTest, TheFifteenthHiddenClickPlaysTheAnimationAndAnAreaChangeRestartsTheCount)
{
    Start();
    Navigator* navigator = Lobby()->GetNavigator();
    navigator->GoToArea(1201, 1);
    int32_t x = 0;
    int32_t y = 0;
    // Spot 41 of this area is the hidden one. Its middle can be worked out once, because clicking
    // it does not rebuild the area.
    CentreOf(navigator->GetHotSpots()[41], x, y);
    // Runs 14 times, from 1 to 14; the click after the check below is the fifteenth.
    for (int32_t click = 1; click < 15; ++click)
        Click(x, y);
    EXPECT_FALSE(navigator->GetHiddenAnimation()->IsVisible());
    Click(x, y);
    EXPECT_TRUE(navigator->GetHiddenAnimation()->IsVisible());
    EXPECT_EQ(navigator->GetHiddenAnimation()->GetView(), 90104);
    // Leaving has to undo both effects, the count and the animation still on show.
    navigator->GoToArea(1203, 1);
    EXPECT_EQ(navigator->GetHiddenClicks(), 0);
    EXPECT_FALSE(navigator->GetHiddenAnimation()->IsVisible());
}

TEST_F(LobbyTest, ACaptionShowsAfterTwentyFramesOfHoveringAndGoesWhenTheMouseLeaves)
{
    Start();
    HotSpot* poker = Lobby()->GetNavigator()->GetHotSpots()[1];
    int32_t x = 0;
    int32_t y = 0;
    CentreOf(poker, x, y);
    // Queued at the platform's present time, so that the frames counted below begin with the move.
    platform.PostMessage(platform.Milliseconds(),
                         PlatformMessage{PlatformMessage::Kind::MouseMove, x, y});
    Frames(19);
    EXPECT_EQ(poker->GetTooltip(), nullptr);
    // Brings the total to 22, two frames past the twenty, so the check does not depend on the
    // exact frame.
    Frames(3);
    ASSERT_NE(poker->GetTooltip(), nullptr);
    EXPECT_STREQ(poker->GetTooltip()->GetText(), "Poker");
    EXPECT_LT(poker->GetTooltip()->GetRect().bottom, y) << "above the pointer";
    // A point in the top right corner, off the spot. The caption has to go with the move itself,
    // with no further wait.
    Post(PlatformMessage::Kind::MouseMove, 630, 5);
    EXPECT_EQ(poker->GetTooltip(), nullptr);
}

TEST_F(LobbyTest, TheGrandPrizeAreaShowsTheStickerPriceAndThePrize)
{
    Start();
    Navigator* navigator = Lobby()->GetNavigator();
    navigator->GoToArea(1202, 1);
    const std::string caption = navigator->GetHotSpots()[15]->GetCaption();
    // The fixed part is 16 characters: 13 for the words, the line break, the dollar sign and a
    // space. A total of 22 leaves six, enough for five digits and one separator.
    EXPECT_EQ(caption.substr(0, 16), std::string("Sticker Price\n$ "));
    EXPECT_EQ(caption.size(), 22u) << "five digits, always";
    EXPECT_TRUE(navigator->GetPrizePicture()->IsVisible());
    EXPECT_TRUE(navigator->GetPrizeLabel()->IsVisible());
    navigator->GoToArea(1203, 1);
    // Picture and label belong to the navigator and not to the area's list of spots, so they have
    // to be hidden when the area changes.
    EXPECT_FALSE(navigator->GetPrizeLabel()->IsVisible());
}

// Press, drag and release across the map's regions.
TEST_F(LobbyTest, TheMapWalksOnlyWhenAPressIsReleasedOnTheSameRegion)
{
    Start();
    Map* map = Lobby()->GetNavigator()->GetMap();
    int32_t x3 = 0;
    int32_t y3 = 0;
    int32_t x5 = 0;
    int32_t y5 = 0;
    CentreOf(map->GetOverlays()[3], x3, y3);
    CentreOf(map->GetOverlays()[5], x5, y5);
    // The marker's cel is the number of the region: 8 for the entrance here, 3 after the walk to
    // 1201 below.
    EXPECT_EQ(map->GetMarker()->GetCel(), 8) << "the entrance is marked";

    Post(PlatformMessage::Kind::MouseMove, x3, y3);
    // Pressed on region 3 and released on region 5. Neither may be chosen, though each received
    // half of a click.
    Post(PlatformMessage::Kind::LeftDown, x3, y3);
    Post(PlatformMessage::Kind::MouseMove, x5, y5);
    Post(PlatformMessage::Kind::LeftUp, x5, y5);
    EXPECT_EQ(Navigator::CurrentArea, LobbyArea::kEntrance) << "dragged away: nothing chosen";

    Click(x3, y3);
    EXPECT_EQ(Navigator::CurrentArea, 1201);
    EXPECT_EQ(map->GetMarker()->GetCel(), 3);

    // Pointing at the marked region lights "you are here" and the region's games.
    Post(PlatformMessage::Kind::MouseMove, x3 + 1, y3);
    // The pointer was moved one pixel from where the click left it, so that this is a real move
    // within the region.
    EXPECT_EQ(map->GetLegend()[Map::kHereEntry]->GetCel(), 1);
    // Entry 7 is among the games of this region and lights up; entry 0 is not and stays dark.
    EXPECT_EQ(map->GetLegend()[7]->GetCel(), 1);
    EXPECT_EQ(map->GetLegend()[0]->GetCel(), 0);

    int32_t x0 = 0;
    int32_t y0 = 0;
    CentreOf(map->GetOverlays()[0], x0, y0);
    Click(x0, y0);
    // Region 0 leads straight to a room and not to an area of the lobby.
    EXPECT_EQ(game->GetCurrentRoomNumber(), 2) << "the keno lounge";
}

TEST_F(LobbyTest, ChoosingTheCurrentRegionLeavesTheAreaAsItIs)
{
    Start();
    Navigator* navigator = Lobby()->GetNavigator();
    // Leaves one hidden click as a probe: rebuilding the area sets the count to zero, so a count
    // of 1 proves that nothing was rebuilt.
    ClickSpot(1201, 41);
    navigator->GetMap()->SelectRegion(3);
    EXPECT_EQ(navigator->GetHiddenClicks(), 1) << "the area was not rebuilt";
    // GoToArea rebuilds even when the area is the current one; the test for "already here" lies on
    // the map's side.
    navigator->GoToArea(1201, 1);
    EXPECT_EQ(navigator->GetHiddenClicks(), 0) << "a door to the current area rebuilds it";
}
} // namespace
