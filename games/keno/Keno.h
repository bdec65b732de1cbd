#pragma once

#include "casino/files/KenoHistory.h"
#include "engine/kel/kelObject.h"

#include <array>
#include <cstdint>

class KenoPlayer;
class kelProp;

// The lounge's keno: which of the 80 numbers the last draw took, and the lounge's looping
// picture.
class Keno : public kelObject
{
public:
    static constexpr uint8_t kNotDrawn = 255;
    static constexpr int32_t kLoungeView = 6032;

    Keno();
    ~Keno() override;

    void Init();
    void Reset();
    void Mark(const KenoHistory::Draw& draw);
    bool IsDrawn(int32_t number) const;
    // The numbers the last draw marked since Init.
    int32_t GetMarkedCount() const { return count; }
    KenoPlayer* GetPlayer() const { return player; }
    kelProp* GetLoungeProp() const { return loungeProp; }

private:
    std::array<uint8_t, KenoHistory::kHighestNumber> drawn{};
    kelProp* loungeProp = nullptr;
    KenoPlayer* player = nullptr;
    int32_t count = 0;
};

extern Keno* TheKeno;
