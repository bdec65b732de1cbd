/*
 * Deletes the resource with its node and stops unlocking at zero.
 */
#include "engine/platform/ResourceNode.h"

#include "engine/platform/Resource.h"

ResourceNode::~ResourceNode()
{
    delete resource;
}

void ResourceNode::Unlock()
{
    if (lockCount > 0)
        --lockCount;
}
