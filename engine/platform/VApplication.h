#pragma once

#include "engine/platform/Object.h"

#include <cstdint>

class kelGame;
class List;
class Random;
class ResourceManager;
class Sounder;
class VIniFile;
class Timer;
class Window;

// Owns the platform services and runs the game. Between construction and Run only the random
// generator, the manager list and the settings object exist.
class VApplication : public Object
{
public:
    VApplication();
    ~VApplication() override;

    // The program registers the maker of its game before it starts; the engine knows no game.
    using GameMaker = kelGame* (*)();
    static void SetGameMaker(GameMaker maker);

    // Creates the services and the game, runs the game loop until it quits, deletes them; the
    // exit code (1 without a game).
    virtual int32_t Run();
    // Once per frame: the sound service and at most one window message.
    virtual void Idle();
    virtual void BeginBusy() = 0;
    virtual void EndBusy() = 0;

    // Frees cached resources until the bytes in use are at most `target`: -1 means the memory
    // budget, 0 every unlocked resource.
    void PurgeResources(int64_t target);

    // None outside Run: players then stay silent.
    Sounder* GetSounder() const { return sounder; }
    Timer* GetTimer() const { return timer; }
    Window* GetWindow() const { return window; }
    ResourceManager* GetResourceManager() const { return resourceManager; }
    List* GetManagerList() const { return managerList; }
    VIniFile* GetSettings() const { return settings; }
    Random* GetRandom() const { return random; }
    bool IsBusy() const { return busy != 0; }

protected:
    Sounder* sounder = nullptr;
    Timer* timer = nullptr;
    Window* window = nullptr;
    ResourceManager* resourceManager = nullptr;
    List* managerList = nullptr;
    VIniFile* settings = nullptr;
    Random* random = nullptr;
    int32_t busy = 0;
    int32_t exitCode = 0;
};

extern VApplication* TheApplication;

// Read once at start from the settings; "UseDirectDraw" defaults to 1, the others to 0.
extern int32_t OutputResources;
extern int32_t ListResources;
extern int32_t ChangeDisplay;
extern int32_t UseDirectDraw;

inline constexpr int kPatchVersionSize = 32;
extern char PatchVersionText[kPatchVersionSize];
