#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Painter.h"
#include "engine/render/SoftRaster.h"
#include "engine/render/Tessellator.h"

namespace eng {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A small target, filled with one colour.
class Raster : public ::testing::Test {
protected:
    static constexpr int kSize = 48;

    SurfacePtr make(Uint32 format = SDL_PIXELFORMAT_ARGB8888, SDL_Color fill = {0, 0, 0, 255}) {
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, format));
        EXPECT_NE(s, nullptr);
        SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, fill.r, fill.g, fill.b, fill.a));
        return s;
    }
public:
    static SDL_Color at(SDL_Surface* s, int x, int y) {
        Uint32 px = static_cast<const Uint32*>(s->pixels)[size_t(y) * size_t(s->pitch / 4) + size_t(x)];
        SDL_Color c{};
        SDL_GetRGBA(px, s->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

protected:
    static SDL_Vertex vertex(Vec2 p, SDL_Color c) { return {{p.x, p.y}, c, {0, 0}}; }

    // Draws triangles given as corner triples, one colour for all.
    void draw(SDL_Surface* s, const std::vector<Vec2>& corners, SDL_Color c, bool blend) {
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        for (Vec2 p : corners) {
            idx.push_back(int(v.size()));
            v.push_back(vertex(p, c));
        }
        SoftRaster r;
        ASSERT_TRUE(r.begin(s));
        r.triangles(v.data(), idx.data(), int(idx.size()), blend);
        r.end();
    }
};

// Whether the centre of pixel (x, y) belongs to the triangle, worked out pixel by pixel in
// exact integers (1/16 pixel): inside every edge, or on an edge that counts. With the corners
// wound one way, a centre on an edge counts when the edge runs up the screen (or, flat, to
// the right), so that of two triangles sharing that edge exactly one takes it.
bool reference(const int64_t (&X)[3], const int64_t (&Y)[3], int x, int y) {
    int64_t px = 16 * x + 8, py = 16 * y + 8;
    int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
    int order[3] = {0, 1, 2};
    if (area < 0) std::swap(order[1], order[2]);
    for (int i = 0; i < 3; ++i) {
        int a = order[i], b = order[(i + 1) % 3];
        int64_t dx = X[b] - X[a], dy = Y[b] - Y[a];
        int64_t e = dx * (py - Y[a]) - dy * (px - X[a]);
        if (e < 0 || (e == 0 && !(dy < 0 || (dy == 0 && dx > 0)))) return false;
    }
    return true;
}

TEST_F(Raster, FillsExactlyThePixelsWhoseCentresAreInside) {
    Random rng(7);
    for (int t = 0; t < 300; ++t) {
        SurfacePtr s = make();
        // Corners on the 1/16 pixel grid (whole or half pixels every other time, so that many
        // centres lie exactly on edges), some far outside the target: long edges.
        const float grid = t % 2 ? 16 : 2;
        auto coord = [&] { return std::round(rng.range(-60.0f, 110.0f) * grid) / grid; };
        int64_t X[3], Y[3];
        std::vector<Vec2> corners;
        for (int i = 0; i < 3; ++i) {
            corners.push_back({coord(), coord()});
            X[i] = int64_t(corners.back().x * 16), Y[i] = int64_t(corners.back().y * 16);
        }
        draw(s.get(), corners, {255, 255, 255, 255}, false);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                ASSERT_EQ(at(s.get(), x, y).r == 255, reference(X, Y, x, y)) << "triangle " << t << " pixel " << x << ", " << y;
    }
}

TEST_F(Raster, SharedEdgesAreBlendedOnce) {
    // Half-transparent white over black: a pixel drawn twice would be brighter than the rest.
    struct Case {
        const char* name;
        std::vector<Vec2> corners;
        Vec2 from, to;   // the region that must be uniform (centres inside every case's shape)
    };
    std::vector<Vec2> fan;
    const Vec2 centre{24.3f, 23.8f};
    for (int i = 0; i < 12; ++i) {   // a dodecagon fanned from its centre: every edge shared, all meet at one point
        float a0 = 2 * kPi * float(i) / 12, a1 = 2 * kPi * float(i + 1) / 12;
        fan.insert(fan.end(), {centre, centre + Vec2{std::cos(a0), std::sin(a0)} * 20.2f,
                               centre + Vec2{std::cos(a1), std::sin(a1)} * 20.2f});
    }
    std::vector<Vec2> grid;   // a grid of quads with uneven, off-pixel corners
    auto gp = [](int i, int j) { return Vec2{3.3f + float(i) * 6.1f + float(j % 2) * 0.7f, 2.7f + float(j) * 5.9f + float(i % 3) * 0.4f}; };
    for (int j = 0; j < 7; ++j)
        for (int i = 0; i < 6; ++i) grid.insert(grid.end(), {gp(i, j), gp(i + 1, j), gp(i + 1, j + 1), gp(i, j), gp(i + 1, j + 1), gp(i, j + 1)});
    // The same on the pixel grid: edges through pixel centres, where only the tie rule decides.
    std::vector<Vec2> centredFan;
    for (int i = 0; i < 8; ++i) {
        Vec2 dirs[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
        centredFan.insert(centredFan.end(), {{24.5f, 24.5f}, Vec2{24.5f, 24.5f} + dirs[i] * 20, Vec2{24.5f, 24.5f} + dirs[(i + 1) % 8] * 20});
    }
    std::vector<Vec2> halfGrid;
    auto hp = [](int i, int j) { return Vec2{4.5f + float(i) * 7, 3.5f + float(j) * 6}; };
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 5; ++i) halfGrid.insert(halfGrid.end(), {hp(i, j), hp(i + 1, j), hp(i + 1, j + 1), hp(i, j), hp(i + 1, j + 1), hp(i, j + 1)});
    std::vector<Case> cases = {
        {"square split on its diagonal", {{4.2f, 4.7f}, {40.6f, 4.7f}, {40.6f, 41.1f}, {4.2f, 4.7f}, {40.6f, 41.1f}, {4.2f, 41.1f}}, {6, 6}, {39, 40}},
        {"fan", fan, {16, 16}, {32, 32}},
        {"grid", grid, {5, 4}, {38, 44}},
        {"whole-pixel square split on its diagonal", {{4, 4}, {40, 4}, {40, 40}, {4, 4}, {40, 40}, {4, 40}}, {4, 4}, {40, 40}},
        {"fan around a pixel centre", centredFan, {14, 14}, {35, 35}},
        {"grid through pixel centres", halfGrid, {5, 4}, {39, 39}},
    };
    for (const Case& c : cases) {
        SurfacePtr s = make();
        draw(s.get(), c.corners, {255, 255, 255, 128}, true);
        SDL_Color first = at(s.get(), int(c.from.x), int(c.from.y));
        EXPECT_NEAR(first.r, 128, 1) << c.name;
        for (int y = int(c.from.y); y < int(c.to.y); ++y)
            for (int x = int(c.from.x); x < int(c.to.x); ++x)
                ASSERT_EQ(at(s.get(), x, y).r, first.r) << c.name << " at " << x << ", " << y;
    }
}

TEST_F(Raster, BlendsLikeSdlInEveryLayoutItWrites) {
    // src over dst: rgb = src a + dst (1 - a), alpha = a + dst alpha (1 - a), for spans of every
    // length (the wide path and the pixels left over).
    const SDL_Color under{200, 40, 90, 255}, over{10, 250, 120, 77};
    auto mix = [](int s, int d, int a) { return int(std::lround((s * a + d * (255 - a)) / 255.0)); };
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ABGR8888,
                          SDL_PIXELFORMAT_BGRA8888}) {
        SurfacePtr s = make(format, under);
        ASSERT_TRUE(SoftRaster::supports(s.get())) << SDL_GetPixelFormatName(format);
        SoftRaster r;
        ASSERT_TRUE(r.begin(s.get()));
        for (int len = 1; len <= 11; ++len) r.fillRect(1, len, 1 + len, len + 1, over, true);
        r.fillRect(30, 30, 40, 40, {1, 2, 3, 255}, true);
        r.end();
        for (int len = 1; len <= 11; ++len) {
            for (int x = 1; x < 1 + len; ++x) {
                SDL_Color c = at(s.get(), x, len);
                ASSERT_NEAR(c.r, mix(over.r, under.r, over.a), 1) << SDL_GetPixelFormatName(format) << " span " << len;
                ASSERT_NEAR(c.g, mix(over.g, under.g, over.a), 1) << SDL_GetPixelFormatName(format);
                ASSERT_NEAR(c.b, mix(over.b, under.b, over.a), 1) << SDL_GetPixelFormatName(format);
                if (s->format->Amask) {
                    ASSERT_EQ(c.a, 255) << SDL_GetPixelFormatName(format);
                }
            }
            SDL_Color beyond = at(s.get(), 1 + len, len);
            ASSERT_EQ(beyond.r, under.r) << "span " << len << " overran";
        }
        SDL_Color solid = at(s.get(), 35, 35);
        EXPECT_EQ((std::vector<int>{solid.r, solid.g, solid.b}), (std::vector<int>{1, 2, 3}));
    }
}

TEST_F(Raster, AlphaOfTheTargetAccumulates) {
    SurfacePtr s = make(SDL_PIXELFORMAT_ARGB8888, {0, 0, 0, 0});
    SoftRaster r;
    ASSERT_TRUE(r.begin(s.get()));
    r.fillRect(0, 0, 8, 8, {255, 255, 255, 128}, true);
    r.fillRect(0, 0, 8, 8, {255, 255, 255, 128}, true);
    r.end();
    EXPECT_NEAR(at(s.get(), 3, 3).a, 128 + 127 * 127 / 255, 1);
}

TEST_F(Raster, ColoursAreInterpolatedAcrossTheTriangle) {
    SurfacePtr s = make();
    std::vector<SDL_Vertex> v = {vertex({0, 0}, {255, 0, 0, 255}), vertex({48, 0}, {0, 255, 0, 255}),
                                 vertex({0, 48}, {0, 0, 255, 255})};
    int idx[] = {0, 1, 2};
    SoftRaster r;
    ASSERT_TRUE(r.begin(s.get()));
    r.triangles(v.data(), idx, 3, false);
    r.end();
    SDL_Color centroid = at(s.get(), 15, 15);   // centre (15.5, 15.5): about a third of each
    EXPECT_NEAR(centroid.r, 255 * (1 - 31.0 / 48), 2);
    EXPECT_NEAR(centroid.g, 255 * 15.5 / 48, 2);
    EXPECT_NEAR(centroid.b, 255 * 15.5 / 48, 2);
    SDL_Color nearRed = at(s.get(), 0, 0);
    EXPECT_GT(nearRed.r, 240);
}

// A translucent gradient that changes only down the rows (the fade of the void, a glow):
// each row is blended as one colour, over a background that differs across the row, and the
// rows follow the gradient.
TEST_F(Raster, AVerticalTranslucentGradientBlendsEachRowAsOneColour) {
    SurfacePtr s = make();
    SoftRaster r;
    ASSERT_TRUE(r.begin(s.get()));
    for (int x = 0; x < kSize; x += 2) r.fillRect(x, 0, x + 1, kSize, {40, 200, 90, 255}, false);   // stripes under it
    const SDL_Color top{250, 20, 10, 0}, bottom{250, 20, 10, 255};
    std::vector<SDL_Vertex> v = {vertex({0, 0}, top), vertex({48, 0}, top), vertex({48, 48}, bottom), vertex({0, 48}, bottom)};
    int idx[] = {0, 1, 2, 0, 2, 3};
    r.triangles(v.data(), idx, 6, true);
    r.end();
    int lastRed = -1;
    for (int y = 0; y < kSize; ++y) {
        const double a = (y + 0.5) / 48.0;   // the alpha at the row's centre
        for (int x = 0; x < 4; ++x) {
            SDL_Color c = at(s.get(), x, y), under = x % 2 ? SDL_Color{0, 0, 0, 255} : SDL_Color{40, 200, 90, 255};
            ASSERT_NEAR(c.r, 250 * a + under.r * (1 - a), 1.5) << "row " << y << " column " << x;
            ASSERT_NEAR(c.g, 20 * a + under.g * (1 - a), 1.5) << "row " << y << " column " << x;
            // Same column parity, same colour all along the row.
            for (int x2 = x + 2; x2 < kSize; x2 += 2) ASSERT_EQ(at(s.get(), x2, y).r, c.r) << "row " << y;
        }
        ASSERT_GE(at(s.get(), 1, y).r, lastRed) << "the rows follow the gradient";
        lastRed = at(s.get(), 1, y).r;
    }
}

TEST_F(Raster, BrokenAndHugeTrianglesAreSafe) {
    SurfacePtr s = make();
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    draw(s.get(), {{nan, 1}, {10, 10}, {1, 20}, {inf, 0}, {5, 5}, {0, 9}, {1e30f, 0}, {0, 1e30f}, {-1e30f, -1e30f}},
         {255, 255, 255, 255}, false);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) ASSERT_EQ(at(s.get(), x, y).r, 0) << "broken input drew at " << x << ", " << y;
    // Far larger than the target but finite: clipped to it.
    draw(s.get(), {{-50000, -50000}, {90000, -50000}, {-50000, 90000}}, {255, 255, 255, 255}, false);
    EXPECT_EQ(at(s.get(), 0, 0).r, 255);
    EXPECT_EQ(at(s.get(), kSize - 1, kSize - 1).r, 255);
}

TEST_F(Raster, WritesOnlyLayoutsOfFourBytesWithByteChannels) {
    struct Case {
        Uint32 format;
        int depth;
        bool supported;
    };
    for (Case c : {Case{SDL_PIXELFORMAT_ARGB8888, 32, true}, Case{SDL_PIXELFORMAT_RGB888, 32, true},
                   Case{SDL_PIXELFORMAT_RGB565, 16, false}, Case{SDL_PIXELFORMAT_RGB24, 24, false},
                   Case{SDL_PIXELFORMAT_ARGB2101010, 32, false}}) {
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, c.depth, c.format));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(SoftRaster::supports(s.get()), c.supported) << SDL_GetPixelFormatName(c.format);
        SoftRaster r;
        EXPECT_EQ(r.begin(s.get()), c.supported) << SDL_GetPixelFormatName(c.format);
        r.end();
    }
    EXPECT_FALSE(SoftRaster::supports(nullptr));
}

// An opaque rectangle over the whole output hides all batched before it: it is dropped.
TEST(TessellatorCover, AnOpaqueRectangleOverTheOutputDropsWhatItHides) {
    Tessellator t;
    t.setSplitOpaque(true);
    t.setFeather(1);
    t.setViewport(100, 80);
    const SDL_Color white{255, 255, 255, 255}, grey{90, 90, 90, 255};
    auto rect = [&](float x0, float y0, float x1, float y1, SDL_Color c) {
        Vec2 pts[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        t.fill(pts, nullptr, c, 4, true);
    };
    Vec2 tri[] = {{10, 10}, {30, 12}, {20, 30}};
    t.fill(tri, nullptr, white, 3, true);
    t.fillRect({0, 0, 100, 80}, white);
    size_t before = t.runs().size();
    rect(10, 10, 50, 40, grey);   // covers part of the output: everything stays
    EXPECT_GT(t.runs().size(), before);
    EXPECT_EQ(t.rects().front().r.x1, 100.0f) << "the clear is still there";

    rect(-5, -5, 105, 85, grey);   // covers all of it, feather included: only it is left
    ASSERT_FALSE(t.runs().empty());
    EXPECT_EQ(t.runs().front().mode, Tessellator::Run::Rects);
    EXPECT_EQ(t.rects().size(), 1u);
    EXPECT_EQ(t.rects().front().c.r, 90);
    for (const auto& run : t.runs()) EXPECT_NE(run.mode, Tessellator::Run::Opaque) << "the triangle was dropped";

    // A translucent one hides nothing.
    t.clear();
    t.fill(tri, nullptr, white, 3, true);
    Vec2 big[] = {{-5, -5}, {105, -5}, {105, 85}, {-5, 85}};
    t.fill(big, nullptr, {90, 90, 90, 128}, 4, true);
    EXPECT_EQ(t.runs().front().mode, Tessellator::Run::Opaque);

    // Without a viewport (SDL draws the batch) nothing is dropped.
    t.clear();
    t.setViewport(0, 0);
    t.fill(tri, nullptr, white, 3, true);
    rect(-5, -5, 105, 85, grey);
    EXPECT_EQ(t.runs().front().mode, Tessellator::Run::Opaque);
}

// The same drawing through the Painter twice: filled into the surface directly, and sent to
// SDL's software renderer. Texts and flat translucent areas come out the same; shapes' edges
// may move by the fraction of a pixel SDL rounds its vertices by.
class DirectAndSdl : public ::testing::Test {
protected:
    static constexpr int kW = 160, kH = 90;
    struct Target {
        SurfacePtr surface;
        SDL_Renderer* sdl = nullptr;
        Renderer::Stats stats;
        std::unique_ptr<Painter> painter;
        ~Target() {
            painter.reset();
            if (sdl) SDL_DestroyRenderer(sdl);
        }
    };
    void make(Target& t) {
        t.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
        t.sdl = SDL_CreateSoftwareRenderer(t.surface.get());
        ASSERT_NE(t.sdl, nullptr);
        t.painter = std::make_unique<Painter>(t.sdl, t.stats);
    }
    template <class DrawFn> void both(DrawFn&& drawFn) {
        make(direct);
        make(viaSdl);
        for (Target* t : {&direct, &viaSdl}) {
            t->painter->beginFrame(kW, kH, 2, true, t == &direct ? t->surface.get() : nullptr);
            t->painter->clear({20, 30, 40, 255});
            drawFn(*t->painter);
            t->painter->endFrame();
            SDL_RenderFlush(t->sdl);
        }
        ASSERT_TRUE(direct.painter->drawsDirectly());
        ASSERT_FALSE(viaSdl.painter->drawsDirectly());
    }
    static SDL_Color px(const Target& t, int x, int y) { return Raster::at(t.surface.get(), x, y); }
    static int diff(SDL_Color a, SDL_Color b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    Target direct, viaSdl;
};

TEST_F(DirectAndSdl, TextsMatchSdlsCopy) {
    both([](Painter& p) {
        Painter::TextBlock b;
        b.text = "Player 2 win!";
        b.pointSize = 20;
        b.em = 1;
        b.bold = true;
        b.align = TextAnchor::MiddleCenter;
        b.box = {0, 0, float(kW), float(kH)};
        // Output pixels have y down: mirror the local box onto them.
        p.text(b, Affine2{1, 0, 0, -1, 0, float(kH)}, Color{1, 0.8f, 0.3f, 0.9f});
    });
    if (!direct.painter->textCache().available()) GTEST_SKIP() << "no font";
    int lit = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            ASSERT_LE(diff(px(direct, x, y), px(viaSdl, x, y)), 3) << x << ", " << y;   // SDL rounds down
            lit += px(direct, x, y).r > 100;
        }
    EXPECT_GT(lit, 200) << "the text was drawn";
    EXPECT_EQ(direct.stats.textDraws, 1);
    EXPECT_FALSE(direct.painter->textCache().line("Player 2 win!", 20, true)->coverage.empty())
        << "drawn directly, the line keeps its coverage";
    EXPECT_TRUE(viaSdl.painter->textCache().line("Player 2 win!", 20, true)->coverage.empty());
}

TEST_F(DirectAndSdl, TranslucentShapesMatchInsideAndCoverTheirTrueArea) {
    const Shape disc = Shape::circle(50);
    both([&](Painter& p) {
        p.shape(Shape::rect({120, 60}), {120, 60}, {1, 1}, Affine2::translate({80, 45}), Color{1, 1, 1, 0.3f});
        p.shape(disc, disc.size, {1, 1}, Affine2::translate({60.3f, 40.6f}), Color{1, 0.2f, 0.1f, 0.6f});
    });
    // Red plus green over the frame: the background, the rectangle's share over its 7,200
    // pixels, the disc's over its pi 25^2 (it lies inside the rectangle).
    const double bg = 20 + 30, overRect = 0.3 * (510 - bg);
    const double underR = 20 + 0.3 * 235, underG = 30 + 0.3 * 225;
    const double overDisc = (underR + 0.6 * (255 - underR) + underG + 0.6 * (51 - underG)) - (underR + underG);
    const double expected = bg * kW * kH + overRect * 120 * 60 + overDisc * kPi * 25 * 25;
    double sum = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) sum += px(direct, x, y).r + px(direct, x, y).g;
    EXPECT_NEAR(sum, expected, expected * 0.004);
    for (Vec2 inside : {Vec2{60, 40}, Vec2{30, 30}, Vec2{130, 60}, Vec2{75, 50}})
        EXPECT_LE(diff(px(direct, int(inside.x), int(inside.y)), px(viaSdl, int(inside.x), int(inside.y))), 2);
}

} // namespace
} // namespace eng
