/*
 * Drops pooled copies on a repeating timer, which calls CreaBlocs for each beat.
 */
#include "game/arenas/hazards/MeteoreApparition.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"

namespace game {

void MeteoreApparition::start() {
    if (bloc) blocs_.fill(scene(), bloc, pooledAmount);
    else eng::logWarn("arena", object().name() + ": an object rain without an object drops nothing");
    // With a fireTime of 0 or less no timer runs, but CreaBlocs can still be called directly.
    if (fireTime > 0)
        timer_ = runtime().scheduler().invokeRepeating(this, fireTime, fireTime, [this] { CreaBlocs(); });
}

bool MeteoreApparition::CreaBlocs() {
    if (!Enable) return false;
    // Drawn before the pool is checked, so a skipped beat still uses up a random number.
    xpos = runtime().random().range(MinPosition, MaxPosition);
    eng::SceneObject* o = blocs_.firstFree();
    if (!o) return false;
    eng::Vec3 p{transform().position().x + xpos, dropHeight, 0};
    blocs_.take(p, transform().angle());
    return true;
}

} // namespace game
