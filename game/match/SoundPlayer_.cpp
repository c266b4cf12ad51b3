/*
 * Looks up the scene's game manager once at start and keeps the pointer.
 */
#include "game/match/SoundPlayer_.h"

#include "game/match/GameManager.h"

namespace game {

void SoundPlayer_::start() {
    gManag = findGameManager(scene());
}

} // namespace game
