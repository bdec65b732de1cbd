/*
 * Builds and shows the insurance question with its two answer buttons. Build may be called again:
 * it creates only the parts that do not exist yet, leaves new ones hidden, and resets the hint
 * flag. ShowAll then brings up the box, the question and the buttons, but not the hint view. The
 * answer itself is handled by the buttons, which point back to this dialog.
 */
#include "games/blackjack/BjInsuranceDialog.h"

#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "games/blackjack/BjInsuranceButton.h"

#include <utility>

namespace
{
constexpr int32_t kTitleHeight = 20;
constexpr int32_t kTitleFont = 32;
constexpr int32_t kQuestionFont = 47;
constexpr int32_t kQuestionX = 18;
constexpr int32_t kQuestionY = 38;
constexpr int32_t kQuestionWidth = 187;
constexpr int32_t kQuestionHeight = 85;
constexpr int32_t kButtonY = 135;
constexpr int32_t kYesX = 45;
constexpr int32_t kNoX = 115;
constexpr int32_t kHintX = 117;
constexpr int32_t kHintY = 137;
constexpr uint8_t kHintAlpha = 100;
constexpr uint8_t kEscape = 27;
} // namespace

BjInsuranceDialog::~BjInsuranceDialog()
{
    // Each member is nulled before its object is deleted, so none is left pointing at a deleted
    // part.
    delete std::exchange(question, nullptr);
    delete std::exchange(yes, nullptr);
    delete std::exchange(no, nullptr);
    delete std::exchange(hint, nullptr);
}

BjInsuranceButton* BjInsuranceDialog::MakeButton(int32_t answer, const char* label, int32_t x,
                                                 uint8_t key, uint8_t key2)
{
    auto* button = new BjInsuranceButton(this, answer);
    if (!button)
        return nullptr;
    button->SetPlane(this);
    button->SetView(kButtonView);
    button->SetLabel(label);
    button->SetLabelFonts(35, 36, 51);
    button->InitButton(0, 0);
    button->MoveTo(x, kButtonY);
    button->SetPriority(2);
    button->SetHotKey(key);
    button->SetHotKey2(key2);
    // Stays out of sight until ShowAll.
    button->Hide();
    return button;
}

void BjInsuranceDialog::Build()
{
    SetPic(kPicture, 0);
    SetTitleHeight(kTitleHeight);
    SetMessage("Insurance?", kTitleFont);
    if (!question)
    {
        question = new kelText;
        if (question)
        {
            question->SetPlane(this);
            question->SetText("Do you want to take insurance?");
            question->SetFont(kQuestionFont);
            question->SetAlignment(kelText::kAlignCentre | kelText::kAlignTop);
            question->SetWidth(kQuestionWidth);
            question->SetHeight(kQuestionHeight);
            question->InitAt(kQuestionX, kQuestionY, 1);
            question->Hide();
        }
    }
    if (!yes)
        yes = MakeButton(BjInsuranceButton::kYes, "Yes", kYesX, 'Y', 'y');
    // Escape answers "No", as does a small n, so backing out of the question declines the
    // insurance.
    if (!no)
        no = MakeButton(BjInsuranceButton::kNo, "No", kNoX, kEscape, 'n');
    if (!hint)
    {
        hint = new kelView;
        if (hint)
        {
            hint->SetPlane(this);
            // Sits 2 to the right of and 2 below the corner of the "No" button at (115, 135), with
            // priority 3 against the button's 2.
            hint->InitAt(kHintView, kHintX, kHintY, 3);
            hint->SetAlpha(kHintAlpha);
            hint->Hide();
        }
    }
    // Runs on every call, even when all parts exist, so that in practice mode the first "Yes" to
    // each newly built question asks for the hint again.
    hintShown = 0;
    Center(0, 0);
}

void BjInsuranceDialog::ShowAll()
{
    Show();
    // A part that is missing is skipped, and the rest of the box still opens.
    if (question)
        question->Show();
    if (yes)
        yes->Show();
    if (no)
        no->Show();
}
