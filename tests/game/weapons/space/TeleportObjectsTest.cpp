// The two one-shot teleports: the wand's orb (`teleport`: non-solid at step 33, carried at 34,
// solid again at 35) and the knife's slash (`teleportKnife`: 1, 8 and 15, with a longer jump).
// For both: the fighter lands with its torso just beyond the object and every body in its
// place around it (not all on one point), never inside the ground nor through a wall, and is
// given back exactly as it was (not every collider enabled and every body freed); what each
// leaves alone (the shield with its own timer; the slash's own collider).
#include <gtest/gtest.h>

#include "game/fighters/DestroyerManager.h"
#include "game/weapons/space/teleport.h"
#include "game/weapons/space/teleportKnife.h"
#include "SpaceFixture.h"

using namespace eng;

namespace {

// The numbers of each teleport as the design gives them.
template <class T> struct Design;
template <> struct Design<game::teleport> {
    static constexpr int solidUntil = 33, moveAt = 34, endAt = 35;
    static constexpr float beyond = 0.1f;   // the torso lands own + DistanceToTeleport / 10
};
template <> struct Design<game::teleportKnife> {
    static constexpr int solidUntil = 1, moveAt = 8, endAt = 15;
    static constexpr float beyond = 0.5f;   // own + DistanceToTeleport * 0.5
};

template <class T> class TeleportObject : public spacetest::SpaceFixture {
protected:
    using D = Design<T>;
    T* jump = nullptr;
    spacetest::MiniFighter blue;

    // Blue standing at `feet`; the object built (switched off) at `at`.
    void build(Vec2 feet, Vec2 at, float gravity = 0) {
        blue = fighter(false, feet, gravity);
        SceneObject* o = scene().createObject("Teleport Object");
        o->transform().setPosition({at.x, at.y, 0});
        RigidBody::Def def;
        def.gravityScale = 0;
        o->addComponent<RigidBody>(def);
        jump = &o->addComponent<T>();
        jump->Corps = &blue.torso->object();
        jump->PointToChange = blue.root;
        jump->xVeloce = 0;
        jump->yVeloce = 3.3f;
        o->setActive(false);
        commit();
        step();
    }
    void launch() { jump->object().setActive(true); }
    // Where the torso lands: just beyond the object, as the design puts it.
    Vec2 landing(Vec2 at) const {
        const Vec2 torso = blue.torso->position();
        return at + (at - torso) * D::beyond;
    }
};

using Teleports = ::testing::Types<game::teleport, game::teleportKnife>;
class TeleportNames {
public:
    template <class T> static std::string GetName(int) {
        return std::is_same_v<T, game::teleport> ? "WandOrb" : "KnifeSlash";
    }
};
TYPED_TEST_SUITE(TeleportObject, Teleports, TeleportNames);

} // namespace

TYPED_TEST(TeleportObject, NonSolidThenCarriedInOnePieceThenSolidAgainWithItsVelocity) {
    using Design = typename TestFixture::D;
    const Vec2 at{6, 6};
    this->build({0, 5}, at);
    const std::vector<Vec2> before = this->blue.positions();
    const Vec2 land = this->landing(at);
    this->launch();
    this->step(Design::solidUntil - 1);
    EXPECT_TRUE(this->blue.everyColliderEnabled()) << "solid until step " << Design::solidUntil;
    this->step();
    EXPECT_FALSE(this->blue.anyColliderEnabled());
    this->step(Design::moveAt - Design::solidUntil);
    // The torso just beyond the object, every other body in its place around it.
    const Vec2 shift = land - before[0];
    const std::vector<Vec2> after = this->blue.positions();
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_NEAR(after[i].x, before[i].x + shift.x, 1e-3f) << this->blue.bodies[i]->object().name();
        EXPECT_NEAR(after[i].y, before[i].y + shift.y, 1e-3f) << this->blue.bodies[i]->object().name();
    }
    EXPECT_FALSE(this->blue.anyColliderEnabled());
    this->step(Design::endAt - Design::moveAt);
    EXPECT_TRUE(this->blue.everyColliderEnabled());
    EXPECT_FALSE(this->jump->object().activeSelf()) << "the object switches itself off";
    for (RigidBody* b : this->blue.bodies) {
        EXPECT_NEAR(b->velocity().x, 0, 1e-4f);
        EXPECT_NEAR(b->velocity().y, 3.0f, 1e-4f) << "yVeloce / 1.1";
    }
}

TYPED_TEST(TeleportObject, TheFighterIsGivenBackAsItWasNotClearedAndEnabledWholesale) {
    using Design = typename TestFixture::D;
    this->build({0, 5}, {6, 6});
    // Switched off by another component before, and the opening's freeze on the torso.
    this->blue.colliders[1]->setEnabled(false);
    this->blue.torso->setConstraints(FreezeAll);
    this->launch();
    this->step(Design::endAt);
    EXPECT_TRUE(this->blue.colliders[0]->enabled());
    EXPECT_FALSE(this->blue.colliders[1]->enabled()) << "not re-solidified by the teleport";
    EXPECT_TRUE(this->blue.colliders[2]->enabled());
    EXPECT_EQ(this->blue.torso->constraints(), unsigned(FreezeAll)) << "the opening freeze is not cancelled";
    EXPECT_EQ(this->blue.leg->constraints(), unsigned(ConstraintNone));
}

TYPED_TEST(TeleportObject, AnObjectThatFlewIntoTheGroundLandsTheFighterOnIt) {
    using Design = typename TestFixture::D;
    this->ground();
    this->build({0, 0.05f}, {5, -0.2f});   // the object sunk just into the ground
    this->launch();
    this->step(Design::moveAt);
    const PhysicsWorld& world = this->scene().physics();
    for (RigidBody* b : this->blue.bodies)
        EXPECT_EQ(world.overlapPoint(b->position(), layerBit(game::layers::Ground), false), nullptr)
            << b->object().name() << " inside the ground";
    EXPECT_GE(this->blue.leg->position().y - game::Teleportation::kSoleDepth, -1e-4f);
    EXPECT_GT(this->blue.torso->position().x, 3) << "still carried towards the object";
}

TYPED_TEST(TeleportObject, AWallOnTheWayStopsTheFighterShortOfIt) {
    using Design = typename TestFixture::D;
    this->ground();
    this->block("Wall", {4, 4}, {1, 8});
    this->build({0, 0.05f}, {8, 2});   // beyond the wall
    this->launch();
    this->step(Design::moveAt);
    EXPECT_LT(this->blue.torso->position().x, 3.5f) << "not through the wall";
    EXPECT_GT(this->blue.torso->position().x, 1) << "but as far as it goes";
}

TYPED_TEST(TeleportObject, SwitchedOffInTheMiddleItGivesTheFighterBack) {
    using Design = typename TestFixture::D;
    this->build({0, 5}, {6, 6});
    this->launch();
    this->step(Design::solidUntil);
    ASSERT_FALSE(this->blue.anyColliderEnabled());
    this->jump->object().setActive(false);
    EXPECT_TRUE(this->blue.everyColliderEnabled());
    for (RigidBody* b : this->blue.bodies) EXPECT_EQ(b->constraints(), unsigned(ConstraintNone));
}

using WandOrb = TeleportObject<game::teleport>;
using KnifeSlash = TeleportObject<game::teleportKnife>;

TEST_F(WandOrb, TheShieldWithItsOwnTimerIsLeftAlone) {
    build({0, 5}, {6, 6});
    SceneObject* shield = scene().createObject("Bouclier", blue.root);
    shield->transform().setPosition({-3, 9, 0});
    RigidBody::Def def;
    def.gravityScale = 0;
    auto& body = shield->addComponent<RigidBody>(def);
    auto& collider = shield->addComponent<CircleCollider>(0.6f);
    shield->addComponent<game::DestroyerManager>().timeToDesactive = 10000;
    commit();
    launch();
    step(Design<game::teleport>::moveAt);
    EXPECT_TRUE(collider.enabled());
    EXPECT_NEAR(body.position().x, -3, 1e-3f) << "not carried";
}

TEST_F(KnifeSlash, TheSlicesOwnColliderStaysSolid) {
    build({0, 5}, {6, 6});
    SceneObject* slice = scene().createObject(game::names::SliceTeleportation, blue.root);
    slice->transform().setPosition({1, 7, 0});
    auto& collider = slice->addComponent<BoxCollider>(Vec2{1, 0.3f});
    commit();
    launch();
    step(Design<game::teleportKnife>::solidUntil);
    EXPECT_FALSE(blue.anyColliderEnabled());
    EXPECT_TRUE(collider.enabled());
}
