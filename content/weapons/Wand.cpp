// The magic wand (row 5): a star wand and a smaller one in the other hand. A trail of sparks
// streams off the star in the colour of the charged spell; the spells are red bolts, green
// crates and magenta orbs that carry the wand's fighter to where they flew.
#include <cmath>

#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/weapons/space/Baguette.h"
#include "game/weapons/space/TelepoterManager.h"
#include "game/weapons/space/teleport.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct WandTuning {
    float maniment = 260;
    // The spells' impulses are (-speed, -speed) in their own frame (x 2 for the crate, / 1.5
    // for the orb): a bolt of 0.25 leaves at 17 units/s, a crate of 1.2 at 7, an orb of 0.3 at 9.
    float speed = 3;
    float starY = 1.75f;
    // Attack bolts: fly straight, hit hard, pass through portals.
    int bolts = 3;
    int boltLife = 90;
    float boltMass = 0.25f;
    HitTuning boltHit{0.16f, 1.6f, 2.2f, 1.6f, 1.6f};
    // Crates: heavy boxes that fall, tumble and shove, and stand as cover for 2.4 seconds: long
    // enough to matter, short enough that one thrown down off a floating arena ends before it
    // falls out of the world (60 units below it).
    int crates = 2;
    int crateLife = 120;
    float crateMass = 1.2f;
    float crateSize = 1.1f;
    HitTuning crateHit{0.1f, 2.4f, 1.8f, 1.6f, 1.6f};
    // Teleport orbs: float on a light gravity; the fighter is carried 33 steps after the cast
    // and comes out with a small hop, (0, 3.3) / 1.1.
    int orbs = 2;
    int orbLife = 60;   // the orb switches itself off at 35; this is the backstop
    float orbMass = 0.3f;
    float orbGravity = 0.35f;
    float xVeloce = 0;
    float yVeloce = 3.3f;
};

PlainTuning wandPieces() {
    PlainTuning t;
    t.base = "Baguette";
    t.hit = {0.1f, 2.0f, 1.8f, 1.4f, 1.4f};   // the star swung into someone: it is most of the wand's reach
    t.main = {&W::Baguette1, &W::Baguette2};
    t.second = {&W::Baguette11, &W::Baguette22};
    auto star = [](float cy, float r) {
        std::vector<Vec2> pts;
        for (int i = 0; i < 10; ++i) {
            float a = kPi * 0.5f + float(i) * kPi / 5;
            float rr = i % 2 == 0 ? r : r * 0.45f;
            pts.push_back({std::cos(a) * rr, cy + std::sin(a) * rr});
        }
        return pts;
    };
    t.mainLook.parts = {rounded({0.12f, 1.7f}, {0, 0.75f}, 0.05f, Ink::Dark), box({0.16f, 0.3f}, {0, 0.05f}, Ink::Gold, 1),
                        poly(star(1.75f, 0.45f), Ink::Side, 2), glow(disc(0.16f, {0, 1.75f}, Ink::White, 3))};
    t.mainLook.colliders = {circleCollider(0.75f, {0, 1.75f}), boxCollider({0.12f, 1.5f}, {0, 0.7f})};
    t.secondLook.parts = {rounded({0.1f, 1.1f}, {0, 0.45f}, 0.05f, Ink::Dark), poly(star(1.1f, 0.3f), Ink::SideLight, 2)};
    t.secondLook.colliders = {circleCollider(0.5f, {0, 1.1f})};
    return t;
}

// A looping stream of sparks on `o`; its colour is the spell's (the wand paints it).
ParticleSystem& sparkStream(SceneObject* o, float rate, float size, Color c) {
    auto& p = o->addComponent<ParticleSystem>();
    p.maxParticles = 48;
    p.loop = true;
    p.playOnEnable = true;
    p.rateOverTime = rate;
    p.startSpeed = 0.9f;
    p.spawnRadius = 0.15f;
    p.startLifetime = 0.45f;
    p.gravity = 1.5f;
    p.startSize = size;
    p.endSize = 0.03f;
    p.startColor = c;
    p.endColor = Color::white().withAlpha(0);
    p.sortingOrder = kWeaponOrder - 1;
    return p;
}

// A spell's glow in its own colour: a soft halo, a bright ring and a white heart.
void glowIn(SceneObject* o, Color c, float diameter) {
    o->addComponent<SpriteRenderer>(Shape::circle(diameter * 1.5f), c.withAlpha(0.25f), kWeaponOrder);
    o->addComponent<SpriteRenderer>(Shape::circle(diameter), c, kWeaponOrder + 1);
    o->addComponent<SpriteRenderer>(Shape::ring(diameter * 0.7f, diameter * 0.1f), Color::white().withAlpha(0.8f),
                                    kWeaponOrder + 2);
    o->addComponent<SpriteRenderer>(Shape::circle(diameter * 0.35f), Color::white(), kWeaponOrder + 3);
}

std::vector<SceneObject*> spellPool(const WeaponBuild& b, PowerObjectSpec spec, int count, Color trail,
                                     std::vector<SceneObject*>& all) {
    ObjectPool pool = buildPool(b, std::move(spec), count);
    for (SceneObject* o : pool.objects()) {
        sparkStream(b.scene.createObject("Spell Trail", o), 40, 0.2f, trail);
        all.push_back(o);
    }
    return pool.objects();
}

} // namespace

PieceLook wandPicture() { return wandPieces().mainLook; }

void buildWand(const WeaponBuild& b) {
    const WandTuning t;
    const PlainTuning pieces = wandPieces();
    PlainPieces p = buildPlainPieces(b, pieces);
    const bool red = b.red();
    std::vector<SceneObject*>& all = red ? b.manager.BaguetteRouge : b.manager.BaguetteBleu;

    auto& wand = addDriver<game::Baguette>(b, p.main, t.maniment);
    wand.speed = t.speed;
    wand.PowerAbilityAttack = b.clip("spellattack");
    wand.PowerAbilityShield = b.clip("spellcrate");
    wand.PowerAbilityTeleport = b.clip("spellteleport");

    // The trail streams off the star.
    SceneObject* trail = b.scene.createObject("Baguet", p.main.object);
    trail->transform().setLocalPosition({0, t.starY, 0});
    sparkStream(trail, 45, 0.24f, game::Baguette::colourOf(game::Baguette::Attack));
    wand.Baguet = trail;

    // Attack bolts.
    PowerObjectSpec bolt;
    bolt.name = "Sort Attaque";
    bolt.look.colliders = {circleCollider(0.5f, {0, 0})};
    bolt.lifeSteps = t.boltLife;
    bolt.mass = t.boltMass;
    bolt.gravityScale = 0;
    bolt.hits = true;
    bolt.hit = t.boltHit;
    wand.arrow = spellPool(b, bolt, t.bolts, game::Baguette::kAttackColour, all);
    for (SceneObject* o : wand.arrow) {
        o->addComponent<game::TelepoterManager>();
        glowIn(o, game::Baguette::kAttackColour, 0.75f);
    }

    // Crates.
    PowerObjectSpec crate;
    crate.name = "Caisse";
    const float c = t.crateSize;
    crate.look.parts = {rounded({c, c}, {0, 0}, 0.08f, Ink::Wood), box({c * 0.8f, 0.12f}, {0, c * 0.28f}, Ink::Gold, 1),
                        box({c * 0.8f, 0.12f}, {0, -c * 0.28f}, Ink::Gold, 1), box({0.14f, c * 0.9f}, {0, 0}, Ink::Dark, 2)};
    crate.look.colliders = {boxCollider({c, c}, {0, 0})};
    crate.lifeSteps = t.crateLife;
    crate.mass = t.crateMass;
    crate.gravityScale = 1;
    crate.hits = true;
    crate.hit = t.crateHit;
    wand.caisse = spellPool(b, crate, t.crates, game::Baguette::kCrateColour, all);
    for (SceneObject* o : wand.caisse) o->addComponent<game::TelepoterManager>();

    // Teleport orbs: they meet only the ground (on the untouchable layer, no weapon tag).
    PowerObjectSpec orb;
    orb.name = "Teleportation";
    orb.look.colliders = {circleCollider(0.45f, {0, 0})};
    orb.lifeSteps = t.orbLife;
    orb.mass = t.orbMass;
    orb.gravityScale = t.orbGravity;
    wand.Teleportation = spellPool(b, orb, t.orbs, game::Baguette::kTeleportColour, all);
    for (SceneObject* o : wand.Teleportation) {
        o->setTag("Untagged");
        o->setLayer(game::layers::Untouchable);
        glowIn(o, game::Baguette::kTeleportColour, 0.9f);
        auto& jump = o->addComponent<game::teleport>();
        jump.Corps = b.side.own.torso ? &b.side.own.torso->object() : nullptr;
        jump.PointToChange = b.side.own.root;
        jump.xVeloce = t.xVeloce;
        jump.yVeloce = t.yVeloce;
        jump.prepare();
    }
}

} // namespace content::weapons
