/*
 * Scatters a set of notes whenever the object is enabled, drawing an angle and a strength for
 * each.
 */
#include "game/weapons/powers/NoteBurst.h"

#include "engine/Runtime.h"
#include "engine/core/SceneObject.h"
#include "game/weapons/PowerObjects.h"

namespace game {

void NoteBurst::onEnable() {
    eng::Random& random = runtime().random();
    for (eng::SceneObject* note : notes) {
        const float turn = random.range(-spread, spread);
        // With the defaults 3 and 0.25 the strength lies between 2.25 and 3.75.
        const float strength = impulse * (1 + random.range(-impulseVariation, impulseVariation));
        if (!placePower(note, transform(), turn, Restart::Yes)) continue;
        launch(note, note->transform().up() * strength);
    }
}

} // namespace game
