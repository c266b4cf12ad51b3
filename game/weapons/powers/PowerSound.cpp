/*
 * Plays a clip on each enabling, looking the source up only while none is set.
 */
#include "game/weapons/powers/PowerSound.h"

#include "game/GameContext.h"
#include "game/SceneNames.h"

namespace game {

void PowerSound::onEnable() {
    if (!source) source = audioSourceOf(scene(), names::SoundEffect);
    playOneShot(source, clip, volume);
}

} // namespace game
