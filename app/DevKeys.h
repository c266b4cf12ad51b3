#pragma once
// Developer keys for watching a fight (the demo): slow motion, pause, a single physics step
// while paused, and the collider overlay. They only touch the engine's clock and renderer, so
// they know nothing of the game. A recorded run replays them from its key operations.

#include <SDL_scancode.h>

namespace eng {
class Runtime;
}

namespace app {

class DevKeys {
public:
    struct Bindings {
        int slowMotion = SDL_SCANCODE_T;   // time scale 1 <-> kSlowScale
        int pause = SDL_SCANCODE_P;
        int step = SDL_SCANCODE_N;         // one physics step while paused
        int colliders = SDL_SCANCODE_F1;   // Renderer::debugColliders
        int collidersAlt = SDL_SCANCODE_C;
    };
    static constexpr float kSlowScale = 0.25f;

    // Once per frame, after the frame's input was gathered and before Runtime::frame: reads
    // the keys that went down and returns the frame time to run (one physics step's worth
    // for a single step while paused).
    float beginFrame(eng::Runtime& runtime, float frameTime);
    // After Runtime::frame: a single step pauses again here.
    void endFrame(eng::Runtime& runtime);

    bool paused() const { return paused_; }
    float scale() const { return scale_; }

    Bindings bindings;

private:
    float scale_ = 1;       // the running time scale, kept while paused
    bool paused_ = false;
    bool stepping_ = false;
};

} // namespace app
