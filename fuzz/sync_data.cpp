// Lip-sync data on arbitrary bytes: the SYNC reader, then a rail cycle queuing and speaking its
// entries must stay inside the resource, the queue and the pairs, however long its ticks run.

#include "engine/kel/kelProp.h"
#include "engine/kel/kelRailCycle.h"
#include "engine/platform/ResourceManager.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "tests/engine/kel/SceneApplication.h"
#include "tests/engine/kel/TestResources.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
constexpr int32_t kSync = 700;
// Far enough for the longest pair to pass at every step: 65535 ticks.
constexpr uint64_t kStepMilliseconds = 20 * 60 * 1000;
constexpr int kSteps = 8;

struct Scene
{
    Scene()
    {
        folder = MakeScratchProgramFolder("tavrin-sync");
        WriteFile(SyncPath(), {});
        SetPlatform(&platform);
        application = new SceneApplication;
        game = new SceneGame;
        TheGame = game;
    }

    std::string SyncPath() const
    {
        return (folder / "resource" / (std::to_string(kSync) + ".RLS")).string();
    }

    std::filesystem::path folder;
    HeadlessPlatform platform;
    SceneApplication* application = nullptr;
    SceneGame* game = nullptr;
};

Scene* scene = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    scene = new Scene;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WriteFile(scene->SyncPath(), std::vector<uint8_t>(data, data + size));
    TheApplication->GetResourceManager()->Purge(0);

    auto* prop = new kelProp;
    auto* cycle = new kelRailCycle;
    prop->SetCycle(cycle);
    const uint8_t choice = size > 2 ? data[2] : 0;
    for (int32_t index : {choice % 5 - 1, choice % 3, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
        cycle->QueueSync(kSync, index);
    cycle->QueueRandomSync(kSync);
    GetSyncEntryCount(kSync);
    if (choice & 1)
        cycle->Stop();
    for (int step = 0; step < kSteps && prop->GetCycle(); ++step)
    {
        scene->platform.Advance(step == 0 ? 17 : kStepMilliseconds);
        prop->Update();
    }
    delete prop;
    return 0;
}
