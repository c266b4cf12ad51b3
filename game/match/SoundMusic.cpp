/*
 * Applies the stored volume flag once at start: 0 enables the source, 1 disables it, other values
 * change nothing.
 */
#include "game/match/SoundMusic.h"

#include "engine/audio/Audio.h"
#include "game/GameContext.h"
#include "game/match/GameManager.h"

namespace game {

void SoundMusic::start() {
    gManag = findGameManager(scene());
    int v = storeOf(*this).get(keys::Volume);
    if (source && (v == 0 || v == 1)) source->setEnabled(v != 1);
}

} // namespace game
