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

// ---- the kept layout against laying everything out again ----

namespace {

// One UI, built and changed the same way in two runs: one canvas lays out what changed, the
// other lays out its whole tree from the fields at every update.
struct LayoutRun {
    explicit LayoutRun(bool incremental) {
        canvas = rt.scene().createObject("Canvas");
        canvas->addComponent<RectTransform>();
        auto& c = canvas->addComponent<Canvas>();
        c.incrementalLayout = incremental;
        auto& scaler = canvas->addComponent<CanvasScaler>();
        scaler.referenceResolution = {1280, 720};
        scaler.matchWidthOrHeight = 0.5f;
    }
    // An element placed by its anchored position (or, without one, by its transform alone).
    SceneObject* add(SceneObject* parent, Vec2 min, Vec2 max, Vec2 pivot, Vec2 size, const Vec2* pos) {
        SceneObject* o = rt.scene().createObject("el" + std::to_string(elements.size()), parent);
        auto& r = o->addComponent<RectTransform>();
        r.setAnchors(min, max);
        r.pivot = pivot;
        r.sizeDelta = size;
        if (pos) r.setAnchoredPosition(*pos);
        elements.push_back(o);
        return o;
    }
    SceneObject* group(SceneObject* parent) {
        SceneObject* o = rt.scene().createObject("group", parent);
        groups.push_back(o);
        return o;
    }
    RectTransform& el(size_t i) { return *elements[i]->getComponent<RectTransform>(); }
    void frame() {
        rt.scene().commit();
        rt.frame(0.02f);
    }

    Runtime rt;
    SceneObject* canvas = nullptr;
    std::vector<SceneObject*> elements;
    std::vector<SceneObject*> groups;
};

// The same series of changes for both runs, one batch per frame.
void build(LayoutRun& r) {
    const Vec2 pos{12.5f, -7.25f}, zero{0, 0}, odd{-0.3f, 101.7f};
    SceneObject* panel = r.add(r.canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -30}, &zero);          // 0
    SceneObject* button = r.add(panel, {1, 0}, {1, 0}, {1, 0}, {200, 80}, &pos);                     // 1
    r.add(button, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, &zero);                                      // 2 label
    r.add(button, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 30}, nullptr);                      // 3 by transform
    SceneObject* hidden = r.add(r.canvas, {0, 1}, {0.4f, 1}, {0, 1}, {0, 120}, &odd);                // 4
    hidden->setActive(false);
    r.add(hidden, {0.2f, 0.1f}, {0.8f, 0.9f}, {0.25f, 0.75f}, {3, -5}, &pos);                         // 5
    SceneObject* g = r.group(panel);
    SceneObject* free = r.add(g, {0.25f, 0}, {0.75f, 0}, {0.5f, 0}, {64, 64}, &pos);                 // 6 under no rectangle
    r.add(r.canvas, {0.77f, 0.31f}, {0.77f, 0.31f}, {0.1f, 0.9f}, {50, 50}, &odd);                   // 7
    r.add(free, {1, 1}, {1, 1}, {0, 0}, {8, 8}, &zero);                                               // 8
    r.elements[3]->transform().setLocalPosition({3.3f, -1.1f, 0});
}

const std::vector<std::function<void(LayoutRun&)>>& changes() {
    static const std::vector<std::function<void(LayoutRun&)>> list = {
        [](LayoutRun&) {},
        [](LayoutRun& r) { r.el(0).sizeDelta = Vec2{-100, -60}; },
        [](LayoutRun& r) {
            r.el(1).setAnchors({0.9f, 0.1f}, {1, 0.2f});
            r.el(2).pivot = Vec2{0, 1};
        },
        // A dragged stick: the transform set from outside, at awkward places. Near the origin,
        // far from its anchors, a layout rounds the position to where the anchored position
        // (a difference) puts it: the kept layout must do the same.
        [](LayoutRun& r) { r.elements[7]->transform().setLocalPosition({0.3f, 1e-3f, 0}); },
        [](LayoutRun& r) { r.elements[1]->transform().setPosition({1234.567f, 0.1f, 2}); },
        [](LayoutRun& r) { r.el(3).setAnchoredPosition({0.7f, -0.01f}); },
        [](LayoutRun& r) { r.rt.setScreenSize(2400, 1080); },
        [](LayoutRun& r) { r.canvas->getComponent<CanvasScaler>()->matchWidthOrHeight = 1; },
        [](LayoutRun& r) { r.elements[2]->transform().setParent(&r.elements[4]->transform()); },
        [](LayoutRun& r) { r.elements[5]->transform().setParent(&r.elements[0]->transform(), false); },
        [](LayoutRun& r) { r.groups[0]->transform().setParent(&r.elements[1]->transform()); },
        // Out of the canvas, what is under the object without a rectangle is laid out no more.
        [](LayoutRun& r) {
            r.groups[0]->transform().setParent(nullptr);
            r.elements[8]->transform().setLocalPosition({0.3f, 1e-3f, 0});
        },
        [](LayoutRun& r) { r.groups[0]->transform().setParent(&r.elements[0]->transform()); },
        // The object without a rectangle gets one: what is under it hangs from it now.
        [](LayoutRun& r) {
            auto& gr = r.groups[0]->addComponent<RectTransform>();
            gr.setAnchors({0, 0}, {1, 1});
            gr.sizeDelta = Vec2{-10, -10};
        },
        [](LayoutRun& r) {
            r.canvas->setActive(false);
            r.rt.setScreenSize(800, 600);
            r.el(0).sizeDelta = Vec2{-20, -20};
            r.elements[7]->transform().setPosition({640.1f, 0.7f, 0});
        },
        [](LayoutRun& r) { r.canvas->setActive(true); },
        // New elements while running, one of them inactive, one under an inactive element.
        [](LayoutRun& r) {
            const Vec2 p{-5, 5};
            SceneObject* a = r.add(r.elements[1], {0, 1}, {0, 1}, {0, 1}, {10, 10}, &p);
            r.add(a, {0, 0}, {1, 1}, {0.5f, 0.5f}, {2, 2}, nullptr);
            r.add(r.elements[4], {1, 1}, {1, 1}, {1, 1}, {7, 7}, &p)->setActive(false);
        },
        [](LayoutRun& r) { r.elements[4]->setActive(true); },
        [](LayoutRun& r) { r.elements[0]->transform().setLocalPosition({33.3f, -12.9f, 0}); },
        [](LayoutRun& r) { r.rt.scene().destroy(r.elements[6]); },
        [](LayoutRun& r) { r.rt.setScreenSize(1280, 720); },
        [](LayoutRun&) {},
    };
    return list;
}

void expectSame(float a, float b, const std::string& what) { EXPECT_EQ(a, b) << what; }

} // namespace

TEST(KeptLayout, MatchesLayingOutEverythingAfterEveryChange) {
    LayoutRun kept(true), full(false);
    build(kept);
    build(full);
    bool rounded = false;
    for (size_t step = 0; step < changes().size(); ++step) {
        changes()[step](kept);
        changes()[step](full);
        const Vec3 moved = full.elements[7]->transform().localPosition();
        // Right after a change, before any layout: what is kept follows the fields.
        for (size_t i = 0; i < kept.elements.size(); ++i) {
            if (kept.elements[i]->isPendingDestroy()) continue;
            EXPECT_EQ(kept.el(i).rect(), kept.el(i).rectFromFields()) << "element " << i << " after change " << step;
        }
        kept.frame();
        full.frame();
        rounded = rounded || full.elements[7]->transform().localPosition() != moved;
        for (size_t i = 0; i < kept.elements.size(); ++i) {
            if (kept.elements[i]->isDestroyed()) continue;
            const std::string what = "element " + std::to_string(i) + " after change " + std::to_string(step);
            RectTransform& k = kept.el(i);
            RectTransform& f = full.el(i);
            const Vec3 kp = k.transform().localPosition(), fp = f.transform().localPosition();
            expectSame(kp.x, fp.x, what + ": x");
            expectSame(kp.y, fp.y, what + ": y");
            expectSame(kp.z, fp.z, what + ": z");
            expectSame(k.anchoredPosition().x, f.anchoredPosition().x, what + ": anchored x");
            expectSame(k.anchoredPosition().y, f.anchoredPosition().y, what + ": anchored y");
            EXPECT_EQ(k.rect(), f.rectFromFields()) << what;
            EXPECT_EQ(k.rect(), k.rectFromFields()) << what;
        }
    }
    EXPECT_TRUE(rounded) << "no move was rounded by a layout: the series misses that case";
}
