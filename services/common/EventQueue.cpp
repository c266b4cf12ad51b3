/*
 * Holds posted callbacks until a tick reaches their due time. tick() moves the due ones into a
 * local batch before running any, so callbacks can post or cancel without disturbing the loop.
 */
#include "services/common/EventQueue.h"

#include <algorithm>

namespace services {

EventQueue::Id EventQueue::post(double delay, std::function<void()> fn) {
    const Id id = nextId_++;
    events_.push_back({now_ + std::max(0.0, delay), id, id, std::move(fn)});
    return id;
}

void EventQueue::cancel(Id id) {
    std::erase_if(events_, [id](const Event& e) { return e.id == id; });
    // The id may already sit in the running batch, out of reach of the erase above, so tick()
    // looks it up before each call.
    if (ticking_) cancelledDuringTick_.push_back(id);
}

void EventQueue::cancelAll() {
    events_.clear();
    // Ids only grow, so this skips the rest of a running batch but spares whatever is posted
    // afterwards.
    clearedBefore_ = nextId_;
}

void EventQueue::tick(double now) {
    if (ticking_) return;
    now_ = std::max(now_, now);
    const double dueBy = now_ + 1e-9;
    // Take out what is due now; what the callbacks post stays for the next tick.
    std::vector<Event> due;
    for (auto it = events_.begin(); it != events_.end();) {
        if (it->due <= dueBy) {
            due.push_back(std::move(*it));
            it = events_.erase(it);
        } else {
            ++it;
        }
    }
    if (due.empty()) return;
    std::sort(due.begin(), due.end(),
              [](const Event& a, const Event& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    ticking_ = true;
    for (Event& e : due) {
        if (e.id < clearedBefore_) continue;
        if (std::find(cancelledDuringTick_.begin(), cancelledDuringTick_.end(), e.id) != cancelledDuringTick_.end())
            continue;
        e.fn();
    }
    ticking_ = false;
    cancelledDuringTick_.clear();
}

} // namespace services
