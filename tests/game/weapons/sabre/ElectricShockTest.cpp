// The electric axe's two shock components in a small scene: a fighter of two parts standing on
// a ground, and the shock (a trigger on a weapon layer) put over them.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/Layers.h"
#include "game/weapons/sabre/disemblr.h"
#include "game/weapons/sabre/electricity.h"
#include "support/GameFixture.h"

namespace {

namespace layers = game::layers;

class ElectricShockTest : public testsupport::GameTest {
protected:
    eng::SceneObject* fighter = nullptr;
    eng::RigidBody* torso = nullptr;
    eng::RigidBody* leg = nullptr;
    eng::BoxCollider* ground = nullptr;

    void SetUp() override {
        // The parent carries no body or collider of its own; the shock can only reach it through
        // its parts.
        fighter = scene().createObject("Perso 2");
        torso = &part("Corps d", {0, 1}, layers::RedParts);
        leg = &part("Jambe d", {0, 0}, layers::RedParts);
        // The torso is left with no constraint, so the two parts tell a true restore from one that
        // clears or sets both alike.
        leg->setConstraints(eng::FreezePositionX);   // something of its own to keep
        eng::SceneObject* g = scene().createObject("Sol");
        g->setLayer(layers::Ground);
        g->transform().setPosition({0, -1, 0});
        // The ground's top is at -0.5 and the leg's underside at -0.4, so the two do not touch at
        // the start.
        ground = &g->addComponent<eng::BoxCollider>(eng::Vec2{20, 1});
        scene().commit();
    }
    eng::RigidBody& part(const char* name, eng::Vec2 at, int layer) {
        eng::SceneObject* o = scene().createObject(name, fighter);
        o->setLayer(layer);
        o->transform().setPosition({at.x, at.y, 0});
        // Gravity scale 0 keeps the parts in place while their colliders are off; otherwise they
        // would drop out of the shock and through the ground.
        auto& rb = o->addComponent<eng::RigidBody>(eng::RigidBody::Def{eng::BodyType::Dynamic, 1, 0.0f});
        o->addComponent<eng::BoxCollider>(eng::Vec2{0.4f, 0.8f});
        return rb;
    }
    // A kinematic trigger circle on `layer` at `at`, carrying T.
    template <class T> T& shock(int layer, eng::Vec2 at, float radius = 1.0f) {
        eng::SceneObject* o = scene().createObject("Choc");
        o->setLayer(layer);
        o->transform().setPosition({at.x, at.y, 0});
        o->addComponent<eng::RigidBody>(eng::RigidBody::Def{eng::BodyType::Kinematic, 1, 0.0f});
        o->addComponent<eng::CircleCollider>(radius).setTrigger(true);
        T& t = o->addComponent<T>();
        // Committed before returning, so a test can still set fields such as restoreSteps on the
        // result before the first step runs.
        scene().commit();
        return t;
    }
    // True only with both colliders on, so a false result means that at least one part is off.
    bool solid() const {
        return torso->getComponent<eng::BoxCollider>()->enabled() && leg->getComponent<eng::BoxCollider>()->enabled();
    }
};

TEST_F(ElectricShockTest, TheGroundAloneSetsOffNoShock) {
    // The circle spans -1.3 to -0.7 in y, inside the ground and 0.3 below the leg.
    auto& e = shock<game::electricity>(layers::BlueWeapon, {0, -1}, 0.3f);   // in the ground, clear of the fighter
    steps(3);
    EXPECT_FALSE(e.holding());
    EXPECT_TRUE(ground->enabled()) << "the arena keeps its colliders";
    EXPECT_TRUE(solid());
}

TEST_F(ElectricShockTest, AFighterGoesLimpAndNonSolidAndIsGivenBackAsItWas) {
    // Radius 1.5 around y 0.5 reaches from -1 to 2: both parts and also the top of the ground, so
    // the ground is touched here too and must still keep its collider.
    auto& e = shock<game::electricity>(layers::BlueWeapon, {0, 0.5f}, 1.5f);
    e.restoreSteps = 20;
    steps(2);
    ASSERT_TRUE(e.holding());
    EXPECT_EQ(e.ParentStick, fighter);
    EXPECT_FALSE(solid());
    EXPECT_EQ(torso->constraints(), unsigned(eng::FreezeRotation));
    // An exact comparison: while held, the leg's own FreezePositionX is replaced, not added to.
    EXPECT_EQ(leg->constraints(), unsigned(eng::FreezeRotation));
    EXPECT_TRUE(ground->enabled()) << "only the fighter's colliders";
    steps(20);
    EXPECT_FALSE(e.holding());
    EXPECT_TRUE(solid()) << "solid again";
    EXPECT_EQ(torso->constraints(), unsigned(eng::ConstraintNone));
    EXPECT_EQ(leg->constraints(), unsigned(eng::FreezePositionX)) << "its own constraint back";
}

TEST_F(ElectricShockTest, ASwitchedOffShockGivesTheFighterBackAtOnce) {
    auto& e = shock<game::electricity>(layers::BlueWeapon, {0, 0.5f}, 1.5f);
    // Far more steps than the test runs, so the release can only come from switching the shock
    // off, and it is checked with no step in between.
    e.restoreSteps = 200;
    steps(2);
    ASSERT_TRUE(e.holding());
    e.object().setActive(false);
    EXPECT_FALSE(e.holding());
    EXPECT_TRUE(solid());
}

// Each case reuses the same two parts and only changes their layer, so it relies on the case
// before having left the constraints as they were.
TEST_F(ElectricShockTest, TheBindingStiffensOnlyTheOtherSidesFighterForOneAndAHalfSeconds) {
    struct Case {
        const char* name;
        int shockLayer, partsLayer;
        bool binds;
    };
    const Case cases[] = {{"blue weapon on red", layers::BlueWeapon, layers::RedParts, true},
                          {"red weapon on blue", layers::RedWeapon, layers::BlueParts, true},
                          {"blue weapon on blue", layers::BlueWeapon, layers::BlueParts, false},
                          {"another layer", layers::BlueSpecialWeapon, layers::RedParts, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        torso->object().setLayer(c.partsLayer);
        leg->object().setLayer(c.partsLayer);
        auto& d = shock<game::disemblr>(c.shockLayer, {0, 0.5f}, 1.5f);
        steps(2);
        EXPECT_EQ(d.Eletric, c.binds);
        // Only the rotation bit is tested, as this check is about turning and not about the other
        // constraints.
        EXPECT_EQ((torso->constraints() & eng::FreezeRotation) != 0, c.binds);
        // At 0.02 s a step, 1.5 s is 75 steps. The shock stays over the parts all this time, so
        // the binding has to run out by itself even while they still overlap.
        steps(80);   // 1.5 s and a little
        EXPECT_FALSE(d.Eletric);
        EXPECT_EQ(torso->constraints() & eng::FreezeRotation, 0u) << "turning again";
        EXPECT_EQ(leg->constraints(), unsigned(eng::FreezePositionX));
        // Switched off and given one step to take effect, so that this shock does not act on the
        // parts in the next case.
        d.object().setActive(false);
        steps(1);
    }
}

} // namespace
