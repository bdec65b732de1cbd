#pragma once

#include "engine/kel/kelObject.h"

class VPMachine;
class VPPlayer;
class kelView;

// One visit to the video poker room: the player, the machine and the glass over its front.
class VideoPoker : public kelObject
{
public:
    static constexpr int32_t kBackdropView = 1079;
    static constexpr int32_t kLesson = 8;
    static constexpr int32_t kStrategyLesson = 9;

    VideoPoker();
    ~VideoPoker() override;

    void Setup();
    // The room script waits: the tutorial follows the hand and a broke player is offered help.
    void BecomeIdle();
    void CheckBroke();
    void ShowStrategy();

    VPPlayer* GetPlayer() const { return player; }
    VPMachine* GetMachine() const { return machine; }

private:
    VPPlayer* player = nullptr;
    VPMachine* machine = nullptr;
    kelView* backdrop = nullptr;
};

extern VideoPoker* TheVideoPoker;
