#pragma once
// A fighter turned into a ghost for a while by a power move: every sprite under the fighter's
// root whose object is not a weapon part (tag "arme") turns translucent and its object moves
// to the untouchable layer, which meets only the ground. When the time is up, or end() is
// called, each object gets back the layer it had and each sprite the alpha it had: exactly what
// was changed, and only where it still is as the ghost left it (a part that something else
// moved to another layer meanwhile keeps that layer). Restoring "the body's layer" instead
// would put the fighter's own weapon parts on its body layer, where they would hit their own
// fighter.
//
// Owned by the weapon that casts it; prepare() at start gives it room for the whole fighter,
// so casting and ending allocate nothing during the fight.

#include <vector>

namespace eng {
class SceneObject;
class SpriteRenderer;
} // namespace eng

namespace game {

class Ghost {
public:
    static constexpr float kAlpha = 0.35f;

    // Set-up: the fighter's root, and room for every object and sprite under it.
    void prepare(eng::SceneObject* fighterRoot);
    // Turns the fighter into a ghost for `steps` physics steps (ended first if it already is),
    // its sprites at `alpha` (0: unseen).
    void begin(int steps, float alpha = kAlpha);
    // One physics step of the ghost's time; ends it when the time is up.
    void step();
    // Gives back what begin() changed.
    void end();

    bool active() const { return active_; }
    int stepsLeft() const { return stepsLeft_; }

private:
    struct Layer {
        eng::SceneObject* object;
        int layer;
    };
    struct Alpha {
        eng::SpriteRenderer* sprite;
        float alpha;
    };
    eng::SceneObject* root_ = nullptr;
    std::vector<Layer> layers_;
    std::vector<Alpha> alphas_;
    int stepsLeft_ = 0;
    float alpha_ = kAlpha;
    bool active_ = false;
};

} // namespace game
