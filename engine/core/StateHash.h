#pragma once
// A 64-bit hash of the state a run ends in, for checking that a replay ended where its
// recording did: the loaded scene, every active object with its pose, what its renderers and
// UI elements show, the bodies of the physics world, and the content of the settings stores.
//
// The hash is the same on every run and every build of one source tree: it mixes the raw bits
// of values in a fixed order (objects in creation order, children in order, store keys in key
// order), never a pointer or the order of an unordered container. What it leaves out on
// purpose: caches (text layouts, tessellated shapes), the audio mix, and the objects switched
// off (their subtree shows nothing).

#include <cstdint>
#include <string_view>

namespace eng {

class Prefs;
class Scene;
class SceneObject;

class StateHash {
public:
    StateHash& word(uint64_t v);
    StateHash& real(float v);      // by its bits: -0 and 0 differ, a NaN is itself
    StateHash& real(double v);
    StateHash& text(std::string_view s);   // its length, then its bytes

    // The scene's name and build index, every active object (name, tag, layer, local pose,
    // which components are on, and what the visible ones show) as a tree, and the physics
    // world's bodies.
    StateHash& scene(Scene& scene);
    // Every key of the store with its type and value.
    StateHash& store(Prefs& prefs);

    uint64_t value() const { return h_; }

private:
    void bytes(const void* data, size_t size);
    void object(const SceneObject& obj);
    uint64_t h_ = 0xcbf29ce484222325ull;   // FNV-1a, 64 bits
};

// The scene and the settings store at once.
uint64_t stateHash(Scene& scene, Prefs& settings);

} // namespace eng
