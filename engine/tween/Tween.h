#pragma once
// Tweening of scene objects on frame time: move-to and move-from (x and/or y, world or local),
// scale-to and scale-from, with ease curves and loop types.

#include <cstdint>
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

enum class LoopType { None, Loop, PingPong };

struct TweenParams {
    std::optional<float> x, y;   // targets (or, for "from" tweens, starting values)
    float time = 1;              // seconds
    float delay = 0;
    bool isLocal = false;        // move in the parent's space
    EaseType ease = EaseType::EaseOutExpo;
    LoopType loop = LoopType::None;
};

class TweenSystem {
public:
    using Id = uint64_t;

    Id moveTo(SceneObject* obj, const TweenParams& p);
    Id moveFrom(SceneObject* obj, const TweenParams& p);   // jumps to the point, then comes back
    Id scaleTo(SceneObject* obj, const TweenParams& p);
    Id scaleFrom(SceneObject* obj, const TweenParams& p);
    void stop(SceneObject* obj);
    void stopAll();
    bool isTweening(const SceneObject* obj) const;
    size_t activeCount() const;

    void update(float dt);

    // The curve: 0 at t = 0, 1 at t = 1 (spring and back overshoot in between).
    static float ease(EaseType type, float t);

private:
    enum class Kind { Move, Scale };
    struct Tween {
        Id id;
        SceneObject* obj;
        Kind kind;
        TweenParams p;
        Vec3 from, to;
        float elapsed = 0;
        bool started = false;
        bool forward = true;
        bool dead = false;
    };
    Id add(SceneObject* obj, Kind kind, const TweenParams& p, bool from);
    Id nextId_ = 1;
    std::vector<Tween> tweens_;
};

} // namespace eng
