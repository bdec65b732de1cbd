/*
 * Shows the on-line preferences and carries the player's choices back to the settings and the
 * on-line core. OpenPreferencesDialog creates the dialog, and Build must run before ShowAll, which
 * sets the controls from the current game. Apply reads the controls back without closing anything;
 * End closes the dialog. Whether a reserve bank exists is asked afresh at each step through
 * HasReserve, and the answer decides between showing a balance and offering an entry for the
 * buy-in. The static pointer to the current dialog keeps a second one from opening over a visible
 * one.
 */
#include "casino/dialogs/ControlsDialog.h"

#include "casino/dialogs/CancelButton.h"
#include "casino/dialogs/DialogParts.h"
#include "casino/dialogs/EditBox.h"
#include "casino/dialogs/OkayButton.h"
#include "casino/dialogs/ShadowScroll.h"
#include "casino/online/GameORVO.h"
#include "casino/online/ORVO.h"
#include "casino/room/Game.h"
#include "engine/kel/kelButtonGroup.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelRadioButton.h"
#include "engine/kel/kelRect.h"
#include "engine/kel/kelText.h"
#include "engine/platform/FormatMoney.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/VIniFile.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace
{
constexpr int32_t kTitleHeight = 25;
constexpr int32_t kTitleFont = 32;
constexpr int32_t kLabelFont = 47;
constexpr int32_t kTextFont = 35;
constexpr int32_t kPressedFont = 36;
constexpr int32_t kChooserBack = 1066;
constexpr int32_t kChooserForward = 1067;
constexpr int32_t kChooserThumb = 1068;
// The buy-in's part of the dialog, where the mouse explains it.
constexpr int32_t kInfoLeft = 200;
constexpr int32_t kInfoRight = 415;
constexpr int32_t kInfoTop = 36;
constexpr int32_t kInfoBottom = 172;
constexpr const char* kReserveInfo = "Money in your reserve bank is not available during the "
                                     "current game, but will reappear in your next game.";
constexpr const char* kBuyInInfo = "The remainder of your money will be stored in a reserve "
                                   "bank, and returned to you when you leave this game.";

// Gives each text a box of 196 by 14 pixels, enough for one line. A caller with a longer text
// enlarges the box afterwards, as MakeBuyIn does.
kelText* Text(kelPlane* plane, const char* text, int32_t font, int32_t x, int32_t y,
              int32_t priority)
{
    kelText* made = DialogParts::MakeText(plane, font, x, y, 196, 14, priority,
                                          kelText::kAlignLeft | kelText::kAlignTop);
    made->SetText(text);
    return made;
}
} // namespace

ControlsDialog* ControlsDialog::current = nullptr;

ControlsDialog::ControlsDialog() : kelDialogBox(0, false)
{
    current = this;
}

ControlsDialog::~ControlsDialog()
{
    // std::exchange clears each member before the delete runs, so no member points to a part that
    // is being destroyed.
    delete std::exchange(ok, nullptr);
    delete std::exchange(cancel, nullptr);
    delete std::exchange(soundLabel, nullptr);
    delete std::exchange(pictureLabel, nullptr);
    for (kelRadioButton*& button : soundButtons)
        delete std::exchange(button, nullptr);
    delete std::exchange(soundChoice, nullptr);
    delete std::exchange(pictureChooser, nullptr);
    delete std::exchange(buyInTitle, nullptr);
    delete std::exchange(buyInText, nullptr);
    delete std::exchange(entryFrame, nullptr);
    delete std::exchange(entry, nullptr);
    delete std::exchange(information, nullptr);
    // The pointer is cleared only if it still names this dialog, so destroying an older one cannot
    // make a newer one forgotten.
    if (current == this)
        current = nullptr;
}

void ControlsDialog::OpenPreferencesDialog()
{
    if (!TheORVOCore)
        return;
    // A visible dialog is left as it is, with whatever the player has already typed or chosen in
    // it.
    if (current && !current->IsHidden())
        return;
    // What is left here is null or a hidden dialog. Its destructor clears the static pointer and
    // the constructor on the next line sets it again.
    delete current;
    auto* dialog = new ControlsDialog;
    dialog->SetPic(kPicture, 0);
    dialog->Build();
    dialog->Center(0, 0);
    dialog->ShowAll();
}

bool ControlsDialog::HasReserve()
{
    // A balance of exactly 0 counts as having no reserve, so the buy-in is still offered then.
    return TheORVOCore && TheORVOCore->GetReserveBank() != 0;
}

void ControlsDialog::Build()
{
    SetMessage("Preferences", kTitleFont);
    SetTitleHeight(kTitleHeight);
    MakeButtons();
    soundLabel = Text(this, "Sound Effects", kLabelFont, 50, 50, 1);
    pictureLabel = Text(this, "Your Picture", kLabelFont, 50, 147, 1);
    MakeSoundChoice();
    pictureChooser = new ShadowScroll;
    pictureChooser->SetPlane(this);
    pictureChooser->SetPartViews(kChooserBack, kChooserForward, kChooserThumb);
    pictureChooser->SetPriority(3);
    pictureChooser->Init();
    pictureChooser->MoveTo(50, 264);
    pictureChooser->SetSize(106, 16);
    MakeBuyIn();
}

void ControlsDialog::MakeButtons()
{
    ok = new OkayButton(this);
    DialogParts::PlaceOkButton(ok, this, 267, 310);
    // This has to follow the placing call, because PlaceButton sets the shared label fonts and
    // would overwrite these. The third font becomes 35 in place of 51.
    ok->SetLabelFonts(kTextFont, kPressedFont, kTextFont);
    cancel = new CancelButton(this);
    DialogParts::PlaceButton(cancel, this, "Cancel", 345, 310, 1, DialogParts::kEscape);
    cancel->SetLabelFonts(kTextFont, kPressedFont, kTextFont);
}

void ControlsDialog::MakeSoundChoice()
{
    soundChoice = new kelButtonGroup;
    soundChoice->SetPlane(this);
    soundChoice->SetPriority(1);
    constexpr const char* kLabels[2] = {"On", "Off"};
    constexpr int32_t kX[2] = {50, 115};
    // The value is at once the button's value and the index of its label, position and slot: 0 is
    // "On" at x 50 and 1 is "Off" at x 115. That order must agree with kSoundOn and kSoundOff.
    for (int32_t value = 0; value < 2; ++value)
    {
        auto* button = new kelRadioButton(value, value == kSoundOn);
        DialogParts::PlaceChoice(button, DialogParts::kRadioView, this, kLabels[value], kX[value],
                                 75);
        button->SetLabelFonts(kTextFont, -1, -1);
        soundChoice->AddButton(button);
        soundButtons[value] = button;
    }
}

void ControlsDialog::MakeBuyIn()
{
    // The title and the text are fixed here from the reserve at build time. The entry and its
    // frame are made in both cases, and ShowAll decides whether they are seen.
    const bool reserve = HasReserve();
    buyInTitle = Text(this, reserve ? "Reserve Bank" : "Game Buy-In", kLabelFont, 210, 50, 1);
    std::string explanation;
    if (reserve)
    {
        char money[kMoneyTextSize];
        // The formatted amount is copied into the string, so the local buffer need not outlive
        // this block.
        explanation = std::string("Your reserve bank balance is:\n\n") +
                      FormatMoney(TheORVOCore->GetReserveBank(), money);
    }
    else
        explanation = "Enter a portion of your total bank to be used in the current game:\n\n$";
    buyInText = Text(this, explanation.c_str(), kTextFont, 210, 70, 10);
    buyInText->SetWidth(196);
    // The explanation runs over several lines, so it needs more than the 14 pixels that Text
    // gives.
    buyInText->SetHeight(60);
    buyInText->SetLineHeight(10);
    entryFrame = new kelRect;
    entryFrame->SetPlane(this);
    entryFrame->Init();
    entryFrame->SetSize(115, 19);
    entryFrame->MoveTo(220, 115);
    entryFrame->SetPriority(10);
    entryFrame->SetFrameColor(0, 0, 0);
    entryFrame->SetFillColor(255, 255, 255);
    entry = new EditBox;
    entry->SetPlane(this);
    entry->SetText("");
    entry->SetFont(kTextFont);
    entry->SetWidth(100);
    entry->SetHeight(12);
    entry->SetMaxLength(kEntryLength);
    // The entry starts 5 pixels right of the frame's corner and 2 below it. Its width of 100 keeps
    // it inside the frame's 115.
    entry->InitAt(225, 117, 20);
    entry->StartEditing();
    information = Text(this, "", kTextFont, 210, 187, 10);
    information->SetWidth(196);
    information->SetHeight(100);
}

void ControlsDialog::ShowAll()
{
    Show();
    const Game* game = TheCasinoGame();
    // Without a game, sound effects count as on and the first picture position, 0, is chosen.
    soundChoice->SelectValue(game && !game->SoundEffectsOn() ? kSoundOff : kSoundOn);
    pictureChooser->SetPosition(game ? game->GetLocalPicture() : 0);
    for (kelFeature* part :
         std::initializer_list<kelFeature*>{soundLabel, pictureLabel, soundChoice, pictureChooser,
                                            buyInTitle, buyInText, information, ok, cancel})
        part->Show();
    const bool reserve = HasReserve();
    // Hiding or showing the entry also stops or starts its caret, so this must come after the
    // parts are built.
    for (kelFeature* part : std::initializer_list<kelFeature*>{entryFrame, entry})
        reserve ? part->Hide() : part->Show();
}

int32_t ControlsDialog::HandleEvent(kelEvent& event)
{
    if (event.type == kelEvent::kMouseMove)
    {
        // The bounds themselves are outside: x from 201 to 414 and y from 37 to 171 count as
        // inside.
        const bool inside = event.x > kInfoLeft && event.x < kInfoRight && event.y > kInfoTop &&
                            event.y < kInfoBottom;
        // Leaving the area empties the text again. The event still goes on to the base class,
        // whatever was shown here.
        information->SetText(inside ? (HasReserve() ? kReserveInfo : kBuyInInfo) : "");
    }
    return kelDialogBox::HandleEvent(event);
}

// Characters that are not digits are skipped, so "$1,250" gives 1250. Null, an empty text and a
// text without digits give 0.
int64_t ControlsDialog::ParseBuyIn(const char* text)
{
    int64_t value = 0;
    // Clamping at every digit keeps the next multiplication far inside 64 bits. For "3000000000"
    // the first nine digits give 300000000, the tenth would give 3000000000, and the result stays
    // at 2147483647.
    for (const char* at = text ? text : ""; *at; ++at)
        if (*at >= '0' && *at <= '9')
            value =
                std::min<int64_t>(value * 10 + (*at - '0'), std::numeric_limits<int32_t>::max());
    return value;
}

void ControlsDialog::Apply()
{
    // The settings are written before the on-line core is checked, so these two choices are kept
    // even without a core.
    if (VIniFile* settings = TheApplication ? TheApplication->GetSettings() : nullptr)
    {
        // The stored number is the reverse of the button's value: "On" has the value 0 and is
        // stored as 1.
        settings->WriteInt("NetSounds", soundChoice->GetSelectedValue() == kSoundOn ? 1 : 0);
        settings->WriteInt("NetCharacter", pictureChooser->GetPosition());
    }
    if (!TheORVOCore)
        return;
    GameORVO* adapter = TheORVOCore->GetAdapter();
    if (!HasReserve())
    {
        const int64_t buyIn = ParseBuyIn(entry->GetText());
        const int32_t bank = TheORVOCore->GetBank();
        // The buy-in must be above 0 and below the whole bank, or nothing is split. With a bank of
        // 1000 and an entry of 300, the reserve becomes 700 and 300 is saved as the bank. Both
        // parts are smaller than the bank, so the casts lose nothing.
        if (buyIn > 0 && buyIn < bank)
        {
            TheORVOCore->SetReserveBank(static_cast<int32_t>(bank - buyIn));
            TheORVOCore->SaveBank(static_cast<int32_t>(buyIn), -1);
            if (adapter)
                adapter->SendPartialBank();
        }
    }
    // This is sent whenever there is an adapter, even if no money was set aside, and after the
    // partial bank if there was one.
    if (adapter)
        adapter->SendChangeGender();
}

void ControlsDialog::End()
{
    ok->SetLook(0);
    Hide();
    Close();
    // Once forgotten, this dialog is no longer deleted by OpenPreferencesDialog, which then simply
    // makes a new one.
    if (current == this)
        current = nullptr;
}
