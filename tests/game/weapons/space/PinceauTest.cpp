// The brush: steered with the direction of the step before, it flings its ink blob from the
// brush along the last aim with an impulse of 140 when the stick is let go, turns its bristles
// white and waits 225 steps, after which the bristles take the side's ready colour again.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/space/Pinceau.h"
#include "LineWeaponFixture.h"

using namespace eng;

namespace {

namespace design {
constexpr float kFling = 140;
constexpr int kCooldown = 225;
constexpr Color kBlueReady{0, 1, 1, 1}, kWhite{1, 1, 1, 1};
} // namespace design

class PinceauTest : public linetest::LineWeaponTest {
protected:
    static constexpr float kBlobMass = 5;
    game::Pinceau* brush = nullptr;
    SceneObject* brushObject = nullptr;
    SceneObject* blob = nullptr;
    SpriteRenderer* bristles = nullptr;

    void SetUp() override {
        LineWeaponTest::SetUp();
        brushObject = body("Pinceau1", {2, 3});
        bristles = &brushObject->addComponent<SpriteRenderer>(Shape::rect({0.3f, 0.5f}));
        blob = body("Encre Bleu", {0, -20}, kBlobMass, {0.5f, 0.5f});
        blob->getComponent<Collider>()->setTrigger(true);   // an area, as the fight builds it
        blob->setActive(false);
        brush = &brushObject->addComponent<game::Pinceau>();
        brush->leftJoystick = left;
        brush->speed = 100;
        brush->IsBlue = true;
        brush->ImageIsReady = bristles;
        brush->Encre = blob;
        brush->source = &scene().createObject("SoundEffect")->addComponent<AudioSource>();
        brush->PowerAbility = rt.audio().clip("inkthrow");
        scene().commit();
        steps(110);
    }
};

} // namespace

TEST_F(PinceauTest, TheReleaseFlingsTheBlobFromTheBrushAlongTheLastAim) {
    EXPECT_EQ(bristles->color, design::kBlueReady) << "ready";
    brushObject->transform().setAngle(30);
    brushObject->getComponent<RigidBody>()->setConstraints(FreezeAll);   // a brush that stands still
    pushAndRelease({0, 1});
    ASSERT_TRUE(blob->activeSelf());
    EXPECT_EQ(brush->Cooldown, design::kCooldown) << "the cool-down starts";
    EXPECT_EQ(brush->yoyoPower, 30);
    EXPECT_EQ(bristles->color, design::kWhite);
    EXPECT_NEAR(blob->transform().angle(), 30, 1e-3f) << "at the brush's rotation";
    const Vec2 flown = blob->transform().position().xy() - brushObject->transform().position().xy();
    EXPECT_NEAR(flown.x, 0, 1e-4f) << "from the brush, one step of flight";
    EXPECT_NEAR(flown.y, design::kFling / kBlobMass * 0.02f, 1e-3f);
    EXPECT_NEAR(blob->getComponent<RigidBody>()->velocity().y, design::kFling / kBlobMass, 0.05f);
    EXPECT_NEAR(blob->getComponent<RigidBody>()->velocity().x, 0, 1e-4f);
    EXPECT_FLOAT_EQ(rt.audio().lastOneShotVolume(), 0.5f) << "the fling's sound at half volume";
}

TEST_F(PinceauTest, TheBristlesTurnReadyAgainAfter225Steps) {
    pushAndRelease({1, 0});
    ASSERT_EQ(bristles->color, design::kWhite);
    steps(design::kCooldown - 1);
    EXPECT_EQ(bristles->color, design::kWhite) << "cooling";
    steps(1);
    EXPECT_EQ(bristles->color, design::kBlueReady);
    pushAndRelease({-1, 0});
    EXPECT_EQ(bristles->color, design::kWhite) << "and it flings again";
}
