// The saw (row 18): a motor housing in the side's colour with a gear symbol, the toothed blade
// on its own object (so the power can stretch it), and the grip in the other hand. The power's
// blade is five times as long: the teeth stretch with it.
#include <cmath>

#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "game/Layers.h"
#include "game/weapons/melee/SCi.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct SawTuning {
    BodyTuning body;
    HitTuning hit{0.07f, 2.0f, 1.8f, 1.4f, 1.4f};
    float maniment = 260;        // steers the arm that holds the saw
    float bladeFrom = 0.45f;     // where the blade leaves the housing
    Vec2 symbolAt{0, 0.12f};     // on the housing
};

// The blade in its own units: from its root at the housing (y 0) to its tip.
PieceLook bladeLook() {
    std::vector<Vec2> blade{{-0.28f, 0}, {0.28f, 0}, {0.2f, 2.05f}};
    for (int i = 0; i < 9; ++i) {
        float y = 2.05f - 0.22f * float(i);
        blade.push_back({-0.05f, y - 0.02f});
        blade.push_back({-0.2f - 0.01f * float(i), y - 0.11f});
    }
    PieceLook l;
    l.parts = {poly(blade, Ink::Steel, 0), glow(box({0.06f, 1.8f}, {0.08f, 1.0f}, Ink::SteelDark, 1))};
    l.colliders = {boxCollider({0.5f, 2.05f}, {0, 1.02f})};
    return l;
}

PlainTuning sawLook() {
    PlainTuning t;
    t.base = "Scie";
    t.main = {&W::Scie1, &W::Scie2};
    t.second = {&W::Scie11, &W::Scie22};
    t.mainLook.parts = {rounded({0.5f, 0.64f}, {0, 0.12f}, 0.2f, Ink::Side, 1)};
    t.mainLook.colliders = {boxCollider({0.5f, 0.64f}, {0, 0.12f})};
    t.secondLook.parts = {rounded({0.4f, 0.5f}, {0, 0.1f}, 0.18f, Ink::SideDark)};
    t.secondLook.colliders = {boxCollider({0.4f, 0.5f}, {0, 0.1f})};
    return t;
}

PieceLook gearSymbol() {
    std::vector<Vec2> gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        float a = kPi * float(i) / float(teeth);
        float r = i % 2 ? 0.13f : 0.19f;
        gear.push_back({r * std::cos(a), r * std::sin(a)});
    }
    PieceLook l;
    l.parts = {poly(gear, Ink::Side), glow(disc(0.09f, {0, 0}, Ink::Dark, 1))};
    return l;
}

} // namespace

PieceLook sawPicture() {
    PieceLook picture = sawLook().mainLook;
    const float from = SawTuning{}.bladeFrom;
    for (Part p : bladeLook().parts) {
        p.shape.offset.y += from;
        for (Vec2& q : p.shape.points) q.y += from;
        picture.parts.push_back(p);
    }
    return picture;
}

void buildSaw(const WeaponBuild& b) {
    const SawTuning t;
    PlainTuning look = sawLook();
    look.body = t.body;
    look.hit = t.hit;
    PlainPieces pieces = buildPlainPieces(b, look);
    SceneObject& o = *pieces.main.object;

    SceneObject* blade = b.scene.createObject("Lame", &o);
    blade->setTag(game::tags::Weapon);
    blade->setLayer(o.layer());
    blade->transform().setLocalPosition({0, t.bladeFrom, 0});
    addLook(*blade, bladeLook(), b.red());

    const FighterRefs& f = b.side.own;
    auto& s = addDriver<game::SCi>(b, pieces.main, t.maniment);
    s.isBlue = !b.red();
    s.symboleUlt = buildSymbol(b, o, t.symbolAt, gearSymbol());
    s.Bras = f.forearm ? f.forearm->getComponent<RigidBody>() : nullptr;
    s.AutreBras = f.offForearm ? f.offForearm->getComponent<RigidBody>() : nullptr;
    s.Corps = f.torso;
    s.PowerAbility = b.clip("sawrev");
}

} // namespace content::weapons
