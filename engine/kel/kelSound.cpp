#include "engine/kel/kelSound.h"

#include "engine/kel/kelHost.h"
#include "engine/kel/kelScript.h"
#include "engine/platform/Sounder.h"
#include "engine/platform/VApplication.h"

namespace
{
// The sounder is handed no spare value of its own.
constexpr int32_t kNoSpare = -1;
} // namespace

kelSound::kelSound(ResourceManager* givenManager)
    : manager(givenManager     ? givenManager
              : TheApplication ? TheApplication->GetResourceManager()
                               : nullptr)
{
}

void kelSound::SetResourceManager(ResourceManager* newManager)
{
    manager = newManager       ? newManager
              : TheApplication ? TheApplication->GetResourceManager()
                               : nullptr;
}

int32_t kelSound::Play(int32_t newNumber, int32_t, kelScript* script, int32_t newPosition)
{
    if (newNumber != -1)
        number = newNumber;
    if (newPosition != -1)
        position = newPosition;
    int32_t length = 0;
    Sounder* sounder = kelSounder();
    if (sounder && (kelSoundEffectsOn() || always))
    {
        Stop();
        length = sounder->PlaySound(number, manager, loopCount, &playId, kNoSpare, position,
                                    always ? 1 : 0);
    }
    // The script's timer counts frame ticks, the sound's length live ones.
    if (script)
        script->SetTicks(length + static_cast<int32_t>(kelLiveTick() - kelNow()));
    loopCount = 0;
    return length;
}

// Id 0 names no sound; free channels carry it too, so it is never handed on.
void kelSound::Stop()
{
    Sounder* sounder = kelSounder();
    if (sounder && playId != 0)
        sounder->EndSoundByPlayId(playId, 1);
    playId = 0;
}
