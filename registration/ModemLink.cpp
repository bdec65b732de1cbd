/*
 * Loads the modem library and binds its five entry points on construction, all or nothing. A
 * failure is traced and leaves the handle null, so callers must see IsLoaded give true before they
 * use the function pointers, and must not use them after this object is gone.
 */
#include "registration/ModemLink.h"

#include "registration/PilvoTrace.h"

#include <dlfcn.h>

namespace
{
template <typename Function> bool Bind(void* handle, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}
} // namespace

ModemLink::ModemLink(const std::string& folder)
{
    const std::string path = folder + "/" + modem_api::kLibraryName;
    // An empty folder would turn the path into one in the root directory, so no load is tried.
    handle = folder.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
    {
        PilvoTrace::Line("The modem library " + path + " could not be loaded");
        return;
    }
    const bool bound = Bind(handle, "ModemPrepare", prepare) &&
                       Bind(handle, "ModemTransmit", transmit) &&
                       Bind(handle, "ModemLastError", lastError) &&
                       Bind(handle, "ModemFillPlaceholders", fillPlaceholders) &&
                       Bind(handle, "ModemPrint", print);
    if (!bound)
    {
        PilvoTrace::Line("The modem library " + path + " lacks an entry point");
        dlclose(handle);
        handle = nullptr;
    }
}

ModemLink::~ModemLink()
{
    if (handle)
        dlclose(handle);
}
