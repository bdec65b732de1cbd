#pragma once

#include "engine/kel/kelScript.h"
#include "engine/kel/kelScriptLink.h"

#include <cstdint>

class BoardCharacter;

// Keeps a character's portrait alive on its body prop: idle lip sync, blinks and habits (states
// 0 to 11), and the remarks (states 30 to 33), each waiting on a rail cycle that ends at once
// when its lines are missing.
class CharacterScript : public kelScript
{
public:
    static constexpr int32_t kRemarkStart = 30;
    static constexpr int32_t kRemarkLast = 33;

    CharacterScript(BoardCharacter* character, uint32_t lastRemarkEnd);
    // A caller still waiting for a remark is woken.
    ~CharacterScript() override;

    void ChangeState(int32_t newState) override;

    // From the next frame: speaks line `line` of SYNC `syncNumber`, then wakes `caller` no
    // sooner than `wait` ticks after `startTime` (timer ticks).
    void StartRemark(int32_t syncNumber, int32_t line, kelScript* caller, int32_t wait,
                     uint32_t startTime);
    // Ends the remark at once, waking its caller no sooner than its wait; the idle animation
    // resumes after a pause.
    void Interrupt();
    bool IsInRemark() const { return inRemark; }
    uint32_t GetLastRemarkEnd() const { return lastRemarkEnd; }

private:
    void Idle();
    void Pause();
    void Habit();
    void Speak();
    void EndRemark();
    // The caller's timer is set to what is left of the remark's wait.
    void WakeCaller();
    void ShowBody();

    BoardCharacter* character;
    uint32_t lastRemarkEnd;
    int32_t syncNumber = 0;
    int32_t line = 0;
    kelScriptLink caller;
    int32_t wait = 0;
    uint32_t startTime = 0;
    int32_t speak = 0;
    bool inRemark = false;
};
