// The shuriken in the real fight scene: three stars thrown along the aim, then the fire dash,
// in which blue is unseen and untouchable while its fire shows, and after which every part of
// blue is back on its own layer (the shuriken on the weapon layer, not on blue's body layer).
#include <gtest/gtest.h>

#include <map>

#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/weapons/shooters/Shuriken.h"
#include "scenarios/WeaponScenario.h"

using namespace eng;
using weaponscenario::Side;
namespace layers = game::layers;

namespace {

class ShurikenScenario : public weaponscenario::WeaponScenario {};

} // namespace

TEST_F(ShurikenScenario, ThreeStarsThenTheFireDashAfterWhichEveryPartIsWhereItWas) {
    boot({.blue = 28, .red = 1});
    auto& shuriken = driver<game::Shuriken>(Side::Blue);
    pastTheOpening();
    pastTheArming();
    std::map<SceneObject*, int> layerOf;
    part(Side::Blue, names(Side::Blue).root).forEachInHierarchy([&](SceneObject& o) { layerOf[&o] = o.layer(); });

    for (int k = 1; k <= 3; ++k) {
        pushAndRelease(Side::Blue, {1, 0});
        EXPECT_EQ(shuriken.NumberShuriken, k);
        ASSERT_TRUE(shuriken.Montagne->activeSelf()) << "star " << k;
        EXPECT_GT(shuriken.Montagne->getComponent<RigidBody>()->velocity().x, 10) << "along the aim";
        step(game::Shuriken::kThrowCooldown);
    }
    pushAndRelease(Side::Blue, {1, 0});
    ASSERT_TRUE(shuriken.dashing());
    EXPECT_EQ(tally(Side::Blue).powers, 4);
    SceneObject& head = part(Side::Blue, names(Side::Blue).head);
    EXPECT_EQ(head.layer(), layers::Untouchable);
    EXPECT_FLOAT_EQ(head.getComponent<SpriteRenderer>()->color.a, 0) << "unseen";
    EXPECT_TRUE(shuriken.fire->activeSelf());

    step(game::Shuriken::kDashSteps - 5);
    EXPECT_TRUE(shuriken.dashing()) << "for 117 steps";
    step(10);
    EXPECT_FALSE(shuriken.dashing());
    EXPECT_FALSE(shuriken.fire->activeSelf());
    for (auto [o, layer] : layerOf) EXPECT_EQ(o->layer(), layer) << o->name();
    EXPECT_EQ(weapon(Side::Blue)->layer(), layers::BlueWeapon);
    EXPECT_GT(head.getComponent<SpriteRenderer>()->color.a, 0.5f);
}
