#pragma once

#include "engine/platform/FolderNames.h"
#include "engine/platform/Object.h"
#include "engine/platform/ResourceType.h"

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <utility>

class List;
class Resource;
class ResourceNode;
class UniHandle;

// Finds numbered resources in loose files and packages and keeps them cached with lock counts.
// Every manager enters itself in the application's list of managers, which the allocator's
// purge walks.
//
// Everything is looked for inside the program folder, never the working folder, so that starting
// the game from a folder of downloads cannot feed it strange packages. Names match in any case.
class ResourceManager : public Object
{
public:
    // No name: the default manager with every default package; a name: that package alone, whose
    // name is also the sub-folder of its loose files.
    explicit ResourceManager(const char* name);
    ~ResourceManager() override;

    // The cached resource with one more lock, or a new one with lock count 1; a resource that
    // exists nowhere comes back with null data and is cached like any other, and is traced the
    // first time. Null only when the object cannot be allocated.
    Resource* Get(ResourceType type, int32_t number);
    // Lowers the lock count of the node holding this very object; it stays cached.
    ResourceNode* Release(Resource* resource);
    // Loads and caches the resource without holding it.
    ResourceNode* Preload(ResourceType type, int32_t number);
    // Frees unlocked resources, oldest first, while the bytes in use are above the limit.
    void Purge(int64_t limit);

    const char* GetName() const { return named ? name.c_str() : nullptr; }
    // Opens that package from every resource folder into this manager, in front of the ones
    // it has.
    void OpenNamedPackage(const char* packageName);

    // The lookups a resource makes. The first loose file that opens, and the name it has there.
    std::FILE* OpenLooseFile(ResourceType type, int32_t number, std::string* fileName);
    // The first package holding the entry gives its data.
    void LoadFromPackages(ResourceType type, int32_t number, UniHandle** block, uint32_t* size);
    std::FILE* FindInPackages(ResourceType type, int32_t number, uint32_t* offset, uint32_t* size);

    List* GetPackages() const { return packages; }
    List* GetNodes() const { return nodes; }

private:
    void OpenDefaultPackages();
    void OpenPackage(const std::string& relativePath);
    Resource* Build(ResourceType type, int32_t number);
    Resource* BuildSound(int32_t number);
    static bool Answers(Resource* resource, ResourceType type, int32_t number);
    ResourceNode* NodeOf(const Resource* resource);
    void TraceMissing(ResourceType type, int32_t number);

    List* packages;
    List* nodes;
    std::string name;
    bool named;
    FolderNames folderNames;
    // Kinds and numbers already traced as missing: each is told once, however often it is asked.
    std::set<std::pair<int32_t, int32_t>> tracedMissing;
};
