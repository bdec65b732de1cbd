/*
 * Ends a script by clearing its caller's link, provided that link still names this script.
 */
#include "games/blackjack/BjScriptEnd.h"

#include "engine/kel/kelScript.h"

void EndBjScript(kelScript& script)
{
    kelScript* caller = script.GetCaller();
    if (caller && caller->GetScript() == &script)
        caller->SetScript(nullptr);
}
