#pragma once
// Game time. One physics step is 0.02 s of game time; the time scale multiplies the
// frame time (0 pauses physics, timed calls and routines). A hold pauses game time as well,
// whatever the time scale: the game's own pauses and slow motion keep their scale for when
// the hold is let go (the instant replay holds a decided round while it plays).

namespace eng {

class Clock {
public:
    static constexpr float kFixedDelta = 0.02f;

    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    // While held, frames advance no game time: no physics steps (a hold set during a step
    // ends the frame's steps), timed calls, routines or tweens. Per-frame hooks still run.
    bool held() const { return held_; }
    void setHeld(bool held) { held_ = held; }
    // Game time moves: not held and a time scale above 0.
    bool running() const { return !held_ && timeScale_ > 0; }

    // Scaled length of the current frame, and of one physics step.
    float deltaTime() const { return deltaTime_; }
    float fixedDeltaTime() const { return kFixedDelta; }
    // Unscaled length of the current frame.
    float unscaledDeltaTime() const { return unscaledDelta_; }
    // Game time since the start of the run, in seconds.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    // Physics steps run since the start of the run.
    long long stepCount() const { return steps_; }
    long long frameCount() const { return frames_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Driven by the runtime's frame loop.
    void beginFrame(float unscaledDt) {
        unscaledDelta_ = unscaledDt;
        deltaTime_ = held_ ? 0.0f : unscaledDt * timeScale_;
        unscaledTime_ += unscaledDt;
        ++frames_;
    }
    void advanceGameTime(double dt) { time_ += dt; }
    void countStep() { ++steps_; }
    void setInFixedStep(bool v) { inFixedStep_ = v; }

private:
    float timeScale_ = 1.0f;
    float deltaTime_ = 0.0f;
    float unscaledDelta_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    long long steps_ = 0;
    long long frames_ = 0;
    bool inFixedStep_ = false;
    bool held_ = false;
};

} // namespace eng
