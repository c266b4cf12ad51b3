/*
 * Wears a block down under weapon hits, with Hp serving as both remaining strength and grey level.
 */
#include "game/arenas/hazards/BlockerController.h"

#include "engine/render/SpriteRenderer.h"
#include "game/GameContext.h"
#include "game/Layers.h"
#include "game/SceneNames.h"

namespace game {

void BlockerController::start() {
    Hp = 1;
    if (Block && !source) source = audioSourceOf(scene(), names::SoundEffect);
}

void BlockerController::onCollisionEnter(const eng::Collision& c) {
    if (!c.gameObject || !c.gameObject->compareTag(tags::Weapon)) return;
    // Sixteen hits leave about 0.04, so the seventeenth goes below 0.
    Hp -= kHitLoss;
    if (Hp <= 0) {
        // Switching off runs onDisable, which restores Hp and colour; returning here keeps the
        // code below from tinting the block again.
        object().setActive(false);
        return;
    }
    if (AppBlock) AppBlock->color = {Hp, Hp, Hp, 1};
    if (!Block) return;
    eng::AudioClip* clips[3] = {CoupArme1, CoupArme2, CoupArme3};
    playOneShot(source, clips[runtime().random().range(0, 3)], Hp);
}

void BlockerController::onDisable() {
    Hp = 1;
    if (AppBlock) AppBlock->color = eng::Color::white();
}

} // namespace game
