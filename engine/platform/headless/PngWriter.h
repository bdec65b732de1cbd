#pragma once

#include <cstdint>
#include <string>
#include <vector>

class FrameBuffer;

// The frame buffer as an 8-bit RGB PNG, top row first. The image data is kept in stored
// (uncompressed) deflate blocks: dumps are for tests and people, not for size.
std::vector<uint8_t> EncodePng(const FrameBuffer& frameBuffer);
// False when the file could not be written in full.
bool WritePng(const std::string& path, const FrameBuffer& frameBuffer);

uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
uint32_t Adler32(const uint8_t* data, size_t size);
