// The ghost a power move turns its fighter into: every sprite of the fighter but its weapon
// parts goes translucent, their objects untouchable, for the time asked; afterwards each object
// gets back exactly the layer it had, the weapon's untagged pieces included, and a part that
// something else moved meanwhile keeps where it was moved.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/weapons/Ghost.h"
#include "support/GameFixture.h"

namespace layers = game::layers;
namespace tags = game::tags;

using namespace eng;

namespace {

class GhostTest : public testsupport::GameTest {
protected:
    SceneObject* root = nullptr;
    SceneObject* torso = nullptr;
    SceneObject* head = nullptr;
    SceneObject* blade = nullptr;    // a weapon part: tagged "arme"
    SceneObject* gauge = nullptr;    // the weapon's untagged piece on the weapon layer
    SceneObject* hidden = nullptr;   // switched off: not part of the ghost
    game::Ghost ghost;

    SceneObject* part(const char* name, SceneObject* parent, int layer, float alpha = 1, const char* tag = "") {
        SceneObject* o = scene().createObject(name, parent);
        o->setLayer(layer);
        o->setTag(tag);
        o->addComponent<SpriteRenderer>(Shape::circle(1), Color(1, 0.5f, 0.2f, alpha));
        return o;
    }
    void SetUp() override {
        root = scene().createObject("Perso");
        torso = part("Corps", root, layers::BlueParts);
        head = part("Tete", torso, layers::BlueParts, 0.8f);
        head->addComponent<SpriteRenderer>(Shape::circle(0.2f));   // the eyes: a second sprite
        blade = part("Faux1", root, layers::BlueWeapon, 1, tags::Weapon);
        gauge = part("Charge", blade, layers::BlueWeapon);
        hidden = part("Accessoire", root, layers::BlueParts);
        hidden->setActive(false);
        scene().commit();
        ghost.prepare(root);
    }
    static float alpha(SceneObject* o) { return o->getComponent<SpriteRenderer>()->color.a; }
};

} // namespace

TEST_F(GhostTest, TheFighterTurnsTranslucentAndUntouchableButNotItsWeaponParts) {
    ghost.begin(50);
    EXPECT_TRUE(ghost.active());
    for (SceneObject* o : {torso, head, gauge}) {
        SCOPED_TRACE(o->name());
        EXPECT_EQ(o->layer(), layers::Untouchable);
        EXPECT_FLOAT_EQ(alpha(o), game::Ghost::kAlpha);
    }
    EXPECT_FLOAT_EQ(head->getComponents<SpriteRenderer>()[1]->color.a, game::Ghost::kAlpha) << "every sprite";
    EXPECT_EQ(blade->layer(), layers::BlueWeapon) << "a weapon part stays a weapon";
    EXPECT_FLOAT_EQ(alpha(blade), 1);
    EXPECT_EQ(hidden->layer(), layers::BlueParts) << "a switched-off part is left alone";
}

TEST_F(GhostTest, WhenTheTimeIsUpEveryObjectGetsBackWhatItHad) {
    ghost.begin(3);
    ghost.step();
    ghost.step();
    EXPECT_TRUE(ghost.active());
    EXPECT_EQ(ghost.stepsLeft(), 1);
    ghost.step();
    EXPECT_FALSE(ghost.active());
    EXPECT_EQ(torso->layer(), layers::BlueParts);
    EXPECT_EQ(head->layer(), layers::BlueParts);
    EXPECT_EQ(gauge->layer(), layers::BlueWeapon) << "the weapon's own layer, not the body's";
    EXPECT_FLOAT_EQ(alpha(torso), 1);
    EXPECT_FLOAT_EQ(alpha(head), 0.8f) << "its own alpha, not 1";
    ghost.step();
    EXPECT_EQ(torso->layer(), layers::BlueParts) << "ending twice changes nothing";
}

TEST_F(GhostTest, APartMovedElsewhereMeanwhileKeepsItsNewLayerAndColour) {
    ghost.begin(10);
    torso->setLayer(layers::Ground);   // something else took the torso meanwhile
    head->getComponent<SpriteRenderer>()->color.a = 0.1f;
    ghost.end();
    EXPECT_EQ(torso->layer(), layers::Ground);
    EXPECT_FLOAT_EQ(alpha(head), 0.1f);
    EXPECT_EQ(head->layer(), layers::BlueParts);
}

TEST_F(GhostTest, ASecondGhostBeforeTheFirstEndsStillRestoresTheOriginalLayers) {
    ghost.begin(10);
    ghost.begin(10);
    ghost.end();
    EXPECT_EQ(torso->layer(), layers::BlueParts);
    EXPECT_FLOAT_EQ(alpha(head), 0.8f);
}

TEST_F(GhostTest, AnUnseenGhostHidesTheFighterAndGivesEachSpriteItsOwnAlphaBack) {
    ghost.begin(10, 0);
    EXPECT_FLOAT_EQ(alpha(torso), 0);
    EXPECT_FLOAT_EQ(alpha(head), 0);
    EXPECT_EQ(torso->layer(), layers::Untouchable);
    ghost.end();
    EXPECT_FLOAT_EQ(alpha(torso), 1);
    EXPECT_FLOAT_EQ(alpha(head), 0.8f);
    EXPECT_EQ(gauge->layer(), layers::BlueWeapon);
}
