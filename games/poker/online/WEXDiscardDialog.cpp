/*
 * Lets the player mark cards of a five-card hand for discard and sends the choice. CreateControls
 * must run before Show, which resets the marks and puts the card faces on the buttons. Each click
 * goes through Toggle, which updates the caption, marker and room; Confirm closes the dialog and
 * reports the final marks. Buttons are numbered from the right and cards from the left, so the
 * code converts between the two orders.
 */
#include "games/poker/online/WEXDiscardDialog.h"

#include "engine/kel/kelGame.h"
#include "engine/kel/kelSound.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "games/poker/online/PokerORVO.h"
#include "games/poker/online/WEXDiscardButton.h"
#include "games/poker/online/WEXPokerCardActor.h"
#include "games/poker/online/WEXPokerOKButton.h"
#include "games/poker/online/WEXRoomPoker.h"

#include <utility>

namespace
{
constexpr int32_t kPromptSound = 4041;
constexpr int32_t kRightmostX = 260;
constexpr int32_t kCardStep = 61;
constexpr int32_t kCardY = 42;
constexpr int32_t kCaptionY = 123;
constexpr int32_t kCaptionWidth = 55;
constexpr int32_t kCaptionHeight = 25;
constexpr int32_t kMarkerInset = 5;
constexpr int32_t kOKBottomMargin = 38;

// Button 0 stands rightmost at 260 and button 4 leftmost at 260 - 61 * 4 = 16.
int32_t ButtonX(int32_t i)
{
    return kRightmostX - kCardStep * i;
}
} // namespace

WEXDiscardDialog::~WEXDiscardDialog()
{
    delete std::exchange(okButton, nullptr);
    for (int32_t i = 0; i < DiscardMarks::kCards; ++i)
    {
        delete std::exchange(cardButtons[i], nullptr);
        delete std::exchange(captions[i], nullptr);
        delete std::exchange(markers[i], nullptr);
    }
}

void WEXDiscardDialog::CreateControls()
{
    SetPic(kPicture, 0);
    AddButtons(kNoButtons);
    okButton = new WEXPokerOKButton(this);
    // The label is made on the dialog's plane, so it moves with the dialog.
    okButton->SetPlane(this);
    okButton->SetView(kButtonView);
    okButton->SetLookCels(4, 5, 6, 7);
    okButton->SetLabelFonts(35, 36, 51);
    okButton->SetLabel("OK");
    okButton->SetHotKey('O');
    okButton->SetHotKey2(' ');
    AddButton(okButton, false);
    // Centred across the dialog and set up from its bottom edge. The button's size is read after
    // its view is set. In a dialog 340 wide, a button 70 wide would stand at 135.
    okButton->MoveTo((GetWidth() - okButton->GetWidth()) / 2,
                     GetHeight() - okButton->GetHeight() - kOKBottomMargin);
    const int32_t centred = kelText::kAlignCentre | kelText::kAlignMiddle;
    for (int32_t i = 0; i < DiscardMarks::kCards; ++i)
    {
        auto* button = new WEXDiscardButton(this, i);
        button->SetView(kCardView);
        // The digits count the cards from the left, where button 4 stands.
        button->SetHotKey(static_cast<uint8_t>('5' - i));
        AddButton(button, false);
        button->MoveTo(ButtonX(i), kCardY);
        cardButtons[i] = button;
        captions[i] = AddText(2, ButtonX(i), kCaptionY, kCaptionWidth, kCaptionHeight, centred);
        auto* marker = new kelView;
        marker->SetPlane(this);
        // One priority above its card button, so the marker lies over the card.
        marker->InitAt(kMarkerView, ButtonX(i) + kMarkerInset, kCardY, button->GetPriority() + 1);
        marker->Hide();
        markers[i] = marker;
    }
}

void WEXDiscardDialog::Show(const std::array<uint8_t, DiscardMarks::kCards>& cards,
                            int32_t maximumDiscards)
{
    // The marks are reset before the loop, because ShowMark reads them to set each caption and
    // marker.
    marks.Reset(maximumDiscards);
    SetResult(kNoResult);
    kelPlane::Show();
    okButton->Show();
    for (int32_t i = 0; i < DiscardMarks::kCards; ++i)
    {
        // Mirrors the order: button 0 shows card 4, the rightmost, and button 4 shows card 0. The
        // same cel serves all four looks, so the face does not change as the button is used.
        const int32_t cel = WEXPokerCardActor::FaceCel(cards[DiscardMarks::kCards - 1 - i]);
        cardButtons[i]->SetLookCels(cel, cel, cel, cel);
        cardButtons[i]->SetLook(kelButton::kLookNormal);
        cardButtons[i]->Show();
        captions[i]->Show();
        ShowMark(i);
    }
    if (PokerORVO::Current() && TheGame)
        TheGame->GetEffectsSound()->Play(kPromptSound);
}

void WEXDiscardDialog::ShowMark(int32_t button)
{
    const bool marked = marks.IsMarked(button);
    captions[button]->SetText(marked ? "Discard" : "Hold");
    if (marked)
        markers[button]->Show();
    else
        markers[button]->Hide();
}

void WEXDiscardDialog::Toggle(int32_t button)
{
    // A refused toggle changes nothing: caption, marker, result and the room's flags stay as they
    // were.
    if (!marks.Toggle(button))
        return;
    ShowMark(button);
    SetResult(button + 1);
    if (WEXRoomPoker* room = WEXRoomPoker::Current())
    {
        StoreFlags(*room);
        // A click stores its answer with SetAnswer; the room's Answer is called from Confirm
        // alone, once the choice is final.
        room->SetAnswer(WEXRoomPoker::kDiscard, button + 1);
    }
}

// The room keeps the marks by card, as the discard record reads them.
void WEXDiscardDialog::StoreFlags(WEXRoomPoker& room) const
{
    const std::array<bool, DiscardMarks::kCards> marked = marks.ByCard();
    for (int32_t i = 0; i < DiscardMarks::kCards; ++i)
        room.SetDiscardFlag(i, marked[static_cast<size_t>(i)] ? 1 : 0);
}

void WEXDiscardDialog::Confirm()
{
    okButton->Hide();
    for (int32_t i = 0; i < DiscardMarks::kCards; ++i)
    {
        cardButtons[i]->Hide();
        captions[i]->Hide();
        markers[i]->Hide();
    }
    Hide();
    // Replaces the last clicked button's number as the result.
    SetResult(kAnswerOK);
    if (PokerORVO* adapter = PokerORVO::Current())
        adapter->SendDiscards(marks.ByCard());
    if (WEXRoomPoker* room = WEXRoomPoker::Current())
    {
        // The flags go in before Answer, so the room already holds the final marks when it hears
        // of the OK, even if no card was ever clicked.
        StoreFlags(*room);
        room->Answer(WEXRoomPoker::kDiscard, kAnswerOK);
    }
}
