/*
 * Builds the solid ground and the deadly zones of an arena as objects under its root. The builders
 * share one pattern: create and place an object, give it a body and a collider, then draw it
 * through art, with friction and most colours taken from the catalogue row. Deadly pieces finish
 * with makeKnockout on the object that holds the collider. Purely visual parts are children with
 * no collider, placed in local coordinates, so they follow their piece. Nothing is kept between
 * calls; all state lives in the scene.
 */
#include "content/arenas/ArenaKit.h"

#include <algorithm>
#include <cmath>

#include "content/Palette.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arenas/ParalexEffect.h"
#include "game/arenas/hazards/FallOut.h"
#include "game/arenas/hazards/MovibleObject.h"
#include "game/arenas/waveModulation.h"
#include "game/match/roundGo.h"
#include "game/match/endgame.h"

namespace content::arenas {

using namespace eng;

// Works on its own copy of the shape, so a caller's shape stays without an outline.
Shape inked(Shape s, float width) {
    s.outlineWidth = width;
    s.outlineColor = palette::Ink;
    return s;
}

// Returns the renderer so that a caller can still change it; voidBelow uses this to move its
// sprites to sorting layer -1.
SpriteRenderer& art(SceneObject* o, Shape s, Color c, int order) {
    auto& r = o->addComponent<SpriteRenderer>(std::move(s), c, order);
    r.sortingLayer = kArenaSorting;
    return r;
}

namespace {

// A tile of bubbles for a pool's surface, scrolled slowly.
PictureRef bubbleTile(Color c) {
    // The width of 3 has to equal the {3, 0} that pool passes with this tile. The bubbles stay
    // within 1.5 of the centre, so none crosses a seam.
    auto p = std::make_shared<Picture>(Vec2{3, 0.8f});
    p->add(Shape::circle(0.35f), c, {-0.9f, 0.05f});
    p->add(Shape::circle(0.2f), c, {0.2f, -0.12f});
    p->add(Shape::circle(0.28f), c, {1.0f, 0.1f});
    p->add(Shape::capsule({1.4f, 0.12f}), c.withAlpha(c.a * 0.7f), {0.1f, 0.3f});
    return p;
}

// As with the bubbles, the width of 4 goes with the {4, 0} in water. The two crests span -1.9 to
// 0.7 and 0.6 to 1.8, inside the tile.
PictureRef waveTile() {
    auto p = std::make_shared<Picture>(Vec2{4, 1});
    p->add(Shape::capsule({2.6f, 0.18f}), Color(1, 1, 1, 0.55f), {-0.6f, 0.25f});
    p->add(Shape::capsule({1.2f, 0.14f}), Color(1, 1, 1, 0.35f), {1.2f, -0.15f});
    return p;
}

} // namespace

// Can be called again on the same object: the component is added only if it is absent, so a zone
// never carries two.
void makeKnockout(SceneObject* zone) {
    DUEL_ASSERT(zone, "a knock-out zone is an arena object");
    if (!zone->getComponent<game::endgame>()) zone->addComponent<game::endgame>();
}

// Ground that stands on the earth (not over the void or the sea) goes on down past any view.
bool onEarth(const ArenaRow& row) {
    // Only the recipe and the ends count, not the pit. Canyon Bridge has a void in its pit but
    // spikes at its ends, so its ground still gets a foundation.
    const Geometry& g = row.geometry;
    return g.recipe != Recipe::Islands && g.ends != Danger::Void && g.ends != Danger::Water;
}

// Drawing only, with no collider. It assumes the piece is centred on its own x = 0, which holds
// for slab but not for profileGround.
void foundation(Scene& scene, SceneObject* piece, float width, float bottomLocal, const ArenaRow& row) {
    SceneObject* f = scene.createObject(piece->name() + " Fondation", piece);
    const float depth = 60;
    // The top edge lands 0.05 above bottomLocal. For a slab 3 high, bottomLocal is -1.2, so the
    // foundation starts at -1.15 and overlaps the slab by 0.35, hiding the gaps under its rounded
    // corners.
    f->transform().setLocalPosition({0, bottomLocal - depth * 0.5f + 0.05f, 0});
    art(f, Shape::rect({width - 0.12f, depth}), lerp(row.palette.ground, Color::black(), 0.25f), 0);
}

SceneObject* slab(Scene& scene, SceneObject* root, const std::string& name, Vec2 centre, Vec2 size, const ArenaRow& row) {
    SceneObject* g = scene.createObject(name, root);
    g->setLayer(kGroundLayer);
    g->setTag(game::tags::Ground);
    g->transform().setPosition({centre.x, centre.y, 0});
    g->addComponent<RigidBody>(RigidBody::Def{BodyType::Static});
    g->addComponent<BoxCollider>(size).setFriction(row.geometry.friction);
    // The radius is capped at 40% of the height so that thin pieces keep a flat side: 0.5 high
    // gives 0.2, 3 high gives 0.35.
    art(g, inked(Shape::rounded(size, std::min(0.35f, size.y * 0.4f))), row.palette.ground, 1);
    // Tiny pieces go without the lit strip, which is 0.16 narrower than the piece and would shrink
    // to nothing on a very narrow one.
    if (size.x > 0.6f && size.y > 0.4f) {
        SceneObject* top = scene.createObject(name + " Edge", g);
        float h = std::min(0.3f, size.y * 0.4f);
        top->transform().setLocalPosition({0, size.y * 0.5f - h * 0.5f - 0.04f, 0});
        art(top, Shape::rounded({size.x - 0.16f, h}, h * 0.5f), row.palette.edge, 2);
    }
    // Only slabs reaching the full floor depth get a foundation; raised ones stay floating. The
    // 0.01 absorbs float rounding when the bottom is meant to be exactly -3.
    if (onEarth(row) && centre.y - size.y * 0.5f <= -kFloorDepth + 0.01f) foundation(scene, g, size.x, -size.y * 0.5f + 0.3f, row);
    return g;
}

// The object is never moved, so the points of `top` are in the root's space. `top` must not be
// empty and must run left to right, since its first and last points give the two sides.
SceneObject* profileGround(Scene& scene, SceneObject* root, const std::string& name, const std::vector<Vec2>& top,
                           float bottom, const ArenaRow& row) {
    SceneObject* g = scene.createObject(name, root);
    g->setLayer(kGroundLayer);
    g->setTag(game::tags::Ground);
    g->addComponent<RigidBody>(RigidBody::Def{BodyType::Static});
    std::vector<Vec2> outline = top;
    // Bottom right first, then bottom left: this carries on round the outline, while the other
    // order would make its sides cross.
    outline.push_back({top.back().x, bottom});
    outline.push_back({top.front().x, bottom});
    g->addComponent<PolygonCollider>(outline).setFriction(row.geometry.friction);
    // The ground and its lit top as one picture: the profile is tessellated once, not every frame.
    float left = top.front().x, right = top.back().x, high = bottom;
    for (Vec2 p : top) high = std::max(high, p.y);
    // The picture is centred on the object's origin, so each side is twice the farthest reach. A
    // profile from x = -16 to 16, peaking at 1.8 with its bottom at -3, gets 32 by 6.
    auto pic = std::make_shared<Picture>(
        Vec2{2 * std::max(std::fabs(left), std::fabs(right)), 2 * std::max(std::fabs(bottom), std::fabs(high))});
    pic->add(inked(Shape::polygon(outline)), row.palette.ground);
    // Goes along the profile and returns in reverse 0.28 lower, which closes a strip that follows
    // each slope.
    std::vector<Vec2> band = top;
    for (auto it = top.rbegin(); it != top.rend(); ++it) band.push_back({it->x, it->y - 0.28f});
    pic->add(Shape::polygon(band), row.palette.edge);
    art(g, Shape::fromPicture(pic), Color::white(), 1);
    if (onEarth(row)) {
        SceneObject* f = scene.createObject(name + " Fondation", g);
        const float x0 = top.front().x, x1 = top.back().x, depth = 60;
        // The profile may lie off centre, so the middle is computed from its two ends.
        f->transform().setLocalPosition({(x0 + x1) * 0.5f, bottom + 0.3f - depth * 0.5f, 0});
        art(f, Shape::rect({x1 - x0 - 0.12f, depth}), lerp(row.palette.ground, Color::black(), 0.25f), 0);
    }
    return g;
}

void spikes(Scene& scene, SceneObject* root, const std::string& name, float x0, float x1, float baseY, const ArenaRow& row,
            bool pointingDown) {
    SceneObject* strip = scene.createObject(name, root);
    strip->setLayer(kGroundLayer);
    const float width = x1 - x0, h = 1.1f, t = pointingDown ? -1.0f : 1.0f;
    // Rounding down keeps teeth at least 0.8 wide, and the width is then shared out evenly: a
    // strip of 5 gets 6 teeth of about 0.83. The minimum of 1 covers strips under 0.8.
    const int n = std::max(1, int(width / 0.8f));
    const float w = width / float(n);
    // baseY is the flat side the teeth grow from. Tips end at baseY + 1.1, or baseY - 1.1 when
    // pointing down.
    strip->transform().setPosition({(x0 + x1) * 0.5f, baseY + t * h * 0.5f, 0});
    strip->addComponent<RigidBody>(RigidBody::Def{BodyType::Static});
    // The box is 0.88 high and centred, so it stops 0.11 short of the tips.
    strip->addComponent<BoxCollider>(Vec2{width, h * 0.8f});
    // One picture for the row: the teeth, a dark base and a glint on each.
    auto teeth = std::make_shared<Picture>(Vec2{width, h});
    teeth->add(Shape::rect({width, 0.22f}), Color(0.12f, 0.1f, 0.1f), {0, -t * (h * 0.5f - 0.11f)});
    for (int i = 0; i < n; ++i) {
        float cx = -width * 0.5f + w * (float(i) + 0.5f);
        teeth->add(inked(Shape::polygon({{-w * 0.5f, -h * 0.5f * t}, {w * 0.5f, -h * 0.5f * t}, {0, h * 0.5f * t}}), 0.06f),
                   row.palette.hazard, {cx, 0});
        teeth->add(Shape::polygon({{-w * 0.12f, -h * 0.3f * t}, {0, -h * 0.3f * t}, {0, h * 0.38f * t}}),
                   Color(1, 1, 1, 0.35f), {cx, 0});
    }
    art(strip, Shape::fromPicture(teeth), Color::white(), 3);
    makeKnockout(strip);
}

void pool(Scene& scene, SceneObject* root, const std::string& name, float x0, float x1, float topY, float depth, bool acid,
          Color rock) {
    const Color hot = acid ? Color(0.55f, 1.0f, 0.25f) : Color(1.0f, 0.62f, 0.12f);
    const Color deep = acid ? Color(0.08f, 0.35f, 0.08f) : Color(0.62f, 0.06f, 0.03f);
    SceneObject* p = scene.createObject(name, root);
    p->setLayer(kGroundLayer);
    const float width = x1 - x0;
    p->transform().setPosition({(x0 + x1) * 0.5f, topY - depth * 0.5f, 0});
    p->addComponent<RigidBody>(RigidBody::Def{BodyType::Static});
    p->addComponent<BoxCollider>(Vec2{width, depth});
    art(p, Shape::gradient({width, depth}, hot, deep), Color::white(), 3);
    // The glow above it, the bubbles rolling over its surface, the heat's shimmer.
    SceneObject* glow = scene.createObject(name + " Glow", p);
    glow->transform().setLocalPosition({0, depth * 0.5f + 0.9f, 0});
    art(glow, Shape::gradient({width, 1.8f}, hot.withAlpha(0), hot.withAlpha(0.45f)), Color::white(), 2);
    SceneObject* flow = scene.createObject(name + " Flow", p);
    flow->transform().setLocalPosition({0, depth * 0.5f - 0.35f, 0});
    art(flow, Shape::pattern(bubbleTile(lerp(hot, Color::white(), 0.4f).withAlpha(0.8f)), {width, 0.8f}, {3, 0}),
        Color::white(), 4);
    flow->addComponent<game::ParalexEffect>().Speed = acid ? 0.12f : 0.2f;
    SceneObject* heat = scene.createObject(name + " Heat", p);
    heat->transform().setLocalPosition({0, depth * 0.5f + 0.6f, 0});
    // The scale and the division by 0.04 below cancel out: for a pool 10 wide, 200 local units
    // become 8. Change both together.
    heat->transform().setLocalScale({0.04f, 1, 1});
    art(heat, Shape::gradient({width * 0.8f / 0.04f, 1.2f}, hot.withAlpha(0), hot.withAlpha(0.22f)), Color::white(), 4);
    heat->addComponent<game::waveModulation>();
    // The default rock is clear, so a pool without a rock colour gets no bed.
    if (rock.a > 0) {   // the pool's rock bed, down past the view
        SceneObject* bed = scene.createObject(name + " Lit", p);
        bed->transform().setLocalPosition({0, -depth * 0.5f - 30 + 0.05f, 0});
        art(bed, Shape::rect({width, 60}), rock, 0);
    }
    makeKnockout(p);
}

void water(Scene& scene, SceneObject* root, float topY, const ArenaRow& row) {
    const float width = 130, depth = 200;
    SceneObject* w = scene.createObject("Water", root);
    w->setLayer(kGroundLayer);
    w->transform().setPosition({0, topY - depth * 0.5f, 0});
    w->addComponent<RigidBody>(RigidBody::Def{BodyType::Static});
    // Only its top is a knock-out: a fighter that sinks below 3 units has been counted already.
    w->addComponent<BoxCollider>(Vec2{width, 3}).setOffset({0, depth * 0.5f - 1.7f});
    // A trigger does not hold a fighter up, so it sinks into the water. The box spans 0.2 to 3.2
    // below topY.
    w->getComponent<BoxCollider>()->setTrigger(true);
    art(w, Shape::gradient({width, depth}, Color(0.02f, 0.08f, 0.2f), Color(0.02f, 0.04f, 0.1f)), Color::white(), 3);
    SceneObject* shallow = scene.createObject("Water Surface", w);
    shallow->transform().setLocalPosition({0, depth * 0.5f - 2.5f, 0});
    art(shallow, Shape::gradient({width, 5}, Color(0.2f, 0.55f, 0.8f, 1), Color(0.03f, 0.12f, 0.28f, 1)), Color::white(), 3);
    SceneObject* waves = scene.createObject("Waves", w);
    waves->transform().setLocalPosition({0, depth * 0.5f - 0.3f, 0});
    art(waves, Shape::pattern(waveTile(), {width, 1}, {4, 0}), Color::white(), 4);
    waves->addComponent<game::ParalexEffect>().Speed = 0.15f;
    // Fins that cruise to and fro past the ground's ends.
    for (int side : {-1, 1}) {
        SceneObject* fin = scene.createObject("Fin", root);
        float x = float(side) * (row.geometry.width * 0.5f + 3.5f);
        fin->transform().setPosition({x, topY + 0.35f, 0});
        art(fin, inked(Shape::polygon({{-0.6f, -0.4f}, {0.55f, -0.4f}, {0.1f, 0.6f}})), Color(0.35f, 0.4f, 0.48f), 3);
        auto& m = fin->addComponent<game::MovibleObject>();
        m.Moove1 = {float(side) * 2.0f, 0};
        m.Moove2 = {float(-side) * 2.0f, 0};
        m.time1Max = m.time2Max = 90;
        // The left fin pauses for 40 and the right one for 80, so they drift out of step.
        m.timePauseMax = 40 + 20 * (side + 1);
    }
    makeKnockout(w);
}

SceneObject* saw(Scene& scene, SceneObject* root, const std::string& name, Vec2 centre, float radius, const ArenaRow& row,
                 float turn, bool kinematic) {
    SceneObject* s = scene.createObject(name, root);
    s->setLayer(kGroundLayer);
    s->transform().setPosition({centre.x, centre.y, 0});
    s->addComponent<RigidBody>(RigidBody::Def{BodyType::Kinematic});
    // The circle lies between the notches at 0.78 of the radius and the tips at 1.
    s->addComponent<CircleCollider>(radius * 0.92f);
    auto blade = std::make_shared<Picture>(Vec2{2 * radius, 2 * radius});
    std::vector<Vec2> teeth;
    const int n = 14;
    // Two points per tooth, even ones on the tips and odd ones in the notches, so 28 points make
    // 14 teeth.
    for (int i = 0; i < n * 2; ++i) {
        float a = float(i) * kPi / float(n);
        float r = (i % 2 == 0) ? radius : radius * 0.78f;
        teeth.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    blade->add(inked(Shape::polygon(teeth), 0.06f), row.palette.hazard);
    blade->add(Shape::ring(radius * 1.1f, 0.12f), Color(1, 1, 1, 0.35f));
    blade->add(Shape::circle(radius * 0.45f), palette::Ink);
    blade->add(Shape::circle(radius * 0.15f), row.palette.hazard);
    art(s, Shape::fromPicture(blade), Color::white(), 3);
    auto& spin = s->addComponent<game::roundGo>();
    spin.turnSpeed = turn;
    (void)kinematic;
    makeKnockout(s);
    return s;
}

void voidBelow(Scene& scene, SceneObject* root, float fadeFrom, float knockoutY) {
    SceneObject* v = scene.createObject("Abyss", root);
    v->setLayer(kGroundLayer);
    // The box is 4 high, so a centre 2 lower puts its top exactly on knockoutY. Local y = 2 is
    // therefore the knock-out line for the children below.
    v->transform().setPosition({0, knockoutY - 2, 0});
    v->addComponent<RigidBody>(RigidBody::Def{BodyType::Static});
    v->addComponent<BoxCollider>(Vec2{140, 4}).setTrigger(true);
    // The fall: from clear at fadeFrom to the abyss's colour at the knock-out line, and that
    // colour all the way down, so no sky shows under it at any zoom.
    const Color abyss{0.05f, 0.03f, 0.08f, 1};
    // fadeFrom must lie above knockoutY, as this is the gradient's height. From -4 down to -12 it
    // is 8.
    const float fade = fadeFrom - knockoutY;
    SceneObject* fall = scene.createObject("Abyss Fade", v);
    fall->transform().setLocalPosition({0, 2 + fade * 0.5f, 0});
    // Sorting layer -1 keeps the fall behind the ground on layer 0 and in front of the parallax
    // layers at -3 and -2.
    art(fall, Shape::gradient({140, fade}, abyss.withAlpha(0), abyss), Color::white(), -1).sortingLayer = -1;
    SceneObject* deep = scene.createObject("Abyss Deep", v);
    deep->transform().setLocalPosition({0, 2 - 150, 0});
    art(deep, Shape::rect({140, 300}), abyss, -1).sortingLayer = -1;
    // Far below, what is not a fighter is taken out of the fall.
    SceneObject* floor = scene.createObject("Abyss Fond", root);
    // This box spans 13 to 19 below the knock-out line, clear of the fatal one, which ends at 4
    // below. It carries FallOut and no knock-out.
    floor->transform().setPosition({0, knockoutY - 16, 0});
    floor->addComponent<RigidBody>(RigidBody::Def{BodyType::Static});
    floor->addComponent<BoxCollider>(Vec2{160, 6}).setTrigger(true);
    floor->addComponent<game::FallOut>();
    // A faint red haze where the fall becomes fatal.
    SceneObject* edge = scene.createObject("Abyss Edge", v);
    edge->transform().setLocalPosition({0, 2.6f, 0});
    art(edge, Shape::gradient({140, 1.2f}, Color(0.8f, 0.1f, 0.15f, 0), Color(0.8f, 0.1f, 0.15f, 0.35f)), Color::white(), 0)
        .sortingLayer = -1;
    makeKnockout(v);
}

} // namespace content::arenas
