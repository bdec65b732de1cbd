/*
 * Shows a notice asking a named player to repay a loan and waits until it is answered. Build makes
 * the controls, Run shows them and enters the dialog loop, and Finish, called by the button or by
 * the loop's callback, sets the done flag and closes. Answering only ends the notice; no money
 * moves here.
 */
#include "casino/dialogs/RepayLoanDialog.h"

#include "casino/dialogs/CasinoDialogLoop.h"
#include "casino/dialogs/DialogParts.h"
#include "casino/dialogs/RepayLoanButton.h"
#include "engine/kel/kelText.h"

#include <utility>

namespace
{
// The notice that Current returns, not owned. The constructor sets it, and Finish or the
// destructor clears it.
RepayLoanDialog* theNotice = nullptr;

constexpr int32_t kCaptionFont = 32;
constexpr int32_t kTitleFont = 47;
constexpr int32_t kBodyFont = 37;
constexpr int32_t kTextX = 199;
constexpr int32_t kTitleY = 50;
constexpr int32_t kTitleWidth = 250;
constexpr int32_t kTitleHeight = 20;
constexpr int32_t kBodyY = 74;
constexpr int32_t kBodyWidth = 235;
constexpr int32_t kBodyHeight = 400;
constexpr int32_t kBodyLineHeight = 12;
constexpr int32_t kTextPriority = 3;
constexpr int32_t kButtonX = 379;
constexpr int32_t kButtonY = 289;
constexpr const char* kBody =
    "We're so glad we could help you in your time of financial crisis. We knew we could count "
    "on you to pay us back once your luck changed for the better. In fact, we heard you've been "
    "doing very well at the tables lately. We think now would be the best time for you to pay "
    "off your loan.  What do you think?";
} // namespace

RepayLoanDialog::RepayLoanDialog() : kelDialogBox(0, true)
{
    theNotice = this;
}

RepayLoanDialog::~RepayLoanDialog()
{
    // A newer notice may have taken the place since, and its entry must not be wiped.
    if (theNotice == this)
        theNotice = nullptr;
    delete std::exchange(title, nullptr);
    delete std::exchange(body, nullptr);
    delete std::exchange(button, nullptr);
}

RepayLoanDialog* RepayLoanDialog::Current()
{
    return theNotice;
}

// Can be called again for another player: the controls are made once, and only the title changes
// with the name.
void RepayLoanDialog::Build(const char* newName)
{
    SetMessage("Loans", kCaptionFont);
    // A null name becomes an empty one, since a std::string cannot be made from a null pointer.
    name = newName ? newName : "";
    constexpr int32_t kLeftTop = kelText::kAlignLeft | kelText::kAlignTop;
    if (!title)
        title = DialogParts::MakeText(this, kTitleFont, kTextX, kTitleY, kTitleWidth, kTitleHeight,
                                      kTextPriority, kLeftTop);
    title->SetText(("It's time to repay your loan, " + name + ".").c_str());
    if (!body)
    {
        body = DialogParts::MakeText(this, kBodyFont, kTextX, kBodyY, kBodyWidth, kBodyHeight,
                                     kTextPriority, kLeftTop);
        body->SetLineHeight(kBodyLineHeight);
        body->SetText(kBody);
    }
    if (!button)
    {
        button = new RepayLoanButton(this);
        DialogParts::PlaceButton(button, this, "Agreed.", kButtonX, kButtonY, 1,
                                 DialogParts::kEnter);
    }
}

void RepayLoanDialog::Run()
{
    // Finish leaves this at 1, so without the reset a second Run would start with the flag already
    // set.
    done = 0;
    Show();
    title->Show();
    body->Show();
    button->Show();
    CasinoDialogLoop::Run("Loans", title->GetText(), done, [this] { Finish(); });
}

void RepayLoanDialog::Finish()
{
    Hide();
    done = 1;
    Close();
    // From here on Current no longer returns this notice, although the object lives until it is
    // deleted.
    if (theNotice == this)
        theNotice = nullptr;
}
