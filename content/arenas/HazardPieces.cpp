/*
 * Builds the hazards of a catalogue row: from the counts and measures in the row it creates
 * bodies, colliders, sprites and gameplay components, wires them together and leaves the running
 * behaviour to those components. buildHazards is the way in and calls a builder for each kind of
 * hazard the row switches on. Several builders take their places from spots and the height there
 * from groundTop. Things that go back and forth share one scheme, a leg turned into two opposite
 * velocities over a number of 0.02 s steps. Explosions are made beforehand by blast, switched off,
 * and handed to the component that holds them.
 */
#include "content/arenas/HazardPieces.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/Palette.h"
#include "content/arenas/ArenaKit.h"
#include "content/arenas/Layouts.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/arenas/ForMapBatimenty.h"
#include "game/arenas/ParalexEffect.h"
#include "game/arenas/hazards/BlastWave.h"
#include "game/arenas/hazards/BlockerController.h"
#include "game/arenas/hazards/Conveyor.h"
#include "game/arenas/hazards/DestroyOnHit.h"
#include "game/arenas/hazards/GareManager.h"
#include "game/arenas/hazards/MeteoreApparition.h"
#include "game/arenas/hazards/Montagne.h"
#include "game/arenas/hazards/MontagneApp.h"
#include "game/arenas/hazards/MovibleObject.h"
#include "game/arenas/hazards/TimeBomb.h"
#include "game/arenas/hazards/TrapController.h"
#include "game/arenas/hazards/chutebloc.h"
#include "game/arenas/hazards/meteore.h"
#include "game/arenas/makeview.h"

namespace content::arenas {
namespace {

using namespace eng;

// The scene values of the hazard pieces, one place for all of them.
struct HazardTuning {
    float mineBlastRadius = 4.5f, mineBlastImpulse = 9;   // per body part, at the centre
    int blastLife = 14;                      // steps the flash shows
    float blockSize = 1.0f;                  // breakable blocks
    // Used at the ends of a row without a pit; over a pit the width comes from the pit and the
    // number of blocks instead.
    Vec2 fallingBlock{3.2f, 0.6f};           // platforms that shrink away once touched
    float platformThickness = 0.6f;
    float pillarWidth = 1.1f;
    float pillarGrowth = 6;                  // rationGrossi: about 30 steps to rise
    // This radius sets how low the blade reaches: its centre goes from 12.6 down by 7.7 to 4.9, so
    // its lower edge stops at 4.9 - 1.4 = 3.5. Change the radius, the travel or the top together.
    float sawRadius = 1.4f;
    Vec2 sawTravel{0, -7.7f};                // from above a power jump's reach down to a standing fighter's head
    int sawLegSteps = 120, sawPauseSteps = 200;   // first at the bottom 6.4 s in
    float sawTop = 12.6f;
    Vec2 train{26, 2.1f};
    // At 0.02 s a step a run covers 24 * 640 * 0.02 = 307.2 units; trains() starts each train half
    // of that from the middle.
    float trainSpeed = 24;                   // units a second
    int trainRunSteps = 640;                 // 256 units: from one side far off to the other
    // 14 s and 23 s: unequal, so the two trains do not keep running in step with each other.
    int train1Pause = 700, train2Pause = 1150;
    float meteorRadius = 0.65f, meteorMass = 2.5f, meteorDropHeight = 24, meteorRange = 17;
    int meteorLife = 150;                    // 3 s: down from 24 to the ground in 2.2 s; a round's end opens the pools under it
    float bombRadius = 0.55f, bombBlastRadius = 7, bombBlastImpulse = 16;
    // The size of a full piece; the topmost one is made wider and flatter from it in buildings().
    Vec2 towerPiece{1.3f, 1.1f};
    int towerPieces = 3;
};
// A constant of the whole program run, so the function that makes meteors can read it long after
// the arena has been built, without capturing it.
const HazardTuning kTuning;

// Spots between the fighters for n small hazards, away from the spawn points.
std::vector<float> spots(int n) {
    // One to four have places chosen by hand, symmetric about the middle. More are spread evenly
    // from -12 to 12: five give -12, -6, 0, 6, 12, and the spacing shrinks as n grows. Zero or
    // less falls to the default, where the loop does not run and the list comes back empty.
    switch (n) {
    case 1: return {0};
    case 2: return {-3.5f, 3.5f};
    case 3: return {-11, 0, 11};
    case 4: return {-11, -3.5f, 3.5f, 11};
    default: {
        std::vector<float> v;
        for (int i = 0; i < n; ++i) v.push_back(-12 + 24 * float(i) / float(std::max(1, n - 1)));
        return v;
    }
    }
}

// Each mine is a static body with a light on top; the lamp is a child of the light, and the light
// is what the trap component receives. The blast hangs under root rather than under the mine, so
// it does not depend on the mine's own object being switched on.
void mines(Scene& s, SceneObject* root, const ArenaRow& row) {
    AudioSystem& audio = s.runtime().audio();
    for (float x : spots(row.hazards.mines)) {
        float y = groundTop(row.geometry, x);
        // A spot with no ground under it, such as one over a gap, gets no mine, so a row can end
        // up with fewer than it asks for.
        if (y <= kNoGround) continue;
        SceneObject* m = s.createObject("Mine", root);
        m->setLayer(kGroundLayer);
        // The collider is 0.4 high, so a centre 0.2 above the ground puts its underside exactly on
        // the surface.
        m->transform().setPosition({x, y + 0.2f, 0});
        m->addComponent<RigidBody>(RigidBody::Def{BodyType::Static});
        m->addComponent<BoxCollider>(Vec2{1.1f, 0.4f});
        art(m, inked(Shape::rounded({1.2f, 0.4f}, 0.2f)), Color(0.25f, 0.27f, 0.22f), 4);
        SceneObject* light = s.createObject("Piege", m);
        light->transform().setLocalPosition({0, 0.25f, 0});
        art(light, inked(Shape::circle(0.32f), 0.05f), Color::white(), 5);
        SceneObject* lamp = s.createObject("Piege Lueur", light);
        art(lamp, Shape::circle(0.16f), Color(1, 0.2f, 0.1f), 6);
        auto& trap = m->addComponent<game::TrapController>();
        trap.piege = light;
        trap.ColorGrenade = Color(1, 0.3f, 0.1f);
        trap.PowerAbility = audio.clip("click");
        trap.Explose = blast(s, root, "Mine Blast", kTuning.mineBlastRadius, kTuning.mineBlastImpulse);
    }
}

// Blocks either close the pit as a bridge or stand as cover on both sides. Both cases go through
// the block function below, which takes the centre and the full size. Over a pit the number of
// blocks divides the width, so it must be above zero; buildHazards sees to that.
void breakables(Scene& s, SceneObject* root, const ArenaRow& row) {
    const Geometry& g = row.geometry;
    AudioSystem& audio = s.runtime().audio();
    auto block = [&](Vec2 at, Vec2 size) {
        SceneObject* b = s.createObject("Bloc", root);
        b->setLayer(kGroundLayer);
        b->setTag(game::tags::Ground);
        b->transform().setPosition({at.x, at.y, 0});
        // Static, so a stacked block stays at its height even when the one beneath it is gone.
        b->addComponent<RigidBody>(RigidBody::Def{BodyType::Static});
        b->addComponent<BoxCollider>(size).setFriction(0.8f);
        // The stone's colour is in the picture; the sprite's tint darkens it as it cracks.
        auto stone = std::make_shared<Picture>(size);
        stone->add(inked(Shape::rounded(size, 0.1f)), lerp(row.palette.ground, row.palette.edge, 0.5f));
        stone->add(Shape::rounded({size.x * 0.8f, size.y * 0.22f}, 0.05f), Color(1, 1, 1, 0.22f), {0, size.y * 0.25f});
        stone->add(Shape::polygon({{-0.1f, 0.1f}, {0.05f, -0.05f}, {0.25f, -0.3f}, {0.2f, -0.3f}, {0.0f, -0.08f}}),
                   Color(0, 0, 0, 0.3f));
        // The sprite's tint starts white because the stone's own colour is already in the picture;
        // a coloured tint here would be multiplied in twice.
        auto& look = art(b, Shape::fromPicture(stone), Color::white(), 2);
        auto& bc = b->addComponent<game::BlockerController>();
        // Points at the sprite on the same object, which is how the controller reaches the tint.
        // Replacing that sprite later would mean setting this again.
        bc.AppBlock = &look;
        bc.Block = true;
        bc.CoupArme1 = audio.clip("hit1");
        bc.CoupArme2 = audio.clip("hit2");
        bc.CoupArme3 = audio.clip("hit3");
        return b;
    };
    const int n = row.hazards.breakables;
    if (g.recipe == Recipe::Pit) {
        // The bridge: blocks across the pit, flush with the ground.
        float w = g.pit / float(n);
        // A pit 8 wide with 4 blocks gives w = 2 and centres at -3, -1, 1 and 3. Each block is 1
        // high and centred at -0.5, so its top lies at 0.
        for (int i = 0; i < n; ++i) block({-g.pit * 0.5f + w * (float(i) + 0.5f), -0.5f}, {w, 1});
        return;
    }
    // Cover near both ends, between the fighters and the danger, well clear of the spawn
    // points; one block high for each two blocks of the row, so a fighter can still get over.
    const float x = std::clamp(g.width * 0.5f - 3.5f, 9.5f, 14.0f);
    // The count is halved rounding up, and both sides get the same stack: n = 3 makes two blocks a
    // side, four in all. With ground at 0 their centres are at 0.5 and 1.5. A width of 30 puts
    // them at 11.5 from the middle, while a width of 24 would give 8.5 and is held at 9.5.
    for (int side : {-1, 1})
        for (int k = 0; k < (n + 1) / 2; ++k) {
            float gx = float(side) * x, y = groundTop(g, gx);
            // Unlike the mines, cover is still built where no ground is found, standing at height
            // 0.
            if (y <= kNoGround) y = 0;
            block({gx, y + kTuning.blockSize * (float(k) + 0.5f)}, {kTuning.blockSize, kTuning.blockSize});
        }
}

// Works in two passes: first the places are gathered for either kind of arena, then one loop
// builds a block at each. In a pit the count divides the width, so it must not be zero.
void fallingBlocks(Scene& s, SceneObject* root, const ArenaRow& row) {
    const Geometry& g = row.geometry;
    const int n = row.hazards.fallingBlocks;
    std::vector<Vec2> at;
    if (g.recipe == Recipe::Pit) {
        float w = g.pit / float(n);
        // Centred at -0.3 with a height of 0.6, the blocks have their tops at 0, level with the
        // ground.
        for (int i = 0; i < n; ++i) at.push_back({-g.pit * 0.5f + w * (float(i) + 0.5f), -0.3f});
    } else {
        // Past the ends, just below the ground's level: a last foothold that does not last.
        float e = g.width * 0.5f;
        // Even numbers go left and odd ones right, and each further pair lies 3.6 out and 0.5
        // lower. For a width of 24, blocks 0 and 1 are at -14.4 and 14.4 at height -0.4, and block
        // 2 is at -18 at height -0.9, unless the wall limit pulls it in.
        for (int i = 0; i < n; ++i) {
            int side = i % 2 ? 1 : -1;
            float x = e + 2.4f + 3.6f * float(i / 2);
            // 1.7 is half the block's 3.2 width plus 0.1, so its outer edge stays just inside the
            // wall.
            at.push_back({float(side) * std::min(x, kWallInner - 1.7f), -0.4f - 0.5f * float(i / 2)});
        }
    }
    const float k = game::chutebloc::kStartScale;
    for (Vec2 p : at) {
        // Over a pit each block is 0.05 narrower than its share, which leaves a thin gap between
        // neighbours.
        Vec2 size = g.recipe == Recipe::Pit ? Vec2{g.pit / float(n) - 0.05f, 0.6f} : kTuning.fallingBlock;
        SceneObject* b = s.createObject("Chute Bloc", root);
        b->setLayer(kGroundLayer);
        b->setTag(game::tags::Ground);
        b->transform().setPosition({p.x, p.y, 0});
        // Built at the scale the shrink starts from, so the first touch does not make it jump.
        b->transform().setLocalScale({k, k, k});
        b->addComponent<RigidBody>(RigidBody::Def{BodyType::Static});
        // Sizes are divided by the scale so that the block measures size in the world. The
        // outline, the corner radius and the crack's thickness below are local lengths too and get
        // multiplied by k, which is why they are so small.
        b->addComponent<BoxCollider>(Vec2{size.x / k, size.y / k}).setFriction(0.8f);
        art(b, inked(Shape::rounded({size.x / k, size.y / k}, 0.02f), 0.012f), lerp(row.palette.edge, row.palette.accent, 0.35f), 2);
        art(s.createObject("Crack", b), Shape::rect({size.x / k * 0.6f, 0.01f}), Color(0, 0, 0, 0.35f), 3);
        b->addComponent<game::chutebloc>();
    }
}

// Makes a kinematic body that goes from its start along leg and back by the same amount. It has no
// collider or picture yet; the caller adds those. legSteps must be above zero, since the leg is
// divided by the time it takes.
SceneObject* movingBody(Scene& s, SceneObject* root, const std::string& name, Vec2 at, Vec2 leg, int legSteps, int pause) {
    SceneObject* o = s.createObject(name, root);
    o->setLayer(kGroundLayer);
    o->setTag(game::tags::Ground);
    o->transform().setPosition({at.x, at.y, 0});
    o->addComponent<RigidBody>(RigidBody::Def{BodyType::Kinematic});
    auto& m = o->addComponent<game::MovibleObject>();
    // Steps become seconds at 0.02 s each, the fixed step these numbers count on. A leg of 5 units
    // in 100 steps takes 2 s, so the velocities are 2.5 and -2.5. Equal times both ways bring the
    // body back to where it started; unequal ones would let it drift.
    float t = float(legSteps) * 0.02f;
    m.Moove1 = leg / t;
    m.Moove2 = leg / -t;
    m.time1Max = m.time2Max = legSteps;
    m.timePauseMax = pause;
    return o;
}

// One platform uses the row's place and leg as they are; any other count makes a pair, the left
// one mirrored in both place and sideways travel. The vertical part of the leg is not mirrored, so
// a pair rises and falls together.
void movingPlatforms(Scene& s, SceneObject* root, const ArenaRow& row) {
    const Hazards& h = row.hazards;
    std::vector<int> sides = h.movingPlatforms == 1 ? std::vector<int>{0} : std::vector<int>{-1, 1};
    for (int side : sides) {
        // A lone platform has side 0, which must not be used as a factor: it would wipe out the x
        // of its place and of its leg.
        float sx = side == 0 ? 1.0f : float(side);
        Vec2 at{sx * h.platformAt.x, h.platformAt.y};
        Vec2 leg{sx * h.platformLeg.x, h.platformLeg.y};
        SceneObject* p = movingBody(s, root, "Plateforme", at, leg, h.platformLegSteps, h.platformPauseSteps);
        Vec2 size{h.platformWidth, kTuning.platformThickness};
        p->addComponent<BoxCollider>(size).setFriction(1.0f);
        art(p, inked(Shape::rounded(size, 0.25f)), row.palette.ground, 2);
        art(s.createObject("Plateforme Bord", p), Shape::rounded({size.x - 0.2f, 0.18f}, 0.09f), row.palette.edge, 3)
            .transform().setLocalPosition({0, size.y * 0.5f - 0.14f, 0});
        // Arrows on its side tell which way it goes.
        bool vertical = std::fabs(leg.y) > std::fabs(leg.x);
        Shape arrow = vertical ? Shape::polygon({{-0.25f, -0.1f}, {0.25f, -0.1f}, {0, 0.22f}})
                               : Shape::polygon({{-0.1f, -0.22f}, {-0.1f, 0.22f}, {0.22f, 0}});
        art(s.createObject("Fleche", p), arrow, row.palette.accent, 3);
    }
}

// Each pillar is three objects: the pillar itself, the rubble and a trigger plate. Of these, the
// plate is put at the spot here; the pillar and the rubble start switched off, without a position
// of their own, and the plate's component is given both.
void pillars(Scene& s, SceneObject* root, const ArenaRow& row) {
    AudioSystem& audio = s.runtime().audio();
    const float height = row.hazards.pillarHeight;
    for (float x : spots(row.hazards.pillars)) {
        float y = groundTop(row.geometry, x);
        if (y <= kNoGround) continue;
        // The pillar grows from its foot: a unit box standing on its origin.
        SceneObject* pillar = s.createObject("Montagne", root);
        pillar->setLayer(kGroundLayer);
        pillar->setTag(game::tags::Ground);
        pillar->addComponent<RigidBody>(RigidBody::Def{BodyType::Kinematic});
        // The box is lifted by half its height so the object's origin is at its foot. Scaling in y
        // then raises the top and leaves the foot in place; a centred box would grow down into the
        // ground as well.
        pillar->addComponent<BoxCollider>(Vec2{1, 1}).setOffset({0, 0.5f});
        auto pic = std::make_shared<Picture>(Vec2{1, 1});
        pic->add(Shape::rect({1, 1}), lerp(row.palette.ground, row.palette.edge, 0.45f), {0, 0.5f});
        pic->add(Shape::rect({0.18f, 1}), Color(1, 1, 1, 0.18f), {-0.28f, 0.5f});
        pic->add(Shape::rect({1, 0.08f}), row.palette.edge, {0, 0.96f});
        art(pillar, Shape::fromPicture(pic), Color::white(), 2);
        auto& m = pillar->addComponent<game::Montagne>();
        m.rationGrossi = kTuning.pillarGrowth;
        // The numbers are chosen so that Maxtaille times rationGrossi is the full height, and the
        // height divided by rationTaille is the pillar's width. For a height of 3.3: Maxtaille is
        // 0.55, rationTaille is 3, and 3.3 / 3 gives the width of 1.1.
        m.Maxtaille = height / kTuning.pillarGrowth;
        m.rationTaille = height / kTuning.pillarWidth;
        m.HasSound = true;
        m.PowerAbility = audio.clip("powerjump");
        // Zero scale and switched off: there is nothing to see or bump into until the pillar is
        // raised.
        pillar->transform().setLocalScale({0, 0, 0});
        pillar->setActive(false);
        // Rubble around its foot.
        SceneObject* base = s.createObject("Montagne Collision", root);
        base->setLayer(kGroundLayer);
        base->setTag(game::tags::Ground);
        base->addComponent<RigidBody>(RigidBody::Def{BodyType::Static});
        base->addComponent<BoxCollider>(Vec2{1.8f, 0.3f}).setOffset({0, 0.15f});
        art(base, inked(Shape::polygon({{-0.9f, 0}, {0.9f, 0}, {0.5f, 0.35f}, {-0.5f, 0.35f}})), row.palette.ground, 3);
        base->setActive(false);
        // The plate that raises it.
        SceneObject* plate = s.createObject("MontagneApp", root);
        plate->transform().setPosition({x, y, 0});
        plate->addComponent<RigidBody>(RigidBody::Def{BodyType::Static});
        // A trigger, so fighters walk over the plate instead of bumping into it; it covers the
        // first 0.5 above the ground.
        plate->addComponent<BoxCollider>(Vec2{1.6f, 0.5f}).setTrigger(true);
        plate->getComponent<BoxCollider>()->setOffset({0, 0.25f});
        art(plate, inked(Shape::rounded({1.6f, 0.16f}, 0.08f), 0.04f), row.palette.accent, 3).shape.offset = {0, 0.06f};
        auto& app = plate->addComponent<game::MontagneApp>();
        app.Montagne = pillar;
        app.MontagneCollision = base;
    }
}

void movingSaw(Scene& s, SceneObject* root, const ArenaRow& row) {
    // Its chain from the roof, then the blade going up and down over the middle.
    SceneObject* chain = s.createObject("Chaine", root);
    // The chain is 12 long and centred 6 above the blade's top position, so its lower end is at
    // 12.6. It is not a child of the blade and stays still while the blade moves.
    chain->transform().setPosition({0, kTuning.sawTop + 6, 0});
    art(chain, Shape::rect({0.12f, 12}), Color(0.2f, 0.2f, 0.24f), 1);
    SceneObject* blade = saw(s, root, "Scie", {0, kTuning.sawTop}, kTuning.sawRadius, row, 8);
    auto& m = blade->addComponent<game::MovibleObject>();
    // The same sum as in movingBody, done here because saw() has already made the object: 120
    // steps are 2.4 s, so 7.7 units need about 3.2 units a second each way.
    float t = float(kTuning.sawLegSteps) * 0.02f;
    m.Moove1 = kTuning.sawTravel / t;
    m.Moove2 = kTuning.sawTravel / -t;
    m.time1Max = m.time2Max = kTuning.sawLegSteps;
    m.timePauseMax = kTuning.sawPauseSteps;
}

// dir is -1 for a run to the left and 1 for one to the right, and startX should lie on the
// opposite side. The body runs below ground level: centred at -1.35 and 2.1 high, it spans from
// -2.4 to -0.3.
SceneObject* train(Scene& s, SceneObject* root, const std::string& name, float startX, float dir, int pause, Color body) {
    const Vec2 size = kTuning.train;
    Vec2 at{startX, -2.5f + size.y * 0.5f + 0.1f};
    Vec2 leg{dir * kTuning.trainSpeed * float(kTuning.trainRunSteps) * 0.02f, 0};
    SceneObject* t = movingBody(s, root, name, at, leg, kTuning.trainRunSteps, pause);
    // movingBody tags what it makes as ground; a train must not count as that, so the tag is taken
    // off again.
    t->setTag("Untagged");
    t->addComponent<BoxCollider>(size);
    auto pic = std::make_shared<Picture>(size);
    pic->add(inked(Shape::rounded(size, 0.5f)), body);
    pic->add(Shape::rect({size.x - 1, 0.25f}), Color(1, 0.85f, 0.2f), {0, -size.y * 0.25f});
    // Windows 2.2 apart, from 1.5 inside one end until less than 1 from the other: a length of 26
    // gives eleven, from -11.5 to 10.5.
    for (float x = -size.x * 0.5f + 1.5f; x < size.x * 0.5f - 1; x += 2.2f)
        pic->add(Shape::rounded({1.3f, 0.7f}, 0.15f), Color(0.95f, 0.9f, 0.6f), {x, size.y * 0.15f});
    pic->add(Shape::circle(0.5f), Color(1, 1, 0.8f), {dir * -(size.x * 0.5f - 0.5f), 0});
    art(t, Shape::fromPicture(pic), Color::white(), 4);
    makeKnockout(t);
    return t;
}

void trains(Scene& s, SceneObject* root, const ArenaRow& row) {
    // Half of one run, 153.6 units. Train1 starts at 153.6 and its leg of -307.2 ends at -153.6;
    // Train2 does the reverse. Both cross the middle halfway through a run, 320 steps or 6.4 s
    // after setting off.
    const float far = kTuning.trainSpeed * float(kTuning.trainRunSteps) * 0.02f * 0.5f;
    SceneObject* t1 = train(s, root, "Train1", far, -1, kTuning.train1Pause, Color(0.75f, 0.15f, 0.15f));
    SceneObject* t2 = train(s, root, "Train2", -far, 1, kTuning.train2Pause, Color(0.15f, 0.35f, 0.75f));
    // The signal on the left platform: a post with the top light for Train1, the bottom for Train2.
    SceneObject* post = s.createObject("Signal", root);
    // 1.2 to the left of the pit's edge. The post is 4.6 high and centred at 2.3, so its foot
    // stands at height 0.
    post->transform().setPosition({-row.geometry.pit * 0.5f - 1.2f, 2.3f, 0});
    art(post, inked(Shape::rect({0.25f, 4.6f})), Color(0.2f, 0.2f, 0.24f), 2);
    art(s.createObject("Signal Box", post), inked(Shape::rounded({1.0f, 2.0f}, 0.3f)), Color(0.12f, 0.12f, 0.14f), 3)
        .transform().setLocalPosition({0, 2.0f, 0});
    // Heights are relative to the post's centre. The signal box spans 1 to 3 there, so lights at
    // 2.5 and 1.5 sit in its upper and lower halves. The halo is a child of its light, with a tint
    // of its own.
    auto light = [&](const char* name, float y) {
        SceneObject* l = s.createObject(name, post);
        l->transform().setLocalPosition({0, y, 0});
        art(l, Shape::circle(0.6f), game::GareManager::kClear, 4);
        art(s.createObject(std::string(name) + " Halo", l), Shape::circle(1.4f), Color(1, 1, 1, 0.08f), 3);
        return l;
    };
    auto& gare = s.createObject("Gare", root)->addComponent<game::GareManager>();
    gare.Train1 = t1;
    gare.Train2 = t2;
    gare.AlarmeHaut = light("AlarmeHaut", 2.5f);
    gare.AlarmeBas = light("AlarmeBas", 1.5f);
}

// No meteor is made here: the component gets its timing, its range and a function that builds one
// meteor under a given parent.
void meteorRain(Scene& s, SceneObject* root, const ArenaRow& row) {
    auto& rain = s.createObject("Meteores", root)->addComponent<game::MeteoreApparition>();
    rain.fireTime = row.hazards.meteorInterval;
    rain.pooledAmount = row.hazards.meteorPool;
    rain.MinPosition = -kTuning.meteorRange;
    rain.MaxPosition = kTuning.meteorRange;
    rain.dropHeight = kTuning.meteorDropHeight;
    const Color rock = lerp(row.palette.ground, Color(0.3f, 0.25f, 0.22f), 0.5f);
    // The component keeps this function, so it can run after meteorRain has returned. The colour
    // is therefore captured by value; a reference to a local would no longer be valid by then.
    rain.bloc = [rock](Scene& sc, SceneObject* parent) {
        SceneObject* m = sc.createObject("Meteore", parent);
        m->setLayer(kGroundLayer);
        const float r = kTuning.meteorRadius;
        m->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, kTuning.meteorMass, 1.0f});
        std::vector<Vec2> outline;
        for (int i = 0; i < 7; ++i) {
            // Seven corners, every second one pulled in to 0.85 of the radius, make a rough rock.
            // With r = 0.65 they lie at 0.65 and about 0.55 from the centre, and the collider's
            // 0.6 falls between the two.
            float a = float(i) * 2 * kPi / 7, k = (i % 2) ? 0.85f : 1.0f;
            outline.push_back({std::cos(a) * r * k, std::sin(a) * r * k});
        }
        // A circle: a pooled body switched on again builds its shape without any list of points.
        m->addComponent<CircleCollider>(r * 0.92f);
        // Its trail of fire above it, then the rock.
        art(sc.createObject("Trainee", m), Shape::gradient({r * 1.4f, 3.0f}, Color(1, 0.6f, 0.1f, 0), Color(1, 0.45f, 0.1f, 0.8f)),
            Color::white(), 3)
            .transform().setLocalPosition({0, 1.6f, 0});
        art(m, inked(Shape::polygon(outline)), rock, 4);
        art(sc.createObject("Braise", m), Shape::circle(r * 0.5f), Color(1, 0.55f, 0.15f, 0.9f), 5);
        m->addComponent<game::meteore>();
        m->addComponent<game::DestroyOnHit>();
        m->addComponent<Lifetime>(kTuning.meteorLife);
        return m;
    };
}

void timeBombs(Scene& s, SceneObject* root, const ArenaRow& row) {
    AudioSystem& audio = s.runtime().audio();
    for (float x : spots(row.hazards.timeBombs)) {
        SceneObject* b = s.createObject("TimeBomb", root);
        b->setLayer(kGroundLayer);
        // A spot is never skipped here: the bomb rests on the ground found, but no lower than
        // height 0. The extra 0.05 below starts it just clear of the surface, so it does not begin
        // overlapping the ground.
        float y = std::max(0.0f, groundTop(row.geometry, x));
        b->transform().setPosition({x, y + kTuning.bombRadius + 0.05f, 0});
        // It slides when pushed but does not roll, so its countdown stays upright.
        b->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 1.5f, 1.0f, 0.5f, 1.0f, FreezeRotation});
        b->addComponent<CircleCollider>(kTuning.bombRadius).setFriction(0.9f);
        // Shape::circle takes a diameter while CircleCollider takes a radius, hence the doubling.
        art(b, inked(Shape::circle(2 * kTuning.bombRadius)), Color(0.12f, 0.12f, 0.14f), 6);
        art(s.createObject("Meche", b), inked(Shape::rect({0.14f, 0.4f}), 0.03f), Color(0.8f, 0.7f, 0.5f), 5)
            .transform().setLocalPosition({0.2f, kTuning.bombRadius + 0.1f, 0});
        SceneObject* label = s.createObject("TimeBombe", b);
        label->transform().setLocalPosition({0, 0, 0});
        auto& text = label->addComponent<TextMesh>();
        text.characterSize = 0.55f;
        text.color = Color(1, 0.35f, 0.25f);
        // Above the bomb's own 6, so the digits are drawn over its body. The text itself is not
        // set here; the bomb's component is given the label.
        text.sortingOrder = 7;
        auto& tb = b->addComponent<game::TimeBomb>();
        tb.TimeBombe = label;
        tb.PowerAbility = audio.clip("explosion");
        tb.Explosion = blast(s, root, "TimeBomb Blast", kTuning.bombBlastRadius, kTuning.bombBlastImpulse);
    }
}

// A single tower stands in the middle; any other count gives two, at -11 and 11. A tower without
// ground under it is left out.
void buildings(Scene& s, SceneObject* root, const ArenaRow& row) {
    const int towers = row.hazards.buildings;
    std::vector<float> xs = towers == 1 ? std::vector<float>{0} : std::vector<float>{-11, 11};
    for (float x : xs) {
        float y = groundTop(row.geometry, x);
        if (y <= kNoGround) continue;
        for (int k = 0; k < kTuning.towerPieces; ++k) {
            Vec2 size = kTuning.towerPiece;
            // The top piece is a cap, 1.69 wide and 0.66 high, overhanging those below.
            if (k == kTuning.towerPieces - 1) size = {size.x * 1.3f, size.y * 0.6f};
            SceneObject* piece = s.createObject("Batiment", root);
            piece->setLayer(kGroundLayer);
            // Pieces beneath are all full size, so the base of piece k is k * 1.1 above the
            // ground. The centres come to 0.55, 1.65 and 2.2 + 0.33 = 2.53, with the tower's top
            // at 2.86.
            piece->transform().setPosition({x, y + kTuning.towerPiece.y * float(k) + size.y * 0.5f, 0});
            // Kinematic, so gravity does not move the stack and it stands exactly as placed.
            piece->addComponent<RigidBody>(RigidBody::Def{BodyType::Kinematic, 1.2f});
            piece->addComponent<BoxCollider>(size).setFriction(0.9f);
            Color c = lerp(row.palette.ground, row.palette.accent, 0.25f + 0.15f * float(k));
            art(piece, inked(Shape::rect(size)), c, 2);
            for (float plank : {-0.22f, 0.22f})
                art(s.createObject("Planche", piece), Shape::rect({size.x * 0.9f, 0.06f}), Color(0, 0, 0, 0.3f), 3)
                    .transform().setLocalPosition({0, plank * size.y, 0});
            piece->addComponent<game::ForMapBatimenty>();
        }
    }
}

// One arrow pointing right. The picture's width of 1.2 equals the step of the pattern in
// conveyors(), so the arrows repeat evenly.
PictureRef chevrons(Color c) {
    auto p = std::make_shared<Picture>(Vec2{1.2f, 0.5f});
    p->add(Shape::polygon({{-0.4f, -0.2f}, {-0.1f, -0.2f}, {0.2f, 0}, {-0.1f, 0.2f}, {-0.4f, 0.2f}, {-0.1f, 0}}), c);
    return p;
}

// Two belts, mirrored about the middle, push outwards with the row's strength. They are laid for
// ground at height 0 and do not ask groundTop.
void conveyors(Scene& s, SceneObject* root, const ArenaRow& row) {
    // Belts run from 2 to e: a width of 40 gives e = 16, so each is 14 long and centred at 9. The
    // width must be above 12, or the length is no longer positive.
    const float e = std::min(row.geometry.width * 0.5f - 4.0f, 18.0f);
    for (int side : {-1, 1}) {
        SceneObject* belt = s.createObject("Tapis", root);
        float x0 = 2, x1 = e, w = x1 - x0;
        belt->transform().setPosition({float(side) * (x0 + x1) * 0.5f, 0.35f, 0});
        // Over the belt's length and about a fighter's height above it.
        auto& push = belt->addComponent<game::Conveyor>();
        push.size = {w, 5};
        push.force = float(side) * row.hazards.conveyor;
        // The belt itself, its rollers and the chevrons running outwards.
        art(s.createObject("Tapis Bande", belt), Shape::rounded({w, 0.3f}, 0.15f), Color(0.15f, 0.15f, 0.17f), 3)
            .transform().setLocalPosition({0, -0.2f, 0});
        auto& arrows = art(s.createObject("Tapis Fleches", belt), Shape::pattern(chevrons(row.palette.accent), {w, 0.3f}, {1.2f, 0}),
                           Color::white(), 4);
        // Sunk by 0.2 from the belt object's 0.35, the band is centred at 0.15 and lies between 0
        // and 0.3.
        arrows.transform().setLocalPosition({0, -0.2f, 0});
        // The picture points right, so the left belt mirrors it to point outwards too.
        arrows.flipX = side < 0;
        arrows.object().addComponent<game::ParalexEffect>().Speed = -1.1f;
    }
}

} // namespace

// Prepares an explosion and returns it switched off. Sparks and sound are set to start when the
// object is enabled, so switching it on is what sets them off. It gets no position here, and the
// caller hands it to whatever will use it.
SceneObject* blast(Scene& s, SceneObject* parent, const std::string& name, float radius, float impulse) {
    SceneObject* b = s.createObject(name, parent);
    auto& push = b->addComponent<game::BlastWave>();
    push.radius = radius;
    push.impulse = impulse;
    // Circles are given by diameter, so the flash reaches 0.6 of the push radius and the core 0.3:
    // for a mine's 4.5 that is 2.7 and 1.35. The push is felt beyond what the flash covers.
    art(b, Shape::circle(radius * 1.2f), Color(1, 0.75f, 0.3f, 0.35f), 8);
    art(s.createObject(name + " Core", b), Shape::circle(radius * 0.6f), Color(1, 0.95f, 0.7f, 0.7f), 9);
    auto& sparks = b->addComponent<ParticleSystem>();
    sparks.burstOnPlay = 40;
    sparks.playOnEnable = true;
    sparks.startSpeed = 9;
    sparks.startSize = 0.35f;
    sparks.startLifetime = 0.45f;
    sparks.startColor = Color(1, 0.7f, 0.2f);
    sparks.endColor = Color(0.4f, 0.1f, 0.05f, 0);
    sparks.gravity = 6;
    auto& sound = b->addComponent<AudioSource>();
    sound.clip = s.runtime().audio().clip("explosion");
    sound.playOnEnable = true;
    // 14 steps are 0.28 s.
    b->addComponent<Lifetime>(kTuning.blastLife);
    b->setActive(false);
    return b;
}

// The checks are more than a shortcut. With a count of 0, movingPlatforms and buildings would
// still make a pair, and the pit cases of breakables and fallingBlocks would divide by zero.
// Negative values build nothing either, so a conveyor cannot be turned inwards by its sign.
// Meteors need both an interval and a pool.
void buildHazards(Scene& s, SceneObject* root, const ArenaRow& row) {
    const Hazards& h = row.hazards;
    if (h.mines > 0) mines(s, root, row);
    if (h.breakables > 0) breakables(s, root, row);
    if (h.fallingBlocks > 0) fallingBlocks(s, root, row);
    if (h.movingPlatforms > 0) movingPlatforms(s, root, row);
    if (h.pillars > 0) pillars(s, root, row);
    if (h.movingSaw) movingSaw(s, root, row);
    if (h.trains) trains(s, root, row);
    if (h.meteorInterval > 0 && h.meteorPool > 0) meteorRain(s, root, row);
    if (h.timeBombs > 0) timeBombs(s, root, row);
    if (h.buildings > 0) buildings(s, root, row);
    if (h.conveyor > 0) conveyors(s, root, row);
}

} // namespace content::arenas
