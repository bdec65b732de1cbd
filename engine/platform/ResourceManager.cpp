#include "engine/platform/ResourceManager.h"

#include "engine/platform/List.h"
#include "engine/platform/VApplication.h"

ResourceManager::ResourceManager(const char* name)
{
    if (TheApplication)
        TheApplication->GetManagerList()->Append(this);
}

ResourceManager::~ResourceManager()
{
    if (TheApplication)
        TheApplication->GetManagerList()->Remove(this);
}

void ResourceManager::Purge(int64_t limit) {}

const char* ResourceManager::GetName() const
{
    return nullptr;
}
