/*
 * Owns a character's face and body props and its voice, and handles its name and the portrait's
 * visibility.
 */
#include "casino/characters/Character.h"

#include "casino/characters/SpeechPack.h"
#include "engine/kel/kelCycle.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelSound.h"

#include <algorithm>
#include <cstring>

Character::Character(int32_t kind) : kind(kind), faceProp(new kelProp), bodyProp(new kelProp)
{
    faceProp->SetPriority(kFacePriority);
    bodyProp->SetPriority(kBodyPriority);
}

Character::~Character()
{
    delete faceProp;
    delete bodyProp;
    // The speech pack has to let go of the voice while the pointer is still valid.
    SpeechPack::Forget(voice);
    delete voice;
}

int32_t Character::IsBusy()
{
    return faceProp->GetCycle() ? 1 : 0;
}

void Character::SetName(const char* text)
{
    if (text && *text)
        name = text;
    else
        name.reset();
}

char* Character::CopyName(char* buffer, size_t size) const
{
    if (size == 0)
        return buffer;
    // One byte is kept for the terminator: a 20-character name in a 16-byte buffer is cut to 15.
    const size_t length = std::min(std::strlen(GetName()), size - 1);
    std::memcpy(buffer, GetName(), length);
    buffer[length] = '\0';
    return buffer;
}

void Character::ShowPortrait()
{
    if (faceView != 0)
        faceProp->Show();
    bodyProp->Show();
}

void Character::HidePortrait()
{
    faceProp->Hide();
    bodyProp->Hide();
}
