/*
 * Drives the game's own message box in a headless scene and checks its answers, layout, pixels and
 * effect on the running game. ShowMessageBox returns only once it has an answer, so each test
 * queues its keys, clicks or prepared answers first and then makes the call. The layout and
 * drawing tests build the dialog directly instead, and delete it themselves. The list of boxes the
 * platform recorded tells which side answered: it stays empty when queued input answers the game's
 * box.
 */
#include "engine/kel/MBDialog.h"

#include "engine/kel/MBButton.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelRoom.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelText.h"
#include "engine/platform/SystemMessageBox.h"
#include "tests/engine/kel/SceneFixture.h"

#include <filesystem>
#include <string>

namespace
{
using Kind = PlatformMessage::Kind;

constexpr uint32_t kYesNoQuestion = MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL;
// The built box, 223 x 170, centred above the bottom bar; its buttons are 61 x 23.
constexpr int32_t kBoxLeft = 208;
// The box is centred across the 640 columns: (640 - 223) / 2 gives 208. Its 170 rows end at 305,
// which leaves the same 135 rows down to row 440.
constexpr int32_t kBoxTop = 135;
// The middle of the first button: it spans columns 253 to 313 and rows 270 to 292, so the point is
// (283, 281).
constexpr int32_t kYesX = kBoxLeft + 45 + 30;
constexpr int32_t kButtonY = kBoxTop + 135 + 11;

// Counts its frames: a state a tick.
class TickingScript : public kelScript
{
public:
    void ChangeState(int32_t newState) override
    {
        kelScript::ChangeState(newState);
        ++states;
        // Sets the wait again in each state, so the count keeps rising for as long as frames run.
        SetTicks(1);
    }
    int32_t states = 0;
};

class CountingProp : public kelProp
{
public:
    void Update() override { ++updates; }
    int32_t updates = 0;
};

// The game's message box over a room, drawn from the program's own generated package.
class MBDialogTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        // The package must be in the program folder before the scene starts, because the resource
        // manager lists its folders once.
        std::filesystem::copy_file(std::filesystem::path(TAVRIN_PROGRAM_DIR) / "VELMORA.PRF",
                                   folder.Path() / "VELMORA.PRF");
        StartScene(new kelRoom);
    }

    // Joins the input queue `after` milliseconds from now.
    void Post(Kind kind, int32_t x, int32_t y, uint32_t code = 0, uint64_t after = 0)
    {
        PlatformMessage message;
        message.kind = kind;
        message.x = x;
        message.y = y;
        message.code = code;
        // The due time is absolute on the headless clock. Unlike Send, which hands a message
        // straight to the window, this leaves it queued until a waiting loop takes it, so it can
        // be posted before the box exists.
        platform.PostMessage(platform.Milliseconds() + after, message);
    }
    void PostCharacter(uint32_t code, uint64_t after = 0)
    {
        Post(Kind::Character, 0, 0, code, after);
    }
    void PostClick(int32_t x, int32_t y)
    {
        // Both messages are due at the same moment, so the press has to be posted before the
        // release.
        Post(Kind::LeftDown, x, y);
        Post(Kind::LeftUp, x, y);
    }
};
} // namespace

TEST_F(MBDialogTest, KeysAnswerTheQuestionTheirButtonsStandFor)
{
    struct Case
    {
        uint32_t flags;
        uint8_t key;
        int32_t answer;
    };
    const Case kCases[] = {
        {kYesNoQuestion, 27, IDNO},  {kYesNoQuestion, 'n', IDNO},    {kYesNoQuestion, 'N', IDNO},
        {kYesNoQuestion, 13, IDYES}, {kYesNoQuestion, 'y', IDYES},   {MB_OKCANCEL, ' ', IDOK},
        {MB_OKCANCEL, 27, IDCANCEL}, {MB_YESNOCANCEL, 27, IDCANCEL}, {MB_OK, 13, IDOK},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags << " key " << int{c.key});
        // Queued before the call, which would otherwise find no key to answer it.
        PostCharacter(c.key);
        EXPECT_EQ(ShowMessageBox(nullptr, "Sure?", "Question", c.flags), c.answer);
        // The room outlives each case, so a modal plane or a box left behind would disturb the
        // next one. The one plane that remains is the room's own.
        EXPECT_EQ(Room()->GetModalPlane(), nullptr);
        EXPECT_EQ(Room()->PlaneCount(), 1) << "the box is gone";
    }
    EXPECT_TRUE(platform.GetBoxes().empty()) << "no system box was asked";
}

TEST_F(MBDialogTest, AClickOnYesAnswersYes)
{
    Post(Kind::MouseMove, kYesX, kButtonY);
    PostClick(kYesX, kButtonY);
    EXPECT_EQ(ShowMessageBox(nullptr, "Leave the table?", "Quitting", kYesNoQuestion), IDYES);
    // A press gives the capture to the plane of the pressed button. That plane goes with the box,
    // so a capture still held here would point at a deleted plane.
    EXPECT_EQ(Room()->GetCapturePlane(), nullptr);
}

TEST_F(MBDialogTest, WhileTheBoxWaitsNoFrameRuns)
{
    auto* script = new TickingScript;
    Room()->SetScript(script);
    auto* prop = new CountingProp;
    prop->Init();
    RunFrames(3);
    const int32_t states = script->states;
    const int32_t updates = prop->updates;
    const uint32_t tick = Tick();
    const uint32_t frames = platform.GetFramesRun();
    const uint64_t opened = platform.Milliseconds();

    // The two moves arrive during the wait but answer nothing; only the Escape at 500 ms does. At
    // 60 ticks a second that leaves time for about 30 frames, so one that ran by mistake would
    // show in the counts.
    Post(Kind::MouseMove, 10, 10, 0, 100);
    Post(Kind::MouseMove, 20, 20, 0, 200);
    PostCharacter(27, 500);
    EXPECT_EQ(ShowMessageBox(nullptr, "Wait", "Waiting", kYesNoQuestion), IDNO);
    EXPECT_GE(platform.Milliseconds() - opened, 500u) << "the box waited for the key";
    EXPECT_EQ(script->states, states);
    EXPECT_EQ(prop->updates, updates);
    EXPECT_EQ(Tick(), tick);
    EXPECT_EQ(platform.GetFramesRun(), frames);
    // The timer went on during the wait while the game's tick stood still. RunFrames would ask for
    // the old tick plus one and fail its check, so the frame is asked for at the timer's present
    // tick. The ticks missed are not made up: the prop gets one update.
    RunFrameAt(TheGame->GetTimerTicks());
    EXPECT_EQ(prop->updates, updates + 1) << "the frames go on afterwards";
}

TEST_F(MBDialogTest, TheBoxIsCentredWithItsCaptionTextAndButtons)
{
    struct Case
    {
        uint32_t flags;
        const char* firstLabel;
        int32_t firstX;
        int32_t firstResult;
        const char* secondLabel; // null: not shown
        int32_t secondResult;
    };
    // The button flags are small numbers: OK 0, OK/Cancel 1, Abort/Retry/Ignore 2, Yes/No/Cancel
    // 3, Yes/No 4. Bit 4 gives Yes and No, bit 1 gives OK and Cancel, and with neither there is a
    // single OK, as for 0 and 2. A single button sits at (223 - 61) / 2 = 81.
    const Case kCases[] = {
        {kYesNoQuestion, "Yes", 45, IDYES, "No", IDNO},
        {MB_OKCANCEL, "OK", 45, IDOK, "Cancel", IDCANCEL},
        // Yes/No/Cancel holds the OK/Cancel bit and not the Yes/No one.
        {MB_YESNOCANCEL | MB_TASKMODAL, "OK", 45, IDOK, "Cancel", IDCANCEL},
        {MB_OK | MB_ICONEXCLAMATION, "OK", 81, IDOK, nullptr, 0},
        {MB_ABORTRETRYIGNORE, "OK", 81, IDOK, nullptr, 0},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags);
        PostCharacter(13);
        auto* dialog = new MBDialog;
        dialog->Build("Keno Update", "Your ticket won.", c.flags);
        // The result is the first button's from the start, before any input has been handled.
        EXPECT_EQ(dialog->GetResult(), c.firstResult);
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_EQ(dialog->GetLeft(), kBoxLeft);
        EXPECT_EQ(dialog->GetTop(), kBoxTop);
        EXPECT_EQ(dialog->GetWidth(), 223);
        EXPECT_STREQ(dialog->GetMessage()->GetText(), "Keno Update");
        EXPECT_EQ(dialog->GetMessage()->GetFont(), 32);
        EXPECT_STREQ(dialog->GetBody()->GetText(), "Your ticket won.");
        // Relative to the box: 18 columns stay free on the left, and 223 - 18 - 187 = 18 on the
        // right.
        EXPECT_EQ(dialog->GetBody()->GetRect(), (Rect{18, 38, 18 + 187, 38 + 85}));
        EXPECT_EQ(dialog->GetBody()->GetFont(), 47);

        MBButton* first = dialog->GetFirstButton();
        MBButton* second = dialog->GetSecondButton();
        EXPECT_STREQ(first->GetLabelText(), c.firstLabel);
        EXPECT_EQ(first->GetResult(), c.firstResult);
        EXPECT_EQ(first->GetX(), c.firstX);
        EXPECT_EQ(first->GetY(), 135);
        EXPECT_EQ(first->GetCel(), 4) << "the first button is the default one";
        EXPECT_EQ(first->GetLabel()->GetFont(), 35);
        EXPECT_EQ(first->GetPriority(), 999);
        // The second button exists even when the flags call for one; it is then hidden, and its
        // label and result are not checked.
        EXPECT_EQ(second->IsVisible(), c.secondLabel != nullptr);
        if (c.secondLabel)
        {
            EXPECT_STREQ(second->GetLabelText(), c.secondLabel);
            EXPECT_EQ(second->GetResult(), c.secondResult);
            EXPECT_EQ(second->GetX(), 115);
            EXPECT_EQ(second->GetCel(), 0);
        }
        delete dialog;
    }
}

TEST_F(MBDialogTest, TheBoxIsDrawnOverTheRoom)
{
    PostCharacter(27);
    auto* dialog = new MBDialog;
    dialog->Build("Quitting", "Are you sure?", kYesNoQuestion);
    dialog->Show();
    Repaint();
    // The caption's strip, the box's face, and the ink of the text and of the labels.
    EXPECT_EQ(PixelAt(kBoxLeft + 200, kBoxTop + 10), 0x000080u);
    // Column 10 lies left of the text, which starts at column 18, so the plain face shows here.
    EXPECT_EQ(PixelAt(kBoxLeft + 10, kBoxTop + 100), 0xDDDDDDu);
    // Counts pixels that are exactly black. The room behind is black too, so the area asked about
    // must lie wholly inside the box.
    auto inkIn = [this](int32_t left, int32_t top, int32_t width, int32_t height)
    {
        int32_t ink = 0;
        for (int32_t y = top; y < top + height; ++y)
            for (int32_t x = left; x < left + width; ++x)
                ink += PixelAt(x, y) == kBlack;
        return ink;
    };
    EXPECT_GT(inkIn(kBoxLeft + 18, kBoxTop + 38, 187, 85), 20);
    // The second button less 4 pixels on each side, 61 - 8 by 23 - 8, which keeps its edges out of
    // the count.
    EXPECT_GT(inkIn(kBoxLeft + 115 + 4, kBoxTop + 135 + 4, 53, 15), 10) << "\"No\"";
    EXPECT_EQ(PixelAt(0, 0), kBlack) << "the room below stays as it was";
    delete dialog;
}

TEST_F(MBDialogTest, WithoutARoomOrOverTheOpeningMovieTheSystemBoxAsks)
{
    platform.QueueAnswer(IDNO);
    // After this request and one frame the game has no room, so there is nothing to hold a box of
    // its own.
    TheGame->RequestRoom(9002);
    RunFrames(1);
    ASSERT_EQ(Room(), nullptr);
    EXPECT_EQ(ShowMessageBox(nullptr, "No room yet", "Early", kYesNoQuestion), IDNO);
    static_cast<SceneGame*>(TheGame)->Enter(new kelRoom);
    // Enter puts a room in place without another RequestRoom, and the system box is still asked.
    // The one queued answer went to the first box, so this one gets its first button, Retry.
    EXPECT_EQ(ShowMessageBox(nullptr, "The movie plays", "Movie", MB_RETRYCANCEL), IDRETRY);
    ASSERT_EQ(platform.GetBoxes().size(), 2u);
    EXPECT_EQ(platform.GetBoxes()[1].caption, "Movie");
    EXPECT_EQ(Room()->PlaneCount(), 1);
}

// Without a player the headless back end answers the game's box from its answer queue, and
// with the first button once its input has run out, so a scripted run never hangs.
TEST_F(MBDialogTest, HeadlessRunsAnswerTheBoxFromTheQueueOrWithItsFirstButton)
{
    platform.QueueAnswer(IDNO);
    EXPECT_EQ(ShowMessageBox(nullptr, "Queued", "First", kYesNoQuestion), IDNO);
    // The game's box shows a single OK for these flags, so the answer is IDOK and not the IDABORT
    // of a system box.
    EXPECT_EQ(ShowMessageBox(nullptr, "Nothing left", "Second", MB_ABORTRETRYIGNORE), IDOK);
    // A box answered by the back end is recorded even though it is the game's own; one answered by
    // a key is not.
    ASSERT_EQ(platform.GetBoxes().size(), 2u);
    EXPECT_EQ(platform.GetBoxes()[0].text, "Queued");
    EXPECT_EQ(platform.GetBoxes()[1].answer, IDOK);
    EXPECT_EQ(Room()->GetModalPlane(), nullptr);
}
