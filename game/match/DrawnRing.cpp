/*
 * Records drawn steps into five pools that wrap around, one contiguous block per pool and step.
 * track() comes first: it lists the drawables, sizes the pools and empties the ring, and until
 * then capture() does nothing. A capture counts what is visible, reserves a block in each pool,
 * fills the blocks and only then adds the step. Records name their drawable by its index in the
 * list, and lines and bursts find their points and particles by pool position, so readers call
 * at() and then points() or particles().
 */
#include "game/match/DrawnRing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace game {
namespace {

// What the renderer would draw of each kind (it skips the same things).
bool shows(const eng::SpriteRenderer& s) { return s.isActiveAndEnabled() && s.color.a > 0; }
bool shows(const eng::TextMesh& t) {
    return t.isActiveAndEnabled() && !t.text.empty() && t.color.a > 0 && t.characterSize > 0;
}
bool shows(const eng::LineRenderer& l) { return l.isActiveAndEnabled() && l.positionCount() > 0; }
bool shows(const eng::ParticleSystem& p) { return p.isActiveAndEnabled() && p.aliveCount() > 0; }

DrawnRing::Pose poseOf(const eng::Component& c) {
    const eng::Transform& t = c.transform();
    const eng::Vec3 p = t.position();
    const eng::Vec3 s = t.lossyScale();
    return {p.x, p.y, t.angle(), s.x, s.y};
}

} // namespace

void DrawnRing::track(eng::Scene& scene, const eng::SceneObject* exclude, const Capacity& capacity) {
    drawables_.clear();
    for (eng::SceneObject* o : scene.allObjects(true)) {
        // Hidden objects are listed too, since capture() tests visibility again at each step. The
        // list holds plain pointers, so the components must stay alive as long as captures use it.
        if (o->isPendingDestroy() || (exclude && o->transform().isChildOf(exclude->transform()))) continue;
        for (const auto& cp : o->components()) {
            const eng::Component* c = cp.get();
            if (dynamic_cast<const eng::SpriteRenderer*>(c)) drawables_.push_back({c, Kind::Sprite});
            else if (dynamic_cast<const eng::TextMesh*>(c)) drawables_.push_back({c, Kind::Text});
            else if (dynamic_cast<const eng::LineRenderer*>(c)) drawables_.push_back({c, Kind::Line});
            else if (dynamic_cast<const eng::ParticleSystem*>(c)) drawables_.push_back({c, Kind::Particles});
        }
    }
    // In creation order, as the renderer breaks ties: the copies are made in this order too.
    std::sort(drawables_.begin(), drawables_.end(),
              [](const Drawable& a, const Drawable& b) { return a.component->serial() < b.component->serial(); });
    // Records store the index as a uint16_t; the cut drops the drawables created last.
    if (drawables_.size() > 0xffff) drawables_.resize(0xffff);
    camera_ = eng::Camera::main(scene);

    DUEL_ASSERT(capacity.steps > 0, "the ring keeps at least one step");
    // Room for every step the ring keeps, drawn as the scene draws now with half as much again
    // on top (effects, power objects, lines that grow): a scene that shows more than the
    // capacity's budget (dressed fighters, gauges, busy arenas) still keeps its whole stretch.
    size_t shapesNow = 0, linesNow = 0, pointsNow = 0;
    for (const Drawable& d : drawables_) {
        if (d.kind == Kind::Sprite) {
            shapesNow += shows(static_cast<const eng::SpriteRenderer&>(*d.component));
        } else if (d.kind == Kind::Text) {
            shapesNow += shows(static_cast<const eng::TextMesh&>(*d.component));
        } else if (d.kind == Kind::Line) {
            const auto& l = static_cast<const eng::LineRenderer&>(*d.component);
            if (!shows(l)) continue;
            ++linesNow;
            pointsNow += size_t(l.positionCount());
        }
    }
    const size_t steps = size_t(capacity.steps);
    // With the default 150 steps and 160 shapes showing, the room is 150 * (160 + 80 + 16) = 38400
    // shapes instead of the budgeted 24000. The minimum of one keeps a pool from being empty.
    auto room = [&capacity, steps](int budget, size_t now, size_t spare) {
        const size_t fixed = size_t(std::max(1, budget));
        return capacity.fitToScene ? std::max(fixed, steps * (now + now / 2 + spare)) : fixed;
    };
    steps_.assign(steps, StepInfo{});
    shapes_.items.assign(room(capacity.shapes, shapesNow, 16), Shape{});
    lines_.items.assign(room(capacity.lines, linesNow, 4), Line{});
    points_.items.assign(room(capacity.points, pointsNow, 16), eng::Vec2{});
    // Bursts and particles keep their fixed budget whatever fitToScene says, so steps heavy in
    // particles can shorten the stretch held.
    bursts_.items.assign(size_t(std::max(1, capacity.bursts)), Burst{});
    particles_.items.assign(size_t(std::max(1, capacity.particles)), Particle{});
    // Steps from an earlier track() are forgotten, as their indices refer to the old list.
    first_ = count_ = 0;
    shapes_.head = lines_.head = points_.head = bursts_.head = particles_.head = 0;
    shapes_.live = lines_.live = points_.live = bursts_.live = particles_.live = 0;
    tracked_ = true;
}

int DrawnRing::drawableIndex(const eng::Component* c) const {
    for (size_t i = 0; i < drawables_.size(); ++i)
        if (drawables_[i].component == c) return int(i);
    return -1;
}

// The live records of a pool lie from the oldest step's block to the head, around the end
// when they wrapped (a full pool has the head on the oldest block's start).
template <class T> bool DrawnRing::overlapsLive(const Pool<T>& pool, PoolId id, size_t at, size_t n) const {
    if (pool.live == 0 || n == 0 || count_ == 0) return false;
    // The tail is not stored: it is the block offset of the oldest step, so dropping a step moves
    // it in all five pools.
    const size_t tail = slot(0).blocks[id].offset;
    const size_t head = pool.head;
    // Live records fill [tail, head): with tail 10 and head 40, a block of 5 at 40 is free, while
    // one of 12 at 0 would reach into record 10.
    if (tail < head) return at < head && at + n > tail;
    // Wrapped, only [head, tail) is free: with head 10 and tail 40, 20 records at 10 fit and 35 do
    // not. An empty pool has returned above, so equal ends can be read as full.
    return at + n > tail || at < head;
}

// Lowers `n` to what the pool can hold, and the caller must write no more than that.
template <class T> T* DrawnRing::reserveBlock(Pool<T>& pool, PoolId id, size_t& n, Block& block) {
    const size_t cap = pool.items.size();
    n = std::min(n, cap);   // a step showing more than the whole pool keeps what fits
    // A block is not split: with room for 100, the head at 90 and 20 to place, it starts at 0 and
    // the last ten records stay unused.
    const size_t at = pool.head + n <= cap ? pool.head : 0;
    while (overlapsLive(pool, id, at, n)) dropOldest();
    block.offset = uint32_t(at);
    block.count = uint32_t(n);
    pool.head = at + n;
    pool.live += n;
    return pool.items.data() + at;
}

// A step leaves all five pools together, even when only one is short of room, because its lines
// and bursts need their points and particles.
void DrawnRing::dropOldest() {
    if (count_ == 0) return;
    const StepInfo& s = slot(0);
    shapes_.live -= s.blocks[kShapes].count;
    lines_.live -= s.blocks[kLines].count;
    points_.live -= s.blocks[kPoints].count;
    bursts_.live -= s.blocks[kBursts].count;
    particles_.live -= s.blocks[kParticles].count;
    first_ = (first_ + 1) % steps_.size();
    --count_;
}

void DrawnRing::capture(long long step) {
    if (!tracked_) return;
    // Leaves a slot for the new step: with 150 of 150 held, slot(150) would wrap round to the
    // oldest one.
    if (count_ == steps_.size()) dropOldest();

    // How much room the step takes, then the step itself into that room.
    size_t nShapes = 0, nLines = 0, nPoints = 0, nBursts = 0, nParticles = 0;
    for (const Drawable& d : drawables_) {
        switch (d.kind) {
        case Kind::Sprite: nShapes += shows(static_cast<const eng::SpriteRenderer&>(*d.component)); break;
        case Kind::Text: nShapes += shows(static_cast<const eng::TextMesh&>(*d.component)); break;
        case Kind::Line: {
            const auto& l = static_cast<const eng::LineRenderer&>(*d.component);
            if (!shows(l)) break;
            ++nLines;
            nPoints += size_t(l.positionCount());
            break;
        }
        case Kind::Particles: {
            const auto& p = static_cast<const eng::ParticleSystem&>(*d.component);
            if (!shows(p)) break;
            ++nBursts;
            nParticles += size_t(p.aliveCount());
            break;
        }
        }
    }
    StepInfo info;
    info.step = step;
    Shape* shapes = reserveBlock(shapes_, kShapes, nShapes, info.blocks[kShapes]);
    Line* lines = reserveBlock(lines_, kLines, nLines, info.blocks[kLines]);
    eng::Vec2* points = reserveBlock(points_, kPoints, nPoints, info.blocks[kPoints]);
    Burst* bursts = reserveBlock(bursts_, kBursts, nBursts, info.blocks[kBursts]);
    Particle* particles = reserveBlock(particles_, kParticles, nParticles, info.blocks[kParticles]);

    size_t s = 0, l = 0, pt = 0, b = 0, pa = 0;
    for (size_t i = 0; i < drawables_.size(); ++i) {
        const Drawable& d = drawables_[i];
        switch (d.kind) {
        case Kind::Sprite: {
            const auto& sr = static_cast<const eng::SpriteRenderer&>(*d.component);
            // The limit matters when reserveBlock() lowered the count: the shapes created last are
            // then left out.
            if (!shows(sr) || s == nShapes) break;
            shapes[s++] = {uint16_t(i), sr.flipX, sr.flipY, poseOf(sr), sr.color};
            break;
        }
        case Kind::Text: {
            const auto& tm = static_cast<const eng::TextMesh&>(*d.component);
            if (!shows(tm) || s == nShapes) break;
            shapes[s++] = {uint16_t(i), false, false, poseOf(tm), tm.color};
            break;
        }
        case Kind::Line: {
            const auto& lr = static_cast<const eng::LineRenderer&>(*d.component);
            if (!shows(lr) || l == nLines) break;
            Line& out = lines[l++];
            out.drawable = uint16_t(i);
            // Counted from the start of the pool, not of the step, so points() needs nothing but
            // the line.
            out.firstPoint = uint32_t(info.blocks[kPoints].offset + pt);
            // When the point block was cut, the last lines get fewer points or none; `pt` never
            // passes nPoints, so the subtraction cannot wrap.
            const size_t n = std::min(size_t(lr.positionCount()), nPoints - pt);
            for (size_t k = 0; k < n; ++k) points[pt + k] = lr.worldPoint(int(k)).xy();
            out.pointCount = uint16_t(std::min<size_t>(n, 0xffff));
            pt += n;
            // Widths of points kept in local space follow the object's scale, as drawn.
            float widthScale = 1;
            if (!lr.useWorldSpace) {
                const eng::Vec3 sc = lr.transform().lossyScale();
                // The geometric mean gives one factor for uneven scales, 2 for a scale of 4 by 1,
                // and fabs keeps a mirrored object from yielding the root of a negative number.
                widthScale = std::sqrt(std::fabs(sc.x * sc.y));
            }
            out.startWidth = lr.startWidth * widthScale;
            out.endWidth = lr.endWidth * widthScale;
            out.startColor = lr.startColor;
            out.endColor = lr.endColor;
            break;
        }
        case Kind::Particles: {
            const auto& ps = static_cast<const eng::ParticleSystem&>(*d.component);
            if (!shows(ps) || b == nBursts) break;
            Burst& out = bursts[b++];
            out.drawable = uint16_t(i);
            out.first = uint32_t(info.blocks[kParticles].offset + pa);
            const auto& live = ps.particles();
            const size_t n = std::min(live.size(), nParticles - pa);
            for (size_t k = 0; k < n; ++k) particles[pa + k] = {live[k].pos, live[k].vel, live[k].age, live[k].life};
            out.count = uint16_t(std::min<size_t>(n, 0xffff));
            pa += n;
            out.startSize = ps.startSize;
            out.endSize = ps.endSize;
            out.startColor = ps.startColor;
            out.endColor = ps.endColor;
            break;
        }
        }
    }
    // With the camera off the view keeps present = false, and the step is held all the same.
    if (camera_ && camera_->isActiveAndEnabled()) {
        const eng::Transform& t = camera_->transform();
        info.view = {true, t.position().xy(), t.angle(), camera_->orthographicSize, camera_->backgroundColor};
    }
    // The step joins the ring only now, because reserveBlock() treats the steps counted so far as
    // older ones it may drop.
    slot(count_) = info;
    ++count_;
}

// The spans point into the pools, so they hold until a later capture() reuses that room or track()
// resizes it.
DrawnRing::Step DrawnRing::at(int k) const {
    DUEL_ASSERT(k >= 0 && size_t(k) < count_, "a step the ring holds");
    const StepInfo& s = slot(size_t(k));
    Step out;
    out.step = s.step;
    out.shapes = {shapes_.items.data() + s.blocks[kShapes].offset, s.blocks[kShapes].count};
    out.lines = {lines_.items.data() + s.blocks[kLines].offset, s.blocks[kLines].count};
    out.bursts = {bursts_.items.data() + s.blocks[kBursts].offset, s.blocks[kBursts].count};
    out.view = s.view;
    return out;
}

// Needs step numbers that rise from capture to capture. Holding 100, 102 and 104, a request for
// 101 gives 1 and one for 105 gives 3.
int DrawnRing::indexOf(long long step) const {
    for (size_t k = 0; k < count_; ++k)
        if (slot(k).step >= step) return int(k);
    return int(count_);
}

std::span<const eng::Vec2> DrawnRing::points(const Line& line) const {
    return {points_.items.data() + line.firstPoint, line.pointCount};
}

std::span<const DrawnRing::Particle> DrawnRing::particles(const Burst& burst) const {
    return {particles_.items.data() + burst.first, burst.count};
}

} // namespace game
