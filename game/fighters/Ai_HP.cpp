#include "game/fighters/Ai_HP.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "game/GameContext.h"
#include "game/Layers.h"
#include "game/fighters/PlayerDirection.h"
#include "game/match/barre.h"

namespace game {

void Ai_HP::start() {
    rb = getComponent<eng::RigidBody>();
    runtime().scheduler().invokeRepeating(this, 0.7, 0.4, [this] { fixeJoueur(); });
}

void Ai_HP::onEnable() {
    if (MouvementAi) MouvementAi->setEnabled(true);
    HasTouch = false;
    setActive(yeuxMort, false);
    setActive(yeuxNormal, true);
    // Each reuse makes the minion faster, up to the cap and never past it.
    if (MouvementAi && MouvementAi->speed < kSpeedCap)
        MouvementAi->speed = std::min(MouvementAi->speed + kSpeedUp, kSpeedCap);
}

void Ai_HP::onDisable() {
    time = kKnockoutTicks;
    HasTouch = false;
}

void Ai_HP::knockedOut() {
    HasTouch = true;
    if (MouvementAi) MouvementAi->setEnabled(false);
    time = kKnockoutTicks;
    setActive(yeuxMort, true);
    setActive(yeuxNormal, false);
}

void Ai_HP::onCollisionEnter(const eng::Collision& c) {
    eng::SceneObject* other = c.gameObject;
    if (!other) return;
    // Only the player's weapons knock a minion out and score (both players' in a two-player
    // run, whose weapons are on the blue layers then).
    if (other->compareTag(tags::Weapon) && layers::isPlayerWeapon(other->layer()) && !HasTouch) {
        knockedOut();
        if (JoueurVIe && JoueurVIe->Hp > 0) JoueurVIe->TimeRecord += 1;
    }
    if (other->layer() == layers::BlueParts && !HasTouch) {
        if (JoueurVIe) JoueurVIe->Hp -= kTouchDamage;
        knockedOut();
    }
}

void Ai_HP::fixeJoueur() {
    if (HasTouch) {
        time -= 1;
        return;
    }
    if (!MouvementAi) return;
    const eng::Vec2 d = MouvementAi->direction;
    const float facing = std::atan2(d.y, d.x) * 57.29578f - angleRot;
    transform().setAngle(facing);
}

void Ai_HP::fixedUpdate() {
    if (time < 0) setActive(minion ? minion : &object(), false);
}

} // namespace game
