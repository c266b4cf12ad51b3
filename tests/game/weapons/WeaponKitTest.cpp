// The builder kit of the weapon files: power objects always end by their lifetime (so one that
// nothing else switches off cannot block its weapon for the rest of the fight), pools are
// built in order under their side's root, and the knock-back field pushes the other fighter's
// parts only, on the layers the fight plays them on; a piece has its hinge and hits unless it
// asks otherwise.
#include <gtest/gtest.h>

#include "content/weapons/WeaponKit.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Effector.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "game/Layers.h"
#include "game/fighters/WeaponCollisionManager.h"
#include "game/fighters/PlayerDirection.h"
#include "game/weapons/KnockBack.h"
#include "game/weapons/PowerObjects.h"
#include "game/weapons/WeaponManager.h"
#include "support/GameFixture.h"

namespace layers = game::layers;
namespace tags = game::tags;
namespace kit = content::weapons;

using namespace eng;

namespace {

class WeaponKitTest : public testsupport::GameTest {
protected:
    game::WeaponManager* wm = nullptr;
    kit::WeaponSide blue, red;

    void SetUp() override {
        wm = &scene().createObject("WeaponManager")->addComponent<game::WeaponManager>();
        wm->setEnabled(false);   // only the fields the builders fill
        blue.own.root = scene().createObject("Perso");
        red.red = true;
        red.own.root = scene().createObject("Perso 2");
        scene().commit();
    }
    kit::WeaponBuild build(const kit::WeaponSide& side) { return {scene(), *wm, side}; }
    // A free part of mass 1 without gravity at `x`.
    RigidBody& part(int layer, float x) {
        SceneObject* o = scene().createObject("Part");
        o->setLayer(layer);
        o->transform().setPosition({x, 0, 0});
        auto& rb = o->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 1.0f, 0.0f});
        o->addComponent<CircleCollider>(0.2f);
        scene().commit();
        return rb;
    }
};

} // namespace

// The slash of a weapon that puts it out only while it is not already out: without its
// lifetime, a slash that flew off and touched nothing would stay out for good.
TEST_F(WeaponKitTest, APowerObjectEndsByItsLifetimeSoItsWeaponCanFireAgain) {
    kit::PowerObjectSpec spec;
    spec.name = "Slash";
    spec.look.parts = {kit::disc(0.5f, {0, 0}, kit::Ink::Side)};
    spec.lifeSteps = 30;
    spec.gravityScale = 0;
    SceneObject* slash = kit::buildPowerObject(build(blue), spec);
    scene().commit();
    EXPECT_FALSE(slash->activeSelf());
    EXPECT_TRUE(slash->compareTag(tags::Weapon));
    EXPECT_EQ(slash->layer(), layers::BlueWeapon);
    EXPECT_EQ(slash->parent(), nullptr) << "a root object: it does not travel with the fighter";

    auto fire = [&] { return slash->activeSelf() ? nullptr : game::placePower(slash, blue.own.root->transform()); };
    ASSERT_EQ(fire(), slash);
    steps(29);
    EXPECT_EQ(fire(), nullptr) << "still out";
    steps(1);
    EXPECT_FALSE(slash->activeSelf()) << "its life is over";
    EXPECT_EQ(fire(), slash) << "the next power puts it out again, for a whole life";
    steps(29);
    EXPECT_TRUE(slash->activeSelf());
}

// An impact puff plays each time it is put out and is free again when its life is over; a
// muzzle flash (no life) stays on and only bursts when asked.
TEST_F(WeaponKitTest, AnEffectWithALifePlaysWhenPutOutAndEndsWithoutOneItStaysOn) {
    kit::ParticleLook burst;
    burst.burst = 5;
    kit::Effect puff = kit::buildEffect(build(blue), "Impact", nullptr, 12, burst);
    kit::Effect flash = kit::buildEffect(build(blue), "Muzzle", blue.own.root, 0);
    scene().commit();
    EXPECT_EQ(puff.object->parent(), kit::poolRoot(build(blue))) << "under the side's pools";
    EXPECT_FALSE(puff.object->activeSelf());
    EXPECT_TRUE(flash.object->activeSelf());
    EXPECT_FALSE(flash.particles->isPlaying());
    puff.object->setActive(true);
    EXPECT_EQ(puff.particles->aliveCount(), 5) << "plays when switched on";
    steps(11);
    EXPECT_TRUE(puff.object->activeSelf());
    steps(1);
    EXPECT_FALSE(puff.object->activeSelf()) << "its life is over";
}

TEST_F(WeaponKitTest, APoolIsBuiltInOrderUnderItsSidesRootWithLifetimes) {
    kit::PowerObjectSpec spec;
    spec.name = "Fleche";
    spec.lifeSteps = 250;
    std::vector<SceneObject*> managerPool;
    ObjectPool pool = kit::buildPool(build(red), spec, 3, &managerPool);
    ASSERT_EQ(pool.size(), 3);
    EXPECT_EQ(managerPool, pool.objects());
    EXPECT_EQ(pool.objects()[0]->name(), "Fleche Rouge 1");
    EXPECT_EQ(pool.objects()[2]->name(), "Fleche Rouge 3");
    EXPECT_EQ(pool.objects()[0]->parent()->name(), kit::kPoolRootRed);
    EXPECT_EQ(pool.objects()[0]->layer(), layers::RedWeapon);
    for (SceneObject* o : pool.objects()) {
        EXPECT_FALSE(o->activeSelf());
        ASSERT_NE(o->getComponent<Lifetime>(), nullptr);
        EXPECT_EQ(o->getComponent<Lifetime>()->steps, 250);
    }
    kit::buildPool(build(red), spec, 1);
    EXPECT_EQ(scene().findIncludingInactive(kit::kPoolRootRed)->children().size(), 4u) << "one root per side";
}

// A held blade that clashes with the other weapon stuns its own fighter's arm; a bullet that
// meets the other weapon far from the hand that fired it does not.
TEST_F(WeaponKitTest, OnlyAPowerObjectThatStaysInHandStunsItsOwnArmWhenItClashes) {
    SceneObject* bout = scene().createObject("bout", blue.own.root);
    auto& arm = bout->addComponent<game::PlayerDirection>();
    arm.setEnabled(false);   // holds the stun it is given
    blue.own.armTip = bout;
    SceneObject* shield = scene().createObject("Bouclier2");
    shield->setTag(tags::Weapon);
    shield->setLayer(layers::RedWeapon);
    shield->transform().setPosition({2, 0, 0});
    auto& shieldBody = shield->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 0.05f, 0.0f});
    shield->addComponent<BoxCollider>(Vec2{0.4f, 3});
    for (bool stuns : {true, false}) {
        SCOPED_TRACE(stuns ? "held" : "flying free");
        arm.stunBras = 0;
        kit::PowerObjectSpec spec;
        spec.name = "Balle";
        spec.look.colliders = {kit::circleCollider(0.2f, {0, 0})};
        spec.lifeSteps = 100;
        spec.mass = 5;   // heavy: it goes on through the light shield, still fast after the contact
        spec.gravityScale = 0;
        spec.hits = true;
        spec.stunsOwnArm = stuns;
        SceneObject* bullet = kit::buildPowerObject(build(blue), spec);
        scene().commit();
        shield->transform().setPosition({2, 0, 0});
        shieldBody.setVelocity({});
        bullet->setActive(true);
        bullet->getComponent<RigidBody>()->setVelocity({20, 0});
        steps(10);
        if (stuns) EXPECT_GT(arm.stunBras, 0);
        else EXPECT_FLOAT_EQ(arm.stunBras, 0);
        bullet->setActive(false);
    }
}

TEST_F(WeaponKitTest, TheKnockBackFieldPushesTheOtherFightersPartsAway) {
    SceneObject* head = scene().createObject("Marteau1", blue.own.root);
    head->setLayer(layers::BlueWeapon);
    head->addComponent<RigidBody>(RigidBody::Def{BodyType::Kinematic});
    kit::KnockBackField field = kit::buildKnockBackField(build(blue), *head, {0, 0});
    scene().commit();
    game::setKnockBack(field.effector, field.area, 1035, 1.1f);
    EXPECT_FLOAT_EQ(field.area->radius(), 1.1f);
    EXPECT_TRUE(field.area->isTrigger());
    RigidBody& enemy = part(layers::RedParts, 0.8f);
    RigidBody& own = part(layers::BlueParts, -0.8f);
    RigidBody& far = part(layers::RedParts, 3.0f);
    steps(3);
    EXPECT_GT(enemy.velocity().x, 1) << "pushed away from the head";
    EXPECT_FLOAT_EQ(own.velocity().x, 0) << "its own fighter is left alone";
    EXPECT_FLOAT_EQ(far.velocity().x, 0) << "out of reach";
}

// A two-player survival run plays both fighters on the blue layers against red minions: the
// bootstrap has moved the red fighter there, and a red weapon built after it goes there too.
TEST_F(WeaponKitTest, ATwoPlayerSurvivalRunPutsTheRedWeaponOnTheBlueLayersAgainstTheMinions) {
    red.twoPlayerSurvival = true;
    kit::WeaponBuild b = build(red);
    EXPECT_EQ(b.weaponLayer(), layers::BlueWeapon);
    EXPECT_EQ(b.specialWeaponLayer(), layers::BlueSpecialWeapon);
    EXPECT_EQ(b.enemyPartsLayer(), layers::RedParts);
    EXPECT_EQ(build(blue).enemyPartsLayer(), layers::RedParts);
    red.twoPlayerSurvival = false;
    EXPECT_EQ(build(red).weaponLayer(), layers::RedWeapon);
    EXPECT_EQ(build(red).enemyPartsLayer(), layers::BlueParts);
}

// A piece is hinged to its holder and hits, unless it asks otherwise: a whip's tip is held by
// forces alone, a weapon that handles its own contacts carries no hit component.
TEST_F(WeaponKitTest, APieceHasItsHingeAndHitsUnlessItsSpecSaysOtherwise) {
    blue.own.armTipBody = &part(layers::BlueParts, 0);
    const kit::PieceLook look;
    struct Case {
        bool hinged, hits;
    };
    for (Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << "hinged " << c.hinged << ", hits " << c.hits);
        kit::PieceSpec spec;
        spec.base = "Piece";
        spec.look = &look;
        spec.hinged = c.hinged;
        spec.hits = c.hits;
        kit::Piece p = kit::buildPiece(build(blue), spec);
        EXPECT_EQ(p.object->getComponent<HingeJoint>() != nullptr, c.hinged);
        EXPECT_EQ(p.object->getComponent<game::WeaponCollisionManager>() != nullptr, c.hits);
        EXPECT_TRUE(p.object->compareTag(tags::Weapon));
        EXPECT_EQ(p.object->layer(), layers::BlueWeapon);
    }
}
