#pragma once
// Putting a power move's object into the fight: a blast, a slash, a thrown spear, a wave. Power
// objects are made with the scene (or sit in a pool) and are only moved and switched on here;
// each has a lifetime (eng::Lifetime) that switches it off again, so one that nothing else
// switches off cannot block its weapon's next power for the rest of the fight.

#include "engine/core/Math.h"

namespace eng {
class ObjectPool;
class RigidBody;
class SceneObject;
class Transform;
} // namespace eng

namespace game {

// Whether a power object already out is switched off first (so it starts again: its lifetime,
// its particles) or left where it is.
enum class Restart { No, Yes };

// A weapon's looks are drawn for the blue side and mirrored for the red one; a turn or an
// offset in the weapon's own axes, given as the blue weapon is drawn, is mirrored the same way,
// so that a red power comes out of the same side of the red weapon (a laser out of the palm,
// not out of the back of the hand).
inline float sideTurn(bool red, float degrees) { return red ? -degrees : degrees; }
inline eng::Vec2 sideOffset(bool red, eng::Vec2 ownAxes) { return red ? eng::Vec2{-ownAxes.x, ownAxes.y} : ownAxes; }

// Switches `power` off and on again, so that it starts afresh: its lifetime, its particles (a
// particle system switched off keeps the particles it showed, and would show them again where
// they were: a trail's old flight). Null stays null.
void restart(eng::SceneObject* power);

// Puts `power` at the position and rotation of `at`, turned by `turnDegrees` about its own z,
// and switches it on. Returns it (null stays null).
eng::SceneObject* placePower(eng::SceneObject* power, const eng::Transform& at, float turnDegrees = 0,
                             Restart restart = Restart::No);

// The first free object of `pool` placed at `at` and switched on; null when all are out (the
// weapon skips that beat).
eng::SceneObject* takePower(eng::ObjectPool& pool, const eng::Transform& at, float turnDegrees = 0);

// An impulse given in the body's own axes (x to its right, y along its length).
void impulseInOwnFrame(eng::RigidBody* body, eng::Vec2 impulse);

// Throws `power`: its body's velocity is cleared, then a world impulse is given.
void launch(eng::SceneObject* power, eng::Vec2 impulse);

} // namespace game
