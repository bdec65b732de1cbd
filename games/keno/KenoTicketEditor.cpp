/*
 * Lets the seated human players make up, buy, browse and delete keno tickets. The member ticket is
 * the working copy: input changes it, and ShowTicket then sets the controls from it. A first game
 * of 0 marks it as new, and only then can its contents be changed. The stored tickets belong to
 * the game; players holds copies that ReadTickets loads and that are read again after a store.
 * BoxChanged, ChooseKind and BetChosen keep the numbers, the kind and the bet in step with each
 * other.
 */
#include "games/keno/KenoTicketEditor.h"

#include "casino/bank/Gambler.h"
#include "casino/bank/GamblersBank.h"
#include "casino/bank/Money.h"
#include "casino/dialogs/DialogParts.h"
#include "casino/dialogs/EditBox.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/MenuDataRecord.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelPopUpButton.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "engine/platform/SystemMessageBox.h"
#include "games/keno/KenoAnimator.h"
#include "games/keno/KenoBetScroller.h"
#include "games/keno/KenoBets.h"
#include "games/keno/KenoDraw.h"
#include "games/keno/KenoDrawPanel.h"
#include "games/keno/KenoEditorButton.h"
#include "games/keno/KenoEditorCheckBox.h"
#include "games/keno/KenoEditorMenu.h"
#include "games/keno/KenoRoom.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>

KenoTicketEditor* TheKenoTicketEditor = nullptr;

namespace
{
constexpr const char* kCaption = "Keno Tickets";
constexpr int32_t kCaptionFont = 32;
constexpr int32_t kTextFont = 45;
constexpr int32_t kBoldFont = 43;
constexpr int32_t kBoardX = 140;
constexpr int32_t kBoardY = 80;
constexpr int32_t kCellWidth = 26;
constexpr int32_t kCellHeight = 20;
// The board's halves stand apart as on the lounge's board.
constexpr int32_t kHalfGap = 6;
constexpr int32_t kColumns = 10;
constexpr int32_t kBoxPriority = 3;
constexpr int32_t kStampX = 20;
constexpr int32_t kStampY = 105;
constexpr int32_t kSpotsY = 55;
constexpr int32_t kFewSpotsX = 17;
constexpr int32_t kManySpotsX = 7;
constexpr int32_t kButtonY = 295;
constexpr int32_t kMenuFont = 45;
constexpr int32_t kMenuItemWidth = 110;
constexpr int32_t kMenuItemHeight = 18;
constexpr int32_t kBetMode = 1;
constexpr int32_t kNoGames = 0;

struct TextPlace
{
    int32_t font;
    int32_t x;
    int32_t y;
    int32_t width;
};
// Build indexes this table with the same numbers that SetTextOf uses, so the rows must keep the
// order of the Text values.
constexpr std::array<TextPlace, KenoTicketEditor::kTexts> kTextPlaces{{
    {kTextFont, 250, 26, 50},  // position
    {kTextFont, 300, 26, 100}, // game range
    {kBoldFont, kFewSpotsX, kSpotsY, 30},
    {kTextFont, 10, 160, 125}, // net
    {kTextFont, 10, 180, 125}, // cost
    {kTextFont, 10, 200, 125}, // bank
}};

struct ButtonPlace
{
    const char* label;
    int32_t x;
};
// A row's index becomes the button's action, so the order must match the first seven values of
// KenoEditorButton::Action. The two game arrows are made by the draw panel.
constexpr std::array<ButtonPlace, 7> kButtons{{
    {"New", 10},
    {"Buy", 76},
    {"Delete", 142},
    {"<", 208},
    {">", 274},
    {"Player", 340},
    {"Close", 440},
}};

// An item's id less kFirstKindItem is the ticket's kind, so the ids must run without gaps in the
// order of the kinds.
constexpr MenuDataRecord kKindMenu{1,
                                   kMenuItemWidth,
                                   kMenuItemHeight,
                                   kMenuFont,
                                   0,
                                   MenuDataRecord::kDefaultPlace,
                                   MenuDataRecord::kDefaultPlace,
                                   {{406, "None"},
                                    {407, "Quick Pick 5"},
                                    {408, "Quick Pick 10"},
                                    {409, "Quick Pick 20"},
                                    {410, "The Edge"},
                                    {411, "Top/Bottom"},
                                    {412, "Left/Right"}}};
// The labels are only text; the minutes themselves come from kIntervalMinutes, matched through
// kIntervalItems.
constexpr MenuDataRecord kPlayMenu{2,
                                   kMenuItemWidth,
                                   kMenuItemHeight,
                                   kMenuFont,
                                   0,
                                   MenuDataRecord::kDefaultPlace,
                                   MenuDataRecord::kDefaultPlace,
                                   {{404, "Quick Play"},
                                    {MenuDataRecord::kSeparator},
                                    {413, "2 min."},
                                    {414, "5 min."},
                                    {415, "10 min."}}};
// The quick picks by kind.
constexpr std::array<int32_t, 4> kQuickPicks{0, 5, 10, 20};

void Tell(const char* text)
{
    ShowMessageBox(nullptr, text, kCaption, MB_OK);
}

void Switch(kelButton* control, bool on)
{
    on ? control->Enable() : control->Disable();
}

int32_t CurrentGame()
{
    const Game* game = TheCasinoGame();
    return game ? game->GetKenoHistory().GetGameNumber() : 1;
}

// False without a lounge, so that tickets can be handled when no room is there to run a draw.
bool DrawRunning()
{
    return TheKenoRoom && TheKenoRoom->IsDrawRunning();
}

// The lounge's viewer lists the tickets for the coming game.
void RescanLounge()
{
    if (KenoAnimator* board = TheKenoRoom ? TheKenoRoom->GetAnimator() : nullptr)
        board->RescanTickets();
}

// True for the kinds that carry their own list of numbers, picked or quick picked. The test
// depends on those kinds standing together just before kBorder.
bool IsSpotKind(int32_t kind)
{
    return kind >= KenoTicket::kPicked && kind < KenoTicket::kBorder;
}

// The numbers a ticket marks on the board.
int32_t MarkedOf(const KenoTicket& ticket)
{
    // The rim of 8 rows of 10: 20 numbers in the top and bottom rows and 2 in each of the six rows
    // between.
    constexpr int32_t kEdgeNumbers = 32;
    if (ticket.kind == KenoTicket::kBorder)
        return kEdgeNumbers;
    return IsSpotKind(ticket.kind) ? ticket.CountPicks() : 0;
}

std::string Format(const char* format, int32_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}
} // namespace

int32_t KenoTicketEditor::NumberX(int32_t number)
{
    // Number 1 lies at 140, number 10 at 140 + 26 * 9 = 374, and number 11 is back at 140.
    return kBoardX + kCellWidth * ((number - 1) % kColumns);
}

int32_t KenoTicketEditor::NumberY(int32_t number)
{
    // Rows count from 0, and the gap applies from the fifth row on: number 40 lies at 80 + 60 =
    // 140, number 41 at 80 + 80 + 6 = 166.
    const int32_t row = (number - 1) / kColumns;
    return kBoardY + kCellHeight * row + (row >= 4 ? kHalfGap : 0);
}

KenoTicketEditor* KenoTicketEditor::Open()
{
    // One editor at a time: a second call gets the one already open, with its ticket as it stands.
    if (TheKenoTicketEditor)
        return TheKenoTicketEditor;
    auto* editor = new KenoTicketEditor;
    editor->SetPic(kPicture, 0);
    editor->Center(0, 0);
    editor->Build();
    return editor;
}

KenoTicketEditor::KenoTicketEditor() : kelDialogBox(0, false) {}

KenoTicketEditor::~KenoTicketEditor()
{
    delete std::exchange(drawPanel, nullptr);
    delete std::exchange(kindMenu, nullptr);
    delete std::exchange(playMenu, nullptr);
    if (TheKenoTicketEditor == this)
        TheKenoTicketEditor = nullptr;
}

// Every control has to exist before NewTicket, because ShowTicket sets them all without testing
// for null. The players are listed before it too, since a new ticket's position comes from the
// current player's count.
void KenoTicketEditor::Build()
{
    SetMessage(kCaption, kCaptionFont);
    Show();
    for (int32_t which = 0; which < kTexts; ++which)
    {
        const TextPlace& place = kTextPlaces[which];
        texts[which] = DialogParts::MakeText(this, place.font, place.x, place.y, place.width, 20, 2,
                                             kelText::kAlignLeft | kelText::kAlignMiddle);
        texts[which]->Show();
    }
    BuildBoard();
    BuildMenus();
    betScroller = new KenoBetScroller(this, kBetMode);
    betScroller->SetPlane(this);
    betScroller->Init();
    betScroller->SetSize(16, 34);
    betScroller->MoveTo(150, 40);
    betScroller->SetPriority(2);
    gamesBox = new EditBox;
    gamesBox->SetPlane(this);
    gamesBox->SetFont(kBoldFont);
    gamesBox->SetWidth(40);
    gamesBox->SetHeight(20);
    // Three characters are enough for the highest count, 100.
    gamesBox->SetMaxLength(3);
    gamesBox->InitAt(270, 45, 2);
    gamesBox->Show();
    captions[0] = DialogParts::MakeText(this, kTextFont, 225, 45, 45, 20, 2, kelText::kAlignLeft);
    captions[0]->SetText("Games:");
    captions[0]->Show();
    captions[1] = DialogParts::MakeText(this, kTextFont, 110, 45, 40, 20, 2, kelText::kAlignLeft);
    captions[1]->SetText("Bet:");
    captions[1]->Show();
    flagBox = new KenoEditorCheckBox(this, KenoEditorCheckBox::kFlag);
    DialogParts::PlaceChoice(flagBox, kFlagBoxView, this, "$7 Pays", 10, 80);
    overlay = new kelView;
    overlay->SetPlane(this);
    overlay->InitAt(kOverlayView, kBoardX - 2, kBoardY - 2, kBoxPriority + 2);
    stamp = new kelView;
    stamp->SetPlane(this);
    stamp->InitAt(kWonStamp, kStampX, kStampY, 2);
    drawPanel = new KenoDrawPanel(this, this);
    for (int32_t action = 0; action < static_cast<int32_t>(kButtons.size()); ++action)
    {
        buttons[action] = new KenoEditorButton(this, action);
        DialogParts::PlaceButton(buttons[action], this, kButtons[action].label, kButtons[action].x,
                                 kButtonY, 2,
                                 action == KenoEditorButton::kClose ? DialogParts::kEscape : 0);
    }
    ListPlayers();
    NewTicket();
    // Only a built editor is refreshed by the game's draws and credits.
    TheKenoTicketEditor = this;
}

void KenoTicketEditor::BuildBoard()
{
    for (int32_t number = 1; number <= kNumbers; ++number)
    {
        auto* box = new KenoEditorCheckBox(this, number);
        box->SetPlane(this);
        box->SetLabelFonts(kTextFont, -1, kTextFont);
        box->SetView(kNumberBoxView);
        box->SetLabelGap(3);
        box->InitButton(0, 0);
        box->SetPriority(kBoxPriority);
        box->SetLabel(std::to_string(number).c_str());
        box->MoveTo(NumberX(number), NumberY(number));
        box->Show();
        boxes[number - 1] = box;
    }
}

void KenoTicketEditor::BuildMenus()
{
    for (auto [button, menu, record, label, x, choice] :
         {std::tuple{&kindButton, &kindMenu, &kKindMenu, "None", 10, true},
          std::tuple{&playButton, &playMenu, &kPlayMenu, "Play", 140, false}})
    {
        *button = new kelPopUpButton(0);
        DialogParts::PlaceButton(*button, this, label, x, 22, 2, 0);
        *menu = new KenoEditorMenu(this, choice);
        (*menu)->Build(record, false);
        (*menu)->SetButton(*button);
    }
    kindMenu->SetSelection(kFirstKindItem);
}

// Gathers the human seats into the front of players, so an index there is not a seat number.
// Without a game the list stays empty and Buy remains disabled.
void KenoTicketEditor::ListPlayers()
{
    players = {};
    playerCount = 0;
    currentPlayer = 0;
    Game* game = TheCasinoGame();
    for (int32_t seat = 0; game && seat < Game::kSeats && playerCount < kMostPlayers; ++seat)
    {
        const PlayerRecord& record = *game->GetPlayerRecord(seat);
        if (!record.IsHuman())
            continue;
        Player& player = players[playerCount++];
        std::memcpy(player.name, record.name, PlayerRecord::kNameSize);
        ReadTickets(player);
    }
}

void KenoTicketEditor::ReadTickets(Player& player)
{
    // Slot -1 asks for the whole set of tickets, where RefreshTickets names a single slot.
    if (const Game* game = TheCasinoGame())
        game->GetKenoTicketsOf(player.name, player.tickets.data(), -1);
    player.count = 0;
    // Counting stops at the first empty slot, which is right only while the filled slots have no
    // gap between them; DeleteTicket keeps them that way.
    while (player.count < PlayerRecord::kTicketSlots && player.tickets[player.count].firstGame != 0)
        ++player.count;
}

void KenoTicketEditor::NewTicket()
{
    ticket = KenoTicket{};
    ticket.kind = KenoTicket::kPicked;
    ticket.net = 0;
    betScroller->SetPosition(KenoBets::PositionOf(ticket.bet, 0));
    // One past the last held ticket. With three tickets the position reads 4/3, stepping back
    // reaches the newest ticket, and stepping forward is refused by ShowPosition.
    Current().position = Current().count;
    ShowTicket();
}

void KenoTicketEditor::ShowPosition(int32_t position)
{
    Player& player = Current();
    // Positions off either end are ignored, so the ticket arrows can pass their neighbour's
    // position untested.
    if (position < 0 || position >= player.count)
        return;
    player.position = position;
    // The ticket is copied, so later changes to the working copy leave the cached one as it was.
    ticket = player.tickets[position];
    ShowTicket();
}

int32_t KenoTicketEditor::CountChecked() const
{
    return static_cast<int32_t>(std::count_if(boxes.begin(), boxes.end(),
                                              [](const KenoEditorCheckBox* box)
                                              { return box->IsChecked(); }));
}

void KenoTicketEditor::SetTextOf(Text which, const char* text)
{
    texts[which]->SetText(text);
    texts[which]->Show();
}

void KenoTicketEditor::ShowTicket()
{
    // A copy keeps the values of one ticket for the whole display, even though the last step may
    // reset ticket.kind.
    const KenoTicket shown = ticket;
    const bool isNew = shown.firstGame == 0;
    const Player& player = Current();
    if (shown.kind >= KenoTicket::kPicked && shown.kind <= KenoTicket::kLeftOrRight)
        kindMenu->SetSelection(kFirstKindItem + shown.kind);
    // Clearing and marking go through SetChecked, which does not report back, so the display does
    // not start BoxChanged.
    for (KenoEditorCheckBox* box : boxes)
        box->SetChecked(false);
    SetTextOf(
        kPosition,
        (Format("%d/", player.position + 1) + Format("%d", std::max(player.count, 1))).c_str());
    std::string range;
    if (!isNew)
    {
        range = Format("%04d", shown.firstGame);
        if (shown.games > 1)
            range += Format("-%04d", static_cast<int32_t>(shown.ShownLastGame()));
    }
    SetTextOf(kRange, range.c_str());
    if (shown.done)
    {
        // Buy sets the net to minus the cost, so anything above that means the ticket paid
        // something. Ten games at $5 cost $50: a net of -30 is stamped won, a net of -50 lost. The
        // product is taken in 64 bits so that it cannot overflow.
        stamp->SetView(int64_t{shown.net} > -int64_t{shown.bet} * shown.games ? kWonStamp
                                                                              : kLostStamp);
        stamp->MoveTo(kStampX, kStampY);
        stamp->Show();
    }
    else
        stamp->Hide();
    int32_t checked = 0;
    if (IsSpotKind(shown.kind) || shown.kind < KenoTicket::kPicked)
    {
        // Unused entries of picks are 0 and are passed over.
        for (const uint8_t pick : shown.picks)
            if (pick >= 1 && pick <= kNumbers)
                boxes[pick - 1]->SetChecked(true);
        checked = CountChecked();
        texts[kSpots]->SetText(checked == 0 ? "" : Format("%d", checked).c_str());
        texts[kSpots]->MoveTo(checked < 10 ? kFewSpotsX : kManySpotsX, kSpotsY);
        overlay->Hide();
    }
    else
    {
        // Indexed by the distance from kBorder: kBorder itself takes cel 2 and the two kinds after
        // it cels 0 and 1. A further kind would need an entry here.
        constexpr std::array<int32_t, 3> kOverlayCels{2, 0, 1};
        overlay->SetCel(kOverlayCels[shown.kind - KenoTicket::kBorder]);
        overlay->Show();
        texts[kSpots]->SetText("");
        if (shown.kind == KenoTicket::kBorder)
            for (int32_t number = 1; number <= kNumbers; ++number)
                boxes[number - 1]->SetChecked(KenoTicket::IsEdgeNumber(number));
        // The edge ticket has its numbers marked and counted; the other two board kinds mark none,
        // so their count is 0.
        checked = CountChecked();
    }
    flagBox->SetChecked(KenoBets::CanTakeFlag(checked) && shown.sevenDollarTable);
    // With 20 numbers the position is set directly: a $5 bet is position 1 and any other bet
    // position 0. Other counts look the bet up.
    const int32_t position =
        checked == 20 ? (shown.bet == 5 ? 1 : 0) : KenoBets::PositionOf(shown.bet, checked);
    // A negative position leaves the scroller where it was; the label below still shows the
    // ticket's own bet.
    if (position >= 0)
        betScroller->SetPosition(position);
    betScroller->SetLabel(Format("$%d", shown.bet).c_str());
    gamesBox->SetText(shown.games == kNoGames ? "" : Format("%d", shown.games).c_str());
    if (isNew)
        SetTextOf(kNet, "Net:");
    else
        SetTextOf(kNet,
                  (shown.net < 0 ? Format("Net: -$%d", -shown.net) : Format("Net: $%d", shown.net))
                      .c_str());
    SetTextOf(kCost, Format("$%d", shown.games * shown.bet).c_str());
    ShowTicketControls(checked);
    std::string bank = "Bank: $";
    Money money;
    // When the bank cannot be looked up, the line ends after the dollar sign.
    if (Game* game = TheCasinoGame(); game && game->LookUpPlayerBank(player.name, 1, money))
        FormatDollarsAndCents(bank, money, false, true);
    SetTextOf(kBank, bank.c_str());
    // Buying needs a player and a new ticket with a playable count: 1 to 15 or exactly 20 numbers,
    // so 16 to 19 are refused. Board kinds pass whatever their count. Buy relies on this state
    // instead of counting again.
    Switch(buttons[KenoEditorButton::kBuy], isNew && playerCount > 0 &&
                                                (shown.kind >= KenoTicket::kBorder ||
                                                 (checked >= 1 && checked <= 15) || checked == 20));
    Switch(buttons[KenoEditorButton::kDelete], !isNew);
    drawPanel->ShowDraw(shown, currentPlayer);
    // Quick Play is offered only when some held ticket has a game to come and no draw is on the
    // screen.
    GamesToResolve() > 0 && !DrawRunning() ? playMenu->EnableItem(kQuickPlayItem)
                                           : playMenu->DisableItem(kQuickPlayItem);
    // A quick pick whose numbers were changed by hand is no longer one: taking one number off a
    // Quick Pick 10 leaves 9, so the menu returns to None and the ticket becomes picked numbers.
    const int32_t selection = kindMenu->GetSelection();
    if ((selection == kFirstKindItem + KenoTicket::kQuickPick20 && checked != 20) ||
        (selection == kFirstKindItem + KenoTicket::kQuickPick10 && checked != 10) ||
        (selection == kFirstKindItem + KenoTicket::kQuickPick5 && checked != 5))
    {
        kindMenu->SetSelection(kFirstKindItem);
        ticket.kind = KenoTicket::kPicked;
    }
}

// Step 12 of showing a ticket: what may be changed on a new ticket and not on a bought one.
void KenoTicketEditor::ShowTicketControls(int32_t checked)
{
    const bool isNew = ticket.firstGame == 0;
    for (KenoEditorCheckBox* box : boxes)
        Switch(box, isNew);
    Switch(kindButton, isNew);
    // The count passed in is that of the boxes just set, so the flag box opens and shuts as
    // numbers are marked.
    Switch(flagBox, isNew && KenoBets::CanTakeFlag(checked));
    if (isNew)
    {
        gamesBox->StartEditing();
        if (IsSpotKind(ticket.kind))
            betScroller->UpdateArrows();
        else
            betScroller->HideArrows();
        return;
    }
    gamesBox->StopEditing();
    betScroller->HideArrows();
}

// Finds the longest run of undrawn games among all listed players' tickets, which is how many
// draws Quick Play must make. Finished tickets and those that do not cover the coming game add
// nothing.
int32_t KenoTicketEditor::GamesToResolve() const
{
    const int32_t current = CurrentGame();
    int64_t most = 0;
    for (int32_t index = 0; index < playerCount; ++index)
        for (const KenoTicket& held : players[index].tickets)
        {
            if (held.firstGame == 0 || held.done || !held.Covers(current))
                continue;
            // Counted past 1000 when the ticket runs on into the next cycle.
            const int64_t from =
                held.firstGame <= current ? current : current + KenoHistory::kGames;
            // Both ends count. For a ticket from 995 to 1004 with game 3 coming, from is 1003 and
            // 2 games remain; with game 1000 coming, 5 remain.
            most = std::max(most, held.LastGame() - from + 1);
        }
    return static_cast<int32_t>(std::min<int64_t>(most, kMostGames));
}

int32_t KenoTicketEditor::CountOfferedBets() const
{
    return static_cast<int32_t>(
        KenoBets::Offered(ticket.kind, MarkedOf(ticket), ticket.sevenDollarTable != 0).size());
}

// Brings flag and bet back to what the ticket's present kind and numbers allow. It runs after each
// change of either and before ShowTicket, which displays the bet without choosing it.
void KenoTicketEditor::PriceTicket()
{
    // The flag is settled first because the list of bets below depends on it.
    if (!KenoBets::CanTakeFlag(MarkedOf(ticket)))
        ticket.sevenDollarTable = 0;
    const std::span<const int32_t> bets =
        KenoBets::Offered(ticket.kind, MarkedOf(ticket), ticket.sevenDollarTable != 0);
    // The scroller keeps its place where it can: at position 5 with only three bets offered it
    // moves to 2. The clamp needs at least one offered bet, as its upper bound would otherwise be
    // -1.
    const int32_t position =
        std::clamp(betScroller->GetBetPosition(), 0, static_cast<int32_t>(bets.size()) - 1);
    betScroller->SetPosition(position);
    ticket.bet = static_cast<int8_t>(bets[position]);
}

void KenoTicketEditor::PicksFromBoxes()
{
    // The list is rebuilt from the boxes in rising order, with the unused entries left at 0.
    ticket.picks.fill(0);
    std::size_t count = 0;
    for (int32_t number = 1; number <= kNumbers; ++number)
    {
        if (!boxes[number - 1]->IsChecked())
            continue;
        // A 21st number is not taken.
        if (count == ticket.picks.size())
        {
            boxes[number - 1]->SetChecked(false);
            continue;
        }
        ticket.picks[count++] = static_cast<uint8_t>(number);
    }
}

void KenoTicketEditor::BoxChanged(int32_t number)
{
    // The typed count is taken in first, because ShowTicket writes the games box anew from the
    // ticket. Text that is not a valid count is replaced by the ticket's old one.
    ReadGames();
    // A bought ticket is simply shown again, which puts the changed box back.
    if (!IsTicketNew())
        return ShowTicket();
    if (number == KenoEditorCheckBox::kFlag)
        ticket.sevenDollarTable = flagBox->IsChecked() ? 1 : 0;
    else
    {
        // A number marked on a board ticket starts a ticket of picked numbers.
        if (!IsSpotKind(ticket.kind))
        {
            // The box has already changed, so its new state is kept while the others are cleared.
            // On an edge ticket, clicking number 45 leaves 45 alone marked, while clicking 1,
            // already marked, leaves none.
            const bool on = boxes[number - 1]->IsChecked();
            for (KenoEditorCheckBox* box : boxes)
                box->SetChecked(false);
            boxes[number - 1]->SetChecked(on);
            ticket.kind = KenoTicket::kPicked;
        }
        PicksFromBoxes();
    }
    PriceTicket();
    ShowTicket();
}

void KenoTicketEditor::ChooseKind(int32_t kind)
{
    if (!IsTicketNew())
        return ShowTicket();
    // Noted before the kind is overwritten. Going from a quick pick to None keeps the numbers for
    // changing by hand, while coming from a board kind starts with none.
    const bool wasBoard = !IsSpotKind(ticket.kind);
    ticket.kind = static_cast<int8_t>(kind);
    if (kind >= KenoTicket::kQuickPick5 && kind <= KenoTicket::kQuickPick20)
        QuickPick(kQuickPicks[kind]);
    else if (kind >= KenoTicket::kBorder || wasBoard)
        ticket.picks.fill(0);
    PriceTicket();
    ShowTicket();
}

// The quick picks are the first numbers of a draw of their own, in order on the board.
void KenoTicketEditor::QuickPick(int32_t count)
{
    const KenoHistory::Draw draw = KenoHistory::DrawNumbers();
    ticket.picks.fill(0);
    std::copy_n(draw.begin(), count, ticket.picks.begin());
    // Only the filled part is sorted; sorting the whole list would bring its zeros to the front.
    std::sort(ticket.picks.begin(), ticket.picks.begin() + count);
}

void KenoTicketEditor::BetChosen(int32_t position)
{
    ReadGames();
    if (!IsTicketNew())
        return ShowTicket();
    const std::span<const int32_t> bets =
        KenoBets::Offered(ticket.kind, MarkedOf(ticket), ticket.sevenDollarTable != 0);
    // A position outside the offered bets leaves the bet alone, and ShowTicket then sets the
    // scroller from it again.
    if (position >= 0 && position < static_cast<int32_t>(bets.size()))
        ticket.bet = static_cast<int8_t>(bets[position]);
    ShowTicket();
}

// False, the ticket's games kept, unless the box holds 1 to 100.
bool KenoTicketEditor::ReadGames()
{
    // A bought ticket has its count fixed, so there is nothing to read and the call succeeds.
    if (!IsTicketNew() || !gamesBox)
        return true;
    const char* text = gamesBox->GetText();
    int32_t games = 0;
    for (const char* c = text; c && *c; ++c)
    {
        // Reading stops once the value has passed the limit, so a long row of digits cannot
        // overflow it. Empty text leaves 0 and is refused below.
        if (*c < '0' || *c > '9' || games > kMostGames)
            return false;
        games = games * 10 + (*c - '0');
    }
    if (games < 1 || games > kMostGames)
        return false;
    // The highest count, 100, fits the signed byte it is stored in.
    ticket.games = static_cast<int8_t>(games);
    return true;
}

void KenoTicketEditor::Buy()
{
    Game* game = TheCasinoGame();
    if (!game || !IsTicketNew() || playerCount == 0 ||
        !buttons[KenoEditorButton::kBuy]->IsEnabled())
        return;
    if (!ReadGames())
        return Tell("Enter a number of games from 1 to 100.");
    Player& player = Current();
    // The stored tickets are read again so that the slot limit and the new slot rest on the
    // present count.
    ReadTickets(player);
    if (player.count >= PlayerRecord::kTicketSlots)
        return Tell("All 100 of your ticket slots are in use. Delete a ticket to buy another.");
    const int64_t cost = int64_t{ticket.bet} * ticket.games;
    CasinoRoom* room = CasinoRoom::Current();
    // A player seated in the open room is charged at the gambler's bank there, and otherwise at
    // the stored bank. The test is the same for reading and charging, so both use one balance.
    Gambler* gambler = room ? room->FindHumanGambler(player.name) : nullptr;
    Money bank;
    if (gambler && gambler->GetBank())
        bank = gambler->GetBank()->GetAmount();
    else if (!game->LookUpPlayerBank(player.name, 1, bank))
        return;
    // Compared in cents: a $50 ticket needs 5000, so $49.99 is refused and exactly $50.00 is
    // accepted.
    if (int64_t{bank.dollars} * 100 + bank.cents < cost * 100)
        return Tell("There is not enough money in your bank to buy this ticket.");
    const Money charge = MakeMoney(static_cast<int32_t>(-cost), 0);
    if (gambler && gambler->GetBank())
        gambler->GetBank()->AddAmount(charge);
    else
    {
        Money left;
        AddMoney(bank, charge, left);
        game->StorePlayerBank(player.name, 1, left, 1, 0, 0);
    }
    // While balls are on the screen the ticket takes the game after them.
    const int32_t current = CurrentGame();
    // The game after 1000 is 1, so a ticket bought during draw 1000 starts there.
    ticket.firstGame = DrawRunning() ? (current == KenoHistory::kGames ? 1 : current + 1) : current;
    ticket.net = static_cast<int32_t>(-cost);
    ticket.done = 0;
    // The slots are filled from the first without gaps, so the count is also the first free slot.
    const int32_t slot = player.count;
    game->StoreKenoTicket(player.name, ticket, slot, 0);
    ReadTickets(player);
    // Showing the stored ticket makes it the working copy. It now has a first game, so a second
    // press of Buy does nothing.
    ShowPosition(slot);
    RescanLounge();
}

void KenoTicketEditor::DeleteTicket()
{
    Game* game = TheCasinoGame();
    Player& player = Current();
    if (!game || IsTicketNew() || player.position >= player.count)
        return;
    // Finished tickets go without a question. For an open one, any answer but yes keeps it.
    if (!ticket.done &&
        ShowMessageBox(nullptr,
                       "This ticket still has games to play. Delete it anyway? Its cost is not "
                       "returned.",
                       kCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The later tickets move up a slot, so that the slots stay filled from the first.
    for (int32_t slot = player.position; slot < player.count; ++slot)
    {
        // Deleting the first of three writes the second to slot 0, the third to slot 1 and an
        // empty ticket to slot 2. The copies come from the cached list, which stays unchanged
        // until it is read again below.
        const KenoTicket moved = slot + 1 < player.count ? player.tickets[slot + 1] : KenoTicket{};
        game->StoreKenoTicket(player.name, moved, slot, 0);
    }
    const int32_t position = player.position;
    ReadTickets(player);
    // The same position now holds the ticket that followed. When the last one was deleted, the new
    // last is shown.
    if (player.count == 0)
        NewTicket();
    else
        ShowPosition(std::min(position, player.count - 1));
    RescanLounge();
}

void KenoTicketEditor::QuickPlay()
{
    // A draw in the lounge has its game already drawn but not ended, so drawing here would cut
    // into it.
    if (DrawRunning())
        return;
    // The number is fixed before the loop, since ending a game can change what GamesToResolve
    // returns.
    const int32_t games = GamesToResolve();
    for (int32_t played = 0; played < games; ++played)
    {
        // The same pair of calls that the lounge makes at the start and end of a draw, without the
        // balls between them.
        KenoDraw::DrawCurrentGame();
        KenoDraw::EndGame();
    }
    RescanLounge();
}

void KenoTicketEditor::SetInterval(int32_t minutes)
{
    Game* game = TheCasinoGame();
    if (!game)
        return;
    // The interval is kept in the record of seat 0, whichever player is using the editor.
    game->GetPlayerRecord(0)->kenoMinutes = static_cast<int8_t>(minutes);
    game->SavePlayerRecord(0);
    // Scheduling again makes the new interval count from now instead of after the draw already
    // set.
    KenoDraw::ScheduleNext();
}

// Both pop-ups report here and are told apart by item id alone, so their ids must not overlap.
void KenoTicketEditor::MenuItemChosen(int32_t id)
{
    if (id >= kFirstKindItem && id <= kFirstKindItem + KenoTicket::kLeftOrRight)
        return ChooseKind(id - kFirstKindItem);
    // The play menu holds actions rather than a choice, so its button reads Play whatever was
    // chosen.
    playButton->SetLabel("Play");
    if (id == kQuickPlayItem)
        return QuickPlay();
    for (std::size_t index = 0; index < kIntervalItems.size(); ++index)
        if (id == kIntervalItems[index])
            SetInterval(kIntervalMinutes[index]);
}

void KenoTicketEditor::Press(int32_t action)
{
    Player& player = Current();
    switch (action)
    {
        case KenoEditorButton::kNew:
            return NewTicket();
        case KenoEditorButton::kBuy:
            return Buy();
        case KenoEditorButton::kDelete:
            return DeleteTicket();
        case KenoEditorButton::kPreviousTicket:
            return ShowPosition(player.position - 1);
        case KenoEditorButton::kNextTicket:
            return ShowPosition(player.position + 1);
        case KenoEditorButton::kNextPlayer:
            if (playerCount < 2)
                return;
            // Steps round the listed players: with three, the one after index 2 is index 0.
            currentPlayer = (currentPlayer + 1) % playerCount;
            // The tickets are read before NewTicket, which takes its position from their count.
            ReadTickets(Current());
            return NewTicket();
        case KenoEditorButton::kClose:
            return CloseEditor();
        case KenoEditorButton::kPreviousGame:
            return drawPanel->Step(-1);
        case KenoEditorButton::kNextGame:
            return drawPanel->Step(1);
        default:
            return;
    }
}

void KenoTicketEditor::CloseEditor()
{
    // The pop-ups are closed first, so that neither stays open over a dialog that is gone.
    kindMenu->CloseAll();
    playMenu->CloseAll();
    Hide();
    Close();
}

// Reloads the held tickets after the game has changed them. Only slots already counted are read,
// so the count and the positions stay as they are.
void KenoTicketEditor::RefreshTickets()
{
    const Game* game = TheCasinoGame();
    if (!game || playerCount == 0)
        return;
    for (int32_t index = 0; index < playerCount; ++index)
    {
        Player& player = players[index];
        for (int32_t slot = 0; slot < player.count; ++slot)
            if (player.tickets[slot].firstGame != 0)
                game->GetKenoTicketsOf(player.name, &player.tickets[slot], slot);
    }
    // A ticket still being made up is left alone, so the typed count and the marked numbers are
    // not disturbed.
    if (IsTicketNew())
        return;
    Player& player = Current();
    // The working copy is replaced from the reloaded list, so the net, stamp and draw shown next
    // are the new ones.
    if (player.position < player.count)
        ticket = player.tickets[player.position];
    ShowTicket();
}
