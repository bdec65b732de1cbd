#include "engine/kel/MBDialog.h"

#include "engine/kel/MBButton.h"
#include "engine/kel/kelText.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/Timer.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/Window.h"

#include <optional>
#include <utility>

namespace
{
constexpr int32_t kBoxPicture = 1085;
constexpr int32_t kButtonView = 1003;
constexpr int32_t kCaptionFont = 32;
constexpr int32_t kLabelFont = 35;
constexpr int32_t kPressedLabelFont = 36;
constexpr int32_t kBodyFont = 47;
constexpr int32_t kButtonPriority = 999;
constexpr int32_t kBodyPriority = 998;
// The first button is drawn as the default one: the second set of four looks.
constexpr int32_t kDefaultLookCels[4] = {4, 5, 6, 7};
// Where the buttons stand in the box: one in the middle, or a pair.
constexpr int32_t kButtonRow = 135;
constexpr int32_t kSingleButtonX = 81;
constexpr int32_t kFirstOfPairX = 45;
constexpr int32_t kSecondOfPairX = 115;
// The body: centred both ways in its box.
constexpr int32_t kBodyAlignment = kelText::kAlignCentre | kelText::kAlignMiddle;
constexpr int32_t kBodyX = 18;
constexpr int32_t kBodyY = 38;
constexpr int32_t kBodyWidth = 187;
constexpr int32_t kBodyHeight = 85;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kEscape = 27;
} // namespace

MBDialog::MBDialog() : kelDialogBox(0, true) {}

MBDialog::~MBDialog()
{
    delete std::exchange(body, nullptr);
    delete std::exchange(first, nullptr);
    delete std::exchange(second, nullptr);
}

// Only the button-set bits count, and of those only Yes/No (4) and OK/Cancel (1): every other
// set shows OK alone, or OK and Cancel when it holds the OK/Cancel bit.
const MBDialog::ButtonSet& MBDialog::ButtonSetFor(uint32_t flags)
{
    static constexpr ButtonSet kYesNo{
        {"Yes", kEnter, 'Y', IDYES}, {"No", kEscape, 'N', IDNO}, true};
    static constexpr ButtonSet kOkCancel{
        {"OK", kEnter, ' ', IDOK}, {"Cancel", kEscape, 0, IDCANCEL}, true};
    static constexpr ButtonSet kOkAlone{{"OK", kEnter, ' ', IDOK}, {"", 0, 0, 0}, false};
    const uint32_t buttons = flags & MB_TYPEMASK;
    if (buttons & MB_YESNO)
        return kYesNo;
    if (buttons & MB_OKCANCEL)
        return kOkCancel;
    return kOkAlone;
}

void MBDialog::Build(const char* caption, const char* text, uint32_t flags)
{
    const ButtonSet& set = ButtonSetFor(flags);
    SetPic(kBoxPicture, 0);
    Center(0, 0);
    Show();
    first = MakeButton();
    second = MakeButton();
    if (first)
        first->SetLookCels(kDefaultLookCels[0], kDefaultLookCels[1], kDefaultLookCels[2],
                           kDefaultLookCels[3]);
    LabelButton(first, set.first);
    if (set.pair)
    {
        LabelButton(second, set.second);
        PlaceButton(first, kFirstOfPairX, kButtonRow);
        PlaceButton(second, kSecondOfPairX, kButtonRow);
    }
    else
        PlaceButton(first, kSingleButtonX, kButtonRow);
    SetMessage(caption, kCaptionFont);
    MakeBody(text);
    RunUntilAnswered(caption, text, flags, set.first.result);
}

MBButton* MBDialog::MakeButton()
{
    auto* button = new MBButton;
    if (!button)
        return nullptr;
    button->SetPlane(this);
    button->SetLabelFonts(kLabelFont, kPressedLabelFont, -1);
    button->SetView(kButtonView);
    button->InitButton(0, 0);
    button->SetPriority(kButtonPriority);
    return button;
}

void MBDialog::LabelButton(MBButton* button, const ButtonLabel& label)
{
    if (!button)
        return;
    button->SetLabel(label.text);
    button->SetHotKey(label.hotKey);
    button->SetHotKey2(label.hotKey2);
    button->SetResult(label.result);
}

void MBDialog::PlaceButton(MBButton* button, int32_t x, int32_t y)
{
    if (!button)
        return;
    button->MoveTo(x, y);
    button->Show();
}

void MBDialog::MakeBody(const char* text)
{
    body = new kelText;
    if (!body)
        return;
    body->SetPlane(this);
    body->SetAlignment(kBodyAlignment);
    body->MoveTo(kBodyX, kBodyY);
    body->SetWidth(kBodyWidth);
    body->SetHeight(kBodyHeight);
    body->SetFont(kBodyFont);
    body->SetPriority(kBodyPriority);
    body->Init();
    body->SetText(text);
    body->Show();
}

// The loop waits for the next tick between two turns rather than spin: the player's input
// arrives at its own pace, and an idle box should leave the processor alone.
void MBDialog::RunUntilAnswered(const char* caption, const char* text, uint32_t flags,
                                int32_t firstAnswer)
{
    Timer* timer = TheApplication->GetTimer();
    while (!done)
    {
        const std::optional<int32_t> answer =
            Platform().AnswerDrawnMessageBox(text, caption, flags, firstAnswer);
        if (answer)
        {
            Answer(*answer);
            return;
        }
        TheApplication->Idle();
        if (Window* window = TheApplication->GetWindow())
            window->UpdateScreen();
        if (!done && timer)
            Platform().Sleep(timer->MillisecondsToNextTick());
    }
}

void MBDialog::Answer(int32_t answer)
{
    Hide();
    done = 1;
    result = answer;
}
