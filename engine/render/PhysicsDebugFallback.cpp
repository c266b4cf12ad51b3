// An empty physics debug overlay for builds whose physics layer does not draw one yet. The
// definition is weak: the physics layer's own PhysicsWorld::debugDraw replaces it at link time.
#include "engine/physics/PhysicsWorld.h"

namespace eng {
__attribute__((weak)) void PhysicsWorld::debugDraw(PhysicsDebugSink&) const {}
} // namespace eng
