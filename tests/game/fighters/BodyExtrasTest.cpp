// The small components on fighter parts and arena pieces: the growth power-up, the pose
// restorer, the sprite flipper, the spawn lifter and the flashing bounce block.
#include <gtest/gtest.h>

#include "BodyFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/fighters/ColideResetJump.h"
#include "game/fighters/DistanceCorrection.h"
#include "game/fighters/PropulseurPosition.h"
#include "game/fighters/SkinOrientation.h"
#include "game/fighters/blockrepul.h"

namespace layers = game::layers;
namespace names = game::names;
namespace tags = game::tags;

using namespace eng;

namespace {

// Tests for five small components, built from the free bodies and the ground slab of the base
// fixture. Each test places its objects, commits them to the scene and steps the clock before it
// looks at a result.
class Extras : public fightertest::BodyFixture {
protected:
    // No gravity, so a lifter's height changes through its own lifts and not through a fall.
    static RigidBody::Def floating() {
        RigidBody::Def d;
        d.gravityScale = 0;
        return d;
    }
};

// A touch by one part scales the whole fighter: the head enters the trigger, yet the torso under
// the same root grows too. The factor is 1.3 on x and y, with z left alone.
TEST_F(Extras, TheGrowthPowerUpMakesTheFirstFighterThatTouchesItBiggerOnce) {
    SceneObject* red = object(names::Red.root, {0, 0});
    RigidBody* parts[2];
    for (int i = 0; i < 2; ++i) {
        parts[i] = &freeBody(i ? names::Red.torso : names::Red.head, {-3.0f + float(i), 1}, 1, red);
        // The layer decides whether a touch counts, so without it the power-up would ignore these
        // parts.
        parts[i]->object().setLayer(layers::RedParts);
    }
    // Uneven on purpose: y going from 2 to 2.6 shows that the scale is multiplied by 1.3, not set
    // to it.
    parts[1]->transform().setLocalScale({1, 2, 1});
    SceneObject* other = object(names::Blue.root, {0, 0});
    RigidBody& blue = freeBody(names::Blue.torso, {3, 1}, 1, other);
    // The second fighter is on the accepted layer as well, so its refusal later can't be put down
    // to the layer.
    blue.object().setLayer(layers::RedParts);

    SceneObject* power = object("Power Up", {0, 1});
    power->addComponent<RigidBody>(RigidBody::Def{BodyType::Static});
    power->addComponent<CircleCollider>(1.0f).setTrigger(true);
    auto& up = power->addComponent<game::ColideResetJump>();
    commit();
    // A first step with everyone outside the trigger: the nearest part sits at x = -2 with radius
    // 0.2, the trigger ends at x = -1.
    rt.step();

    parts[0]->transform().setPosition({0, 1, 0});   // into the trigger
    rt.step();
    rt.step();
    // `mutation` is true while the power-up is unspent; it stays false after use, which is what
    // refuses the second fighter.
    EXPECT_FALSE(up.mutation);
    EXPECT_FALSE(power->activeSelf());
    EXPECT_EQ(up.Stickman, &parts[0]->object());
    EXPECT_FLOAT_EQ(parts[0]->transform().localScale().x, 1.3f);
    EXPECT_FLOAT_EQ(parts[1]->transform().localScale().y, 2.6f);
    EXPECT_FLOAT_EQ(parts[1]->transform().localScale().z, 1.0f);

    // A second fighter touching the spent power-up gets nothing, even if it is shown again.
    power->setActive(true);
    blue.transform().setPosition({0, 1, 0});
    rt.step();
    rt.step();
    EXPECT_FLOAT_EQ(blue.transform().localScale().x, 1.0f);
}

// The part overlaps the trigger from the start, so the layer is the one thing that holds the
// growth back.
TEST_F(Extras, TheGrowthPowerUpIgnoresPartsOnOtherLayers) {
    RigidBody& part = freeBody(names::Blue.torso, {0, 1});
    part.object().setLayer(layers::BlueParts);
    SceneObject* power = object("Power Up", {0, 1});
    power->addComponent<RigidBody>(RigidBody::Def{BodyType::Static});
    power->addComponent<CircleCollider>(1.0f).setTrigger(true);
    auto& up = power->addComponent<game::ColideResetJump>();
    commit();
    rt.step();
    rt.step();
    EXPECT_TRUE(up.mutation);
    EXPECT_TRUE(power->activeSelf());
}

// The pose is taken when the object becomes active and written back inside the call that hides it,
// so no step is needed between hiding and checking. Depth is restored too: z goes from 5 back to
// 0.
TEST_F(Extras, APoseRestorerPutsThePartBackWhenItIsHidden) {
    SceneObject* o = object(names::Blue.head, {2, 3});
    o->transform().setAngle(30);
    o->addComponent<game::DistanceCorrection>();
    commit();
    rt.step();
    o->transform().setPosition({9, -4, 5});
    o->transform().setAngle(-100);
    o->setActive(false);
    EXPECT_EQ(o->transform().position(), Vec3(2, 3, 0));
    EXPECT_NEAR(o->transform().angle(), 30, 1e-4f);
    o->transform().setPosition({-1, 1, 0});
    o->setActive(true);   // the pose where it is shown again is the one kept next
    o->setActive(false);
    EXPECT_EQ(o->transform().position(), Vec3(-1, 1, 0));
}

// `orientation` is the sign of the way the sprite is drawn, 1 or -1. `startFlipped` differs from
// `flipped` in the rows that must change, and is true in the rows that must keep, so an untouched
// default can't pass for a kept facing.
struct FlipCase {
    const char* name;
    Vec2 direction;
    float orientation;
    bool startFlipped;
    bool flipped;
};

class Flip : public fightertest::BodyFixture, public ::testing::WithParamInterface<FlipCase> {};

// The sign of direction.x times orientation picks the side, and a small x keeps the facing. For
// example 0.8 * -1 = -0.8 mirrors just as -0.5 * 1 does, while 0.05 changes nothing.
TEST_P(Flip, MirrorsBySteeredDirectionAndKeepsTheFacingWhenNearlyVertical) {
    const FlipCase& c = GetParam();
    SceneObject* o = object("Skin", {0, 0});
    auto& sprite = o->addComponent<SpriteRenderer>();
    sprite.flipX = c.startFlipped;
    auto& driver = object(names::Blue.armTip, {0, 0})->addComponent<game::PlayerDirection>();
    // A running driver would overwrite the direction set by hand below.
    driver.setEnabled(false);
    auto& flip = o->addComponent<game::SkinOrientation>();
    flip.dir = &driver;
    flip.orientation = c.orientation;
    commit();
    rt.step();
    driver.direction = c.direction;
    // Called directly, so the rows don't depend on the timer that the next test covers.
    flip.inclineTime();
    EXPECT_EQ(sprite.flipX, c.flipped);
}

INSTANTIATE_TEST_SUITE_P(Table, Flip,
                         ::testing::Values(FlipCase{"SlightlyRightKeeps", {0.05f, 0}, 1, true, true},
                                           FlipCase{"LeftMirrors", {-0.5f, 0}, 1, false, true},
                                           FlipCase{"RightUnmirrors", {0.8f, 0.6f}, 1, true, false},
                                           FlipCase{"DrawnTheOtherWay", {0.8f, 0.6f}, -1, false, true},
                                           FlipCase{"NoDirectionKeeps", {0, 0}, 1, true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// Checks fall at 0.7 s and 1.1 s. The clock is stopped 0.04 s before and after each, so a change
// of direction must wait for the next check to show.
TEST_F(Extras, TheFlipperChecksItsDriverEveryFourTenthsOfASecond) {
    SceneObject* o = object("Skin", {0, 0});
    auto& sprite = o->addComponent<SpriteRenderer>();
    auto& driver = object(names::Blue.armTip, {0, 0})->addComponent<game::PlayerDirection>();
    driver.setEnabled(false);
    auto& flip = o->addComponent<game::SkinOrientation>();
    flip.dir = &driver;
    commit();
    driver.direction = {-1, 0};
    while (rt.clock().time() < 0.66) rt.step();
    EXPECT_FALSE(sprite.flipX);
    while (rt.clock().time() < 0.74) rt.step();
    EXPECT_TRUE(sprite.flipX) << "first check after 0.7 s";
    driver.direction = {1, 0};
    while (rt.clock().time() < 1.06) rt.step();
    EXPECT_TRUE(sprite.flipX);
    while (rt.clock().time() < 1.14) rt.step();
    EXPECT_FALSE(sprite.flipX);
}

// The lift lasts as long as the circle touches the ground: -0.3 goes to 0.2, where its lower edge
// just meets the surface at 0, and then to 0.7, which lies between the bounds 0.2 and 1.0 checked
// here.
TEST_F(Extras, ASpawnLifterRisesOutOfTheGroundHalfAUnitPerStep) {
    ground(tags::Ground);
    SceneObject* o = object("Propulseur", {0, -0.3f});
    o->addComponent<RigidBody>(floating());
    // As a trigger it reports the overlap without being pushed out by the ground, so the height
    // comes from the lifts.
    o->addComponent<CircleCollider>(0.2f).setTrigger(true);
    o->addComponent<game::PropulseurPosition>();
    commit();
    rt.step();
    rt.step();
    float y = o->transform().position().y;
    EXPECT_GT(y, -0.3f);
    for (int i = 0; i < 5; ++i) rt.step();
    EXPECT_GT(o->transform().position().y, 0.2f) << "free of the ground, it stops";
    float free = o->transform().position().y;
    for (int i = 0; i < 5; ++i) rt.step();
    EXPECT_FLOAT_EQ(o->transform().position().y, free);
    EXPECT_LT(free, 1.0f);
}

TEST_F(Extras, ASpawnLifterGivesUpAfterTwoHundredSteps) {
    SceneObject* g = ground(tags::Ground);
    // The slab now spans y = -200.5 to 199.5. From -150, two hundred lifts reach about -50, still
    // deep inside, so it is the step limit that ends the rise.
    g->getComponent<BoxCollider>()->setSize({40, 400});   // deep ground: never free
    SceneObject* o = object("Propulseur", {0, -150});
    o->addComponent<RigidBody>(floating());
    o->addComponent<CircleCollider>(0.2f).setTrigger(true);
    auto& lifter = o->addComponent<game::PropulseurPosition>();
    commit();
    for (int i = 0; i < 250; ++i) rt.step();
    float y = o->transform().position().y;
    // 199 lifts of 0.5 give -50.5; the tolerance of 1 allows two lifts more or less.
    EXPECT_NEAR(y, -150 + 0.5f * 199, 1.0f);
    rt.step();
    EXPECT_FLOAT_EQ(o->transform().position().y, y);
    EXPECT_EQ(lifter.time, -4);
}

// A landing sets the intensity near 1, and the sprite's green follows it down at every step of the
// fade.
TEST_F(Extras, ABounceBlockFlashesGreenAndFades) {
    ground(tags::Bounce);
    SceneObject* block = scene().find("Ground");
    auto& sprite = block->addComponent<SpriteRenderer>();
    auto& flash = block->addComponent<game::blockrepul>();
    // The default body keeps its gravity: the ball's lower edge starts at 0.1 and has to fall onto
    // the block.
    RigidBody::Def def;
    object("Ball", {0, 0.6f})->addComponent<RigidBody>(def).object().addComponent<CircleCollider>(0.5f);
    commit();
    // Bounds the wait, so a block that never lights fails the assertion below instead of hanging
    // the run.
    int guard = 0;
    while (flash.colorIntensity == 0 && guard++ < 60) rt.step();
    // Must stop the test on failure: at zero intensity the fade loop would be skipped and its
    // count would mean nothing.
    ASSERT_GT(flash.colorIntensity, 0.9f);
    int fade = 0;
    while (flash.colorIntensity > 0.1f && fade < 100) {
        rt.step();
        ++fade;
        EXPECT_EQ(sprite.color, Color(0, flash.colorIntensity, 0, 1));
    }
    // Steps until the intensity is 0.1 or less; at 0.02 s a step, the flash lasts 0.36 s.
    EXPECT_EQ(fade, 18);
}

} // namespace
