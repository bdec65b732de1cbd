/*
 * Gathers the tickets that cover the coming game and shows one of them on a board of 80 numbers.
 * ListPlayers builds two levels of index: holders picks the players who have such tickets, and
 * each player's slots picks the tickets. Step moves through either level, then the picture, ticket
 * and arrows are redrawn from the new position. The parts are created once and afterwards only
 * shown, hidden or given new contents, so BuildParts has to run before anything that shows or
 * hides them.
 */
#include "games/keno/KenoTicketHand.h"

#include "casino/characters/CharacterTables.h"
#include "casino/room/Game.h"
#include "engine/kel/kelText.h"
#include "games/keno/KenoTicketHandScrollButton.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace
{
constexpr int32_t kPriority = 10;
// Puts the parts at priority 60 against the picture's 10.
constexpr int32_t kPartsAbove = 50;
constexpr int32_t kX = 280;
constexpr int32_t kY = 230;
constexpr int32_t kFlagX = 500;
constexpr int32_t kFlagY = 284;
constexpr int32_t kOverlayX = 319;
constexpr int32_t kOverlayY = 236;
constexpr int32_t kLabelFont = 45;
constexpr int32_t kLabelWidth = 25;
constexpr int32_t kLabelHeight = 26;
constexpr int32_t kColumns = 10;

struct TextPlace
{
    int32_t font;
    int32_t width;
    int32_t height;
    int32_t x;
    int32_t y;
};
// Indexed by KenoTicketHand::Text, so the rows must stay in the order of that enum.
constexpr std::array<TextPlace, KenoTicketHand::kTexts> kTextPlaces{{
    {45, 82, 20, 345, 260},  // name
    {52, 130, 25, 374, 378}, // game range
    {45, 30, 26, 314, 266},  // spots
    {45, 30, 26, 361, 284},  // games
    {45, 100, 26, 438, 260}, // bet
    {45, 100, 26, 438, 284}, // cost
}};

struct ButtonPlace
{
    int32_t view;
    int32_t x;
    int32_t y;
};
// Indexed by the button's direction: previous player, next player, previous ticket, next ticket.
constexpr std::array<ButtonPlace, 4> kButtonPlaces{{
    {6015, 418, 257},
    {6016, 418, 275},
    {6065, 285, 241},
    {6066, 527, 241},
}};

void SetShown(kelFeature* feature, bool shown)
{
    shown ? feature->Show() : feature->Hide();
}

// The format must take exactly one integer. The text is also shown, since ShowCurrentTicket hides
// these fields before it fills them.
void SetText(kelText* text, const char* format, int32_t value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    text->SetText(buffer);
    text->Show();
}
} // namespace

int32_t KenoTicketHand::NumberX(int32_t number)
{
    // Ten numbers to a row, 21 apart: 37 has column index 6, so it lands at 308 + 126 = 434.
    return 308 + 21 * ((number - 1) % kColumns);
}

int32_t KenoTicketHand::NumberY(int32_t number)
{
    const int32_t row = (number - 1) / kColumns;
    // The board is split into two halves of four rows. Rows are 19 apart, but row 3 is at 358 and
    // row 4 at 389, so the gap between the halves is 31. Number 37 is in row 3 and number 41 opens
    // row 4.
    return row < 4 ? 301 + 19 * row : 389 + 19 * (row - 4);
}

KenoTicketHand::KenoTicketHand()
{
    // Has to come first, because the picture depends on the first player's gender. With nobody
    // listed, players[0] is a blank entry with gender 0.
    ListPlayers();
    SetView(players[0].gender ? kPictureOfGender1 : kPictureOfGender0);
    InitAt(GetView(), kX, kY, kPriority);
    Show();
    BuildParts();
    // Runs last because it may call Hide, which goes through every part without a null check.
    ShowFirstHolder();
}

KenoTicketHand::~KenoTicketHand()
{
    // Each pointer is cleared before its object is deleted, so no member is left pointing at a
    // part that is being destroyed.
    for (kelText*& text : texts)
        delete std::exchange(text, nullptr);
    for (kelText*& label : labels)
        delete std::exchange(label, nullptr);
    for (kelView*& mark : marks)
        delete std::exchange(mark, nullptr);
    delete std::exchange(flagView, nullptr);
    delete std::exchange(overlay, nullptr);
    for (KenoTicketHandScrollButton*& button : buttons)
        delete std::exchange(button, nullptr);
}

void KenoTicketHand::ListPlayers()
{
    // Clears names, positions and counts together, so a rescan starts every player at the first
    // ticket again. If there is no game, the lists simply stay empty.
    players = {};
    listedPlayers = 0;
    holding = 0;
    current = 0;
    Game* game = TheCasinoGame();
    if (!game)
        return;
    const int32_t coming = game->GetKenoHistory().GetGameNumber();
    // Seats are taken in order and those without a human are skipped, so an index into players is
    // not a seat number.
    for (int32_t seat = 0; seat < Game::kSeats && listedPlayers < kMostPlayers; ++seat)
    {
        const PlayerRecord& record = *game->GetPlayerRecord(seat);
        if (!record.IsHuman())
            continue;
        Listed& listed = players[listedPlayers++];
        // Copies a fixed number of bytes; the last byte of name stays zero from the reset above
        // and ends the string.
        std::memcpy(listed.name, record.name, PlayerRecord::kNameSize);
        listed.gender = GetPictureGender(record.picture);
        game->GetKenoTicketsOf(listed.name, listed.tickets.data(), -1);
        for (int32_t slot = 0; slot < PlayerRecord::kTicketSlots; ++slot)
        {
            const KenoTicket& ticket = listed.tickets[slot];
            // Tickets fill the slots from the front, so the first empty one ends the list.
            if (ticket.firstGame == 0)
                break;
            // Keeps the slot number and leaves the ticket where it is. If slots 0 and 2 qualify,
            // slots begins 0, 2 and count is 2.
            if (!ticket.done && ticket.Covers(coming))
                listed.slots[listed.count++] = slot;
        }
        // The index is one less because listedPlayers has already been raised. If players 0 and 2
        // hold tickets and player 1 does not, holders begins 0, 2 and holding is 2.
        if (listed.count > 0)
            holders[holding++] = listedPlayers - 1;
    }
}

void KenoTicketHand::BuildParts()
{
    const int32_t partPriority = kPriority + kPartsAbove;
    for (int32_t which = 0; which < kTexts; ++which)
    {
        const TextPlace& place = kTextPlaces[which];
        auto* text = new kelText;
        text->SetFont(place.font);
        text->SetWidth(place.width);
        text->SetHeight(place.height);
        text->InitAt(place.x, place.y, partPriority);
        texts[which] = text;
    }
    // The loop index doubles as the button's direction, so it must match the constants in
    // KenoTicketHandScrollButton.
    for (int32_t which = 0; which < 2; ++which)
        buttons[which] = new KenoTicketHandScrollButton(this, which);
    flagView = new kelView;
    flagView->InitAt(kFlagView, kFlagX, kFlagY, partPriority);
    overlay = new kelView;
    overlay->InitAt(kOverlayView, kOverlayX, kOverlayY, partPriority);
    for (int32_t number = 1; number <= kNumbers; ++number)
    {
        auto* label = new kelText;
        label->SetFont(kLabelFont);
        label->SetWidth(kLabelWidth);
        label->SetHeight(kLabelHeight);
        // The text is set once here; later a number is crossed or cleared just by showing or
        // hiding its label.
        label->SetText("X");
        label->InitAt(NumberX(number), NumberY(number), partPriority);
        labels[number - 1] = label;
        auto* mark = new kelView;
        mark->InitAt(kMarkView, NumberX(number) - 2, NumberY(number) + 4, partPriority);
        marks[number - 1] = mark;
    }
    for (int32_t which = 2; which < 4; ++which)
        buttons[which] = new KenoTicketHandScrollButton(this, which);
    for (int32_t which = 0; which < 4; ++which)
    {
        KenoTicketHandScrollButton* button = buttons[which];
        button->SetView(kButtonPlaces[which].view);
        button->InitButton(0, 0);
        button->MoveTo(kButtonPlaces[which].x, kButtonPlaces[which].y);
        button->SetPriority(partPriority);
        button->Show();
    }
    texts[kName]->Show();
    texts[kRange]->Show();
}

void KenoTicketHand::ShowFirstHolder()
{
    // With no ticket to show, the whole viewer disappears, arrows and draw marks included.
    if (holding == 0)
        return Hide();
    current = 0;
    FollowGender();
    UpdateScrollButtons();
    ShowCurrentTicket();
}

void KenoTicketHand::FollowGender()
{
    SetView(Holder().gender ? kPictureOfGender1 : kPictureOfGender0);
    // Brings the picture back after an earlier Hide, as when a rescan finds tickets where there
    // were none.
    kelView::Show();
}

void KenoTicketHand::Rescan()
{
    ListPlayers();
    ShowFirstHolder();
}

KenoTicketHand::Listed& KenoTicketHand::Holder()
{
    // Goes through holders, since current counts holders and not listed players. With none, it
    // falls back to players[0], whose count is then 0, so callers still get a valid reference.
    return players[holding > 0 ? holders[current] : 0];
}

void KenoTicketHand::Hide()
{
    kelView::Hide();
    for (kelText* text : texts)
        text->Hide();
    flagView->Hide();
    overlay->Hide();
    for (kelText* label : labels)
        label->Hide();
    HideMarks();
    for (KenoTicketHandScrollButton* button : buttons)
    {
        // Disabled as well as hidden; UpdateScrollButtons enables again those that can move.
        button->Disable();
        button->Hide();
    }
}

void KenoTicketHand::ShowCurrentTicket()
{
    const Listed& player = Holder();
    texts[kName]->SetText(player.name);
    texts[kName]->Show();
    // Everything that depends on the ticket is hidden first, because the code below shows only
    // what this ticket needs and would otherwise leave parts of the previous one. The draw marks
    // are left alone, as they belong to the draw and not to the ticket.
    for (int32_t which = kRange; which < kTexts; ++which)
        texts[which]->Hide();
    flagView->Hide();
    overlay->Hide();
    for (kelText* label : labels)
        label->Hide();
    if (player.count == 0)
        return;
    // Two steps: position picks an entry in slots, and that entry is the ticket's real slot.
    const KenoTicket& ticket = player.tickets[player.slots[player.position]];
    char range[32];
    // A single game 12 reads "0012"; with more games, a shown last game of 16 gives "0012-0016".
    if (ticket.games <= 1)
        std::snprintf(range, sizeof range, "%04d", ticket.firstGame);
    else
        std::snprintf(range, sizeof range, "%04d-%04d", ticket.firstGame,
                      static_cast<int32_t>(ticket.ShownLastGame()));
    texts[kRange]->SetText(range);
    texts[kRange]->Show();
    if (ticket.sevenDollarTable)
        flagView->Show();
    if (ticket.kind >= KenoTicket::kPicked && ticket.kind < KenoTicket::kBorder)
        SetText(texts[kSpots], "%d", ticket.CountPicks());
    SetText(texts[kGames], "%d", ticket.games);
    SetText(texts[kBet], "$%d", ticket.bet);
    // The bet is per game, so 5 games at $3 show a cost of $15.
    SetText(texts[kCost], "$%d", ticket.games * ticket.bet);
    if (ticket.kind >= KenoTicket::kPicked && ticket.kind < KenoTicket::kBorder)
    {
        // Values outside 1 to 80, such as 0, are passed over, which also keeps the label index in
        // range.
        for (const uint8_t pick : ticket.picks)
            if (pick >= 1 && pick <= kNumbers)
                labels[pick - 1]->Show();
        return;
    }
    if (ticket.kind == KenoTicket::kBorder)
    {
        overlay->SetCel(kEdge);
        // A border ticket gets crosses on its edge numbers as well as the overlay; the two
        // half-board kinds get the overlay alone.
        for (int32_t number = 1; number <= kNumbers; ++number)
            SetShown(labels[number - 1], KenoTicket::IsEdgeNumber(number));
    }
    else if (ticket.kind == KenoTicket::kTopOrBottom)
        overlay->SetCel(kHalvesTopBottom);
    else if (ticket.kind == KenoTicket::kLeftOrRight)
        overlay->SetCel(kHalvesLeftRight);
    else
        return;
    overlay->Show();
}

void KenoTicketHand::UpdateScrollButtons()
{
    const Listed& player = Holder();
    // In the order of the directions. With two holders, the first one current and on the second of
    // three tickets, this gives false, true, true, true.
    const std::array<bool, 4> canMove{
        current != 0 && holding > 1,
        current < holding - 1 && holding > 1,
        player.position > 0 && player.count >= 2,
        player.position < player.count - 1 && player.count >= 2,
    };
    for (int32_t which = 0; which < 4; ++which)
    {
        canMove[which] ? buttons[which]->Enable() : buttons[which]->Disable();
        SetShown(buttons[which], canMove[which]);
    }
}

void KenoTicketHand::Step(int32_t direction)
{
    // Taken before current changes, so it is the player being left; only the ticket cases use it.
    // Each player keeps a position, so coming back shows the ticket last viewed.
    Listed& player = Holder();
    switch (direction)
    {
        case KenoTicketHandScrollButton::kPreviousPlayer:
            // The limits are checked here too, apart from the arrows' state: a step past either
            // end does nothing and never wraps round.
            if (current >= 1)
            {
                --current;
                FollowGender();
                ShowCurrentTicket();
            }
            break;
        case KenoTicketHandScrollButton::kNextPlayer:
            if (current + 1 < holding)
            {
                ++current;
                FollowGender();
                ShowCurrentTicket();
            }
            break;
        case KenoTicketHandScrollButton::kPreviousTicket:
            if (player.position >= 1)
            {
                --player.position;
                ShowCurrentTicket();
            }
            break;
        case KenoTicketHandScrollButton::kNextTicket:
            if (player.position + 1 < player.count)
            {
                ++player.position;
                ShowCurrentTicket();
            }
            break;
        default:
            break;
    }
    // Any move can reach or leave an end, and a new player has a different ticket count, so all
    // four arrows are worked out again.
    UpdateScrollButtons();
}

void KenoTicketHand::ShowMark(int32_t number)
{
    // Marks add up until HideMarks or Hide clears them; a number off the board is ignored.
    if (number >= 1 && number <= kNumbers)
        marks[number - 1]->Show();
}

void KenoTicketHand::HideMarks()
{
    for (kelView* mark : marks)
        mark->Hide();
}
