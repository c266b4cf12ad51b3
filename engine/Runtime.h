#pragma once
// The running game: clock, random generator, timed calls, the scene and its loader, and the
// platform services (input, audio, settings, device, tweens, UI). One per run; tests make
// their own. The frame loop lives here so that a window, a headless run and a test step
// the game the same way.

#include <cstdint>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SceneManager.h"

namespace eng {

class Scene;
class Input;
class AudioSystem;
class Prefs;
class Device;
class TweenSystem;
class UiSystem;
class Renderer;

struct RuntimeOptions {
    uint64_t seed = 0x5eed;
    bool headless = true;
    int screenWidth = 1280;
    int screenHeight = 720;
    // Settings store files; empty paths give in-memory stores (tests).
    std::string prefsPath;
    std::string devicePrefsPath;
    int maxStepsPerFrame = 5;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    const RuntimeOptions& options() const { return options_; }

    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }
    Scene& scene() { return *scene_; }
    SceneManager& scenes() { return scenes_; }
    Input& input() { return *input_; }
    AudioSystem& audio() { return *audio_; }
    Prefs& prefs() { return *prefs_; }             // the game's settings and progress
    Prefs& devicePrefs() { return *devicePrefs_; } // the device's application preferences
    Device& device() { return *device_; }
    TweenSystem& tweens() { return *tweens_; }
    UiSystem& ui() { return *ui_; }
    Renderer* renderer() { return renderer_; }     // null in pure logic runs
    void setRenderer(Renderer* r) { renderer_ = r; }

    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    void setScreenSize(int w, int h) { screenW_ = w; screenH_ = h; }

    // Rendering quality, 0 = lowest (the low-memory handler drops to it).
    int qualityLevel() const { return quality_; }
    void setQualityLevel(int q) { quality_ = q; }

    // One frame after input was gathered: pointer events to the UI, zero or more physics
    // steps, per-frame hooks, tweens, due timed calls and routines, then destroys and a
    // pending scene load. Rendering is the caller's.
    void frame(float unscaledDt);
    // Exactly one physics step and the frame work after it; tests use it to count steps.
    void step();
    // Loads a scene at once (start-up and tests).
    void loadScene(int buildIndex);

    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

private:
    void runSteps(int count);
    void endFrame();

    RuntimeOptions options_;
    Clock clock_;
    Random random_;
    Scheduler scheduler_;
    SceneManager scenes_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Prefs> devicePrefs_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<TweenSystem> tweens_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<Scene> scene_;   // last: its objects use everything above
    Renderer* renderer_ = nullptr;
    double accumulator_ = 0;
    int screenW_, screenH_;
    int quality_ = 2;
    bool quit_ = false;
};

} // namespace eng
