// The skin asset, the pictures by number, and the dressing of a fighter or preview: the face
// on the head, a ChangeBodyPart on every part, the wings holder and the accessories.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/Palette.h"
#include "content/appearance/Looks.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/SceneNames.h"
#include "game/menus/ChangeBodyPart.h"
#include "game/menus/SpriteLook.h"
#include "game/menus/WingsSelection.h"
#include "game/weapons/WeaponMarkers.h"

namespace content::appearance {
namespace {

using eng::SceneObject;
using eng::SpriteRenderer;
using eng::Vec2;

// The round ends reach half a width past each joint, so neighbouring limbs overlap there: joints
// 10 apart with width 4 give a capsule 14 long.
Vec2 capsuleBetween(float width, Vec2 a, Vec2 b) { return {width, distance(a, b) + width}; }

// Decides whether cached pictures can be reused, by exact comparison without tolerance. A measure
// added to BodyMeasures must be compared here too, or bodies that differ only in it would share
// the pictures of whichever was made first.
bool sameMeasures(const BodyMeasures& a, const BodyMeasures& b) {
    auto same = [](Vec2 x, Vec2 y) { return x == y; };
    return a.head == b.head && a.hand == b.hand && a.backHand == b.backHand && a.eye == b.eye && same(a.torso, b.torso) &&
           same(a.hips, b.hips) && same(a.upperArm, b.upperArm) && same(a.forearm, b.forearm) &&
           same(a.backUpperArm, b.backUpperArm) && same(a.backForearm, b.backForearm) && same(a.thigh, b.thigh) &&
           same(a.shin, b.shin);
}

// Each skin row adds one entry to all four lists, so one index means the same skin in each of
// them. The outline width is drawn into the outline pictures, which is why playSkin keeps it as
// part of its key.
std::shared_ptr<const game::PlaySkin> makePlaySkin(const BodyMeasures& m, float outlineWidth) {
    auto skin = std::make_shared<game::PlaySkin>();
    for (const SkinRow& row : skinRows()) {
        skin->playerOutfits.push_back(outfitOf(row.look, m));
        skin->playerOutfitsOutline.push_back(outlineOf(row.look, m, outlineWidth));
        eng::Vec3 face{row.look.faceOffset.x, row.look.faceOffset.y, 0};
        skin->positons.push_back(face);
        skin->_facePosGameplay.push_back(face);
    }
    // The arenas draw their backgrounds themselves; the asset carries none.
    return skin;
}

// The pictures of every wings and accessory for one body shape, made at its first use and
// kept for the run: every round's fighters show them.
struct LookPictures {
    BodyMeasures m;
    // In the order of wingsRows() and accessoryRows(); dress picks from them by row index.
    std::vector<std::shared_ptr<const game::Sprite>> wings, accessories;
};

const LookPictures& lookPictures(const BodyMeasures& m) {
    // Held through unique_ptr so that a returned reference stays valid when a later body shape
    // makes the vector grow.
    static std::vector<std::unique_ptr<LookPictures>> made;
    for (const auto& e : made)
        if (sameMeasures(e->m, m)) return *e;
    auto e = std::make_unique<LookPictures>();
    e->m = m;
    for (const WingsRow& row : wingsRows()) e->wings.push_back(std::make_shared<const game::Sprite>(wingsOf(row.look, m)));
    for (const AccessoryRow& row : accessoryRows()) e->accessories.push_back(std::make_shared<const game::Sprite>(accessoryOf(row.look, m)));
    made.push_back(std::move(e));
    return *made.back();
}

// dress creates all its objects through this, so each one gets the layer of the spec.
SceneObject* child(eng::Scene& scene, SceneObject* parent, std::string name, int layer) {
    SceneObject* o = scene.createObject(std::move(name), parent);
    o->setLayer(layer);
    return o;
}

// The two sides use different marker types with the same fields, hence the template; dress picks
// the type from spec.red.
template <class Marker> void mark(SceneObject& o, const AccessoryInfo& info) {
    auto& m = o.addComponent<Marker>();
    m.num = info.number;
    m.UnlockNum = info.unlockNum;
    m.Accessible = false;   // the world-space menu's lock logic opens it
}

} // namespace

eng::Color sideColor(bool red) { return red ? palette::Red : palette::Blue; }

// Limb lengths come from the joint distances in the standing pose, so a change to that pose also
// changes the pictures. The back arm has measures of its own, while the legs have one set that
// both share.
BodyMeasures bodyMeasures(const FighterTuning& t) {
    const StandingPose p = standingPose(t);
    BodyMeasures m;
    m.head = t.headDiameter;
    m.hand = t.handDiameter;
    // The back hand is a tenth smaller: a diameter of 10 becomes 9.
    m.backHand = t.handDiameter * 0.9f;
    m.eye = t.eyeDiameter;
    m.torso = capsuleBetween(t.torsoWidth, p.neck, p.waist);
    m.hips = capsuleBetween(t.torsoWidth, p.waist, p.hip);
    m.upperArm = capsuleBetween(t.limbWidth, p.shoulder, p.elbow);
    m.forearm = capsuleBetween(t.limbWidth, p.elbow, p.wrist);
    m.backUpperArm = capsuleBetween(t.limbWidth, p.shoulder, p.backElbow);
    m.backForearm = capsuleBetween(t.limbWidth, p.backElbow, p.backWrist);
    m.thigh = capsuleBetween(t.limbWidth, p.hip, p.knee);
    m.shin = capsuleBetween(t.limbWidth, p.knee, p.foot);
    return m;
}

std::shared_ptr<const game::PlaySkin> playSkin(const FighterTuning& t) {
    // One asset per body shape and outline, made at its first use and kept for the run.
    struct Entry {
        BodyMeasures m;
        float outline;
        std::shared_ptr<const game::PlaySkin> skin;
    };
    static std::vector<Entry> made;
    const BodyMeasures m = bodyMeasures(t);
    // The outline width counts here but not in lookPictures, because wings and accessories are
    // made without it.
    for (const Entry& e : made)
        if (e.outline == t.outlineWidth && sameMeasures(e.m, m)) return e.skin;
    made.push_back({m, t.outlineWidth, makePlaySkin(m, t.outlineWidth)});
    return made.back().skin;
}

// Wings are numbered from 0: with five rows, 0 to 4 are valid and any other number gives an empty
// Sprite. The picture is made anew on each call, not taken from the pictures kept for dress.
game::Sprite wingsPicture(int n, const FighterTuning& t) {
    const auto& rows = wingsRows();
    if (n < 0 || size_t(n) >= rows.size()) return {};
    return wingsOf(rows[size_t(n)].look, bodyMeasures(t));
}

game::Sprite accessoryPicture(int n, const FighterTuning& t) {
    const auto& rows = accessoryRows();
    // Accessories are numbered from 1, unlike wings: 1 is the first row, rows.size() the last, and
    // 0 gives an empty Sprite.
    if (n < 1 || size_t(n) > rows.size()) return {};
    return accessoryOf(rows[size_t(n - 1)].look, bodyMeasures(t));
}

// Adds the objects and components for one body and returns pointers to them. A missing head or
// torso is tolerated, and whatever would hang from it is left out. Nothing checks for an earlier
// dressing, so a second call on the same body adds a second set.
Dressing dress(eng::Scene& scene, const BodyObjects& body, const DressSpec& spec, const FighterTuning& t) {
    Dressing d;
    std::shared_ptr<const game::PlaySkin> skin = playSkin(t);
    const LookPictures& pictures = lookPictures(bodyMeasures(t));
    SceneObject* head = body.parts[kHead];
    SceneObject* torso = body.parts[kTorso];

    // The face: its own renderer on the head, above it.
    if (head) {
        d.face = child(scene, head, head->name() + " Visage", spec.layer);
        // A clear circle of diameter 0 shows nothing by itself; the renderer mainly fixes the
        // drawing order here. Wings and accessories start the same way.
        d.face->addComponent<SpriteRenderer>(eng::Shape::circle(0), eng::Color::clear(), spec.orderBase + kFaceOrder);
    }

    // Missing parts are skipped, so dressedParts holds only objects that exist and its positions
    // do not match the part indices.
    auto dressPart = [&](SceneObject* o, int index) {
        if (!o) return;
        auto& part = o->addComponent<game::ChangeBodyPart>();
        part.playerSkinsUpdated = skin;
        part.spriteInt = index;
        part.SceneName = spec.fight ? "Duel" : "Menu";
        part.PlayerName = spec.red ? "Online" : "";
        part.sideColor = spec.side;
        // The head is mirrored by its scale, and the face with it.
        part.mirrored = spec.mirrorParts && index != kHead && index != kFace;
        part.reserveLayers();
        d.dressedParts.push_back(o);
    };
    // The face is the object created above, not one of body.parts, so it is dressed apart from the
    // loop, which starts at the head.
    dressPart(d.face, kFace);
    for (int i = kHead; i < kBodyPartCount; ++i) dressPart(body.parts[i], i);
    // The second leg takes the indices of the first and so shares its pictures.
    dressPart(body.secondThigh, kThigh);
    dressPart(body.secondShin, kShin);

    // Wings and the torso's accessories hang from the upper torso, facing the fighter's way.
    const eng::Vec3 facing{spec.mirrorParts ? -1.0f : 1.0f, 1, 1};
    if (torso) {
        d.wingsHolder = child(scene, torso, spec.red ? game::names::WingsRed : game::names::WingsBlue, spec.layer);
        // Flipping the holder turns all the wings at once, so the single pairs need no mirroring
        // of their own.
        d.wingsHolder->transform().setLocalScale(facing);
        // An entry without renderer or picture, created ahead of the pairs. It is not put in
        // d.wings, so d.wings[i] still matches wings row i.
        child(scene, d.wingsHolder, "No Wings", spec.layer);
        for (size_t i = 0; i < wingsRows().size(); ++i) {
            const WingsRow& row = wingsRows()[i];
            SceneObject* w = child(scene, d.wingsHolder, std::string("Wings ") + row.info.name, spec.layer);
            w->addComponent<SpriteRenderer>(eng::Shape::circle(0), eng::Color::clear(), spec.orderBase + kBehind);
            auto& look = w->addComponent<game::SpriteLook>();
            look.sharedPicture = pictures.wings[i];
            look.sideColor = spec.side;
            // Every pair starts inactive, so a newly dressed body shows no wings until one is
            // switched on.
            w->setActive(false);
            d.wings.push_back(w);
        }
        // Added last, when the holder already has all its children.
        d.wingsHolder->addComponent<game::WingsSelection>();
    }

    SceneObject* torsoHolder = nullptr;
    if (torso) {
        torsoHolder = child(scene, torso, "Accessoires", spec.layer);
        torsoHolder->transform().setLocalScale(facing);
    }
    for (size_t i = 0; i < accessoryRows().size(); ++i) {
        const AccessoryRow& row = accessoryRows()[i];
        const bool onHead = row.info.anchor == Anchor::Head;
        // Head accessories hang from the head directly and follow its own mirroring; the others
        // need the holder that was scaled above.
        SceneObject* parent = onHead ? head : torsoHolder;
        // A skipped row leaves no gap in d.accessories, so without a head or torso its positions
        // no longer match the rows; the number in the marker still does.
        if (!parent) continue;
        // Head accessories share the face's order and torso fronts the torso's; any other anchor
        // goes behind, level with the wings.
        int order = spec.orderBase + (onHead                                    ? kFaceOrder
                                      : row.info.anchor == Anchor::TorsoFront ? kTorsoOrder
                                                                                : kBehind);
        SceneObject* a = child(scene, parent, row.info.name, spec.layer);
        a->addComponent<SpriteRenderer>(eng::Shape::circle(0), eng::Color::clear(), order);
        auto& look = a->addComponent<game::SpriteLook>();
        look.sharedPicture = pictures.accessories[i];
        look.sideColor = spec.side;
        a->addComponent<game::skin>();
        if (spec.red) mark<game::SkinRouge>(*a, row.info);
        else mark<game::SkinBleu>(*a, row.info);
        a->setActive(false);
        d.accessories.push_back(a);
    }
    return d;
}

} // namespace content::appearance
