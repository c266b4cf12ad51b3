#pragma once
// Game time. One physics step is 0.02 s of game time; the time scale multiplies the
// frame time (0 pauses physics, timed calls and routines).

namespace eng {

class Clock {
public:
    static constexpr float kFixedDelta = 0.02f;

    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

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
        deltaTime_ = unscaledDt * timeScale_;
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
};

} // namespace eng
