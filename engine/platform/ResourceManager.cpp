/*
 * Turns a kind and a number into a shared object, building it on the first request and answering
 * later ones from the list of nodes. The object's constructor calls back into OpenLooseFile and
 * then the package lookups, so a loose file wins over a package entry. Get adds a lock and Release
 * takes one off without freeing anything; Purge later deletes nodes whose count is 0. First and
 * Next keep their position in the list itself, so a walk must not start another walk of the same
 * list.
 */
#include "engine/platform/ResourceManager.h"

#include "engine/kel/kelSong.h"
#include "engine/platform/CountedAllocator.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/List.h"
#include "engine/platform/PRF.h"
#include "engine/platform/Resource.h"
#include "engine/platform/ResourceNode.h"
#include "engine/platform/Sound.h"
#include "engine/platform/SoundC.h"
#include "engine/platform/Sounder.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/TSprite.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/files/WholeFile.h"

#include <initializer_list>

namespace
{
// Folders inside the program folder, searched in this order; "." is the program folder itself.
constexpr const char* kResourceFolders[] = {"resource", "."};
constexpr const char* kOptionalFolder = "optional";
constexpr std::initializer_list<const char*> kDefaultPackages = {
    "chars.prf",  "custom.prf",    "optional.prf", "velmora.prf",
    "nchars.prf", "wexpoker3.prf", "wexcasino.prf"};

// "resource" + "/" + name; "." + "/" + name is the name alone.
std::string InFolder(const char* folder, const std::string& name)
{
    return std::string(folder) == "." ? name : std::string(folder) + "/" + name;
}
} // namespace

// Each package found is prepended, so the default search runs backwards through the opening order:
// wexcasino.prf in the program folder comes first and resource/chars.prf last.
ResourceManager::ResourceManager(const char* packageName)
    : packages(new List), nodes(new List), name(packageName ? packageName : ""),
      named(packageName != nullptr)
{
    if (named)
        OpenNamedPackage(name.c_str());
    else
        for (const char* folder : kResourceFolders)
            for (const char* package : kDefaultPackages)
                OpenPackage(InFolder(folder, package));
    if (TheApplication && TheApplication->GetManagerList())
        TheApplication->GetManagerList()->Append(this);
}

ResourceManager::~ResourceManager()
{
    // The manager leaves the application's list before its nodes go, so nobody walking that list
    // meets it half torn down.
    if (TheApplication && TheApplication->GetManagerList())
        TheApplication->GetManagerList()->Remove(this);
    // Nodes are deleted whatever their lock count, so no pointer obtained from Get may be used
    // after its manager is gone.
    while (Object* node = nodes ? nodes->First() : nullptr)
    {
        nodes->Remove(node);
        delete node;
    }
    delete nodes;
    delete packages;
}

// Every package found goes to the front, so the last one opened is searched first.
void ResourceManager::OpenNamedPackage(const char* packageName)
{
    for (const char* folder : kResourceFolders)
        OpenPackage(InFolder(folder, packageName));
}

void ResourceManager::OpenPackage(const std::string& relativePath)
{
    const std::string path = folderNames.Find(ProgramFolder, relativePath);
    // The probe only shows that the path opens as a regular file; it is closed again because the
    // package opens the path itself.
    std::FILE* probe = packages ? OpenRegularFile(path) : nullptr;
    if (!probe)
        return;
    std::fclose(probe);
    if (PRF* package = new PRF)
    {
        package->Open(path.c_str(), "rb");
        packages->Prepend(package);
    }
}

// For texture 1256 the default manager tries resource/1256.TEX, resource/optional/1256.TEX,
// 1256.TEX and optional/1256.TEX in turn. A manager named "x" puts "x/" after the folder, as in
// resource/x/1256.TEX. The caller closes the file.
std::FILE* ResourceManager::OpenLooseFile(ResourceType type, int32_t number, std::string* fileName)
{
    const char* extension = ResourceExtension(type);
    if (!*extension)
        return nullptr;
    *fileName = std::to_string(number) + "." + extension;
    for (const char* folder : kResourceFolders)
    {
        const std::string base = InFolder(folder, named ? name + "/" : "");
        for (const std::string& relative :
             {base + *fileName, base + kOptionalFolder + "/" + *fileName})
        {
            if (std::FILE* file = OpenRegularFile(folderNames.Find(ProgramFolder, relative)))
                return file;
        }
    }
    return nullptr;
}

void ResourceManager::LoadFromPackages(ResourceType type, int32_t number, UniHandle** block,
                                       uint32_t* size)
{
    *block = nullptr;
    // A kind without a tag cannot be looked up in a package; the block has already been set to
    // null for the caller to test.
    if (!*ResourceTag(type) || !packages)
        return;
    // The walk stops at the first package that fills the block, so packages nearer the front hide
    // the same entry in later ones.
    for (Object* package = packages->First(); package && !*block; package = packages->Next())
        static_cast<PRF*>(package)->Load(ResourceTag(type), static_cast<uint32_t>(number), block,
                                         size);
}

std::FILE* ResourceManager::FindInPackages(ResourceType type, int32_t number, uint32_t* offset,
                                           uint32_t* size)
{
    if (!*ResourceTag(type) || !packages)
        return nullptr;
    for (Object* package = packages->First(); package; package = packages->Next())
        if (std::FILE* file = static_cast<PRF*>(package)->Find(
                ResourceTag(type), static_cast<uint32_t>(number), offset, size))
            return file;
    return nullptr;
}

// Each object gets this manager, so its own lookups come back here. Kinds without a class of their
// own become a plain Resource, read whole into memory.
Resource* ResourceManager::Build(ResourceType type, int32_t number)
{
    switch (type)
    {
        case kResourceTex:
            return new TSprite(type, number, this);
        case kResourceSound:
            return BuildSound(number);
        case kResourceSong:
            return new kelSong(number, this);
        default:
            return new Resource(type, number, this, 1);
    }
}

// The compressed form of a sound is preferred; the WAVE form serves when it has no samples.
Resource* ResourceManager::BuildSound(int32_t number)
{
    auto* compressed = new SoundC(number, this);
    // Having no data is the sign that the compressed form is unusable; the object is then dropped
    // and the same number is tried as a WAVE.
    if (compressed && compressed->GetData())
        return compressed;
    delete compressed;
    return new Sound(number, this);
}

// A compressed sound carries its own kind; it still answers a request for the sound, so that it is
// decoded once rather than at every play.
bool ResourceManager::Answers(Resource* resource, ResourceType type, int32_t number)
{
    if (resource->GetNumber() != number)
        return false;
    return resource->GetType() == type ||
           (type == kResourceSound && dynamic_cast<SoundC*>(resource) != nullptr);
}

// The cache is searched by kind and number, and a miss builds the object and appends its node.
// Each successful call adds one lock, which the caller gives back with Release.
Resource* ResourceManager::Get(ResourceType type, int32_t number)
{
    if (!nodes)
        return nullptr;
    if (Sounder* sounder = TheApplication ? TheApplication->GetSounder() : nullptr)
        sounder->Service();
    for (Object* object = nodes->First(); object; object = nodes->Next())
    {
        auto* node = static_cast<ResourceNode*>(object);
        Resource* resource = node->GetResource();
        if (Answers(resource, type, number))
        {
            node->Lock();
            return resource;
        }
    }
    Resource* resource = Build(type, number);
    ResourceNode* node = resource ? new ResourceNode(resource) : nullptr;
    // Without a node nothing would own the resource, so it is deleted here.
    if (!node)
    {
        delete resource;
        return nullptr;
    }
    // Purge passes over locked nodes, so the lock is taken before the node can be seen in the
    // list.
    node->Lock();
    nodes->Append(node);
    // Number 0 never looks anything up, so its absence is not worth a trace.
    if (number != 0 && !resource->WasFound())
        TraceMissing(type, number);
    return resource;
}

// So that a missing manifest entry is easy to find, without a line for every frame that asks.
void ResourceManager::TraceMissing(ResourceType type, int32_t number)
{
    // insert reports false in second when the pair is already in the set, which silences repeated
    // requests.
    if (!tracedMissing.insert({type, number}).second)
        return;
    DebugPrint("Resource not found: %s %d%s%s\n", ResourceExtension(type), number,
               named ? " in " : "", named ? name.c_str() : "");
}

// Compares addresses, not kind and number, so a resource cached by another manager is not found
// here.
ResourceNode* ResourceManager::NodeOf(const Resource* resource)
{
    for (Object* object = nodes ? nodes->First() : nullptr; object; object = nodes->Next())
        if (static_cast<ResourceNode*>(object)->GetResource() == resource)
            return static_cast<ResourceNode*>(object);
    return nullptr;
}

ResourceNode* ResourceManager::Release(Resource* resource)
{
    ResourceNode* node = resource ? NodeOf(resource) : nullptr;
    if (!node)
    {
        DebugPrint("Freeing an invalid resource!\n");
        return nullptr;
    }
    node->Unlock();
    return node;
}

ResourceNode* ResourceManager::Preload(ResourceType type, int32_t number)
{
    // Get takes a lock and Release drops it at once, so a newly loaded resource stays cached with
    // count 0 and the next Purge may free it. A null from Get passes through Release as null.
    return Release(Get(type, number));
}

// Appending keeps the list in order of loading, so walking from the front frees the oldest first.
// A limit of 0 frees every unlocked node while the counter is above 0, without the trace line.
void ResourceManager::Purge(int64_t limit)
{
    // A reference, not a copy: the loop condition has to see the counter fall as nodes are
    // deleted.
    const int64_t& inUse = GetAllocatorCounters().bytesInUse;
    Object* object = nodes ? nodes->First() : nullptr;
    while (object && inUse > limit)
    {
        auto* node = static_cast<ResourceNode*>(object);
        if (node->GetLockCount() != 0)
        {
            object = nodes->Next();
            continue;
        }
        if (limit != 0)
            DebugPrint("Purging a resource.\n");
        nodes->Remove(node);
        delete node;
        // The walk starts again from the front after a removal, stepping over the locked nodes
        // once more.
        object = nodes->First();
    }
}
