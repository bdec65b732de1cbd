#pragma once

#include "casino/files/KenoHistory.h"
#include "engine/kel/kelProp.h"

#include <array>
#include <cstdint>

class KenoGameNumberDisplay;
class KenoTicketHand;
class kelText;
class kelView;

// The lounge's board: the countdown to the next draw, the game number in turn with two
// pictures, the balls of the last draw, the draw's moving pieces and the ticket viewer.
class KenoAnimator : public kelProp
{
public:
    static constexpr int32_t kClockFont = 44;
    static constexpr int32_t kFirstRotatingView = 6057;
    static constexpr int32_t kSecondRotatingView = 6056;
    static constexpr int32_t kBallView = 6027;
    static constexpr int32_t kBalls = 20;
    static constexpr int32_t kCyclingPiece = 6025;
    static constexpr int32_t kHopperPiece = 6026;
    static constexpr int32_t kChutePiece = 6058;
    static constexpr int32_t kFirstCallView = 6033;
    static constexpr int32_t kLastCallView = 6052;
    static constexpr int32_t kCallPicture = 6059;
    static constexpr int32_t kBoardFrame = 6060;

    KenoAnimator();
    ~KenoAnimator() override;

    void Start();
    void UpdateClock();
    void RescanTickets();

    // The draw as the lounge shows it: the pieces come up, then one ball at a time.
    void BeginDraw(const KenoHistory::Draw& draw);
    void ShowBall(int32_t order);
    void EndDraw();

    kelText* GetClock() const { return clock; }
    kelView* GetRotatingView(int32_t index) const { return rotating[index]; }
    KenoGameNumberDisplay* GetNumberDisplay() const { return numberDisplay; }
    KenoTicketHand* GetTicketHand() const { return ticketHand; }
    kelView* GetBall(int32_t order) const { return balls[order]; }
    kelProp* GetCallPiece() const { return callPiece; }
    int32_t GetPhase() const { return phase; }

private:
    void ShowClock(int32_t minutes, int32_t seconds);
    void ShowGameNumber(int32_t number);
    void Rotate();
    void ShowDrawPieces(bool shown);

    kelText* clock = nullptr;
    int32_t minutesShown = 0;
    int32_t secondsShown = 0;
    int32_t phase = 0;
    int32_t gameShown = 0;
    std::array<kelView*, 2> rotating{};
    KenoGameNumberDisplay* numberDisplay = nullptr;
    std::array<kelView*, kBalls> balls{};
    kelProp* cyclingPiece = nullptr;
    kelProp* hopperPiece = nullptr;
    kelView* chutePiece = nullptr;
    kelProp* callPiece = nullptr;
    kelView* boardFrame = nullptr;
    KenoTicketHand* ticketHand = nullptr;
    KenoHistory::Draw shownDraw{};
};
