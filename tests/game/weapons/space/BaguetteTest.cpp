// The magic wand: the charged spell shown by the trail's colour, each spell thrown out of its
// own pool along the wand (the crate turned and shifted after its impulse), a cast with its pool
// exhausted still costing the cool-down and drawing the next spell, the trail keeping its colour
// through the cool-down, and the steering that lags the stick by one step.
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "game/weapons/space/Baguette.h"
#include "SpaceFixture.h"

using namespace eng;
using game::Baguette;

namespace {

class BaguetteTest : public spacetest::SpaceFixture {
protected:
    static constexpr float kSpeed = 3;
    static constexpr float kSpellMass = 0.5f;
    Baguette* wand = nullptr;
    RigidBody* body = nullptr;
    ParticleSystem* trail = nullptr;

    SceneObject* spell(const std::string& name) {
        SceneObject* o = scene().createObject(name);
        RigidBody::Def def;
        def.mass = kSpellMass;
        def.gravityScale = 0;
        def.angularDrag = 0;
        o->addComponent<RigidBody>(def);
        // A trigger: the fight keeps a weapon's spells off the weapon by their layers.
        o->addComponent<CircleCollider>(0.2f).setTrigger(true);
        o->setActive(false);
        return o;
    }
    void SetUp() override {
        SpaceFixture::SetUp();
        body = &weaponBody("Baguette1", {0, 2});
        body->transform().setAngle(30);
        SceneObject* star = scene().createObject("Baguet", &body->object());
        trail = &star->addComponent<ParticleSystem>();
        wand = &body->object().addComponent<Baguette>();
        wire(*wand);
        wand->maniment = 260;
        wand->speed = kSpeed;
        wand->Baguet = star;
        for (int i = 0; i < 2; ++i) {
            wand->arrow.push_back(spell("Sort Attaque " + std::to_string(i)));
            wand->caisse.push_back(spell("Caisse " + std::to_string(i)));
            wand->Teleportation.push_back(spell("Teleportation " + std::to_string(i)));
        }
        wand->PowerAbilityAttack = rt.audio().clip("spellattack");
        wand->PowerAbilityShield = rt.audio().clip("spellcrate");
        wand->PowerAbilityTeleport = rt.audio().clip("spellteleport");
        commit();
        step();
    }
    void readyToCast() {
        step(Baguette::kArmingSteps + 1);
        body->setVelocity({});
        body->setAngularVelocity(0);
    }
    // The wand's aim as the spells leave it: its +y at the moment of the cast.
    Vec2 along() const { return body->transform().up(); }
};

struct SpellCase {
    const char* name;
    int spell;
    float impulse;        // the design's impulse per axis, as a multiple of speed
    const char* clip;
};

class SpellCast : public BaguetteTest, public ::testing::WithParamInterface<SpellCase> {};

INSTANTIATE_TEST_SUITE_P(Spells, SpellCast,
                         ::testing::Values(SpellCase{"Attack", Baguette::Attack, 1, "spellattack"},
                                           SpellCase{"Crate", Baguette::Crate, 2, "spellcrate"},
                                           SpellCase{"Teleport", Baguette::Teleport, 1 / 1.5f, "spellteleport"}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace

TEST_F(BaguetteTest, TheTrailShowsTheChargedSpellFromTheStart) {
    EXPECT_EQ(trail->startColor, Baguette::colourOf(wand->StatePower));
    EXPECT_EQ(Baguette::colourOf(Baguette::Attack), Color(1, 0, 0, 1));
    EXPECT_EQ(Baguette::colourOf(Baguette::Crate), Color(0, 1, 0, 1));
    EXPECT_EQ(Baguette::colourOf(Baguette::Teleport), Color(1, 0, 1, 1));
}

TEST_P(SpellCast, TheChargedSpellLeavesItsPoolAlongTheWand) {
    const SpellCase& c = GetParam();
    readyToCast();
    wand->StatePower = c.spell;
    hold({0.25f, 0});
    step(2);
    release();
    body->setAngularVelocity(0);
    const Vec2 up = along();
    const Vec3 at = body->transform().position();
    step();
    std::vector<SceneObject*>* pools[] = {&wand->arrow, &wand->caisse, &wand->Teleportation};
    SceneObject* out = (*pools[c.spell])[0];
    ASSERT_TRUE(out->activeSelf()) << "the first object of its pool";
    EXPECT_FALSE((*pools[c.spell])[1]->activeSelf());
    for (int other = 0; other < 3; ++other) {
        if (other == c.spell) continue;
        EXPECT_FALSE((*pools[other])[0]->activeSelf());
    }
    EXPECT_EQ(wand->Cooldown, Baguette::kCastCooldown);
    EXPECT_EQ(rt.audio().lastClipPlayed(), c.clip);
    // (-s, -s) in its own frame, turned so that it runs along the wand: |impulse| = s * sqrt 2.
    const Vec2 v = out->getComponent<RigidBody>()->velocity();
    const float speed = kSpeed * c.impulse * std::sqrt(2.0f) / kSpellMass;
    EXPECT_NEAR(v.x, up.x * speed, 0.05f);
    EXPECT_NEAR(v.y, up.y * speed, 0.05f);
    const Vec3 p = out->transform().position();
    if (c.spell == Baguette::Crate) {
        // Turned 45 degrees and moved one unit along its own -x, after its impulse.
        EXPECT_NEAR(out->transform().angle(), body->transform().angle() + Baguette::kLaunchTurn + 45, 1.5f);
        EXPECT_GT((Vec2{p.x, p.y} - Vec2{at.x, at.y}).magnitude(), 0.8f);
    } else {
        EXPECT_NEAR(p.x, at.x + v.x * 0.02f, 0.1f) << "from the wand";
    }
}

TEST_F(BaguetteTest, ACastWithItsPoolExhaustedIsLostButCostsTheCoolDown) {
    readyToCast();
    for (SceneObject* o : wand->arrow) o->setActive(true);
    wand->StatePower = Baguette::Attack;
    const int soundsBefore = sounds();
    pushAndRelease();
    EXPECT_EQ(wand->Cooldown, Baguette::kCastCooldown);
    EXPECT_EQ(sounds(), soundsBefore) << "no spell, no sound";
    EXPECT_FALSE(wand->caisse[0]->activeSelf());
    EXPECT_FALSE(wand->Teleportation[0]->activeSelf());
    EXPECT_GE(wand->StatePower, 0);
    EXPECT_LE(wand->StatePower, 2);
}

TEST_F(BaguetteTest, TheTrailKeepsItsColourThroughTheCoolDownAndThenShowsTheNextSpell) {
    readyToCast();
    wand->StatePower = Baguette::Attack;
    step();
    ASSERT_EQ(trail->startColor, Baguette::kAttackColour);
    pushAndRelease();
    // Whatever comes next, the trail stays red while the wand cools down.
    for (int i = 0; i < Baguette::kCastCooldown - 2; ++i) {
        step();
        ASSERT_EQ(trail->startColor, Baguette::kAttackColour) << "step " << i << " of the cool-down";
    }
    wand->StatePower = Baguette::Teleport;
    step(3);
    EXPECT_EQ(trail->startColor, Baguette::kTeleportColour);
}

TEST_F(BaguetteTest, TheSteeringLagsTheStickByOneStep) {
    readyToCast();
    hold({0.25f, 0});
    step();
    EXPECT_NEAR(body->velocity().x, 0, 1e-5f) << "the first step steers with the previous aim (none)";
    step();
    EXPECT_GT(body->velocity().x, 0.05f) << "the second with this one";
}
