/*
 * Builds menu pieces of two kinds. World pieces come from worldPiece, which makes a canvas slot
 * and a world object and ties them with a HudPin; buttons and labels then add plates, colliders
 * and text in units of the slot's height. Canvas pieces are UI elements whose images ignore
 * touches, so a button under them still gets its own. Pictures for both are lists of layers, which
 * uiPicture measures, turns and scales to fit a box.
 */
#include "content/menu/MenuKit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/Palette.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/match/HudPin.h"
#include "game/menus/PlaySkin.h"
#include "content/appearance/Appearance.h"

namespace content::menu {
namespace {

using eng::Color;
using eng::SceneObject;
using eng::Shape;
using eng::ShapeKind;
using eng::Vec2;

constexpr float kWorldZ = 10;   // under the camera at z -10: the world's plane

// Widens the box to take in p. The caller starts with lo above hi, so that the first point sets
// both.
void grow(Vec2& lo, Vec2& hi, Vec2 p) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
}

// The bounds of one layer's shape in the picture's units.
void bounds(const Shape& s, Vec2& lo, Vec2& hi) {
    // Polygons are measured by their points, since their extent lies there and not in size.
    // Outlines are not counted for any kind.
    if (s.kind == ShapeKind::Polygon) {
        for (Vec2 p : s.points) grow(lo, hi, s.offset + p);
        return;
    }
    // Circles and rings are as high as they are wide: size.x is the diameter on both axes and
    // size.y is ignored.
    const Vec2 half = s.kind == ShapeKind::Circle || s.kind == ShapeKind::Ring ? Vec2{s.size.x, s.size.x} * 0.5f
                                                                                : s.size * 0.5f;
    grow(lo, hi, s.offset - half);
    grow(lo, hi, s.offset + half);
}

} // namespace

// The slot carries the layout and the world object follows it, so move or resize the slot, not the
// object. A slot of 270 x 54 gives an aspect of 5: the piece is 5 local units wide and 1 high. A
// height of zero falls back to an aspect of 1 rather than dividing by it.
WorldPiece worldPiece(eng::Scene& scene, SceneObject* slotParent, SceneObject* worldParent, const std::string& name,
                      ui::Anchor a, Vec2 pos, Vec2 size) {
    WorldPiece p;
    p.slot = ui::element(scene, slotParent, name + " Slot", a, pos, size);
    p.object = scene.createObject(name, worldParent);
    p.object->transform().setLocalPosition({0, 0, kWorldZ});
    p.aspect = size.y > 0 ? size.x / size.y : 1;
    auto& pin = p.object->addComponent<game::HudPin>();
    pin.slot = p.slot->getComponent<eng::RectTransform>();
    // Keeps one scale for both axes; without it a wide slot would stretch text and round corners.
    pin.keepAspect = true;
    return p;
}

// Adds no collider, so the shape is decoration; a touch is met by the collider of the piece it
// sits on.
SceneObject* worldShape(eng::Scene& scene, SceneObject* parent, const std::string& name, Shape shape, Color color,
                        int order, Vec2 at) {
    SceneObject* o = scene.createObject(name, parent);
    o->transform().setLocalPosition({at.x, at.y, 0});
    o->addComponent<eng::SpriteRenderer>(std::move(shape), color, order);
    return o;
}

namespace {

eng::TextMesh& worldText(SceneObject* o, const std::string& text, Color color, float size, int order) {
    auto& t = o->addComponent<eng::TextMesh>();
    t.text = text;
    t.color = color;
    t.characterSize = size;
    t.sortingOrder = order;
    return t;
}

} // namespace

// Plate and collider share the same aspect x 1 rectangle, so the area that takes touches is the
// visible plate. The text goes on a child at order 22, above the plate at 20. With an empty text
// no child is made and label stays null, so callers must check it before changing the text.
WorldPiece worldButton(eng::Scene& scene, SceneObject* slotParent, SceneObject* worldParent, const std::string& name,
                       const std::string& text, ui::Anchor a, Vec2 pos, Vec2 size, const WorldStyle& style) {
    WorldPiece p = worldPiece(scene, slotParent, worldParent, name, a, pos, size);
    Shape plate = Shape::rounded({p.aspect, 1}, style.corner);
    plate.outlineWidth = 0.05f;
    plate.outlineColor = style.edge;
    p.object->addComponent<eng::SpriteRenderer>(plate, style.fill, 20);
    p.object->addComponent<eng::BoxCollider>(Vec2{p.aspect, 1});
    if (!text.empty()) {
        SceneObject* label = scene.createObject(name + " Text", p.object);
        p.label = &worldText(label, text, style.text, style.textSize, 22);
    }
    return p;
}

WorldPiece worldLabel(eng::Scene& scene, SceneObject* slotParent, SceneObject* worldParent, const std::string& name,
                      const std::string& text, ui::Anchor a, Vec2 pos, Vec2 size, Color color, float textSize) {
    WorldPiece p = worldPiece(scene, slotParent, worldParent, name, a, pos, size);
    p.label = &worldText(p.object, text, color, textSize, 22);
    return p;
}

// Fits the picture as turned, not as drawn. A picture of 2 x 1 in a box of 100 x 40 gets scale
// min(50, 40) = 40; turned by 90 degrees its extent is 1 x 2 and the scale drops to min(100, 20) =
// 20. An empty picture still returns its holder, so the caller never gets null.
SceneObject* uiPicture(eng::Scene& scene, SceneObject* parent, const std::string& name, const game::Sprite& picture,
                       Color side, Vec2 box, float angle) {
    SceneObject* holder = ui::element(scene, parent, name, ui::Anchor::centre(), {0, 0}, box);
    if (picture.empty()) return holder;
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi{-lo.x, -lo.y};
    for (const game::SpriteLayer& l : picture.layers) bounds(l.shape, lo, hi);
    // A picture without width or height would divide by zero in the scale below. Written as a
    // negation, the test also stops bounds that are not numbers.
    if (!(hi.x > lo.x && hi.y > lo.y)) return holder;
    const Vec2 centre = (lo + hi) * 0.5f;
    // The extent as turned: the turned corners of the bounds.
    const float c = std::cos(angle * eng::kDeg2Rad), sn = std::sin(angle * eng::kDeg2Rad);
    const Vec2 half = (hi - lo) * 0.5f;
    const Vec2 extent{2 * (std::fabs(half.x * c) + std::fabs(half.y * sn)), 2 * (std::fabs(half.x * sn) + std::fabs(half.y * c))};
    // Turning the holder turns all layers about one centre, so they keep their places relative to
    // each other.
    holder->transform().setLocalAngle(angle);
    // Each layer keeps its own shape in the picture's units; its element's scale fits the
    // whole picture into the box.
    const float k = std::min(box.x / extent.x, box.y / extent.y);
    int i = 0;
    for (const game::SpriteLayer& l : picture.layers) {
        const Vec2 rectSize = l.shape.kind == ShapeKind::Polygon ? Vec2{1, 1} : l.shape.size;
        // Layers carry their own offsets, so all of them get the same shift, which brings the
        // middle of the picture to the middle of the box. With a centre of (0, 0.5) and k = 40
        // they move down by 20.
        SceneObject* o = ui::element(scene, holder, name + " " + std::to_string(i++), ui::Anchor::centre(),
                                     centre * -k, rectSize);
        o->transform().setLocalScale({k, k, 1});
        auto& img = o->addComponent<eng::Image>(l.shape, game::toneColor(l, side));
        img.raycastTarget = false;
    }
    return holder;
}

// The size of a stretched element is added to its parent's, hence twice the outset: 4 makes the
// frame 8 wider and higher. Each edge has its pivot on the frame's border and grows inwards, so
// with width equal to outset the frame lies just outside the parent.
SceneObject* uiFrame(eng::Scene& scene, SceneObject* parent, const std::string& name, Color color, float width,
                     float outset) {
    SceneObject* frame = ui::element(scene, parent, name, ui::Anchor::stretch(), {0, 0}, {2 * outset, 2 * outset});
    struct Edge {
        const char* name;
        ui::Anchor a;
        Vec2 size;
    };
    // The 0 is along the stretched axis, where the edge takes the frame's full length.
    const Edge edges[] = {
        {" Top", {{0, 1}, {1, 1}, {0.5f, 1}}, {0, width}},
        {" Bottom", {{0, 0}, {1, 0}, {0.5f, 0}}, {0, width}},
        {" Left", {{0, 0}, {0, 1}, {0, 0.5f}}, {width, 0}},
        {" Right", {{1, 0}, {1, 1}, {1, 0.5f}}, {width, 0}},
    };
    for (const Edge& e : edges) {
        SceneObject* o = ui::panel(scene, frame, name + e.name, e.a, {0, 0}, e.size, color, Shape::rect({1, 1}));
        o->getComponent<eng::Image>()->raycastTarget = false;
    }
    return frame;
}

// Layers are drawn in the order they are pushed. The ring's centre at 0.16 is just above the
// body's top at -0.14 + 0.28 = 0.14, so the body hides the lower half and an arch is left.
game::Sprite padlockPicture() {
    game::Sprite s;
    Shape shackle = Shape::ring(0.56f, 0.13f);
    shackle.offset = {0, 0.16f};
    Shape body = Shape::rounded({0.72f, 0.56f}, 0.1f);
    body.offset = {0, -0.14f};
    body.outlineWidth = 0.04f;
    body.outlineColor = palette::Ink;
    Shape hole = Shape::circle(0.14f);
    hole.offset = {0, -0.1f};
    s.layers.push_back({shackle, {0.78f, 0.8f, 0.86f}});
    s.layers.push_back({body, palette::Gold});
    s.layers.push_back({hole, palette::Ink});
    return s;
}

// The dark disc is made before the picture so that it lies behind it. At size 40 the disc fills 40
// units and the padlock is fitted into 28, which leaves a dark rim.
SceneObject* uiPadlock(eng::Scene& scene, SceneObject* parent, const std::string& name, Vec2 pos, float size) {
    SceneObject* holder = ui::element(scene, parent, name, ui::Anchor::centre(), pos, {size, size});
    SceneObject* back = ui::panel(scene, holder, name + " Back", ui::Anchor::stretch(), {0, 0}, {0, 0},
                                  Color(0.05f, 0.06f, 0.09f, 0.85f), Shape::circle(1));
    back->getComponent<eng::Image>()->raycastTarget = false;
    uiPicture(scene, holder, name + " Picture", padlockPicture(), palette::Gold, {size * 0.7f, size * 0.7f});
    return holder;
}

// The mark is a child of the disc and sized from it, so the coin can be moved as one object; at
// size 40 the mark is 8.8 x 20.
SceneObject* uiCoin(eng::Scene& scene, SceneObject* parent, const std::string& name, Vec2 pos, float size) {
    Shape disc = Shape::circle(1);
    disc.outlineWidth = 0.09f;
    disc.outlineColor = Color(0.72f, 0.5f, 0.08f);
    SceneObject* coin = ui::panel(scene, parent, name, ui::Anchor::centre(), pos, {size, size}, palette::Gold, disc);
    coin->getComponent<eng::Image>()->raycastTarget = false;
    SceneObject* mark = ui::panel(scene, coin, name + " Mark", ui::Anchor::centre(), {0, 0}, {size * 0.22f, size * 0.5f},
                                  Color(0.8f, 0.58f, 0.1f), Shape::rounded({1, 1}, size * 0.08f));
    mark->getComponent<eng::Image>()->raycastTarget = false;
    return coin;
}

// The face layers go after the head's, so they are drawn over it, shifted by the skin's entry in
// positons. A skin without an entry keeps its face unshifted.
game::Sprite skinIcon(const game::PlaySkin& skins, int k) {
    game::Sprite s = skins.part(k, appearance::kHead);
    const eng::Vec3 face = size_t(k) < skins.positons.size() ? skins.positons[size_t(k)] : eng::Vec3{};
    // Each layer is taken as a copy, so the shift does not build up in the skin's own picture from
    // one call to the next.
    for (game::SpriteLayer l : skins.part(k, appearance::kFace).layers) {
        l.shape.offset += Vec2{face.x, face.y};
        s.layers.push_back(l);
    }
    return s;
}

} // namespace content::menu
