// The rules of the light sabres that a fight cannot pin down: the pair's one power sound, the
// force-power draw, and the double blade's push along the previous step's aim.
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/fighters/PlayerDirection.h"
#include "game/fighters/StickBase.h"
#include "game/match/GameManager.h"
#include "game/match/RoundLog.h"
#include "game/weapons/sabre/lightsab.h"
#include "support/GameFixture.h"

namespace {

// hold() multiplies its unit vector by this, so hold({1, 0}) sets the stick's inputVector to
// (0.25, 0, 0).
constexpr float kReach = 0.25f;

// SetUp() builds the sticks and the one sound source; sabre() must come after it, because it hands
// left and source to each sabre. hold() and letGo() just set the stick's fields, so nothing reacts
// to them until the next steps() call.
class LightsabTest : public testsupport::GameTest {
protected:
    game::LeftJoystick* left = nullptr;
    eng::AudioSource* source = nullptr;

    void SetUp() override {
        makeGameManager().OnePlayer = false;
        left = &scene().createObject(game::names::LeftJoystick)->addComponent<game::LeftJoystick>();
        scene().createObject(game::names::RightJoystick)->addComponent<game::RightJoystick>();
        scene().createObject(game::names::Red.armTip)->addComponent<game::PlayerDirection>().setEnabled(false);
        source = &scene().createObject("SoundEffect")->addComponent<eng::AudioSource>();
        scene().commit();
    }

    // A sabre on a free body without gravity; the main one with its signs and force objects.
    game::lightsab& sabre(const char* name, bool main, float maniment = 0) {
        eng::SceneObject* o = scene().createObject(name);
        o->setLayer(game::layers::BlueWeapon);
        // Mass 0.5 is the divisor in the speed the last test expects, and zero gravity keeps a
        // fall out of that speed.
        o->addComponent<eng::RigidBody>(eng::RigidBody::Def{eng::BodyType::Dynamic, 0.5f, 0.0f});
        o->addComponent<eng::BoxCollider>(eng::Vec2{0.2f, 2.0f});
        auto& s = o->addComponent<game::lightsab>();
        s.leftJoystick = left;
        s.MainSabre = main;
        s.maniment = maniment;
        s.source = source;
        s.PowerAbility = rt.audio().clip("sabreswitch");
        s.PowerAbilityElectric = rt.audio().clip("forcebolt");
        s.PowerAbilityForcePunch = rt.audio().clip("forcepunch");
        // Both force objects start inactive, so an active one after a draw shows which power was
        // charged.
        if (main) {
            s.forceEclair = scene().createObject("forceEclair", o);
            s.forcePunch = scene().createObject("forcePunch", o);
            s.forceEclair->setActive(false);
            s.forcePunch->setActive(false);
        }
        scene().commit();
        return s;
    }
    void hold(eng::Vec2 unit) {
        left->inputVector = {unit.x * kReach, unit.y * kReach, 0};
        left->IsTouching = true;
    }
    void letGo() {
        left->inputVector = {};
        left->IsTouching = false;
    }
    // Past the first 100 steps, then three steps pushed; the release is stepped by the caller.
    void armed() {
        steps(101);
        hold({1, 0});
        steps(3);
        letGo();
    }
};

TEST_F(LightsabTest, ThePairFiresInOneStepWithOneSound) {
    auto& main = sabre("Lightsaber1", true);
    auto& other = sabre("Lightsaber11", false);
    armed();
    // Read after armed() and before the release is stepped, so the difference counts the sounds of
    // that one step.
    const int before = rt.audio().oneShotsPlayed();
    steps(1);
    EXPECT_EQ(main.Cooldown, game::lightsab::kCooldown);
    EXPECT_EQ(other.Cooldown, game::lightsab::kCooldown);
    EXPECT_EQ(rt.audio().oneShotsPlayed() - before, 1) << "the other sabre's release is silent";
    EXPECT_EQ(rt.audio().lastClipPlayed(), "sabreswitch");
    // Two sabres fire, but the pair counts as one power in the round's tally.
    EXPECT_EQ(game::RoundLog::tally[0].powers, 1);
    EXPECT_TRUE(main.DoubleActive);
    EXPECT_FALSE(other.DoubleActive) << "the other sabre switches nothing";
}

TEST_F(LightsabTest, TheDrawChargesLightningOrPunchAndWaitsWhileOneIsCharged) {
    auto& s = sabre("Lightsaber1", true);
    std::set<int> seen;
    int lightning = 0, punch = 0;
    for (int i = 0; i < 3000; ++i) {
        s.PowerRandom();
        seen.insert(s.power);
        if (s.powerAcitavtion) {
            const bool isLightning = s.power == game::lightsab::kLightning;
            ASSERT_TRUE(isLightning || s.power == game::lightsab::kForcePunch) << s.power;
            EXPECT_EQ(s.forceEclair->activeSelf(), isLightning);
            EXPECT_EQ(s.forcePunch->activeSelf(), !isLightning);
            const int charged = s.power;
            // powerAcitavtion is still set here, so this second call must leave the number as it
            // was.
            s.PowerRandom();
            ASSERT_EQ(s.power, charged) << "no new draw while one is charged";
            (isLightning ? lightning : punch)++;
            // The charge is cleared by hand: with the flag left set the next call would draw
            // nothing, and a force object left active would fail the activeSelf() checks of a
            // later draw of the other power.
            s.powerAcitavtion = false;
            s.forceEclair->setActive(false);
            s.forcePunch->setActive(false);
        }
    }
    // Fifteen different integers with 0 the smallest and 14 the largest leave no gap: each number
    // of the range came up and none outside it.
    EXPECT_EQ(seen.size(), 15u) << "0 to 14";
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 14);
    // 2 in 15 of 3000 draws, 200 each on average.
    EXPECT_GT(lightning, 120);
    // With a chance of 1 in 15 the spread over 3000 draws is about 14, so 120 lies nearly six
    // spreads below the average of 200 and an even draw practically never fails here.
    EXPECT_GT(punch, 120);
}

TEST_F(LightsabTest, TheDoubleBladeIsPushedAlongThePreviousAimOnlyInTheDoubleForm) {
    struct Case {
        const char* name;
        bool twin;
        eng::Vec2 aim;
        bool pushed;
    };
    // The second and third cases each change one condition of the first, the aim or the form, so
    // each condition is shown to be needed.
    const Case cases[] = {{"double, aimed", true, {0, 1}, true},
                          {"double, no aim", true, {0, 0}, false},
                          {"single, aimed", false, {0, 1}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& s = sabre(c.name, true);
        steps(1);   // started
        s.setForm(c.twin);
        s.rb->setVelocity({});
        // Set directly in place of an aim left by an earlier step; letGo() then empties the stick,
        // so the push can't come from a current aim.
        s.direction = c.aim;
        letGo();
        steps(1);   // pushed along the aim the step before left
        // A force over one step of 0.02 s on mass 0.5 adds force * 0.02 / 0.5, that is 0.04 times
        // kDoublePush.
        const float v = s.rb->velocity().y;
        if (c.pushed)
            EXPECT_NEAR(v, game::lightsab::kDoublePush * 0.02f / 0.5f, 0.01f);
        else
            EXPECT_NEAR(v, 0, 1e-5f);
        // No case gives its sabre a position, so one left active would overlap the next.
        s.object().setActive(false);
    }
}

} // namespace
