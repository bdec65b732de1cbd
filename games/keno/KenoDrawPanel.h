#pragma once

#include "casino/files/KenoTicket.h"

#include <array>
#include <cstdint>

class KenoEditorButton;
class KenoTicketEditor;
class kelPlane;
class kelText;
class kelView;

// The editor's look back at a ticket's draws: the numbers drawn in one of its games marked on
// the board, with arrows to the games before and after.
class KenoDrawPanel
{
public:
    static constexpr int32_t kHitView = 6086;
    static constexpr int32_t kNumbers = 80;

    KenoDrawPanel(KenoTicketEditor* editor, kelPlane* plane);
    ~KenoDrawPanel();

    void ShowDraw(const KenoTicket& ticket, int32_t player);
    void UpdateArrows();
    // -1 the game before, 1 the game after.
    void Step(int32_t direction);

    int32_t GetShownGame(int32_t player) const { return shownGames[player]; }
    kelText* GetGameText() const { return gameText; }
    kelView* GetHit(int32_t number) const { return hits[number - 1]; }
    KenoEditorButton* GetPreviousArrow() const { return previous; }
    KenoEditorButton* GetNextArrow() const { return next; }

private:
    void HideAll();
    void ShowGame(int32_t game);
    bool PreviousGameIsPlayed(int32_t p) const;

    KenoTicketEditor* editor;
    std::array<kelView*, kNumbers> hits{};
    kelText* gameText = nullptr;
    KenoEditorButton* previous = nullptr;
    KenoEditorButton* next = nullptr;
    int32_t first = 0;
    int64_t last = 0;
    int32_t player = 0;
    std::array<int32_t, 4> shownGames{};
};
