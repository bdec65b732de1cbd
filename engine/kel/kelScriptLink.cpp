/*
 * Keeps the links to a script in a doubly linked list headed by that script, the newest first.
 */
#include "engine/kel/kelScriptLink.h"

#include "engine/kel/kelScript.h"

void kelScriptLink::Set(kelScript* newScript)
{
    // A link without a predecessor is the head, so the script's own pointer moves on.
    if (script)
    {
        (previous ? previous->next : script->links) = next;
        if (next)
            next->previous = previous;
        previous = next = nullptr;
    }
    script = newScript;
    if (script)
    {
        next = script->links;
        if (next)
            next->previous = this;
        script->links = this;
    }
}

void kelScriptLink::Wake() const
{
    if (script)
        script->SetTicks(0);
}
