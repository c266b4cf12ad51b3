// Colliders: the shapes they build, where they attach, and how they follow scale, pose and
// the enabled flag at run time.

#include <string>

#include <box2d/box2d.h>

#include "engine/core/Log.h"
#include "engine/physics/ConvexDecomposition.h"
#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

using eng::RigidBody;

// Builds colliders in a physics world and reads back their fixtures and world bounds, so the
// checks rest on what was really built. Tests place objects, call commit() and compare. Later
// changes to scale, pose or the enabled flag are read back straight away, and steps() is used
// where gravity, contacts or repeated work matter. The last part needs no world: it gives outlines
// to the convex splitter and checks the pieces by count, convexity and area.
struct Bounds {
    Vec2 min, max;
};

Bounds boundsOf(const eng::Collider& c) {
    Bounds b;
    c.bounds(b.min, b.max);
    return b;
}

// Compares all four sides. The default tolerance leaves room for the thin skin Box2D keeps round
// polygons.
void expectBounds(const eng::Collider& c, Vec2 min, Vec2 max, float tol = 0.02f) {
    Bounds b = boundsOf(c);
    EXPECT_NEAR(b.min.x, min.x, tol);
    EXPECT_NEAR(b.min.y, min.y, tol);
    EXPECT_NEAR(b.max.x, max.x, tol);
    EXPECT_NEAR(b.max.y, max.y, tol);
}

// ------------------------------------------------------------------ shapes

struct ShapeCase {
    std::string name;
    // Adds the collider and returns it as the base type, so one test body serves every kind of
    // shape.
    std::function<eng::Collider&(eng::SceneObject&)> add;
    size_t fixtures;
    Vec2 min, max;   // world bounds for an object at the origin
};

class Shapes : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(Shapes, BuildTheExpectedBox2DShapes) {
    const ShapeCase& c = GetParam();
    eng::SceneObject* o = object("Shape", {0, 0});
    eng::Collider& col = c.add(*o);
    commit();
    EXPECT_EQ(col.fixtures().size(), c.fixtures);
    expectBounds(col, c.min, c.max);
}

// The fixture counts show how each shape is put together. An upright capsule takes three, but one
// of 1 by 0.8 has no straight part left and becomes a single circle of radius 0.5, so it reaches
// 0.5 up and down although 0.8 was asked for.
std::vector<ShapeCase> shapeCases() {
    using namespace eng;
    return {
        {"Box", [](SceneObject& o) -> Collider& { return o.addComponent<BoxCollider>(Vec2{2, 1}); }, 1,
         {-1, -0.5f}, {1, 0.5f}},
        {"BoxWithOffset",
         [](SceneObject& o) -> Collider& {
             auto& b = o.addComponent<BoxCollider>(Vec2{1, 1});
             // Moves the centre to x = 2, so the box of width 1 spans 1.5 to 2.5 while the object
             // stays at the origin.
             b.setOffset({2, 0});
             return b;
         },
         1, {1.5f, -0.5f}, {2.5f, 0.5f}},
        {"Circle", [](SceneObject& o) -> Collider& { return o.addComponent<CircleCollider>(0.75f); }, 1,
         {-0.75f, -0.75f}, {0.75f, 0.75f}},
        {"CapsuleVertical",
         [](SceneObject& o) -> Collider& { return o.addComponent<CapsuleCollider>(Vec2{0.5f, 2}); }, 3,
         {-0.25f, -1}, {0.25f, 1}},
        {"CapsuleHorizontal",
         [](SceneObject& o) -> Collider& {
             return o.addComponent<CapsuleCollider>(Vec2{2, 0.5f}, CapsuleDirection::Horizontal);
         },
         3, {-1, -0.25f}, {1, 0.25f}},
        {"CapsuleShorterThanWide",
         [](SceneObject& o) -> Collider& { return o.addComponent<CapsuleCollider>(Vec2{1, 0.8f}); }, 1,
         {-0.5f, -0.5f}, {0.5f, 0.5f}},
        {"PolygonConcaveL",
         [](SceneObject& o) -> Collider& {
             // The corner at (1, 1) is a dent. Box2D polygons must be convex, so the outline needs
             // two of them.
             std::vector<Vec2> l{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
             return o.addComponent<PolygonCollider>(l);
         },
         2, {0, 0}, {2, 2}},
        {"PolygonTwelveSides",
         [](SceneObject& o) -> Collider& {
             std::vector<Vec2> p;
             // Twelve corners exceed the eight Box2D allows in one polygon, so even this convex
             // outline is split. Corners fall on 0, 90, 180 and 270 degrees, which makes the
             // bounds exactly 1 each way.
             for (int i = 0; i < 12; ++i) p.push_back(rotate({1, 0}, 30.0f * float(i)));
             return o.addComponent<PolygonCollider>(p);
         },
         2, {-1, -1}, {1, 1}},
        {"EdgeLine",
         [](SceneObject& o) -> Collider& {
             // The repeated point would make an edge of zero length. It is dropped, so four points
             // give two segments and not three.
             return o.addComponent<EdgeCollider>(std::vector<Vec2>{{-2, 0}, {0, 0}, {0, 0}, {2, 1}});
         },
         2, {-2, 0}, {2, 1}},
    };
}

INSTANTIATE_TEST_SUITE_P(Kinds, Shapes, ::testing::ValuesIn(shapeCases()),
                         [](const ::testing::TestParamInfo<ShapeCase>& i) { return i.param.name; });

TEST_F(PhysicsTest, DegenerateShapesAreSkippedWithAClearWarning) {
    std::vector<std::string> warnings;
    eng::Log::setLevel(eng::LogLevel::Warn);
    // The sink writes to a local vector, so it has to be removed before the test ends. The
    // messages are copied because a string_view does not own its text.
    eng::Log::setSink([&](eng::LogLevel l, std::string_view, std::string_view m) {
        if (l >= eng::LogLevel::Warn) warnings.emplace_back(m);
    });
    auto& flat = object("Flat", {0, 0})->addComponent<eng::BoxCollider>(Vec2{1, 0});
    auto& line =
        object("Line", {3, 0})->addComponent<eng::PolygonCollider>(std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}});
    // The edge from (0, 0) to (2, 2) crosses the one from (2, 0) to (0, 1), so the outline has no
    // single inside.
    auto& bowTie = object("BowTie", {6, 0})->addComponent<eng::PolygonCollider>(
        std::vector<Vec2>{{0, 0}, {2, 2}, {2, 0}, {0, 1}});
    eng::SceneObject* shrunk = object("Shrunk", {9, 0});
    shrunk->transform().setLocalScale({0, 0, 1});
    auto& gone = shrunk->addComponent<eng::CircleCollider>(0.5f);
    commit();
    // Further steps give a repeated warning the chance to appear. The count of three below shows
    // that none did.
    steps(2);
    eng::Log::setSink({});
    eng::Log::setLevel(eng::LogLevel::Off);

    EXPECT_TRUE(flat.fixtures().empty());
    EXPECT_TRUE(line.fixtures().empty());
    EXPECT_EQ(bowTie.fixtures().size(), 1u) << "a crossed outline falls back to its hull";
    EXPECT_TRUE(gone.fixtures().empty());
    // Each fault named once, with the object; the shield scaled to nothing is not a fault.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("'Flat'"), std::string::npos);
    EXPECT_NE(warnings[1].find("'Line'"), std::string::npos);
    EXPECT_NE(warnings[2].find("'BowTie'"), std::string::npos);
}

// ------------------------------------------------------------------ attachment and run-time changes

TEST_F(PhysicsTest, AColliderOnAChildIsBuiltInTheParentBodysFrame) {
    eng::SceneObject* arm = object("Arm", {1, 1});
    auto& rb = arm->addComponent<RigidBody>();
    eng::SceneObject* blade = object("Blade", {1, 0}, arm);
    // The blade's centre is at (1, 1) + (1, 0) = (2, 1). Turned by 90 degrees, its 2 by 0.2 box
    // stands upright and spans x 1.9 to 2.1 and y 0 to 2.
    blade->transform().setLocalAngle(90);
    auto& shape = blade->addComponent<eng::BoxCollider>(Vec2{2, 0.2f});
    commit();
    EXPECT_EQ(shape.attachedRigidbody(), &rb);
    EXPECT_EQ(shape.fixtures().front()->GetBody(), rb.body());
    expectBounds(shape, {1.9f, 0}, {2.1f, 2});

    // Moving the child within the body rebuilds the shape there.
    blade->transform().setLocalPosition({-1, 0, 0});
    expectBounds(shape, {-0.1f, 0}, {0.1f, 2});
    // Moving the body's object moves the shape without a rebuild.
    const b2Fixture* built = shape.fixtures().front();
    arm->transform().setPosition({5, 1, 0});
    // Fixtures are stored relative to their body, so moving the body carries them along and the
    // same pointer must still be there.
    EXPECT_EQ(shape.fixtures().front(), built);
    expectBounds(shape, {3.9f, 0}, {4.1f, 2});
}

TEST_F(PhysicsTest, AScaleChangeRebuildsTheShapeAndKeepsTheMass) {
    ground(0);
    RigidBody::Def def;
    def.mass = 2;
    RigidBody& rb = box("Fighter", {0, 0.5f}, {1, 1}, def);
    eng::SceneObject* blade = object("Blade", {0, 1}, rb.gameObject());
    auto& bladeShape = blade->addComponent<eng::CapsuleCollider>(Vec2{0.2f, 1});
    commit();
    // Lets the box settle on the ground before it is measured.
    steps(30);
    auto& body = *rb.gameObject()->getComponent<eng::BoxCollider>();
    // Resting on the ground with Box2D's skin and slop: within a few centimetres.
    expectBounds(body, {-0.5f, 0}, {0.5f, 1}, 0.04f);

    const b2Fixture* built = body.fixtures().front();
    rb.transform().setLocalScale({1.3f, 1.3f, 1});   // a growth power-up
    EXPECT_EQ(body.fixtures().front(), built) << "same kind of shape: reshaped in place";
    // Growing about its centre pushes the bottom to 0.5 - 0.65 = -0.15, below the ground. These
    // steps let the contact lift it out again.
    steps(60);
    expectBounds(body, {-0.65f, 0}, {0.65f, 1.3f}, 0.04f);
    // The box's area grew by 1.3 * 1.3 = 1.69. Mass taken from area would grow with it, but the
    // mass given in the definition must hold.
    EXPECT_FLOAT_EQ(rb.body()->GetMass(), 2);

    // The blade five times longer: the child's shape follows its own scale too.
    Bounds before = boundsOf(bladeShape);
    blade->transform().setLocalScale({1, 5, 1});
    Bounds after = boundsOf(bladeShape);
    EXPECT_NEAR(after.max.y - after.min.y, 5 * (before.max.y - before.min.y), 0.05f);
    EXPECT_FLOAT_EQ(rb.body()->GetMass(), 2);
    // Squashed until the capsule is a circle: another set of shapes, built anew.
    blade->transform().setLocalScale({1, 0.1f, 1});
    // The length shrinks to a tenth of 1 while the width stays 0.2, so no straight part is left.
    // The number of fixtures changes, which is why reshaping in place is not enough here.
    EXPECT_EQ(bladeShape.fixtures().size(), 1u);
    blade->transform().setLocalScale({1, 1, 1});
    EXPECT_EQ(bladeShape.fixtures().size(), 3u);
}

TEST_F(PhysicsTest, TheEnabledFlagCreatesAndRemovesTheShapes) {
    eng::SceneObject* o = object("Hook", {0, 0});
    auto& c = o->addComponent<eng::CircleCollider>(0.5f);
    commit();
    EXPECT_EQ(c.fixtures().size(), 1u);
    EXPECT_EQ(c.attachedRigidbody(), nullptr) << "no body: a static one of its own";
    c.setEnabled(false);
    EXPECT_TRUE(c.fixtures().empty());
    // Queries must lose the shape too, not just the collider's own list.
    EXPECT_EQ(world().overlapPoint({0, 0}), nullptr);
    c.setEnabled(true);
    EXPECT_EQ(world().overlapPoint({0, 0}), &c);
    o->setActive(false);
    EXPECT_TRUE(c.fixtures().empty());
    // There are no fixtures to move at this point, so activation has to build the shape from the
    // object's current position.
    o->transform().setPosition({4, 0, 0});   // moved while inactive
    o->setActive(true);
    EXPECT_EQ(world().overlapPoint({4, 0}), &c);
}

TEST_F(PhysicsTest, ABodyAddedLaterTakesOverTheObjectsColliders) {
    eng::SceneObject* o = object("Crate", {0, 3});
    auto& c = o->addComponent<eng::BoxCollider>(Vec2{1, 1});
    eng::SceneObject* lid = object("Lid", {0, 0.6f}, o);
    auto& lidShape = lid->addComponent<eng::BoxCollider>(Vec2{1, 0.2f});
    commit();
    ASSERT_EQ(c.attachedRigidbody(), nullptr);
    auto& rb = o->addComponent<RigidBody>();
    // Both colliders pass to the new body at once, without another commit(), and the lid is
    // included although it sits on a child.
    EXPECT_EQ(c.attachedRigidbody(), &rb);
    EXPECT_EQ(lidShape.attachedRigidbody(), &rb);
    EXPECT_EQ(rb.body()->GetFixtureList() != nullptr, true);
    steps(10);
    EXPECT_LT(rb.position().y, 3) << "it falls now";
    // The lid's centre is 0.6 above the crate and its half height is 0.1, so it must span 0.5 to
    // 0.7 above the falling body.
    expectBounds(lidShape, {-0.5f, rb.position().y + 0.5f}, {0.5f, rb.position().y + 0.7f});
}

// ------------------------------------------------------------------ decomposition

struct OutlineCase {
    std::string name;
    std::vector<Vec2> outline;
    // False for outlines the splitter must refuse: those that cross themselves or enclose no area.
    bool simple;
};

class Decomposition : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(Decomposition, SplitsIntoConvexPiecesOfAtMostEightThatCoverTheOutline) {
    const OutlineCase& c = GetParam();
    std::vector<std::vector<Vec2>> pieces;
    bool ok = eng::geom::decomposeConvex(c.outline, pieces);
    ASSERT_EQ(ok, c.simple);
    if (!ok) {
        // A refusal must leave no half-made pieces for a caller to build from.
        EXPECT_TRUE(pieces.empty());
        return;
    }
    float total = 0;
    for (auto& p : pieces) {
        ASSERT_GE(p.size(), 3u);
        // Eight is the most corners Box2D takes in one polygon. It also guarantees that the hull
        // buffer below is large enough.
        ASSERT_LE(p.size(), 8u);
        Vec2 hull[8];
        // The hull drops any corner that lies in a dent, so getting all corners back proves the
        // piece convex.
        EXPECT_EQ(eng::geom::convexHull(p.data(), int(p.size()), hull), int(p.size()))
            << "each piece is convex";
        // Summed with its sign, so a piece wound the wrong way would subtract and the total would
        // fall short of the outline's area. Gaps and overlaps show up in the same way.
        total += eng::geom::signedArea(p.data(), int(p.size()));
    }
    EXPECT_NEAR(total, std::fabs(eng::geom::signedArea(c.outline.data(), int(c.outline.size()))), 1e-4f);
}

std::vector<OutlineCase> outlineCases() {
    std::vector<Vec2> star, circle;
    // The radius alternates between 1 and 0.4 every 36 degrees, giving five points with a dent
    // between each pair.
    for (int i = 0; i < 10; ++i) star.push_back(eng::rotate({i % 2 ? 0.4f : 1.0f, 0}, 36.0f * float(i)));
    // Tests two things at once: an outline wound the other way must still give pieces of positive
    // area, and twenty corners cannot fit in one piece.
    for (int i = 0; i < 20; ++i) circle.push_back(eng::rotate({1, 0}, -18.0f * float(i)));   // clockwise
    return {
        {"Triangle", {{0, 0}, {1, 0}, {0, 1}}, true},
        {"ConcaveL", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, true},
        {"Star", star, true},
        {"ClockwiseTwentyGon", circle, true},
        {"CollinearPoints", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, true},
        {"BowTie", {{0, 0}, {2, 2}, {2, 0}, {0, 1}}, false},
        {"Flat", {{0, 0}, {1, 0}, {2, 0}}, false},
    };
}

INSTANTIATE_TEST_SUITE_P(Outlines, Decomposition, ::testing::ValuesIn(outlineCases()),
                         [](const ::testing::TestParamInfo<OutlineCase>& i) { return i.param.name; });

} // namespace
} // namespace physics_test
