/*
 * Fills a small panel with a gambler's money and name, and works out where such a panel stands.
 * Build makes the parts and must run before ShowFor, which can then be called again for another
 * gambler. Labels and values share the row order: bank, bet, last result, session net. PlaceOf is
 * independent of the panel's state and only computes a position.
 */
#include "casino/dialogs/GamblerStatsDialog.h"

#include "casino/bank/Gambler.h"
#include "casino/bank/GamblersBank.h"
#include "casino/bank/Money.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/dialogs/DialogParts.h"
#include "casino/files/PlayerRecord.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"

#include <string>
#include <utility>

namespace
{
constexpr int32_t kFont = 37;
constexpr int32_t kTitleFont = 32;
constexpr int32_t kRowY[GamblerStatsDialog::kRows] = {31, 43, 55, 67};
// The third label is empty because ShowFor words it according to the last result.
constexpr const char* kLabels[GamblerStatsDialog::kRows] = {"Bank:", "Total bet:", "",
                                                            "Session net:"};
constexpr int32_t kVerticalMiddle = kelText::kAlignMiddle;

struct Place
{
    int32_t x;
    int32_t y;
};
struct GamePlaces
{
    int32_t room;
    // The number of places that are filled in. A game with 4 seats leaves the other four at zero,
    // so the seat must be checked against this.
    int32_t seats;
    Place places[8];
};
// The entries are searched by room number, so their order does not matter.
constexpr GamePlaces kPlaces[] = {
    {0, 4, {{458, 147}, {329, 219}, {134, 219}, {5, 147}}},
    {1, 4, {{371, 32}, {371, 191}, {227, 286}, {61, 286}}},
    {5, 4, {{371, 32}, {371, 191}, {227, 286}, {61, 286}}},
    {3, 4, {{5, 74}, {150, 246}, {306, 246}, {458, 76}}},
    {4,
     8,
     {{115, 20}, {315, 20}, {360, 20}, {360, 170}, {360, 310}, {240, 210}, {115, 310}, {115, 170}}},
};

// "$" and the amount without its sign, behind `prefix`.
std::string Unsigned(const char* prefix, const Money& amount)
{
    std::string text = prefix;
    FormatDollarsAndCents(text, IsNegative(amount) ? Negated(amount) : amount, false, true);
    return text;
}

std::string Signed(const Money& amount)
{
    std::string text = "$";
    FormatDollarsAndCents(text, amount, true, true);
    return text;
}
} // namespace

GamblerStatsDialog::GamblerStatsDialog() : kelDialogBox(0, false) {}

GamblerStatsDialog::~GamblerStatsDialog()
{
    for (kelText*& label : labels)
        delete std::exchange(label, nullptr);
    for (kelText*& value : values)
        delete std::exchange(value, nullptr);
    delete std::exchange(title, nullptr);
    delete std::exchange(credit, nullptr);
}

void GamblerStatsDialog::Build()
{
    for (int32_t row = 0; row < kRows; ++row)
    {
        // The labels are right-aligned and end at x 59, 6 pixels before the values begin at 65.
        labels[row] = DialogParts::MakeText(this, kFont, 9, kRowY[row], 50, 10, 1,
                                            kelText::kAlignRight | kVerticalMiddle);
        labels[row]->SetText(kLabels[row]);
        values[row] = DialogParts::MakeText(this, kFont, 65, kRowY[row], 90, 10, 1,
                                            kelText::kAlignLeft | kVerticalMiddle);
    }
    title = DialogParts::MakeText(this, kTitleFont, 11, 7, 150, 14, 1,
                                  kelText::kAlignLeft | kVerticalMiddle);
    credit = new kelView;
    credit->SetPlane(this);
    credit->InitAt(kCreditView, 150, 9, 1);
}

void GamblerStatsDialog::PlaceOf(int32_t roomNumber, int32_t seat, int32_t seatX, int32_t seatY,
                                 int32_t& x, int32_t& y)
{
    // Room 0 with seat 1 gives 329, 219. A room that is not in the table, or a seat out of range,
    // falls through to the rule below.
    for (const GamePlaces& game : kPlaces)
        if (game.room == roomNumber && seat >= 0 && seat < game.seats)
        {
            x = game.places[seat].x;
            y = game.places[seat].y;
            return;
        }
    // The fallback is relative to the seat: one at 300, 200 puts the panel at 280, 120.
    x = seatX - 20;
    y = seatY - 80;
}

void GamblerStatsDialog::ShowFor(Gambler* gambler)
{
    Show();
    for (int32_t row = 0; row < kRows; ++row)
    {
        labels[row]->Show();
        // This wipes the amounts of the gambler shown before. Without a gambler the rows stay at a
        // bare "$".
        values[row]->SetText("$");
        values[row]->Show();
    }
    if (!gambler)
        return;
    // A gambler without a bank is shown a default amount instead of being skipped.
    values[0]->SetText(
        Signed(gambler->GetBank() ? gambler->GetBank()->GetAmount() : Money{}).c_str());
    CasinoRoom* room = CasinoRoom::Current();
    Money onTable;
    if (room)
        room->GetSeatBetTotal(onTable, gambler->GetSeat());
    // A bet is hidden only in tournament play, and its row is then blank, so it cannot be taken
    // for a bet of nothing.
    const bool hidden =
        room && room->IsTournamentPlay() && room->IsSeatBetHidden(gambler->GetSeat());
    values[1]->SetText(hidden ? "" : Signed(onTable).c_str());
    const Money& last = gambler->GetLastResult();
    // Only whole dollars decide that there was no win or loss, so a result of 50 cents still reads
    // "Last net:".
    labels[2]->SetText(last.dollars == 0  ? "Last net:"
                       : IsNegative(last) ? "Just lost:"
                                          : "Just won:");
    // The label already tells a win from a loss, so the amount goes without a sign.
    values[2]->SetText(Unsigned("$", last).c_str());
    const Money& session = gambler->GetSessionNet();
    // The minus goes in front of the dollar sign: a session net of minus 25 dollars starts with
    // "-$", and its amount is formatted as positive.
    values[3]->SetText(Unsigned(IsNegative(session) ? "-$" : "$", session).c_str());
    title->SetTextTruncated(gambler->GetName());
    title->Show();
    Game* game = TheCasinoGame();
    // Only human players are looked up, so other gamblers get no credit picture.
    const PlayerRecord* record =
        gambler->IsHuman() && game ? game->FindRecordByName(gambler->GetName(), 1) : nullptr;
    // Hiding the picture matters when the panel is used again, since the previous gambler's level
    // would otherwise stay visible.
    if (!record)
        return credit->Hide();
    credit->SetCel(record->creditLevel);
    credit->Show();
}
