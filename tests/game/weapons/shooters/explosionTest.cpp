// A bomb's blast: it grows by one in scale a step from its first size; the first touch of a
// fighter's part (solid on layers 8 and 11, a trigger also on 20) switches its collider off and
// holds its growth for 199 steps; switched on again, it starts as it was built.
#include <gtest/gtest.h>

#include "game/Layers.h"
#include "game/weapons/shooters/explosion.h"
#include "game/weapons/shooters/ShooterTest.h"

namespace layers = game::layers;

using namespace eng;

namespace {

constexpr float kFirstTaille = 2;
constexpr int kHeld = 199;   // steps the growth is held after a touch

class ExplosionTest : public shootertest::ShooterTest {
protected:
    SceneObject* blastObject = nullptr;
    game::explosion* blast = nullptr;
    CircleCollider* circle = nullptr;

    void SetUp() override {
        ShooterTest::SetUp();
        blastObject = scene().createObject("Explosion Bleu 1");
        // Gravity scale 0 and a kinematic body keep the blast in place, so the tests see nothing
        // but its scale change.
        blastObject->addComponent<RigidBody>(RigidBody::Def{BodyType::Kinematic, 1.0f, 0.0f});
        circle = &blastObject->addComponent<CircleCollider>(0.25f);
        blast = &blastObject->addComponent<game::explosion>();
        blast->taille = kFirstTaille;
        blastObject->setActive(false);
        scene().commit();
    }
    float size() const { return blastObject->transform().localScale().x; }
    // The object has no body or collider, so physics never reports it. The tests hand it to the
    // blast's callbacks themselves, and its layer is what tells the cases apart.
    SceneObject* onLayer(int layer) {
        SceneObject* o = scene().createObject("Partie");
        o->setLayer(layer);
        return o;
    }
};

// The trigger flag picks which callback gets the contact, because the two accept different layers.
struct TouchCase {
    const char* name;
    int layer;
    bool trigger;
    bool stops;
};

class ExplosionTouch : public ExplosionTest, public ::testing::WithParamInterface<TouchCase> {};

} // namespace

TEST_F(ExplosionTest, ItGrowsOneUnitAStepFromItsFirstSize) {
    blastObject->setActive(true);
    for (int i = 0; i < 6; ++i) {
        frames(1);
        // The first step shows taille itself and growth comes after it: sizes 2, 3, 4 and so on up
        // to 7 in the sixth step.
        EXPECT_FLOAT_EQ(size(), kFirstTaille + float(i)) << "step " << i;
    }
    EXPECT_TRUE(circle->enabled());
}

TEST_P(ExplosionTouch, OnlyAFightersPartStopsIt) {
    const TouchCase& c = GetParam();
    blastObject->setActive(true);
    // Three steps show 2, 3 and 4, so the contact meets a blast of size 4.
    frames(3);
    SceneObject* other = onLayer(c.layer);
    if (c.trigger) triggerContact(*blast, other);
    else contact(*blast, other);
    EXPECT_EQ(blast->STOP, c.stops);
    EXPECT_EQ(circle->enabled(), !c.stops);
    const float at = size();
    frames(kHeld);
    // A stopped blast is still 4 after 199 steps, while one that was not stopped has reached 4 +
    // 199 = 203.
    EXPECT_FLOAT_EQ(size(), c.stops ? at : at + float(kHeld));
    if (c.stops) {
        // The 200th step after the touch is the first to grow again, from 4 to 5. The size neither
        // jumps to make up for the held steps nor starts over.
        frames(1);
        EXPECT_FLOAT_EQ(size(), at + 1) << "growing again from where it stopped";
    }
}

// Untouchable appears twice on purpose: the same layer stops the blast as a trigger but not as a
// solid contact. The ground is tried as a trigger, the callback that accepts more layers.
INSTANTIATE_TEST_SUITE_P(
    Blasts, ExplosionTouch,
    ::testing::Values(TouchCase{"BlueFighter", layers::BlueParts, false, true},
                      TouchCase{"RedFighter", layers::RedParts, false, true},
                      TouchCase{"RedFighterTrigger", layers::RedParts, true, true},
                      TouchCase{"UntouchableTrigger", layers::Untouchable, true, true},
                      TouchCase{"UntouchableSolid", layers::Untouchable, false, false},
                      TouchCase{"AWeapon", layers::RedWeapon, false, false},
                      TouchCase{"TheGround", layers::Ground, true, false}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(ExplosionTest, ASecondBlastStartsAsTheFirstDid) {
    blastObject->setActive(true);
    frames(4);
    contact(*blast, onLayer(layers::RedParts));
    ASSERT_TRUE(blast->STOP);
    // Switched off in the middle of its hold, with the collider off and the size grown to 5, so
    // each of these has to be restored for the next blast.
    blastObject->setActive(false);

    blastObject->setActive(true);
    EXPECT_FALSE(blast->STOP);
    EXPECT_TRUE(circle->enabled()) << "a blast with its collider";
    // Checked before any step has run: switching on restores the built scale of 1, and only the
    // first step writes the first size, 2, over it.
    EXPECT_FLOAT_EQ(size(), 1) << "the size it was built with";
    frames(1);
    EXPECT_FLOAT_EQ(size(), kFirstTaille) << "growing from its first size again";
    contact(*blast, onLayer(layers::RedParts));
    EXPECT_TRUE(blast->STOP) << "and stopping again";
}
