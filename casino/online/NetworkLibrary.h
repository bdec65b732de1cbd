#pragma once

#include "outside/network/NetworkLibraryApi.h"

// The entries of the validation and network client libraries: one table, all null while nothing
// is bound. The core calls through it; tests fill it with their own functions.
struct NetworkEntries
{
#define TAVRIN_NETWORK_POINTER(name, result, parameters) result(*name) parameters = nullptr;
    TAVRIN_VALIDATION_ENTRIES(TAVRIN_NETWORK_POINTER)
    TAVRIN_NETWORK_ENTRIES(TAVRIN_NETWORK_POINTER, TAVRIN_NETWORK_POINTER)
#undef TAVRIN_NETWORK_POINTER
};

NetworkEntries& Network();

enum class LibraryLoad
{
    Loaded,
    // The file is not in the program folder.
    NotFound,
    // The file is there but does not load.
    Failed,
    // It loads but lacks an entry the game calls.
    Incomplete,
};

// How the core reaches the two libraries: the files in the program folder, or a test's stand-in.
class NetworkLinker
{
public:
    virtual ~NetworkLinker() = default;
    // Binds VNWValidate (left null when the library lacks it).
    virtual LibraryLoad LoadValidation(NetworkEntries& entries) = 0;
    virtual void FreeValidation(NetworkEntries& entries) = 0;
    virtual LibraryLoad LoadNetwork(NetworkEntries& entries) = 0;
    // Frees whatever is loaded and clears every entry.
    virtual void FreeAll(NetworkEntries& entries) = 0;
};

// The linker in use; null puts back the one that loads the files of the program folder.
NetworkLinker& TheNetworkLinker();
void SetNetworkLinker(NetworkLinker* linker);

inline constexpr const char* kValidationLibraryFile = "VNWValid.so";
inline constexpr const char* kNetworkLibraryFile = "ValtekNW.so";
