// The guitar (row 13): swung by its neck, the sound hole lit in the colour of the power it
// holds; its powers: a laser beam out of its side, a column of wind that lifts the other
// fighter, and a burst of notes.
#include <string>

#include "content/weapons/WeaponKit.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Effector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/powers/Guitarre.h"
#include "game/weapons/powers/NoteBurst.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct GuitarTuning {
    BodyTuning body{0.7f, 0.35f, 0.3f, 1.2f};
    HitTuning hit{0.1f, 2.3f, 2.3f, 1.8f, 1.8f};
    float maniment = 380;
    int readyAfter = 100;           // Cooldown at the start: ready when the fight's weapons may arm
    Vec2 soundHole{0, 1.95f};
    float indicatorDiameter = 0.34f;
    // The laser: a beam from just off the guitar to 8.6 units out, for the 90 steps it follows.
    float beamStart = 0.6f, beamLength = 8.0f, beamWidth = 0.42f;
    int beamLife = 90;
    HitTuning beamHit{0.1f, 2.2f, 2.0f, 1.6f, 1.6f};
    Color beamColor{1.0f, 0.2f, 0.25f};
    // The updraft: a column 2.6 wide and 7 high over the guitar that lifts each part of the
    // other fighter with a force of 75 (a head weighs about 17).
    Vec2 draftSize{2.6f, 7.0f};
    float draftForce = 75;
    int draftLife = 90;
    Color draftColor{0.55f, 1.0f, 0.6f};
    // The notes: five, thrown 55 degrees either side of the guitar's length at about 15 units/s.
    int noteCount = 5;
    float noteSpread = 55;
    float noteImpulse = 3.0f;
    float noteMass = 0.2f;
    float noteGravity = 0.15f;
    int noteLife = 80;
    HitTuning noteHit{0.06f, 1.8f, 1.8f, 1.4f, 1.4f};
    Color noteColor{1.0f, 0.35f, 1.0f};
};

PlainTuning guitarTuning() {
    const GuitarTuning g;
    PlainTuning t;
    t.base = "Guitare";
    t.main = {&W::Guitare1, &W::Guitare2};
    t.body = g.body;
    t.hit = g.hit;
    t.maniment = g.maniment;
    t.mainLook.parts = {rounded({0.3f, 0.35f}, {0, -0.1f}, 0.06f, Ink::Dark), box({0.18f, 1.5f}, {0, 0.8f}, Ink::Wood, 1),
                    disc(1.05f, {0, 1.75f}, Ink::Side, 2), disc(1.3f, {0, 2.45f}, Ink::Side, 2),
                    ring(0.42f, 0.07f, g.soundHole, Ink::Dark, 3), box({0.5f, 0.12f}, {0, 2.55f}, Ink::Dark, 3)};
    t.mainLook.colliders = {circleCollider(1.25f, {0, 2.3f}), boxCollider({0.18f, 1.4f}, {0, 0.8f})};
    return t;
}

// A root object of the side's pools with a kinematic body, tagged as a weapon part.
PowerObjectSpec rootSpec(const WeaponBuild& b, const char* base, int life) {
    PowerObjectSpec s;
    s.name = objectName(b, base, false);
    s.parent = poolRoot(b);
    s.type = BodyType::Kinematic;
    s.lifeSteps = life;
    return s;
}

// The beam grows along its own +y; the guitar turns it out of its side.
SceneObject* buildLaser(const WeaponBuild& b, const GuitarTuning& t) {
    const bool red = b.red();
    PowerObjectSpec s = rootSpec(b, "Guitare Laser", t.beamLife);
    s.hits = true;
    s.hit = t.beamHit;
    const float mid = t.beamStart + t.beamLength * 0.5f;
    s.look.colliders = {boxCollider({t.beamWidth, t.beamLength}, {0, mid})};
    SceneObject* o = buildPowerObject(b, s);
    addPart(*o, glow(capsule({t.beamWidth * 2.4f, t.beamLength + 0.6f}, {0, mid}, Ink::Side, 1)), t.beamColor.withAlpha(0.3f), red);
    addPart(*o, glow(capsule({t.beamWidth, t.beamLength}, {0, mid}, Ink::Side, 2)), t.beamColor, red);
    addPart(*o, glow(capsule({t.beamWidth * 0.4f, t.beamLength - 0.2f}, {0, mid}, Ink::White, 3)), Color(1, 0.9f, 0.9f, 1), red);
    addPart(*o, glow(disc(t.beamWidth * 2.6f, {0, t.beamStart}, Ink::White, 3)), Color(1, 0.75f, 0.75f, 0.8f), red);
    return o;
}

SceneObject* buildUpdraft(const WeaponBuild& b, const GuitarTuning& t) {
    const bool red = b.red();
    SceneObject* o = buildPowerObject(b, rootSpec(b, "Guitare Souffle", t.draftLife));
    const float mid = t.draftSize.y * 0.5f - 0.6f;
    auto& area = o->addComponent<BoxCollider>(t.draftSize);
    area.setOffset({0, mid});
    area.setTrigger(true);
    area.setUsedByEffector(true);
    auto& wind = o->addComponent<AreaEffector>();
    wind.useGlobalAngle = true;
    wind.forceAngle = 90;
    wind.forceMagnitude = t.draftForce;
    wind.colliderMask = layerBit(b.enemyPartsLayer());
    addPart(*o, glow(Part{Shape::gradient(t.draftSize, t.draftColor.withAlpha(0), t.draftColor.withAlpha(0.32f)), Ink::Side, 0}),
            Color::white(), red);
    for (float x : {-0.75f, 0.0f, 0.75f})
        addPart(*o, glow(capsule({0.1f, t.draftSize.y * 0.7f}, {x, mid + 0.4f}, Ink::White, 1)), t.draftColor.withAlpha(0.35f), red);
    SceneObject* gusts = b.scene.createObject("Souffle Gusts", o);
    gusts->transform().setLocalPosition({0, -0.4f, 0});
    auto& ps = gusts->addComponent<ParticleSystem>();
    ps.maxParticles = 60;
    ps.loop = true;
    ps.playOnEnable = true;
    ps.rateOverTime = 70;
    ps.coneAngle = 12;
    ps.spawnRadius = t.draftSize.x * 0.45f;
    ps.startSpeed = 11;
    ps.startLifetime = 0.6f;
    ps.startSize = 0.22f;
    ps.endSize = 0.05f;
    ps.startColor = Color(0.85f, 1, 0.85f, 0.9f);
    ps.endColor = t.draftColor.withAlpha(0);
    ps.sortingOrder = kWeaponOrder + 1;
    return o;
}

// A quaver: its head, stem and flag.
void notePicture(SceneObject& o, Color c, bool red) {
    addPart(o, glow(disc(0.62f, {0, 0}, Ink::White, 0)), c.withAlpha(0.3f), red);
    addPart(o, disc(0.34f, {-0.06f, -0.12f}, Ink::Dark, 1), c, red);
    addPart(o, box({0.07f, 0.55f}, {0.08f, 0.14f}, Ink::Dark, 1), c, red);
    addPart(o, poly({{0.08f, 0.42f}, {0.3f, 0.26f}, {0.28f, 0.14f}, {0.08f, 0.28f}}, Ink::Dark, 2), c, red);
}

SceneObject* buildNotes(const WeaponBuild& b, const GuitarTuning& t) {
    SceneObject* anchor = b.scene.createObject(objectName(b, "Guitare Notes", false), poolRoot(b));
    auto& burst = anchor->addComponent<game::NoteBurst>();
    burst.spread = t.noteSpread;
    burst.impulse = t.noteImpulse;
    anchor->addComponent<Lifetime>(2);   // only its switching on matters: the notes leave then
    for (int i = 0; i < t.noteCount; ++i) {
        PowerObjectSpec s;
        s.name = objectName(b, "Note", false) + " " + std::to_string(i + 1);
        s.parent = poolRoot(b);
        s.lifeSteps = t.noteLife;
        s.mass = t.noteMass;
        s.gravityScale = t.noteGravity;
        s.hits = true;
        s.hit = t.noteHit;
        s.look.colliders = {circleCollider(0.5f, {0, 0})};
        SceneObject* note = buildPowerObject(b, s);
        notePicture(*note, t.noteColor, b.red());
        burst.notes.push_back(note);
    }
    anchor->setActive(false);
    return anchor;
}

} // namespace

PieceLook guitarPicture() { return guitarTuning().mainLook; }

void buildGuitar(const WeaponBuild& b) {
    const GuitarTuning t;
    const bool red = b.red();
    PlainPieces pieces = buildPlainPieces(b, guitarTuning());
    auto& guitar = addDriver<game::Guitarre>(b, pieces.main, t.maniment);
    guitar.Cooldown = t.readyAfter;
    guitar.symboleUlt = &addPart(*pieces.main.object, glow(disc(t.indicatorDiameter, t.soundHole, Ink::White, 4)),
                                 game::Guitarre::kIndicator[0], red);
    guitar.Laser = buildLaser(b, t);
    guitar.UpSouffle = buildUpdraft(b, t);
    guitar.RandomAttackNote = buildNotes(b, t);
    guitar.PowerAbilityATTACK = b.clip("guitarlaser");
    guitar.PowerAbilityMONTE = b.clip("guitarupdraft");
    guitar.PowerAbilitySTAGNE = b.clip("guitarnotes");
}

} // namespace content::weapons
