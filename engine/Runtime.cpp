/*
 * Builds the services and drives the game's ticks, from real frame time or one step at a time.
 * Both ways open the clock's frame, hand pointer events to the UI, run physics steps and share the
 * same closing work. Time too short for a step waits in accumulator_ for the next frame.
 */
#include "engine/Runtime.h"

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSystem.h"

namespace eng {

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)),
      random_(options_.seed),
      scheduler_(clock_),
      screenW_(options_.screenWidth),
      screenH_(options_.screenHeight) {
    input_ = std::make_unique<Input>();
    audio_ = std::make_unique<AudioSystem>(options_.headless);
    prefs_ = Prefs::open(options_.prefsPath, "settings");
    devicePrefs_ = Prefs::open(options_.devicePrefsPath, "device preferences");
    device_ = std::make_unique<Device>(*this);
    tweens_ = std::make_unique<TweenSystem>();
    ui_ = std::make_unique<UiSystem>(*this);
    scene_ = std::make_unique<Scene>(*this);
    scenes_.beforeLoad = [this] {
        tweens_->stopAll();
        ui_->reset();
    };
}

Runtime::~Runtime() {
    // Objects and timed calls go while the services are still alive, as members are destroyed only
    // after this body.
    scene_->clear();
    scheduler_.clear();
}

void Runtime::frame(float unscaledDt) {
    clock_.beginFrame(unscaledDt);
    clock_.advanceGameTime(clock_.deltaTime());
    ui_->dispatchPointerEvents();
    accumulator_ += clock_.deltaTime();
    int steps = 0;
    // A small tolerance keeps a frame of exactly one step length from losing its step.
    while (accumulator_ >= Clock::kFixedDelta - 1e-6) {
        accumulator_ -= Clock::kFixedDelta;
        // Steps beyond the limit are still paid off but not run: with a limit of 5, a frame worth
        // 8 drops 3 rather than leaving them to later frames.
        if (steps < options_.maxStepsPerFrame) ++steps;
    }
    // The tolerance can leave a tiny negative rest.
    if (accumulator_ < 0) accumulator_ = 0;
    runSteps(steps);
    endFrame();
}

void Runtime::step() {
    clock_.beginFrame(Clock::kFixedDelta);
    clock_.advanceGameTime(clock_.deltaTime());
    ui_->dispatchPointerEvents();
    runSteps(clock_.running() ? 1 : 0);
    endFrame();
}

void Runtime::runSteps(int count) {
    // A hold set during a step (the instant replay starting) ends the frame's steps there.
    for (int i = 0; i < count && !clock_.held(); ++i) {
        clock_.setInFixedStep(true);
        scene_->fixedStep(Clock::kFixedDelta);
        clock_.setInFixedStep(false);
        clock_.countStep();
    }
}

void Runtime::endFrame() {
    scene_->frameUpdate();
    tweens_->update(clock_.deltaTime());
    scheduler_.update();
    // Destroys wait until the hooks, tweens and timed calls of this frame have run; a pending load
    // comes after them.
    scene_->processDestroys();
    scenes_.applyPendingLoad(*scene_);
    // Settings changes the file could not take yet (another program's lock) are retried.
    prefs_->poll();
    devicePrefs_->poll();
    input_->endFrame();
#ifndef NDEBUG
    scene_->checkInvariants();
#endif
}

void Runtime::loadScene(int buildIndex) { scenes_.loadNow(*scene_, buildIndex); }

} // namespace eng
