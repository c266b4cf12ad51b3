#pragma once
// Writes 8-bit RGB or RGBA images as PNG files (zlib for the compressed stream).

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// `pixels` holds `height` rows of `width` pixels of `channels` bytes (3 = RGB, 4 = RGBA),
// top row first. False (and nothing left behind) when the file cannot be written.
bool writePng(const std::string& path, int width, int height, int channels, const uint8_t* pixels);
// The same image as PNG bytes in memory.
std::vector<uint8_t> encodePng(int width, int height, int channels, const uint8_t* pixels);

} // namespace eng
