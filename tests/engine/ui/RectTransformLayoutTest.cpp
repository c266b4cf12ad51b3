// Rectangle layout: anchors and pivots in a screen-space canvas, screen points to local points,
// and positions that survive a screen resize.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace eng;

namespace {

struct Layout : ::testing::Test {
    Runtime rt;
    SceneObject* canvas = nullptr;
    void SetUp() override {
        canvas = rt.scene().createObject("Canvas");
        canvas->addComponent<RectTransform>();
        canvas->addComponent<Canvas>();
    }
    RectTransform& add(Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 pos) {
        SceneObject* o = rt.scene().createObject("el", canvas);
        auto& r = o->addComponent<RectTransform>();
        r.anchorMin = r.anchorMax = anchor;
        r.pivot = pivot;
        r.sizeDelta = size;
        r.setAnchoredPosition(pos);
        return r;
    }
};

} // namespace

TEST_F(Layout, JoystickCornersForBottomLeftAndBottomRightAnchors) {
    // A stick background with its pivot at its bottom-right corner.
    RectTransform& left = add({0, 0}, {1, 0}, {200, 200}, {260, 40});
    RectTransform& right = add({1, 0}, {1, 0}, {200, 200}, {-60, 40});
    rt.scene().commit();
    rt.frame(0.02f);
    Rect l = left.worldRect();
    EXPECT_FLOAT_EQ(l.x, 60);
    EXPECT_FLOAT_EQ(l.y, 40);
    EXPECT_FLOAT_EQ(l.width, 200);
    Rect r = right.worldRect();
    EXPECT_FLOAT_EQ(r.x + r.width, 1280 - 60);
    EXPECT_FLOAT_EQ(r.y, 40);

    Vec2 local;
    ASSERT_TRUE(left.screenPointToLocalPoint({160, 140}, nullptr, local));
    // Pivot (1, 0): local x runs from -w to 0, y from 0 to h.
    EXPECT_FLOAT_EQ(local.x, -100);
    EXPECT_FLOAT_EQ(local.y, 100);
    Vec3 corners[4];
    left.getWorldCorners(corners);
    EXPECT_FLOAT_EQ(corners[3].x, 260);   // bottom-right
    EXPECT_FLOAT_EQ(corners[3].y, 40);
}

TEST_F(Layout, AnchoredPositionsSurviveAResize) {
    RectTransform& topRight = add({1, 1}, {1, 1}, {100, 50}, {-10, -10});
    rt.scene().commit();
    rt.frame(0.02f);
    EXPECT_FLOAT_EQ(topRight.worldRect().x, 1280 - 110);
    rt.setScreenSize(1920, 1080);
    rt.frame(0.02f);
    Rect r = topRight.worldRect();
    EXPECT_FLOAT_EQ(r.x + r.width, 1920 - 10);
    EXPECT_FLOAT_EQ(r.y + r.height, 1080 - 10);
}

TEST_F(Layout, MovingTheTransformBecomesTheNewAnchoredPosition) {
    RectTransform& el = add({0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, 0});
    rt.scene().commit();
    rt.frame(0.02f);
    el.transform().setPosition({700, 400, 0});
    rt.frame(0.02f);
    EXPECT_FLOAT_EQ(el.anchoredPosition().x, 60);
    EXPECT_FLOAT_EQ(el.anchoredPosition().y, 40);
    EXPECT_FLOAT_EQ(el.transform().position().x, 700);
}

TEST(CanvasScaler, MatchesWidthOrHeightForTheReferenceResolution) {
    CanvasScaler s;
    s.referenceResolution = {1280, 720};
    s.matchWidthOrHeight = 0;
    EXPECT_FLOAT_EQ(s.scaleFactor(2560, 1080), 2.0f);
    s.matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(s.scaleFactor(2560, 1080), 1.5f);
    s.matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(s.scaleFactor(2560, 1080), std::sqrt(3.0f), 1e-5);
}
