/*
 * Builds a page of seat boxes once, then moves its four boxes over the dialog's records by
 * changing firstSeat and refilling them. InitPage gives each box a pointer to a working record,
 * adds two swap buttons in the poker room and marks the seat being edited. ShowSeats picks the
 * half and Refill binds the boxes again, so box i stands for seat firstSeat + i. InitPage must run
 * before ShowSeats or Refill, which use the boxes without a null check.
 */
#include "casino/dialogs/CasinoPlayersTab.h"

#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/dialogs/CasinoPlayerBox.h"
#include "casino/dialogs/DialogParts.h"
#include "casino/dialogs/PlayerSwapButton.h"
#include "casino/files/PlayerRecord.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"

#include <utility>

namespace
{
constexpr int32_t kBackgroundView = 1061;
constexpr int32_t kHighlightView = 1128;
constexpr int32_t kSwapViews[2] = {1125, 1126};
constexpr int32_t kSwapX[2] = {23, 56};
constexpr int32_t kSwapY = 310;
constexpr int32_t kBoxX[CasinoPlayersTab::kBoxes] = {14, 231, 14, 231};
constexpr int32_t kBoxY[CasinoPlayersTab::kBoxes] = {59, 59, 179, 179};
constexpr int32_t kHighlightShift = 2;
constexpr int32_t kPokerRoom = 4;
constexpr int32_t kOtherPlayersFont = 37;
} // namespace

CasinoPlayersTab::CasinoPlayersTab(CasinoGameDialog* dialog) : CasinoDialogTab(2), dialog(dialog) {}

CasinoPlayersTab::~CasinoPlayersTab()
{
    for (CasinoPlayerBox*& box : boxes)
        delete std::exchange(box, nullptr);
    // Outside poker these pointers and otherPlayers stay null, and deleting null does nothing.
    for (PlayerSwapButton*& button : swapButtons)
        delete std::exchange(button, nullptr);
    delete std::exchange(otherPlayers, nullptr);
    delete std::exchange(highlight, nullptr);
}

void CasinoPlayersTab::InitPage()
{
    // Without this a second call would build new boxes over the old pointers.
    if (HasBackground())
        return;
    MakeBackground(kBackgroundView);
    for (int32_t index = 0; index < kBoxes; ++index)
    {
        boxes[index] = new CasinoPlayerBox(this, index, kBoxX[index], kBoxY[index]);
        AddToPage(boxes[index]);
        boxes[index]->SetRecord(&dialog->GetRecordCopy(index));
    }
    if (TheCasinoGame()->GetCurrentRoomNumber() == kPokerRoom)
        MakeSwapButtons();
    MakeHighlight();
}

void CasinoPlayersTab::MakeSwapButtons()
{
    for (int32_t index = 0; index < 2; ++index)
    {
        swapButtons[index] = new PlayerSwapButton(this, index);
        DialogParts::PlaceButton(swapButtons[index], GetPlane(), "", kSwapX[index], kSwapY, 4, 0);
        swapButtons[index]->SetView(kSwapViews[index]);
        swapButtons[index]->Hide();
        AddToPage(swapButtons[index]);
    }
    // Button 1 stands for seats 0 to 3, the half shown at first, so it starts disabled.
    swapButtons[1]->Disable();
    otherPlayers = DialogParts::MakeText(GetPlane(), kOtherPlayersFont, 96, 316, 100, 14, 4,
                                         kelText::kAlignLeft | kelText::kAlignTop);
    otherPlayers->SetText("Other players...");
    AddToPage(otherPlayers);
}

// The seat the room is changing stands out; at poker its half of the table is shown first.
void CasinoPlayersTab::MakeHighlight()
{
    CasinoRoom* room = CasinoRoom::Current();
    const PlayerRecord* edited = room ? room->GetEditedRecord() : nullptr;
    if (!edited || edited->seatNumber >= Game::kSeats)
        return;
    // Comes before the highlight is made, because ShowSeats would flip the visibility of an
    // existing one.
    if (edited->seatNumber >= kBoxes)
        ShowSeats(0);
    // Seat 6 gives box 2 at (14, 179), so the highlight goes to (16, 181).
    const int32_t box = edited->seatNumber % kBoxes;
    highlight = new kelView;
    highlight->SetPlane(GetPlane());
    highlight->InitAt(kHighlightView, kBoxX[box] + kHighlightShift, kBoxY[box] + kHighlightShift,
                      2);
    AddToPage(highlight);
}

void CasinoPlayersTab::ShowSeats(int32_t firstHalf)
{
    firstSeat = firstHalf ? 0 : kBoxes;
    // Outside poker the first null button ends the loop.
    for (int32_t index = 0; index < 2 && swapButtons[index]; ++index)
        index == (firstHalf ? 1 : 0) ? swapButtons[index]->Disable() : swapButtons[index]->Enable();
    // This is a toggle that does not look at firstHalf, so it fits only a call that really changes
    // the half.
    if (highlight)
        highlight->IsVisible() ? highlight->Hide() : highlight->Show();
    Refill();
}

void CasinoPlayersTab::Refill()
{
    for (int32_t index = 0; index < kBoxes; ++index)
    {
        boxes[index]->SetRecord(&dialog->GetRecordCopy(firstSeat + index));
        // A refill while another tab is checked must not bring the boxes up over that page.
        if (IsChecked())
            boxes[index]->Show();
    }
}

void CasinoPlayersTab::CloseLists()
{
    for (CasinoPlayerBox* box : boxes)
        if (box)
            box->CloseList();
}
