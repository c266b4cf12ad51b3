// The infinity gauntlet (row 23): an armoured glove with a crystal on its back lit in the
// colour of the power it holds, and the six powers: a barrier, a black hole, a rain of
// crystal blocks over the other fighter, a slow-down zone, the confusion (stars round the other
// fighter's head) and a ray.
#include <cmath>
#include <string>
#include <vector>

#include "content/weapons/WeaponKit.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Effector.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arenas/hazards/DestroyOnHit.h"
#include "game/arenas/hazards/MeteoreApparition.h"
#include "game/Layers.h"
#include "game/weapons/powers/InfinityGauntlet.h"
#include "game/weapons/powers/PowerSound.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;
using game::InfinityGauntlet;

struct InfinityGauntletTuning {
    BodyTuning body{0.7f, 0.3f, 0.4f, 2.0f};
    HitTuning hit{0.06f, 2.0f, 1.8f, 1.4f, 1.4f};
    float maniment = 260;
    int readyAfter = 100;          // Cooldown at the start: ready when the fight's weapons may arm
    Vec2 crystalAt{0, 0.62f};
    float crystalSize = 0.42f;
    // Every power object is out of the fight again before the 200 steps of the cool-down end.
    // The barrier: a disc of 3.4 units that the other side cannot pass, for 3 s.
    float barrierDiameter = 3.4f;
    int barrierLife = 150;
    // The black hole: sent along the gauntlet at 20 units/s, slowing; it pulls every part of the
    // other fighter within 5 units towards it (a force of 70 on each) for 3 s.
    float holeMass = 0.5f;
    float holeDrag = 1.2f;
    float holeDiameter = 0.9f;
    float holePull = -70;
    float holeReach = 5;
    int holeLife = 150;
    HitTuning holeHit{0.06f, 1.6f, 1.6f, 1.2f, 1.2f};
    // The rain: a block every 0.4 s (and one at once) within 3 units either side of the other
    // fighter, from a height of 20.
    float rainEvery = 0.4f;
    int rainBlocks = 8;
    float rainRange = 3;
    float rainHeight = 20;
    float blockSize = 0.8f;
    float blockMass = 1.2f;
    int blockLife = 150;
    HitTuning blockHit{0.09f, 2.0f, 2.0f, 1.6f, 1.6f};
    // The slow-down zone: 8 units across for 3 s; the other side's parts and weapon in it are
    // dragged hard.
    float zoneDiameter = 8;
    float zoneDrag = 7;
    float zoneAngularDrag = 5;
    int zoneLife = 150;
    // The ray: the impulse of 300 along the aim sends it at 75 units/s.
    float rayMass = 4;
    float rayDiameter = 0.6f;
    int rayLife = 32;   // 48 units: across the arena, and gone before it leaves the play area
    HitTuning rayHit{0.12f, 2.4f, 2.2f, 1.8f, 1.8f};
    // The confusion's stars, over the other fighter's head.
    float signHeight = 0.95f;
    float signRadius = 0.55f;
};

const Color kHoleRim{0.62f, 0.3f, 1.0f};
const Color kRainBlock{0.85f, 0.35f, 0.95f};
const Color kZone{0.35f, 1.0f, 0.45f};
const Color kRay{1.0f, 0.55f, 0.1f};
const Color kStar{1.0f, 0.92f, 0.25f};

PlainTuning infinityGauntletTuning() {
    const InfinityGauntletTuning g;
    PlainTuning t;
    t.base = "Gauntlet";
    t.main = {&W::Gauntlet1, &W::Gauntlet2};
    t.body = g.body;
    t.hit = g.hit;
    t.maniment = g.maniment;
    t.mainLook.parts = {rounded({0.62f, 0.55f}, {0, 0.05f}, 0.1f, Ink::SteelDark), rounded({0.85f, 0.7f}, {0, 0.65f}, 0.18f, Ink::Gold, 1),
                    box({0.85f, 0.12f}, {0, 0.9f}, Ink::Side, 2), box({0.85f, 0.12f}, {0, 0.38f}, Ink::Side, 2),
                    rounded({0.17f, 0.5f}, {-0.3f, 1.15f}, 0.08f, Ink::Gold, 2), rounded({0.17f, 0.6f}, {-0.1f, 1.2f}, 0.08f, Ink::Gold, 2),
                    rounded({0.17f, 0.58f}, {0.1f, 1.19f}, 0.08f, Ink::Gold, 2), rounded({0.17f, 0.46f}, {0.3f, 1.12f}, 0.08f, Ink::Gold, 2),
                    disc(g.crystalSize + 0.12f, g.crystalAt, Ink::Dark, 3)};
    t.mainLook.colliders = {boxCollider({0.85f, 1.4f}, {0, 0.65f})};
    return t;
}

std::vector<Vec2> diamond(float size, Vec2 at) {
    const float h = size * 0.5f;
    return {{at.x, at.y - h}, {at.x + h * 0.75f, at.y}, {at.x, at.y + h}, {at.x - h * 0.75f, at.y}};
}

ParticleSystem& swirl(SceneObject& o, int rate, float speed, float life, float size, float radius, Color start, Color end) {
    auto& ps = o.addComponent<ParticleSystem>();
    ps.maxParticles = 64;
    ps.loop = true;
    ps.playOnEnable = true;
    ps.rateOverTime = float(rate);
    ps.startSpeed = speed;
    ps.speedRandomness = 0.4f;
    ps.spawnRadius = radius;
    ps.startLifetime = life;
    ps.startSize = size;
    ps.endSize = 0;
    ps.startColor = start;
    ps.endColor = end;
    ps.sortingOrder = kWeaponOrder + 4;
    return ps;
}

void sounds(SceneObject& o, const WeaponBuild& b, const char* clip, float volume = 1) {
    auto& s = o.addComponent<game::PowerSound>();
    s.clip = b.clip(clip);
    s.volume = volume;
}

PowerObjectSpec powerSpec(const WeaponBuild& b, const char* base, int life) {
    PowerObjectSpec s;
    s.name = objectName(b, base, false);
    s.parent = poolRoot(b);
    s.lifeSteps = life;
    s.gravityScale = 0;
    return s;
}

SceneObject* buildBarrier(const WeaponBuild& b, const InfinityGauntletTuning& t) {
    PowerObjectSpec s = powerSpec(b, "Protection", t.barrierLife);
    s.type = BodyType::Kinematic;
    s.look.colliders = {circleCollider(t.barrierDiameter, {0, 0})};
    SceneObject* o = buildPowerObject(b, s);
    const bool red = b.red();
    const Color side = inkColor(Ink::Side, red);
    addPart(*o, glow(disc(t.barrierDiameter, {0, 0}, Ink::Side, -3)), lerp(side, Color::white(), 0.5f).withAlpha(0.22f), red);
    addPart(*o, glow(ring(t.barrierDiameter, 0.14f, {0, 0}, Ink::Side, 6)), lerp(side, Color::white(), 0.3f).withAlpha(0.9f), red);
    addPart(*o, glow(ring(t.barrierDiameter * 0.8f, 0.05f, {0, 0}, Ink::White, 6)), Color(1, 1, 1, 0.45f), red);
    addPart(*o, glow(disc(0.5f, {-t.barrierDiameter * 0.22f, t.barrierDiameter * 0.24f}, Ink::White, 7)), Color(1, 1, 1, 0.5f), red);
    sounds(*o, b, "protection");
    return o;
}

SceneObject* buildBlackHole(const WeaponBuild& b, const InfinityGauntletTuning& t) {
    PowerObjectSpec s = powerSpec(b, "TrouNoir", t.holeLife);
    s.mass = t.holeMass;
    s.linearDrag = t.holeDrag;
    s.hits = true;
    s.hit = t.holeHit;
    s.look.colliders = {circleCollider(t.holeDiameter, {0, 0})};
    SceneObject* o = buildPowerObject(b, s);
    const bool red = b.red();
    addPart(*o, glow(disc(t.holeReach * 2, {0, 0}, Ink::Dark, -4)), kHoleRim.withAlpha(0.08f), red);
    addPart(*o, glow(disc(t.holeDiameter * 2.6f, {0, 0}, Ink::Dark, 3)), kHoleRim.withAlpha(0.35f), red);
    addPart(*o, glow(ring(t.holeDiameter * 1.7f, 0.12f, {0, 0}, Ink::Side, 4)), kHoleRim, red);
    addPart(*o, glow(disc(t.holeDiameter * 1.35f, {0, 0}, Ink::Dark, 5)), Color(0.02f, 0.0f, 0.05f, 1), red);
    // Matter falling in: particles from the rim drift inwards and fade.
    SceneObject* dust = b.scene.createObject("TrouNoir Dust", o);
    auto& ps = swirl(*dust, 50, -2.2f, 0.6f, 0.2f, t.holeDiameter * 1.8f, Color(0.85f, 0.7f, 1, 0.9f), kHoleRim.withAlpha(0));
    ps.coneAngle = 360;
    // The pull.
    SceneObject* field = b.scene.createObject("TrouNoir Pull", o);
    field->setLayer(b.weaponLayer());
    auto& area = field->addComponent<CircleCollider>(t.holeReach);
    area.setTrigger(true);
    area.setUsedByEffector(true);
    auto& pull = field->addComponent<PointEffector>();
    pull.forceMode = EffectorForceMode::Constant;
    pull.forceMagnitude = t.holePull;
    pull.colliderMask = layerBit(b.enemyPartsLayer());
    sounds(*o, b, "blackhole");
    return o;
}

// The rain's block: a crystal that falls on the other fighter and breaks where it lands.
Template rainBlock(const WeaponBuild& b, const InfinityGauntletTuning& t) {
    // The block is made when the rain starts (its pool is filled then), after this build has
    // returned: the side's values are copied, not referred to.
    WeaponSide side = b.side;
    game::WeaponManager* manager = &b.manager;
    return [side, manager, t](Scene& scene, SceneObject* parent) {
        const WeaponBuild wb{scene, *manager, side};
        PowerObjectSpec s = powerSpec(wb, "Meteore Gantelet", t.blockLife);
        s.parent = parent;
        s.mass = t.blockMass;
        s.gravityScale = 1;
        s.hits = true;
        s.hit = t.blockHit;
        s.look.colliders = {boxCollider({t.blockSize, t.blockSize}, {0, 0})};
        SceneObject* o = buildPowerObject(wb, s);
        const bool red = side.red;
        addPart(*o, glow(Part{Shape::gradient({t.blockSize * 0.8f, 2.4f}, kRainBlock.withAlpha(0), kRainBlock.withAlpha(0.55f)),
                              Ink::Side, -1}),
                Color::white(), red);
        addPart(*o, poly(diamond(t.blockSize * 1.25f, {0, 0}), Ink::Dark, 1), kRainBlock, red);
        addPart(*o, glow(poly(diamond(t.blockSize * 0.6f, {-0.06f, 0.08f}), Ink::White, 2)), Color(1, 0.85f, 1, 0.8f), red);
        o->addComponent<game::DestroyOnHit>();
        sounds(*o, wb, "objectrain", 0.6f);
        return o;
    };
}

game::MeteoreApparition* buildRain(const WeaponBuild& b, const InfinityGauntletTuning& t) {
    // It rains over the other fighter: the spawner rides on its torso.
    SceneObject* over = b.side.enemy.torso ? b.side.enemy.torso->gameObject() : nullptr;
    SceneObject* o = b.scene.createObject(objectName(b, "MeteorLOL", false), over);
    auto& rain = o->addComponent<game::MeteoreApparition>();
    rain.Enable = false;
    rain.fireTime = t.rainEvery;
    rain.pooledAmount = t.rainBlocks;
    rain.MinPosition = over ? -t.rainRange : -12;
    rain.MaxPosition = over ? t.rainRange : 12;
    rain.dropHeight = t.rainHeight;
    rain.bloc = rainBlock(b, t);
    return &rain;
}

SceneObject* buildZone(const WeaponBuild& b, const InfinityGauntletTuning& t) {
    PowerObjectSpec s = powerSpec(b, "Ralentissement", t.zoneLife);
    s.type = BodyType::Kinematic;
    SceneObject* o = buildPowerObject(b, s);
    const bool red = b.red();
    auto& area = o->addComponent<CircleCollider>(t.zoneDiameter * 0.5f);
    area.setTrigger(true);
    area.setUsedByEffector(true);
    auto& slow = o->addComponent<AreaEffector>();
    slow.drag = t.zoneDrag;
    slow.angularDrag = t.zoneAngularDrag;
    slow.colliderMask = layerBit(b.enemyPartsLayer()) | layerBit(game::layers::weapon(!red));
    addPart(*o, glow(disc(t.zoneDiameter, {0, 0}, Ink::Side, -4)), kZone.withAlpha(0.16f), red);
    addPart(*o, glow(ring(t.zoneDiameter, 0.12f, {0, 0}, Ink::Side, 5)), kZone.withAlpha(0.8f), red);
    addPart(*o, glow(ring(t.zoneDiameter * 0.62f, 0.06f, {0, 0}, Ink::Side, 5)), kZone.withAlpha(0.45f), red);
    // A clock's hands at its centre.
    addPart(*o, glow(box({0.1f, 1.1f}, {0, 0.45f}, Ink::White, 6)), kZone.withAlpha(0.7f), red);
    addPart(*o, glow(box({0.8f, 0.1f}, {0.32f, 0}, Ink::White, 6)), kZone.withAlpha(0.7f), red);
    SceneObject* motes = b.scene.createObject("Ralentissement Motes", o);
    auto& ps = swirl(*motes, 20, 0.3f, 1.6f, 0.22f, t.zoneDiameter * 0.45f, kZone.withAlpha(0.8f), kZone.withAlpha(0));
    ps.coneAngle = 360;
    sounds(*o, b, "slowdown");
    return o;
}

SceneObject* buildRay(const WeaponBuild& b, const InfinityGauntletTuning& t) {
    PowerObjectSpec s = powerSpec(b, "Rayon", t.rayLife);
    s.mass = t.rayMass;
    s.hits = true;
    s.hit = t.rayHit;
    s.look.colliders = {circleCollider(t.rayDiameter, {0, 0})};
    SceneObject* o = buildPowerObject(b, s);
    const bool red = b.red();
    addPart(*o, glow(disc(t.rayDiameter * 2.8f, {0, 0}, Ink::Gold, 4)), kRay.withAlpha(0.3f), red);
    addPart(*o, glow(disc(t.rayDiameter * 1.4f, {0, 0}, Ink::Gold, 5)), kRay, red);
    addPart(*o, glow(disc(t.rayDiameter * 0.6f, {0, 0}, Ink::White, 6)), Color(1, 0.95f, 0.75f, 1), red);
    SceneObject* trail = b.scene.createObject("Rayon Trail", o);
    auto& ps = swirl(*trail, 120, 0.4f, 0.3f, 0.5f, 0.1f, kRay.withAlpha(0.9f), Color(1, 0.2f, 0.05f, 0));
    ps.coneAngle = 360;
    sounds(*o, b, "ray");
    return o;
}

// Stars circling over the confused fighter's head.
SceneObject* buildConfusionSign(const WeaponBuild& b, const InfinityGauntletTuning& t) {
    SceneObject* head = b.side.enemy.head ? b.side.enemy.head->gameObject() : nullptr;
    if (!head) return nullptr;
    SceneObject* o = b.scene.createObject(objectName(b, "Confusion", false), head);
    o->transform().setLocalPosition({0, t.signHeight, 0});
    const bool red = b.red();
    addPart(*o, glow(ring(t.signRadius * 2.3f, 0.05f, {0, 0}, Ink::White, 8)), kStar.withAlpha(0.55f), red);
    for (int i = 0; i < 3; ++i) {
        const float a = float(i) * 2 * kPi / 3;
        const Vec2 at{std::cos(a) * t.signRadius, std::sin(a) * t.signRadius * 0.45f};
        std::vector<Vec2> star;
        for (int k = 0; k < 10; ++k) {
            const float r = (k % 2 == 0) ? 0.22f : 0.09f, ak = float(k) * kPi / 5;
            star.push_back({at.x + std::sin(ak) * r, at.y + std::cos(ak) * r});
        }
        addPart(*o, poly(star, Ink::Dark, 9), kStar, red);
    }
    sounds(*o, b, "confusion");
    o->setActive(false);
    return o;
}

} // namespace

PieceLook infinityGauntletPicture() {
    PieceLook look = infinityGauntletTuning().mainLook;
    const InfinityGauntletTuning t;
    look.parts.push_back(poly(diamond(t.crystalSize * 1.3f, t.crystalAt), Ink::Side, 4));
    return look;
}

void buildInfinityGauntlet(const WeaponBuild& b) {
    const InfinityGauntletTuning t;
    const bool red = b.red();
    PlainPieces pieces = buildPlainPieces(b, infinityGauntletTuning());
    SceneObject& glove = *pieces.main.object;
    auto& gauntlet = addDriver<InfinityGauntlet>(b, pieces.main, t.maniment);
    gauntlet.Cooldown = t.readyAfter;
    gauntlet.ImageCrystale = &addPart(glove, poly(diamond(t.crystalSize * 1.3f, t.crystalAt), Ink::Dark, 4), InfinityGauntlet::kSpent, red);
    gauntlet.ImageReflet = &addPart(glove, glow(poly(diamond(t.crystalSize * 2.1f, t.crystalAt), Ink::White, 2)), Color::clear(), red);
    gauntlet.DirCode = b.side.own.driver;
    gauntlet.Protection = buildBarrier(b, t);
    gauntlet.TrouNoir = buildBlackHole(b, t);
    gauntlet.MeteorLOL = buildRain(b, t);
    gauntlet.Ralentissement = buildZone(b, t);
    gauntlet.Rayon = buildRay(b, t);
    gauntlet.ConfusionSign = buildConfusionSign(b, t);
    gauntlet.PowerAbility = b.clip("infinitysnap");
}

} // namespace content::weapons
