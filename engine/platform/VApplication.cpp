/*
 * Builds the application's lasting objects, runs one game among services made for that run, and
 * takes them down again. The constructor and destructor look after the random generator, manager
 * list and settings, while Run makes and deletes the timer, resource manager, window and sounder
 * around the game. Memory requests come back in through a purge hook, which finds the application
 * by its global pointer and walks the manager list. SetGameMaker must be called before Run, or
 * there is no game to play.
 */
#include "engine/platform/VApplication.h"

#include "engine/kel/kelGame.h"
#include "engine/platform/CountedAllocator.h"
#include "engine/platform/IniFile.h"
#include "engine/platform/List.h"
#include "engine/platform/Random.h"
#include "engine/platform/ResourceManager.h"
#include "engine/platform/Sounder.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/Timer.h"
#include "engine/platform/Window.h"

#include <cstring>
#include <sys/stat.h>

VApplication* TheApplication = nullptr;
int32_t OutputResources = 0;
int32_t ListResources = 0;
int32_t ChangeDisplay = 0;
int32_t UseDirectDraw = 1;
char PatchVersionText[kPatchVersionSize] = "0.0.0.0";

namespace
{
VApplication::GameMaker TheGameMaker = nullptr;

// The constructor installs this hook while TheApplication can still be null; a purge requested
// then does nothing.
void PurgeApplicationResources(int32_t target)
{
    if (TheApplication)
        TheApplication->PurgeResources(target);
}
} // namespace

void VApplication::SetGameMaker(GameMaker maker)
{
    TheGameMaker = maker;
}

VApplication::VApplication()
{
    TheGame = nullptr;
    random = new Random;
    if (random)
        random->Seed(ClockSeed());
    SetApplicationRandom(random);
    managerList = new List;
    settings = new IniFile((ProgramFolder + kSettingsFileName).c_str(), kSettingsSection);
    SetResourcePurger(PurgeApplicationResources);

    // The drive letter is stored as its character code, so 'D' is written as 68.
    if (settings && DataDiscDrive != 0)
        settings->WriteInt("CDDrive", static_cast<unsigned char>(DataDiscDrive));

    IniFile patch((ProgramFolder + "valtek.inf").c_str(), "Ident");
    patch.GetString("PatchVersion", "0.0.0.0", PatchVersionText, kPatchVersionSize);

    if (settings)
    {
        OutputResources = settings->GetInt("OutputResources", 0);
        ListResources = settings->GetInt("ListResources", 0);
        ChangeDisplay = settings->GetInt("ChangeDisplay", 0);
        UseDirectDraw = settings->GetInt("UseDirectDraw", 1);
    }
    if (OutputResources != 0)
        mkdir("prfout", 0755);
}

VApplication::~VApplication()
{
    // The hook goes first, so that no purge can walk the manager list once it is deleted.
    SetResourcePurger(nullptr);
    delete settings;
    SetApplicationRandom(nullptr);
    delete random;
    delete managerList;
}

int32_t VApplication::Run()
{
    timer = new Timer;
    resourceManager = new ResourceManager(nullptr);
    window = new Window;
    sounder = new Sounder;
    kelGame* game =
        timer && resourceManager && window && sounder && TheGameMaker ? TheGameMaker() : nullptr;
    TheGame = game;
    if (game)
    {
        window->Create();
        game->Play();
    }
    else
        exitCode = 1; // the allocator has shown "Out Of Memory!", or no game was registered

    // The sounder goes first, while the sounds it still holds can be given back.
    delete sounder;
    // Each pointer is cleared straight after its delete, so code run by the later teardown steps
    // finds null; Idle relies on this to skip the sounder.
    sounder = nullptr;
    // The game stays TheGame while it deletes its room, so that the room's teardown sees the
    // quitting game as at every room change.
    delete game;
    TheGame = nullptr;
    delete resourceManager;
    resourceManager = nullptr;
    delete window;
    window = nullptr;
    delete timer;
    timer = nullptr;
    return exitCode;
}

void VApplication::Idle()
{
    if (sounder)
        sounder->Service();
}

void VApplication::PurgeResources(int64_t target)
{
    if (target == -1)
        target = MemoryBudget;
    if (!managerList)
        return;
    // A reference, so the loop test follows the count as managers free memory and the walk ends at
    // the first one that brings it down to the target.
    const int64_t& inUse = GetAllocatorCounters().bytesInUse;
    for (Object* manager = managerList->First(); manager && inUse > target;
         manager = managerList->Next())
        static_cast<ResourceManager*>(manager)->Purge(target);
}
