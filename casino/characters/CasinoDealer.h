#pragma once

#include "casino/characters/SituationCache.h"
#include "engine/kel/kelActor.h"

#include <cstdint>

class kelScript;

// The base of the talking staff at the tables: an actor with a mouth prop that follows the
// lip sync of recorded lines. The lines of group g are the entries of SYNC (sync base + g) in
// the default resources; a group's lines do not repeat until all have been heard. A click that
// reaches the dealer while it talks silences it, and still passes on.
class CasinoDealer : public kelActor
{
public:
    CasinoDealer();
    ~CasinoDealer() override;

    void Init() override;
    // Never claims the event.
    int32_t HandleEvent(kelEvent& event) override;

    virtual int32_t WantsToSpeak();
    // An unheard line of the group; without lines the caller's timer is set to `wait`.
    virtual int32_t SayLine(int32_t group, kelScript* caller, int32_t wait);
    // Plays the line when the dealer wants to speak, waking the caller at its end; otherwise
    // the caller's timer is set to `wait` at once.
    virtual int32_t PlaySync(int32_t group, int32_t line, kelScript* caller, int32_t wait);

    // Ends the line being spoken, waking its caller.
    void StopTalking();
    // The previous value.
    int32_t SetForceSpeech(int32_t flag);
    void SetVoiceEnabled(int32_t flag) { voiceEnabled = flag; }
    void SetSyncBase(int32_t base) { syncBase = base; }
    int32_t GetSyncBase() const { return syncBase; }
    kelProp* GetMouthProp() const { return mouthProp; }
    SituationCache& GetLineCache() { return lineCache; }

protected:
    void ForgetPart(kelFeature* part) override;

    int32_t syncBase = 0;
    kelProp* mouthProp = nullptr;
    int32_t voiceEnabled = 1;
    int32_t forcedSpeech = 1;
    SituationCache lineCache;
};
