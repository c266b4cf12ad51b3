/*
 * Plays a controller's clips on the objects below the animator's own: each update moves the
 * playhead, delivers the events it passed, poses the targets and then looks for a transition.
 * Binding resolves the track paths into targets_, laid out like the controller's states and
 * tracks, so it has to happen before posing. Event handlers may call back into play(), so entries_
 * counts state entries, and the loops that deliver events stop when the count has moved.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace eng {
namespace {

// More loops than this in one advance are not worth their events (a paused game coming back).
constexpr int kMaxLoopsPerAdvance = 64;

// Walks one child name per turn: "Body/Arm" gives "Body", then "Arm". An empty path stays at the
// start, and a missing child ends the walk with null.
SceneObject* follow(SceneObject& from, const std::string& path) {
    SceneObject* o = &from;
    size_t start = 0;
    while (o && start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        Transform* t = o->transform().find(std::string_view(path).substr(start, end - start));
        o = t ? &t->object() : nullptr;
        start = end + 1;
    }
    return o;
}

void write(SceneObject& o, AnimProperty property, float v) {
    Transform& t = o.transform();
    switch (property) {
    case AnimProperty::PositionX: {
        Vec3 p = t.localPosition();
        p.x = v;
        t.setLocalPosition(p);
        break;
    }
    case AnimProperty::PositionY: {
        Vec3 p = t.localPosition();
        p.y = v;
        t.setLocalPosition(p);
        break;
    }
    case AnimProperty::Angle: t.setLocalAngle(v); break;
    case AnimProperty::ScaleX: {
        Vec3 s = t.localScale();
        s.x = v;
        t.setLocalScale(s);
        break;
    }
    case AnimProperty::ScaleY: {
        Vec3 s = t.localScale();
        s.y = v;
        t.setLocalScale(s);
        break;
    }
    case AnimProperty::Active: o.setActive(v >= 0.5f); break;
    }
}

} // namespace

const std::string& Animator::currentState() const {
    static const std::string none;
    return state_ ? state_->name : none;
}

float Animator::normalizedTime() const {
    // A clip without length stays at 0, so a transition with an exit time above 0 never leaves it.
    if (!state_ || state_->clip.length <= 0) return 0;
    return time_ / state_->clip.length;
}

size_t Animator::stateIndex(const AnimState* s) const { return size_t(s - bound_->states.data()); }

void Animator::bind() {
    bound_ = controller;
    targets_.clear();
    params_.clear();
    state_ = nullptr;
    if (!bound_) return;
    for (const auto& [name, start] : bound_->parameters) params_.push_back(start);
    for (const AnimState& s : bound_->states) {
        std::vector<SceneObject*>& t = targets_.emplace_back();
        for (const AnimTrack& track : s.clip.tracks) {
            SceneObject* o = follow(object(), track.path);
            if (!o) logWarn("anim", object().name() + ": state \"" + s.name + "\" animates \"" + track.path +
                                        "\", which is not below it");
            // A missing object keeps its null slot, so the targets stay in step with the track
            // indices.
            t.push_back(o);
        }
    }
}

// Starts over: parameters return to their start values and the entry state plays from 0, or the
// first state when the entry name is unknown.
void Animator::rebind() {
    bind();
    if (!bound_ || bound_->states.empty()) return;
    const AnimState* entry = bound_->state(bound_->entry);
    enter(entry ? entry : &bound_->states.front());
}

void Animator::onEnable() { rebind(); }

void Animator::update() { advance(runtime().clock().deltaTime()); }

void Animator::play(std::string_view name) {
    // bind() rather than rebind(), so the entry state is not entered, nor its events delivered,
    // before the requested one.
    if (bound_ != controller) bind();
    const AnimState* s = bound_ ? bound_->state(name) : nullptr;
    if (!s) {
        logWarn("anim", object().name() + ": no state \"" + std::string(name) + "\" to play");
        return;
    }
    enter(s);
}

void Animator::setBool(std::string_view name, bool value) {
    if (bound_ != controller) bind();
    if (bound_)
        for (size_t i = 0; i < bound_->parameters.size(); ++i)
            if (bound_->parameters[i].first == name) {
                params_[i] = value;
                return;
            }
    logWarn("anim", object().name() + ": no parameter \"" + std::string(name) + "\"");
}

// An unknown name reads as false, so a condition wanting false on it holds.
bool Animator::getBool(std::string_view name) const {
    if (bound_)
        for (size_t i = 0; i < bound_->parameters.size(); ++i)
            if (bound_->parameters[i].first == name) return params_[i];
    return false;
}

void Animator::enter(const AnimState* s) {
    state_ = s;
    time_ = 0;
    ++entries_;
    unsigned mine = entries_;
    // Posed before the events so that handlers see the new state's first pose. Events at time 0
    // are delivered here because fire() leaves out the start of its range.
    pose();
    for (const AnimEvent& e : s->clip.events) {
        if (e.time > 0) continue;
        deliver(e.function);
        if (entries_ != mine) return;   // the handler moved on to another state
    }
}

void Animator::pose() {
    if (!state_) return;
    const AnimClip& clip = state_->clip;
    float t = time_;
    // time_ itself does not wrap: with a length of 2, a time of 5 samples at 1 when looping and at
    // 2 otherwise.
    if (clip.length > 0) t = clip.loop ? std::fmod(time_, clip.length) : std::min(time_, clip.length);
    const std::vector<SceneObject*>& targets = targets_[stateIndex(state_)];
    for (size_t i = 0; i < clip.tracks.size(); ++i)
        if (SceneObject* o = targets[i]; o && !o->isPendingDestroy())
            write(*o, clip.tracks[i].property, clip.tracks[i].sample(t));
}

void Animator::deliver(const std::string& function) {
    bool taken = false;
    object().forEachComponent<Component>([&](Component& c) {
        if (auto* r = dynamic_cast<AnimationEventReceiver*>(&c); r && c.isActiveAndEnabled()) {
            r->onAnimationEvent(function);
            taken = true;
        }
    });
    if (!taken) logDebug("anim", object().name() + ": nobody takes the event \"" + function + "\"");
}

// Every event with a time in (from, to]; the loops of a looping clip each bring theirs.
void Animator::fire(float from, float to) {
    const AnimClip& clip = state_->clip;
    // A playhead that stands still or runs backwards passes no events.
    if (clip.events.empty() || to <= from) return;
    unsigned mine = entries_;
    float length = clip.length;
    int first = 0, last = 0;
    if (clip.loop && length > 0) {
        first = int(std::floor(from / length));
        last = int(std::floor(to / length));
        if (last - first > kMaxLoopsPerAdvance) first = last - kMaxLoopsPerAdvance;
    }
    for (int loop = first; loop <= last; ++loop) {
        float base = float(loop) * length;
        for (const AnimEvent& e : clip.events) {
            float at = base + e.time;
            // With length 2 and an event at 0.5, moving from 1.8 to 2.6 visits loops 0 and 1; only
            // 2.5 in loop 1 falls inside.
            if (at <= from || at > to) continue;
            deliver(e.function);
            if (entries_ != mine) return;
        }
    }
}

void Animator::advance(float seconds) {
    if (bound_ != controller) rebind();
    if (!state_) return;
    float from = time_;
    time_ += seconds * speed * state_->speed;
    unsigned mine = entries_;
    fire(from, time_);
    if (entries_ != mine) return;
    pose();
    takeTransition();
}

// The first transition that holds wins, one per call; an unknown target is logged and the search
// goes on.
void Animator::takeTransition() {
    float normalized = normalizedTime();
    for (const AnimTransition& tr : bound_->transitions) {
        // An empty from matches every state except the target itself, which would otherwise
        // restart on each advance while the conditions hold.
        if (tr.from.empty() ? tr.to == state_->name : tr.from != state_->name) continue;
        // Time counts on through loops, so an exit time of 2.5 is met after two and a half.
        if (tr.exitTime && normalized < *tr.exitTime) continue;
        bool holds = true;
        for (const AnimCondition& c : tr.conditions) holds = holds && getBool(c.parameter) == c.value;
        if (!holds) continue;
        if (const AnimState* to = bound_->state(tr.to)) {
            enter(to);
            return;
        }
        logWarn("anim", object().name() + ": a transition leads to the unknown state \"" + tr.to + "\"");
    }
}

} // namespace eng
