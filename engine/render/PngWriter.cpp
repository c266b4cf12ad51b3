/*
 * Encodes raw 8-bit RGB or RGBA pixels as a PNG in memory and saves it to disk. encodePng filters
 * the rows, compresses them as one zlib stream and wraps the result in chunks; an empty vector is
 * its only sign of failure, which writePng logs and turns into false. Rows must be tightly packed,
 * since the source stride is width times channels.
 */
#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"

namespace eng {
namespace {

// PNG integers are big-endian: 0x01020304 is stored as 1, 2, 3, 4.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v >> 24));
    out.push_back(uint8_t(v >> 16));
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

void chunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
    put32(out, uint32_t(size));
    // Taken after the length is written, because the checksum covers the type and data but not the
    // length.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    uLong crc = crc32(0L, out.data() + start, uInt(out.size() - start));
    put32(out, uint32_t(crc));
}

} // namespace

std::vector<uint8_t> encodePng(int width, int height, int channels, const uint8_t* pixels) {
    std::vector<uint8_t> out;
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4) || !pixels) return out;
    // Each row starts with its filter byte; "Sub" (difference to the pixel on the left)
    // shrinks the large flat and gradient areas of a frame well.
    size_t stride = size_t(width) * size_t(channels);
    std::vector<uint8_t> raw((stride + 1) * size_t(height));
    for (int y = 0; y < height; ++y) {
        uint8_t* dst = raw.data() + size_t(y) * (stride + 1);
        const uint8_t* src = pixels + size_t(y) * stride;
        dst[0] = 1;
        // The first pixel has no left neighbour and is stored as is. Differences wrap modulo 256:
        // 10 after 250 is stored as 16, and 250 + 16 wraps back to 10 when decoded.
        for (size_t i = 0; i < stride; ++i)
            dst[1 + i] = uint8_t(src[i] - (i >= size_t(channels) ? src[i - size_t(channels)] : 0));
    }
    uLongf zsize = compressBound(uLong(raw.size()));
    std::vector<uint8_t> z(zsize);
    if (compress2(z.data(), &zsize, raw.data(), uLong(raw.size()), 6) != Z_OK) return {};
    // zsize went in as the buffer's capacity and came back as the bytes used, so the unused tail
    // is cut here.
    z.resize(zsize);

    static const uint8_t signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    out.insert(out.end(), signature, signature + 8);
    uint8_t ihdr[13];
    uint32_t w = uint32_t(width), h = uint32_t(height);
    for (int i = 0; i < 4; ++i) {
        ihdr[i] = uint8_t(w >> (24 - 8 * i));
        ihdr[4 + i] = uint8_t(h >> (24 - 8 * i));
    }
    ihdr[8] = 8;                          // bits per channel
    ihdr[9] = channels == 4 ? 6 : 2;      // RGBA or RGB
    ihdr[10] = ihdr[11] = ihdr[12] = 0;   // deflate, adaptive filters, no interlace
    chunk(out, "IHDR", ihdr, sizeof ihdr);
    chunk(out, "IDAT", z.data(), z.size());
    chunk(out, "IEND", nullptr, 0);
    return out;
}

bool writePng(const std::string& path, int width, int height, int channels, const uint8_t* pixels) {
    std::vector<uint8_t> png = encodePng(width, height, channels, pixels);
    if (png.empty()) {
        logError("render", "screenshot not written: the image could not be encoded");
        return false;
    }
    // Written beside the target and renamed, so a failed write never leaves half a file.
    std::string tmp = path + ".part";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        logError("render", "screenshot not written: cannot open " + path);
        return false;
    }
    bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // The close runs even after a failed write, and its result counts because buffered data may
    // only reach the disk then.
    ok = (std::fclose(f) == 0) && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(tmp, path, ec);
    if (!ok || ec) {
        // Clears away the partial file; a failure to remove it is ignored, as the result is
        // already false.
        std::filesystem::remove(tmp, ec);
        logError("render", "screenshot not written: cannot write " + path);
        return false;
    }
    return true;
}

} // namespace eng
