// A thrown bomb's fuse and blast: contacts with anything but the floor triple the fuse already
// run; when the fuse is run the bomb goes off in the next step, its blast placed where it was,
// with the blast's sound; a bomb that goes with its scene, or is destroyed, makes neither.
#include <gtest/gtest.h>

#include "game/Layers.h"
#include "game/fighters/DestroyerManager.h"
#include "game/weapons/shooters/BombBlastManager.h"
#include "game/weapons/shooters/ShooterTest.h"

namespace layers = game::layers;
namespace tags = game::tags;

using namespace eng;

namespace {

constexpr int kFuse = 100;

// Counts its object's activations.
class Activations : public Component {
public:
    int count = 0;
protected:
    void onEnable() override { ++count; }
};

class BombBlastTest : public shootertest::ShooterTest {
protected:
    SceneObject* bombObject = nullptr;
    game::DestroyerManager* fuse = nullptr;
    game::BombBlastManager* blasts = nullptr;
    SceneObject* blast = nullptr;
    Activations* blastStarts = nullptr;

    void SetUp() override {
        ShooterTest::SetUp();
        bombObject = scene().createObject("Bombe Bleu 1");
        bombObject->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 0.3f, 0.0f});
        bombObject->addComponent<CircleCollider>(0.4f);
        fuse = &bombObject->addComponent<game::DestroyerManager>();
        fuse->timeToDesactive = kFuse;
        blasts = &bombObject->addComponent<game::BombBlastManager>();
        blasts->PowerAbilityEXPLOSE = rt.audio().clip("bombblast");
        blast = scene().createObject("Explosion Bleu 1");
        blastStarts = &blast->addComponent<Activations>();
        blast->setActive(false);
        blasts->Explosion = blast;
        // The blast's sound plays on a source that goes after the bomb when the scene goes.
        blasts->source = &scene().createObject("Haut-parleur")->addComponent<AudioSource>();
        bombObject->setActive(false);
        scene().commit();
    }
    void thrown(Vec2 at) {
        bombObject->transform().setPosition({at.x, at.y, 0});
        bombObject->setActive(true);
        frames(1);   // its first step: started
    }
};

struct ContactCase {
    const char* name;
    int layer;
    const char* tag;
    int run;        // the fuse run before the contact
    int expected;   // after it
};

class FuseContact : public BombBlastTest, public ::testing::WithParamInterface<ContactCase> {};

} // namespace

TEST_P(FuseContact, OnlyTheFloorNeverShortensTheFuse) {
    const ContactCase& c = GetParam();
    thrown({0, 0});
    SceneObject* other = scene().createObject("Autre");
    other->setLayer(c.layer);
    other->setTag(c.tag);
    fuse->time = c.run;
    contact(*blasts, other);
    EXPECT_EQ(fuse->time, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bombs, FuseContact,
    ::testing::Values(ContactCase{"TheFloor", layers::Ground, tags::Ground, 20, 20},
                      ContactCase{"GroundTaggedElsewhere", layers::RedParts, tags::Ground, 20, 60},
                      ContactCase{"TheGroundLayerUntagged", layers::Ground, "", 20, 60},
                      ContactCase{"AFighter", layers::RedParts, tags::Head, 20, 60},
                      ContactCase{"AWeapon", layers::RedWeapon, tags::Weapon, 7, 21},
                      ContactCase{"InTheFirstStep", layers::RedParts, tags::Head, 0, 0}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(BombBlastTest, ContactsMultiplyAgainAndTheBombGoesOffTheStepAfterItsFuseIsRun) {
    thrown({3, 1});
    SceneObject* head = scene().createObject("Tete (3)");
    head->setLayer(layers::RedParts);
    fuse->time = 20;
    contact(*blasts, head);
    contact(*blasts, head);
    EXPECT_EQ(fuse->time, 180);
    EXPECT_TRUE(bombObject->activeSelf());
    EXPECT_FALSE(blast->activeSelf());
    const int sounds = played();
    frames(1);
    EXPECT_FALSE(bombObject->activeSelf());
    EXPECT_TRUE(blast->activeSelf());
    EXPECT_EQ(blast->transform().position().xy(), bombObject->transform().position().xy()) << "where the bomb was";
    EXPECT_EQ(played(), sounds + 1);
    EXPECT_EQ(lastPlayed(), "bombblast");
}

TEST_F(BombBlastTest, AFuseThatRunsItsCourseSetsTheBlastOffOnce) {
    thrown({0, 0});
    frames(kFuse - 2);
    EXPECT_TRUE(bombObject->activeSelf());
    frames(1);
    EXPECT_FALSE(bombObject->activeSelf());
    EXPECT_EQ(blastStarts->count, 1);
    frames(50);
    EXPECT_EQ(blastStarts->count, 1);
}

TEST_F(BombBlastTest, ABombThatGoesWithItsSceneOrIsDestroyedMakesNoBlast) {
    thrown({0, 0});
    const int sounds = played();
    scene().unloadForLoad("Fight", 2);   // a new round reloads the fight
    EXPECT_EQ(played(), sounds) << "no blast sound at a reload";
    EXPECT_EQ(blastStarts->count, 0);

    SetUp();
    thrown({0, 0});
    const int before = played();
    scene().destroy(bombObject);
    frames(1);
    EXPECT_EQ(played(), before);
    EXPECT_EQ(blastStarts->count, 0);
}
