// The bow (row 7): the bow with its string, the side's arrows and the splinters an arrow
// leaves where it retires.
#include <cmath>

#include "content/weapons/WeaponKit.h"
#include "engine/core/Assert.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/shooters/Arc.h"
#include "game/weapons/shooters/arrow.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct BowTuning {
    // The bow hangs from the hand at its grip and aims along its +y, the way its arrows leave;
    // the steering holds it to the aim within some 20 degrees while the fighter runs, the
    // angular drag keeping it from swinging about it.
    BodyTuning body{0.4f, 0.3f, 0.3f, 6.0f};
    HitTuning hit{0.03f, 2.0f, 1.6f, 1.4f, 1.4f};   // the bow itself, swung
    float maniment = 1500;
    float aim = -90;                // pointing ahead of the fighter
    // The stave: an arc whose middle (the grip's) lies ahead of the hand and whose tips
    // curve back past it; the string joins the tips.
    float staveHalfSpan = 1.15f;
    float staveMiddle = 0.32f;      // y of the stave's middle
    float tipsBack = -0.32f;        // y of the tips (and the string at rest)
    float staveWidth = 0.22f;       // at the middle, tapering to 40 % at the tips
    float stringWidth = 0.04f;
    Color stringColour{0.95f, 0.93f, 0.85f, 1};
    // The arrow: launch, pool, life.
    float Speed = 2.5f;             // with an arrow of 0.1 and the factor 1.23: 31 units a second
    float bulletSpeedX = 0;         // no sideways part
    float dash = 70;                // impulse on the torso: a dash of a few units
    int arrows = 6;                 // per side: at most three fly at once at one shot every 50 steps
    int arrowLife = 150;            // an arrow that touches nothing retires after 3 s
    float arrowFallsOut = -25;      // below every arena's ground and abyss line: fallen off
    float arrowMass = 0.1f;
    float arrowGravity = 1.0f;
    HitTuning arrowHit{0.08f, 1.6f, 1.8f, 1.4f, 1.4f};
    float angleRot = 90;            // the arrow's sprite points along its +y
    int splinterLife = 25;
};

Vec2 onStave(const BowTuning& t, float u, float offset) {
    // u from -1 to 1 along the stave; a circle arc through the middle and the tips.
    const float sag = t.staveMiddle - t.tipsBack;
    const float half = std::atan2(sag, t.staveHalfSpan) * 2;   // half the arc's angle
    const float radius = t.staveHalfSpan / std::sin(half);
    const float centreY = t.staveMiddle - radius;
    const float a = u * half;
    const float r = radius + offset;
    return {r * std::sin(a), centreY + r * std::cos(a)};
}

PieceLook bowLook(const BowTuning& t) {
    std::vector<Vec2> stave;
    constexpr int kSteps = 12;
    for (int i = 0; i <= kSteps; ++i) {
        float u = -1 + 2 * float(i) / kSteps;
        stave.push_back(onStave(t, u, t.staveWidth * 0.5f * (1 - 0.6f * std::fabs(u))));
    }
    for (int i = kSteps; i >= 0; --i) {
        float u = -1 + 2 * float(i) / kSteps;
        stave.push_back(onStave(t, u, -t.staveWidth * 0.5f * (1 - 0.6f * std::fabs(u))));
    }
    const Vec2 tipL = onStave(t, -1, 0), tipR = onStave(t, 1, 0);
    PieceLook look;
    look.parts = {
        // The arrow on the rest, shown while the string is drawn (the bow's first sprite).
        box({0.08f, 1.35f}, {0, 0.38f}, Ink::Wood, 1),
        poly(std::vector<Vec2>{{-0.13f, 1.0f}, {0.13f, 1.0f}, {0, 1.3f}}, Ink::Steel, 1),
        poly(stave, Ink::Side, 2),                     // the stave: coloured by its state
        rounded({0.2f, 0.5f}, {0, 0.18f}, 0.08f, Ink::Wood, 3),   // the grip, from the hand to the stave
        disc(0.12f, tipL, Ink::Gold, 3),
        disc(0.12f, tipR, Ink::Gold, 3),
    };
    // The stave and the arrow ahead of the grip: the bow's weight lies ahead of the hand, so
    // that steering turns its +y to the aim.
    look.colliders = {boxCollider({t.staveHalfSpan * 1.8f, 0.3f}, {0, t.staveMiddle - 0.12f}),
                      boxCollider({0.14f, 1.3f}, {0, 0.6f})};
    return look;
}

PowerObjectSpec arrowSpec(const BowTuning& t) {
    PowerObjectSpec s;
    s.name = "Fleche";
    s.look.parts = {box({0.1f, 1.4f}, {0, 0}, Ink::Wood), poly({{-0.17f, 0.64f}, {0.17f, 0.64f}, {0, 1.02f}}, Ink::Steel, 1),
                    poly({{-0.22f, -0.8f}, {0, -0.42f}, {0.22f, -0.8f}, {0, -0.6f}}, Ink::Side, 1)};
    s.look.colliders = {boxCollider({0.1f, 1.5f}, {0, 0.05f})};
    s.lifeSteps = t.arrowLife;
    s.mass = t.arrowMass;
    s.gravityScale = t.arrowGravity;
    s.hits = true;
    s.hit = t.arrowHit;
    return s;
}

// The splinters left where an arrow retires: a root object of the pools, since the arrow is
// switched off when it shows them.
SceneObject* splinters(const WeaponBuild& b, const BowTuning& t, const std::string& name) {
    SceneObject* o = b.scene.createObject(name, poolRoot(b));
    auto& p = o->addComponent<ParticleSystem>();
    p.burstOnPlay = 14;
    p.playOnEnable = true;
    p.maxParticles = 16;
    p.startSpeed = 4.5f;
    p.startSize = 0.16f;
    p.endSize = 0.04f;
    p.startLifetime = 0.35f;
    p.gravity = 9;
    p.startColor = inkColor(Ink::SideLight, b.red());
    p.endColor = inkColor(Ink::Wood, b.red()).withAlpha(0);
    p.sortingOrder = kWeaponOrder + 2;
    o->addComponent<Lifetime>(t.splinterLife);
    o->setActive(false);
    return o;
}

} // namespace

PieceLook bowPicture() { return bowLook(BowTuning{}); }

void buildBow(const WeaponBuild& b) {
    const BowTuning t;
    const PieceLook look = bowLook(t);
    const FighterRefs& f = b.side.own;
    Piece piece = buildPiece(b, {"Arc", false, &look, t.body, t.hit, Mount::Hands, t.aim});
    SceneObject* o = piece.object;
    fillSlot(b, {&W::Arc1, &W::Arc2}, o);
    const std::vector<SpriteRenderer*> sprites = o->getComponents<SpriteRenderer>();

    // The string's ends at the stave's tips, and the string itself.
    auto end = [&](const char* name, float u) {
        SceneObject* e = b.scene.createObject(name, o);
        Vec2 at = onStave(t, u, 0);
        e->transform().setLocalPosition({b.red() ? -at.x : at.x, at.y, 0});
        return e;
    };
    SceneObject* fil = b.scene.createObject("Fil", o);
    auto& string = fil->addComponent<LineRenderer>();
    string.useWorldSpace = true;
    string.setPositionCount(3);
    string.startWidth = string.endWidth = t.stringWidth;
    string.startColor = string.endColor = t.stringColour;
    string.sortingOrder = kWeaponOrder + 1;

    auto& bow = addDriver<game::Arc>(b, piece, t.maniment);
    bow.AttachFil1 = end("AttachFil1", -1);
    bow.AttachFil2 = end("AttachFil2", 1);
    bow.ArcFil = &string;
    DUEL_ASSERT(sprites.size() >= 3, "the bow's looks start with the loaded arrow and the stave");
    bow.gunsprite = sprites[2];
    bow.LoadedArrow = {sprites[0], sprites[1]};
    bow.Speed = t.Speed;
    bow.BulletSpeed = {t.bulletSpeedX, t.Speed};
    bow.dash = t.dash;
    bow.AvantBras = f.offForearm;
    bow.Bras = f.offHand;
    bow.AvantBras2 = f.forearm;
    bow.BrasCorrection = f.forearm;   // its elbow: the bow arm held straight
    bow.PlayerParent = f.root;
    bow.Corps = f.torso ? f.torso->gameObject() : nullptr;
    bow.PowerAbility = b.clip("bowdraw");
    bow.DashSound = b.clip("bowdash");

    bow.SuperBullet = buildPool(b, arrowSpec(t), t.arrows, b.red() ? &b.manager.FlecheRouge : &b.manager.FlecheBLeu);
    const std::string side = b.red() ? " Rouge " : " Bleu ";
    int k = 0;
    for (SceneObject* a : bow.SuperBullet.objects()) {
        auto& flight = a->addComponent<game::arrow>();
        flight.angleRot = t.angleRot;
        flight.fallsOutBelow = t.arrowFallsOut;
        flight.shootExplosion = splinters(b, t, "Fleche Eclats" + side + std::to_string(++k));
    }
}

} // namespace content::weapons
