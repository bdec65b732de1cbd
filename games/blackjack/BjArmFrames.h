#pragma once

#include <cstdint>

// The frame count of the dealer's two arm props while they play: each shows the frame as its
// cel until its last cel, and the pair is done when both have reached theirs.
class BjArmFrames
{
public:
    // Notes the last cels and puts both arms on cel 0.
    void Start();
    // One frame on; true once both arms are at their last cels.
    bool Step();
    int32_t GetFrame() const { return frame; }

private:
    int32_t frame = 0;
    int32_t lastA = 0;
    int32_t lastB = 0;
};
