#pragma once
// Timed calls and deferred routines on game time. A time scale of 0 stops both.
// Timed calls keep running while their owner is inactive and end when it is destroyed;
// routines end when their owner's object is deactivated or destroyed.

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class Component;
class Clock;

// A sequence of waits and actions, run like a script: actions run at once until a wait.
class Routine {
public:
    Routine& wait(double seconds);
    Routine& nextFrame();
    Routine& until(std::function<bool()> condition);
    Routine& then(std::function<void()> action);

private:
    friend class Scheduler;
    enum class Kind { Wait, NextFrame, Until, Action };
    struct Step {
        Kind kind;
        double seconds = 0;
        std::function<bool()> condition;
        std::function<void()> action;
    };
    std::vector<Step> steps_;
};

class Scheduler {
public:
    using Id = uint64_t;

    explicit Scheduler(const Clock& clock) : clock_(&clock) {}

    Id invoke(Component* owner, double delay, std::function<void()> fn);
    Id invokeRepeating(Component* owner, double firstDelay, double period, std::function<void()> fn);
    Id startRoutine(Component* owner, Routine routine);

    void cancel(Id id);
    void cancelAll(Component* owner);   // timed calls and routines of one owner
    bool isInvoking(const Component* owner) const;
    size_t pending() const;

    // Runs every call and routine step that is due at the clock's game time.
    void update();
    // Drops everything (end of run, or a test's fresh start).
    void clear();

private:
    struct Timer {
        Id id;
        Component* owner;
        double due;
        double period;   // < 0: once
        std::function<void()> fn;
        bool dead = false;
    };
    struct Running {
        Id id;
        Component* owner;
        Routine routine;
        size_t step = 0;
        double resumeAt = 0;
        bool waiting = false;
        long long resumeFrame = -1;
        bool dead = false;
    };
    bool advance(Running& r);   // false when finished
    bool ownerAlive(const Component* owner) const;

    const Clock* clock_;
    Id nextId_ = 1;
    std::vector<Timer> timers_;
    std::vector<Running> routines_;
    std::vector<Running> incoming_;   // started while update() runs
    bool updating_ = false;
};

} // namespace eng
