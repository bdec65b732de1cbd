/*
 * Checks how a card answers the mouse: which presses start a drag, where the card goes, and which
 * events it claims. Each test gets a fresh room holding one visible card. Input reaches the card
 * in two ways: Send posts platform messages through the window, which tests the whole route, while
 * Offer calls the card's handler directly, so the return value and the claimed flag can be read.
 * The drag state stays in the card between calls, so the order of events within a test matters.
 */
#include "casino/room/DravoCard.h"

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelRoom.h"
#include "tests/engine/kel/SceneApplication.h"
#include "tests/engine/kel/TestResources.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
using Kind = PlatformMessage::Kind;

constexpr int32_t kFace = 2800;
constexpr int32_t kPriority = 7;

// One card of 55 x 75 at (100, 100) on the base plane of a running room, which deletes it.
class DravoCardTest : public test_support::HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        platform.SetDesktop({640, 480, 32});
        tex::Picture face;
        face.palette[1] = {255, 255, 255};
        AddCel(face, 0, SolidCel(55, 75, 1));
        // The file name is built from kFace and must exist before SetView(kFace) asks for that
        // view. The cel's 55 x 75 size puts the card's far edges at x 155 and y 175.
        WriteFile((folder.Path() / "resource" / (std::to_string(kFace) + ".TEX")).string(),
                  face.Encode());
        MakeApplication<SceneApplication>();
        game = std::make_unique<SceneGame>();
        TheGame = game.get();
        game->Enter(new kelRoom);
        card = new DravoCard;
        card->SetView(kFace);
        card->InitAt(100, 100, kPriority);
        card->Show();
    }

    void TearDown() override
    {
        // The game goes first, while what the base fixture set up is still there.
        game.reset();
        HeadlessTest::TearDown();
    }

    // Through the window procedure and the room's routing, as the player's mouse does it.
    void Send(Kind kind, int32_t x, int32_t y)
    {
        PlatformMessage message;
        message.kind = kind;
        message.x = x;
        message.y = y;
        GameWindow().HandleMessage(message);
    }

    // Straight to the card, in its plane's coordinates.
    int32_t Offer(int32_t type, int32_t buttons, int32_t x, int32_t y, int32_t claimed = 0)
    {
        // One event object is reused, so every field the tests vary is set again, including
        // claimed, which the previous call may have left at 1.
        event.type = type;
        event.modifiers = buttons;
        event.x = x;
        event.y = y;
        event.claimed = claimed;
        return card->HandleEvent(event);
    }

    std::unique_ptr<SceneGame> game;
    DravoCard* card = nullptr;
    kelEvent event;
};
} // namespace

TEST_F(DravoCardTest, TheLeftButtonDragsTheCardAboveTheOthersAndDropsItWhereReleased)
{
    Send(Kind::LeftDown, 110, 120);
    EXPECT_TRUE(card->IsDragging());
    EXPECT_EQ(card->GetPriority(), 100);
    EXPECT_EQ(card->GetDragOriginX(), 100);
    EXPECT_EQ(card->GetDragOriginY(), 100);

    // The card keeps the place where it was grabbed under the pointer.
    Send(Kind::MouseMove, 300, 200);
    // The press at (110, 120) was 10 right of and 20 below the card's corner, so the pointer at
    // (300, 200) puts the corner at (290, 180).
    EXPECT_EQ(card->GetX(), 290);
    EXPECT_EQ(card->GetY(), 180);

    // No move precedes this release at the new point, so the release itself must place the card:
    // 400 - 10 and 300 - 20.
    Send(Kind::LeftUp, 400, 300);
    EXPECT_FALSE(card->IsDragging());
    EXPECT_EQ(card->GetX(), 390);
    EXPECT_EQ(card->GetY(), 280);
    EXPECT_EQ(card->GetPriority(), kPriority);

    // Once dropped, moves of the pointer leave it alone.
    Send(Kind::MouseMove, 420, 320);
    EXPECT_EQ(card->GetX(), 390);
}

TEST_F(DravoCardTest, ClaimsPressesOnItselfAndEveryReleaseOfItsDrag)
{
    // The rows run in order on one card. The press at (155, 175) starts the drag that later rows
    // rely on; during it a right press at (5, 5) is claimed, but only the left release ends it.
    const struct
    {
        int32_t type;
        int32_t buttons;
        int32_t x;
        int32_t y;
        int32_t claimed;
        bool dragging;
    } steps[] = {
        {kelEvent::kButtonDown, kelEvent::kRightButton, 120, 120, 1, false},
        {kelEvent::kButtonDown, kelEvent::kLeftButton, 10, 10, 0, false},
        {kelEvent::kMouseMove, 0, 120, 120, 0, false},
        {kelEvent::kButtonUp, kelEvent::kLeftButton, 120, 120, 0, false},
        // The right and bottom edges count as the card's.
        {kelEvent::kButtonDown, kelEvent::kLeftButton, 155, 175, 1, true},
        {kelEvent::kMouseMove, kelEvent::kLeftButton, 500, 20, 0, true},
        {kelEvent::kButtonDown, kelEvent::kRightButton, 5, 5, 1, true},
        {kelEvent::kButtonUp, kelEvent::kRightButton, 5, 5, 0, true},
        {kelEvent::kButtonUp, kelEvent::kLeftButton, 5, 5, 1, false},
    };
    for (const auto& s : steps)
    {
        SCOPED_TRACE(testing::Message() << "event " << s.type << " buttons " << s.buttons << " at "
                                        << s.x << ", " << s.y);
        EXPECT_EQ(Offer(s.type, s.buttons, s.x, s.y), s.claimed);
        EXPECT_EQ(event.claimed, s.claimed);
        EXPECT_EQ(card->IsDragging(), s.dragging);
    }
}

TEST_F(DravoCardTest, AClaimedEventOrAHiddenCardStartsNoDrag)
{
    // The result 1 is the claim passed in, so the drag state is what shows that the card ignored
    // the press.
    EXPECT_EQ(Offer(kelEvent::kButtonDown, kelEvent::kLeftButton, 120, 120, 1), 1);
    EXPECT_FALSE(card->IsDragging());
    card->Hide();
    EXPECT_EQ(Offer(kelEvent::kButtonDown, kelEvent::kLeftButton, 120, 120), 0);
    EXPECT_FALSE(card->IsDragging());
}
