// A stand-in for the maker's set-up program: after "installing" a product it loads the
// registration library by its absolute path and calls _StandAlonePilvo with the product's
// information file, as the system's library runner would.
//
//   pilvo-setup [--library PATH] [--set NAME=VALUE | --unset NAME | COMMAND-LINE]...
//
// Each COMMAND-LINE is one call; --set and --unset change the environment for the calls after
// them, so one run can register several times with the library loaded throughout. Prints each
// call's result.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>

namespace
{
using StandAlone = int32_t (*)(void*, void*, const char*, int32_t);
constexpr int32_t kShowNormal = 1;

int Usage()
{
    std::fputs("usage: pilvo-setup [--library PATH] [--set NAME=VALUE | --unset NAME | "
               "COMMAND-LINE]...\n",
               stderr);
    return 2;
}

bool ChangeEnvironment(const char* option, const char* argument)
{
    if (std::strcmp(option, "--unset") == 0)
        return unsetenv(argument) == 0;
    const char* equals = std::strchr(argument, '=');
    return equals && setenv(std::string(argument, equals).c_str(), equals + 1, 1) == 0;
}
} // namespace

int main(int argc, char** argv)
{
    std::string library = PILVO_LIBRARY_PATH;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--library") == 0)
    {
        library = argv[2];
        first = 3;
    }
    if (library.empty() || library.front() != '/')
    {
        std::fputs("pilvo-setup: the library is loaded by its absolute path only\n", stderr);
        return 2;
    }
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
    {
        std::fprintf(stderr, "pilvo-setup: %s\n", dlerror());
        return 1;
    }
    auto run = reinterpret_cast<StandAlone>(dlsym(handle, "_StandAlonePilvo"));
    if (!run)
        return Usage();
    for (int i = first; i < argc; ++i)
    {
        const bool option =
            std::strcmp(argv[i], "--set") == 0 || std::strcmp(argv[i], "--unset") == 0;
        if (option && (i + 1 >= argc || !ChangeEnvironment(argv[i], argv[i + 1])))
            return Usage();
        if (option)
        {
            ++i;
            continue;
        }
        std::printf("_StandAlonePilvo %s -> %d\n", argv[i],
                    run(nullptr, nullptr, argv[i], kShowNormal));
        std::fflush(stdout);
    }
    dlclose(handle);
    return 0;
}
