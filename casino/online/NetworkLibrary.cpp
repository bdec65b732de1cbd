/*
 * Fills and clears the one table of library functions, opening each library with dlopen and
 * finding its entries with dlsym. Callers take the table from Network() and hand it to the linker
 * from TheNetworkLinker(), which keeps the library handles. A pointer in the table is good only
 * while its library is open, so freeing a library also clears its pointers.
 */
#include "casino/online/NetworkLibrary.h"

#include "engine/platform/StartupFacts.h"

#include <dlfcn.h>
#include <string>
#include <sys/stat.h>

namespace
{

NetworkEntries entries;

// Loads by absolute path from the program folder only, never from the working folder or a search
// path, so that no other library of the name is taken.
class ProgramFolderLinker : public NetworkLinker
{
public:
    LibraryLoad LoadValidation(NetworkEntries& table) override
    {
        const LibraryLoad load = Open(kValidationLibraryFile, validation);
        // The result tells only that the library opened, so a caller must test the pointer itself.
        if (load == LibraryLoad::Loaded)
            table.VNWValidate =
                reinterpret_cast<decltype(table.VNWValidate)>(dlsym(validation, "VNWValidate"));
        return load;
    }

    void FreeValidation(NetworkEntries& table) override
    {
        Close(validation);
        table.VNWValidate = nullptr;
    }

    LibraryLoad LoadNetwork(NetworkEntries& table) override
    {
        const LibraryLoad load = Open(kNetworkLibraryFile, network);
        if (load != LibraryLoad::Loaded)
            return load;
        // One missing required entry makes the result Incomplete, a missing optional one does not.
        // The library then stays open until FreeAll.
        bool complete = true;
#define TAVRIN_NETWORK_REQUIRED(name, result, parameters)                                          \
    table.name = reinterpret_cast<decltype(table.name)>(dlsym(network, #name));                    \
    complete = complete && table.name;
#define TAVRIN_NETWORK_OPTIONAL(name, result, parameters)                                          \
    table.name = reinterpret_cast<decltype(table.name)>(dlsym(network, #name));
        TAVRIN_NETWORK_ENTRIES(TAVRIN_NETWORK_REQUIRED, TAVRIN_NETWORK_OPTIONAL)
#undef TAVRIN_NETWORK_REQUIRED
#undef TAVRIN_NETWORK_OPTIONAL
        return complete ? LibraryLoad::Loaded : LibraryLoad::Incomplete;
    }

    void FreeAll(NetworkEntries& table) override
    {
        Close(validation);
        Close(network);
        table = NetworkEntries{};
    }

private:
    static LibraryLoad Open(const char* file, void*& module)
    {
        Close(module);
        const std::string path = ProgramFolder + file;
        struct stat status;
        // With an empty folder the path would be a bare file name, which dlopen looks for on its
        // search path.
        if (ProgramFolder.empty() || stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
            return LibraryLoad::NotFound;
        // RTLD_NOW makes an unresolved function fail here, not at its first call.
        module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        return module ? LibraryLoad::Loaded : LibraryLoad::Failed;
    }

    static void Close(void*& module)
    {
        if (module)
            dlclose(module);
        module = nullptr;
    }

    void* validation = nullptr;
    void* network = nullptr;
};

ProgramFolderLinker programFolderLinker;
NetworkLinker* linker = &programFolderLinker;

} // namespace

NetworkEntries& Network()
{
    return entries;
}

NetworkLinker& TheNetworkLinker()
{
    return *linker;
}

void SetNetworkLinker(NetworkLinker* replacement)
{
    // The replacement is not owned and must outlive its use.
    linker = replacement ? replacement : &programFolderLinker;
}
