/*
 * Picks recorded lines and plays them on a mouth prop that the dealer owns. SayLine counts the
 * group's entries, lets the line cache choose one and passes it to PlaySync, which asks
 * WantsToSpeak and then starts a rail cycle. Both return 1 when a cycle was started, and 0 when
 * the caller's timer was set instead. Init has to come first, because without the mouth prop
 * PlaySync refuses every line.
 */
#include "casino/characters/CasinoDealer.h"

#include "casino/characters/Attitude.h"
#include "casino/room/Game.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelHost.h"
#include "engine/kel/kelRailCycle.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelSound.h"
#include "engine/kel/kelSyncData.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/Random.h"

#include <utility>

namespace
{
// Unless the attitude says otherwise, a large group offers only its first lines.
constexpr int32_t kCommonLines = 5;

// With attitude a the draws 0 to a - 1 pass, so the chance is a in kMostTalkative.
bool DrawBelowAttitude()
{
    return static_cast<int32_t>(RandomBelow(kMostTalkative)) < CurrentAttitude();
}

void WakeAfter(kelScript* caller, int32_t wait)
{
    if (caller)
        caller->SetTicks(wait);
}
} // namespace

CasinoDealer::CasinoDealer() = default;

CasinoDealer::~CasinoDealer()
{
    // The member is cleared before the delete, so a ForgetPart call made meanwhile finds nothing
    // to match.
    delete std::exchange(mouthProp, nullptr);
    DebugPrint("\nDealer used %d out of %d available cache-blocks\n", lineCache.CountBlocksInUse(),
               SituationCache::kBlocks);
}

void CasinoDealer::ForgetPart(kelFeature* part)
{
    if (part == mouthProp)
        mouthProp = nullptr;
}

void CasinoDealer::Init()
{
    kelActor::Init();
    if (!mouthProp)
    {
        mouthProp = new kelProp;
        mouthProp->SetOwner(this);
        mouthProp->SetPlane(plane);
        mouthProp->Init();
    }
    lineCache.Clear();
}

int32_t CasinoDealer::HandleEvent(kelEvent& event)
{
    if (event.type == kelEvent::kButtonUp)
        StopTalking();
    return 0;
}

void CasinoDealer::StopTalking()
{
    auto* cycle = mouthProp ? dynamic_cast<kelRailCycle*>(mouthProp->GetCycle()) : nullptr;
    if (!cycle || !cycle->IsBusy())
        return;
    if (kelSound* sound = kelGameSound())
        sound->Stop();
    if (cycle->IsBusy())
        cycle->Stop();
    else
        cycle->EndCycle();
}

int32_t CasinoDealer::SetForceSpeech(int32_t flag)
{
    return std::exchange(forcedSpeech, flag);
}

// Forced speech skips the attitude but not the voice switch. It is on by default, so the attitude
// counts only after SetForceSpeech(0).
int32_t CasinoDealer::WantsToSpeak()
{
    if (forcedSpeech)
        return voiceEnabled;
    if (!voiceEnabled || CurrentAttitude() == 0)
        return 0;
    return CurrentAttitude() >= kMostTalkative || DrawBelowAttitude() ? 1 : 0;
}

int32_t CasinoDealer::SayLine(int32_t group, kelScript* caller, int32_t wait)
{
    int32_t count = GetSyncEntryCount(syncBase + group);
    if (count <= 0)
    {
        WakeAfter(caller, wait);
        return 0;
    }
    const int32_t block = lineCache.FindBlock(group);
    // Of 8 lines, a draw that fails leaves the first 5 to choose from; one that passes offers all
    // 8.
    if (count > kCommonLines && CurrentAttitude() != kMostTalkative && !DrawBelowAttitude())
        count = kCommonLines;
    return PlaySync(group, lineCache.PickLine(block, count), caller, wait);
}

int32_t CasinoDealer::PlaySync(int32_t group, int32_t line, kelScript* caller, int32_t wait)
{
    if (!mouthProp || !WantsToSpeak())
    {
        WakeAfter(caller, wait);
        return 0;
    }
    DebugPrint("\nDealer playing sync: %d sub %d\n", syncBase + group, line);
    // Marked only after the refusal above, so a line the dealer declines to speak is not counted
    // as heard here.
    lineCache.MarkHeard(lineCache.FindBlock(group), line);
    // A line that is missing queues nothing, and the cycle ends at the next frame.
    auto* cycle = new kelRailCycle(caller);
    mouthProp->SetCycle(cycle);
    cycle->QueueSync(syncBase + group, line);
    return 1;
}
