/*
 * Sends made-up key events straight into a text box standing in a running game and checks three
 * things: the text it then holds, whether it claimed the event, and whether its caret is drawn.
 * The fixture signs a player in, then builds, shows and limits the box, so that each test starts
 * from an empty, editable one. Text and claims can be read as soon as the event returns. The caret
 * is only looked at after a frame has run, because frames drive its blinking.
 */
#include "casino/dialogs/EditBox.h"

#include "casino/files/PlayerFile.h"
#include "engine/kel/kelEvent.h"
#include "tests/casino/GameFixture.h"
#include "tests/casino/PlayerTestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
// A shown box in the game's first room, taking up to 15 characters.
class EditBoxTest : public test_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // A player on file signs in at once, so no sign-in dialog stands over the box.
        PlayerFile::Write(test_support::HumanPlayer("Ann", "user0.log"), "user0.log");
        RunOneFrame(*game);
        box = new EditBox;
        box->Init();
        box->Show();
        box->SetMaxLength(15);
    }

    // The claimed flag after the box has seen the event.
    int32_t Type(uint8_t key, int32_t modifiers = 0, int32_t type = kelEvent::kCharacter)
    {
        kelEvent event;
        event.type = type;
        event.key = key;
        event.modifiers = modifiers;
        box->HandleEvent(event);
        return event.claimed;
    }

    void TypeText(const std::string& text)
    {
        for (char c : text)
            Type(static_cast<uint8_t>(c));
    }

    std::string Text() const { return box->GetText(); }

    // Made anew for each test. A test that deletes it must not touch it again, since the pointer
    // is not cleared.
    EditBox* box = nullptr;
};

TEST_F(EditBoxTest, TypedCharactersGoToTheEndUpToTheMaximumLength)
{
    EXPECT_EQ(box->GetPriority(), 1000);
    TypeText("Fifteen letters");
    EXPECT_EQ(Text(), "Fifteen letters");
    EXPECT_EQ(Type('x'), 1) << "a dropped character is still claimed";
    EXPECT_EQ(Text(), "Fifteen letters");

    // Emptied first, so that the 254 characters left below are all from the new typing. A maximum
    // of 1000 does not lift the box's own ceiling: of 300 typed letters the last 46 are dropped.
    box->SetText("");
    box->SetMaxLength(1000);
    TypeText(std::string(300, 'a'));
    EXPECT_EQ(Text(), std::string(254, 'a'));
}

TEST_F(EditBoxTest, EditingKeysAreClaimedWhateverTheyDo)
{
    struct Case
    {
        uint8_t key;
        int32_t modifiers;
        const char* before;
        const char* after;
    };
    // The navigation keys' character events carry their virtual codes, which typed
    // punctuation shares: only the marked ones edit.
    constexpr int32_t kKey = kelEvent::kNavigationKey;
    // Code 37 shows the split: with the navigation mark it deletes, turning "Ann" into "An", and
    // without it types a percent sign. Backspace on an empty text changes nothing but is still
    // claimed.
    constexpr Case kCases[] = {
        {8, 0, "Ann", "An"},      {8, 0, "", ""},           {37, kKey, "Ann", "An"},
        {13, 0, "Ann", "Ann"},    {27, 0, "Ann", "Ann"},    {38, kKey, "Ann", "Ann"},
        {39, kKey, "Ann", "Ann"}, {40, kKey, "Ann", "Ann"}, {33, kKey, "Ann", "Ann"},
        {36, kKey, "Ann", "Ann"}, {37, 0, "Ann", "Ann%"},   {38, 0, "Ann", "Ann&"},
        {39, 0, "Ann", "Ann'"},   {40, 0, "Ann", "Ann("},   {33, 0, "Ann", "Ann!"},
        {36, 0, "Ann", "Ann$"},
    };
    for (const Case& c : kCases)
    {
        box->SetText(c.before);
        EXPECT_EQ(Type(c.key, c.modifiers), 1) << int{c.key};
        EXPECT_EQ(Text(), c.after) << int{c.key} << " " << c.modifiers;
    }
    box->SetText("Ann");
    EXPECT_EQ(Type(8, kelEvent::kCtrl), 1) << "backspace comes with the Ctrl bit";
    EXPECT_EQ(Text(), "An");
}

TEST_F(EditBoxTest, EventsThatAreNotTypingPass)
{
    box->SetText("Ann");
    EXPECT_EQ(Type('b', kelEvent::kCtrl), 0);
    EXPECT_EQ(Type('b', 32), 0);
    EXPECT_EQ(Type('b', 0, kelEvent::kKeyDown), 0);
    kelEvent claimed;
    claimed.type = kelEvent::kCharacter;
    claimed.key = 'b';
    // The flag is already 1 here, so it cannot tell whether the box took the key. The unchanged
    // text at the end of the test does.
    claimed.claimed = 1;
    box->HandleEvent(claimed);
    box->Hide();
    EXPECT_EQ(Type('b'), 0);
    EXPECT_EQ(Text(), "Ann");
}

TEST_F(EditBoxTest, TheCaretBlinksOnlyWhileEditing)
{
    RunOneFrame(*game);
    EXPECT_TRUE(box->IsCaretShown());

    box->StopEditing();
    EXPECT_EQ(box->IsActive(), 0);
    EXPECT_FALSE(box->IsCaretShown());
    EXPECT_EQ(Type('b'), 0);
    // While editing, backspace is claimed even with nothing to delete, so a 0 here shows that the
    // box ignores keys altogether once stopped.
    EXPECT_EQ(Type(8), 0);
    EXPECT_EQ(Text(), "");
    for (int i = 0; i < 40; ++i)
        RunOneFrame(*game);
    EXPECT_FALSE(box->IsCaretShown());

    box->StartEditing();
    RunOneFrame(*game);
    EXPECT_TRUE(box->IsCaretShown());
    EXPECT_EQ(Type('b'), 1);
    EXPECT_EQ(Text(), "b");
}

TEST_F(EditBoxTest, HidingStopsTheCaretAndShowingStartsIt)
{
    box->Hide();
    for (int i = 0; i < 40; ++i)
        RunOneFrame(*game);
    EXPECT_FALSE(box->IsCaretShown());
    box->Show();
    RunOneFrame(*game);
    EXPECT_TRUE(box->IsCaretShown());

    // The box takes its carrier with it; the room runs on without either.
    delete box;
    RunOneFrame(*game);
}

TEST_F(EditBoxTest, TypingOrMovingShowsTheCaretAtOnce)
{
    RunOneFrame(*game);
    // Runs until the blink turns the caret off, for at most 31 frames. The assertion after it
    // matters: with the caret still on, the check after the key would pass without proving
    // anything.
    for (int i = 0; i < 31 && box->IsCaretShown(); ++i)
        RunOneFrame(*game);
    ASSERT_FALSE(box->IsCaretShown());
    Type('a');
    RunOneFrame(*game);
    EXPECT_TRUE(box->IsCaretShown());

    for (int i = 0; i < 31 && box->IsCaretShown(); ++i)
        RunOneFrame(*game);
    ASSERT_FALSE(box->IsCaretShown());
    box->MoveTo(40, 50);
    RunOneFrame(*game);
    EXPECT_TRUE(box->IsCaretShown());
}
} // namespace
