// The shell that spins a fighter: a contact with a fighter's body part takes that fighter's two
// weak points, switches their balance off and brakes them, spins them for 39 steps and gives
// back what it changed; the same when it is switched off early. A second contact changes
// nothing; a fighter with one weak point, or a part with no fighter above it, is no fault; two
// shells on one fighter leave it as it was, whichever ends first.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Collision.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/Layers.h"
#include "game/fighters/Equilibre.h"
#include "game/weapons/shooters/GunShell.h"
#include "support/GameFixture.h"

using namespace eng;
using game::GunShell;
namespace layers = game::layers;
namespace tags = game::tags;

namespace {

namespace design {
constexpr int kSpinSteps = 39;    // spinning from the hit until timeDisapear reaches 1
constexpr float kSpinDrag = 100;
} // namespace design

class GunShellTest : public testsupport::GameTest {
protected:
    static constexpr float kOwnDrag = 0.25f;   // the torso's own drag, given back exactly
    SceneObject* fighter = nullptr;
    RigidBody* torso[2] = {};
    SceneObject* head = nullptr;

    SceneObject* part(const char* name, SceneObject* parent, const char* tag) {
        SceneObject* o = scene().createObject(name, parent);
        o->setLayer(layers::RedParts);
        o->setTag(tag);
        RigidBody::Def def{BodyType::Dynamic, 1.0f, 0.0f};
        def.linearDrag = kOwnDrag;
        o->addComponent<RigidBody>(def);
        o->addComponent<CircleCollider>(0.3f);
        return o;
    }
    void SetUp() override {
        fighter = scene().createObject("Perso 2");
        for (int i = 0; i < 2; ++i) {
            SceneObject* o = part(i == 0 ? "Corps d" : "Corps 2 d", fighter, tags::WeakPoint);
            o->transform().setPosition({float(i) * 2, 0, 0});
            o->addComponent<game::Equilibre>();
            torso[i] = o->getComponent<RigidBody>();
        }
        head = part("Tete (3)", fighter, tags::Head);
        head->transform().setPosition({0, 3, 0});
        scene().commit();
    }
    GunShell& shell(const char* name = "SuperBullet") {
        SceneObject* o = scene().createObject(name);
        auto& s = o->addComponent<GunShell>();
        scene().commit();
        steps(1);
        return s;
    }
    static Collision touching(SceneObject* other) {
        Collision c;
        c.gameObject = other;
        return c;
    }
    static game::Equilibre& balance(RigidBody* b) { return *b->getComponent<game::Equilibre>(); }
    void expectGivenBack() {
        for (RigidBody* b : torso) {
            SCOPED_TRACE(b->object().name());
            EXPECT_FLOAT_EQ(b->linearDrag(), kOwnDrag);
            EXPECT_TRUE(balance(b).enabled());
        }
    }
};

} // namespace

TEST_F(GunShellTest, AHitFighterSpinsOnItsWeakPointsForThirtyNineStepsThenIsGivenBack) {
    GunShell& s = shell();
    s.onCollisionEnter(touching(head));
    EXPECT_TRUE(s.Etat);
    EXPECT_EQ(s.Parentstick, fighter);
    EXPECT_EQ(s.Corps1, torso[0]);
    EXPECT_EQ(s.Corps2, torso[1]);
    EXPECT_EQ(std::abs(s.rotationSide), GunShell::kSpin);
    for (RigidBody* b : torso) {
        EXPECT_FLOAT_EQ(b->linearDrag(), design::kSpinDrag);
        EXPECT_FALSE(balance(b).enabled()) << "its balance would turn it back upright";
    }
    steps(1);
    EXPECT_GT(std::abs(torso[0]->angularVelocity()), 100) << "spinning";
    EXPECT_GT(torso[0]->angularVelocity() * s.rotationSide, 0) << "the way it was drawn";
    steps(design::kSpinSteps - 2);
    EXPECT_TRUE(s.Etat);
    EXPECT_TRUE(s.gameObject()->activeSelf());
    steps(1);
    EXPECT_FALSE(s.gameObject()->activeSelf()) << "gone once the spin is over";
    EXPECT_EQ(s.Corps1, nullptr);
    expectGivenBack();
}

TEST_F(GunShellTest, OnlyAFightersBodyPartStartsTheSpin) {
    GunShell& s = shell();
    for (int layer : {layers::Ground, layers::BlueWeapon, layers::Untouchable}) {
        head->setLayer(layer);
        s.onCollisionEnter(touching(head));
        EXPECT_FALSE(s.Etat) << "layer " << layer;
    }
    expectGivenBack();
}

TEST_F(GunShellTest, ASecondContactWhileSpinningChangesNothing) {
    GunShell& s = shell();
    s.onCollisionEnter(touching(head));
    steps(10);
    const float side = s.rotationSide;
    const int left = s.timeDisapear;
    for (int i = 0; i < 5; ++i) s.onCollisionEnter(touching(torso[1]->gameObject()));
    EXPECT_EQ(s.timeDisapear, left);
    EXPECT_EQ(s.rotationSide, side);
}

TEST_F(GunShellTest, SwitchedOffEarlyTheFighterIsGivenBackAtOnce) {
    GunShell& s = shell();
    s.onCollisionEnter(touching(head));
    steps(5);
    s.gameObject()->setActive(false);
    expectGivenBack();
    EXPECT_FALSE(s.Etat);
    EXPECT_EQ(s.timeDisapear, 0);
    s.gameObject()->setActive(true);
    EXPECT_FALSE(s.Etat) << "ready for the next shot";
}

// The design takes a second weak point for granted; a fighter (a minion, a dressed part) with
// only one, or a part that hangs under no fighter, is spun as far as it goes.
TEST_F(GunShellTest, AFighterWithOneWeakPointOrAPartWithoutAFighterIsNoFault) {
    torso[1]->gameObject()->setTag(tags::Limb);
    GunShell& s = shell();
    s.onCollisionEnter(touching(head));
    EXPECT_EQ(s.Corps1, torso[0]);
    EXPECT_EQ(s.Corps2, nullptr);
    steps(design::kSpinSteps);
    EXPECT_FALSE(s.gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(torso[0]->linearDrag(), kOwnDrag);

    head->transform().setParent(nullptr);
    GunShell& loose = shell("SuperBullet1");
    loose.onCollisionEnter(touching(head));
    EXPECT_TRUE(loose.Etat);
    EXPECT_EQ(loose.Corps1, nullptr);
    steps(design::kSpinSteps);
    EXPECT_FALSE(loose.gameObject()->activeSelf());
}

// Two pellets of one spread that hit the same fighter: the second finds the fighter already
// braked and off balance. Whichever ends first, the fighter ends as it was before the first.
class TwoShells : public GunShellTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TwoShells, LeaveTheFighterAsItWasWhicheverEndsFirst) {
    const bool firstEndsFirst = GetParam();
    GunShell& a = shell("SuperBullet");
    GunShell& b = shell("SuperBullet1");
    a.onCollisionEnter(touching(head));
    steps(3);
    b.onCollisionEnter(touching(head));
    (firstEndsFirst ? a : b).gameObject()->setActive(false);
    (firstEndsFirst ? b : a).gameObject()->setActive(false);
    expectGivenBack();
}

INSTANTIATE_TEST_SUITE_P(Order, TwoShells, ::testing::Bool(),
                         [](const auto& c) { return std::string(c.param ? "FirstEndsFirst" : "SecondEndsFirst"); });
