/*
 * Finds the bytes of one resource while the object is constructed. The loading path takes a loose
 * file first and a package entry second, and ends with a locked memory block; the streaming path
 * keeps the same order but leaves only an open file with an offset and a length. When nothing is
 * found, the block and file pointers stay null.
 */
#include "engine/platform/Resource.h"

#include "engine/platform/DebugPrint.h"
#include "engine/platform/ResourceManager.h"
#include "engine/platform/UniHandle.h"
#include "engine/platform/VApplication.h"

#include <cstdint>
#include <string>

namespace
{
// The length of an open file, or -1 when it cannot be told or is too long for a resource.
int64_t LengthOf(std::FILE* file)
{
    if (std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    // The length is the position at the end of the file, so the file is rewound for the read that
    // follows.
    const long length = std::ftell(file);
    std::rewind(file);
    return length >= 0 && static_cast<uint64_t>(length) <= UINT32_MAX ? length : -1;
}

// With "OutputResources" on, loose files are gathered into "prfout" for the package tool; a copy
// already there is kept.
void CopyToOutputFolder(const std::string& fileName, const void* bytes, uint32_t size)
{
    // The "x" in the mode makes fopen fail when the file exists, which is how an earlier copy is
    // kept.
    std::FILE* copy = std::fopen(("prfout/" + fileName).c_str(), "wbx");
    if (!copy)
        return;
    if (std::fwrite(bytes, 1, size, copy) != size)
        DebugPrint("Cannot copy %s into prfout.\n", fileName.c_str());
    std::fclose(copy);
}
} // namespace

Resource::Resource(ResourceType type, int32_t number, ResourceManager* manager, int32_t load)
    : type(type), number(number), manager(manager          ? manager
                                          : TheApplication ? TheApplication->GetResourceManager()
                                                           : nullptr)
{
    // The parameter hides the member of the same name; this->manager is the one that may have come
    // from the application.
    if (number == 0 || !this->manager)
        return;
    if (load)
        LoadIntoMemory();
    else
        OpenForStreaming();
    found = memoryBlock || streamFile;
}

Resource::Resource(ResourceType type, int32_t number, UniHandle* block)
    : type(type), number(number), manager(nullptr), memoryBlock(block)
{
    if (memoryBlock)
        size = memoryBlock->GetSize();
    KeepData();
    found = memoryBlock != nullptr;
}

Resource::~Resource()
{
    // A file found in a package is left open, since ownsFile is set only for a loose file.
    delete memoryBlock;
    if (ownsFile && streamFile)
        std::fclose(streamFile);
}

void Resource::KeepData()
{
    // The lock is kept for as long as the block lives, because data points into it.
    data = memoryBlock ? memoryBlock->Lock() : nullptr;
}

void Resource::LoadIntoMemory()
{
    if (!LoadLooseFile())
        manager->LoadFromPackages(type, number, &memoryBlock, &size);
    if (!memoryBlock)
        return;
    KeepData();
    if (ListResources)
        AnnounceFound();
}

bool Resource::LoadLooseFile()
{
    std::string fileName;
    std::FILE* file = manager->OpenLooseFile(type, number, &fileName);
    if (!file)
        return false;
    const int64_t length = LengthOf(file);
    UniHandle* block = length >= 0 ? new UniHandle(static_cast<uint32_t>(length)) : nullptr;
    void* bytes = block ? block->Lock() : nullptr;
    // An empty file counts as read without calling fread and leaves a block of size 0, so the
    // resource is still found.
    const bool read =
        length == 0 || (bytes && std::fread(bytes, 1, length, file) == static_cast<size_t>(length));
    std::fclose(file);
    // Answering false sends LoadIntoMemory on to the packages.
    if (!block || !read)
    {
        DebugPrint("Cannot read the loose file %s.\n", fileName.c_str());
        delete block;
        return false;
    }
    // The copy is made before Unlock, while bytes is still locked in place.
    if (OutputResources)
        CopyToOutputFolder(fileName, bytes, static_cast<uint32_t>(length));
    block->Unlock();
    memoryBlock = block;
    size = static_cast<uint32_t>(length);
    return true;
}

void Resource::OpenForStreaming()
{
    std::string fileName;
    if (std::FILE* file = manager->OpenLooseFile(type, number, &fileName))
    {
        const int64_t length = LengthOf(file);
        streamFile = file;
        ownsFile = 1;
        streamSize = size = length > 0 ? static_cast<uint32_t>(length) : 0;
        return;
    }
    streamFile = manager->FindInPackages(type, number, &streamOffset, &streamSize);
}

// With offset 100 and size 50, a skip of 8 and a trim of 12 give offset 108 and size 38; a size of
// 10 would become 0 rather than wrap round.
void Resource::NarrowStream(uint32_t skip, uint32_t trim)
{
    streamOffset += skip;
    streamSize = streamSize >= trim ? streamSize - trim : 0;
}

void Resource::FreeStoredData()
{
    // data is cleared with the block it points into; size and found keep their values.
    delete memoryBlock;
    memoryBlock = nullptr;
    data = nullptr;
}

void Resource::AnnounceFound() const
{
    if (type == kResourceSound)
        DebugPrint("file 'WAVE' (%d) \"..\\resource\\%d.WAV\"\n", number, number);
    else if (type == kResourceTex)
        DebugPrint("file 'TEX ' (%d) \"..\\resource\\%d.TEX\"\n", number, number);
    else
        DebugPrint("unknown resource type\n");
}
