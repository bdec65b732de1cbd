#pragma once

#include <cstdint>
#include <string>
#include <vector>

class FrameBuffer;

// The frame buffer as an 8-bit RGB PNG, top row first, compressed as every viewer expects.
// Empty when it cannot be encoded.
std::vector<uint8_t> EncodePng(const FrameBuffer& frameBuffer);
// False when the file could not be written in full.
bool WritePng(const std::string& path, const FrameBuffer& frameBuffer);
