#pragma once

#include "casino/room/CasinoRoom.h"

#include <array>
#include <cstdint>

class Keno;
class KenoAnimator;

// Room 2, the keno lounge: pays the winnings the seated humans won while away, counts down to
// each draw on its board and runs the draw. Draws happen only while the lounge is open.
class KenoRoom : public CasinoRoom
{
public:
    static constexpr int32_t kRoomNumber = 2;
    static constexpr int32_t kPicture = 6055;
    static constexpr int32_t kSong = 101001;
    static constexpr int32_t kDrawSound = 101017;
    static constexpr int32_t kTicksPerBall = 30;
    // The Options items that open the settings dialog, shut while a draw runs.
    static constexpr std::array<int32_t, 3> kSettingsItems{104, 102, 128};

    KenoRoom();
    ~KenoRoom() override;

    void Init() override;
    void Update() override;
    void ApplyGameRules() override;

    // The room script's first state.
    void BuildBoard();
    void StartDraw();
    void FinishDraw();

    int32_t IsDrawRunning() const { return drawRunning; }
    int32_t GetDrawCount() const { return drawCount; }
    Keno* GetKeno() const { return keno; }
    KenoAnimator* GetAnimator() const { return animator; }

private:
    void PayPendingWinnings();
    void StepDraw();
    void EnableSettingsItems(bool on);

    Keno* keno = nullptr;
    KenoAnimator* animator = nullptr;
    int32_t drawRunning = 0;
    // Balls shown so far in the running draw.
    int32_t drawCount = 0;
    int32_t drawStartTick = 0;
};

extern KenoRoom* TheKenoRoom;
