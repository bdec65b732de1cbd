/*
 * Holds at most one speech pack open for the whole program and swaps it when a situation needs the
 * other one. Select opens the pack and lists the voice that reads from it; Close detaches the
 * listed voices and then destroys the pack. A voice must be passed to Forget before it is deleted,
 * or Close would call through a dead pointer.
 */
#include "casino/characters/SpeechPack.h"

#include "engine/kel/kelSound.h"
#include "engine/platform/ResourceManager.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
constexpr const char* kCardTablePack = "bchars.prf";
constexpr const char* kPokerPack = "pchars.prf";
// Searched before the pack itself.
constexpr const char* kFrontPack = "nchars.prf";
constexpr int32_t kFirstPokerSituation = 200;
constexpr int32_t kFirstSharedSituation = 300;

std::unique_ptr<ResourceManager>& Pack()
{
    static std::unique_ptr<ResourceManager> pack;
    return pack;
}

std::vector<kelSound*>& Voices()
{
    static std::vector<kelSound*> voices;
    return voices;
}

// Null: any pack will do.
const char* WantedPack(int32_t situation)
{
    // Situation 199 wants the card table pack, 200 to 299 the poker pack, and 300 onwards accepts
    // whichever is open.
    if (situation < kFirstPokerSituation)
        return kCardTablePack;
    return situation < kFirstSharedSituation ? kPokerPack : nullptr;
}
} // namespace

ResourceManager* SpeechPack::Select(int32_t situation, kelSound* voice)
{
    const char* wanted = WantedPack(situation);
    // With nothing open, a situation that accepts any pack gets the poker one.
    if (!Pack())
        Open(wanted ? wanted : kPokerPack);
    else if (wanted && std::strcmp(CurrentName(), wanted) != 0)
    {
        // Closing detaches every listed voice, so only the voice passed to this call is attached
        // to the new pack.
        Close();
        Open(wanted);
    }
    if (voice)
    {
        voice->SetResourceManager(Pack().get());
        // A voice that speaks repeatedly is listed once.
        if (std::find(Voices().begin(), Voices().end(), voice) == Voices().end())
            Voices().push_back(voice);
    }
    return Pack().get();
}

ResourceManager* SpeechPack::Current()
{
    return Pack().get();
}

const char* SpeechPack::CurrentName()
{
    const char* name = Pack() ? Pack()->GetName() : nullptr;
    return name ? name : "";
}

void SpeechPack::Close()
{
    // Voices let go of the pack while it still exists; the reset below invalidates pointers that
    // Select or Current returned.
    for (kelSound* voice : Voices())
        voice->SetResourceManager(nullptr);
    Voices().clear();
    Pack().reset();
}

void SpeechPack::Forget(kelSound* voice)
{
    Voices().erase(std::remove(Voices().begin(), Voices().end(), voice), Voices().end());
}

void SpeechPack::Open(const char* name)
{
    Pack() = std::make_unique<ResourceManager>(name);
    Pack()->OpenNamedPackage(kFrontPack);
}
