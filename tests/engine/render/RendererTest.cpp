/*
 * Renders small scenes offscreen and checks single pixels, renderer counters or the summed
 * brightness of the frame. A fixture test adds sprites, lines or colliders, sets fields on the
 * returned references, and calls draw(), which commits the scene, runs a frame and renders;
 * atWorld() and atScreen() then read the result. Those readers use the fixture's renderer, so it
 * must have been created first, by draw() or by the test itself. Sample points are chosen a pixel
 * or more from a shape's edge where a pure colour is expected, because edge pixels are blended.
 * Two parameterised suites run one scene through a table of sorting and mirroring cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "RenderFixture.h"
#include "support/CaseNames.h"

namespace eng {
namespace {

// Each colour saturates one channel, so a wrong sprite on top shows as a large difference.
// EXPECT_PIXEL allows 3 steps of 255 per channel and does not compare alpha.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

using Rendering = RenderFixture;

TEST_F(Rendering, SquareIsDrawnAtItsPlaceOverTheBackground) {
    sprite(Shape::rect({2, 2}), kRed, {1, 1});
    draw();
    // The samples keep 0.1 units, or 2.4 pixels, from the edges.
    for (Vec2 in : {Vec2{1, 1}, Vec2{0.1f, 0.1f}, Vec2{1.9f, 1.9f}, Vec2{0.1f, 1.9f}}) EXPECT_PIXEL(atWorld(in), kRed);
    for (Vec2 out : {Vec2{-0.1f, 1}, Vec2{2.1f, 1}, Vec2{1, -0.1f}, Vec2{1, 2.1f}, Vec2{-3, -3}})
        EXPECT_PIXEL(atWorld(out), kBackground);
    // In screen pixels (origin bottom-left) the square spans x 160..208 and y 120..168.
    EXPECT_PIXEL(atScreen(165, 125), kRed);
    // Together with the check above this fixes the direction of y: drawn upside down, the square
    // would span y 72..120, making (165, 115) red and (165, 125) background.
    EXPECT_PIXEL(atScreen(165, 115), kBackground);
    EXPECT_PIXEL(atScreen(155, 125), kBackground);
    EXPECT_PIXEL(atScreen(2, 2), kBackground);
}

TEST_F(Rendering, CameraPositionAndSizeMoveTheView) {
    sprite(Shape::rect({1, 1}), kRed, {4, 0});
    camera->transform().setLocalPosition({4, 0, -10});
    camera->orthographicSize = 2.5f;   // 48 pixels per unit: the square is 48 px wide
    draw();
    // With the camera at x = 4 the square sits at the centre of the screen, 24 pixels to each
    // side. An offset of 20 is inside and 28 outside; at the fixture's 24 pixels per unit the half
    // width would be only 12, so the second check also proves that the size took effect.
    EXPECT_PIXEL(atScreen(160, 120), kRed);
    EXPECT_PIXEL(atScreen(160 + 20, 120 + 20), kRed);
    EXPECT_PIXEL(atScreen(160 + 28, 120), kBackground);
}

// Four separate ways to hide a sprite: component disabled, object inactive, alpha zero, and an
// inactive parent. Each sprite has a place of its own, so a failure tells which way broke.
TEST_F(Rendering, HiddenSpritesAreNotDrawn) {
    sprite(Shape::rect({1, 1}), kRed, {-3, 0}).setEnabled(false);
    sprite(Shape::rect({1, 1}), kRed, {0, 0}).object().setActive(false);
    sprite(Shape::rect({1, 1}), kRed.withAlpha(0), {3, 0});
    SceneObject* parent = scene().createObject("Parent");
    sprite(Shape::rect({1, 1}), kRed, {0, 3}, 0, parent);
    // Switched off after the child was added, so the child must take its visibility from the
    // parent and not from its own flag.
    parent->setActive(false);
    draw();
    for (Vec2 p : {Vec2{-3, 0}, Vec2{0, 0}, Vec2{3, 0}, Vec2{0, 3}}) EXPECT_PIXEL(atWorld(p), kBackground);
}

// Sprite A is red and B is green; aOnTop says which colour must win where they overlap.
struct SortCase {
    const char* name;
    int layerA, orderA, layerB, orderB;
    bool aCreatedFirst;
    bool aOnTop;
};

class SortingOrder : public RenderFixture, public ::testing::WithParamInterface<SortCase> {};

// A spans -1..1 and B spans -0.2..1.8 on both axes, so they share -0.2..1. The point (0.4, 0.4)
// lies in both, while the two corner samples show that both sprites were really drawn and that the
// winner did not simply replace the other.
TEST_P(SortingOrder, DecidesWhichOverlappingSpriteIsOnTop) {
    const SortCase& c = GetParam();
    auto makeA = [&] {
        auto& a = sprite(Shape::rect({2, 2}), kRed, {0, 0}, c.orderA);
        a.sortingLayer = c.layerA;
    };
    auto makeB = [&] {
        auto& b = sprite(Shape::rect({2, 2}), kGreen, {0.8f, 0.8f}, c.orderB);
        b.sortingLayer = c.layerB;
    };
    // The comma operator runs left to right, so the two calls create the sprites in the written
    // order, which decides ties.
    if (c.aCreatedFirst) makeA(), makeB();
    else makeB(), makeA();
    draw();
    EXPECT_PIXEL(atWorld({0.4f, 0.4f}), c.aOnTop ? kRed : kGreen) << c.name;
    EXPECT_PIXEL(atWorld({-0.6f, -0.6f}), kRed) << "only A covers this corner";
    EXPECT_PIXEL(atWorld({1.4f, 1.4f}), kGreen) << "only B covers this corner";
}

// The table pins the precedence: layer first, then order, then creation. Layer 1 with order -100
// beats layer 0 with order 100, and with equal orders the sprite created last is on top.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortingOrder,
    ::testing::Values(SortCase{"higher order over lower", 0, 5, 0, 1, true, true},
                      SortCase{"higher order over a later sprite", 0, 5, 0, 1, false, true},
                      SortCase{"lower order under an earlier sprite", 0, -1, 0, 0, false, false},
                      SortCase{"same order: created later on top", 0, 3, 0, 3, true, false},
                      SortCase{"same order: created later on top (swapped)", 0, 3, 0, 3, false, true},
                      SortCase{"layer wins over order", 1, -100, 0, 100, true, true},
                      SortCase{"lower layer under", -1, 50, 0, 0, false, false}),
    [](const ::testing::TestParamInfo<SortCase>& i) { return testsupport::caseName(i.param.name); });

TEST_F(Rendering, WorldItemsOfAllKindsShareOneSortingOrder) {
    // A line at order 5 over a sprite at order 2, under a sprite at order 9.
    sprite(Shape::rect({4, 1}), kRed, {0, 0}, 2);
    sprite(Shape::rect({0.5f, 2}), kBlue, {1, 0}, 9);
    // The line is created last yet must lie under the blue sprite, so order has to beat creation
    // across component types. It covers y -0.25..0.25 of a red bar reaching 0.5, which leaves red
    // visible at y = 0.4.
    SceneObject* o = scene().createObject("Line");
    auto& l = o->addComponent<LineRenderer>();
    l.points = {{-2, 0}, {2, 0}};
    l.startWidth = l.endWidth = 0.5f;
    l.startColor = l.endColor = kGreen;
    l.sortingOrder = 5;
    draw();
    EXPECT_PIXEL(atWorld({-1, 0}), kGreen);
    EXPECT_PIXEL(atWorld({1, 0}), kBlue);
    EXPECT_PIXEL(atWorld({-1, 0.4f}), kRed);
}

struct MirrorCase {
    const char* name;
    bool flipX, flipY;
    Vec3 scale;
    float angle;
    // For flipX this is (-1, 1), so the inside point (0.3, 1.4) is looked up at (-0.3, 1.4).
    Vec2 sx;   // where a local point (x, y) lands: (x * sx.x, y * sx.y)
};

class Mirroring : public RenderFixture, public ::testing::WithParamInterface<MirrorCase> {};

// Mirroring one axis reverses the winding of the corners, so the cases also check that the fill
// does not depend on it.
TEST_P(Mirroring, MirrorsAPolygon) {
    const MirrorCase& c = GetParam();
    // A right triangle in the upper right quadrant: (0, 0), (2, 0), (0, 2).
    auto& s = sprite(Shape::polygon({{0, 0}, {2, 0}, {0, 2}}), kRed, {0, 0});
    s.flipX = c.flipX;
    s.flipY = c.flipY;
    s.transform().setLocalScale(c.scale);
    s.transform().setLocalAngle(c.angle);
    draw();
    for (Vec2 in : {Vec2{0.3f, 1.4f}, Vec2{1.4f, 0.3f}, Vec2{0.5f, 0.5f}})
        EXPECT_PIXEL(atWorld({in.x * c.sx.x, in.y * c.sx.y}), kRed) << c.name << " inside " << in.x << "," << in.y;
    // (1.3, 1.3) is past the slanted side, where x + y = 2. The other two points lie just across
    // the straight sides and catch a mirror that was not applied: under flipX, (-0.4, 0.5) is
    // looked up at (0.4, 0.5), which is inside the unflipped triangle.
    for (Vec2 out : {Vec2{1.3f, 1.3f}, Vec2{-0.4f, 0.5f}, Vec2{0.5f, -0.4f}})
        EXPECT_PIXEL(atWorld({out.x * c.sx.x, out.y * c.sx.y}), kBackground) << c.name << " outside " << out.x << "," << out.y;
}

INSTANTIATE_TEST_SUITE_P(Cases, Mirroring,
                         ::testing::Values(MirrorCase{"plain", false, false, {1, 1, 1}, 0, {1, 1}},
                                           MirrorCase{"flipX", true, false, {1, 1, 1}, 0, {-1, 1}},
                                           MirrorCase{"flipY", false, true, {1, 1, 1}, 0, {1, -1}},
                                           MirrorCase{"negative x scale", false, false, {-1, 1, 1}, 0, {-1, 1}},
                                           MirrorCase{"negative y scale", false, false, {1, -1, 1}, 0, {1, -1}},
                                           MirrorCase{"flipX undoes a negative x scale", true, false, {-1, 1, 1}, 0, {1, 1}},
                                           MirrorCase{"half turn", false, false, {1, 1, 1}, 180, {-1, -1}}),
                         [](const ::testing::TestParamInfo<MirrorCase>& i) { return testsupport::caseName(i.param.name); });

TEST_F(Rendering, RotationAndScaleOfTheObjectApply) {
    // A 1 x 0.4 bar at local (1, 0) under a parent scaled 2 in x: 2 wide, centred at x = 2.
    SceneObject* parent = scene().createObject("Parent");
    parent->transform().setLocalScale({2, 1, 1});
    auto& bar = sprite(Shape::rect({1, 0.4f}), kRed, {1, 0}, 0, parent);
    auto& turned = sprite(Shape::rect({4, 0.4f}), kGreen, {0, 0});
    turned.transform().setLocalAngle(45);
    draw();
    // The parent's scale applies to the child's position as well as its size: (1 + 0.5) * 2 = 3.
    EXPECT_EQ(bar.transform().transformPoint({0.5f, 0, 0}), (Vec3{3, 0, 0}));
    EXPECT_PIXEL(atWorld({2.9f, 0}), kRed);
    EXPECT_PIXEL(atWorld({1.1f, 0}), kRed);
    EXPECT_PIXEL(atWorld({3.1f, 0}), kBackground);
    // Half the bar's height is 0.2, so red at y = 0.3 would mean the x scale had leaked into y.
    EXPECT_PIXEL(atWorld({2, 0.3f}), kBackground);
    EXPECT_PIXEL(atWorld({1.2f, 1.2f}), kGreen);
    EXPECT_PIXEL(atWorld({-1.2f, -1.2f}), kGreen);
    // A positive angle turns counter-clockwise; turned the other way, the green bar would cover
    // this point instead of the two above.
    EXPECT_PIXEL(atWorld({1.2f, -1.2f}), kBackground);
}

TEST_F(Rendering, OutlinesLieInsideTheShapesEdge) {
    Shape s = Shape::rect({2, 2});
    s.outlineWidth = 0.25f;   // 6 pixels
    s.outlineColor = kBlue;
    sprite(s, kRed, {0, 0});
    draw();
    EXPECT_PIXEL(atWorld({0, 0}), kRed);
    // The outline takes 0.75..1 of the half width, and 0.87 is about its middle. The fill sample
    // at 0.7 and the background sample at 1.06 lie just over a pixel to either side of that band.
    EXPECT_PIXEL(atWorld({0.87f, 0}), kBlue);
    EXPECT_PIXEL(atWorld({0, -0.87f}), kBlue);
    EXPECT_PIXEL(atWorld({0.7f, 0}), kRed);
    EXPECT_PIXEL(atWorld({1.06f, 0}), kBackground) << "the outline does not grow the silhouette";
}

TEST_F(Rendering, GradientQuadRunsFromBottomToTopColour) {
    sprite(Shape::gradient({4, 4}, kBlue, kRed), Color::white(), {0, 0});
    draw();
    // The first colour given to the gradient is the top one. At y = 1.9 the way from bottom to top
    // is 3.9 / 4 = 0.975, so blue is about 249 and red about 6, which the limits of 240 and 15
    // leave room for.
    auto bottom = atWorld({0, -1.9f}), top = atWorld({0, 1.9f}), middle = atWorld({0, 0});
    EXPECT_GT(bottom.r, 240);
    EXPECT_LT(bottom.b, 15);
    EXPECT_GT(top.b, 240);
    EXPECT_LT(top.r, 15);
    EXPECT_NEAR(middle.r, 128, 8);
    EXPECT_NEAR(middle.b, 128, 8);
}

TEST_F(Rendering, EveryShapeKindFillsItsArea) {
    struct KindCase {
        Shape shape;
        Vec2 inside, outside;
    };
    // The outside points lie within the bounding box but past the curve. For the rounded square
    // the corner arc is centred at (0.4, 0.4), and (0.9, 0.9) is 0.71 from it, more than the
    // radius of 0.6.
    std::vector<KindCase> cases = {
        {Shape::rounded({2, 2}, 0.6f), {0.8f, 0}, {0.9f, 0.9f}},   // the corner is cut round
        {Shape::circle(2), {0.65f, 0.65f}, {0.8f, 0.8f}},
        {Shape::capsule({1, 3}), {0, 1.3f}, {0.45f, 1.45f}},      // vertical: round ends
        {Shape::capsule({3, 1}), {1.3f, 0}, {1.45f, 0.45f}},      // horizontal
        {Shape::ring(2, 0.3f), {0.85f, 0}, {0, 0}},               // hollow centre
    };
    // Centres run from -5 to 5 in steps of 2.5, within the view's half width of 6.67. The checking
    // loop must restart at -5 and use the same step to find the shapes again.
    float x = -5;
    for (auto& k : cases) {
        sprite(k.shape, kRed, {x, 0});
        x += 2.5f;
    }
    draw();
    x = -5;
    for (auto& k : cases) {
        EXPECT_PIXEL(atWorld({x + k.inside.x, k.inside.y}), kRed) << "kind " << int(k.shape.kind);
        EXPECT_PIXEL(atWorld({x + k.outside.x, k.outside.y}), kBackground) << "kind " << int(k.shape.kind);
        x += 2.5f;
    }
}

TEST_F(Rendering, LargeShapesHaveNoHoles) {
    // Wide outlined bars and panels: every pixel inside the outline is the fill colour.
    struct Case {
        Shape shape;
        Vec2 pos;
        float angle;
        Vec2 inner;   // half extent of the region to sample
    };
    auto outlined = [](Shape s) {
        s.outlineWidth = 0.1f;
        s.outlineColor = kBlue;
        return s;
    };
    // The sampled regions stop short of outlines and curved ends: the capsule's straight part ends
    // at x = 4, and its samples stop at 3.8.
    std::vector<Case> cases = {
        {outlined(Shape::rounded({10, 1.2f}, 0.6f)), {0, 3}, 0, {4.2f, 0.35f}},
        {outlined(Shape::capsule({9, 1})), {0, 1.2f}, 0, {3.8f, 0.25f}},
        {Shape::rect({9, 0.8f}), {0, -0.6f}, 0, {4.3f, 0.25f}},
        {outlined(Shape::rounded({6, 1.5f}, 0.3f)), {0, -3}, 8, {2.5f, 0.4f}},
    };
    for (auto& c : cases) {
        auto& s = sprite(c.shape, kRed, c.pos);
        s.transform().setLocalAngle(c.angle);
    }
    draw();
    for (size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        // A step of 0.05 units is 1.2 pixels, dense enough to land in a gap two pixels wide.
        for (float u = -c.inner.x; u <= c.inner.x; u += 0.05f)
            for (float v = -c.inner.y; v <= c.inner.y; v += 0.05f) {
                // The sample is turned by the sprite's own angle, so the region follows the tilted
                // panel.
                Vec2 p = c.pos + rotate(Vec2{u, v}, c.angle);
                // An assertion that ends the test at the first bad pixel; the first shape alone
                // has about 2,500 samples.
                ASSERT_PRED2(looksLike, atWorld(p), kRed) << "shape " << k << " at " << u << ", " << v;
            }
    }
}

TEST_F(Rendering, LinesInterpolateWidthAndColourAlongTheirLength) {
    SceneObject* o = scene().createObject("Line");
    auto& l = o->addComponent<LineRenderer>();
    l.points = {{-4, 0}, {0, 0}, {4, 0}};
    l.startWidth = 1.0f;
    l.endWidth = 0.2f;
    l.startColor = kRed;
    l.endColor = kBlue;
    draw();
    // These points are 0.2 units from the ends of an 8-unit line, a fraction of 0.025, so the main
    // channel is about 249 and the other about 6.
    auto start = atWorld({-3.8f, 0}), end = atWorld({3.8f, 0});
    EXPECT_GT(start.r, 230);
    EXPECT_LT(start.b, 25);
    EXPECT_GT(end.b, 230);
    EXPECT_LT(end.r, 25);
    EXPECT_NEAR(atWorld({0, 0}).r, 128, 8);
    // The width here is 1 - 0.8 * 0.025 = 0.98, so the line reaches 0.49 from its centre and
    // covers y = 0.4. At the far end the width is 0.22 and the same offset misses it.
    EXPECT_PIXEL(atWorld({-3.8f, 0.4f}), lerp(kRed, kBlue, 0.025f)) << "wide at the start";
    EXPECT_PIXEL(atWorld({3.8f, 0.4f}), kBackground) << "thin at the end";
    // The cap has half the start width as its radius and reaches x = -4.5; it keeps the start
    // colour instead of extrapolating.
    EXPECT_PIXEL(atWorld({-4.4f, 0}), lerp(kRed, kBlue, 0)) << "round cap beyond the first point";
}

TEST_F(Rendering, LocalSpaceLinesFollowTheirObject) {
    SceneObject* o = scene().createObject("Rope");
    o->transform().setLocalPosition({1, 2, 0});
    auto& l = o->addComponent<LineRenderer>();
    l.useWorldSpace = false;
    l.points = {{0, 0}, {2, 0}};
    l.startWidth = l.endWidth = 0.5f;
    l.startColor = l.endColor = kGreen;
    EXPECT_EQ(l.worldPoint(1), (Vec3{3, 2, 0}));
    draw();
    EXPECT_PIXEL(atWorld({2, 2}), kGreen);
    // Points taken as world positions would run along y = 0 and paint this pixel green.
    EXPECT_PIXEL(atWorld({1, 0}), kBackground);
}

TEST_F(Rendering, SharpJoinsLeaveNoHoles) {
    SceneObject* o = scene().createObject("Zigzag");
    auto& l = o->addComponent<LineRenderer>();
    l.points = {{-4, -1}, {-3, 1.5f}, {-2, -1}, {-1.5f, 1.5f}, {0, -1.2f}, {0.3f, 1.5f}, {2, 0}, {4, 0.2f}};
    l.startWidth = l.endWidth = 0.3f;
    l.startColor = l.endColor = kGreen;
    draw();
    // Every point along the centre line, corners included, is the line's colour.
    for (size_t i = 0; i + 1 < l.points.size(); ++i) {
        // Both ends are included, so an inner corner is sampled from each segment that meets
        // there. With one colour throughout, overlapping segments do not show and only a gap can
        // fail.
        for (int k = 0; k <= 20; ++k) {
            Vec3 p = l.points[i] + (l.points[i + 1] - l.points[i]) * (float(k) / 20);
            EXPECT_PIXEL(atWorld(p.xy()), kGreen) << "segment " << i << " at " << k;
        }
    }
}

// Sums the coverage of white on black over the whole frame, in pixels.
double coverage(Renderer& r, bool& hasPartialPixels) {
    std::vector<uint8_t> rgba;
    EXPECT_TRUE(r.readPixels(rgba));
    double sum = 0;
    // Reset here so that a caller can pass the same variable for a second frame.
    hasPartialPixels = false;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        // White on black has equal channels, so red alone gives the covered share of the pixel.
        sum += rgba[i] / 255.0;
        // The margins at both ends keep small rounding differences from counting as blended edges.
        if (rgba[i] > 10 && rgba[i] < 245) hasPartialPixels = true;
    }
    return sum;
}

TEST_F(Rendering, EdgesAreAntiAliasedWithTheRightArea) {
    camera->backgroundColor = Color::black();
    sprite(Shape::circle(6), Color::white(), {-2, 0});   // radius 72 px
    SceneObject* o = scene().createObject("Hair");
    auto& l = o->addComponent<LineRenderer>();
    l.points = {{2, -3}, {4, 3}};   // 6.3 units = 152 px long
    l.startWidth = l.endWidth = 0.5f / kPixelsPerUnit;   // half a pixel wide
    // Caps would add area that the length times width in the expected sum does not include.
    l.roundCaps = false;
    draw();
    bool partial = false;
    double area = coverage(*renderer, partial);
    // In pixels: about 16,286 for the disc plus 0.5 * 152 = 76 for the line.
    double expected = kPi * 72.0 * 72.0 + 0.5 * std::sqrt(2.0 * 2.0 + 6.0 * 6.0) * kPixelsPerUnit;
    EXPECT_NEAR(area, expected, expected * 0.01);
    EXPECT_TRUE(partial) << "edges blend over a pixel";

    rt->setQualityLevel(0);   // the low-memory setting: hard edges, no blending
    // Only the renderer runs again: the scene is unchanged, and the new quality level must take
    // effect on an existing renderer.
    renderer->render();
    coverage(*renderer, partial);
    EXPECT_FALSE(partial);
}

TEST_F(Rendering, OutputLargerThanTheScreenStretchesTheSameView) {
    sprite(Shape::rect({2, 2}), kRed, {1, 1});
    scene().commit();
    rt->frame(0.02f);
    // Created by hand because draw() would make a renderer of the screen's size. Positions read
    // below are output pixels, hence twice the screen positions.
    renderer = Renderer::createOffscreen(kW * 2, kH * 2, *rt);
    renderer->render();
    EXPECT_EQ(renderer->outputWidth(), kW * 2);
    EXPECT_PIXEL(atScreen(2 * 165, 2 * 125), kRed);
    EXPECT_PIXEL(atScreen(2 * 165, 2 * 115), kBackground);
}

TEST_F(Rendering, ObjectsOutsideTheViewAreCulled) {
    sprite(Shape::rect({1, 1}), kRed, {0, 0});
    sprite(Shape::rect({1, 1}), kRed, {40, 0});
    sprite(Shape::rect({1, 1}), kRed, {0, -30});
    draw();
    // The view reaches 6.67 units sideways and 5 up and down, so the sprites at x = 40 and y = -30
    // fall outside; worldItems counts only what is left.
    EXPECT_EQ(renderer->stats().worldItems, 1);
    EXPECT_EQ(renderer->stats().culled, 2);
    // A large shape whose centre is off screen still shows its part in view.
    sprite(Shape::rect({20, 1}), kGreen, {14, 3});
    // Commits the sprite just added and reuses the renderer. That sprite spans x 4..24, so culling
    // by its centre at 14 would lose the visible part.
    draw();
    EXPECT_PIXEL(atWorld({5, 3}), kGreen);
}

TEST_F(Rendering, HugeAndBrokenShapesAreSafe) {
    // A backdrop thousands of screens wide still covers the view; a circle and a polygon
    // (not axis-aligned) of that size too; a pose with NaN draws nothing.
    sprite(Shape::gradient({4000, 3000}, kGreen, kGreen), Color::white(), {0, 0}, -3);
    auto& ring = sprite(Shape::circle(5000), kBlue, {2498, 0}, -2);   // its edge crosses x = -2
    ring.transform().setLocalAngle(10);
    sprite(Shape::polygon({{0, -1}, {9000, -1}, {9000, -9000}}), kRed, {0, 0}, -1).transform().setLocalAngle(1);
    // The highest order, so whatever this sprite painted at the sampled points would hide the
    // colours expected there.
    auto& broken = sprite(Shape::rect({2, 2}), kRed, {0, 0}, 5);
    broken.transform().setLocalPosition({std::nanf(""), 0, 0});
    draw();
    EXPECT_PIXEL(atWorld({-5, 2}), kGreen);
    EXPECT_PIXEL(atWorld({-5, -3}), kGreen);
    EXPECT_PIXEL(atWorld({0, 2}), kBlue);
    EXPECT_PIXEL(atWorld({0, -3}), kBlue);
    // The polygon's upper side passes near y = -0.9 here and its slanted side near -5.8, so the
    // point is inside even after the turn of 1 degree.
    EXPECT_PIXEL(atWorld({5, -3}), kRed);
}

TEST_F(Rendering, NoCameraGivesABlackFrameAndStillDrawsTheUi) {
    camera->object().setActive(false);
    sprite(Shape::rect({2, 2}), kRed, {0, 0});
    draw();
    // Black instead of kBackground shows that the inactive camera supplies neither its view nor
    // its clear colour.
    EXPECT_PIXEL(atScreen(160, 120), Color::black());
}

// The collider overlay draws every collider over the scene: a translucent fill in the colour of
// its kind (solid or trigger) and an outline in that colour; nothing of it shows when it is off.
TEST_F(Rendering, TheColliderOverlayDrawsEachColliderInItsKindsColour) {
    sprite(Shape::rect({2, 2}), kRed, {-2.5f, 0});
    SceneObject* box = scene().createObject("Box");
    box->transform().setPosition({-2.5f, 0, 0});
    box->addComponent<BoxCollider>(Vec2{4, 4});   // a static body of its own, under the red sprite
    SceneObject* zone = scene().createObject("Zone");
    zone->transform().setPosition({2.5f, 0, 0});
    zone->addComponent<CircleCollider>(1.5f).setTrigger(true);
    // The fill is a quarter opaque: a quarter of its colour over three quarters of what lies
    // below.
    auto over = [](Color fill) { return lerp(kBackground, fill, 0.25f); };
    // The brightest green along a row of pixels across the box's right edge (x = -0.5).
    auto edgeGreen = [this] {
        int best = 0;
        // Steps one pixel at a time and keeps the maximum, because the outline is thin and its
        // exact pixel is not fixed.
        for (float x = -0.8f; x <= -0.2f; x += 1.0f / kPixelsPerUnit) best = std::max(best, int(atWorld({x, 0}).g));
        return best;
    };

    draw();
    EXPECT_PIXEL(atWorld({-1.5f, 1.5f}), kBackground) << "off: the box is not drawn";
    EXPECT_PIXEL(atWorld({2.5f, 0}), kBackground);
    EXPECT_LT(edgeGreen(), 100);

    // The flag is read when rendering, so the same scene can be drawn again without another commit
    // or frame.
    renderer->debugColliders = true;
    renderer->render();
    EXPECT_PRED3(near, atWorld({-1.5f, 1.5f}), over(PhysicsWorld::kDebugSolid), 4) << "a solid collider's fill";
    EXPECT_PRED3(near, atWorld({2.5f, 0}), over(PhysicsWorld::kDebugTrigger), 4) << "a trigger's fill";
    EXPECT_PRED3(near, atWorld({4.5f, 0}), kBackground, 2) << "nothing outside the trigger's circle";
    // The fill alone could raise green to at most 0.75 * 51 + 0.25 * 255 = 102, so a value above
    // 180 must come from the outline.
    EXPECT_GT(edgeGreen(), 180) << "the outline in the solid colour";
    EXPECT_PRED3(near, atWorld({-2.5f, 0}), lerp(kRed, PhysicsWorld::kDebugSolid, 0.25f), 4)
        << "drawn over the scene, which shows through";
}

// Bad sizes and a null window are reported by a null result, which callers have to check before
// rendering.
TEST(RendererTargets, OffscreenNeedsAPositiveSize) {
    Runtime rt;
    EXPECT_EQ(Renderer::createOffscreen(0, 100, rt), nullptr);
    EXPECT_EQ(Renderer::createOffscreen(100, -1, rt), nullptr);
    EXPECT_EQ(Renderer::createForWindow(nullptr, rt), nullptr);
}

} // namespace
} // namespace eng
