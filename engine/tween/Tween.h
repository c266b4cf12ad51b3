#pragma once
// Tweening of scene objects on frame time (scaled): move-to and move-from (x and/or y, world
// or local position), scale-to and scale-from, with a delay, ease curves and loop types.
// A new tween of an object replaces the running one of the same kind (move or scale) on it.
// Tweens wait while their object is inactive and end with it when it is destroyed.
// A stopped tween leaves the object where it is.
// The menus name their parameters in a TweenHash ("x", "time", "easetype", ...; TweenHash.h).

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class SceneObject;

enum class EaseType {
    Linear, Spring,
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseOutBounce, EaseOutElastic,
};

// None: once. Loop: restarts from the beginning each time. PingPong: there and back, each
// leg taking `time`. The delay comes once, before the first run.
enum class LoopType { None, Loop, PingPong };

struct TweenParams {
    std::optional<float> x, y;   // targets (or, for "from" tweens, starting values); unset axes stay free
    float time = 1;              // seconds per run
    float delay = 0;             // seconds before the tween starts
    bool isLocal = false;        // move in the parent's space
    EaseType ease = EaseType::EaseOutExpo;
    LoopType loop = LoopType::None;
    // Runs once when the tween has reached its end (a looping tween never does). Not when it
    // is stopped, replaced or its object goes first. It may start tweens, this object's too.
    std::function<void()> onComplete;
};

class TweenHash;

class TweenSystem {
public:
    using Id = uint64_t;

    TweenSystem();

    // Start and end points are taken when the tween starts (after its delay): a move-to goes
    // from where the object is then; a move-from jumps to the given point then and comes
    // back to where the object stood.
    Id moveTo(SceneObject* obj, const TweenParams& p);
    Id moveFrom(SceneObject* obj, const TweenParams& p);
    Id scaleTo(SceneObject* obj, const TweenParams& p);
    Id scaleFrom(SceneObject* obj, const TweenParams& p);
    // The same with named parameters; a name or value the tween does not know is logged
    // (category "tween") and leaves that parameter at its default.
    Id moveTo(SceneObject* obj, const TweenHash& h);
    Id moveFrom(SceneObject* obj, const TweenHash& h);
    Id scaleTo(SceneObject* obj, const TweenHash& h);
    Id scaleFrom(SceneObject* obj, const TweenHash& h);
    void stop(SceneObject* obj);
    void stopAll();
    bool isTweening(const SceneObject* obj) const;
    size_t activeCount() const;

    void update(float dt);

    // The curve: 0 at t = 0, 1 at t = 1 (spring, back and elastic overshoot in between);
    // t is clamped to [0, 1].
    static float ease(EaseType type, float t);

private:
    enum class Kind { Move, Scale };
    struct Tween {
        Id id;
        SceneObject* obj;
        Kind kind;
        TweenParams p;
        bool fromTween;
        Vec3 from, to;
        float elapsed = 0;   // since the start (during the delay: since the call)
        bool started = false;
        bool dead = false;
    };
    Id add(SceneObject* obj, Kind kind, const TweenParams& p, bool from);
    static Vec3 read(const Tween& tw);
    static void write(const Tween& tw, float eased);
    Id nextId_ = 1;
    bool updating_ = false;
    std::vector<Tween> tweens_;
    std::vector<std::function<void()>> completed_;   // callbacks of this update, run after it
};

} // namespace eng
