#include "game/weapons/shooters/BombBlastManager.h"

#include "game/GameContext.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/fighters/DestroyerManager.h"
#include "game/match/GameManager.h"

namespace game {

// 1. Before the first frame.
void BombBlastManager::start() {
    if (!source) source = audioSourceOf(scene(), names::SoundEffect);
    Manager = scene().find(names::GameManager);
    gManag = findGameManager(scene());
}

// 2. On contact: anything but the floor shortens the fuse.
void BombBlastManager::onCollisionEnter(const eng::Collision& c) {
    const eng::SceneObject* other = c.gameObject;
    if (other && other->layer() == layers::Ground && other->compareTag(tags::Ground)) return;
    if (auto* fuse = getComponent<DestroyerManager>()) fuse->time *= kFuseFactor;
}

// 3. When the fuse has switched the bomb off: the blast. The bomb itself is off then; a bomb
// still on itself is going with its scene (or under a parent switched off), which is no blast.
void BombBlastManager::onDisable() {
    if (object().activeSelf() || object().isPendingDestroy()) return;
    playOneShot(source, PowerAbilityEXPLOSE);
    if (!Explosion) return;
    if (Explosion->activeSelf()) Explosion->setActive(false);   // a blast still out starts again
    Explosion->transform().setPosition(transform().position());
    Explosion->setActive(true);
}

} // namespace game
