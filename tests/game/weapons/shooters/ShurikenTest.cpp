// The shuriken: three stars thrown along the aim, 55 steps apart at the soonest, then the fire
// dash: the fighter unseen and untouchable (its weapon parts excepted), the weapon without its
// collider and with twenty times its steering, for 117 steps, after which everything is given
// back exactly (the steering too, which dividing back by 20 would not always give); the ready
// signs switched only in the step the cool-down is exactly 0; a star still flying thrown again
// from the weapon at rest.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/weapons/shooters/Shuriken.h"
#include "game/weapons/shooters/ShooterFixture.h"

using namespace eng;
using game::Shuriken;
namespace layers = game::layers;
namespace tags = game::tags;

namespace {

namespace design {
constexpr int kThrowCooldown = 55;
constexpr int kDashCooldown = 125;
constexpr int kDashSteps = 117;
constexpr float kDashSteering = 20;
constexpr float kThrowImpulse = 21;
} // namespace design

class ShurikenTest : public shooters::ShooterTest {
protected:
    // A steering factor that x 20 / 20 does not give back.
    static constexpr float kManiment = 250.000015f;
    static constexpr float kStarMass = 0.7f;
    Shuriken* shuriken = nullptr;
    SceneObject* root = nullptr;
    SceneObject* torso = nullptr;
    SceneObject* head = nullptr;
    SceneObject* weapon = nullptr;
    SceneObject* star = nullptr;
    SceneObject* fire = nullptr;
    SceneObject* fireSign = nullptr;
    Collider* weaponCollider = nullptr;

    SceneObject* part(const char* name, int layer, float alpha) {
        SceneObject* o = scene().createObject(name, root);
        o->setLayer(layer);
        o->addComponent<SpriteRenderer>(Shape::circle(0.5f), Color(0.2f, 0.5f, 1, alpha));
        return o;
    }
    // The side's fighter with its parts on `partsLayer` (a two-player survival run's red fighter
    // is on the blue layers).
    void build(bool red = false, int partsLayer = layers::BlueParts) {
        root = scene().createObject(red ? "Perso 2" : "Perso");
        torso = part("Corps", partsLayer, 1);
        head = part("Tete", partsLayer, 0.9f);
        weapon = part(red ? "Shuriken2" : "Shuriken1", layers::weapon(red), 1);
        weapon->setTag(tags::Weapon);
        weapon->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 0.3f, 0.0f});
        weaponCollider = &weapon->addComponent<CircleCollider>(0.6f);
        SceneObject* sign = scene().createObject("symboleUlt", weapon);
        auto& ring = sign->addComponent<SpriteRenderer>(Shape::ring(1.2f, 0.1f));
        ring.setEnabled(false);
        fireSign = scene().createObject("FireCooldownIndic", weapon);
        fireSign->setActive(false);
        fire = scene().createObject("fire", weapon);
        fire->setActive(false);
        star = projectile("Montagne", kStarMass);
        shuriken = &weapon->addComponent<Shuriken>();
        shuriken->PlayerOneOrTwo = red;
        shuriken->leftJoystick = left;
        shuriken->rightJoystick = right;
        shuriken->maniment = kManiment;
        shuriken->Cooldown = 101;
        shuriken->Montagne = star;
        shuriken->symboleUlt = &ring;
        shuriken->FireCooldownIndic = fireSign;
        shuriken->fire = fire;
        shuriken->PlayerParent = root;
        scene().commit();
    }
    void release(bool red = false) { pushAndRelease({red ? -1.0f : 1.0f, 0}, 2, red); }
    // Three throws, each as soon as the cool-down allows; ends in the step of the third.
    void threeThrows(bool red = false) {
        steps(110);
        for (int i = 0; i < 3; ++i) {
            if (i > 0) steps(design::kThrowCooldown);
            release(red);
        }
        ASSERT_EQ(shuriken->NumberShuriken, 3);
    }
    static float alpha(SceneObject* o) { return o->getComponent<SpriteRenderer>()->color.a; }
};

} // namespace

TEST_F(ShurikenTest, ThreeStarsFlyAlongTheAimThenTheFourthPowerIsTheFireDash) {
    build();
    steps(110);
    release();
    EXPECT_EQ(shuriken->NumberShuriken, 1);
    EXPECT_EQ(shuriken->Cooldown, design::kThrowCooldown);
    ASSERT_TRUE(star->activeSelf());
    EXPECT_NEAR(body(star).velocity().x, design::kThrowImpulse / kStarMass, 0.05f);
    EXPECT_NEAR(body(star).velocity().y, 0, 0.05f);
    steps(design::kThrowCooldown - 3);
    release();
    EXPECT_EQ(shuriken->NumberShuriken, 1) << "not before its cool-down is over";
    steps(2);
    release();
    EXPECT_EQ(shuriken->NumberShuriken, 2);
    steps(design::kThrowCooldown);
    release();
    EXPECT_EQ(shuriken->NumberShuriken, 3);
    EXPECT_FALSE(shuriken->dashing());

    steps(design::kThrowCooldown);
    release();
    EXPECT_TRUE(shuriken->dashing());
    EXPECT_EQ(shuriken->NumberShuriken, 0);
    EXPECT_EQ(shuriken->Cooldown, design::kDashCooldown);
    EXPECT_EQ(shuriken->FireCooldown, 120);
    EXPECT_FLOAT_EQ(shuriken->maniment, kManiment * design::kDashSteering);
    EXPECT_TRUE(fire->activeSelf());
    EXPECT_FALSE(weaponCollider->enabled());
    for (SceneObject* o : {torso, head}) {
        SCOPED_TRACE(o->name());
        EXPECT_EQ(o->layer(), layers::Untouchable);
        EXPECT_FLOAT_EQ(alpha(o), 0) << "unseen";
    }
    EXPECT_EQ(weapon->layer(), layers::BlueWeapon) << "the weapon stays a weapon";
    EXPECT_FLOAT_EQ(alpha(weapon), 1) << "and the player sees where the dash goes";
}

TEST_F(ShurikenTest, TheDashEndsAfterExactly117StepsWithEverythingGivenBackExactly) {
    build();
    threeThrows();
    steps(design::kThrowCooldown);
    release();
    ASSERT_TRUE(shuriken->dashing());
    steps(design::kDashSteps);
    EXPECT_TRUE(shuriken->dashing());
    EXPECT_EQ(torso->layer(), layers::Untouchable);
    steps(1);
    EXPECT_FALSE(shuriken->dashing());
    EXPECT_EQ(shuriken->maniment, kManiment) << "the steering it had, bit for bit";
    EXPECT_FALSE(fire->activeSelf());
    EXPECT_TRUE(weaponCollider->enabled());
    EXPECT_EQ(torso->layer(), layers::BlueParts);
    EXPECT_EQ(head->layer(), layers::BlueParts);
    EXPECT_FLOAT_EQ(alpha(torso), 1);
    EXPECT_FLOAT_EQ(alpha(head), 0.9f) << "its own alpha";
    EXPECT_EQ(shuriken->Cooldown, design::kDashCooldown - design::kDashSteps - 1) << "the cool-down runs 8 steps longer";
}

// The signs are switched in the one step the cool-down is exactly 0: the throw sign 101 steps
// in, hidden by each throw and shown again; after the third throw the fire sign instead.
TEST_F(ShurikenTest, TheReadySignsSwitchOnlyInTheStepTheCooldownIsExactlyZero) {
    build();
    SpriteRenderer* throwSign = shuriken->symboleUlt;
    steps(100);
    EXPECT_FALSE(throwSign->enabled());
    steps(1);
    EXPECT_TRUE(throwSign->enabled()) << "Cooldown 0";
    steps(9);
    release();
    EXPECT_FALSE(throwSign->enabled()) << "hidden by the throw";
    shuriken->Cooldown = -3;   // past 0 without passing through it
    steps(5);
    EXPECT_FALSE(throwSign->enabled());
    shuriken->Cooldown = 1;
    steps(1);
    EXPECT_TRUE(throwSign->enabled());
    EXPECT_FALSE(fireSign->activeSelf());
    for (int i = 0; i < 2; ++i) {
        steps(5);
        release();
        shuriken->Cooldown = 1;
    }
    ASSERT_EQ(shuriken->NumberShuriken, 3);
    steps(1);
    EXPECT_TRUE(fireSign->activeSelf()) << "the fire dash is ready";
    EXPECT_FALSE(throwSign->enabled());
    steps(5);
    release();
    EXPECT_FALSE(fireSign->activeSelf()) << "hidden by the dash";
}

// The design puts a star still flying at the weapon and adds the new throw to what it had.
TEST_F(ShurikenTest, AStarStillFlyingIsThrownAgainFromTheWeaponAtRest) {
    build();
    steps(110);
    release();
    body(star).setVelocity({-50, 40});
    star->transform().setPosition({20, 10, 0});
    steps(design::kThrowCooldown + 2);
    release();
    EXPECT_EQ(shuriken->NumberShuriken, 2);
    EXPECT_LT((star->transform().position() - weapon->transform().position()).magnitude(), 0.6f);
    EXPECT_NEAR(body(star).velocity().x, design::kThrowImpulse / kStarMass, 0.05f);
    EXPECT_NEAR(body(star).velocity().y, 0, 0.05f);
}

TEST_F(ShurikenTest, SwitchedOffMidDashTheFighterIsGivenBackAtOnce) {
    build();
    threeThrows();
    steps(design::kThrowCooldown);
    release();
    steps(30);
    weapon->setActive(false);
    EXPECT_EQ(torso->layer(), layers::BlueParts);
    EXPECT_FLOAT_EQ(alpha(head), 0.9f);
    EXPECT_EQ(shuriken->maniment, kManiment);
}

struct LayerCase {
    const char* name;
    bool red;
    int partsLayer;
};

class ShurikenLayers : public ShurikenTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(ShurikenLayers, AfterTheDashEachPartIsBackOnTheLayerItHad) {
    const LayerCase& c = GetParam();
    build(c.red, c.partsLayer);
    threeThrows(c.red);
    steps(design::kThrowCooldown);
    release(c.red);
    ASSERT_TRUE(shuriken->dashing());
    EXPECT_EQ(torso->layer(), layers::Untouchable);
    steps(design::kDashSteps + 1);
    EXPECT_EQ(torso->layer(), c.partsLayer);
    EXPECT_EQ(weapon->layer(), layers::weapon(c.red)) << "the weapon never on its fighter's layer";
}

INSTANTIATE_TEST_SUITE_P(Sides, ShurikenLayers,
                         ::testing::Values(LayerCase{"Blue", false, layers::BlueParts}, LayerCase{"Red", true, layers::RedParts},
                                           LayerCase{"RedInTwoPlayerSurvival", true, layers::BlueParts}),
                         [](const auto& c) { return std::string(c.param.name); });
