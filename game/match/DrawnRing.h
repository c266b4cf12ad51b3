#pragma once
// What the fight drew at each physics step of the last few seconds, for the instant replay:
// every visible sprite and world text with its pose and colour, every line with its points,
// every particle system's particles, and the main camera's view. The drawables are taken
// once from the scene (track) and the ring's room is reserved then; a capture afterwards
// writes into that room and allocates nothing, dropping the oldest steps when it is full.
//
// Poses are world poses (position, rotation, scale as the renderer reads them), so a copy
// placed at the same pose with no parent draws the same. The live scene is only read.
// Texts keep their component: what a text says is read from it when the replay is built.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Camera;
class Component;
class Scene;
class SceneObject;
} // namespace eng

namespace game {

class DrawnRing {
public:
    enum class Kind : uint8_t { Sprite, Text, Line, Particles };
    struct Drawable {
        const eng::Component* component = nullptr;
        Kind kind = Kind::Sprite;
    };

    struct Pose {
        float x = 0, y = 0, angle = 0;   // world position and rotation (degrees)
        float sx = 1, sy = 1;            // lossy scale
    };
    // A sprite or a world text as one step showed it.
    struct Shape {
        uint16_t drawable = 0;
        bool flipX = false, flipY = false;
        Pose pose;
        eng::Color color;
    };
    // A line: its points in world space (in the point pool), its widths in world units.
    struct Line {
        uint16_t drawable = 0;
        uint16_t pointCount = 0;
        uint32_t firstPoint = 0;
        float startWidth = 0, endWidth = 0;
        eng::Color startColor, endColor;
    };
    struct Particle {
        eng::Vec2 pos, vel;
        float age = 0, life = 1;
    };
    // A particle system: its particles (in the particle pool) and how they look over a life.
    struct Burst {
        uint16_t drawable = 0;
        uint16_t count = 0;
        uint32_t first = 0;
        float startSize = 0, endSize = 0;
        eng::Color startColor, endColor;
    };
    struct View {
        bool present = false;   // the main camera was on
        eng::Vec2 pos;
        float angle = 0, size = 5;   // orthographic size: half the visible height
        eng::Color background;
    };

    // Room of the ring: the steps it keeps, and how many records of each kind it holds over
    // all of them (a step takes what it shows; when a step does not fit, the oldest go).
    struct Capacity {
        int steps = 150;
        int shapes = 150 * 160;
        int lines = 150 * 8;
        int points = 150 * 64;
        int bursts = 150 * 8;
        int particles = 150 * 96;
        // Grows the room for shapes, lines and points to what the scene draws at track() with
        // half as much again, so a scene busier than the budget keeps every step.
        bool fitToScene = true;
    };

    // One step as it was drawn.
    struct Step {
        long long step = 0;   // the physics steps run when it was taken
        std::span<const Shape> shapes;
        std::span<const Line> lines;
        std::span<const Burst> bursts;
        View view;
    };

    // Takes the drawables of the scene (every sprite, world text, line and particle system,
    // active or not, outside `exclude`'s subtree) and the main camera, and reserves the room.
    // Set-up: it allocates.
    void track(eng::Scene& scene, const eng::SceneObject* exclude, const Capacity& capacity);
    bool tracked() const { return tracked_; }
    // Records what the scene shows now, as step `step`. Allocates nothing.
    void capture(long long step);

    const std::vector<Drawable>& drawables() const { return drawables_; }
    int drawableIndex(const eng::Component* c) const;   // -1 when it is not tracked

    int stepCount() const { return int(count_); }
    // The k-th step held, 0 = the oldest.
    Step at(int k) const;
    // The first held step taken at or after `step` (stepCount() when there is none).
    int indexOf(long long step) const;
    std::span<const eng::Vec2> points(const Line& line) const;
    std::span<const Particle> particles(const Burst& burst) const;

private:
    // A pool of records of one kind: each step's block is contiguous, written after the
    // previous one or, when it would run past the end, from the start.
    template <class T> struct Pool {
        std::vector<T> items;
        size_t head = 0;   // where the next block goes
        size_t live = 0;   // records held by the steps kept
    };
    struct Block {
        uint32_t offset = 0, count = 0;
    };
    enum PoolId { kShapes, kLines, kPoints, kBursts, kParticles, kPools };
    struct StepInfo {
        long long step = 0;
        Block blocks[kPools];
        View view;
    };

    template <class T> T* reserveBlock(Pool<T>& pool, PoolId id, size_t& n, Block& block);
    template <class T> bool overlapsLive(const Pool<T>& pool, PoolId id, size_t at, size_t n) const;
    template <class T> void endBlock(Pool<T>& pool, Block& block, size_t used);
    void dropOldest();
    StepInfo& slot(size_t k) { return steps_[(first_ + k) % steps_.size()]; }
    const StepInfo& slot(size_t k) const { return steps_[(first_ + k) % steps_.size()]; }

    std::vector<Drawable> drawables_;
    const eng::Camera* camera_ = nullptr;
    std::vector<StepInfo> steps_;
    size_t first_ = 0, count_ = 0;
    Pool<Shape> shapes_;
    Pool<Line> lines_;
    Pool<eng::Vec2> points_;
    Pool<Burst> bursts_;
    Pool<Particle> particles_;
    bool tracked_ = false;
};

} // namespace game
