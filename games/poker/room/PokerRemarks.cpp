/*
 * Turns a remark into a spoken line and makes sure the waiting script goes on. Say picks the
 * situation, records it, and hands line and script to the character; with no character it wakes
 * the script itself.
 */
#include "games/poker/room/PokerRemarks.h"

#include "casino/bank/Gambler.h"
#include "casino/characters/BoardCharacter.h"
#include "engine/kel/kelScript.h"
#include "engine/platform/Random.h"

namespace
{
// The poker situations have no common situation to fall back on.
constexpr int32_t kNoCommonSituation = -1;
constexpr double kNoCommonChance = 0.0;
constexpr int32_t kWakeAtOnce = 0;
} // namespace

PokerRemarks::PokerRemarks(Gambler& seat) : character(seat.GetCharacter()) {}

PokerRemarks::Line PokerRemarks::Choose(const Remark& remark)
{
    // A single-situation remark returns before RandomBelow, so it does not use up a random number.
    if (remark.onZero == remark.onOne)
        return {remark.onZero, remark.importance};
    return {RandomBelow(2) == 0 ? remark.onZero : remark.onOne, remark.importance};
}

void PokerRemarks::CallSlot2Safely(kelScript* script)
{
    // A null script is allowed and means that nobody is waiting.
    if (script)
        script->SetTicks(kWakeAtOnce);
}

void PokerRemarks::Say(const Remark& remark, kelScript* script)
{
    // Recorded before the character is checked, so GetLastLine tells the chosen line even when
    // nobody can speak it.
    lastLine = Choose(remark);
    if (!character)
    {
        CallSlot2Safely(script);
        return;
    }
    character->DoLipSyncComplete(lastLine.situation, kNoCommonSituation, kNoCommonChance,
                                 lastLine.importance, script, kWakeAtOnce);
}
