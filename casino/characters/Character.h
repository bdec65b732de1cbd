#pragma once

#include "engine/kel/kelObject.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class kelProp;
class kelSound;

// A table character: a name, a kind (0 to 9 a computer character, 100 the local human, 101 an
// open seat) and a portrait of a body prop with a face prop in front of it, which speaks through
// a voice player of its own. The props live in the room's planes, so a character is deleted
// before its room.
class Character : public kelObject
{
public:
    static constexpr int32_t kComputerCharacters = 10;
    static constexpr int32_t kHuman = 100;
    static constexpr int32_t kOpenSeat = 101;
    // Only asked for: the seat's own computer character.
    static constexpr int32_t kSeatDefault = 102;
    static constexpr int32_t kFacePriority = 110;
    static constexpr int32_t kBodyPriority = 111;

    explicit Character(int32_t kind);
    ~Character() override;

    virtual void StopLipSync() {}
    // The face is animated.
    virtual int32_t IsBusy();

    // Null and empty names both leave no name.
    void SetName(const char* text);
    // Into `buffer` of `size` bytes, cut to fit and terminated; the buffer.
    char* CopyName(char* buffer, size_t size) const;
    // Empty without a name.
    const char* GetName() const { return name ? name->c_str() : ""; }
    int32_t IsHuman() const { return kind == kHuman; }
    int32_t GetKind() const { return kind; }

    void ShowPortrait();
    void HidePortrait();

    kelProp* GetFaceProp() const { return faceProp; }
    kelProp* GetBodyProp() const { return bodyProp; }
    kelSound* GetVoice() const { return voice; }
    int32_t GetBodyView() const { return bodyView; }
    int32_t GetFaceView() const { return faceView; }

protected:
    std::optional<std::string> name;
    int32_t kind;
    int32_t bodyView = 0;
    int32_t faceView = 0;
    int32_t idleSync = 0;
    int32_t idleFaceViewLeft = 0;
    int32_t idleFaceViewRight = 0;
    kelProp* faceProp;
    kelProp* bodyProp;
    kelSound* voice = nullptr;
};
