// The OK button the casino dialogs share: drawn in the default button's looks, so the player
// sees that Enter presses it, and placed where the dialog puts it.
#include "casino/dialogs/DialogParts.h"

#include "engine/kel/kelButton.h"
#include "engine/kel/kelEvent.h"
#include "tests/casino/TableKitFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{
using namespace table_kit;

class CountingButton : public kelButton
{
public:
    void DoAction(int32_t) override { ++actions; }
    int32_t actions = 0;
};

class DialogPartsTest : public TableKitTest
{
protected:
    // The button view of the placeholder art: four plain looks, then four default ones.
    void SetUp() override
    {
        TableKitTest::SetUp();
        CopyPlaceholderArt();
    }

    void Type(kelPlane& plane, uint8_t key)
    {
        kelEvent event;
        event.type = kelEvent::kCharacter;
        event.key = key;
        event.plane = &plane;
        plane.HandleEvent(event);
    }
};
} // namespace

TEST_F(DialogPartsTest, TheOkButtonWearsTheDefaultLooksAndEnterPressesIt)
{
    TableRoom& table = Enter();
    kelPlane& plane = *table.GetBasePlane();
    auto ok = std::make_unique<CountingButton>();
    DialogParts::PlaceOkButton(ok.get(), &plane, 267, 310);
    EXPECT_EQ(std::string(ok->GetLabelText()), "OK");
    EXPECT_TRUE(ok->IsVisible());
    EXPECT_EQ(ok->GetPriority(), 1);
    EXPECT_EQ(ok->GetCel(), 4) << "the default button's normal look";
    ok->Disable();
    EXPECT_EQ(ok->GetCel(), 6) << "the default button's disabled look";
    ok->Enable();

    Type(plane, DialogParts::kEscape);
    EXPECT_EQ(ok->actions, 0);
    Type(plane, DialogParts::kEnter);
    EXPECT_EQ(ok->actions, 1);
    EXPECT_EQ(ok->GetCel(), 4) << "back in its normal look after the flash";
}
