// The resource package reader on arbitrary bytes: opening, finding and loading every entry it
// lists must stay inside the file and never allocate more than the file could hold.

#include "engine/platform/PRF.h"
#include "engine/platform/UniHandle.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace
{
// The reader takes a path, so every input is written to one file of this process's own.
struct PackageFile
{
    std::string path = "/tmp/tavrin-fuzz-" + std::to_string(getpid()) + ".prf";
    ~PackageFile() { std::remove(path.c_str()); }
};

const std::string& PackagePath()
{
    static const PackageFile file;
    return file.path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::FILE* file = std::fopen(PackagePath().c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    PRF* package = new PRF;
    package->Open(PackagePath().c_str(), "rb");
    for (const PRF::Entry& entry : package->GetEntries())
    {
        UniHandle* block = nullptr;
        uint32_t loaded = 0;
        package->Load(entry.tag, entry.number, &block, &loaded);
        if (block && loaded != block->GetSize())
            __builtin_trap();
        delete block;
    }
    delete package;
    return 0;
}
