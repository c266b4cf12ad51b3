#pragma once
// The instant replay's copy of what the fight drew: one stand-in object for every drawable
// that a step of the replayed stretch shows, under a root object placed far from the arena,
// posed for any moment between two recorded steps (positions, rotations, scales and line
// points are interpolated; colours, flips and particles are those of the earlier step,
// particles carried on by their speed). A second camera looking at the root shows it; the
// live scene is only read.
//
// The stand-ins are made when the replay starts (a round end, not a running step) in the
// drawables' creation order, so that the renderer sorts them as it sorted what they copy.

#include <vector>

#include "engine/core/Math.h"
#include "game/match/DrawnRing.h"

namespace eng {
class LineRenderer;
class Scene;
class SceneObject;
class SpriteRenderer;
class TextMesh;
} // namespace eng

namespace game {

class ReplayStage {
public:
    // A fighter part or weapon to pick out: each sprite of its subtree gets a halo of
    // `color`, a rim `width` world units wide around it, drawn under the part.
    struct Highlight {
        const eng::SceneObject* object = nullptr;
        eng::Color color;
        float width = 0.12f;
    };

    // Makes the stand-ins under `root` for steps [from, to] of `ring` (indices of the ring,
    // oldest first), `offset` away from where the fight drew them.
    void build(eng::Scene& scene, eng::SceneObject* root, const DrawnRing& ring, int from, int to, eng::Vec2 offset,
               const Highlight& highlight);
    bool built() const { return built_; }

    // Poses every stand-in as the fight looked at `at`, a ring index between `from` and `to`
    // (fractions between two steps); returns the camera's view at that moment (without the
    // offset).
    DrawnRing::View show(const DrawnRing& ring, float at);

    // The stand-in of a drawable, or null (tests).
    const eng::SceneObject* copyOf(int drawable) const;
    int copyCount() const { return int(copies_.size()); }

private:
    struct Copy {
        eng::SceneObject* object = nullptr;
        eng::SpriteRenderer* sprite = nullptr;
        eng::TextMesh* text = nullptr;
        eng::LineRenderer* line = nullptr;
        eng::SpriteRenderer* halo = nullptr;   // under a highlighted sprite
        eng::Color haloColor;
    };
    // The discs that show one particle system's particles.
    struct Discs {
        int drawable = -1;
        std::vector<eng::SpriteRenderer*> sprites;
    };

    void hideAll();
    void place(Copy& c, const DrawnRing::Pose& pose);
    void showShape(Copy& c, const DrawnRing::Shape& a, const DrawnRing::Shape* b, float f);
    void showLine(Copy& c, const DrawnRing& ring, const DrawnRing::Line& a, const DrawnRing::Line* b, float f);
    void showBurst(const DrawnRing& ring, const DrawnRing::Burst& burst, float f);

    std::vector<int> copyIndex_;   // per drawable: its copy, or -1
    std::vector<Copy> copies_;
    std::vector<int> discIndex_;   // per drawable: its discs, or -1
    std::vector<Discs> discs_;
    eng::Vec2 offset_;
    int from_ = 0, to_ = 0;
    bool built_ = false;
};

} // namespace game
