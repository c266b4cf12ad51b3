// The ink blob in a small scene: contacts count from its fourth step; a surface hardens it into
// a static black bar along the line from the brush tip, untagged floor pieces and other blobs
// are passed by, areas too; thirty steps of flight make a loose bar in the side's colour; a
// fighter or a weapon is tied to the brush by its rope, dragged along the aim with Dist / 7 *
// 100, and the blob ends when its lifetime (made longer by twice the rope) runs out or the tied
// body is gone; a full pool of bars lets a hardening blob just go; a new fling starts over. And
// the mended fault: a bar is never shorter than half a unit (a box of no length has no shape).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/physics/Joint.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/fighters/PlayerDirection.h"
#include "game/fighters/WeaponCollisionManager.h"
#include "game/weapons/space/Encre.h"
#include "game/weapons/space/solidInk.h"
#include "LineWeaponFixture.h"

using namespace eng;
using game::Encre;
namespace layers = game::layers;

namespace {

namespace design {
// A blob that touches nothing becomes a loose bar in its 30th step, counted by ink->count from the
// fling.
constexpr int kLooseAfter = 30;
constexpr int kFirstContactStep = 4;
// A bar's Lifetime starts below zero, which lengthens its life. With kBarLife at 220, a steel bar
// lasts 220 + 80 = 300 steps and a loose one 220 + 30 = 250.
constexpr int kSteelLife = -80, kLooseLife = -30;
constexpr Color kBlueInk{0, 1, 1, 1}, kRedInk{1, 1, 0, 1}, kSteel{0, 0, 0, 1};
} // namespace design

class EncreTest : public linetest::LineWeaponTest {
protected:
    // Two bars are the fewest that show both the pool's order and its exhaustion. The blob's life
    // is well beyond the 30 steps of flight, so it cannot end a flight before the loose bar is
    // made.
    static constexpr int kBlobLife = 200, kBarLife = 220, kBars = 2;
    SceneObject* brushObject = nullptr;
    DistanceJoint* rope = nullptr;
    SceneObject* tip = nullptr;
    SceneObject* blob = nullptr;
    Encre* ink = nullptr;
    game::PlayerDirection* dir = nullptr;
    std::vector<SceneObject*> bars;

    void build(bool blue = true) {
        brushObject = body("Pinceau1", {0, 0});
        // The brush must not move, not even when the rope pulls on it: the expected lengths and
        // angles all assume a tip fixed at (0, 1).
        brushObject->getComponent<RigidBody>()->setConstraints(FreezeAll);
        rope = &brushObject->addComponent<DistanceJoint>();
        // The joint only limits the greatest distance, so a tied body can come closer without
        // being pushed away.
        rope->maxDistanceOnly = true;
        // Off until something is tied; the tests read this flag to tell whether the rope is in
        // use.
        rope->setEnabled(false);
        tip = scene().createObject("Pointe", brushObject);
        tip->transform().setLocalPosition({0, 1, 0});
        SceneObject* driverObject = scene().createObject("Dir");
        dir = &driverObject->addComponent<game::PlayerDirection>();
        dir->setEnabled(false);   // its direction is set by hand

        blob = body("Encre Bleu", {0, 1}, 5.0f, {0.5f, 0.5f});
        blob->setLayer(layers::BlueWeapon);
        blob->getComponent<Collider>()->setTrigger(true);
        blob->addComponent<SpriteRenderer>(Shape::circle(0.5f));
        auto& line = blob->addComponent<LineRenderer>();
        // Both ends must exist beforehand: point 0 is the tip's end and point 1 the far end.
        line.points = {{}, {}};
        blob->addComponent<Lifetime>(kBlobLife);
        ink = &blob->addComponent<Encre>();
        ink->encreOrigin = &tip->transform();
        ink->Pinceau = brushObject;
        ink->Isblue = blue;
        ink->Dir = dir;
        for (int i = 0; i < kBars; ++i) {
            SceneObject* bar = body("Barre " + std::to_string(i + 1), {0, -30}, 1.2f, {1, 1});
            // Gravity is wanted here, since the loose bar has to fall. A steel bar on the same
            // body stays up only through its constraints.
            bar->getComponent<RigidBody>()->setGravityScale(1);
            bar->setLayer(layers::BlueWeapon);
            auto& squares = bar->addComponent<game::solidInk>();
            // Each bar carries both looks, Box for the loose kind and barAcier for the steel kind.
            // Hardening has to switch one on and the other off, as a pooled bar may become either.
            squares.Box = &bar->addComponent<SpriteRenderer>(Shape::rect({1, 1}));
            squares.barAcier = &bar->addComponent<SpriteRenderer>(Shape::rect({1, 1}));
            bar->addComponent<game::WeaponCollisionManager>();
            bar->addComponent<Lifetime>(kBarLife);
            // Switched off means free to be taken, as with the blob's own state between flings.
            bar->setActive(false);
            ink->Solid.add(bar);
            bars.push_back(bar);
        }
        blob->setActive(false);
        scene().commit();
    }
    // The blob flung from the tip: switched on there, at rest.
    void fling() {
        // Switching it off first matters when the blob is still out, even tied: the fresh start
        // comes with being switched on. The single step at the end leaves ink->count at 1.
        blob->setActive(false);
        blob->transform().setPosition(tip->transform().position());
        blob->setActive(true);
        steps(1);
    }
    // The blob flown to `at` for `flown` steps in all (at rest there, gravity off).
    void flyTo(Vec2 at, int flown = design::kFirstContactStep) {
        fling();
        while (ink->count < flown) steps(1);
        // Moved only after the last step and with no step following, so a contact handed over next
        // finds the blob exactly at this point. The bar or rope is then measured from the tip to
        // here.
        blob->transform().setPosition({at.x, at.y, 0});
    }
    // Searches in pool order, so with several bars out it gives the earliest one, and null when
    // none was taken.
    SceneObject* barOut() const {
        for (SceneObject* b : bars)
            if (b->activeSelf()) return b;
        return nullptr;
    }
    SceneObject* thing(const char* tag, int layer, Vec2 at = {5, 1}) {
        SceneObject* o = body(std::string("Thing ") + tag, at, 1.0f, {1, 1});
        o->setTag(tag);
        o->setLayer(layer);
        // Needed before the new object is used in a contact, since the tests often step or hand it
        // over straight away.
        scene().commit();
        return o;
    }
};

} // namespace

TEST_F(EncreTest, ContactsCountFromTheBlobsFourthStep) {
    build();
    SceneObject* wall = thing("mur", layers::Ground);
    fling();
    ASSERT_EQ(ink->count, 1);
    // The loop offers the wall at counts 1 and 2 and leaves at 3, which is checked separately
    // below. The same wall is refused three times and then accepted, so only the count can have
    // made the difference.
    while (ink->count < design::kFirstContactStep - 1) {
        ink->onTriggerEnter(touching(*wall));
        ASSERT_EQ(ink->state, Encre::Flying) << "step " << ink->count;
        steps(1);
    }
    ink->onTriggerEnter(touching(*wall));
    EXPECT_EQ(ink->state, Encre::Flying) << "step 3 still passes it by";
    steps(1);
    ink->onTriggerEnter(touching(*wall));
    EXPECT_EQ(ink->state, Encre::Steel) << "step 4 hardens";
}

TEST_F(EncreTest, ASurfaceHardensItIntoAStaticBlackBarAlongTheLineFromTheTip) {
    build();
    SceneObject* wall = thing("mur", layers::Ground);
    flyTo({4, 4});   // the tip stands at (0, 1): the line is 5 long, at 36.87 degrees
    ink->onTriggerEnter(touching(*wall));
    EXPECT_EQ(ink->state, Encre::Steel);
    EXPECT_FALSE(blob->activeSelf()) << "the blob is gone into the bar";
    SceneObject* bar = barOut();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar, bars[0]) << "the first bar of the pool";
    // The middle of (0, 1) and (4, 4) is (2, 2.5). The line spans 4 across and 3 up, so its length
    // is 5 and its angle atan(3 / 4) = 36.87 degrees.
    EXPECT_NEAR(bar->transform().position().x, 2, 1e-4f) << "at the middle of the line";
    EXPECT_NEAR(bar->transform().position().y, 2.5f, 1e-4f);
    EXPECT_NEAR(bar->transform().angle(), 36.8699f, 1e-3f);
    EXPECT_NEAR(bar->transform().localScale().x, 5, 1e-4f) << "as long as the line";
    // Only the length is stretched; the thickness keeps its scale of 1.
    EXPECT_FLOAT_EQ(bar->transform().localScale().y, 1);
    EXPECT_EQ(bar->tag(), "rebond");
    // The body stays dynamic with gravity on, and freezing every axis is what makes the bar
    // static. The steps at the end confirm that it does not sag.
    EXPECT_EQ(bar->getComponent<RigidBody>()->constraints(), unsigned(FreezeAll));
    auto* squares = bar->getComponent<game::solidInk>();
    EXPECT_FALSE(squares->enabled());
    EXPECT_TRUE(squares->barAcier->enabled());
    EXPECT_FALSE(squares->Box->enabled());
    EXPECT_EQ(squares->barAcier->color, design::kSteel);
    auto* hits = bar->getComponent<game::WeaponCollisionManager>();
    EXPECT_FALSE(hits->enabled());
    EXPECT_EQ(hits->TimeCollision, 20);
    EXPECT_EQ(bar->getComponent<Lifetime>()->elapsed, design::kSteelLife);
    // Far fewer than the 300 steps this bar lives, so it is still out when its height is read.
    steps(60);
    EXPECT_NEAR(bar->transform().position().y, 2.5f, 1e-4f) << "static";
}

// The loose bar takes its side's colour; the steel bar is black whatever the side.
struct SideCase {
    // The name labels the parameterised case, and ink is the colour expected on Box.
    const char* name;
    bool blue;
    Color ink;
};

class EncreLooseBar : public EncreTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(EncreLooseBar, ThirtyStepsOfFlightMakeADynamicWeaponInTheSidesColour) {
    build(GetParam().blue);
    fling();
    while (ink->count < design::kLooseAfter - 1) steps(1);
    blob->transform().setPosition({6, 1, 0});
    ASSERT_EQ(ink->state, Encre::Flying);
    steps(1);
    EXPECT_EQ(ink->state, Encre::Loose);
    EXPECT_FALSE(blob->activeSelf());
    SceneObject* bar = barOut();
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->transform().localScale().x, 6, 1e-4f);
    EXPECT_EQ(bar->tag(), "arme");
    // A bar may have been frozen as steel in an earlier use, so the loose kind has to clear the
    // constraints to be able to fall.
    EXPECT_EQ(bar->getComponent<RigidBody>()->constraints(), unsigned(ConstraintNone));
    auto* squares = bar->getComponent<game::solidInk>();
    EXPECT_TRUE(squares->enabled());
    EXPECT_TRUE(squares->Box->enabled());
    EXPECT_FALSE(squares->barAcier->enabled());
    // The colour is checked on Box, the look that is showing. It is the only result here that
    // depends on the side.
    EXPECT_EQ(squares->Box->color, GetParam().ink);
    auto* hits = bar->getComponent<game::WeaponCollisionManager>();
    EXPECT_TRUE(hits->enabled());
    EXPECT_EQ(hits->TimeCollision, 0);
    EXPECT_EQ(bar->getComponent<Lifetime>()->elapsed, design::kLooseLife);
    const float y0 = bar->transform().position().y;
    steps(20);
    EXPECT_LT(bar->transform().position().y, y0 - 0.5f) << "it falls";
}

INSTANTIATE_TEST_SUITE_P(Design, EncreLooseBar,
                         ::testing::Values(SideCase{"BlueIsCyan", true, design::kBlueInk},
                                           SideCase{"RedIsYellow", false, design::kRedInk}),
                         linetest::ByName());

// What the blob passes by: the knock-out zones' untagged floor pieces, another blob, an area.
struct PassCase {
    // The last two flags add what a tag and layer alone cannot express: otherBlob gives the thing
    // an Encre component, and area makes its collider a trigger.
    const char* name;
    const char* tag;
    int layer;
    bool otherBlob;
    bool area;
};

class EncrePassesBy : public EncreTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(EncrePassesBy, NeitherTiesNorHardens) {
    build();
    SceneObject* other = thing(GetParam().tag, GetParam().layer);
    // The component is disabled, so it needs no brush, tip or bars of its own. Its presence alone
    // has to be enough for the flying blob to pass it by.
    if (GetParam().otherBlob) other->addComponent<Encre>().setEnabled(false);
    if (GetParam().area) other->getComponent<Collider>()->setTrigger(true);
    scene().commit();
    flyTo({3, 1});
    ink->onTriggerEnter(touching(*other));
    // All four results are needed: a blob that tied itself would also leave no bar, and one that
    // hardened would also leave the rope off.
    EXPECT_EQ(ink->state, Encre::Flying);
    EXPECT_TRUE(blob->activeSelf());
    EXPECT_EQ(barOut(), nullptr);
    EXPECT_FALSE(rope->enabled());
}

INSTANTIATE_TEST_SUITE_P(Design, EncrePassesBy,
                         ::testing::Values(PassCase{"UntaggedFloorPiece", "Untagged", layers::Ground, false, false},
                                           PassCase{"AnotherBlob", "arme", layers::RedWeapon, true, false},
                                           PassCase{"AKnockBackField", "Untagged", layers::RedWeapon, false, true}),
                         linetest::ByName());

TEST_F(EncreTest, ATaggedFloorPieceHardensIt) {
    build();
    // The counterpart of the untagged floor piece above: same layer and same contact, so the tag
    // alone decides between hardening and passing by.
    SceneObject* floor = thing("sol", layers::Ground);
    flyTo({3, 1});
    ink->onTriggerEnter(touching(*floor));
    EXPECT_EQ(ink->state, Encre::Steel);
}

TEST_F(EncreTest, AFighterIsTiedToTheBrushAndDraggedAlongTheAim) {
    build();
    SceneObject* head = thing("tete", layers::RedParts, {3, 5});
    // With gravity off, the change of speed measured further down comes from the drag alone.
    head->getComponent<RigidBody>()->setGravityScale(0);
    flyTo({3, 5});
    // Read before the contact, because tying rewrites elapsed at once.
    const int lived = blob->getComponent<Lifetime>()->elapsed;
    ink->onTriggerEnter(touching(*head));
    ASSERT_EQ(ink->state, Encre::Linked);
    EXPECT_TRUE(blob->activeSelf()) << "the blob stays, as the rope";
    // The blob object has to stay active to run the rope and draw its line, so it hides by
    // switching off its collider and sprite instead.
    EXPECT_FALSE(blob->getComponent<Collider>()->enabled());
    EXPECT_FALSE(blob->getComponent<SpriteRenderer>()->enabled());
    // The far end of the drawn line now follows the head; a new fling points it back at the blob.
    EXPECT_EQ(ink->traitFin, &head->transform());
    EXPECT_EQ(ink->CorpsGrab, head->getComponent<RigidBody>());
    EXPECT_TRUE(rope->enabled());
    EXPECT_EQ(rope->connectedBody(), head->getComponent<RigidBody>());
    // From (0, 1) to (3, 5) is 3 across and 4 up, hence 5.
    EXPECT_FLOAT_EQ(ink->Dist, 5) << "from the tip (0, 1) to the head (3, 5)";
    // The extra life is made by lowering elapsed, here by 2 * 5 = 10 steps, and leaving the limit
    // as it is.
    EXPECT_EQ(blob->getComponent<Lifetime>()->elapsed, lived - 2 * 5) << "the blob lives twice the rope longer";

    // The aim to the right drags the head with Dist / 7 * 100 (the rope is slack on the way in).
    dir->direction = {0, -1};
    // The drag is measured as a difference over one step, so whatever speed the head already had
    // does not count.
    const Vec2 v0 = head->getComponent<RigidBody>()->velocity();
    steps(1);
    const Vec2 dv = head->getComponent<RigidBody>()->velocity() - v0;
    // 5 / 7 * 100 is about 71.4; over 0.02 s on 1 kg that changes the speed by about 1.43 units a
    // second, downwards for this aim.
    EXPECT_NEAR(dv.y, -(5.0f / 7 * 100) * 0.02f / 1.0f, 0.05f) << "a force of Dist / 7 * 100 on the 1 kg head";
    steps(1);
    EXPECT_EQ(rope->connectedBody(), head->getComponent<RigidBody>()) << "still tied";
}

TEST_F(EncreTest, ATiedBlobStaysAtTheEndItHoldsInsteadOfFlyingOn) {
    build();
    SceneObject* head = thing("tete", layers::RedParts, {3, 5});
    head->getComponent<RigidBody>()->setGravityScale(0);
    flyTo({3, 5});
    // At this speed 100 steps, or 2 s, would carry the blob 50 units left and 40 down, so a blob
    // that kept its own flight would miss the check by far.
    blob->getComponent<RigidBody>()->setVelocity({-25, -20});   // flung fast, as in a fight
    ink->onTriggerEnter(touching(*head));
    ASSERT_EQ(ink->state, Encre::Linked);
    // The head moves too, so it is not enough for the blob to stop where it was tied: it has to
    // follow.
    head->getComponent<RigidBody>()->setVelocity({2, 0});
    steps(100);
    // Without this a blob whose rope had already ended could be judged by a leftover position. The
    // 100 steps stay well inside its life of 200.
    ASSERT_EQ(ink->state, Encre::Linked);
    EXPECT_LT(distance(blob->transform().position().xy(), head->transform().position().xy()), 0.2f)
        << "with the head, not 100 steps further along its flight";
}

TEST_F(EncreTest, ARopeEndsWithItsLifetimeOrWhenWhatItHoldsIsGone) {
    build();
    SceneObject* head = thing("tete", layers::RedParts, {3, 5});
    flyTo({3, 5});
    ink->onTriggerEnter(touching(*head));
    ASSERT_EQ(ink->state, Encre::Linked);
    // The blob is not told that the head has gone; it finds out in its next step, hence the single
    // step before the checks.
    head->setActive(false);
    steps(1);
    EXPECT_FALSE(blob->activeSelf()) << "the tied body is gone: so is the blob";
    EXPECT_FALSE(rope->enabled());
    EXPECT_EQ(rope->connectedBody(), nullptr);
    // The held pointer must be dropped along with the rope, or the next step would act on a body
    // that is no longer there to drag.
    EXPECT_EQ(ink->CorpsGrab, nullptr);

    // The same blob, rope and head are used again, which also shows that the first ending left
    // them fit for another tie.
    head->setActive(true);
    flyTo({3, 5});
    ink->onTriggerEnter(touching(*head));
    ASSERT_EQ(ink->state, Encre::Linked);
    const Lifetime& life = *blob->getComponent<Lifetime>();
    // Whatever is left of the life, including the steps won by tying: a negative elapsed adds to
    // the limit. The count is worked out once, before the steps begin to change elapsed.
    steps(life.steps - life.elapsed);
    EXPECT_FALSE(blob->activeSelf()) << "its lifetime ran out";
    EXPECT_FALSE(rope->enabled());
}

TEST_F(EncreTest, WithEveryBarOutAHardeningBlobJustGoes) {
    build();
    SceneObject* wall = thing("mur", layers::Ground);
    // Hardening switches the blob off but leaves its bar out, so each round takes one more bar
    // until both are gone.
    for (int i = 0; i < kBars; ++i) {
        flyTo({3, 1});
        ink->onTriggerEnter(touching(*wall));
    }
    ASSERT_TRUE(bars[0]->activeSelf() && bars[1]->activeSelf());
    const Vec3 first = bars[0]->transform().position();
    // Thrown to the other side on purpose: the first bar lies around (1.5, 1), and if it were
    // taken back for this blob it would move to (-1.5, 1).
    flyTo({-3, 1});
    ink->onTriggerEnter(touching(*wall));
    EXPECT_FALSE(blob->activeSelf());
    EXPECT_EQ(bars[0]->transform().position(), first) << "no bar taken back";
}

TEST_F(EncreTest, AFlingStartsOverWhateverTheBlobWas) {
    build();
    SceneObject* head = thing("tete", layers::RedParts, {3, 5});
    flyTo({3, 5});
    ink->onTriggerEnter(touching(*head));
    ASSERT_EQ(ink->state, Encre::Linked);
    // Flung while still tied, without the rope having ended first, so the restart has to undo
    // everything that tying changed: rope, line end, collider and sprite.
    fling();
    EXPECT_EQ(ink->state, Encre::Flying);
    EXPECT_EQ(ink->count, 1);
    EXPECT_FALSE(ink->Col);
    EXPECT_FALSE(rope->enabled()) << "the old rope let go";
    EXPECT_EQ(ink->traitFin, &blob->transform());
    EXPECT_TRUE(blob->getComponent<Collider>()->enabled());
    EXPECT_TRUE(blob->getComponent<SpriteRenderer>()->enabled());
    // The line's points are written while stepping, so they are read after a step and compared
    // with where the tip and the blob are now.
    steps(1);
    const LineRenderer& line = *blob->getComponent<LineRenderer>();
    EXPECT_EQ(line.getPosition(0).xy(), tip->transform().position().xy()) << "the line runs from the tip ...";
    EXPECT_EQ(line.getPosition(1).xy(), blob->transform().position().xy()) << "... to the blob";
}

TEST_F(EncreTest, ABlobHardeningAtTheTipMakesABarHalfAUnitLongThatStillCollides) {
    build();
    SceneObject* wall = thing("mur", layers::Ground);
    // The line from tip to blob has length 0 here, and a bar scaled by it would be a box without
    // width.
    flyTo({0, 1});   // right on the tip
    ink->onTriggerEnter(touching(*wall));
    SceneObject* bar = barOut();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, Encre::kMinBarLength);
    // The collider's shape is looked at only after a step, when physics has taken up the bar's new
    // scale. The right scale alone would not prove that a shape was made.
    steps(1);
    EXPECT_FALSE(bar->getComponent<Collider>()->fixtures().empty()) << "a shape to bounce on";
}
