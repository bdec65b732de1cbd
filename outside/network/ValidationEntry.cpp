// The validation library: the game asks it once before it binds the network library. This
// build has nothing to check and lets every game go on.
#include "outside/network/NetworkLibraryApi.h"

#define TAVRIN_VALIDATION_DECLARE(name, result, parameters)                                        \
    extern "C" __attribute__((visibility("default"))) result name parameters;
TAVRIN_VALIDATION_ENTRIES(TAVRIN_VALIDATION_DECLARE)
#undef TAVRIN_VALIDATION_DECLARE

int32_t VNWValidate(const char*, int32_t*, int32_t*, int32_t*, const char*, const char*, void*)
{
    return 0;
}
