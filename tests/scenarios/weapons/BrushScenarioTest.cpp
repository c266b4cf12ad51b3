// The brush in the real fight scene: ink aimed at the wall hardens into a static black bar as
// long as the line from the bristles' tip to where it hit; ink that meets nothing for 30 steps
// falls as a loose bar in the side's colour and squares up; ink that hits the other fighter ties
// it to the brush, which drags it along; the blob never ties its own fighter; AI rounds fling
// ink on both sides. With DUEL_WEAPON_SHOTS set to a folder, each power is drawn there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/physics/Joint.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/weapons/space/Encre.h"
#include "game/weapons/space/Pinceau.h"
#include "game/weapons/space/solidInk.h"
#include "scenarios/WeaponScenario.h"

using namespace eng;
using weaponscenario::Side;

namespace {

constexpr int kRing = 22;             // the dojo: walls at x = -24 and 24, the roof at 27
constexpr float kLeftWallFace = -23;

class BrushScenario : public weaponscenario::WeaponScenario {
protected:
    game::Pinceau* brush = nullptr;
    game::Encre* ink = nullptr;

    // Blue with the brush `fromWall` units from the left wall (its grip), red further right.
    void bootBrush(float fromWall, bool redArmed = false) {
        boot({.blue = 30, .red = 1, .arena = kRing});
        if (!redArmed) weapon(Side::Red)->setActive(false);
        pastTheOpening();
        pastTheArming();
        brush = &driver<game::Pinceau>(Side::Blue);
        ink = brush->Encre->getComponent<game::Encre>();
        moveFighter(Side::Blue, {kLeftWallFace + fromWall - weaponPosition(Side::Blue).x, 0});
        step(10);
    }
    void moveFighter(Side side, Vec2 by) {
        for (RigidBody* rb : bodies(side)) {
            rb->transform().setPosition(rb->transform().position() + Vec3(by.x, by.y, 0));
            rb->setVelocity({});
        }
    }
    // Blue's stick pushed along `aim` and let go: the blob leaves in the step that reads it.
    void fling(Vec2 aim) {
        const int before = tally(Side::Blue).powers;
        push(Side::Blue, aim.normalized());
        step(2);
        release(Side::Blue);
        for (int i = 0; i < 3 && tally(Side::Blue).powers == before; ++i) step(1);
        ASSERT_EQ(tally(Side::Blue).powers, before + 1) << "the ink is out";
    }
    SceneObject* barOut() const {
        for (SceneObject* bar : ink->Solid.objects())
            if (bar->activeSelf()) return bar;
        return nullptr;
    }
    void shoot(const char* what) {
        const char* dir = std::getenv("DUEL_WEAPON_SHOTS");
        if (!dir) return;
        for (auto [w, h] : {std::pair{1280, 720}, {800, 600}})
            screenshot(std::string(dir) + "/" + what + "-" + std::to_string(w) + "x" + std::to_string(h) + ".png", w, h);
    }
};

} // namespace

TEST_F(BrushScenario, InkAimedAtTheWallLeavesAStaticBarAsLongAsTheLineFromTheTip) {
    bootBrush(9);
    fling({-1, 0.1f});
    step(3);
    shoot("ink-flight");
    Vec2 tip, hit;
    for (int i = 0; i < 40 && ink->state == game::Encre::Flying; ++i) {
        tip = position(ink->encreOrigin->object());
        hit = position(ink->object());
        step(1);
    }
    ASSERT_EQ(ink->state, game::Encre::Steel);
    EXPECT_FALSE(ink->gameObject()->activeSelf()) << "the blob is gone into the bar";
    SceneObject* bar = barOut();
    ASSERT_NE(bar, nullptr);
    // Where it hardened: the tip and the blob as they stood after the step that met the wall.
    tip = position(ink->encreOrigin->object());
    hit = position(ink->object());
    EXPECT_NEAR(hit.x, kLeftWallFace, 1.2f) << "at the wall";
    EXPECT_NEAR(bar->transform().localScale().x, distance(tip, hit), 0.6f) << "as long as tip to hit";
    EXPECT_EQ(bar->tag(), "rebond");
    EXPECT_EQ(bar->getComponent<RigidBody>()->constraints(), unsigned(FreezeAll)) << "static";
    EXPECT_EQ(bar->getComponent<game::solidInk>()->barAcier->color, Color::black());
    const Vec3 at = bar->transform().position();
    moveFighter(Side::Blue, {12, 0});
    step(50);
    EXPECT_EQ(bar->transform().position(), at) << "it stays where it hardened";
    shoot("ink-steel");
}

TEST_F(BrushScenario, InkThatMeetsNothingFallsAsALooseBarThatSquaresUp) {
    bootBrush(20);
    fling({0.15f, 1});
    for (int i = 0; i < 40 && ink->state == game::Encre::Flying; ++i) step(1);
    ASSERT_EQ(ink->state, game::Encre::Loose);
    SceneObject* bar = barOut();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->tag(), "arme");
    EXPECT_EQ(bar->getComponent<RigidBody>()->constraints(), unsigned(ConstraintNone));
    EXPECT_EQ(bar->getComponent<game::solidInk>()->Box->color, (Color{0, 1, 1, 1})) << "cyan for blue";
    const Vec3 s0 = bar->transform().localScale();
    EXPECT_GT(s0.x, 6) << "the length of some 30 steps of flight";
    const float y0 = bar->transform().position().y;
    step(4);
    shoot("ink-loose");
    step(36);
    const Vec3 s = bar->transform().localScale();
    EXPECT_NEAR(s.x, s.y, 0.1f + 1e-4f) << "square";
    EXPECT_LE(s.x, std::max(5.0f, (s0.x + 1) / 2) + 0.01f);
    EXPECT_LT(bar->transform().position().y, y0 - 2) << "falling";
}

TEST_F(BrushScenario, InkThatHitsTheOtherFighterTiesItToTheBrushWhichDragsItAlong) {
    bootBrush(18);
    pinFighter(Side::Red, {0, 0});   // where red stands, then set free again
    moveFighter(Side::Red, {weaponPosition(Side::Blue).x + 6 - position(part(Side::Red, names(Side::Red).torso)).x, 0});
    for (RigidBody* rb : bodies(Side::Red)) rb->setConstraints(ConstraintNone);
    step(5);
    // From the brush, where the blob leaves.
    const Vec2 aim = headPosition(Side::Red) + Vec2{0, 0.4f} - weaponPosition(Side::Blue);
    fling(aim);
    for (int i = 0; i < 30 && ink->state == game::Encre::Flying; ++i) step(1);
    ASSERT_EQ(ink->state, game::Encre::Linked);
    ASSERT_NE(ink->CorpsGrab, nullptr);
    EXPECT_EQ(ink->CorpsGrab->gameObject()->name(), names(Side::Red).head) << "red's head";
    auto* rope = brush->getComponent<DistanceJoint>();
    EXPECT_TRUE(rope->enabled());
    EXPECT_EQ(rope->connectedBody(), ink->CorpsGrab);
    EXPECT_GT(ink->Dist, 2);
    shoot("ink-rope");
    // The stick away from red: the brush's fighter walks off, and the tied head comes after it,
    // pulled along the aim and held on the rope.
    const float x0 = headPosition(Side::Red).x;
    push(Side::Blue, {-1, 0});
    for (int i = 0; i < 50 && ink->state == game::Encre::Linked; ++i) {
        step(1);
        ASSERT_LE(distance(position(ink->encreOrigin->object()), headPosition(Side::Red)), ink->Dist + 0.5f) << "on the rope";
    }
    EXPECT_LT(headPosition(Side::Red).x, x0 - 2) << "dragged after the brush";
}

TEST_F(BrushScenario, TheBlobNeverTiesItsOwnFighter) {
    bootBrush(20);
    fling({0, 1});
    step(5);
    EXPECT_EQ(ink->gameObject()->layer(), game::layers::BlueWeapon) << "on its side's weapon layer";
    // The live blob put on its own fighter's torso, and held there.
    SceneObject& torso = part(Side::Blue, names(Side::Blue).torso);
    for (int i = 0; i < 5; ++i) {
        ink->transform().setPosition(torso.transform().position());
        ink->getComponent<RigidBody>()->setVelocity({});
        step(1);
    }
    EXPECT_EQ(ink->state, game::Encre::Flying) << "it passed its own fighter by";
    EXPECT_FALSE(brush->getComponent<DistanceJoint>()->enabled());
}

TEST_F(BrushScenario, BothSidesFlingInkInAiRounds) {
    boot({.blue = 30, .red = 30, .seed = 4, .aiLevel = 5, .demo = true, .blueAiLevel = 5});
    int blue = 0, red = 0;
    for (int round = 0; round < 3 && (blue == 0 || red == 0); ++round) {
        for (int i = 0; i < 3000 && game::RoundLog::roundsDecided == round; ++i) step(1);
        blue += tally(Side::Blue).powers;
        red += tally(Side::Red).powers;
        ASSERT_TRUE(nextRound(400));
    }
    EXPECT_GT(blue, 0);
    EXPECT_GT(red, 0);
}
