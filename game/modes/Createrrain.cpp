/*
 * Fills a pool at start, then a repeating timer calls CreaBlocs() to reuse it. Being inactive is
 * the only mark of a free copy, so deactivating a block returns it to the pool.
 */
#include "game/modes/Createrrain.h"

#include "engine/Runtime.h"
#include "engine/core/Random.h"

namespace game {

void Createrrain::start() {
    blocs.clear();
    if (bloc)
        for (int i = 0; i < pooledAmount; ++i)
            if (eng::SceneObject* o = scene().instantiate(bloc, &object())) {
                o->setActive(false);
                blocs.push_back(o);
            }
    runtime().scheduler().invokeRepeating(this, TimeDepartBloc, fireTime, [this] { CreaBlocs(); });
}

void Createrrain::CreaBlocs() {
    eng::Random& random = runtime().random();
    // Drawn before the search, so a call with no free copy still uses up random numbers and
    // updates the last position.
    ypos = random.range(hauteurObjectmin, hauteurObjectmax);
    mirroir = random.range(0, 2);
    xpos = random.range(MinPosition, MaxPosition);
    blocPoolPosition = {xpos, ypos};
    for (eng::SceneObject* b : blocs) {
        if (b->activeSelf()) continue;
        b->transform().setPositionAndRotation({xpos, ypos, 0}, transform().rotation());
        b->setActive(true);
        return;
    }
}

} // namespace game
