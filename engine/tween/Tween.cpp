/*
 * Keeps a flat list of tweens and, on each update, turns elapsed time into an eased fraction that
 * is written to the object's transform. The starting calls all end in add(), which retires a tween
 * of the same object and kind and appends the new one. During the walk, entries are only flagged
 * dead; they are erased after it, so indices stay valid when a listener calls back in. Completion
 * callbacks are collected on the way and run last. Objects are held by raw pointer, so one must
 * stay readable while a live tween refers to it.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenHash.h"

namespace eng {
namespace {

// Four parabolas that meet at height 1. Since n is d squared, the first reaches 1 at t = 1/d; each
// later one is shifted to its own low point. For example, t = 0.5 falls in the second, becomes
// about -0.045 and gives 0.016 + 0.75 = 0.766.
float bounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

} // namespace

float TweenSystem::ease(EaseType type, float t) {
    t = clamp01(t);
    constexpr float back = 1.70158f;
    // In-out curves play each half at half height, so the larger constant is needed to keep the
    // overshoot near the same 10 %.
    constexpr float backInOut = back * 1.525f;
    switch (type) {
    case EaseType::Linear: return t;
    case EaseType::Spring:
        // A damped swing towards the target: it overshoots by about 15 %, swings back
        // and comes to rest exactly at 1 with zero speed.
        return 1.0f - (1.0f - t) * std::exp(-4.0f * t) * std::cos(2.5f * kPi * t);
    case EaseType::EaseInQuad: return t * t;
    case EaseType::EaseOutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case EaseType::EaseInOutQuad: return t < 0.5f ? 2 * t * t : 1.0f - std::pow(-2 * t + 2, 2.0f) / 2;
    case EaseType::EaseInCubic: return t * t * t;
    case EaseType::EaseOutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case EaseType::EaseInOutCubic: return t < 0.5f ? 4 * t * t * t : 1.0f - std::pow(-2 * t + 2, 3.0f) / 2;
    case EaseType::EaseInSine: return 1.0f - std::cos(t * kPi / 2);
    case EaseType::EaseOutSine: return std::sin(t * kPi / 2);
    case EaseType::EaseInOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case EaseType::EaseInExpo: return t <= 0 ? 0 : std::exp2(10 * t - 10);
    // 2^-10 is not zero: without the test the curve would end near 0.999 instead of 1. EaseInExpo
    // has the same gap at its start.
    case EaseType::EaseOutExpo: return t >= 1 ? 1 : 1.0f - std::exp2(-10 * t);
    case EaseType::EaseInOutExpo:
        if (t <= 0 || t >= 1) return t;
        return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
    case EaseType::EaseInBack: return (back + 1) * t * t * t - back * t * t;
    case EaseType::EaseOutBack: {
        float u = t - 1;
        return 1 + (back + 1) * u * u * u + back * u * u;
    }
    case EaseType::EaseInOutBack:
        return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((backInOut + 1) * 2 * t - backInOut)) / 2
                        : (std::pow(2 * t - 2, 2.0f) * ((backInOut + 1) * (t * 2 - 2) + backInOut) + 2) / 2;
    case EaseType::EaseOutBounce: return bounceOut(t);
    case EaseType::EaseOutElastic:
        if (t <= 0 || t >= 1) return t;
        return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    }
    return t;
}

TweenSystem::TweenSystem() {
    // Menus run a few dozen tweens at most: no allocation once the first ones ran.
    tweens_.reserve(64);
}

TweenSystem::Id TweenSystem::moveTo(SceneObject* obj, const TweenParams& p) { return add(obj, Kind::Move, p, false); }
TweenSystem::Id TweenSystem::moveFrom(SceneObject* obj, const TweenParams& p) { return add(obj, Kind::Move, p, true); }
TweenSystem::Id TweenSystem::scaleTo(SceneObject* obj, const TweenParams& p) { return add(obj, Kind::Scale, p, false); }
TweenSystem::Id TweenSystem::scaleFrom(SceneObject* obj, const TweenParams& p) {
    return add(obj, Kind::Scale, p, true);
}

namespace {
// A rejected parameter does not stop the tween: it is logged and the tween starts with the
// remaining values.
TweenParams fromHash(const TweenHash& h) {
    std::vector<std::string> errors;
    TweenParams p = h.params(&errors);
    for (const std::string& e : errors) logWarn("tween", e);
    return p;
}
} // namespace

TweenSystem::Id TweenSystem::moveTo(SceneObject* obj, const TweenHash& h) { return moveTo(obj, fromHash(h)); }
TweenSystem::Id TweenSystem::moveFrom(SceneObject* obj, const TweenHash& h) { return moveFrom(obj, fromHash(h)); }
TweenSystem::Id TweenSystem::scaleTo(SceneObject* obj, const TweenHash& h) { return scaleTo(obj, fromHash(h)); }
TweenSystem::Id TweenSystem::scaleFrom(SceneObject* obj, const TweenHash& h) { return scaleFrom(obj, fromHash(h)); }

// Returns 0 when no tween is made; real ids count up from 1. A move and a scale of one object can
// run side by side.
TweenSystem::Id TweenSystem::add(SceneObject* obj, Kind kind, const TweenParams& p, bool from) {
    DUEL_ASSERT(obj, "tween a scene object, not null");
    if (!obj || obj->isPendingDestroy()) return 0;
    // Flagged, not erased, because a transform listener may get here in the middle of update().
    // The replaced tween's callback is dropped with it.
    for (auto& tw : tweens_)
        if (tw.obj == obj && tw.kind == kind) tw.dead = true;
    Tween tw{nextId_++, obj, kind, p, from, {}, {}};
    // May reallocate the list, so references into it do not survive this call. A tween added
    // during the walk is reached by that same walk.
    tweens_.push_back(tw);
    return tw.id;
}

void TweenSystem::stop(SceneObject* obj) {
    for (auto& tw : tweens_)
        if (tw.obj == obj) tw.dead = true;
}

void TweenSystem::stopAll() {
    // Clearing during the walk would destroy the entry being written. Completion callbacks run
    // with updating_ already false, so they take this direct path.
    if (!updating_) {
        tweens_.clear();
        return;
    }
    for (auto& tw : tweens_) tw.dead = true;
}

bool TweenSystem::isTweening(const SceneObject* obj) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& tw) { return !tw.dead && tw.obj == obj; });
}

size_t TweenSystem::activeCount() const {
    return size_t(std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& tw) { return !tw.dead; }));
}

// isLocal matters to moves only; a scale is always the local one.
Vec3 TweenSystem::read(const Tween& tw) {
    const Transform& t = tw.obj->transform();
    if (tw.kind == Kind::Scale) return t.localScale();
    return tw.p.isLocal ? t.localPosition() : t.position();
}

void TweenSystem::write(const Tween& tw, float eased) {
    // Axes the tween does not drive keep whatever they are now.
    Vec3 v = read(tw);
    if (tw.p.x) v.x = lerp(tw.from.x, tw.to.x, eased);
    if (tw.p.y) v.y = lerp(tw.from.y, tw.to.y, eased);
    // The setter must stay the last step: a listener it triggers may grow tweens_ and leave `tw`
    // dangling.
    Transform& t = tw.obj->transform();
    if (tw.kind == Kind::Scale) t.setLocalScale(v);
    else if (tw.p.isLocal) t.setLocalPosition(v);
    else t.setPosition(v);
}

void TweenSystem::update(float dt) {
    updating_ = true;
    // Index loop, no reference kept across write(): a transform listener may start tweens.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& tw = tweens_[i];
        if (tw.dead) continue;
        if (tw.obj->isPendingDestroy()) {
            tw.dead = true;
            continue;
        }
        // Skipped before time is added, so an inactive object's delay and run both stand still.
        if (!tw.obj->activeInHierarchy()) continue;
        tw.elapsed += dt;
        if (!tw.started) {
            if (tw.elapsed < tw.p.delay) continue;
            // Time beyond the delay counts towards the run: with a delay of 0.5, reaching 0.52
            // starts the tween 0.02 s in.
            tw.elapsed -= tw.p.delay;
            tw.started = true;
            Vec3 cur = read(tw);
            Vec3 target{tw.p.x.value_or(cur.x), tw.p.y.value_or(cur.y), cur.z};
            // With the object at x = 10 and p.x = 50, a move-to runs from 10 to 50 and a move-from
            // from 50 to 10.
            tw.from = tw.fromTween ? target : cur;
            tw.to = tw.fromTween ? cur : target;
        }
        const float time = tw.p.time;
        float eased = 1;
        bool finished = false;
        // Tested first because the branches below divide by `time` or take a remainder by it.
        if (time <= 0) {
            finished = true;   // no duration: straight to the end, even when looping
        } else if (tw.p.loop == LoopType::None) {
            if (tw.elapsed >= time) finished = true;
            else eased = ease(tw.p.ease, tw.elapsed / time);
        } else if (tw.p.loop == LoopType::Loop) {
            // The remainder is kept so that loops do not drift: with a time of 0.4, an elapsed 0.9
            // becomes 0.1, a quarter of the next run.
            tw.elapsed = std::fmod(tw.elapsed, time);
            eased = ease(tw.p.ease, tw.elapsed / time);
        } else {
            // The way back is the way there played backwards.
            tw.elapsed = std::fmod(tw.elapsed, 2 * time);
            // With a time of 1, an elapsed 1.25 is on the way back and gives 0.75.
            float leg = tw.elapsed < time ? tw.elapsed / time : 1 - (tw.elapsed - time) / time;
            eased = ease(tw.p.ease, leg);
        }
        if (finished) {
            tw.dead = true;
            // Moved out before the erase below destroys the tween.
            if (tw.p.onComplete) completed_.push_back(std::move(tw.p.onComplete));
        }
        write(tweens_[i], eased);
    }
    updating_ = false;
    std::erase_if(tweens_, [](const Tween& tw) { return tw.dead; });
    // After the walk: a callback may start tweens (its own object's too) or stop them.
    if (completed_.empty()) return;
    // Swapped to a local list, so a callback that leads to another update() cannot change the list
    // being walked.
    std::vector<std::function<void()>> done;
    done.swap(completed_);
    for (auto& fn : done) fn();
}

} // namespace eng
