#include "game/match/ReplayStage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace game {
namespace {

constexpr float kStep = 0.02f;   // one physics step of game time

// Turns the short way round. From 350 to 10 the difference is -340, which becomes 20, so halfway
// gives 360 and not 180. The result is not wrapped back into one turn.
float lerpAngle(float a, float b, float f) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return a + d * f;
}

DrawnRing::Pose lerpPose(const DrawnRing::Pose& a, const DrawnRing::Pose& b, float f) {
    return {eng::lerp(a.x, b.x, f), eng::lerp(a.y, b.y, f), lerpAngle(a.angle, b.angle, f), eng::lerp(a.sx, b.sx, f),
            eng::lerp(a.sy, b.sy, f)};
}

// The record of `drawable` in a step's records (sorted by drawable), from `from` on; null
// when the step does not show it.
template <class T> const T* match(std::span<const T> records, size_t& from, uint16_t drawable) {
    while (from < records.size() && records[from].drawable < drawable) ++from;
    // The cursor only moves forward, so matching two steps takes one pass over each list. Callers
    // must ask in ascending drawable order and start again from 0 for each new list.
    return from < records.size() && records[from].drawable == drawable ? &records[from] : nullptr;
}

// The shape grown by `by` (local units, each axis) on every side, about its own middle: the
// halo under a picked part. A polygon grows about the middle of its bounds, axis by axis.
eng::Shape grown(const eng::Shape& shape, eng::Vec2 by) {
    eng::Shape g = shape;
    // The caller has already counted the outline in `by`, so keeping it here would widen the halo
    // twice.
    g.outlineWidth = 0;
    g.size = {shape.size.x + 2 * by.x, shape.size.y + 2 * by.y};
    if (shape.kind == eng::ShapeKind::RoundedRectangle) g.cornerRadius = shape.cornerRadius + std::min(by.x, by.y);
    // The band grows by twice the amount because it widens at its inner edge as well as its outer
    // one.
    if (shape.kind == eng::ShapeKind::Ring) g.ringWidth = shape.ringWidth + std::min(by.x, by.y) * 2;
    if (shape.kind == eng::ShapeKind::Polygon && !shape.points.empty()) {
        eng::Vec2 lo = shape.points[0], hi = shape.points[0];
        for (eng::Vec2 p : shape.points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        const eng::Vec2 mid = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
        // With a half width of 0.5 and a growth of 0.1 the factor is 1.2, which moves a point on
        // the bounds out by exactly 0.1. An axis without extent keeps factor 1, which avoids
        // dividing by zero.
        const eng::Vec2 k{half.x > 0 ? (half.x + by.x) / half.x : 1, half.y > 0 ? (half.y + by.y) / half.y : 1};
        for (eng::Vec2& p : g.points) p = {mid.x + (p.x - mid.x) * k.x, mid.y + (p.y - mid.y) * k.y};
    }
    return g;
}

} // namespace

void ReplayStage::build(eng::Scene& scene, eng::SceneObject* root, const DrawnRing& ring, int from, int to,
                        eng::Vec2 offset, const Highlight& highlight) {
    offset_ = offset;
    from_ = std::max(0, from);
    // With 100 steps a `to` of 150 becomes 99. An empty ring leaves to_ equal to from_, and the
    // step count test in the loop below then keeps at() from being called.
    to_ = std::max(from_, std::min(to, ring.stepCount() - 1));
    const auto& drawables = ring.drawables();
    copyIndex_.assign(drawables.size(), -1);
    discIndex_.assign(drawables.size(), -1);
    copies_.clear();
    discs_.clear();

    // What the stretch shows: each drawable once, with the most points and particles it needs.
    std::vector<char> seen(drawables.size(), 0);
    // The largest need has to be known before anything is created, since show() neither adds discs
    // nor grows a line's point storage.
    std::vector<int> most(drawables.size(), 0);
    for (int k = from_; k <= to_ && ring.stepCount() > 0; ++k) {
        const DrawnRing::Step s = ring.at(k);
        for (const auto& r : s.shapes) seen[r.drawable] = 1;
        for (const auto& r : s.lines) {
            seen[r.drawable] = 1;
            most[r.drawable] = std::max(most[r.drawable], int(r.pointCount));
        }
        for (const auto& r : s.bursts) {
            seen[r.drawable] = 1;
            most[r.drawable] = std::max(most[r.drawable], int(r.count));
        }
    }

    // The halos of the picked part's sprites come first, all at the lowest place any of those
    // sprites is drawn at: each part then covers the halos' insides and only their rims show.
    std::vector<eng::SpriteRenderer*> halos(drawables.size(), nullptr);
    // The kind test also makes the casts to SpriteRenderer in the two loops below valid.
    auto picked = [&](size_t i) {
        return seen[i] && drawables[i].kind == DrawnRing::Kind::Sprite && highlight.object &&
               drawables[i].component->object().transform().isChildOf(highlight.object->transform());
    };
    int haloLayer = 0, haloOrder = 0;
    bool anyPicked = false;
    for (size_t i = 0; i < drawables.size(); ++i) {
        if (!picked(i)) continue;
        const auto& sr = static_cast<const eng::SpriteRenderer&>(*drawables[i].component);
        // Layer decides first and order only within the same layer, so layer 0 order 9 lies below
        // layer 1 order 5. The first picked sprite is taken whatever its values, so the initial
        // zeros never compete.
        if (!anyPicked || sr.sortingLayer < haloLayer || (sr.sortingLayer == haloLayer && sr.sortingOrder < haloOrder)) {
            haloLayer = sr.sortingLayer;
            haloOrder = sr.sortingOrder;
        }
        anyPicked = true;
    }
    for (size_t i = 0; i < drawables.size(); ++i) {
        if (!picked(i)) continue;
        const auto& sr = static_cast<const eng::SpriteRenderer&>(*drawables[i].component);
        // Its rim reaches `width` world units beyond the sprite's own edge (and outline).
        const eng::Vec3 sc = sr.transform().lossyScale();
        // Converts the world width to the sprite's own units: width 0.12 at scale 2 gives 0.06,
        // which the scale brings back to 0.12. The absolute value serves mirrored sprites, and a
        // zero scale gives no rim instead of a division by zero.
        auto local = [&](float scale) { return scale != 0 ? highlight.width / std::fabs(scale) : 0.0f; };
        const float edge = sr.shape.outlineWidth * 0.5f;
        eng::SceneObject* h = scene.createObject("Replay Halo", root);
        halos[i] = &h->addComponent<eng::SpriteRenderer>(grown(sr.shape, {local(sc.x) + edge, local(sc.y) + edge}),
                                                         eng::Color::clear(), haloOrder);
        halos[i]->sortingLayer = haloLayer;
    }

    for (size_t i = 0; i < drawables.size(); ++i) {
        if (!seen[i]) continue;
        const eng::Component& original = *drawables[i].component;
        const std::string name = "Replay " + original.object().name();
        Copy c;
        switch (drawables[i].kind) {
        case DrawnRing::Kind::Sprite: {
            const auto& sr = static_cast<const eng::SpriteRenderer&>(original);
            c.halo = halos[i];
            c.haloColor = highlight.color;
            c.object = scene.createObject(name, root);
            c.sprite = &c.object->addComponent<eng::SpriteRenderer>(sr.shape, eng::Color::clear(), sr.sortingOrder);
            c.sprite->sortingLayer = sr.sortingLayer;
            break;
        }
        case DrawnRing::Kind::Text: {
            const auto& tm = static_cast<const eng::TextMesh&>(original);
            c.object = scene.createObject(name, root);
            c.text = &c.object->addComponent<eng::TextMesh>();
            // The wording stays as it is at build time; showShape() changes only the pose and
            // colour of a text.
            c.text->text = tm.text;
            c.text->characterSize = tm.characterSize;
            c.text->anchor = tm.anchor;
            c.text->bold = tm.bold;
            c.text->sortingLayer = tm.sortingLayer;
            c.text->sortingOrder = tm.sortingOrder;
            c.text->color = eng::Color::clear();
            break;
        }
        case DrawnRing::Kind::Line: {
            const auto& lr = static_cast<const eng::LineRenderer&>(original);
            c.object = scene.createObject(name, root);
            c.line = &c.object->addComponent<eng::LineRenderer>();
            // showLine() writes finished positions with the offset already added, so the object's
            // own transform must not be applied to them.
            c.line->useWorldSpace = true;
            c.line->roundCaps = lr.roundCaps;
            c.line->sortingLayer = lr.sortingLayer;
            c.line->sortingOrder = lr.sortingOrder;
            // showLine() treats this capacity as its upper limit, so showing a line does not
            // reallocate its points.
            c.line->points.reserve(size_t(most[i]));
            break;
        }
        case DrawnRing::Kind::Particles: {
            const auto& ps = static_cast<const eng::ParticleSystem&>(original);
            Discs d;
            d.drawable = int(i);
            // One disc for each particle of the fullest step: bursts of 3, 7 and 5 need 7 discs,
            // and those a step leaves over stay clear.
            for (int k = 0; k < most[i]; ++k) {
                eng::SceneObject* o = scene.createObject(name, root);
                auto& disc = o->addComponent<eng::SpriteRenderer>(eng::Shape::circle(1), eng::Color::clear(), ps.sortingOrder);
                disc.sortingLayer = ps.sortingLayer;
                d.sprites.push_back(&disc);
            }
            discIndex_[i] = int(discs_.size());
            discs_.push_back(std::move(d));
            // Skips the registration below, so a particle system keeps -1 in copyIndex_ and
            // copyOf() returns null for it.
            continue;
        }
        }
        copyIndex_[i] = int(copies_.size());
        copies_.push_back(c);
    }
    scene.commit();
    hideAll();
    built_ = true;
}

// Hides by clear colours and empty point lists, leaving the objects in place. Clearing a point
// list keeps its capacity, which showLine() depends on.
void ReplayStage::hideAll() {
    for (Copy& c : copies_) {
        if (c.sprite) c.sprite->color = eng::Color::clear();
        if (c.halo) c.halo->color = eng::Color::clear();
        if (c.text) c.text->color = eng::Color::clear();
        if (c.line) c.line->points.clear();
    }
    for (Discs& d : discs_)
        for (eng::SpriteRenderer* s : d.sprites) s->color = eng::Color::clear();
}

void ReplayStage::place(Copy& c, const DrawnRing::Pose& pose) {
    eng::Transform& t = c.object->transform();
    t.setLocalPosition({pose.x + offset_.x, pose.y + offset_.y, 0});
    t.setLocalAngle(pose.angle);
    t.setLocalScale({pose.sx, pose.sy, 1});
    // The halo is a sibling of the part under the root, not its child, so it has to be given the
    // same pose separately.
    if (!c.halo) return;
    eng::Transform& h = c.halo->transform();
    h.setLocalPosition(t.localPosition());
    h.setLocalAngle(pose.angle);
    h.setLocalScale({pose.sx, pose.sy, 1});
}

// `b` is null when the next step does not show the drawable; the part then holds its earlier pose
// until that step is reached.
void ReplayStage::showShape(Copy& c, const DrawnRing::Shape& a, const DrawnRing::Shape* b, float f) {
    place(c, b ? lerpPose(a.pose, b->pose, f) : a.pose);
    if (c.sprite) {
        c.sprite->color = a.color;
        c.sprite->flipX = a.flipX;
        c.sprite->flipY = a.flipY;
    }
    if (c.halo) {
        c.halo->color = c.haloColor.withAlpha(c.haloColor.a * a.color.a);   // a faint part, a faint halo
        c.halo->flipX = a.flipX;
        c.halo->flipY = a.flipY;
    }
    if (c.text) c.text->color = a.color;
}

void ReplayStage::showLine(Copy& c, const DrawnRing& ring, const DrawnRing::Line& a, const DrawnRing::Line* b, float f) {
    const auto pa = ring.points(a);
    // Points are paired by index, so blending needs equal counts. If the count changes between the
    // steps, the earlier step's points are shown unmoved.
    const bool blend = b && b->pointCount == a.pointCount;
    const auto pb = blend ? ring.points(*b) : pa;
    eng::LineRenderer& l = *c.line;
    l.points.resize(std::min(pa.size(), l.points.capacity()));
    for (size_t k = 0; k < l.points.size(); ++k) {
        const eng::Vec2 p = blend ? pa[k] + (pb[k] - pa[k]) * f : pa[k];
        l.points[k] = {p.x + offset_.x, p.y + offset_.y, 0};
    }
    l.startWidth = a.startWidth;
    l.endWidth = a.endWidth;
    l.startColor = a.startColor;
    l.endColor = a.endColor;
}

void ReplayStage::showBurst(const DrawnRing& ring, const DrawnRing::Burst& burst, float f) {
    const int di = discIndex_[burst.drawable];
    if (di < 0) return;
    Discs& d = discs_[size_t(di)];
    const auto particles = ring.particles(burst);
    // Turns the fraction into seconds of game time: half a step is 0.01.
    const float dt = f * kStep;
    for (size_t k = 0; k < particles.size() && k < d.sprites.size(); ++k) {
        const DrawnRing::Particle& p = particles[k];
        // The share of life used up, held at 1 so that a particle ending between two steps does
        // not run past its end values: age 0.495 plus 0.01 with a life of 0.5 gives 1.01, taken as
        // 1.
        const float t = eng::clamp01((p.age + dt) / p.life);
        const float size = std::max(0.0f, eng::lerp(burst.startSize, burst.endSize, t));
        eng::SpriteRenderer& s = *d.sprites[k];
        const eng::Vec2 at = p.pos + p.vel * dt;
        s.transform().setLocalPosition({at.x + offset_.x, at.y + offset_.y, 0});
        s.transform().setLocalScale({size, size, 1});
        s.color = size > 0 ? eng::lerp(burst.startColor, burst.endColor, t) : eng::Color::clear();
    }
}

// For a stretch from 10 to 20, a moment of 12.25 blends steps 12 and 13 with fraction 0.25, and 25
// is held at step 20. Hiding comes first, so a drawable missing from the step stays unseen, and an
// unbuilt stage or empty ring returns a default view.
DrawnRing::View ReplayStage::show(const DrawnRing& ring, float at) {
    hideAll();
    if (!built_ || ring.stepCount() == 0) return {};
    at = std::clamp(at, float(from_), float(to_));
    int k = int(std::floor(at));
    float f = at - float(k);
    if (k >= to_) {
        k = to_;
        f = 0;
    }
    const DrawnRing::Step a = ring.at(k);
    // At the end of the stretch this is the same step again, so nothing beyond to_ is read.
    const DrawnRing::Step b = ring.at(std::min(k + 1, to_));

    size_t j = 0;
    for (const auto& r : a.shapes) {
        const auto* m = match(b.shapes, j, r.drawable);
        if (const int ci = copyIndex_[r.drawable]; ci >= 0) showShape(copies_[size_t(ci)], r, m, f);
    }
    // Lines are a separate sorted list, so the cursor starts over.
    j = 0;
    for (const auto& r : a.lines) {
        const auto* m = match(b.lines, j, r.drawable);
        if (const int ci = copyIndex_[r.drawable]; ci >= 0) showLine(copies_[size_t(ci)], ring, r, m, f);
    }
    for (const auto& r : a.bursts) showBurst(ring, r, f);

    DrawnRing::View v = a.view;
    // Without a view in both steps there is nothing to blend, and the earlier step's view is
    // returned as recorded.
    if (a.view.present && b.view.present) {
        v.pos = a.view.pos + (b.view.pos - a.view.pos) * f;
        v.angle = lerpAngle(a.view.angle, b.view.angle, f);
        v.size = eng::lerp(a.view.size, b.view.size, f);
    }
    return v;
}

const eng::SceneObject* ReplayStage::copyOf(int drawable) const {
    if (drawable < 0 || size_t(drawable) >= copyIndex_.size() || copyIndex_[size_t(drawable)] < 0) return nullptr;
    return copies_[size_t(copyIndex_[size_t(drawable)])].object;
}

} // namespace game
