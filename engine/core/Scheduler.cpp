/*
 * Runs delayed calls and step-by-step routines against the clock's game time, driven by update().
 * Cancelling marks entries dead instead of removing them at once, because a loop over the lists
 * may be under way; update() sweeps them out at its end. Routines started during update() wait in
 * incoming_ and join the main list after the sweep, so references into routines_ stay valid while
 * actions run.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"

namespace eng {

Routine& Routine::wait(double seconds) {
    steps_.push_back({Kind::Wait, seconds, {}, {}});
    return *this;
}
Routine& Routine::nextFrame() {
    steps_.push_back({Kind::NextFrame, 0, {}, {}});
    return *this;
}
Routine& Routine::until(std::function<bool()> condition) {
    steps_.push_back({Kind::Until, 0, std::move(condition), {}});
    return *this;
}
Routine& Routine::then(std::function<void()> action) {
    steps_.push_back({Kind::Action, 0, {}, std::move(action)});
    return *this;
}

Scheduler::Id Scheduler::invoke(Component* owner, double delay, std::function<void()> fn) {
    Id id = nextId_++;
    // The negative period marks a call that runs once. A delay of 0 still waits for an update; it
    // does not run here.
    timers_.push_back({id, owner, clock_->time() + delay, -1.0, std::move(fn)});
    return id;
}

Scheduler::Id Scheduler::invokeRepeating(Component* owner, double firstDelay, double period,
                                         std::function<void()> fn) {
    Id id = nextId_++;
    // A period of 0 would never let time move on; treat it as one physics step.
    timers_.push_back({id, owner, clock_->time() + firstDelay, period > 0 ? period : 0.02, std::move(fn)});
    return id;
}

Scheduler::Id Scheduler::startRoutine(Component* owner, Routine routine) {
    Id id = nextId_++;
    // Kept in a local while its first actions run; it is stored only if it reaches a wait that is
    // not yet over.
    Running r{id, owner, std::move(routine)};
    // Like a script: the first actions run now, up to the first wait.
    if (advance(r)) (updating_ ? incoming_ : routines_).push_back(std::move(r));
    return id;
}

void Scheduler::cancel(Id id) {
    for (auto& t : timers_)
        if (t.id == id) t.dead = true;
    for (auto& r : routines_)
        if (r.id == id) r.dead = true;
    for (auto& r : incoming_)
        if (r.id == id) r.dead = true;
}

void Scheduler::cancelAll(Component* owner) {
    for (auto& t : timers_)
        if (t.owner == owner) t.dead = true;
    for (auto& r : routines_)
        if (r.owner == owner) r.dead = true;
    for (auto& r : incoming_)
        if (r.owner == owner) r.dead = true;
    // Inside update() an erase would shift the indexes it is using, so the marks wait for its
    // sweep. Outside it, incoming_ is empty and needs no erase.
    if (!updating_) {
        std::erase_if(timers_, [](const Timer& t) { return t.dead; });
        std::erase_if(routines_, [](const Running& r) { return r.dead; });
    }
}

// Looks at timed calls only; a running routine does not count.
bool Scheduler::isInvoking(const Component* owner) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [owner](const Timer& t) { return !t.dead && t.owner == owner; });
}

size_t Scheduler::pending() const {
    size_t n = 0;
    for (auto& t : timers_) n += t.dead ? 0 : 1;
    for (auto& r : routines_) n += r.dead ? 0 : 1;
    return n;
}

// An entry without an owner counts as alive and runs until it is done or cancelled.
bool Scheduler::ownerAlive(const Component* owner) const { return !owner || !owner->isDestroyed(); }

// Runs steps until one has to wait (true) or until the routine ends or is cancelled (false).
bool Scheduler::advance(Running& r) {
    auto& steps = r.routine.steps_;
    while (r.step < steps.size()) {
        auto& s = steps[r.step];
        switch (s.kind) {
        case Routine::Kind::Action:
            ++r.step;
            s.action();
            // The action may have cancelled its own routine.
            if (r.dead) return false;
            break;
        case Routine::Kind::Wait:
            // The first visit fixes the end time and later visits compare with it. A wait of 0.5
            // reached at 2.0 ends at the first update from 2.5 on, and the next wait counts from
            // that update.
            if (!r.waiting) {
                r.waiting = true;
                r.resumeAt = clock_->time() + s.seconds;
                return true;
            }
            // The small tolerance keeps rounding in the summed time from delaying the step by an
            // update.
            if (clock_->time() + 1e-9 < r.resumeAt) return true;
            r.waiting = false;
            ++r.step;
            break;
        case Routine::Kind::NextFrame:
            if (r.resumeFrame < 0) {
                // Waiting for a higher frame number means that several updates within one frame do
                // not pass this step.
                r.resumeFrame = clock_->frameCount() + 1;
                return true;
            }
            if (clock_->frameCount() < r.resumeFrame) return true;
            r.resumeFrame = -1;
            ++r.step;
            break;
        case Routine::Kind::Until:
            if (!s.condition()) return true;
            ++r.step;
            break;
        }
    }
    return false;
}

void Scheduler::update() {
    updating_ = true;
    const double now = clock_->time() + 1e-9;
    // Calls added while running wait for the next update; index loops keep that safe.
    for (size_t i = 0, n = timers_.size(); i < n; ++i) {
        // A repeating call catches up on missed periods: due at 1.0 with a period of 0.5, an
        // update at 2.1 runs it three times and leaves it due at 2.5.
        while (!timers_[i].dead && timers_[i].due <= now) {
            if (!ownerAlive(timers_[i].owner)) {
                timers_[i].dead = true;
                break;
            }
            // Settled before the call runs, so the entry is already right if the call cancels it
            // or adds timers that move the list.
            if (timers_[i].period < 0) timers_[i].dead = true;
            else timers_[i].due += timers_[i].period;
            auto fn = timers_[i].fn;   // the call may cancel itself
            fn();
        }
    }
    for (size_t i = 0, n = routines_.size(); i < n; ++i) {
        Running& r = routines_[i];
        if (r.dead) continue;
        // An inactive object ends its routines for good; they do not resume when it is switched on
        // again.
        if (r.owner && (r.owner->isDestroyed() || !r.owner->object().activeInHierarchy())) {
            r.dead = true;
            continue;
        }
        if (!advance(routines_[i])) routines_[i].dead = true;
    }
    updating_ = false;
    std::erase_if(timers_, [](const Timer& t) { return t.dead; });
    std::erase_if(routines_, [](const Running& r) { return r.dead; });
    // Moved over only now, so a routine started in this update gets its next step in the following
    // one.
    for (auto& r : incoming_)
        if (!r.dead) routines_.push_back(std::move(r));
    incoming_.clear();
}

void Scheduler::clear() {
    timers_.clear();
    routines_.clear();
    incoming_.clear();
}

} // namespace eng
