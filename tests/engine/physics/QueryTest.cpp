// Queries: the collider under a touch, rays and circles, with layer masks; debug drawing.

#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

class QueryTest : public PhysicsTest {
protected:
    // An orthographic camera of half-height 5 at (2, 1) over a 1280 x 720 screen (origin
    // bottom-left), the way the fight camera maps touches.
    Vec2 screenToWorld(Vec2 px) const {
        // 2 * 5 / 720 makes one pixel 1/72 of a unit, and the screen centre (640, 360) maps to the
        // camera position (2, 1).
        const float halfH = 5, w = 1280, h = 720;
        float unitsPerPixel = 2 * halfH / h;
        return {2 + (px.x - w / 2) * unitsPerPixel, 1 + (px.y - h / 2) * unitsPerPixel};
    }
    // Exact inverse of screenToWorld() at 72 pixels per unit; the camera constants are repeated
    // here, so change both together. World (3.2, 2.1) becomes pixel (726.4, 439.2).
    Vec2 worldToScreen(Vec2 p) const {
        const float halfH = 5, w = 1280, h = 720;
        float pixelsPerUnit = h / (2 * halfH);
        return {w / 2 + (p.x - 2) * pixelsPerUnit, h / 2 + (p.y - 1) * pixelsPerUnit};
    }
    // Builds a collider without a rigid body. The z argument decides which panel counts as on top:
    // a smaller z wins.
    eng::Collider* panel(const std::string& name, Vec2 at, float z, Vec2 size, int layer = 5,
                         bool trigger = false) {
        eng::SceneObject* o = object(name, at, nullptr, layer);
        // object() places things at depth 0, so the position is set again to bring in z.
        o->transform().setPosition({at.x, at.y, z});
        auto& c = o->addComponent<eng::BoxCollider>(size);
        c.setTrigger(trigger);
        return &c;
    }
};

TEST_F(QueryTest, OverlapPointFindsTheTopColliderAtAScreenConvertedPoint) {
    // Spans x 1 to 5 and y 0 to 4, while the front panel spans x 2.5 to 3.5 and y 1.5 to 2.5. The
    // point (3.2, 2.1) is therefore inside both, and (4.5, 3.5) is inside the back one alone.
    eng::Collider* back = panel("Back", {3, 2}, 5, {4, 4});
    eng::Collider* front = panel("Front", {3, 2}, -1, {1, 1});
    eng::Collider* twinA = panel("TwinA", {0, 0}, 0, {1, 1});
    eng::Collider* twinB = panel("TwinB", {0, 0}, 0, {1, 1});   // same depth, newer
    eng::Collider* hidden = panel("Hidden", {6, 0}, -5, {1, 1}, 9);
    commit();

    Vec2 touch = worldToScreen({3.2f, 2.1f});
    EXPECT_EQ(world().overlapPoint(screenToWorld(touch)), front);
    EXPECT_EQ(world().overlapPoint(screenToWorld(worldToScreen({4.5f, 3.5f}))), back);
    EXPECT_EQ(world().overlapPoint({0.1f, 0.1f}), twinB);
    // The inverted bit means every layer but 9, which hides the one panel at this point; the next
    // check finds it again with the default mask.
    EXPECT_EQ(world().overlapPoint({6, 0}, ~eng::layerBit(9)), nullptr);
    EXPECT_EQ(world().overlapPoint({6, 0}), hidden);
    EXPECT_EQ(world().overlapPoint({-8, -8}), nullptr);
    EXPECT_TRUE(front->overlapPoint({3.2f, 2.1f}));

    // A disabled collider is not there; a trigger only when asked for.
    front->setEnabled(false);
    EXPECT_EQ(world().overlapPoint({3.2f, 2.1f}), back);
    back->setTrigger(true);
    // The last argument leaves out triggers. The front panel is disabled and the back one is now a
    // trigger, so nothing remains to be found.
    EXPECT_EQ(world().overlapPoint({3.2f, 2.1f}, eng::kAllLayers, false), nullptr);
    EXPECT_EQ(world().overlapPoint({3.2f, 2.1f}), back);
    (void)twinA;
}

TEST_F(QueryTest, RaycastReturnsTheClosestHitOnTheMaskedLayers) {
    eng::Collider* near = panel("Near", {3, 0}, 0, {1, 1}, 8);
    eng::Collider* far = panel("Far", {6, 0}, 0, {1, 1}, 10);
    // A trigger between the ray's origin and the first solid panel, so leaving triggers out makes
    // a visible difference.
    panel("Zone", {1.5f, 0}, 0, {1, 1}, 0, true);
    commit();

    // The direction has length 2 on purpose: the hit distance must still be 2.5 in world units, up
    // to the near panel's left face at 3 - 0.5.
    eng::RaycastHit hit = world().raycast({0, 0}, {2, 0}, 20, eng::kAllLayers, false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near);
    // Panels have no rigid body, so the hit names a collider and leaves this null.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);

    EXPECT_EQ(world().raycast({0, 0}, {1, 0}, 20, ~eng::layerBit(8), false).collider, far);
    EXPECT_EQ(world().raycast({0, 0}, {1, 0}, 20).point.x, 1.0f) << "triggers are hit unless excluded";
    // The ray ends at x = 2, short of the face at 2.5.
    EXPECT_FALSE(world().raycast({0, 0}, {1, 0}, 2, eng::kAllLayers, false)) << "too short";
    EXPECT_FALSE(world().raycast({0, 0}, {0, 1}, 20));
    EXPECT_FALSE(world().raycast({0, 0}, {0, 0}, 20)) << "no direction, no hit";
}

TEST_F(QueryTest, OverlapCircleListsEachColliderOnceTopFirst) {
    eng::Collider* low = panel("Low", {1, 0}, 2, {1, 1});
    eng::Collider* high = panel("High", {-1, 0}, -2, {1, 1});
    // Stays at depth 0, between the panels at 2 and -2, which fixes its place in the expected
    // order. Its lower end reaches down to y = 0.45, inside the query circle.
    eng::SceneObject* capsule = object("Capsule", {0, 1.2f});
    capsule->setLayer(7);
    auto& cap = capsule->addComponent<eng::CapsuleCollider>(Vec2{0.4f, 1.5f});   // three shapes, one collider
    commit();
    std::vector<eng::Collider*> all = world().overlapCircleAll({0, 0}, 1.0f);
    // Must hold before the elements are indexed, hence the assertion that stops the test. A
    // collider listed once per shape would make the size larger than 3.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], high);
    EXPECT_EQ(all[1], &cap);
    EXPECT_EQ(all[2], low);
    EXPECT_EQ(world().overlapCircle({0, 0}, 1.0f), high);
    EXPECT_EQ(world().overlapCircle({0, 0}, 1.0f, eng::layerBit(7)), &cap);
    EXPECT_EQ(world().overlapCircle({0, -5}, 1.0f), nullptr);
}

// Counts what the debug drawing emits, by primitive and by colour. Joint segments are included in
// the segment total but kept out of the colour tally, so subtracting them leaves the segments of
// edge colliders.
class CountingSink : public eng::PhysicsDebugSink {
public:
    int polygons = 0, circles = 0, segments = 0, grey = 0, yellow = 0, jointSegments = 0;
    void polygon(const Vec2*, int, eng::Color c) override { ++polygons; tally(c); }
    void circle(Vec2, float, eng::Color c) override { ++circles; tally(c); }
    void segment(Vec2, Vec2, eng::Color c) override {
        ++segments;
        if (c == eng::PhysicsWorld::kDebugJoint) ++jointSegments;
        else tally(c);
    }

private:
    void tally(eng::Color c) {
        if (c == eng::PhysicsWorld::kDebugSleeping) ++grey;
        if (c == eng::PhysicsWorld::kDebugTrigger) ++yellow;
    }
};

TEST_F(QueryTest, DebugDrawShowsCollidersByStateAndJoints) {
    ground(0);
    eng::RigidBody& resting = box("Resting", {-3, 0.5f});
    eng::RigidBody& arm = box("Arm", {3, 3}, {0.2f, 1});
    // The anchor is the top end of the arm, which therefore hangs straight down from the start and
    // does not swing.
    arm.gameObject()->addComponent<eng::HingeJoint>().setAnchor({0, 0.5f});
    panel("Zone", {0, 5}, 0, {2, 2}, 0, true);
    // Three points joined in a chain give the two collider segments expected below.
    object("Line", {0, -3})->addComponent<eng::EdgeCollider>(std::vector<Vec2>{{0, 0}, {1, 0}, {2, 1}});
    commit();
    steps(120);
    ASSERT_FALSE(resting.isAwake());
    // The hanging arm may have fallen asleep as well, which would add a second grey polygon. It is
    // woken without a further step, so the resting box stays asleep.
    arm.wakeUp();
    CountingSink sink;
    world().debugDraw(sink);
    EXPECT_EQ(sink.polygons, 4);   // ground, resting box, arm, zone
    EXPECT_EQ(sink.grey, 1);       // the resting box
    EXPECT_EQ(sink.yellow, 1);     // the zone
    EXPECT_EQ(sink.segments - sink.jointSegments, 2);
    EXPECT_EQ(sink.jointSegments, 2);   // world-attached: anchor to anchor, anchor to the arm
}

} // namespace
} // namespace physics_test
