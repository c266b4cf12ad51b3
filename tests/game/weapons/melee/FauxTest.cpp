// The scythe's power: the wave starts at radius 15 and, in each of the 100 steps that count from
// the power hit, shrinks by 0.16 and follows the scythe, never to a radius of zero or less
// (100 steps of 0.16 from 15 would end at -1); then it goes out, since nothing else would put it
// out. Its fighter is a ghost (translucent, on the untouchable layer) for exactly the first 50
// steps, its weapon untouched.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/weapons/melee/Faux.h"
#include "game/weapons/melee/MeleeFixture.h"

using namespace eng;
namespace layers = game::layers;

namespace {

class FauxTest : public meleetest::MeleeTest {
protected:
    game::Faux* faux = nullptr;
    SceneObject* wave = nullptr;
    CircleCollider* waveCircle = nullptr;
    SceneObject* fighter = nullptr;
    SceneObject* torso = nullptr;
    SceneObject* head = nullptr;

    SceneObject* part(const char* name, int layer) {
        SceneObject* o = scene().createObject(name, fighter);
        o->setLayer(layer);
        o->addComponent<SpriteRenderer>(Shape::circle(0.5f));
        return o;
    }
    void SetUp() override {
        MeleeTest::SetUp();
        fighter = scene().createObject("Perso");
        torso = part("Corps", layers::BlueParts);
        head = part("Tete", layers::BlueParts);
        wave = scene().createObject("Vague1");
        wave->addComponent<RigidBody>(RigidBody::Def{BodyType::Kinematic, 1, 0});
        waveCircle = &wave->addComponent<CircleCollider>(1.0f);
        wave->setActive(false);
        faux = &build<game::Faux>(false, [this](game::Faux& f) {
            f.ObjectEnvoi = wave;
            f.PlayerParent = fighter;
        });
        weaponObject->transform().setParent(&fighter->transform());
    }
    static float alpha(SceneObject* o) { return o->getComponent<SpriteRenderer>()->color.a; }
};

} // namespace

TEST_F(FauxTest, TheWaveShrinksAndFollowsTheScytheForAHundredStepsNeverBelowZeroAndThenGoesOut) {
    fire();   // the firing step is the first of the hundred
    ASSERT_EQ(powers(), 1);
    ASSERT_TRUE(wave->activeSelf());
    EXPECT_NEAR(waveCircle->radius(), 15 - 0.16f, 1e-4f) << "put out at 15, shrunk in the firing step";
    for (int step = 1; step < 100; ++step) {
        const Vec3 at{0.1f * float(step), 0.05f * float(step), 0};
        weaponBody->transform().setPosition(at);
        steps(1);
        ASSERT_TRUE(wave->activeSelf()) << "step " << step;
        const float designed = 15 - 0.16f * float(step + 1);
        if (designed > game::Faux::kWaveMinRadius + 0.01f) {
            ASSERT_NEAR(waveCircle->radius(), designed, 1e-3f) << "step " << step;
        }
        ASSERT_GT(waveCircle->radius(), 0) << "a circle keeps a positive radius (step " << step << ")";
        ASSERT_EQ(wave->transform().position(), at) << "where the scythe was at the step (step " << step << ")";
    }
    EXPECT_FLOAT_EQ(waveCircle->radius(), game::Faux::kWaveMinRadius) << "15 - 16 is held at the minimum";
    steps(1);
    EXPECT_FALSE(wave->activeSelf()) << "the wave goes out when its hundred steps are over";
    steps(300);
    fire({0, 1});
    EXPECT_TRUE(wave->activeSelf()) << "the next power puts it out again";
    EXPECT_NEAR(waveCircle->radius(), 15 - 0.16f, 1e-4f);
}

TEST_F(FauxTest, TheFighterIsAGhostForExactlyFiftyStepsAndItsWeaponStaysAsItIs) {
    fire();
    int ghostSteps = 1;   // the firing step
    EXPECT_EQ(torso->layer(), layers::Untouchable);
    EXPECT_FLOAT_EQ(alpha(head), 0.35f);
    EXPECT_EQ(weaponObject->layer(), layers::BlueWeapon) << "the scythe (a weapon part) still hits";
    EXPECT_FLOAT_EQ(symbol->color.a, 1) << "its pieces (tagged as weapon parts) are drawn as they were";
    while (torso->layer() == layers::Untouchable && ghostSteps < 100) {
        steps(1);
        ++ghostSteps;
    }
    EXPECT_EQ(ghostSteps, 51) << "whole again in the 50th step after the power hit";
    EXPECT_EQ(faux->Cooldown, 320);
    for (SceneObject* o : {torso, head}) {
        EXPECT_EQ(o->layer(), layers::BlueParts) << o->name();
        EXPECT_FLOAT_EQ(alpha(o), 1) << o->name();
    }
}
