// The arena's decor: the background number it reports and shows, parallax layers that drift
// against the camera (without a jump on their first step), the scrolling texture, the shimmer
// and pulse that stay in their bounds, the mirrored sprite and the building piece that falls
// once touched.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/arenas/CopieSprite.h"
#include "game/arenas/ForMapBatimenty.h"
#include "game/arenas/LevelBackground.h"
#include "game/arenas/MapBackgrounds.h"
#include "game/arenas/ParalexEffect.h"
#include "game/arenas/Parralax.h"
#include "game/arenas/makeview.h"
#include "game/arenas/waveModulation.h"
#include "game/match/GameBeginManager.h"
#include "support/GameFixture.h"

using namespace eng;

namespace {

class Decor : public testsupport::GameTest {
protected:
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(0.02f);
    }
    // Each picture is an object of its own, so comparing pointers tells which index was shown. The
    // component is given only the address of the set, which is why the tests keep it in a local
    // variable.
    game::MapBackgrounds backgrounds() {
        game::MapBackgrounds set;
        for (int i = 0; i < 4; ++i) set._mapBackgrounds.push_back(std::make_shared<Picture>(Vec2{float(i + 1), 1}));
        return set;
    }
};

} // namespace

TEST_F(Decor, TheBackgroundReportsItsNumberAtCreationAndShowsItsPicture) {
    game::MapBackgrounds set = backgrounds();
    for (bool asImage : {true, false}) {
        SceneObject* target = scene().createObject("levelbackground");
        if (asImage) target->addComponent<Image>();
        else target->addComponent<SpriteRenderer>();
        auto& bg = scene().createObject("Map")->addComponent<game::LevelBackground>();
        bg._mapsBg = &set;
        bg.bgNum = 2;
        // The number is static and would still hold 2 from the first pass, so it is cleared to
        // make the second pass prove something.
        game::GameBeginManager::Valuebg = 0;
        scene().commit();
        EXPECT_EQ(game::GameBeginManager::Valuebg, 2) << "at creation, before the first frame";
        frames(1);
        const Shape& shown = asImage ? target->getComponent<Image>()->shape : target->getComponent<SpriteRenderer>()->shape;
        EXPECT_EQ(shown.kind, ShapeKind::PictureShape);
        EXPECT_EQ(shown.picture, set._mapBackgrounds[2]);
        // Both passes create an object with this name. The old one is destroyed, and a frame run,
        // before the next pass makes its own.
        scene().destroy(target);
        frames(1);
    }
}

TEST_F(Decor, ABackgroundNumberWithoutAPictureLeavesTheBackdropAlone) {
    game::MapBackgrounds set = backgrounds();
    auto& sprite = scene().createObject("levelbackground")->addComponent<SpriteRenderer>(Shape::circle(1));
    auto& bg = scene().createObject("Map")->addComponent<game::LevelBackground>();
    bg._mapsBg = &set;
    // The set has four pictures, indices 0 to 3, so 9 lies past its end. The number must still be
    // reported, but the circle must not be replaced and nothing may be read out of range.
    bg.bgNum = 9;
    scene().commit();
    frames(1);
    EXPECT_EQ(game::GameBeginManager::Valuebg, 9) << "the number is still the arena's";
    EXPECT_EQ(sprite.shape.kind, ShapeKind::Circle);
}

TEST_F(Decor, AParallaxLayerDriftsAgainstTheCameraWithoutAJumpOnItsFirstStep) {
    SceneObject* camera = scene().createObject("Main Camera");
    // A layer that took the origin for the camera's previous position would shift by 0.3 * 12 =
    // 3.6 on its first step, which the checks after three frames would catch.
    camera->transform().setPosition({12, 5, -10});   // far from the origin at the start
    // As a child of the camera the layer travels with it, so its local position is exactly its
    // drift within the view.
    SceneObject* layer = scene().createObject("Layer", camera);
    layer->transform().setLocalPosition({0, -4, 50});
    auto& p = layer->addComponent<game::Parralax>();
    p.Speed = 15;   // 0.3 of the camera's move, against it
    scene().commit();
    frames(3);
    EXPECT_NEAR(layer->transform().localPosition().x, 0, 1e-5f) << "a camera at rest moves nothing, from the first step";
    EXPECT_NEAR(layer->transform().localPosition().y, -4, 1e-5f);

    camera->transform().translate({2, -1, 0}, Space::World);
    frames(1);
    // The camera moved by (2, -1), so the layer goes the other way by 0.3 of that: x from 0 to
    // -0.6, y from -4 to -3.7.
    EXPECT_NEAR(layer->transform().localPosition().x, -2 * 0.3f, 1e-4f);
    EXPECT_NEAR(layer->transform().localPosition().y, -4 + 1 * 0.3f, 1e-4f);
    // Back where it started: the layer is back too (no drift that adds up).
    for (int i = 0; i < 10; ++i) {
        // Ten moves of (-0.2, 0.1) add up to (-2, 1) and cancel the earlier move. The tolerance
        // below is wider than before because rounding from ten frames can add up.
        camera->transform().translate({-0.2f, 0.1f, 0}, Space::World);
        frames(1);
    }
    EXPECT_NEAR(layer->transform().localPosition().x, 0, 1e-3f);
    EXPECT_NEAR(layer->transform().localPosition().y, -4, 1e-3f);
}

TEST_F(Decor, AParallaxLayerTakesTheBackdropTintWhenAsked) {
    SceneObject* camera = scene().createObject("Main Camera");
    auto& line = scene().createObject("SwordCharge")->addComponent<LineRenderer>();
    line.startColor = {0.2f, 0.4f, 0.9f, 1};
    // The line is assigned in both passes, so the second one shows that the flag decides about the
    // tint and not the mere presence of a line.
    for (bool adapt : {true, false}) {
        SceneObject* layer = scene().createObject("Layer", camera);
        auto& sprite = layer->addComponent<SpriteRenderer>();
        auto& p = layer->addComponent<game::Parralax>();
        p.Background = &line;
        p.AdaptColor = adapt;
        scene().commit();
        // One frame reaches only 0.02 s; the three that follow bring the layer to 0.08 s, well
        // past the delay.
        frames(1);
        EXPECT_EQ(sprite.color, Color::white()) << "not before 0.04 s";
        frames(3);
        EXPECT_EQ(sprite.color, adapt ? line.startColor : Color::white());
    }
}

TEST_F(Decor, AScrollingTextureFollowsGameTimeWrapped) {
    auto tile = std::make_shared<Picture>(Vec2{1, 1});
    auto& sprite = scene().createObject("Waves")->addComponent<SpriteRenderer>(Shape::pattern(tile, {10, 1}, {1, 0}));
    auto& scroll = sprite.object().addComponent<game::ParalexEffect>();
    scroll.Speed = 0.3f;
    scene().commit();
    frames(50);   // 1 s
    // The expected offset is worked out from the clock, about 0.3 of a tile after 1 s, so the
    // scroll has to follow absolute game time closely.
    EXPECT_NEAR(sprite.shape.patternOffset.x, Shape::wrapUnit(rt.clock().time() * 0.3), 1e-6f);
    for (int i = 0; i < 200; ++i) frames(1);
    EXPECT_GE(sprite.shape.patternOffset.x, 0.0f);
    EXPECT_LT(sprite.shape.patternOffset.x, 1.0f) << "5 s at 0.3 is 1.5 tiles, kept as 0.5";
}

TEST_F(Decor, TheShimmerStaysBetweenItsBoundsAndTurnsAtThem) {
    SceneObject* o = scene().createObject("Heat");
    o->transform().setLocalScale({0.04f, 2, 1});
    auto& w = o->addComponent<game::waveModulation>();
    scene().commit();
    bool grewPastHigh = false, shrankPastLow = false;
    float lo = 1, hi = 0;
    // Pushed past each bound, it only comes back.
    for (float startMod : {0.0605f, 0.0195f, 0.04f}) {
        w.Mod = startMod;
        float before = w.Mod;
        // A single physics step without a whole frame is enough to move the shimmer.
        rt.step();
        if (startMod > 0.06f) grewPastHigh = w.Mod <= before;
        if (startMod < 0.02f) shrankPastLow = w.Mod >= before;
    }
    EXPECT_TRUE(grewPastHigh) << "above 0.06 it only shrinks";
    EXPECT_TRUE(shrankPastLow) << "below 0.02 it only grows";
    for (int i = 0; i < 20000; ++i) {
        rt.step();
        lo = std::min(lo, w.Mod);
        hi = std::max(hi, w.Mod);
    }
    // The small margin allows for a slight overshoot where the direction turns.
    EXPECT_GE(lo, 0.02f - 0.0001f);
    EXPECT_LE(hi, 0.06f + 0.0001f);
    // The width is set to Mod itself and not to the starting width times Mod, hence the exact
    // comparison.
    EXPECT_EQ(o->transform().localScale().x, w.Mod);
    EXPECT_EQ(o->transform().localScale().y, 2) << "only the width shimmers";
}

TEST_F(Decor, ThePulseBreathesWithinATenthOfItsSize) {
    for (bool squash : {false, true}) {
        SceneObject* o = scene().createObject("Glow");
        o->transform().setLocalScale({3, 3, 1});
        auto& m = o->addComponent<game::makeview>();
        m.newButtonGrwo = squash;
        scene().commit();
        float lo = 100, hi = 0;
        for (int i = 0; i < 1000; ++i) {
            rt.step();
            float x = o->transform().localScale().x;
            lo = std::min(lo, x);
            hi = std::max(hi, x);
            float y = o->transform().localScale().y;
            // Squashed, the height is half the width plus 0.1: a width of 3 gives 1.6. Otherwise
            // both stay equal, so the object keeps its proportions.
            EXPECT_NEAR(y, squash ? x * 0.5f + 0.1f : x, 1e-5f);
        }
        // From a size of 3 the pulse must come close to 3.3 at the top and 2.73 at the bottom,
        // give or take 0.02. As both are nearness checks, a pulse that stayed too small would fail
        // as well as one that grew too far.
        EXPECT_NEAR(hi, 3 * 1.1f, 3.0f / 150 + 1e-4f);
        EXPECT_NEAR(lo, 3 / 1.1f, 3.0f / 150 + 1e-4f);
    }
}

TEST_F(Decor, AMirroredSpriteShowsExactlyWhenItsOriginalDoes) {
    auto& original = scene().createObject("Lamp")->addComponent<SpriteRenderer>();
    SceneObject* glowObj = scene().createObject("Lamp Glow");
    auto& glow = glowObj->addComponent<SpriteRenderer>();
    glowObj->addComponent<game::CopieSprite>().SpriteCopie = &original;
    scene().commit();
    frames(1);
    EXPECT_TRUE(glow.enabled());
    original.setEnabled(false);
    frames(1);
    EXPECT_FALSE(glow.enabled());
    // The original's own switch is turned back on first, so only its inactive object can be what
    // hides the glow.
    original.setEnabled(true);
    original.object().setActive(false);
    frames(1);
    EXPECT_FALSE(glow.enabled()) << "an original on a switched-off object is not shown";
}

TEST_F(Decor, ABuildingPieceHangsUntilTouchedThenFalls) {
    SceneObject* piece = scene().createObject("Tower Block");
    piece->transform().setPosition({0, 5, 0});
    // A kinematic body is not moved by gravity, which is what keeps the piece hanging until its
    // type changes.
    piece->addComponent<RigidBody>(RigidBody::Def{BodyType::Kinematic});
    piece->addComponent<BoxCollider>(Vec2{1, 1});
    piece->addComponent<game::ForMapBatimenty>();
    SceneObject* ball = scene().createObject("Ball");
    // The ball's lowest point is at 6.6 and the top of the piece at 5.5, so there is a real fall
    // of 1.1 units before they touch.
    ball->transform().setPosition({0, 7, 0});
    ball->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 1});
    ball->addComponent<CircleCollider>(0.4f);
    scene().commit();
    EXPECT_EQ(piece->getComponent<RigidBody>()->type(), BodyType::Kinematic);
    // The limit of 60 frames, 1.2 s, ends the loop if the touch never registers, and the assertion
    // below then reports it.
    for (int i = 0; i < 60 && piece->getComponent<RigidBody>()->type() == BodyType::Kinematic; ++i) frames(1);
    ASSERT_EQ(piece->getComponent<RigidBody>()->type(), BodyType::Dynamic) << "the ball landed on it";
    // The height is taken after the change of type, and a drop of more than one unit in 0.6 s is
    // asked for, so a mere nudge from the ball would not pass.
    float y = piece->transform().position().y;
    frames(30);
    EXPECT_LT(piece->transform().position().y, y - 1) << "and now it falls";
}
