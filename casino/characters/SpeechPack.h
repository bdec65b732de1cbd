#pragma once

#include <cstdint>

class ResourceManager;
class kelSound;

// The one package of recorded lines that every character speaks from: "bchars.prf" for the
// card and dice tables' situations, "pchars.prf" for the poker table's, each with "nchars.prf"
// in front of it. It lives from the first remark that needs it until a remark needs the other
// one or a board character is deleted. The voices that read from it go back to the default
// resources when it closes, so none keeps a closed pack.
class SpeechPack
{
public:
    // The pack that `situation` reads from, made or replaced as needed; `voice` reads from it.
    static ResourceManager* Select(int32_t situation, kelSound* voice);
    // The pack in use, or null.
    static ResourceManager* Current();
    static const char* CurrentName();
    static void Close();
    // A voice being deleted.
    static void Forget(kelSound* voice);

private:
    static void Open(const char* name);
};
