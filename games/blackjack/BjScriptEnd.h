#pragma once

class kelScript;

// A deal or hit script's last step: its caller deletes it, which wakes the caller. Nothing of
// the script may be touched after the call.
void EndBjScript(kelScript& script);
