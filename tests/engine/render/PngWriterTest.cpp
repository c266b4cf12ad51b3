/*
 * Checks the PNG encoder with an independent decoder built on zlib, first on raw buffers and then
 * on screenshots of a rendered scene. The decoder walks the chunks, verifies their checksums,
 * joins and inflates the image data and undoes the row filters, so a wrong byte at any of these
 * stages makes the decode fail or the pixels differ. The screenshot tests compare the decoded file
 * with the renderer's own pixels, and also cover a path that cannot be written and a read before
 * anything was rendered.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/PngWriter.h"

namespace eng {
namespace {

// PNG stores its integers with the highest byte first. The casts come before the shifts because a
// byte of 128 or more, promoted to int, would be shifted into the sign bit.
uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// A small PNG reader for what the writer produces (8-bit RGB or RGBA, any filter per row),
// checking every chunk's CRC on the way.
bool decodePng(const std::vector<uint8_t>& png, int& w, int& h, int& channels, std::vector<uint8_t>& out) {
    static const uint8_t sig[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    if (png.size() < 8 || !std::equal(sig, sig + 8, png.begin())) return false;
    std::vector<uint8_t> z;
    size_t at = 8;
    bool ended = false;
    // A chunk takes 12 bytes besides its data: 4 for the length, 4 for the type and 4 for the CRC.
    while (at + 12 <= png.size() && !ended) {
        uint32_t len = be32(&png[at]);
        if (at + 12 + len > png.size()) return false;
        const uint8_t* type = &png[at + 4];
        const uint8_t* data = type + 4;
        // The CRC covers the type and the data but not the length field, hence len + 4 bytes
        // starting at the type.
        if (crc32(crc32(0, nullptr, 0), type, len + 4) != be32(data + len)) return false;
        std::string t(reinterpret_cast<const char*>(type), 4);
        if (t == "IHDR") {
            w = int(be32(data));
            h = int(be32(data + 4));
            if (data[8] != 8) return false;
            // Colour type 6 is RGBA and 2 is RGB. Any other type becomes 0 channels and is refused
            // after the loop.
            channels = data[9] == 6 ? 4 : data[9] == 2 ? 3 : 0;
        } else if (t == "IDAT") {
            // The compressed stream may be split over several IDAT chunks at arbitrary places, so
            // the pieces are joined before inflating.
            z.insert(z.end(), data, data + len);
        } else if (t == "IEND") {
            ended = true;
        }
        at += 12 + len;
    }
    if (!ended || channels == 0) return false;
    size_t stride = size_t(w) * size_t(channels);
    // Every row carries one filter byte ahead of its pixels: 37 RGB pixels give a stride of 111
    // and 112 raw bytes per row. The inflated length must match the total exactly.
    std::vector<uint8_t> raw((stride + 1) * size_t(h));
    uLongf rawLen = uLongf(raw.size());
    if (uncompress(raw.data(), &rawLen, z.data(), uLong(z.size())) != Z_OK || rawLen != raw.size()) return false;
    out.assign(stride * size_t(h), 0);
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = &raw[size_t(y) * (stride + 1)];
        uint8_t* dst = &out[size_t(y) * stride];
        // Filters predict from restored bytes, so the row above is read from the output, not from
        // the raw data. This is why rows must be decoded from top to bottom.
        const uint8_t* up = y > 0 ? &out[size_t(y - 1) * stride] : nullptr;
        for (size_t i = 0; i < stride; ++i) {
            // These are the bytes to the left, above and above left, one whole pixel apart.
            // Neighbours outside the image count as 0.
            int a = i >= size_t(channels) ? dst[i - size_t(channels)] : 0;
            int b = up ? up[i] : 0;
            int c = (up && i >= size_t(channels)) ? up[i - size_t(channels)] : 0;
            int x = row[1 + i];
            switch (row[0]) {
            case 0: dst[i] = uint8_t(x); break;
            case 1: dst[i] = uint8_t(x + a); break;
            case 2: dst[i] = uint8_t(x + b); break;
            // The sum is taken as int, so 200 and 100 average to 150 instead of wrapping first.
            // Only the final result is reduced to a byte, as the filters work modulo 256.
            case 3: dst[i] = uint8_t(x + (a + b) / 2); break;
            case 4: {
                // The Paeth filter picks the neighbour closest to a + b - c, with ties going to a,
                // then b. For a = 10, b = 20, c = 12 the estimate is 18, the distances are 8, 2
                // and 6, and b is used.
                int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                dst[i] = uint8_t(x + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c));
                break;
            }
            default: return false;
            }
        }
    }
    return true;
}

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, which the decoder then refuses as too
    // short for a signature.
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(PngWriter, EncodesRgbAndRgbaThatDecodeToTheSamePixels) {
    for (int channels : {3, 4}) {
        const int w = 37, h = 11;
        std::vector<uint8_t> px(size_t(w * h * channels));
        // The bytes vary from pixel to pixel and row to row, so swapped channels or shifted rows
        // would not go unnoticed.
        for (size_t i = 0; i < px.size(); ++i) px[i] = uint8_t((i * 7919u) ^ (i >> 3));
        std::vector<uint8_t> png = encodePng(w, h, channels, px.data());
        int dw = 0, dh = 0, dc = 0;
        std::vector<uint8_t> back;
        ASSERT_TRUE(decodePng(png, dw, dh, dc, back)) << channels;
        EXPECT_EQ(dw, w);
        EXPECT_EQ(dh, h);
        EXPECT_EQ(dc, channels);
        EXPECT_EQ(back, px);
    }
    EXPECT_TRUE(encodePng(0, 5, 3, nullptr).empty());
}

using Screenshots = RenderFixture;

TEST_F(Screenshots, WriteTheLastFrameAsPng) {
    sprite(Shape::rect({2, 2}), Color{1, 0, 0, 1}, {1, 1});
    draw();
    // The process id keeps test processes running at the same time from writing to the same file.
    std::string path = (std::filesystem::temp_directory_path() / ("duel-render-test-shot-" + std::to_string(getpid()) + ".png")).string();
    std::filesystem::remove(path);
    ASSERT_TRUE(renderer->saveScreenshot(path));
    int w = 0, h = 0, c = 0;
    std::vector<uint8_t> png = readFile(path), pixels, rgba;
    ASSERT_TRUE(decodePng(png, w, h, c, pixels));
    EXPECT_EQ(w, kW);
    EXPECT_EQ(h, kH);
    EXPECT_EQ(c, 3);
    ASSERT_TRUE(renderer->readPixels(rgba));
    for (size_t i = 0, n = size_t(w * h); i < n; ++i) {
        // The file has 3 bytes per pixel and the read-back has 4, so the indices differ and alpha
        // is left out of the comparison.
        ASSERT_EQ(pixels[i * 3], rgba[i * 4]) << i;
        ASSERT_EQ(pixels[i * 3 + 1], rgba[i * 4 + 1]) << i;
        ASSERT_EQ(pixels[i * 3 + 2], rgba[i * 4 + 2]) << i;
    }
    // The red square, top row first in the file: screen (165, 125) is file row 240 - 1 - 125.
    size_t at = (size_t(kH - 1 - 125) * kW + 165) * 3;
    EXPECT_EQ(pixels[at], 255);
    std::filesystem::remove(path);
}

TEST_F(Screenshots, AnUnwritablePathFailsAndLeavesNothing) {
    draw();
    std::string dir = (std::filesystem::temp_directory_path() / "duel-no-such-dir").string();
    std::filesystem::remove_all(dir);
    EXPECT_FALSE(renderer->saveScreenshot(dir + "/shot.png"));
    EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST_F(Screenshots, WithoutARenderedFrameTheCurrentSceneIsDrawn) {
    sprite(Shape::rect({2, 2}), Color{0, 1, 0, 1}, {0, 0});
    scene().commit();
    rt->frame(0.02f);
    // The new renderer has not drawn yet, so the pixel read below has to trigger the drawing
    // itself.
    renderer = Renderer::createOffscreen(kW, kH, *rt);
    // The extra parentheses are needed because the preprocessor would otherwise split the braced
    // colour into separate macro arguments at its commas.
    EXPECT_PIXEL(atWorld({0, 0}), (Color{0, 1, 0, 1}));
}

} // namespace
} // namespace eng
