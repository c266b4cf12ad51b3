#include "app/DevKeys.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace app {

float DevKeys::beginFrame(eng::Runtime& runtime, float frameTime) {
    eng::Input& input = runtime.input();
    eng::Clock& clock = runtime.clock();
    if (input.keyPressed(bindings.slowMotion)) {
        scale_ = scale_ < 1 ? 1.0f : kSlowScale;
        eng::logInfo("devkeys", scale_ < 1 ? "slow motion" : "normal speed");
        if (!paused_) clock.setTimeScale(scale_);
    }
    if (input.keyPressed(bindings.pause)) {
        paused_ = !paused_;
        eng::logInfo("devkeys", paused_ ? "paused" : "running");
        clock.setTimeScale(paused_ ? 0.0f : scale_);
    }
    if (input.keyPressed(bindings.colliders) || input.keyPressed(bindings.collidersAlt)) {
        if (eng::Renderer* r = runtime.renderer()) {
            r->debugColliders = !r->debugColliders;
            eng::logInfo("devkeys", r->debugColliders ? "collider overlay on" : "collider overlay off");
        }
    }
    // The game sets the time scale too (1 at every fight start, 1 again when the quit prompt
    // closes): a developer's pause and slow motion outlast that.
    if (paused_) clock.setTimeScale(0);
    else if (scale_ < 1 && clock.timeScale() == 1) clock.setTimeScale(scale_);

    if (paused_ && input.keyPressed(bindings.step)) {
        // A frame of exactly one step at full speed; the leftover of the frame loop's
        // accumulator is below one step, so this never makes two.
        stepping_ = true;
        clock.setTimeScale(1);
        return eng::Clock::kFixedDelta;
    }
    return frameTime;
}

void DevKeys::endFrame(eng::Runtime& runtime) {
    if (!stepping_) return;
    stepping_ = false;
    runtime.clock().setTimeScale(0);
}

} // namespace app
