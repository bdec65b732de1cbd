#include "engine/platform/SoundLibrary.h"

#include "engine/platform/DebugPrint.h"
#include "engine/platform/StartupFacts.h"

#include <dlfcn.h>
#include <string>

namespace
{
SoundLibraryEntries entries;
void* module = nullptr;
int32_t useCount = 0;

struct EntryRow
{
    const char* name;
    void** address;
};

// Every row of the table is resolved; one missing leaves the library unusable, since the game
// would call it.
bool Resolve()
{
    const EntryRow rows[] = {
#define TAVRIN_SOS_ROW(name, result, parameters) {#name, reinterpret_cast<void**>(&entries.name)},
        TAVRIN_SOS_ENTRIES(TAVRIN_SOS_ROW)
#undef TAVRIN_SOS_ROW
    };
    bool complete = true;
    for (const EntryRow& row : rows)
    {
        *row.address = dlsym(module, row.name);
        complete = complete && *row.address;
    }
    return complete;
}

void Unload()
{
    if (module)
        dlclose(module);
    module = nullptr;
    entries = SoundLibraryEntries{};
}
} // namespace

uint32_t LoadSoundLibrary()
{
    if (useCount == 0)
    {
        // By absolute path from the program folder: never from the working folder or a search
        // path, so that no other library of that name is taken.
        const std::string path = ProgramFolder + kSoundLibraryFile;
        module = ProgramFolder.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module || !Resolve())
        {
            Unload();
            return kSoundLibraryMissing;
        }
    }
    ++useCount;
    return 0;
}

void FreeSoundLibrary()
{
    if (useCount > 0 && --useCount == 0)
        Unload();
}

const SoundLibraryEntries& SoundLibrary()
{
    return entries;
}

void ReportSoundError(uint32_t error)
{
    DebugPrint("SOS Error: ");
    const char* text = entries.sosGetErrorString ? entries.sosGetErrorString(error) : nullptr;
    DebugPrint("%s", text ? text : "");
    DebugPrint("\n");
}
