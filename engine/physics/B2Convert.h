#pragma once
// Conversions between the engine's value types and Box2D's, for the physics layer's own
// sources.

#include <box2d/box2d.h>

#include "engine/core/Assert.h"
#include "engine/core/Math.h"

namespace eng {

class Collider;

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

// Box2D 2.4 only offers the user data through non-const accessors.
inline Collider* colliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

} // namespace eng
