/*
 * Builds and fills the standings box from the current poker table. SetUp makes the controls that
 * are missing and rewrites the texts, so it can be called again to refresh the figures.
 * ShowWithText then shows the box and its controls, and it needs SetUp to have run first because
 * it uses them unchecked. The dialog deletes its controls itself.
 */
#include "games/poker/online/WEXPokerStandingsDialog.h"

#include "casino/dialogs/DialogParts.h"
#include "engine/kel/kelGroupBox.h"
#include "engine/kel/kelText.h"
#include "engine/platform/FormatMoney.h"
#include "games/poker/online/WEXPokerGame.h"
#include "games/poker/online/WEXPokerPlayer.h"
#include "games/poker/online/WEXPokerStandingsOKButton.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace
{
constexpr int32_t kFont = 4;
constexpr int32_t kMessageFont = 2;
constexpr int32_t kTextHeight = 15;
constexpr int32_t kPriority = 3;
constexpr int32_t kLeft = 33;
constexpr int32_t kInfoWidth = 200;
constexpr int32_t kRowWidth = 175;
constexpr int32_t kFirstRowY = 125;
constexpr int32_t kRowStep = 18;
constexpr int32_t kInfoY[] = {35, 51, 67, 83};

// The string holds its own copy of the text, so the local buffer may go when the function returns.
std::string Line(const char* label, int32_t dollars)
{
    char money[32];
    return std::string(label) + FormatMoney(dollars, money);
}
} // namespace

WEXPokerStandingsDialog::~WEXPokerStandingsDialog()
{
    delete std::exchange(okButton, nullptr);
    delete std::exchange(playersBox, nullptr);
    for (kelText*& text : info)
        delete std::exchange(text, nullptr);
    for (kelText*& row : rows)
        delete std::exchange(row, nullptr);
}

// The slot is passed by reference, so a text made here is stored in the dialog's array, where
// later calls find it and the destructor deletes it.
kelText*& WEXPokerStandingsDialog::Text(kelText*& slot, int32_t x, int32_t y)
{
    if (!slot)
        slot = DialogParts::MakeText(this, kFont, x, y, kInfoWidth, kTextHeight, kPriority,
                                     kelText::kAlignLeft | kelText::kAlignTop);
    return slot;
}

// Without a table the limits read zero and the player rows stay blank.
void WEXPokerStandingsDialog::SetUp()
{
    const WEXPokerGame* table = WEXPokerGame::Current();
    SetMessage("Current Standings", kMessageFont);
    std::string hands = "Take it all to win.";
    // A game length of 0 means there is no hand limit, so the line about taking it all stays.
    if (table && table->GetGameLength() != 0)
    {
        char line[48];
        // Before the first ante is answered the count is 0, and the line still begins with hand 1.
        std::snprintf(line, sizeof line, "Hand %d of %d", std::max(table->GetHandsAnswered(), 1),
                      WEXPokerGame::HandLimit(table->GetGameLength()));
        hands = line;
    }
    const std::string lines[] = {
        hands, Line("Minimum bet: ", table ? table->GetMinimumBet() : 0),
        Line("Maximum bet before draw: ", table ? table->GetMaxBetBeforeDraw() : 0),
        Line("Maximum bet after draw: ", table ? table->GetMaxBetAfterDraw() : 0)};
    for (size_t i = 0; i < info.size(); ++i)
    {
        kelText* text = Text(info[i], kLeft, kInfoY[i]);
        text->SetWidth(kInfoWidth);
        text->SetText(lines[i].c_str());
    }
    if (!okButton)
    {
        okButton = new WEXPokerStandingsOKButton(this);
        DialogParts::PlaceButton(okButton, this, "OK", 153, 293, kPriority, DialogParts::kEnter);
        okButton->SetLabelFonts(2, 3, -1);
        okButton->SetView(kButtonPicture);
        okButton->Enable();
        // Stays hidden until ShowWithText shows the whole box.
        okButton->Hide();
    }
    if (!playersBox)
    {
        playersBox = new kelGroupBox;
        playersBox->SetPlane(this);
        playersBox->SetTitle("Players");
        playersBox->SetSize(200, 165);
        playersBox->MoveTo(22, 110);
        playersBox->SetPriority(kPriority);
        playersBox->Init();
    }
    const std::array<int16_t, WEXPokerGame::kSeats> order =
        table ? table->GetStandings() : std::array<int16_t, WEXPokerGame::kSeats>{};
    // The array of standings is indexed by row, so kRows must not exceed WEXPokerGame::kSeats. The
    // rows run from y 125 to 251, inside the box, which ends at 275.
    for (int32_t i = 0; i < kRows; ++i)
    {
        kelText* row = Text(rows[static_cast<size_t>(i)], kLeft, kFirstRowY + kRowStep * i);
        // Text made the row 200 wide, which would reach x 233, past the box's edge at 222; with
        // 175 it ends at 208.
        row->SetWidth(kRowWidth);
        // A negative entry in the standings has no seat behind it and gives an empty row. This
        // also wipes a name left from an earlier call.
        const WEXPokerPlayer* seat = table && order[i] >= 0 ? table->GetSeat(order[i]) : nullptr;
        std::string text;
        if (seat)
        {
            char money[32];
            const char* name = seat->GetName();
            text = std::string(name ? name : "") + ": " + FormatMoney(seat->GetMoney(), money);
        }
        row->SetText(text.c_str());
    }
}

void WEXPokerStandingsDialog::ShowWithText(const char* text)
{
    if (text)
        SetMessage(text, kMessageFont);
    Show();
    okButton->Show();
    playersBox->Show();
    for (kelText* line : info)
        line->Show();
    for (kelText* row : rows)
        row->Show();
}
