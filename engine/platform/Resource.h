#pragma once

#include "engine/platform/Object.h"
#include "engine/platform/ResourceType.h"

#include <cstdint>
#include <cstdio>

class ResourceManager;
class UniHandle;

// One typed, numbered resource, read whole into memory or opened for streaming. A resource that
// exists nowhere still makes an object: its data is null and its size 0, and every user tests the
// data.
class Resource : public Object
{
public:
    // Number 0 looks nothing up. No manager means the application's default one. `load` 1 reads
    // the whole resource; 0 opens it for streaming.
    Resource(ResourceType type, int32_t number, ResourceManager* manager, int32_t load);
    // A resource whose bytes are already in memory (pictures made by tools and tests); the block
    // is adopted.
    Resource(ResourceType type, int32_t number, UniHandle* block);
    ~Resource() override;

    virtual void* GetData() { return data; }
    uint32_t GetSize() const { return size; }
    ResourceType GetType() const { return type; }
    int32_t GetNumber() const { return number; }
    ResourceManager* GetManager() const { return manager; }
    // Whether it was found, as a loose file or in a package (an empty loose file counts).
    bool WasFound() const { return found; }

    // Streaming: the open file (a loose file of its own, or a package's), where the resource's
    // bytes begin in it and how many there are. Null when it was found nowhere.
    std::FILE* GetStreamFile() const { return streamFile; }
    uint32_t GetStreamOffset() const { return streamOffset; }
    uint32_t GetStreamSize() const { return streamSize; }

protected:
    // The stream begins `skip` bytes later and holds `trim` bytes fewer; one too short for that
    // holds nothing.
    void NarrowStream(uint32_t skip, uint32_t trim);
    // Frees the stored bytes once a subclass has made what it needs of them.
    void FreeStoredData();

private:
    void LoadIntoMemory();
    bool LoadLooseFile();
    void OpenForStreaming();
    void AnnounceFound() const;
    void KeepData();

    ResourceType type;
    int32_t number;
    std::FILE* streamFile = nullptr;
    uint32_t streamOffset = 0;
    uint32_t streamSize = 0;
    uint32_t size = 0;
    ResourceManager* manager;
    int32_t ownsFile = 0;
    UniHandle* memoryBlock = nullptr;
    void* data = nullptr;
    // Kept apart from the block, which a decoded sound frees.
    bool found = false;
};
