/*
 * Draws canvases of coloured shapes and compares single pixels with the colour expected there. The
 * fixture's helpers build the hierarchy from a committed canvas down to filled rectangles placed
 * from the bottom-left corner, so most coordinates in the tests can be read as screen pixels.
 * Where elements overlap they have different colours, so the colour found tells which was drawn
 * last. The world-space test sets up its canvas by hand and probes world positions through the
 * camera instead.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class UiDrawing : public RenderFixture {
protected:
    // A screen-space canvas, committed so it spans the screen before elements are placed.
    SceneObject* canvas(int sortingOrder = 0, Vec2 reference = {}) {
        SceneObject* c = scene().createObject("Canvas");
        // Without a reference width no scaler is added and one canvas unit is one pixel. The
        // scaler is attached before the commit, so the canvas has it from the start.
        if (reference.x > 0) {
            auto& scaler = c->addComponent<CanvasScaler>();
            scaler.referenceResolution = reference;
        }
        c->addComponent<Canvas>().sortingOrder = sortingOrder;
        scene().commit();
        return c;
    }
    // An element anchored and pivoted at its parent's bottom-left corner.
    SceneObject* box(SceneObject* parent, Vec2 pos, Vec2 size) {
        SceneObject* o = scene().createObject("Box", parent);
        auto& rect = o->addComponent<RectTransform>();
        rect.setAnchors({0, 0}, {0, 0});
        rect.pivot = {0, 0};
        rect.sizeDelta = size;
        rect.setAnchoredPosition(pos);
        return o;
    }
    Image& image(SceneObject* parent, Vec2 pos, Vec2 size, Color c) {
        // The shape's own size does not matter, because an Image stretches it over the rectangle:
        // this 1 x 1 shape fills a box of 100 x 50.
        return box(parent, pos, size)->addComponent<Image>(Shape::rect({1, 1}), c);
    }
};

TEST_F(UiDrawing, ImageFillsItsRectanglesPixels) {
    SceneObject* c = canvas();
    image(c, {20, 30}, {100, 50}, kRed);   // x 20..120, y 30..80 from the bottom-left
    draw();
    // Edge pixels blend (anti-aliasing); a pixel and a half in, the colour is the image's.
    for (Vec2 in : {Vec2{22, 32}, Vec2{118, 78}, Vec2{70, 55}}) EXPECT_PIXEL(atScreen(in.x, in.y), kRed);
    // Each point lies 2 pixels beyond a different edge, so a rectangle too large on any one side
    // is noticed.
    for (Vec2 out : {Vec2{18, 55}, Vec2{122, 55}, Vec2{70, 28}, Vec2{70, 82}}) EXPECT_PIXEL(atScreen(out.x, out.y), kBackground);
}

TEST_F(UiDrawing, CanvasScalerScalesElementsWithTheScreen) {
    SceneObject* c = canvas(0, {640, 480});   // a 320 x 240 screen: half size
    image(c, {100, 100}, {200, 100}, kRed);  // pixels x 50..150, y 50..100
    draw();
    // Unscaled, the image would begin at (100, 100), so this pixel and the next are red only if
    // position and size are both halved.
    EXPECT_PIXEL(atScreen(52, 52), kRed);
    EXPECT_PIXEL(atScreen(148, 98), kRed);
    EXPECT_PIXEL(atScreen(152, 75), kBackground);
    EXPECT_PIXEL(atScreen(100, 102), kBackground);
}

TEST_F(UiDrawing, AnchorsStretchAnElementWithItsParent) {
    SceneObject* c = canvas();
    SceneObject* o = scene().createObject("Bar", c);
    auto& rect = o->addComponent<RectTransform>();
    rect.setAnchors({0, 1}, {1, 1});   // the full width along the top edge
    rect.pivot = {0.5f, 1};
    // The anchors are apart in x, so the width is added to the parent's: 320 - 20 = 300, centred
    // by the pivot to x 10..310. They coincide in y, so 30 is the height itself, hanging from the
    // top edge because the pivot's y is 1.
    rect.sizeDelta = {-20, 30};        // 10 pixels in from each side, 30 high
    rect.setAnchoredPosition({0, 0});
    o->addComponent<Image>(Shape::rect({1, 1}), kGreen);
    draw();
    EXPECT_PIXEL(atScreen(12, kH - 2), kGreen);
    EXPECT_PIXEL(atScreen(kW - 12, kH - 28), kGreen);
    EXPECT_PIXEL(atScreen(8, kH - 2), kBackground);
    EXPECT_PIXEL(atScreen(kW / 2, kH - 32), kBackground);
}

TEST_F(UiDrawing, HierarchyOrderPutsChildrenAndLaterSiblingsOnTop) {
    SceneObject* c = canvas();
    Image& parent = image(c, {50, 50}, {200, 100}, kRed);
    // Positions count from the parent's corner: 50 + 20 puts the child at x 70..170, y 70..130.
    image(&parent.object(), {20, 20}, {100, 60}, kGreen);   // a child over its parent
    image(c, {150, 60}, {60, 60}, kBlue);                    // a later sibling over both
    draw();
    EXPECT_PIXEL(atScreen(60, 60), kRed);
    EXPECT_PIXEL(atScreen(100, 100), kGreen);
    // All three images cover this pixel; the next one is covered by the parent and the later
    // sibling alone.
    EXPECT_PIXEL(atScreen(160, 100), kBlue);
    EXPECT_PIXEL(atScreen(200, 70), kBlue);
}

TEST_F(UiDrawing, CanvasesDrawBySortingOrderOverTheWorld) {
    sprite(Shape::rect({20, 20}), kRed, {0, 0}, 1000);   // a world sprite, high order, under the UI
    // The canvas with the higher order is created first, so creation order alone would put green
    // over blue at (120, 120).
    SceneObject* top = canvas(5);
    SceneObject* bottom = canvas(-1);
    image(top, {100, 100}, {50, 50}, kBlue);
    image(bottom, {100, 100}, {80, 80}, kGreen);
    draw();
    EXPECT_PIXEL(atScreen(120, 120), kBlue);
    EXPECT_PIXEL(atScreen(170, 170), kGreen);
    EXPECT_PIXEL(atScreen(20, 20), kRed);
}

TEST_F(UiDrawing, HiddenElementsAndTheirChildrenAreNotDrawn) {
    SceneObject* c = canvas();
    Image& off = image(c, {10, 10}, {50, 50}, kRed);
    image(&off.object(), {10, 10}, {20, 20}, kGreen);
    // The child stays active itself and must vanish with its parent; (30, 30) lies inside both.
    off.object().setActive(false);
    image(c, {100, 10}, {50, 50}, kRed).setEnabled(false);
    image(c, {200, 10}, {50, 50}, kRed.withAlpha(0));
    draw();
    EXPECT_PIXEL(atScreen(30, 30), kBackground);
    EXPECT_PIXEL(atScreen(125, 30), kBackground);
    EXPECT_PIXEL(atScreen(225, 30), kBackground);
    // The count shows that hidden elements are skipped altogether, including the fully transparent
    // one, and not merely drawn without effect.
    EXPECT_EQ(renderer->stats().uiElements, 0);
}

TEST_F(UiDrawing, MovingTheTransformMovesTheElement) {
    SceneObject* c = canvas();
    Image& img = image(c, {20, 20}, {40, 40}, kRed);
    draw();
    EXPECT_PIXEL(atScreen(40, 40), kRed);
    // The box moves to x 200..240, y 150..190, so the pixel checked last is its centre.
    img.transform().setPosition({200, 150, 0});   // the pivot (bottom-left) in screen pixels
    renderer->render();
    EXPECT_PIXEL(atScreen(40, 40), kBackground);
    EXPECT_PIXEL(atScreen(220, 170), kRed);
}

TEST_F(UiDrawing, ImageShapesFillTheRectangle) {
    SceneObject* c = canvas();
    box(c, {20, 20}, {100, 60})->addComponent<Image>(Shape::circle(1), kRed);   // an ellipse
    Shape tri = Shape::polygon({{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}});   // rectangle-relative
    box(c, {150, 20}, {100, 100})->addComponent<Image>(tri, kGreen);
    draw();
    EXPECT_PIXEL(atScreen(70, 50), kRed);
    // The half axes are 50 and 30 around (70, 50). This point is 45 left of the centre, inside the
    // ellipse, while an unstretched circle of radius 30 would end at x = 40.
    EXPECT_PIXEL(atScreen(25, 50), kRed) << "the ellipse spans the full width";
    EXPECT_PIXEL(atScreen(25, 25), kBackground) << "but not the corners";
    EXPECT_PIXEL(atScreen(160, 30), kGreen);
    // Corners at ±0.5 map to the rectangle's corners, putting the right angle at (150, 20). This
    // point lies beyond the slanted side, in the half the triangle leaves open.
    EXPECT_PIXEL(atScreen(240, 110), kBackground);
}

TEST_F(UiDrawing, WorldSpaceCanvasesAreSeenThroughTheCamera) {
    SceneObject* c = scene().createObject("Board");
    c->transform().setLocalPosition({3, 1, 0});
    auto& cv = c->addComponent<Canvas>();
    cv.renderMode = CanvasRenderMode::WorldSpace;
    cv.sortingOrder = 5;
    auto& rootRect = c->addComponent<RectTransform>();
    rootRect.sizeDelta = {4, 2};   // world units
    sprite(Shape::rect({10, 10}), kRed, {0, 0}, 4);    // under the board (order 4 < 5)
    sprite(Shape::rect({0.5f, 0.5f}), kBlue, {2, 1}, 6);   // over it
    // Committed before the panel is added, as the canvas helper does for screen-space canvases.
    scene().commit();
    SceneObject* e = scene().createObject("Panel", c);
    auto& r = e->addComponent<RectTransform>();
    r.sizeDelta = {2, 1};
    r.setAnchoredPosition({0, 0});
    e->addComponent<Image>(Shape::rect({1, 1}), kGreen);
    draw();
    EXPECT_PIXEL(atWorld({3, 1}), kGreen);
    EXPECT_PIXEL(atWorld({3.9f, 1.4f}), kGreen);
    // Still on the board, which spans x 1..5, but just past the panel's edge at x = 4. The board
    // has no image of its own, so the red sprite shows through.
    EXPECT_PIXEL(atWorld({4.1f, 1}), kRed);
    // Panel and blue sprite overlap here, and the sprite's order 6 beats the canvas's 5.
    EXPECT_PIXEL(atWorld({2.1f, 1}), kBlue);
}

} // namespace
} // namespace eng
