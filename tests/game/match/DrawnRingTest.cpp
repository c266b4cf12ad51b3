// The ring of what the fight drew: each step keeps exactly what the renderer would draw
// (world poses through the hierarchy, colours, flips, line points, particles, the camera's
// view) and nothing it would skip; a full ring keeps the newest steps whole, whether the steps
// or the room for records run out first; a step larger than the whole room keeps what fits.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/match/DrawnRing.h"
#include "support/GameFixture.h"

using namespace eng;
using game::DrawnRing;

namespace {

class DrawnRingTest : public testsupport::GameTest {
protected:
    SceneObject* arm = nullptr;        // a moving parent, turned and scaled
    SpriteRenderer* hand = nullptr;    // a sprite on its child
    SpriteRenderer* hidden = nullptr;  // switched off: never recorded
    SpriteRenderer* clear = nullptr;   // fully transparent: never recorded
    TextMesh* label = nullptr;
    LineRenderer* line = nullptr;
    ParticleSystem* sparks = nullptr;
    Camera* camera = nullptr;
    SceneObject* mine = nullptr;       // what the ring must leave out

    void SetUp() override {
        Scene& s = scene();
        SceneObject* cam = s.createObject("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().setPosition({1, 2, -10});
        camera = &cam->addComponent<Camera>();
        camera->orthographicSize = 9;
        arm = s.createObject("Arm");
        arm->transform().setLocalAngle(90);
        arm->transform().setLocalScale({2, 2, 1});
        SceneObject* h = s.createObject("Hand", arm);
        h->transform().setLocalPosition({1, 0, 0});
        hand = &h->addComponent<SpriteRenderer>(Shape::circle(1), Color(0.2f, 0.4f, 0.6f, 0.8f));
        hand->flipX = true;
        hidden = &s.createObject("Hidden")->addComponent<SpriteRenderer>(Shape::rect({1, 1}));
        hidden->setEnabled(false);
        clear = &s.createObject("Clear")->addComponent<SpriteRenderer>(Shape::rect({1, 1}), Color::clear());
        label = &s.createObject("Label")->addComponent<TextMesh>();
        label->text = "3";
        SceneObject* l = s.createObject("Line");
        l->transform().setLocalScale({4, 1, 1});
        line = &l->addComponent<LineRenderer>();
        line->useWorldSpace = false;
        line->points = {{0, 0, 0}, {1, 0, 0}};
        line->startWidth = 0.5f;
        sparks = &s.createObject("Sparks")->addComponent<ParticleSystem>();
        sparks->startLifetime = 5;
        mine = s.createObject("Replay");
        mine->addComponent<SpriteRenderer>(Shape::rect({1, 1}));
        s.commit();
    }

    DrawnRing tracked(DrawnRing::Capacity c = {}) {
        DrawnRing ring;
        ring.track(scene(), mine, c);
        return ring;
    }
    static DrawnRing::Capacity room(int steps, int shapes) {
        DrawnRing::Capacity c;
        c.steps = steps;
        c.shapes = shapes;
        c.fitToScene = false;   // the room as given: these cases fill it
        return c;
    }
    // The hand's x where step n put it.
    void moveTo(int n) { arm->transform().setLocalPosition({float(n), 0, 0}); }
};

TEST_F(DrawnRingTest, AStepKeepsWhatTheRendererDrawsAndNothingItSkips) {
    DrawnRing ring = tracked();
    sparks->emit(3);
    ring.capture(7);
    ASSERT_EQ(ring.stepCount(), 1);
    const DrawnRing::Step s = ring.at(0);
    EXPECT_EQ(s.step, 7);
    ASSERT_EQ(s.shapes.size(), 2u) << "the hand and the label; not the switched-off, the clear or the ring's own";
    const DrawnRing::Shape& h = s.shapes[0];
    EXPECT_EQ(ring.drawables()[h.drawable].component, hand);
    const Vec3 world = hand->transform().position();
    EXPECT_FLOAT_EQ(h.pose.x, world.x);
    EXPECT_FLOAT_EQ(h.pose.y, world.y);
    EXPECT_FLOAT_EQ(h.pose.angle, 90);
    EXPECT_FLOAT_EQ(h.pose.sx, 2);
    EXPECT_EQ(h.color, hand->color);
    EXPECT_TRUE(h.flipX);
    EXPECT_EQ(ring.drawables()[s.shapes[1].drawable].component, label);

    ASSERT_EQ(s.lines.size(), 1u);
    const auto points = ring.points(s.lines[0]);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1], (Vec2{4, 0})) << "points in world space";
    EXPECT_FLOAT_EQ(s.lines[0].startWidth, 0.5f * 2) << "a local line's width follows its scale, as drawn";

    ASSERT_EQ(s.bursts.size(), 1u);
    EXPECT_EQ(ring.particles(s.bursts[0]).size(), 3u);
    EXPECT_TRUE(s.view.present);
    EXPECT_EQ(s.view.pos, (Vec2{1, 2}));
    EXPECT_FLOAT_EQ(s.view.size, 9);
}

TEST_F(DrawnRingTest, AFullRingKeepsTheNewestStepsWhole) {
    struct Case {
        const char* name;
        DrawnRing::Capacity room;
        int kept;
    };
    // Three shapes a step (the hand, the label and a second hand below).
    SceneObject* other = scene().createObject("Other", arm);
    other->addComponent<SpriteRenderer>(Shape::rect({1, 1}));
    scene().commit();
    for (const Case& c : {Case{"StepsRunOut", room(5, 100), 5}, Case{"RoomRunsOut", room(50, 10), 3},
                          Case{"RoomRunsOutUnevenly", room(50, 14), 4}}) {
        SCOPED_TRACE(c.name);
        DrawnRing ring = tracked(c.room);
        for (int n = 0; n < 23; ++n) {
            moveTo(n);
            ring.capture(n);
        }
        ASSERT_EQ(ring.stepCount(), c.kept);
        for (int k = 0; k < ring.stepCount(); ++k) {
            const DrawnRing::Step s = ring.at(k);
            EXPECT_EQ(s.step, 23 - c.kept + k);
            ASSERT_EQ(s.shapes.size(), 3u);
            // The hand stands above the arm (turned a quarter): it has the arm's x.
            EXPECT_FLOAT_EQ(s.shapes[0].pose.x, float(s.step)) << "step " << s.step << " holds its own poses";
        }
        EXPECT_EQ(ring.indexOf(22), c.kept - 1);
        EXPECT_EQ(ring.indexOf(1000), c.kept);
    }
}

// A fight that draws more than the shapes' budget (dressed fighters, a gauge of three lines a
// sword) keeps its whole stretch all the same: the room grows to what the scene shows.
TEST_F(DrawnRingTest, ASceneBusierThanTheBudgetKeepsEveryStep) {
    DrawnRing::Capacity c = room(50, 10);
    c.fitToScene = true;
    DrawnRing ring = tracked(c);
    for (int n = 0; n < 80; ++n) {
        moveTo(n);
        ring.capture(n);
    }
    EXPECT_EQ(ring.stepCount(), 50) << "room(50, 10) alone keeps 5 steps of this scene";
}

TEST_F(DrawnRingTest, AStepLargerThanTheWholeRoomKeepsWhatFits) {
    DrawnRing ring = tracked(room(4, 1));
    ring.capture(1);
    ASSERT_EQ(ring.stepCount(), 1);
    ASSERT_EQ(ring.at(0).shapes.size(), 1u);
    EXPECT_EQ(ring.drawables()[ring.at(0).shapes[0].drawable].component, hand) << "the first in drawing order";
    ring.capture(2);
    EXPECT_EQ(ring.stepCount(), 1) << "the older step made room";
    EXPECT_EQ(ring.at(0).step, 2);
}

} // namespace
