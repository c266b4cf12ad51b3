#pragma once
// Timed callbacks of a stand-in service, delivered on the game's thread when the service is
// ticked, the way an outside service posts its answers to the main thread. A call into a
// service never runs one of its callbacks before returning: everything it answers is posted
// here and delivered by a later tick(), at the earliest the next one.
//
// Time is whatever clock the owner ticks with (the app uses the unscaled game time, so ads
// keep playing while the fight is paused); it never goes back. Callbacks posted during a tick
// wait for the next tick even when they are due at once, so a handler that asks again at once
// (a reload after a failure) cannot spin a tick for ever.

#include <cstdint>
#include <functional>
#include <vector>

namespace services {

class EventQueue {
public:
    using Id = uint64_t;

    // Time of the last tick (0 before the first one).
    double now() const { return now_; }

    // Runs `fn` at the first tick at or after now() + delay (a negative delay counts as 0).
    Id post(double delay, std::function<void()> fn);
    void cancel(Id id);
    void cancelAll();
    size_t pending() const { return events_.size(); }

    // Delivers the callbacks due at `now`, in order of their due time, then of posting.
    // A tick from inside a delivered callback is ignored.
    void tick(double now);

private:
    struct Event {
        double due;
        uint64_t order;
        Id id;
        std::function<void()> fn;
    };
    std::vector<Event> events_;
    std::vector<Id> cancelledDuringTick_;
    Id clearedBefore_ = 0;   // ids below it were cancelled by cancelAll()
    double now_ = 0;
    Id nextId_ = 1;
    bool ticking_ = false;
};

} // namespace services
