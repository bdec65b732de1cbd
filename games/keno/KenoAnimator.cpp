/*
 * Builds the lounge board's pieces once and afterwards only shows, hides or changes them. Two
 * flows run over them: UpdateClock polls the time to the next draw, redraws the clock when the
 * second changes and turns the rotating pictures, while BeginDraw, ShowBall and EndDraw present a
 * draw. BeginDraw must come before ShowBall, which looks its number up in the draw kept there. The
 * ticket hand is kept in step, its marks cleared at the start and set with each ball.
 */
#include "games/keno/KenoAnimator.h"

#include "casino/room/Game.h"
#include "engine/kel/kelForward.h"
#include "engine/kel/kelText.h"
#include "engine/platform/ResourceManager.h"
#include "engine/platform/VApplication.h"
#include "games/keno/KenoDraw.h"
#include "games/keno/KenoGameNumberDisplay.h"
#include "games/keno/KenoTicketHand.h"

#include <cstdio>
#include <utility>

namespace
{
constexpr int32_t kClockX = 247;
constexpr int32_t kClockY = 203;
constexpr int32_t kClockWidth = 134;
constexpr int32_t kClockHeight = 40;
constexpr int32_t kClockAlignment = kelText::kAlignCentre | kelText::kAlignMiddle;
constexpr int32_t kClockPriority = 10;
constexpr int32_t kPiecePriority = 20;
constexpr int32_t kBallPriority = 30;
constexpr int32_t kFramePriority = 5;
constexpr int32_t kCyclePeriod = 6;
// Has to stay a sixtieth of KenoDraw::kTicksPerMinute, or the seconds on the clock would not run
// from 0 to 59.
constexpr int32_t kTicksPerSecond = 60;
constexpr int32_t kSecondsPerTurn = 3;
// The number display and the two rotating views. Rotate indexes the views with phase - 1, so a
// larger value would run past the array.
constexpr int32_t kPhases = 3;
// The rotating pictures stand where the game number does.
constexpr int32_t kRotatingX = 270;
constexpr int32_t kRotatingY = 150;
// The balls of a draw line up in five rows of four left of the board.
constexpr int32_t kBallX = 30;
constexpr int32_t kBallY = 200;
constexpr int32_t kBallStep = 44;
constexpr int32_t kBallsInRow = 4;
struct Place
{
    int32_t x;
    int32_t y;
};
constexpr Place kCyclingPlace{40, 40};
constexpr Place kHopperPlace{120, 40};
constexpr Place kChutePlace{200, 40};
constexpr Place kCallPlace{40, 120};
constexpr Place kFramePlace{280, 230};

// The caller owns the result and decides when to show it.
template <class Feature> Feature* Make(int32_t view, Place place, int32_t priority)
{
    auto* made = new Feature;
    made->InitAt(view, place.x, place.y, priority);
    return made;
}
} // namespace

KenoAnimator::KenoAnimator()
{
    clock = new kelText;
    clock->SetFont(kClockFont);
    clock->SetWidth(kClockWidth);
    clock->SetHeight(kClockHeight);
    clock->SetAlignment(kClockAlignment);
    clock->InitAt(kClockX, kClockY, kClockPriority);
    rotating[0] = Make<kelView>(kFirstRotatingView, {kRotatingX, kRotatingY}, kPiecePriority);
    rotating[1] = Make<kelView>(kSecondRotatingView, {kRotatingX, kRotatingY}, kPiecePriority);
    numberDisplay = new KenoGameNumberDisplay;
    // Rows fill from the left: order 7 is column 3 of row 1, at x = 30 + 44 * 3 = 162 and y = 200
    // + 44 = 244.
    for (int32_t order = 0; order < kBalls; ++order)
        balls[order] = Make<kelView>(kBallView,
                                     {kBallX + kBallStep * (order % kBallsInRow),
                                      kBallY + kBallStep * (order / kBallsInRow)},
                                     kBallPriority);
    cyclingPiece = Make<kelProp>(kCyclingPiece, kCyclingPlace, kPiecePriority);
    cyclingPiece->SetCyclePeriod(kCyclePeriod);
    cyclingPiece->SetCycle(new kelForward);
    hopperPiece = Make<kelProp>(kHopperPiece, kHopperPlace, kPiecePriority);
    chutePiece = Make<kelView>(kChutePiece, kChutePlace, kPiecePriority);
    // Without an application or a resource manager only the preloading is skipped.
    if (ResourceManager* resources =
            TheApplication ? TheApplication->GetResourceManager() : nullptr)
    {
        resources->Preload(kResourceTex, kCallPicture);
        // One view for each of the 20 balls, as ShowBall switches the call piece to a different
        // one every time.
        for (int32_t view = kFirstCallView; view <= kLastCallView; ++view)
            resources->Preload(kResourceTex, view);
    }
    callPiece = Make<kelProp>(kFirstCallView, kCallPlace, kPiecePriority);
    boardFrame = Make<kelView>(kBoardFrame, kFramePlace, kFramePriority);
    boardFrame->Show();
    ticketHand = new KenoTicketHand;
    Init();
}

KenoAnimator::~KenoAnimator()
{
    delete std::exchange(ticketHand, nullptr);
    delete std::exchange(clock, nullptr);
    for (kelView*& view : rotating)
        delete std::exchange(view, nullptr);
    delete std::exchange(numberDisplay, nullptr);
    for (kelView*& ball : balls)
        delete std::exchange(ball, nullptr);
    delete std::exchange(cyclingPiece, nullptr);
    delete std::exchange(hopperPiece, nullptr);
    delete std::exchange(chutePiece, nullptr);
    delete std::exchange(callPiece, nullptr);
    delete std::exchange(boardFrame, nullptr);
}

void KenoAnimator::Start()
{
    // These match the 0:00 put up below, so UpdateClock leaves the clock alone until the time left
    // differs from it.
    minutesShown = 0;
    secondsShown = 0;
    phase = 0;
    ShowClock(0, 0);
    clock->Show();
    const Game* game = TheCasinoGame();
    ShowGameNumber(game ? game->GetKenoHistory().GetGameNumber() : 1);
}

void KenoAnimator::ShowClock(int32_t minutes, int32_t seconds)
{
    // Just holds two of the longest 32-bit values, 11 characters each, with the colon and the
    // terminator.
    char text[24];
    std::snprintf(text, sizeof text, "%d:%02d", minutes, seconds);
    clock->SetText(text);
}

void KenoAnimator::ShowGameNumber(int32_t number)
{
    // Remembered so that UpdateClock sets the display again only when the game number changes.
    gameShown = number;
    numberDisplay->SetNumber(number);
    numberDisplay->Show();
}

void KenoAnimator::UpdateClock()
{
    const int32_t remaining = KenoDraw::TicksToNextDraw();
    const int32_t minutes = remaining / KenoDraw::kTicksPerMinute;
    // With 9000 ticks left, minutes is 2 and the other 1800 ticks make 30 seconds, shown as 2:30.
    const int32_t seconds = (remaining - minutes * KenoDraw::kTicksPerMinute) / kTicksPerSecond;
    const Game* game = TheCasinoGame();
    if (game && game->GetKenoHistory().GetGameNumber() != gameShown)
        ShowGameNumber(game->GetKenoHistory().GetGameNumber());
    // However often this is called, the code below runs once for each change of the displayed
    // time. Without this return, Rotate would run on every call during a second divisible by 3.
    if (minutes == minutesShown && seconds == secondsShown)
        return;
    minutesShown = minutes;
    secondsShown = seconds;
    ShowClock(minutes, seconds);
    if (seconds % kSecondsPerTurn == 0)
        Rotate();
}

void KenoAnimator::Rotate()
{
    // Phase 0 is the game number, 1 and 2 are the two pictures. All three are hidden first, so the
    // last one need not be known.
    phase = (phase + 1) % kPhases;
    numberDisplay->Hide();
    rotating[0]->Hide();
    rotating[1]->Hide();
    if (phase == 0)
        numberDisplay->Show();
    else
        rotating[phase - 1]->Show();
}

void KenoAnimator::RescanTickets()
{
    if (ticketHand)
        ticketHand->Rescan();
}

void KenoAnimator::BeginDraw(const KenoHistory::Draw& draw)
{
    // A copy, because the balls are shown one by one in later calls.
    shownDraw = draw;
    ShowClock(0, 0);
    for (kelView* ball : balls)
        ball->Hide();
    ticketHand->HideMarks();
    ShowDrawPieces(true);
}

void KenoAnimator::ShowBall(int32_t order)
{
    if (order < 0 || order >= kBalls)
        return;
    const int32_t number = shownDraw[order];
    // Number 17 is cel 16. The cel follows the number, while the call view below follows the
    // order: the fifth ball, order 4, takes view 6037.
    balls[order]->SetCel(number - 1);
    balls[order]->Show();
    callPiece->SetView(kFirstCallView + order);
    ticketHand->ShowMark(number);
}

void KenoAnimator::EndDraw()
{
    ShowDrawPieces(false);
}

void KenoAnimator::ShowDrawPieces(bool shown)
{
    // The array holds base pointers so that views and props can share one loop.
    for (kelView* piece : std::array<kelView*, 4>{cyclingPiece, hopperPiece, chutePiece, callPiece})
        shown ? piece->Show() : piece->Hide();
    if (shown)
        callPiece->SetCel(0);
}
