/*
 * Marks the numbers of one drawn game on the ticket editor's board and steps from game to game
 * within a ticket. ShowDraw takes in the ticket's range and picks the game to begin with, ShowGame
 * puts it on the screen, and UpdateArrows then decides which way one may step. Step relies on the
 * range and player that ShowDraw left behind, so ShowDraw comes first. The shown game is kept per
 * player and within the cycle of 1000, while last may run beyond it.
 */
#include "games/keno/KenoDrawPanel.h"

#include "casino/room/Game.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "games/keno/KenoEditorButton.h"
#include "games/keno/KenoTicketEditor.h"

#include <cstdio>
#include <tuple>
#include <utility>

namespace
{
constexpr int32_t kHitPriority = 4;
constexpr int32_t kTextX = 420;
constexpr int32_t kTextY = 80;
constexpr int32_t kTextFont = 45;
constexpr int32_t kPreviousX = 420;
constexpr int32_t kNextX = 470;
constexpr int32_t kArrowY = 104;
constexpr int32_t kPreviousView = 6087;
constexpr int32_t kNextView = 6088;

void Switch(KenoEditorButton* arrow, bool on)
{
    on ? arrow->Enable() : arrow->Disable();
    on ? arrow->Show() : arrow->Hide();
}

// Brings a game counted past the end of the cycle back into it: 1003 becomes 3, and 1000 stays
// 1000. One subtraction is enough for a ticket that runs into the next cycle once.
int32_t Reduced(int64_t game)
{
    return static_cast<int32_t>(game > KenoHistory::kGames ? game - KenoHistory::kGames : game);
}
} // namespace

KenoDrawPanel::KenoDrawPanel(KenoTicketEditor* owner, kelPlane* plane) : editor(owner)
{
    for (int32_t number = 1; number <= kNumbers; ++number)
    {
        auto* hit = new kelView;
        hit->SetPlane(plane);
        // The mark starts two pixels left of and above the number's box. Its priority 4 lies
        // between the 3 of the boxes and the 5 of the overlay.
        hit->InitAt(kHitView, KenoTicketEditor::NumberX(number) - 2,
                    KenoTicketEditor::NumberY(number) - 2, kHitPriority);
        hits[number - 1] = hit;
    }
    gameText = new kelText;
    gameText->SetPlane(plane);
    gameText->SetFont(kTextFont);
    gameText->SetWidth(60);
    gameText->SetHeight(20);
    gameText->InitAt(kTextX, kTextY, 2);
    previous = new KenoEditorButton(editor, KenoEditorButton::kPreviousGame);
    next = new KenoEditorButton(editor, KenoEditorButton::kNextGame);
    for (auto [arrow, view, x] :
         {std::tuple{previous, kPreviousView, kPreviousX}, std::tuple{next, kNextView, kNextX}})
    {
        arrow->SetPlane(plane);
        arrow->SetView(view);
        arrow->InitButton(0, 0);
        arrow->MoveTo(x, kArrowY);
        arrow->SetPriority(2);
    }
    HideAll();
}

KenoDrawPanel::~KenoDrawPanel()
{
    for (kelView*& hit : hits)
        delete std::exchange(hit, nullptr);
    delete std::exchange(gameText, nullptr);
    delete std::exchange(previous, nullptr);
    delete std::exchange(next, nullptr);
}

void KenoDrawPanel::HideAll()
{
    gameText->Hide();
    for (kelView* hit : hits)
        hit->Hide();
    Switch(previous, false);
    Switch(next, false);
}

bool KenoDrawPanel::PreviousGameIsPlayed(int32_t p) const
{
    // The game is tried as it stands and again one cycle later. For a ticket from 995 to 1004 and
    // p = 2, the first test fails but 1002 is within.
    const auto within = [&](int64_t game) { return first <= game && game <= last; };
    return within(p) || within(int64_t{p} + KenoHistory::kGames);
}

void KenoDrawPanel::ShowDraw(const KenoTicket& ticket, int32_t forPlayer)
{
    const Game* game = TheCasinoGame();
    player = forPlayer;
    first = ticket.firstGame;
    last = ticket.LastGame();
    HideAll();
    // A new ticket has first game 0 and stops here, with the panel already blank from HideAll.
    if (!game || first < 1 || first > KenoHistory::kGames)
        return;
    const int32_t p = game->GetPreviousKenoGame();
    int32_t shown = Reduced(last);
    // An open ticket none of whose games is drawn yet has nothing to show: its first game is
    // the coming one, or the one after when it was bought during a draw.
    if (!ticket.done)
    {
        if (first == game->GetKenoHistory().GetGameNumber() || !PreviousGameIsPlayed(p))
            return;
        // An open ticket begins at the latest drawn game, a finished one at its last.
        shown = p;
    }
    ShowGame(shown);
}

void KenoDrawPanel::ShowGame(int32_t shown)
{
    Game* game = TheCasinoGame();
    shownGames[player] = shown;
    char text[16];
    std::snprintf(text, sizeof text, "%04d", shown);
    gameText->SetText(text);
    // With a single game there is nothing to tell apart, so its number stays hidden.
    last > first ? gameText->Show() : gameText->Hide();
    for (kelView* hit : hits)
        hit->Hide();
    for (const uint8_t number : game->GetKenoHistory().GetDraw(shown))
        if (number >= 1 && number <= kNumbers)
            hits[number - 1]->Show();
    UpdateArrows();
}

void KenoDrawPanel::UpdateArrows()
{
    const Game* game = TheCasinoGame();
    Switch(previous, false);
    Switch(next, false);
    if (!game || last <= first)
        return;
    const int32_t p = game->GetPreviousKenoGame();
    const int32_t shown = shownGames[player];
    Switch(previous, shown != first);
    // Both forms of the last game are compared, since shown is kept within the cycle: a ticket
    // from 998 to 1002 ends when shown is 2.
    if (shown == last || shown == Reduced(last))
        return;
    // While the latest draw belongs to the ticket, stepping stops there, because the ticket's
    // later games have no numbers yet.
    Switch(next, !PreviousGameIsPlayed(p) || shown != p);
}

// The games of a ticket run on past 1000, so stepping wraps with them.
void KenoDrawPanel::Step(int32_t direction)
{
    const int32_t shown = shownGames[player];
    // The ticket's own range is not tested here; hidden and disabled arrows keep the steps inside
    // it.
    int32_t target = shown + direction;
    if (target < 1)
        target = KenoHistory::kGames;
    if (target > KenoHistory::kGames)
        target = 1;
    ShowGame(target);
}
