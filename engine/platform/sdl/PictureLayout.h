#pragma once

#include <cstdint>

// Where the 640x480 picture lies in the window: magnified by the largest whole factor that
// fits, so that every pixel stays sharp, and centred, the rest of the window black.
struct PictureLayout
{
    static constexpr int32_t kPictureWidth = 640;
    static constexpr int32_t kPictureHeight = 480;

    // A window smaller than the picture shows its top left part at the natural size.
    static PictureLayout Fit(int32_t windowWidth, int32_t windowHeight);

    // The picture's pixel under a window point; points on the borders lie outside the picture.
    int32_t PictureX(int32_t windowX) const;
    int32_t PictureY(int32_t windowY) const;

    int32_t scale = 1;
    int32_t left = 0;
    int32_t top = 0;
};
