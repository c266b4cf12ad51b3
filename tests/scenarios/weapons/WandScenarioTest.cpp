// The magic wand in the real fight scene: each of the three spells leaves the wand from its own
// pool and counts one power; a bolt thrown at red takes health; a teleport orb carries blue to
// where it flew, standing clear of the ground; and the trail shows the charged spell's colour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleSystem.h"
#include "game/Layers.h"
#include "game/weapons/space/Baguette.h"
#include "game/weapons/space/teleport.h"
#include "scenarios/WeaponScenario.h"

using namespace eng;
using game::Baguette;
using weaponscenario::Side;

namespace {

class WandScenario : public weaponscenario::WeaponScenario {
protected:
    Baguette* wand = nullptr;

    void ready() {
        boot({.blue = 5, .red = 1});
        weapon(Side::Red)->setActive(false);
        pastTheOpening();
        pinFighter(Side::Red, {0, 0});
        pastTheArming();
        wand = &driver<Baguette>(Side::Blue);
    }
    // Casts `spell` with the stick held along `d` until the wand points there (spells leave
    // along the wand), then let go; the weapon reads the release in the frame after it.
    void cast(int spell, Vec2 d) {
        push(Side::Blue, d);
        step(30);
        wand->StatePower = spell;
        release(Side::Blue);
        step(2);
    }
    SceneObject* out(const std::vector<SceneObject*>& pool) const {
        for (SceneObject* o : pool)
            if (o->activeSelf()) return o;
        return nullptr;
    }
    Vec2 torso() const { return position(part(Side::Blue, names(Side::Blue).torso)); }
};

} // namespace

TEST_F(WandScenario, EachSpellLeavesItsOwnPoolAndCountsAPower) {
    ready();
    const std::vector<SceneObject*>* pools[] = {&wand->arrow, &wand->caisse, &wand->Teleportation};
    for (int spell : {Baguette::Attack, Baguette::Crate, Baguette::Teleport}) {
        SCOPED_TRACE("spell " + std::to_string(spell));
        step(Baguette::kCastCooldown);
        const int before = tally(Side::Blue).powers;
        cast(spell, {0.6f, 0.8f});
        SceneObject* o = out(*pools[spell]);
        ASSERT_NE(o, nullptr) << "an object of the spell's own pool is out";
        EXPECT_GT(o->getComponent<RigidBody>()->velocity().magnitude(), 2) << "thrown";
        EXPECT_EQ(tally(Side::Blue).powers, before + 1);
        for (int other = spell + 1; other < 3; ++other) EXPECT_EQ(out(*pools[other]), nullptr) << "no other spell";
    }
}

TEST_F(WandScenario, ABoltThrownAtRedTakesHealth) {
    ready();
    const float hpBefore = hp(Side::Red);
    for (int i = 0; i < 3 && hp(Side::Red) == hpBefore; ++i) {
        const Vec2 at = (headPosition(Side::Red) - weaponPosition(Side::Blue)).normalized();
        cast(Baguette::Attack, at);
        step(80);
    }
    EXPECT_LT(hp(Side::Red), hpBefore) << "a bolt landed";
    EXPECT_GE(tally(Side::Blue).hits, 1);
}

TEST_F(WandScenario, ATeleportOrbCarriesBlueToWhereItFlew) {
    ready();
    const Vec2 from = torso();
    cast(Baguette::Teleport, {1, 0});
    SceneObject* orb = out(wand->Teleportation);
    ASSERT_NE(orb, nullptr);
    auto* jump = orb->getComponent<game::teleport>();
    while (orb->activeSelf() && jump->time < game::teleport::kMoveAt - 1) step();
    const Vec2 orbAt = position(*orb);
    step(2);
    EXPECT_FALSE(orb->activeSelf()) << "the orb is spent";
    EXPECT_GT(torso().x, from.x + 2) << "carried forward";
    EXPECT_LT((torso() - orbAt).magnitude(), 3) << "to where the orb flew";
    step(20);
    const PhysicsWorld& world = rt.scene().physics();
    for (RigidBody* rb : bodies(Side::Blue))
        EXPECT_EQ(world.overlapPoint(rb->position(), layerBit(game::layers::Ground), false), nullptr)
            << rb->object().name() << " inside the ground";
}

TEST_F(WandScenario, TheTrailShowsTheChargedSpell) {
    ready();
    auto* trail = wand->Baguet->getComponent<ParticleSystem>();
    for (int spell : {Baguette::Teleport, Baguette::Crate, Baguette::Attack}) {
        wand->StatePower = spell;
        step();
        EXPECT_EQ(trail->startColor, Baguette::colourOf(spell));
    }
}

TEST_F(WandScenario, Screenshots) {
    const char* dir = std::getenv("DUEL_WEAPON_SHOTS");
    if (!dir) GTEST_SKIP() << "set DUEL_WEAPON_SHOTS to a folder to draw the wand's spells";
    ready();
    const char* names[] = {"bolt", "crate", "orb"};
    for (int spell : {Baguette::Attack, Baguette::Crate, Baguette::Teleport}) {
        step(Baguette::kCastCooldown);
        cast(spell, {0.6f, 0.8f});
        step(6);
        for (auto [w, h] : {std::pair{1280, 720}, {800, 600}})
            screenshot(std::string(dir) + "/wand-" + names[spell] + "-" + std::to_string(w) + "x" + std::to_string(h) +
                           ".png",
                       w, h);
    }
}
